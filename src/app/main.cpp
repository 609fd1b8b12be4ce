#include "app/QtPrompts.h"
#include "mainwin/M10x.h"
#include "model/MissionCommands.h"
#include "model/MissionModel.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    norvik::MissionModel model;
    norvik::NewMission(model);
    norvik::QtPrompts prompts;
    norvik::MissionCommands commands(model, prompts);

    norvik::TForm1 window(model, prompts);
    prompts.SetParent(&window);
    const QStringList arguments = application.arguments();
    if (arguments.size() > 1) {
        const QFileInfo file(arguments.at(1));
        commands.MissionsDirectory = QDir::toNativeSeparators(file.absolutePath()).toStdString();
        commands.OpenFile(QDir::toNativeSeparators(file.absoluteFilePath()).toStdString());
    }
    window.ShowMission();
    window.show();
    return QApplication::exec();
}
