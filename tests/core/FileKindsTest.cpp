/*
 * Pins down how dropped files are sorted by extension and what a drop on the main window does with
 * them. The first group of tests checks the pure decisions on plain path strings, with no file on
 * disk. The MissionDropTest cases then run OpenMissionDrop on real files in a temporary directory.
 * They follow its effects through the shared model, the commands object and the recorded prompts.
 */
#include "app/FileKinds.h"
#include "RecordingPrompts.h"
#include "TempDirectory.h"
#include "TestProgram.h"
#include "model/MissionFile.h"
#include "model/SafeFile.h"

#include <gtest/gtest.h>

namespace norvik {
namespace {

TEST(FileKindsTest, KindFollowsTheExtensionInAnyLetterCase)
{
    // The later rows are near misses: "/m/XWI" has no dot, "b1m1.xwi.bak" counts by its last
    // extension alone, and the dot in "/m.xwi/readme" belongs to the folder. An empty path is
    // Other.
    const std::pair<std::string, FileKind> cases[] = {
        {"/m/TIEFIGHT.XWI", FileKind::Mission},
        {"/m/b1m1.xwi", FileKind::Mission},
        {"/m/Mixed.XwI", FileKind::Mission},
        {"/m/B1M1.BRF", FileKind::Briefing},
        {"/m/b1m1.brf", FileKind::Briefing},
        {"/m/ESCORTS.XFG", FileKind::Library},
        {"/m/escorts.xfg", FileKind::Library},
        {"/m/notes.txt", FileKind::Other},
        {"/m/XWI", FileKind::Other},
        {"/m/b1m1.xwi.bak", FileKind::Other},
        {"/m.xwi/readme", FileKind::Other},
        {"", FileKind::Other},
    };
    for (const auto& [path, kind] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(KindOfFile(path), kind);
    }
}

TEST(FileKindsTest, MissionDropOpensTheFirstMissionAndNamesEveryOtherFile)
{
    struct Case {
        std::vector<std::string> Dropped;
        std::optional<std::string> Mission;
        std::vector<std::string> NotOpened;
    };
    const Case cases[] = {
        {{"a.xwi"}, "a.xwi", {}},
        {{"a.XWI", "b.xwi"}, "a.XWI", {"b.xwi"}},
        {{"n.txt", "b.brf", "a.xwi", "c.xwi"}, "a.xwi", {"n.txt", "b.brf", "c.xwi"}},
        // Nothing the main window opens: the drop is refused, so nothing is named either.
        {{"b.brf", "l.xfg", "n.txt"}, std::nullopt, {}},
        {{}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        // The number of dropped files is enough to tell a failing case: the rows hold 1, 2, 4, 3
        // and 0.
        SCOPED_TRACE(c.Dropped.size());
        const MissionDrop drop = PlanMissionDrop(c.Dropped);
        EXPECT_EQ(drop.Mission, c.Mission);
        EXPECT_EQ(drop.NotOpened, c.NotOpened);
    }
}

TEST(FileKindsTest, FirstOfKindSkipsOtherFiles)
{
    const std::vector<std::string> dropped = {"a.xwi", "one.BRF", "lib.xfg", "two.brf"};
    EXPECT_EQ(FirstOfKind(dropped, FileKind::Briefing), "one.BRF");
    EXPECT_EQ(FirstOfKind(dropped, FileKind::Library), "lib.xfg");
    // No file of the kind gives nullopt rather than an empty path.
    EXPECT_EQ(FirstOfKind({"a.xwi", "n.txt"}, FileKind::Library), std::nullopt);
}

class MissionDropTest : public ::testing::Test, protected TestProgram {
protected:
    std::string WriteMission(const std::string& name, int flightGroups)
    {
        // The groups are default ones; their number is what later tells which mission was opened.
        const auto bytes = EncodeMission({}, std::vector<FlightGroup>(static_cast<std::size_t>(flightGroups)), {});
        EXPECT_EQ(WriteFileSafely(directory.File(name), bytes), std::nullopt);
        return directory.File(name);
    }

    // Leaves the model with two groups and marked as changed, so that opening another mission has
    // to ask about saving first.
    void ChangeMission()
    {
        model.MissionFGs.resize(2);
        model.FGChanged = true;
    }
};

TEST_F(MissionDropTest, OpensAsOpenWouldAndNamesTheRest)
{
    const std::string first = WriteMission("FIRST.XWI", 3);
    const std::string second = WriteMission("SECOND.XWI", 4);
    // No notes.txt is written: a file that is not opened is named by its path and need not exist.
    // The 3 groups below show that FIRST was read, as SECOND has 4.
    ASSERT_TRUE(OpenMissionDrop(commands, prompts, {directory.File("notes.txt"), first, second}));
    EXPECT_EQ(model.MissionFileName, first);
    EXPECT_EQ(model.MissionFGs.size(), 3u);
    EXPECT_EQ(model.Names.MissionHistory.front(), first);
    EXPECT_EQ(commands.LastDirectory, directory.Path());
    EXPECT_EQ(prompts.Texts("info"), std::vector<std::string>{NotOpenedMessage({directory.File("notes.txt"), second})});
}

TEST_F(MissionDropTest, TheSaveQuestionComesFirst)
{
    const std::string dropped = WriteMission("DROPPED.XWI", 3);
    const std::string changedName = directory.File("CHANGED.XWI");
    ChangeMission();
    model.MissionFileName = changedName;
    model.FileKnown = true;
    // The scripted answer must be in place before the drop, which asks while it runs.
    prompts.Answers = {Answer::Yes};
    ASSERT_TRUE(OpenMissionDrop(commands, prompts, {dropped}));
    ASSERT_EQ(prompts.Texts("ask"), std::vector<std::string>{"Save Current File?"});
    EXPECT_TRUE(FileExists(changedName)); // saved before the drop replaced it
    EXPECT_EQ(model.MissionFileName, dropped);
    EXPECT_TRUE(prompts.Texts("info").empty());
}

TEST_F(MissionDropTest, AMissingMissionIsReportedAndNothingElseIsSaid)
{
    const std::string missing = directory.File("GONE.XWI");
    // The second file is a valid mission, yet it is not opened in place of the missing first one,
    // and no message names it as left out.
    EXPECT_FALSE(OpenMissionDrop(commands, prompts, {missing, WriteMission("OTHER.XWI", 3)}));
    EXPECT_EQ(prompts.Texts("error"), std::vector<std::string>{missing + " does not exist!"});
    EXPECT_TRUE(prompts.Texts("info").empty());
    EXPECT_EQ(model.MissionFileName, "Unnamed");
}

} // namespace
} // namespace norvik
