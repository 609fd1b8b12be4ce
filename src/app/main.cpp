/*
 * Builds the program's parts on the stack, links them through ProgramParts, and runs the event
 * loop. Objects are declared after those they refer to, so destruction in reverse order never
 * leaves a reference to something already gone. The command line may name one file to open and,
 * for tests, a script.
 */
#include "app/QtStartUpDialogs.h"
#include "app/RecoveryKeeper.h"
#include "app/ScriptRunner.h"
#include "app/StartUp.h"
#include "briefing/BriefingEditorOpener.h"
#include "dialogs/PromptDialogWindows.h"
#include "library/FGLibrary.h"
#include "library/LibraryRecovery.h"
#include "library/LibraryWindowOpener.h"
#include "mainwin/MainWindow.h"
#include "map/MapWindow.h"
#include "model/MissionCommands.h"
#include "model/MissionDocument.h"
#include "model/MissionModel.h"
#include "model/MissionRecovery.h"
#include "model/Processes.h"
#include "model/RecoveryFile.h"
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
    // The openers are built from parts, so their links can only be filled in afterwards.
    parts.BriefingLink = &briefingEditor;
    norvik::LibraryWindowOpener libraryWindow(parts);
    parts.LibraryLink = &libraryWindow;

    // Copies of the unsaved mission, library and briefing; the keeper goes after them.
    norvik::RecoveryKeeper recovery(norvik::RecoveryFolder(), norvik::CurrentProcessId());
    // Must be set before start-up runs, because OfferRecoveryCopies offers nothing while this is
    // empty.
    parts.RecoveryFolder = norvik::RecoveryFolder();
    const norvik::MissionRecovery missionRecovery(document, recovery);
    const norvik::LibraryRecovery libraryRecovery(library, recovery);
    parts.Recovery = &recovery;

    std::optional<std::string> commandLineFile;
    QStringList arguments = application.arguments();
    // For the tests of the whole program only: a file of edits (see TestScript.h).
    std::optional<norvik::TestScript> testScript;
    // Position 0 is the program itself and -1 means not found. Without a following argument the
    // option is not treated as one.
    if (const qsizetype option = arguments.indexOf(QStringLiteral("--test-script"));
        option > 0 && option + 1 < arguments.size()) {
        testScript = norvik::ReadTestScript(norvik::QtPrompts::PathFromQt(arguments.at(option + 1)));
        // Removing the option and its path lets the file be found at position 1 wherever the
        // option stood: "norvik --test-script s.txt m.xwi" leaves "norvik m.xwi".
        arguments.remove(option, 2);
    }
    if (arguments.size() > 1)
        commandLineFile =
            norvik::QtPrompts::PathFromQt(QDir::toNativeSeparators(QFileInfo(arguments.at(1)).absoluteFilePath()));

    norvik::MainWindow window(parts, commandLineFile);
    // Made with the main window; the main window's close frees it.
    const QPointer<norvik::MapWindow> map = new norvik::MapWindow(parts, &window);
    std::optional<norvik::ScriptRunner> scriptRunner;
    // The runner is made before the event loop starts, so its timer can already answer the
    // questions of start-up; the steps wait for StartUpFinished.
    if (testScript) {
        scriptRunner.emplace(parts, std::move(*testScript));
        QObject::connect(&window, &norvik::MainWindow::StartUpFinished, &*scriptRunner,
                         &norvik::ScriptRunner::RunSteps);
    }
    // These four were made before the window existed, so they get it as parent only now, before it
    // is shown.
    prompts.SetParent(&window);
    dialogs.SetParent(&window);
    briefingEditor.SetParent(&window);
    libraryWindow.SetParent(&window);
    window.showMaximized();
    // The result is the code the loop was ended with, 0 for a scripted quit.
    const int result = QApplication::exec();
    // The event loop may end before the freeing the close asked for.
    delete map.data();
    return result;
}
