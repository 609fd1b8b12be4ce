#include "flight/GameCommand.h"
#include "TempDirectory.h"
#include "flight/GameSlots.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace norvik {
namespace {

const std::string SpacedFolder = "/home/ann/My Games/X-Wing \xC3\xA9t\xC3\xA9";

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
    folder.Write("bin one/game", "#!/bin/sh\n");
    folder.Write("bin two/game", "#!/bin/sh\n");
    folder.Write("bin two/notes", "text\n");
    std::filesystem::permissions(folder.File("bin two/game"), std::filesystem::perms::owner_all);
    const std::string path = folder.File("bin one") + ":" + folder.File("bin two");
    const std::string old = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", path.c_str(), 1);
    // The first folder's file may not be run, so the second one's is the program.
    EXPECT_EQ(FindProgram("game"), folder.File("bin two/game"));
    EXPECT_EQ(FindProgram("notes"), "");
    EXPECT_EQ(FindProgram(folder.File("bin two/game")), folder.File("bin two/game"));
    EXPECT_EQ(FindProgram(folder.File("bin one/game")), "");
    ::setenv("PATH", old.c_str(), 1);
}

TEST(GameSlots, EveryMissionOfTheFolderAndItsFoldersIsOffered)
{
    TempDirectory game;
    for (const char* file : {"TRAIN1.XWI", "tour1.xwi", "B1M1FY.BRF", "XWING.EXE", "MISSION/HIST2.XWI",
                             "MISSION/Deep/Far.XWI", "MISSION/HIST2.BRF", "B1M1FY.XWI.BAK"})
        game.Write(file, "x");
    std::filesystem::create_directories(game.File("Empty.xwi"));
    EXPECT_EQ(ListGameSlots(game.Path()), (std::vector<std::string>{"MISSION/HIST2.XWI", "TRAIN1.XWI", "tour1.xwi"}));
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
    EXPECT_EQ(found.Mission, game.File("MISSION/HIST2.XWI"));
    EXPECT_EQ(found.Briefing, game.File("MISSION/hist2.brf"));
    EXPECT_EQ(SlotFiles(game.Path(), "TRAIN1.XWI").Briefing, game.File("TRAIN1.BRF"));
    EXPECT_EQ(SlotFiles(game.Path(), "tour1.xwi").Briefing, game.File("tour1.brf"));
}

} // namespace
} // namespace norvik
