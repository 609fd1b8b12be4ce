// The start-up and close of the real main window with the real Preferences and choice box.
#include "RecordingCanvas.h"
#include "RecordingPrompts.h"
#include "TempDirectory.h"
#include "app/QtStartUpDialogs.h"
#include "app/StartUp.h"
#include "library/FGLibrary.h"
#include "mainwin/MainWindow.h"
#include "model/MissionCommands.h"
#include "model/MissionDocument.h"
#include "model/MissionFile.h"
#include "model/MissionModel.h"
#include "model/Settings.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace norvik;

namespace {

struct Program {
    TempDirectory directory;
    MissionModel model;
    MissionDocument document{model};
    Settings settings;
    RecordingPrompts prompts;
    MissionCommands commands{document, prompts};
    QtStartUpDialogs dialogs{model.Names.ShipNames, prompts};
    FGLibraryState library;
    RecordingCanvas icons{472, 60};
    ProgramParts parts{
        model, document, settings, commands, prompts, dialogs, library, icons, directory.File("Norvik.ini")};
};

// Answers each modal dialog that opens with the next step; records their object names.
class ModalScript : public QObject {
public:
    // Needs no Q_OBJECT, since the class declares no signals or slots of its own: a lambda is
    // connected to the timer. A modal dialog runs its own event loop while it is open, so the
    // answer has to come from a timer that ticks inside that loop, every 20 ms.
    explicit ModalScript(std::vector<std::function<void(QDialog*)>> steps) : steps_(std::move(steps))
    {
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start(20);
    }
    std::vector<QString> Shown;

private:
    void Poll()
    {
        // A tick does nothing while no dialog is modal. A dialog that opens after the last step
        // gets no answer and is missing from Shown.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->property("answered").toBool() || next_ >= steps_.size())
            return;
        // The mark is set before the step runs, so a dialog that is still open at the next tick
        // does not use up a second step.
        dialog->setProperty("answered", true);
        Shown.push_back(dialog->objectName());
        steps_[next_++](dialog);
    }
    std::vector<std::function<void(QDialog*)>> steps_;
    std::size_t next_ = 0;
    QTimer timer_;
};

// The dialog must have a push button with the object name "OKButton" among its children.
void ClickOk(QDialog* dialog)
{
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
}

void Run(MainWindow& window)
{
    // The wait counts only signals that arrive while it runs, so StartUpFinished has to come from
    // the event loop after show() has returned, within ten seconds.
    QSignalSpy finished(&window, &MainWindow::StartUpFinished);
    window.show();
    QVERIFY(finished.wait(10000));
}

} // namespace

class StartUpWindowTest : public QObject {
    Q_OBJECT
private slots:
    // No settings file: Preferences opens, and again while the directories stay
    // "Undefined"; OK writes every key.
    void firstRunLeadsThroughPreferences()
    {
        Program program;
        // One step for each dialog in the order expected: OK twice for Preferences, then the
        // choice box is rejected. The script is made before the window, so its timer is already
        // running when the first dialog opens.
        ModalScript script({ClickOk, ClickOk, [](QDialog* choice) { choice->reject(); }});
        MainWindow window(program.parts, std::nullopt);
        Run(window);

        QCOMPARE(script.Shown, (std::vector<QString>{QStringLiteral("TPrefForm"), QStringLiteral("TPrefForm"),
                                                     QStringLiteral("TChoiceBox")}));
        const std::string ini = program.directory.Read("Norvik.ini");
        for (const char* key : {"Missions=Undefined", "X-W=Undefined", "NORVIK=Undefined", "CheckPlayable=1",
                                "OpenProgWith=0", "DefaultShip=1", "DefaultAI=2"})
            QVERIFY2(ini.find(key) != std::string::npos, key);
        // Rejecting the choice box leaves a mission with one flight group.
        QCOMPARE(program.model.MissionFGs.size(), 1u);
    }

    // The choice box's "Load Last Used File" reads the first history entry.
    void choiceBoxOpensTheLastUsedFile()
    {
        Program program;
        Settings stored;
        // With all three directories set, Preferences stays closed, and the single step goes to
        // the choice box.
        stored.Missions = stored.XW = stored.NORVIK = program.directory.Path();
        WriteSettings(program.parts.SettingsPath, stored);
        // Four flight groups, because start-up without a file ends with one: the count shows that
        // this file was really loaded.
        const auto bytes = EncodeMission({}, std::vector<FlightGroup>(4), {});
        program.directory.Write("LAST.XWI", std::string(bytes.begin(), bytes.end()));
        program.directory.Write("XHistory.txt", program.directory.File("LAST.XWI") + "\r\n");

        ModalScript script({[](QDialog* choice) {
            // The index counts radio buttons from 0 in the order findChildren gives them, so 2 is
            // the third. Reordering the buttons in the choice box changes what is clicked here.
            QTest::mouseClick(choice->findChildren<QRadioButton*>().at(2), Qt::LeftButton);
            ClickOk(choice);
        }});
        MainWindow window(program.parts, std::nullopt);
        Run(window);

        QCOMPARE(script.Shown, (std::vector<QString>{QStringLiteral("TChoiceBox")}));
        QCOMPARE(program.model.MissionFGs.size(), 4u);
        QCOMPARE(program.model.MissionFileName, program.directory.File("LAST.XWI"));
    }
};

// The test class is defined in this source file, so its moc output has to be included after the
// class.
QTEST_MAIN(StartUpWindowTest)
#include "StartUpWindowTest.moc"
