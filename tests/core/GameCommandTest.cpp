/*
 * Covers the way from the user's settings to a command that can be run, and the search for mission
 * slots in a game folder. The command tests build the DOSBox or custom command line and look
 * programs up through a PATH made for the test. The slot tests fill temporary folders and check
 * which missions are offered and which briefing path goes with each. Blanks, letters beyond ASCII
 * and mixed letter case run through both, as real folders have them.
 */
#include "flight/GameCommand.h"
#include "EnvironmentVariables.h"
#include "FlightFixture.h"
#include "TempDirectory.h"
#include "flight/GameSlots.h"
#include "model/FilePaths.h"
#include "model/SafeFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace norvik {
namespace {

// Holds a blank and two-byte UTF-8 letters, so a command split or converted at the wrong place
// shows up in the comparison.
const std::string SpacedFolder = "/home/ann/My Games/X-Wing \xC3\xA9t\xC3\xA9";

#ifdef _WIN32
constexpr char PathListSeparator = ';';
#else
constexpr char PathListSeparator = ':';
#endif

// The path with the system's own separators, as the program joins paths.
std::string Native(const std::string& path) { return TextOf(PathOf(path).make_preferred()); }

TEST(GameCommand, DosBoxMountsTheFolderRunsTheGameAndEnds)
{
    EXPECT_EQ(DosBoxCommand(SpacedFolder, "XWING.EXE"),
              (GameCommand{"dosbox",
                           {"-c", "mount c \"" + SpacedFolder + "\"", "-c", "c:", "-c", "XWING.EXE", "-c", "exit"}}));
}

TEST(GameCommand, TheGamesExecutableIsFoundInAnyLetterCase)
{
    TempDirectory game;
    EXPECT_EQ(FindDosGameExecutable(game.Path()), "");
    game.Write("xwing.exe", "MZ");
    // The name comes back as it is spelled on disk, not in the upper case of the usual XWING.EXE.
    EXPECT_EQ(FindDosGameExecutable(game.Path()), "xwing.exe");
}

// Each word reaches the program as one argument, whatever blanks or bytes the paths hold.
TEST(GameCommand, OwnCommandLineIsSplitIntoWordsBeforeThePathsGoIn)
{
    const std::string slot = SpacedFolder + "/B1M1FY.XWI";
    struct Case {
        std::string Line;
        std::optional<GameCommand> Expected;
    };
    // In the second row the escaped blank stays inside the program's name, runs of blanks part
    // words just once, and %f is replaced in the middle of a word. In the third, %% becomes one
    // percent sign and '' an empty argument. An unknown %x and a lone % stay as typed. A blank
    // line or an unclosed quote gives no command at all.
    const Case cases[] = {
        {"wine %d/XWING95.EXE", GameCommand{"wine", {SpacedFolder + "/XWING95.EXE"}}},
        {"  /opt/my\\ game/run   --mission=%f  --at \"%d\"  ",
         GameCommand{"/opt/my game/run", {"--mission=" + slot, "--at", SpacedFolder}}},
        {"'/opt/game runner' '%f' \"a \\\"quoted\\\" word\" 100%% ''",
         GameCommand{"/opt/game runner", {slot, "a \"quoted\" word", "100%", ""}}},
        {"run %x %", GameCommand{"run", {"%x", "%"}}},
        {"%d/XWING95.EXE", GameCommand{SpacedFolder + "/XWING95.EXE", {}}},
        {"", std::nullopt},
        {"   \t ", std::nullopt},
        {"wine \"%d/XWING95.EXE", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CustomGameCommand(c.Line, slot, SpacedFolder), c.Expected) << c.Line;
}

TEST(GameCommand, ProgramsAreFoundThroughThePath)
{
    TempDirectory folder;
    // A file of the program's bare name runs nowhere here: it lacks the mode, or on Windows the
    // ending, of a program.
    folder.Write("bin one/game", "#!/bin/sh\n");
    testing::WriteProgram(folder, "bin \xC3\xA9/game");
    folder.Write("bin \xC3\xA9/notes", "text\n");
    const std::string runnable = JoinPath(folder.File("bin \xC3\xA9"), testing::ProgramName("game"));
    const testing::ScopedEnvironment path("PATH",
                                          folder.File("bin one") + PathListSeparator + folder.File("bin \xC3\xA9"));
    // "bin one" comes first in PATH and has a file of that name, but the search passes over it and
    // goes on to the folder whose file can be run.
    EXPECT_EQ(FindProgram("game"), runnable);
    EXPECT_EQ(FindProgram("notes"), "");
    EXPECT_EQ(FindProgram(runnable), runnable);
    // A full path skips the search but not the test for being runnable.
    EXPECT_EQ(FindProgram(folder.File("bin one/game")), "");
}

#ifdef _WIN32
// Windows starts a file by its ending, whatever the letter case, tried in its own order.
TEST(GameCommand, WindowsFindsAProgramByItsEnding)
{
    TempDirectory folder;
    folder.Write("bin/game.BAT", "exit\r\n");
    folder.Write("bin/game.exe", "MZ");
    folder.Write("bin/readme.txt", "text\r\n");
    const testing::ScopedEnvironment path("PATH", folder.File("bin"));
    EXPECT_EQ(FindProgram("game"), JoinPath(folder.File("bin"), "game.exe"));
    // A name with its ending is matched in any letter case and comes back as it was asked for: the
    // file on disk is game.BAT.
    EXPECT_EQ(FindProgram("game.bat"), JoinPath(folder.File("bin"), "game.bat"));
    EXPECT_EQ(FindProgram("readme"), "");
    EXPECT_EQ(FindProgram("readme.txt"), "");
}
#endif

TEST(GameSlots, EveryMissionOfTheFolderAndItsFoldersIsOffered)
{
    TempDirectory game;
    for (const char* file : {"TRAIN1.XWI", "tour1.xwi", "B1M1FY.BRF", "XWING.EXE", "MISSION/HIST2.XWI",
                             "MISSION/Deep/Far.XWI", "MISSION/HIST2.BRF", "B1M1FY.XWI.BAK", "MISSION/\xCE\xA9.XWI"})
        game.Write(file, "x");
    // A folder with a mission's ending must not be offered as a slot.
    std::filesystem::create_directories(PathOf(game.File("Empty.xwi")));
    // The search goes one folder deep, so MISSION/Deep/Far.XWI is left out. Slots are relative to
    // the game folder, with forward slashes, and upper case sorts before lower case.
    EXPECT_EQ(ListGameSlots(game.Path()),
              (std::vector<std::string>{"MISSION/HIST2.XWI", "MISSION/\xCE\xA9.XWI", "TRAIN1.XWI", "tour1.xwi"}));
    EXPECT_TRUE(ListGameSlots(game.File("missing")).empty());
}

TEST(GameSlots, TheBriefingBesideTheSlotIsFoundOrNamedInItsCase)
{
    TempDirectory game;
    game.Write("MISSION/HIST2.XWI", "x");
    game.Write("MISSION/hist2.brf", "b");
    game.Write("TRAIN1.XWI", "x");
    game.Write("tour1.xwi", "x");
    const SlotPaths found = SlotFiles(game.Path(), "MISSION/HIST2.XWI");
    EXPECT_EQ(found.Mission, Native(game.File("MISSION/HIST2.XWI")));
    // An existing briefing keeps its spelling on disk, here hist2.brf beside HIST2.XWI.
    EXPECT_EQ(found.Briefing, Native(game.File("MISSION/hist2.brf")));
    // With no briefing on disk a name is still made, its ending in the case of the slot's own:
    // TRAIN1.XWI gives BRF, tour1.xwi gives brf.
    EXPECT_EQ(SlotFiles(game.Path(), "TRAIN1.XWI").Briefing, game.File("TRAIN1.BRF"));
    EXPECT_EQ(SlotFiles(game.Path(), "tour1.xwi").Briefing, game.File("tour1.brf"));
    game.Write("MISSION/\xCE\xA9.XWI", "x");
    game.Write("MISSION/\xCE\xA9.BRF", "b");
    EXPECT_EQ(SlotFiles(game.Path(), "MISSION/\xCE\xA9.XWI").Briefing, Native(game.File("MISSION/\xCE\xA9.BRF")));
}

} // namespace
} // namespace norvik
