/*
 * Runs the program's start and close against temporary files and scripted dialogs. StartUp reads
 * the settings, shows Preferences while they are missing or incomplete, puts back a slot left by a
 * flight, and opens the command-line file or else follows OpenProgWith; its result names the
 * window to show next. ShutDown asks about a changed library, then a changed mission, writes the
 * histories and tells whether the window may close. Both work on the ProgramParts of a
 * TestProgram, so a test lays out its scripts first, makes the call, and then reads the model and
 * the recorders.
 */
#include "app/StartUp.h"
#include "FileHelpers.h"
#include "HeldLibrary.h"
#include "LibraryRecords.h"
#include "RecordingPrompts.h"
#include "ScriptedStartUpDialogs.h"
#include "TempDirectory.h"
#include "TestProgram.h"
#include "app/MapWindowLink.h"
#include "flight/FlightJournal.h"
#include "flight/SlotKeeping.h"
#include "model/MissionCommands.h"
#include "model/MissionFile.h"
#include "model/NameTables.h"
#include "model/SafeFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace norvik {
namespace {

// The TestProgram base gives each test its own directory, model, library, prompts and dialogs.
// Tests that start the program once per case make a further TestProgram for each, but share this
// one's settings path, so that WriteSettingsWith and the files written here apply to it.
class StartUpTest : public ::testing::Test, protected TestProgram {
protected:
    // A mission of two flight groups, so it is told apart from the blank one.
    std::string WriteMission(const std::string& name)
    {
        std::vector<FlightGroup> fgs(2);
        fgs[0].PlrPos = 1;
        const auto bytes = EncodeMission({}, fgs, {});
        EXPECT_EQ(WriteFileSafely(directory.File(name), bytes), std::nullopt);
        return directory.File(name);
    }
};

// The first showing comes from the missing settings file, the second from directories that are
// still Undefined after OK. The default OpenProgWith is the choice box, which is why a choice is
// scripted as well.
TEST_F(StartUpTest, FirstRunOpensPreferencesAndAgainWhileDirectoriesStayUndefined)
{
    dialogs.Preferences = {{}, {}};
    dialogs.Choices = {CreateNewMission};
    StartUp(parts, std::nullopt);
    ASSERT_EQ(dialogs.PreferencesShownWith.size(), 2u);
    EXPECT_EQ(dialogs.PreferencesShownWith[0], Settings{});
    EXPECT_EQ(ReadSettings(parts.SettingsPath), Settings{}); // OK wrote every key
    EXPECT_EQ(dialogs.ChoicesShown, 1);
    EXPECT_EQ(model.MissionFGs.size(), 1u);
    EXPECT_EQ(model.MissionFileName, "Unnamed");
}

// With no script, the dialog counts as closed without OK. It is still shown twice, and the start
// goes on without a settings file being made.
TEST_F(StartUpTest, PreferencesClosedWithoutOkWritesNothing)
{
    StartUp(parts, std::nullopt);
    EXPECT_FALSE(directory.Exists("Norvik.ini"));
    EXPECT_EQ(dialogs.PreferencesShownWith.size(), 2u);
}

TEST_F(StartUpTest, DefaultShipAndAiReachTheNewMission)
{
    // The script fills in all three directories, so Preferences has no reason to open a second
    // time, as the count at the end confirms. The other values must already hold for the mission
    // made in this same start.
    dialogs.Preferences = {{true, [&](Settings& s) {
                                s.XW = s.NORVIK = s.Missions = directory.Path();
                                s.DefaultShip = 4;
                                s.DefaultAI = 3;
                                s.OpenProgWith = StartUpAction::BlankMission;
                            }}};
    StartUp(parts, std::nullopt);
    ASSERT_EQ(model.MissionFGs.size(), 1u);
    EXPECT_EQ(model.MissionFGs[0].ShipType, 4);
    EXPECT_EQ(model.MissionFGs[0].AI, 3);
    EXPECT_EQ(dialogs.PreferencesShownWith.size(), 1u);
}

// The default ship may lie beyond the built-in ship list when the program directory holds a
// longer one; it is checked against the list that was loaded.
TEST_F(StartUpTest, DefaultShipFromALongerShipList)
{
    Settings stored;
    stored.Missions = stored.XW = stored.NORVIK = directory.Path();
    stored.OpenProgWith = StartUpAction::BlankMission;
    stored.DefaultShip = 20;
    // Writing the settings beforehand, with every directory set, lets this start run without
    // Preferences.
    WriteSettings(parts.SettingsPath, stored);
    std::string ships;
    // The file has 25 names, rows 0 to 24, so row 20 exists in it. The built-in list has at most
    // 20 names, so its last row is 19 or less; the assertion below keeps this test meaningful
    // should that list grow.
    for (int line = 0; line < 25; ++line)
        ships += "Ship " + std::to_string(line) + "\r\n";
    directory.Write("Ships.txt", ships);
    ASSERT_LE(BuiltInShipNames.size(), 20u);

    StartUp(parts, std::nullopt);
    EXPECT_EQ(model.DefaultFG.ShipType, 20);
    ASSERT_EQ(model.MissionFGs.size(), 1u);
    EXPECT_EQ(model.MissionFGs[0].ShipType, 20);
}

// A missions directory chosen in Preferences later in the run is where the save dialog
// starts and the backup goes from then on.
TEST_F(StartUpTest, LaterPreferencesMoveTheMissionsDirectory)
{
    WriteSettingsWith(StartUpAction::BlankMission);
    StartUp(parts, std::nullopt);
    // The folder is not created, as the test looks at where the path ends up and writes nothing
    // there.
    const std::string moved = directory.File("moved");
    dialogs.Preferences = {{true, [&](Settings& s) { s.Missions = moved; }}};
    // The true brings up Preferences although settings are already stored. The new folder must
    // reach both the running commands and the file.
    EXPECT_TRUE(LoadSettings(parts, true));
    EXPECT_EQ(commands.MissionsDirectory, moved);
    EXPECT_EQ(ReadSettings(parts.SettingsPath).Missions, moved);
}

// The map window as start-up and Preferences see it: the rules it was told to show.
struct RecordingMap : MapWindowLink {
    std::vector<ViewChangeRule> RulesShown;
    void ShowMap() override { }
    void ShowViewRule(ViewChangeRule rule) override { RulesShown.push_back(rule); }
    void CloseWithMainWindow() override { }
};

// The rule chosen on the map lives in memory: Preferences shows it instead of the file's,
// OK writes it, a cancel keeps it, and the map then shows the rule as it stands.
TEST_F(StartUpTest, PreferencesKeepTheViewRuleChosenOnTheMap)
{
    WriteSettingsWith(StartUpAction::BlankMission);
    RecordingMap map;
    parts.MapLink = &map;
    StartUp(parts, std::nullopt);
    using enum ViewChangeRule;
    // Start-up shows the rule once. The stored settings leave AutoCtr at its default, which is
    // NoAdjustment.
    EXPECT_EQ(map.RulesShown, std::vector{NoAdjustment});

    // From here the rule in memory differs from the one in the file, as after a choice on the map.
    settings.AutoCtr = ZeroVerticalAxis;
    // Three showings are scripted: a cancel, an OK without changes, and an OK that picks another
    // rule. After the cancel the file still has NoAdjustment, after the first OK it has
    // ZeroVerticalAxis, and after the second OK memory holds CentreOnCurrentFG.
    dialogs.Preferences = {{false}, {true}, {true, [](Settings& s) { s.AutoCtr = CentreOnCurrentFG; }}};
    EXPECT_FALSE(EditPreferences(parts));
    EXPECT_EQ(dialogs.PreferencesShownWith.back().AutoCtr, ZeroVerticalAxis);
    EXPECT_EQ(ReadSettings(parts.SettingsPath).AutoCtr, NoAdjustment);
    EXPECT_TRUE(EditPreferences(parts));
    EXPECT_EQ(dialogs.PreferencesShownWith.back().AutoCtr, ZeroVerticalAxis);
    EXPECT_EQ(ReadSettings(parts.SettingsPath).AutoCtr, ZeroVerticalAxis);
    EXPECT_TRUE(EditPreferences(parts));
    EXPECT_EQ(settings.AutoCtr, CentreOnCurrentFG);
    // The first entry comes from StartUp and one more from each EditPreferences call, the
    // cancelled one included, so the map is told the rule even when it has not changed.
    EXPECT_EQ(map.RulesShown, (std::vector{NoAdjustment, ZeroVerticalAxis, ZeroVerticalAxis, CentreOnCurrentFG}));
}

// Norvik died while the game flew: the next start puts the slot back, says so, and goes on.
TEST_F(StartUpTest, ASlotLeftByADeadFlightIsPutBackFirst)
{
    // The state folder has to be set before FlightFolder is called, so that the journal and the
    // copies stay inside the temporary directory.
    const testfiles::ScopedStateFolder state(directory.File("state"));
    const std::string flightFolder = FlightFolder();
    // The slot gets a mission but no briefing. Putting it back must restore the first and delete
    // the second, though the message names both paths.
    directory.Write("game/B1M1FY.XWI", "own mission");
    const SlotPaths slot{directory.File("game/B1M1FY.XWI"), directory.File("game/B1M1FY.BRF")};
    const std::string flown = "flown mission";
    // Borrowing without putting back leaves the slot and the journal as a run that ended in
    // mid-flight would. No game was started, so none can still be running when StartUp looks.
    ASSERT_EQ(BorrowSlot(flightFolder, slot, {{flown.begin(), flown.end()}, std::vector<std::uint8_t>{1, 2}}),
              std::nullopt);
    WriteSettingsWith(StartUpAction::BlankMission);

    StartUp(parts, std::nullopt);
    EXPECT_EQ(directory.Read("game/B1M1FY.XWI"), "own mission");
    EXPECT_FALSE(directory.Exists("game/B1M1FY.BRF"));
    EXPECT_FALSE(ReadJournal(flightFolder).Present);
    EXPECT_EQ(prompts.Texts("info"), std::vector<std::string>{"Norvik ended during a flight in its last run. The "
                                                              "game's own files are back in the slot:\n" +
                                                              slot.Mission + "\n" + slot.Briefing});
    EXPECT_EQ(model.MissionFGs.size(), 1u);
}

TEST_F(StartUpTest, StartUpActions)
{
    struct Case {
        StartUpAction OpenProgWith;
        std::optional<int> Choice;
        bool WithHistory;
        bool ExpectOpenDialog;
        bool ExpectLastFile;
    };
    using enum StartUpAction;
    // Without a choice, with an action that has no name, or with LastUsedFile and an empty
    // history, the start falls back to the blank mission. The other rows lead to the open dialog
    // or to the last file.
    const Case cases[] = {
        {ChoiceBox, LoadExistingMission, true, true, false},
        {ChoiceBox, CreateNewMission, true, false, false},
        {ChoiceBox, LoadLastUsedFile, true, false, true},
        {ChoiceBox, std::nullopt, true, false, false},
        {BlankMission, std::nullopt, true, false, false},
        {OpenFileDialog, std::nullopt, true, true, false},
        {LastUsedFile, std::nullopt, true, false, true},
        {LastUsedFile, std::nullopt, false, false, false},
        {static_cast<StartUpAction>(7), std::nullopt, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "OpenProgWith " << static_cast<int>(c.OpenProgWith) << " choice " << c.Choice.value_or(-1));
        // A new program per case keeps the model and the recorded requests of one row from leaking
        // into the next.
        TestProgram fresh;
        fresh.parts.SettingsPath = parts.SettingsPath;
        MissionModel& freshModel = fresh.model;
        RecordingPrompts& freshPrompts = fresh.prompts;
        ScriptedDialogs& freshDialogs = fresh.dialogs;
        ProgramParts& freshParts = fresh.parts;
        WriteSettingsWith(c.OpenProgWith);
        const std::string last = WriteMission("LAST.XWI");
        // An empty file is written where no history is wanted, since the row before may have left
        // one in the shared directory.
        directory.Write("XHistory.txt", c.WithHistory ? last + "\r\n" : "");
        freshDialogs.Choices = {c.Choice};
        // The open dialog has an answer ready in every row, even where it should not appear, so a
        // wrong request would show up in the count and in the file name.
        freshPrompts.OpenPaths = {WriteMission("CHOSEN.XWI")};

        StartUp(freshParts, std::nullopt);
        EXPECT_EQ(freshDialogs.ChoicesShown, c.OpenProgWith == ChoiceBox ? 1 : 0);
        EXPECT_EQ(freshPrompts.OpenRequests.size(), c.ExpectOpenDialog ? 1u : 0u);
        const std::string expectedName = c.ExpectOpenDialog ? directory.File("CHOSEN.XWI")
                                         : c.ExpectLastFile ? last
                                                            : "Unnamed";
        EXPECT_EQ(freshModel.MissionFileName, expectedName);
        // The missions from WriteMission have two flight groups and the blank one has a single
        // group, so the count confirms what the name says.
        EXPECT_EQ(freshModel.MissionFGs.size(), expectedName == "Unnamed" ? 1u : 2u);
        EXPECT_EQ(freshModel.FileKnown, expectedName != "Unnamed");
        EXPECT_FALSE(MissionCountsChanged(freshModel));
    }
}

// A model left as an earlier mission left it starts the run afresh: the blank mission gets
// its flight group only while no file counts as read.
TEST_F(StartUpTest, TheRunStartsFromNoFileReadAndNothingChanged)
{
    WriteSettingsWith(StartUpAction::BlankMission);
    // These values are what an earlier mission could leave behind. Had FileKnown stayed true, the
    // blank mission would have got no flight group, so the count of one below shows that the flag
    // is reset before the mission is made.
    model.FileKnown = true;
    model.FGChanged = true;
    model.ControlsLive = false;
    model.Header.FormatCode = 7;
    model.WindowTitle = "Norvik - (OLD.XWI)";

    StartUp(parts, std::nullopt);

    EXPECT_EQ(model.MissionFGs.size(), 1u);
    EXPECT_FALSE(model.FileKnown);
    EXPECT_FALSE(MissionCountsChanged(model));
    EXPECT_TRUE(model.ControlsLive);
    EXPECT_EQ(model.Header.FormatCode, 2);
    EXPECT_EQ(model.WindowTitle, std::string("Norvik ") + ProgramVersion);
}

TEST_F(StartUpTest, CommandLineWinsOverTheStartUpAction)
{
    // The stored action would open a file dialog, so an empty request list proves that the
    // argument took its place.
    WriteSettingsWith(StartUpAction::OpenFileDialog);
    const std::string path = WriteMission("ARG.XWI");
    StartUp(parts, path);
    EXPECT_TRUE(prompts.OpenRequests.empty());
    EXPECT_EQ(model.MissionFileName, path);
    EXPECT_TRUE(model.FileKnown);
    // Opening a mission from the command line also makes the backup copy.
    EXPECT_TRUE(directory.Exists("Backup.xwi"));
}

// A missing file, and a named pipe that would never give its bytes, are refused at once.
TEST_F(StartUpTest, UnreadableStartUpFileLeavesTheBlankMission)
{
    WriteSettingsWith(StartUpAction::BlankMission);
    struct Case {
        std::string Path;
        std::string Reason;
    };
    // The reason is taken from the system's own error text, which differs between platforms.
    std::vector<Case> cases = {
        {directory.File("MISSING.XWI"), std::make_error_code(std::errc::no_such_file_or_directory).message()}};
#ifdef NORVIK_HAS_NAMED_PIPES
    // Opening a pipe for reading normally waits until someone writes to it, so without a check
    // beforehand this case would hang instead of failing.
    const testfiles::NamedPipe pipe(directory.File("PIPE.XWI"));
    cases.push_back({pipe.Path(), "is a named pipe, not a file, and is not read."});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        TestProgram fresh;
        fresh.parts.SettingsPath = parts.SettingsPath;
        StartUp(fresh.parts, c.Path);
        EXPECT_EQ(fresh.prompts.Texts("error"), std::vector<std::string>{c.Path + ": " + c.Reason});
        EXPECT_EQ(fresh.model.MissionFileName, "Unnamed");
        EXPECT_EQ(fresh.model.MissionFGs.size(), 1u);
    }
}

// A briefing opens the mission beside it, found in any letter case, for the briefing
// editor; a library is loaded for its window; anything else is named and the blank
// mission stays.
TEST_F(StartUpTest, CommandLineFileDecidesWhatOpens)
{
    // An action that asks for a file is stored on purpose: if it ran after the argument, the
    // request would be recorded, even when the argument could not be opened.
    WriteSettingsWith(StartUpAction::OpenFileDialog);
    const std::string mission = WriteMission("B1M1.XWI");
    // The names differ in letter case from the mission's, so the lookup cannot rely on the file
    // system. The briefings are empty, as their content plays no part in deciding what opens.
    directory.Write("b1m1.brf", "");
    directory.Write("ALONE.BRF", "");
    const auto libraryBytes = testfiles::ArbitraryLibraryRecords(2);
    directory.Write("ESCORTS.XFG", std::string(libraryBytes.begin(), libraryBytes.end()));
    // A folder with a mission's ending shows that the name alone does not make a mission.
    std::filesystem::create_directory(directory.File("FOLDER.XWI"));
    directory.Write("notes.txt", "");
    struct Case {
        std::string Argument;
        WindowAfterStartUp Then;
        std::string MissionFileName;
        std::size_t LibraryEntries;
        std::vector<std::string> Errors;
    };
    const std::string alone = directory.File("ALONE.BRF");
    const std::string folder = directory.File("FOLDER.XWI");
    const std::string notes = directory.File("notes.txt");
    // A briefing that does not exist is reported as missing, ahead of any complaint about the
    // mission beside it.
    const std::string missing = directory.File("GONE.BRF");
    const Case cases[] = {
        {directory.File("b1m1.brf"), WindowAfterStartUp::BriefingEditor, mission, 0, {}},
        {directory.File("ESCORTS.XFG"), WindowAfterStartUp::LibraryWindow, "Unnamed", 2, {}},
        {alone,
         WindowAfterStartUp::None,
         "Unnamed",
         0,
         {alone + " has no mission beside it, so its briefing cannot be opened."}},
        {folder,
         WindowAfterStartUp::None,
         "Unnamed",
         0,
         {folder + " is not a mission (.xwi), briefing (.brf) or FG library (.xfg) file."}},
        {notes,
         WindowAfterStartUp::None,
         "Unnamed",
         0,
         {notes + " is not a mission (.xwi), briefing (.brf) or FG library (.xfg) file."}},
        {missing, WindowAfterStartUp::None, "Unnamed", 0, {missing + " does not exist!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Argument);
        TestProgram fresh;
        fresh.parts.SettingsPath = parts.SettingsPath;
        EXPECT_EQ(StartUp(fresh.parts, c.Argument), c.Then);
        EXPECT_EQ(fresh.prompts.Texts("error"), c.Errors);
        EXPECT_TRUE(fresh.prompts.OpenRequests.empty()); // the start-up action never runs
        EXPECT_EQ(fresh.model.MissionFileName, c.MissionFileName);
        EXPECT_EQ(fresh.library.FGLibrary.size(), c.LibraryEntries);
        EXPECT_FALSE(fresh.library.LibraryChanged());
        EXPECT_TRUE(fresh.model.ControlsLive);
    }
}

TEST_F(StartUpTest, CloseQuestions)
{
    struct Case {
        Answer Reply;
        std::optional<std::string> SavePath;
        bool ExpectClose;
        bool ExpectWritten;
    };
    const Case cases[] = {
        {Answer::Yes, "SAVED.XWI", true, true},
        {Answer::Yes, std::nullopt, false, false}, // the save dialog was cancelled
        {Answer::No, std::nullopt, true, false},
        {Answer::Cancel, std::nullopt, false, false},
    };
    // One start serves all four rows, so the loop has to reset whatever a row leaves behind: the
    // files, the mission's name and changed mark, and the recorded events.
    WriteSettingsWith(StartUpAction::BlankMission);
    StartUp(parts, std::nullopt);
    for (const Case& c : cases) {
        // Both files are removed first, so that finding them later proves that this row wrote
        // them.
        std::filesystem::remove(directory.File("SAVED.XWI"));
        std::filesystem::remove(directory.File("XHistory.txt"));
        model.MissionFileName = UnnamedFile; // each case asks for a name again
        model.MissionChanged = true;
        prompts.Events.clear();
        // Yes leads on to the save dialog, and the window closes only if that gives a path. No
        // closes without saving, and Cancel keeps the window open.
        prompts.Answers = {c.Reply};
        if (c.SavePath)
            prompts.SavePaths = {directory.File(*c.SavePath)};
        else
            prompts.SavePaths = {std::nullopt};
        EXPECT_EQ(ShutDown(parts), c.ExpectClose);
        EXPECT_EQ(prompts.Texts("ask").front(), "Current Mission has been changed. Save it?");
        EXPECT_EQ(prompts.AskModes.back(), AskMode::YesNoCancel);
        EXPECT_EQ(directory.Exists("SAVED.XWI"), c.ExpectWritten);
        EXPECT_TRUE(directory.Exists("XHistory.txt")); // written whatever the answer
    }
}

// A changed library is offered for saving first, Yes saving it, before the mission question.
TEST_F(StartUpTest, ChangedLibraryIsOfferedFirst)
{
    WriteSettingsWith(StartUpAction::BlankMission);
    StartUp(parts, std::nullopt);
    // The library holds two groups, has no file yet and is marked as changed, so saving it must
    // ask for a path.
    testing::HoldLibrary(library, std::vector<FlightGroup>(2), NoLibraryFile, true);
    model.MissionChanged = true;
    // The answers are used in order: Yes for the library, No for the mission. With the single save
    // path, a wrong order of questions would put the wrong thing into KEPT.XFG.
    prompts.Answers = {Answer::Yes, Answer::No};
    prompts.SavePaths = {directory.File("KEPT.XFG")};
    EXPECT_TRUE(ShutDown(parts));
    EXPECT_EQ(prompts.Texts("ask"), (std::vector<std::string>{"FG Library file has been changed. Save it?",
                                                              "Current Mission has been changed. Save it?"}));
    // Two groups of 148 bytes make 296, so the file is nothing but its records, without a header.
    EXPECT_EQ(directory.Read("KEPT.XFG").size(), 2u * 148u);
    EXPECT_FALSE(library.LibraryChanged());
    // The library got its path during this very close, so the histories must be written after the
    // save to include it.
    EXPECT_EQ(directory.Read("LHistory.txt"), directory.File("KEPT.XFG") + "\r\n");
}

// Yes to the library question with the save dialog then cancelled keeps the window open,
// and the history files are still written.
TEST_F(StartUpTest, ALibraryThatWasNotSavedKeepsTheWindowOpen)
{
    WriteSettingsWith(StartUpAction::BlankMission);
    StartUp(parts, std::nullopt);
    // The mission is marked as changed too, yet a single question is expected below: the cancelled
    // save ends the closing before the mission is asked about, and the library stays changed.
    testing::HoldLibrary(library, std::vector<FlightGroup>(1), NoLibraryFile, true);
    model.MissionChanged = true;
    prompts.Answers = {Answer::Yes};
    prompts.SavePaths = {std::nullopt};
    EXPECT_FALSE(ShutDown(parts));
    EXPECT_EQ(prompts.Texts("ask"), (std::vector<std::string>{"FG Library file has been changed. Save it?"}));
    EXPECT_TRUE(library.LibraryChanged());
    EXPECT_TRUE(directory.Exists("XHistory.txt"));
}

// A blank mission from a plain start does not count as changed, so the window may close at once.
TEST_F(StartUpTest, UnchangedMissionClosesWithoutAQuestion)
{
    WriteSettingsWith(StartUpAction::BlankMission);
    StartUp(parts, std::nullopt);
    EXPECT_TRUE(ShutDown(parts));
    EXPECT_TRUE(prompts.Texts("ask").empty());
}

} // namespace
} // namespace norvik
