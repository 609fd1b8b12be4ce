#include "app/StartUp.h"
#include "FileHelpers.h"
#include "HeldLibrary.h"
#include "RecordingPrompts.h"
#include "ScriptedStartUpDialogs.h"
#include "TempDirectory.h"
#include "TestProgram.h"
#include "app/MapWindowLink.h"
#include "model/MissionCommands.h"
#include "model/MissionFile.h"
#include "model/NameTables.h"
#include "model/SafeFile.h"

#include <gtest/gtest.h>

namespace norvik {
namespace {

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

TEST_F(StartUpTest, PreferencesClosedWithoutOkWritesNothing)
{
    StartUp(parts, std::nullopt);
    EXPECT_FALSE(directory.Exists("Norvik.ini"));
    EXPECT_EQ(dialogs.PreferencesShownWith.size(), 2u);
}

TEST_F(StartUpTest, DefaultShipAndAiReachTheNewMission)
{
    dialogs.Preferences = {{true, [&](Settings& s) {
                                s.XW = s.NORVIK = s.Missions = directory.Path();
                                s.DefaultShip = 4;
                                s.DefaultAI = 3;
                                s.OpenProgWith = 1;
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
    stored.OpenProgWith = 1;
    stored.DefaultShip = 20;
    WriteSettings(parts.SettingsPath, stored);
    std::string ships;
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
    WriteSettingsWith(1);
    StartUp(parts, std::nullopt);
    const std::string moved = directory.File("moved");
    dialogs.Preferences = {{true, [&](Settings& s) { s.Missions = moved; }}};
    EXPECT_TRUE(LoadSettings(parts, true));
    EXPECT_EQ(commands.MissionsDirectory, moved);
    EXPECT_EQ(ReadSettings(parts.SettingsPath).Missions, moved);
}

// The map window as start-up and Preferences see it: the rules it was told to show.
struct RecordingMap : MapWindowLink {
    std::vector<int> RulesShown;
    void ShowMap() override { }
    void ShowViewRule(int autoCtr) override { RulesShown.push_back(autoCtr); }
    void CloseWithMainWindow() override { }
};

// The rule chosen on the map lives in memory: Preferences shows it instead of the file's,
// OK writes it, a cancel keeps it, and the map then shows the rule as it stands.
TEST_F(StartUpTest, PreferencesKeepTheViewRuleChosenOnTheMap)
{
    WriteSettingsWith(1);
    RecordingMap map;
    parts.MapLink = &map;
    StartUp(parts, std::nullopt);
    EXPECT_EQ(map.RulesShown, std::vector<int>{3});

    settings.AutoCtr = 2;
    dialogs.Preferences = {{false}, {true}, {true, [](Settings& s) { s.AutoCtr = 1; }}};
    EXPECT_FALSE(EditPreferences(parts));
    EXPECT_EQ(dialogs.PreferencesShownWith.back().AutoCtr, 2);
    EXPECT_EQ(ReadSettings(parts.SettingsPath).AutoCtr, 3);
    EXPECT_TRUE(EditPreferences(parts));
    EXPECT_EQ(dialogs.PreferencesShownWith.back().AutoCtr, 2);
    EXPECT_EQ(ReadSettings(parts.SettingsPath).AutoCtr, 2);
    EXPECT_TRUE(EditPreferences(parts));
    EXPECT_EQ(settings.AutoCtr, 1);
    EXPECT_EQ(map.RulesShown, (std::vector<int>{3, 2, 2, 1}));
}

TEST_F(StartUpTest, StartUpActions)
{
    struct Case {
        int OpenProgWith;
        std::optional<int> Choice;
        bool WithHistory;
        bool ExpectOpenDialog;
        bool ExpectLastFile;
    };
    const Case cases[] = {
        {0, LoadExistingMission, true, true, false}, {0, CreateNewMission, true, false, false},
        {0, LoadLastUsedFile, true, false, true},    {0, std::nullopt, true, false, false},
        {1, std::nullopt, true, false, false},       {2, std::nullopt, true, true, false},
        {3, std::nullopt, true, false, true},        {3, std::nullopt, false, false, false},
        {7, std::nullopt, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "OpenProgWith " << c.OpenProgWith << " choice " << c.Choice.value_or(-1));
        TestProgram fresh;
        fresh.parts.SettingsPath = parts.SettingsPath;
        MissionModel& freshModel = fresh.model;
        RecordingPrompts& freshPrompts = fresh.prompts;
        ScriptedDialogs& freshDialogs = fresh.dialogs;
        ProgramParts& freshParts = fresh.parts;
        WriteSettingsWith(c.OpenProgWith);
        const std::string last = WriteMission("LAST.XWI");
        directory.Write("XHistory.txt", c.WithHistory ? last + "\r\n" : "");
        freshDialogs.Choices = {c.Choice};
        freshPrompts.OpenPaths = {WriteMission("CHOSEN.XWI")};

        StartUp(freshParts, std::nullopt);
        EXPECT_EQ(freshDialogs.ChoicesShown, c.OpenProgWith == 0 ? 1 : 0);
        EXPECT_EQ(freshPrompts.OpenRequests.size(), c.ExpectOpenDialog ? 1u : 0u);
        const std::string expectedName = c.ExpectOpenDialog ? directory.File("CHOSEN.XWI")
                                         : c.ExpectLastFile ? last
                                                            : "Unnamed";
        EXPECT_EQ(freshModel.MissionFileName, expectedName);
        EXPECT_EQ(freshModel.MissionFGs.size(), expectedName == "Unnamed" ? 1u : 2u);
        EXPECT_EQ(freshModel.FileKnown, expectedName != "Unnamed");
        EXPECT_FALSE(MissionCountsChanged(freshModel));
    }
}

TEST_F(StartUpTest, CommandLineWinsOverTheStartUpAction)
{
    WriteSettingsWith(2);
    const std::string path = WriteMission("ARG.XWI");
    StartUp(parts, path);
    EXPECT_TRUE(prompts.OpenRequests.empty());
    EXPECT_EQ(model.MissionFileName, path);
    EXPECT_TRUE(model.FileKnown);
    EXPECT_TRUE(directory.Exists("Backup.xwi"));
}

// A missing file, and a named pipe that would never give its bytes, are refused at once.
TEST_F(StartUpTest, UnreadableStartUpFileLeavesTheBlankMission)
{
    WriteSettingsWith(1);
    struct Case {
        std::string Path;
        std::string Reason;
    };
    std::vector<Case> cases = {
        {directory.File("MISSING.XWI"), std::make_error_code(std::errc::no_such_file_or_directory).message()}};
#ifdef NORVIK_HAS_NAMED_PIPES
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
    WriteSettingsWith(1);
    StartUp(parts, std::nullopt);
    for (const Case& c : cases) {
        std::filesystem::remove(directory.File("SAVED.XWI"));
        std::filesystem::remove(directory.File("XHistory.txt"));
        model.MissionFileName = UnnamedFile; // each case asks for a name again
        model.MissionChanged = true;
        prompts.Events.clear();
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
    WriteSettingsWith(1);
    StartUp(parts, std::nullopt);
    testing::HoldLibrary(library, std::vector<FlightGroup>(2), NoLibraryFile, true);
    model.MissionChanged = true;
    prompts.Answers = {Answer::Yes, Answer::No};
    prompts.SavePaths = {directory.File("KEPT.XFG")};
    EXPECT_TRUE(ShutDown(parts));
    EXPECT_EQ(prompts.Texts("ask"), (std::vector<std::string>{"FG Library file has been changed. Save it?",
                                                              "Current Mission has been changed. Save it?"}));
    EXPECT_EQ(directory.Read("KEPT.XFG").size(), 2u * 148u);
    EXPECT_FALSE(library.LibraryChanged());
}

// Yes to the library question with the save dialog then cancelled keeps the window open,
// and the history files are still written.
TEST_F(StartUpTest, ALibraryThatWasNotSavedKeepsTheWindowOpen)
{
    WriteSettingsWith(1);
    StartUp(parts, std::nullopt);
    testing::HoldLibrary(library, std::vector<FlightGroup>(1), NoLibraryFile, true);
    model.MissionChanged = true;
    prompts.Answers = {Answer::Yes};
    prompts.SavePaths = {std::nullopt};
    EXPECT_FALSE(ShutDown(parts));
    EXPECT_EQ(prompts.Texts("ask"), (std::vector<std::string>{"FG Library file has been changed. Save it?"}));
    EXPECT_TRUE(library.LibraryChanged());
    EXPECT_TRUE(directory.Exists("XHistory.txt"));
}

TEST_F(StartUpTest, UnchangedMissionClosesWithoutAQuestion)
{
    WriteSettingsWith(1);
    StartUp(parts, std::nullopt);
    EXPECT_TRUE(ShutDown(parts));
    EXPECT_TRUE(prompts.Texts("ask").empty());
}

} // namespace
} // namespace norvik
