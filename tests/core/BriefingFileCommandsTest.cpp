/*
 * Runs the briefing editor's file commands against real files in a temporary directory, with the
 * user's part played by a prompt recorder. A test queues answers and paths, calls a command, then
 * compares the recorded questions, notices and errors with the document's name and content and
 * with the history list, which lives in the mission's names. Queued answers are taken in order, so
 * their number and sequence must match the questions a command really asks. Two tests at the end
 * need no files and exercise the instruction edits of a page directly.
 */
#include "briefing/BriefingFileCommands.h"

#include "briefing/BriefingDocument.h"
#include "briefing/BriefingEdits.h"
#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingPageEdits.h"
#include "briefing/NewBriefing.h"

#include "FileHelpers.h"
#include "RecordingPrompts.h"
#include "TempDirectory.h"

#include "model/MissionDocument.h"
#include "model/MissionModel.h"
#include "model/SafeFile.h"

#include <gtest/gtest.h>

namespace norvik {
namespace {

// Member order matters: the command object is built from the document, the mission document, the
// prompts and the directory path, so these must be declared, and thereby constructed, before it.
struct Commands : ::testing::Test {
    TempDirectory directory;
    MissionModel mission;
    MissionDocument missionDocument{mission};
    RecordingPrompts prompts;
    BriefingDocument document;
    BriefingFileCommands files{document, missionDocument, prompts, directory.Path()};

    Commands()
    {
        // Two flight groups in the mission give a new briefing two map flight groups, the base
        // that later counts start from.
        mission.MissionFGs.resize(2);
        NewBriefing(document, mission);
    }
    // Makes the briefing differ from its last saved or new state by adding one map flight group,
    // so that the commands have something to ask about.
    void Change() { AddMapFG(document, prompts); }
};

TEST_F(Commands, AMissionWithoutABriefingGetsANewOneWithANotice)
{
    mission.MissionFileName = directory.File("A.XWI");
    mission.FileKnown = true;
    files.OpenForMission();
    EXPECT_EQ(document.Name(), UnnamedBriefing);
    EXPECT_EQ(prompts.Texts("notice"), std::vector<std::string>{"No matching .brf file found. Making new briefing..."});
    EXPECT_EQ(prompts.NoticeMilliseconds, std::vector<int>{1000});
}

TEST_F(Commands, TheBriefingBesideTheMissionIsReadAndGoesToTheHistory)
{
    const std::string path = directory.File("A.brf");
    // Saving through the document itself leaves the history alone, so the entry checked below can
    // only come from opening the mission.
    ASSERT_FALSE(document.SaveAs(path).Error);
    mission.MissionFileName = directory.File("A.XWI");
    mission.FileKnown = true;
    files.OpenForMission();
    EXPECT_EQ(document.Name(), path);
    EXPECT_EQ(mission.Names.BriefingHistory.front(), path);
}

TEST_F(Commands, ARecentBriefingLoadsAfterTheSaveQuestionAndAGoneOneLeavesTheList)
{
    const std::string path = directory.File("A.brf");
    const std::string gone = directory.File("GONE.brf");
    ASSERT_FALSE(document.SaveAs(path).Error);
    // Puts an unnamed briefing back in the editor while A.brf stays on disk; otherwise the later
    // name checks could pass without a load.
    NewBriefing(document, mission);
    Change();
    mission.Names.BriefingHistory = {gone, path};
    // Two answers are needed because the save question comes before the file is looked for: the
    // failed load asks too, and since it leaves the edit in place, the second load asks again.
    prompts.Answers = {Answer::No, Answer::No};

    EXPECT_FALSE(files.LoadRecent(gone));
    EXPECT_EQ(mission.Names.BriefingHistory, std::vector<std::string>{path});
    EXPECT_EQ(prompts.Texts("error").size(), 1u);
    EXPECT_EQ(document.Name(), UnnamedBriefing);

    EXPECT_TRUE(files.LoadRecent(path));
    EXPECT_EQ(prompts.Texts("ask"), (std::vector<std::string>{"Current Briefing has been changed. Save it?",
                                                              "Current Briefing has been changed. Save it?"}));
    EXPECT_EQ(document.Name(), path);
    EXPECT_FALSE(document.Changed());
    // The loaded path was already in the list and must not appear twice.
    EXPECT_EQ(mission.Names.BriefingHistory, std::vector<std::string>{path});
}

TEST_F(Commands, SaveAsAsksBeforeOverwritingAndNoKeepsTheName)
{
    const std::string path = directory.File("B.brf");
    prompts.SavePaths = {path, path, path};
    // The first save creates the file and asks nothing, so these answers belong to the second and
    // third saves.
    prompts.Answers = {Answer::No, Answer::Yes};
    ASSERT_TRUE(files.SaveAs());
    EXPECT_EQ(prompts.SaveRequests[0].Filter, "X-Wing Briefing Files|*.brf");
    EXPECT_EQ(prompts.SaveRequests[0].DefaultExtension, "brf");
    // Creating a new file adds nothing to the history; the entry checked at the end comes from the
    // confirmed overwrite.
    EXPECT_TRUE(mission.Names.BriefingHistory.empty());
    // Takes the name away but keeps the content, so the refused overwrite can be seen to leave the
    // briefing unnamed.
    document.Replace(document.Content(), UnnamedBriefing);
    EXPECT_FALSE(files.SaveAs());
    EXPECT_EQ(document.Name(), UnnamedBriefing);
    EXPECT_TRUE(files.SaveAs());
    EXPECT_EQ(prompts.Texts("ask"), (std::vector<std::string>{"Briefing file already exists. Overwrite?",
                                                              "Briefing file already exists. Overwrite?"}));
    EXPECT_EQ(mission.Names.BriefingHistory, std::vector<std::string>{path});
    EXPECT_TRUE(prompts.Texts("notice").back().ends_with(" bytes written."));
}

// A new briefing is proposed under the name the editor looks for beside the mission; a
// saved one under its own name; beside a mission without a file, under none.
TEST_F(Commands, SaveAsProposesTheNameBesideTheMission)
{
    // This local string hides the fixture's mission, which is why the loop reaches the model
    // through this.
    const std::string mission = directory.File("A.XWI");
    const std::string saved = directory.File("Saved.brf");
    const struct {
        std::string Mission;
        std::string Briefing;
        std::string Proposed;
    } cases[] = {
        {mission, UnnamedBriefing, directory.File("A.brf")},
        {mission, saved, saved},
        {UnnamedFile, UnnamedBriefing, ""},
    };
    for (const auto& c : cases) {
        this->mission.MissionFileName = c.Mission;
        document.Replace(document.Content(), c.Briefing);
        // An empty path stands for a cancelled dialog: the command returns false and writes
        // nothing, yet the proposed name has been recorded by then.
        prompts.SavePaths = {std::nullopt};
        EXPECT_FALSE(files.SaveAs());
        EXPECT_EQ(prompts.SaveRequests.back().ProposedName, c.Proposed) << c.Mission << " " << c.Briefing;
    }
}

TEST_F(Commands, LoadingAMissingFileSaysSoAndKeepsTheBriefing)
{
    const std::string missing = directory.File("none.brf");
    prompts.OpenPaths = {missing};
    EXPECT_FALSE(files.Load());
    EXPECT_EQ(prompts.OpenRequests[0].Filter, "X-Wing Briefing files|*.brf");
    EXPECT_EQ(prompts.Texts("error"), std::vector<std::string>{missing + " does not exist!"});
}

// A save the user agreed to that did not happen stops the command, whichever way it failed.
TEST_F(Commands, AnOfferedSaveThatDoesNotHappenStopsNewAndClose)
{
    Change();
    prompts.Answers = {Answer::Yes, Answer::Yes};
    // The two ways to fail: closing meets a cancelled save dialog, and the new briefing meets a
    // folder that was not created, so its write cannot succeed.
    prompts.SavePaths = {std::nullopt, directory.File("missing/C.brf")};
    EXPECT_FALSE(files.MayClose());
    EXPECT_FALSE(files.New());
    // Two map flight groups from the mission and one from the edit: neither stopped command has
    // thrown the edit away.
    EXPECT_EQ(document.Content().MapFGs.size(), 3u);
    EXPECT_EQ(prompts.AskModes, (std::vector<AskMode>{AskMode::YesNoCancel, AskMode::YesNoCancel}));
    // No lets the new briefing discard the edit, which brings the count back to two. Cancel is for
    // the close that follows, after another edit has given it a reason to ask.
    prompts.Answers = {Answer::No, Answer::Cancel};
    EXPECT_TRUE(files.New());
    EXPECT_EQ(document.Content().MapFGs.size(), 2u);
    Change();
    EXPECT_FALSE(files.MayClose());
}

#ifdef NORVIK_HAS_USERS
// The briefing beside a mission in a folder the user may not write is saved in place, and the
// user hears why once in the run, whether the mission or the briefing was saved first.
TEST_F(Commands, ABriefingInAFolderWithoutRoomForASafeSaveIsSavedInPlace)
{
    const testfiles::ScopedStateFolder state(directory.File("state"));
    const std::string folder = directory.File("game");
    const std::string path = JoinPath(folder, "A.brf");
    std::filesystem::create_directory(folder);
    ASSERT_FALSE(document.SaveAs(path).Error);
    std::filesystem::permissions(path, std::filesystem::perms(0666));
    // Taken away only after the first save, which had to create the file. From here the file can
    // be written but nothing can be created or renamed beside it.
    std::filesystem::permissions(folder, std::filesystem::perms(0555));
    // Runs in a child process, where a failed expectation would not reach the parent's results, so
    // everything is folded into one bool that decides the exit code.
    const auto savedTwiceToldOnce = [&] {
        bool saved = true;
        for (int save = 0; save < 2; ++save) {
            // A fresh edit each round makes the expected bytes differ from the previous round's,
            // so a save that wrote nothing would show.
            Change();
            saved = saved && files.Save() && testfiles::ReadBytes(path) == EncodeBriefing(document.Content());
        }
        const std::vector<std::string> told = prompts.Texts("info");
        const std::string why = "The folder of " + path + " does not allow a safe save";
        return saved && told.size() == 1 && told[0].starts_with(why);
    };
    EXPECT_EXIT(testfiles::ExitWithCheckAsNobody(savedTwiceToldOnce), ::testing::ExitedWithCode(0), "");
    // Gives the write permission back, without which the file inside could not be deleted by an
    // ordinary user.
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
}
#endif

// Another program writes the open briefing: kept, the next Save asks first; reloaded, the
// edits since the last save give way to what is on disk.
TEST_F(Commands, ABriefingChangedElsewhereIsKeptOrReloaded)
{
    const std::string path = directory.File("A.brf");
    ASSERT_FALSE(document.SaveAs(path).Error);
    mission.MissionFileName = directory.File("A.XWI");
    mission.FileKnown = true;
    files.OpenForMission();
    Change();
    // Plays the other program. It ends with four map flight groups against the editor's three, so
    // the two versions cannot have equal bytes.
    BriefingDocument theirs;
    NewBriefing(theirs, mission);
    AddMapFG(theirs, prompts);
    AddMapFG(theirs, prompts);
    ASSERT_FALSE(theirs.SaveAs(path).Error);
    const auto theirBytes = testfiles::ReadBytes(path);
    // Drops what opening the mission recorded, so that the question list below starts empty.
    prompts.Events.clear();

    // One answer for the reload question and one for the replace question of the save. The second
    // look takes none, because the same outside change is asked about only once.
    prompts.Answers = {Answer::No, Answer::No};
    files.LookForOutsideChange();
    files.LookForOutsideChange();
    EXPECT_FALSE(files.Save());
    EXPECT_EQ(testfiles::ReadBytes(path), theirBytes);
    EXPECT_EQ(prompts.Texts("ask"),
              (std::vector<std::string>{
                  "A.brf was changed by another program. Reload it? The changes made since the last save are lost.",
                  "A.brf was changed by another program since Norvik read it. Replace it?"}));

    // A further outside write is needed, as the previous one has already been answered.
    AddMapFG(theirs, prompts);
    ASSERT_FALSE(theirs.Save().Error);
    const auto reloadedBytes = testfiles::ReadBytes(path);
    prompts.Events.clear();
    prompts.Answers = {Answer::Yes};
    files.LookForOutsideChange();
    EXPECT_FALSE(document.Changed());
    EXPECT_TRUE(files.Save());
    EXPECT_EQ(testfiles::ReadBytes(path), reloadedBytes);
    // The only question is the reload. Having read the new file, the briefing matches the disk
    // again and the save has nothing to ask about.
    EXPECT_EQ(prompts.Texts("ask").size(), 1u);
}

TEST_F(Commands, TheCaptionNamesTheFileWithoutItsFolder)
{
    EXPECT_EQ(BriefingCaption(directory.File("X.brf")), "Briefing Editor   -   [X.brf]");
}

TEST(BriefingPageEdits, MovesKeepTheTimesOfThePositionsAndNeverPassTheEndMarker)
{
    MissionModel mission;
    BriefingDocument document(NewBriefingContent(mission));
    RecordingPrompts prompts;
    // The new briefing has three rows with the end marker last, so inserting at row 2 puts the
    // wait at time 50 just before the marker, now row 3.
    ASSERT_TRUE(InsertInstruction(document, 2, NewInstruction(WaitForClickCode, 50), prompts));
    document.SelectInstruction(2);
    // The flag means up when true. Moving down would pass the end marker and is refused.
    EXPECT_FALSE(MoveInstruction(document, false));
    EXPECT_TRUE(MoveInstruction(document, true));
    EXPECT_EQ(document.SelectedInstruction(), 1);
    EXPECT_EQ(document.Instructions()[1].Code, WaitForClickCode);
    // Times stay with the positions: the wait moves to row 1 and takes its time 0, while the row
    // it changed places with gets 50.
    EXPECT_EQ(document.Instructions()[1].Time, 0);
    EXPECT_EQ(document.Instructions()[2].Time, 50);
    document.SelectInstruction(3);
    EXPECT_FALSE(MoveInstruction(document, true));
    // Even with confirmation off, the end marker can be neither deleted nor, below, given another
    // code.
    EXPECT_FALSE(DeleteInstruction(document, false, prompts));
    EXPECT_FALSE(SetInstructionCode(document, ZoomMapCode));
    document.SelectInstruction(0);
    EXPECT_TRUE(SetInstructionCode(document, EndInstructionCode));
    // Turning the first row into an end instruction puts the end time at row 2, where 50 stood
    // before.
    EXPECT_EQ(document.Instructions()[2].Time, EndTime);
}

TEST(BriefingPageEdits, DeletingAnInstructionAsksWhenDeletesAreConfirmed)
{
    MissionModel mission;
    BriefingDocument document(NewBriefingContent(mission));
    RecordingPrompts prompts;
    prompts.Answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(DeleteInstruction(document, true, prompts));
    EXPECT_TRUE(DeleteInstruction(document, true, prompts));
    EXPECT_EQ(prompts.Texts("ask"), (std::vector<std::string>{"Delete Current Instruction - Are You Sure?",
                                                              "Delete Current Instruction - Are You Sure?"}));
    // Three rows less one: the refused delete removed nothing.
    EXPECT_EQ(document.Instructions().size(), 2u);
    EXPECT_EQ(document.Instructions()[0].Code, BriefingTextCode);
}

} // namespace
} // namespace norvik
