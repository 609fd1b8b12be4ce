#include "app/QtStartUpDialogs.h"
#include "app/StartUp.h"
#include "briefing/BriefingEditorOpener.h"
#include "dialogs/PromptDialogWindows.h"
#include "library/FGLibrary.h"
#include "library/LibraryWindowOpener.h"
#include "mainwin/MainWindow.h"
#include "map/MapWindow.h"
#include "model/MissionCommands.h"
#include "model/MissionDocument.h"
#include "model/MissionModel.h"
#include "model/SafeFile.h"
#include "model/Settings.h"
#include "widgets/Artwork.h"
#include "widgets/QtCanvas.h"
#include "widgets/QtPrompts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

int main(int argc, char* argv[])
{
    norvik::LetOversizedWritesFail();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Norvik"));

    norvik::MissionModel model;
    norvik::MissionDocument document(model);
    norvik::Settings settings;
    norvik::QtPrompts prompts(norvik::PromptDialogWindows());
    norvik::MissionCommands commands(document, prompts);
    norvik::QtStartUpDialogs dialogs(model.Names.ShipNames, prompts);
    norvik::FGLibraryState library;
    norvik::QtCanvas icons(norvik::IconSheet());
    norvik::ProgramParts parts{
        model, document, settings, commands, prompts, dialogs, library, icons, norvik::SettingsFilePath()};
    norvik::BriefingEditorOpener briefingEditor(parts);
    parts.BriefingLink = &briefingEditor;
    norvik::LibraryWindowOpener libraryWindow(parts);
    parts.LibraryLink = &libraryWindow;

    std::optional<std::string> commandLineFile;
    const QStringList arguments = application.arguments();
    if (arguments.size() > 1)
        commandLineFile =
            norvik::QtPrompts::PathFromQt(QDir::toNativeSeparators(QFileInfo(arguments.at(1)).absoluteFilePath()));

    norvik::MainWindow window(parts, commandLineFile);
    // Made with the main window; the main window's close frees it.
    const QPointer<norvik::MapWindow> map = new norvik::MapWindow(parts, &window);
    prompts.SetParent(&window);
    dialogs.SetParent(&window);
    briefingEditor.SetParent(&window);
    libraryWindow.SetParent(&window);
    window.showMaximized();
    const int result = QApplication::exec();
    // The event loop may end before the freeing the close asked for.
    delete map.data();
    return result;
}
