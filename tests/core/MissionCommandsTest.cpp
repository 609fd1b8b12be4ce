/*
 * Exercises opening, saving, saving under a new name and noticing outside changes, against real
 * files in a temporary directory and with scripted prompts in place of dialogs. A test queues
 * paths and answers in the prompts, runs a command, then compares the recorded events, the model
 * and the bytes on disk. The model, document, prompts and commands are shared through the fixture,
 * so a test with several stages carries state from one stage to the next unless it resets it.
 * Since dialogs, messages and notices land in one event list, comparing that list also checks
 * their order.
 */
#include "model/MissionCommands.h"
#include "FileHelpers.h"
#include "RecordingPrompts.h"
#include "TempDirectory.h"
#include "briefing/BriefingDocument.h"
#include "briefing/BriefingEdits.h"
#include "briefing/BriefingFileCommands.h"
#include "model/MissionDocument.h"
#include "model/MissionFile.h"
#include "model/RecentFiles.h"
#include "model/SafeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace norvik {
namespace {

using testfiles::DirectoryEntries;
using testfiles::ReadBytes;
using testfiles::WriteBytes;
using Event = RecordingPrompts::Event;

// The exact text expected when no flight group is the player's; tests compare it whole, so a
// change of wording in the mission check must be made here too.
const char* const NoPlayer = "There are no Player Craft in this mission!";

// Also notes how large the watched file was whenever a message box came up (-1: absent),
// to show what was on disk when a problem was reported.
class WatchingPrompts : public RecordingPrompts {
public:
    // To be set before the command runs. A test that leaves it unset still collects an entry for
    // each message, but the sizes say nothing.
    std::string WatchedPath;
    std::vector<long long> WatchedSizeAtMessage;

protected:
    // Measures first and records afterwards through the base class, so the usual event list stays
    // complete for tests that compare it.
    void ShowMessage(MessageKind kind, const std::string& text) override
    {
        // The error_code form of file_size reports an absent file through status instead of
        // throwing, which is what turns into -1 below.
        std::error_code status;
        const auto size = std::filesystem::file_size(WatchedPath, status);
        WatchedSizeAtMessage.push_back(status ? -1 : static_cast<long long>(size));
        RecordingPrompts::ShowMessage(kind, text);
    }
};

// A mission the check has no complaint about: two groups, the first of them the player's, and one
// object. Encoded, it takes 572 bytes, a number that other tests rely on, so adding a group or
// object here changes their expectations.
MissionContent GoodMission()
{
    MissionContent content;
    content.Header.TimeLimit = 15;
    content.Header.EndMessage1.assign("Well done");
    FlightGroup red = MissionModel::TemplateFG();
    red.Name.assign("Red");
    red.FGSize = 2;
    // A nonzero PlrPos marks the player's group; setting it back to 0 is all that
    // MissionWithoutPlayer does.
    red.PlrPos = 1;
    FlightGroup alpha = MissionModel::TemplateFG();
    alpha.Name.assign("Alpha");
    alpha.ShipType = 4;
    alpha.FGSize = 3;
    // An unusual value inside an array of the second group, looked up again after a read to show
    // that nested data keeps its place on the way through the file.
    alpha.WP[0][3] = 800;
    content.FGs = {red, alpha};
    content.Objects = {MissionObject{}};
    return content;
}

// Still encodes and loads like the good mission, at the same size; it differs in drawing a
// complaint from the check.
MissionContent MissionWithoutPlayer()
{
    MissionContent content = GoodMission();
    content.FGs[0].PlrPos = 0;
    return content;
}

// Takes the three parts that go into a mission file, as copies. Comparing these leaves out names,
// title, flags and selection, and a copy taken before a command serves as the state to compare
// with afterwards.
MissionContent ModelContent(const MissionModel& model)
{
    return {model.Header, model.MissionFGs, model.MissionObjects};
}

// The order of the members matters: each is built from ones declared above it, so the model must
// come before the document, and the document and prompts before the commands.
class MissionCommandsTest : public ::testing::Test {
protected:
    TempDirectory directory;
    MissionModel model;
    MissionDocument document{model};
    WatchingPrompts prompts;
    MissionCommands commands{document, prompts};
    std::string missions = directory.File("missions");

    void SetUp() override
    {
        // The folder must exist because opening a mission writes the backup into it; one test
        // points the commands at a missing folder to make that fail.
        std::filesystem::create_directory(missions);
        commands.MissionsDirectory = missions;
        // Kept different from the missions folder, so that tests can tell which of the two a
        // dialog starts in.
        commands.LastDirectory = directory.Path();
        // Gives every test a blank mission named "Unnamed" with one flight group and no known
        // file.
        NewMission(model);
    }

    std::string Backup() const { return JoinPath(missions, "Backup.xwi"); }

    // Encodes straight to disk without going through the commands, so it can also play the other
    // program that changes a file behind Norvik's back. Parent folders are made as needed, which
    // lets a name such as "sub/RED.XWI" work.
    std::string WriteMission(const std::string& name, const MissionContent& content) const
    {
        std::string path = directory.File(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        WriteBytes(path, EncodeMission(content.Header, content.FGs, content.Objects));
        return path;
    }

    static MissionContent FileContent(const std::string& path)
    {
        MissionRead read = LoadMissionFile(path);
        // A failed read is reported with its reason, and value_or then hands back blank content,
        // so the test goes on without touching an empty optional.
        EXPECT_TRUE(read.Content) << read.Error;
        return read.Content.value_or(MissionContent{});
    }

    // The bytes a save of the model as it stands now should leave on disk. Call it after the last
    // edit, since it encodes afresh each time.
    std::vector<std::uint8_t> ModelBytes() const
    {
        return EncodeMission(model.Header, model.MissionFGs, model.MissionObjects);
    }

    // Opens a file as the user would, leaving a fresh record of the prompts behind.
    void OpenAtStart(const std::string& path)
    {
        prompts.OpenPaths = {path};
        // A failing ASSERT leaves this helper but not the calling test, which carries on with
        // whatever mission is loaded.
        ASSERT_TRUE(commands.OpenCommand());
        // Texts() reads from the events, so clearing them empties its answers too. AskModes and
        // other records are not reset here.
        prompts.Events.clear();
        prompts.OpenRequests.clear();
    }
};

TEST_F(MissionCommandsTest, OpenReadsTheFileNamesTheMissionAndWritesTheBackup)
{
    const std::string path = WriteMission("sub/RED.XWI", GoodMission());
    // An older entry shows that the opened path goes in front of the list and does not replace it.
    model.Names.MissionHistory = {"/old/OLD.XWI"};
    // Moved off 0 beforehand, so that the expected return to the first group is a visible effect
    // of opening.
    model.CurrentFG = 1;
    prompts.OpenPaths = {path};

    EXPECT_TRUE(commands.OpenCommand());

    ASSERT_EQ(prompts.OpenRequests.size(), 1u);
    EXPECT_EQ(prompts.OpenRequests[0].Filter, "Original X-Wing files|*.xwi");
    EXPECT_EQ(prompts.OpenRequests[0].StartDirectory, directory.Path());
    // The dialog is offered the history as it was before this open, without the file about to be
    // chosen.
    EXPECT_EQ(prompts.OpenRequests[0].RecentNames, std::vector<std::string>{"/old/OLD.XWI"});
    // The dialog is the sole event: a good mission brings no save question, error or notice.
    EXPECT_EQ(prompts.Events, (std::vector<Event>{{"open", directory.Path()}}));

    EXPECT_EQ(ModelContent(model), FileContent(path));
    EXPECT_EQ(model.MissionFGs[1].WP[0][3], 800);
    EXPECT_EQ(model.CurrentFG, 0);
    // The names run one ahead of the groups: entry 1 belongs to MissionFGs[0].
    EXPECT_EQ(model.Names.FGNames.at(1), "X-W Red (Player)");
    EXPECT_EQ(model.MissionFileName, path);
    EXPECT_TRUE(model.FileKnown);
    EXPECT_FALSE(MissionCountsChanged(model));
    EXPECT_EQ(model.Names.MissionHistory, (std::vector<std::string>{path, "/old/OLD.XWI"}));
    // The next dialog starts where the file was found, here the "sub" folder and no longer the
    // fixture's starting folder.
    EXPECT_EQ(commands.LastDirectory, directory.File("sub"));
    EXPECT_EQ(model.WindowTitle, "Norvik beta 2.62 - (RED.XWI)");
    // The backup matches the file byte for byte, not merely in its decoded content.
    EXPECT_EQ(ReadBytes(Backup()), ReadBytes(path));
}

TEST_F(MissionCommandsTest, OpenChecksTheMissionJustRead)
{
    const std::string path = WriteMission("LONE.XWI", MissionWithoutPlayer());
    // Watching the backup lets the size noted at the error show whether the backup was already on
    // disk by then.
    prompts.WatchedPath = Backup();
    prompts.OpenPaths = {path};
    // The window shows the new mission before the check reports on it.
    struct ShowingViews : MissionViews {
        // Writes into the prompts' own event list, so that one sequence shows where the view's
        // notice falls among the dialogs.
        WatchingPrompts& prompts;
        const MissionModel& model;
        ShowingViews(WatchingPrompts& p, const MissionModel& m) : prompts(p), model(m) { }
        void ShowChange(const MissionChange& change) override
        {
            // Other notices are passed over; what counts here is the one telling that the whole
            // mission was replaced.
            if (change.Replaced)
                prompts.Events.push_back({"shown", model.MissionFileName});
        }
    } views(prompts, model);
    document.AddViews(views);
    EXPECT_TRUE(commands.OpenCommand());
    // The view still sees "Unnamed", because the notice comes after the content is in place but
    // before the model takes the new file name. The path is checked at the end, once the command
    // has returned.
    EXPECT_EQ(prompts.Events,
              (std::vector<Event>{{"open", directory.Path()}, {"shown", "Unnamed"}, {"error", NoPlayer}}));
    // 572 bytes is the whole encoded mission with its two groups and one object, so the backup was
    // complete and not just begun.
    EXPECT_EQ(prompts.WatchedSizeAtMessage, std::vector<long long>{572}); // backup written first
    EXPECT_EQ(model.MissionFileName, path);
}

TEST_F(MissionCommandsTest, FileNamedBackupIsNeitherBackedUpNorChecked)
{
    // Three spellings, because the name is compared without regard to case. The files lie outside
    // the missions folder, so it is the name that exempts them and not the place.
    for (const char* name : {"backup.xwi", "BACKUP.XWI", "BaCkUp.XwI"}) {
        SCOPED_TRACE(name);
        // A mission without a player would normally draw an error, so the lack of one shows that
        // the check was skipped.
        const std::string path = WriteMission(name, MissionWithoutPlayer());
        prompts.Events.clear();
        prompts.OpenPaths = {path};
        EXPECT_TRUE(commands.OpenCommand());
        EXPECT_TRUE(prompts.Texts("error").empty());
        // No Backup.xwi appeared. This holds across the rounds because nothing else in the test
        // writes to the missions folder.
        EXPECT_TRUE(DirectoryEntries(missions).empty());
        EXPECT_EQ(model.MissionFileName, path);
        EXPECT_EQ(ModelContent(model), FileContent(path));
    }
}

TEST_F(MissionCommandsTest, BackupThatCannotBeWrittenIsReportedAndTheMissionStaysLoaded)
{
    // This folder is never created, so writing the backup into it must fail.
    commands.MissionsDirectory = directory.File("gone");
    const std::string path = WriteMission("RED.XWI", GoodMission());
    prompts.OpenPaths = {path};
    // The result is still true: a failed backup costs a message, not the mission that was read.
    EXPECT_TRUE(commands.OpenCommand());
    const auto errors = prompts.Texts("error");
    // An ASSERT, because the next check indexes errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(JoinPath(directory.File("gone"), "Backup.xwi")), std::string::npos) << errors[0];
    EXPECT_EQ(ModelContent(model), FileContent(path));
    EXPECT_EQ(model.MissionFileName, path);
    EXPECT_TRUE(model.FileKnown);
}

TEST_F(MissionCommandsTest, FileThatCannotBeReadLeavesTheMissionAsItWas)
{
    const std::string good = WriteMission("RED.XWI", GoodMission());
    // A successful open first gives the test a name, a history, a title and a backup that the
    // failed one could wrongly disturb.
    OpenAtStart(good);
    const MissionContent before = ModelContent(model);
    const std::string title = model.WindowTitle;
    const auto backup = ReadBytes(Backup());

    std::vector<std::uint8_t> truncated = EncodeMission(before.Header, before.FGs, before.Objects);
    // Cuts the 572 encoded bytes to 300, so the file ends before its data does; the error is
    // expected to give that length.
    truncated.resize(300);
    const std::string bad = directory.File("bad/TORN.XWI");
    // The torn file gets its own folder, so that LastDirectory would visibly change if the failed
    // open updated it.
    std::filesystem::create_directory(directory.File("bad"));
    WriteBytes(bad, truncated);
    prompts.OpenPaths = {bad};

    EXPECT_FALSE(commands.OpenCommand());
    const auto errors = prompts.Texts("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(bad), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("has 300 bytes"), std::string::npos) << errors[0];
    EXPECT_EQ(ModelContent(model), before);
    EXPECT_EQ(model.MissionFileName, good);
    EXPECT_EQ(model.Names.MissionHistory, std::vector<std::string>{good});
    EXPECT_EQ(commands.LastDirectory, directory.Path());
    EXPECT_EQ(model.WindowTitle, title);
    // The backup still holds the earlier good mission, so it must not be written before the new
    // file has been read successfully.
    EXPECT_EQ(ReadBytes(Backup()), backup);
}

TEST_F(MissionCommandsTest, FailedFirstReadLeavesTheMissionUnnamed)
{
    // Something exists at the chosen path, but it is a folder and cannot be read as a mission.
    std::filesystem::create_directory(directory.File("FOLDER.XWI"));
    const MissionContent before = ModelContent(model);
    prompts.OpenPaths = {directory.File("FOLDER.XWI")};
    EXPECT_FALSE(commands.OpenCommand());
    EXPECT_EQ(prompts.Texts("error").size(), 1u);
    EXPECT_EQ(ModelContent(model), before);
    EXPECT_EQ(model.MissionFileName, "Unnamed");
    EXPECT_FALSE(model.FileKnown);
    EXPECT_TRUE(model.Names.MissionHistory.empty());
}

TEST_F(MissionCommandsTest, ChosenPathThatDoesNotExistIsReported)
{
    const MissionContent before = ModelContent(model);
    const std::string path = directory.File("NOPE.XWI");
    prompts.OpenPaths = {path};
    EXPECT_FALSE(commands.OpenCommand());
    // Compared whole, so this is the one error and it names the path the user chose.
    EXPECT_EQ(prompts.Texts("error"), std::vector<std::string>{path + " does not exist!"});
    EXPECT_EQ(ModelContent(model), before);
    EXPECT_TRUE(model.Names.MissionHistory.empty());

    // Cancelling the dialog does nothing at all.
    prompts.Events.clear();
    // An empty optional stands for a cancelled dialog, as distinct from a path that turns out to
    // be missing.
    prompts.OpenPaths = {std::nullopt};
    EXPECT_FALSE(commands.OpenCommand());
    EXPECT_EQ(prompts.Events, (std::vector<Event>{{"open", directory.Path()}}));
}

TEST_F(MissionCommandsTest, EveryChangeFlagOffersToSaveBeforeOpening)
{
    const std::string path = WriteMission("RED.XWI", GoodMission());
    // Goes through the flags by pointer to member and sets one at a time, so each must be enough
    // by itself to bring up the question.
    for (bool MissionModel::*flag :
         {&MissionModel::FGChanged, &MissionModel::ObjectChanged, &MissionModel::MissionChanged}) {
        // The round before left a mission open under its path; starting afresh keeps one round
        // from helping the next.
        NewMission(model);
        model.*flag = true;
        prompts.Events.clear();
        prompts.Answers = {Answer::No};
        prompts.OpenPaths = {path};
        EXPECT_TRUE(commands.OpenCommand());
        EXPECT_EQ(prompts.Events.at(0), (Event{"ask", "Save Current File?"}));
        // The last entry is the one to look at, since this list grows from round to round while
        // the events are cleared.
        EXPECT_EQ(prompts.AskModes.back(), AskMode::YesNo);
        EXPECT_EQ(prompts.Events.at(1).Kind, "open");
        EXPECT_EQ(model.MissionFileName, path);
        // Answering No discards the changes: no save dialog appears and the open goes ahead.
        EXPECT_TRUE(prompts.SaveRequests.empty());
    }

    // An unchanged mission is replaced without a question.
    prompts.Events.clear();
    prompts.OpenPaths = {path};
    EXPECT_TRUE(commands.OpenCommand());
    EXPECT_EQ(prompts.Texts("ask").size(), 0u);
}

// A recent mission opens as Open would, the save question first, and goes to the top; one
// that is gone is taken off the list and the mission stays.
TEST_F(MissionCommandsTest, ARecentMissionOpensAsOpenWouldAndAGoneOneLeavesTheList)
{
    const std::string path = WriteMission("sub/RED.XWI", GoodMission());
    const std::string gone = directory.File("GONE.XWI");
    model.Names.MissionHistory = {gone, "/old/OLD.XWI", path};
    model.FGChanged = true;
    // One answer for each attempt: the first one fails and leaves the change flag set, so the
    // second has to ask again.
    prompts.Answers = {Answer::No, Answer::No};

    EXPECT_FALSE(OpenRecentMission(commands, document, gone, prompts));
    EXPECT_EQ(prompts.Events.at(0), (Event{"ask", "Save Current File?"}));
    EXPECT_EQ(prompts.Events.at(1).Kind, "error");
    // The gone entry is removed and the others keep their order.
    EXPECT_EQ(model.Names.MissionHistory, (std::vector<std::string>{"/old/OLD.XWI", path}));
    EXPECT_EQ(model.MissionFileName, UnnamedFile);

    EXPECT_TRUE(OpenRecentMission(commands, document, path, prompts));
    EXPECT_EQ(prompts.Texts("ask").size(), 2u);
    // The path comes from the list, so no open dialog may appear on either attempt.
    EXPECT_TRUE(prompts.OpenRequests.empty());
    EXPECT_EQ(ModelContent(model), FileContent(path));
    EXPECT_EQ(model.MissionFileName, path);
    EXPECT_TRUE(model.FileKnown);
    // The opened path moves from the end to the front and is not listed twice.
    EXPECT_EQ(model.Names.MissionHistory, (std::vector<std::string>{path, "/old/OLD.XWI"}));
    EXPECT_EQ(commands.LastDirectory, directory.File("sub"));
    EXPECT_EQ(ReadBytes(Backup()), ReadBytes(path));
}

TEST_F(MissionCommandsTest, OpenStopsWhenTheOfferedSaveDoesNotHappen)
{
    const std::string other = WriteMission("OTHER.XWI", GoodMission());
    // An edit that can be recognised in the file later, proving that the mission was saved before
    // being replaced.
    model.MissionFGs[0].Name.assign("Edited");
    model.MissionChanged = true;
    const MissionContent before = ModelContent(model);

    // Yes, but the save dialog is cancelled.
    prompts.Answers = {Answer::Yes};
    // The mission has no file yet, so Yes leads to the save dialog, and cancelling that must stop
    // the open as well.
    prompts.SavePaths = {std::nullopt};
    // Queued once for the whole test. The first two stages stop before the open dialog, so the
    // path is still waiting when the third stage takes it.
    prompts.OpenPaths = {other};
    EXPECT_FALSE(commands.OpenCommand());
    EXPECT_TRUE(prompts.OpenRequests.empty());
    EXPECT_EQ(ModelContent(model), before);
    EXPECT_TRUE(model.MissionChanged);

    // Yes, but the write fails.
    model.FileKnown = true;
    // The folder does not exist, so the save goes straight to a write that fails, without a
    // dialog.
    model.MissionFileName = directory.File("gone/MINE.XWI");
    prompts.Events.clear();
    prompts.Answers = {Answer::Yes};
    EXPECT_FALSE(commands.OpenCommand());
    EXPECT_TRUE(prompts.OpenRequests.empty());
    EXPECT_EQ(prompts.Texts("error").size(), 1u);
    EXPECT_EQ(ModelContent(model), before);
    EXPECT_TRUE(model.MissionChanged);

    // Yes, and the save works: the mission is written, then the other one opened.
    model.MissionFileName = directory.File("MINE.XWI");
    prompts.Events.clear();
    prompts.Answers = {Answer::Yes};
    EXPECT_TRUE(commands.OpenCommand());
    EXPECT_EQ(FileContent(directory.File("MINE.XWI")).FGs.at(0).Name.text(), "Edited");
    EXPECT_EQ(model.MissionFileName, other);
    // The question, the notice of the save and the open dialog, in that order; a fourth event
    // would mean an unexpected complaint.
    ASSERT_EQ(prompts.Events.size(), 3u);
    EXPECT_EQ(prompts.Events[1], (Event{"notice", "354 bytes written."}));
    EXPECT_EQ(prompts.Events[2].Kind, "open");
}

TEST_F(MissionCommandsTest, SaveOfAKnownFileWritesAtOnce)
{
    const std::string path = directory.File("MINE.XWI");
    model.FileKnown = true;
    model.MissionFileName = path;
    // All three flags are set, so that the check further down shows one save clearing them
    // together.
    model.FGChanged = model.ObjectChanged = model.MissionChanged = true;

    EXPECT_TRUE(commands.SaveCommand());

    EXPECT_EQ(ReadBytes(path), ModelBytes());
    EXPECT_EQ(prompts.Events, (std::vector<Event>{{"notice", "354 bytes written."}}));
    // The notice is asked to stay for 800 milliseconds.
    EXPECT_EQ(prompts.NoticeMilliseconds, std::vector<int>{800});
    EXPECT_EQ(model.WindowTitle, "beta 2.62 - (MINE.XWI) - ");
    EXPECT_FALSE(MissionCountsChanged(model));
    EXPECT_TRUE(prompts.SaveRequests.empty());
    // Nothing else lies beside the mission, so a save may leave no temporary file behind.
    EXPECT_EQ(DirectoryEntries(directory.Path()), (std::vector<std::string>{"MINE.XWI", "missions"}));
}

TEST_F(MissionCommandsTest, AMissionChangedElsewhereIsReloadedOnlyWhenTheUserSaysSo)
{
    const std::string path = WriteMission("RED.XWI", GoodMission());
    OpenAtStart(path);
    model.MissionChanged = true;
    MissionContent theirs = GoodMission();
    theirs.Header.TimeLimit = 40;
    // The new time limit does not change the length of the file, so a comparison of sizes alone
    // would miss this change.
    WriteMission("RED.XWI", theirs);

    prompts.Answers = {Answer::No};
    commands.LookForOutsideChange();
    EXPECT_EQ(prompts.Texts("ask"),
              std::vector<std::string>{
                  "RED.XWI was changed by another program. Reload it? The changes made since the last save are lost."});
    // Still the 15 that GoodMission set and not the 40 now on disk: No keeps what is loaded.
    EXPECT_EQ(model.Header.TimeLimit, 15);
    // Kept: not asked again on the next activation.
    commands.LookForOutsideChange();
    // The events were not cleared, so a count of one means the second look added no question.
    EXPECT_EQ(prompts.Texts("ask").size(), 1u);

    // A third value, different from the 40 that was declined, makes this a new outside change, and
    // the user is asked again.
    theirs.Header.TimeLimit = 50;
    WriteMission("RED.XWI", theirs);
    prompts.Answers = {Answer::Yes};
    commands.LookForOutsideChange();
    EXPECT_EQ(ModelContent(model), FileContent(path));
    EXPECT_EQ(model.Header.TimeLimit, 50);
    EXPECT_EQ(model.MissionFileName, path);
    EXPECT_FALSE(MissionCountsChanged(model));
}

TEST_F(MissionCommandsTest, SaveAsksBeforeReplacingAKeptOutsideChangeAndOwnSavesAskNothing)
{
    const std::string path = WriteMission("RED.XWI", GoodMission());
    OpenAtStart(path);
    // Our own save, then a look as on activation: nothing to tell or ask.
    model.MissionChanged = true;
    // A save must also renew what Norvik remembers of the file; otherwise the look that follows
    // would take its own write for someone else's.
    ASSERT_TRUE(commands.SaveCommand());
    commands.LookForOutsideChange();
    EXPECT_TRUE(prompts.Texts("ask").empty());

    MissionContent theirs = GoodMission();
    theirs.Header.TimeLimit = 40;
    WriteMission("RED.XWI", theirs);
    const auto theirBytes = ReadBytes(path);
    // In order: decline the reload, decline replacing the file, then agree to replace it.
    prompts.Answers = {Answer::No, Answer::No, Answer::Yes};
    commands.LookForOutsideChange();
    // Drops the reload question, so that the two questions counted below both come from saving.
    prompts.Events.clear();

    EXPECT_FALSE(commands.SaveCommand());
    // Declining leaves the other program's bytes in place, and the save reports false.
    EXPECT_EQ(ReadBytes(path), theirBytes);
    EXPECT_TRUE(commands.SaveCommand());
    EXPECT_EQ(ReadBytes(path), ModelBytes());
    EXPECT_EQ(prompts.Texts("ask"),
              std::vector<std::string>(2, "RED.XWI was changed by another program since Norvik read it. Replace it?"));
    // Saved over it: the next save writes at once.
    prompts.Events.clear();
    // Agreeing once settles the matter: the file now holds Norvik's own bytes.
    EXPECT_TRUE(commands.SaveCommand());
    EXPECT_TRUE(prompts.Texts("ask").empty());
}

TEST_F(MissionCommandsTest, ADeletedMissionIsToldAndTheNextSaveWritesItAgain)
{
    const std::string path = WriteMission("RED.XWI", GoodMission());
    OpenAtStart(path);
    // Unlike a changed file, a missing one leaves nothing to reload, so the user is told and not
    // asked.
    std::filesystem::remove(path);

    commands.LookForOutsideChange();
    EXPECT_EQ(prompts.Texts("info"),
              std::vector<std::string>{
                  "RED.XWI was deleted by another program. What Norvik shows is kept; saving writes it again."});
    prompts.Events.clear();
    EXPECT_TRUE(commands.SaveCommand());
    EXPECT_EQ(ReadBytes(path), ModelBytes());
    // There is no foreign content to lose, so this save needs no permission to write.
    EXPECT_TRUE(prompts.Texts("ask").empty());
}

TEST_F(MissionCommandsTest, SaveWritesTheFileBeforeReportingProblems)
{
    const std::string path = directory.File("LONE.XWI");
    model.FileKnown = true;
    model.MissionFileName = path;
    // Takes the player away, so that the check has something to report after the save.
    model.MissionFGs[0].PlrPos = 0;
    prompts.WatchedPath = path;
    EXPECT_TRUE(commands.SaveCommand());
    EXPECT_EQ(prompts.Events, (std::vector<Event>{{"notice", "354 bytes written."}, {"error", NoPlayer}}));
    // The one entry belongs to the error, as the notice does not pass through ShowMessage. The
    // file already had its full 354 bytes by then.
    EXPECT_EQ(prompts.WatchedSizeAtMessage, std::vector<long long>{354});
}

TEST_F(MissionCommandsTest, SaveOfAnUnnamedMissionAsksForAName)
{
    // Never read, and read but then replaced by a new mission.
    for (bool fileKnown : {false, true}) {
        // The name decides and not this flag: even with a known file, "Unnamed" must bring up the
        // dialog.
        model.FileKnown = fileKnown;
        model.MissionFileName = "Unnamed";
        model.MissionChanged = true;
        // Emptied in each round, so that entry 0 below is this round's request.
        prompts.SaveRequests.clear();
        prompts.SavePaths = {std::nullopt};
        EXPECT_FALSE(commands.SaveCommand());
        ASSERT_EQ(prompts.SaveRequests.size(), 1u);
        EXPECT_EQ(prompts.SaveRequests[0].Filter, "X-Wing Mission Files|*.xwi");
        EXPECT_EQ(prompts.SaveRequests[0].DefaultExtension, "xwi");
        // Saving starts in the missions folder, where opening starts in the last directory used.
        EXPECT_EQ(prompts.SaveRequests[0].StartDirectory, missions);
        EXPECT_EQ(model.MissionFileName, "Unnamed");
        EXPECT_TRUE(model.MissionChanged);
    }
    EXPECT_EQ(DirectoryEntries(directory.Path()), std::vector<std::string>{"missions"});
}

TEST_F(MissionCommandsTest, SaveAsOverExistingFileAsksFirst)
{
    const std::string path = directory.File("THERE.XWI");
    // Not a mission at all; three distinct bytes are enough to notice any write to the file.
    const std::vector<std::uint8_t> old{1, 2, 3};
    WriteBytes(path, old);
    model.MissionFileName = "Unnamed";
    model.MissionChanged = true;

    prompts.SavePaths = {path};
    prompts.Answers = {Answer::No};
    EXPECT_FALSE(commands.SaveAsCommand());
    EXPECT_EQ(prompts.Texts("ask"), std::vector<std::string>{"Mission file already exists. Overwrite?"});
    EXPECT_EQ(prompts.AskModes.back(), AskMode::YesNo);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(model.MissionFileName, "Unnamed");
    // A declined overwrite must not put the path into the history either.
    EXPECT_TRUE(model.Names.MissionHistory.empty());
    EXPECT_TRUE(model.MissionChanged);

    // The first attempt used up the queued path and answer, so both are given again.
    prompts.SavePaths = {path};
    prompts.Answers = {Answer::Yes};
    EXPECT_TRUE(commands.SaveAsCommand());
    EXPECT_EQ(ReadBytes(path), ModelBytes());
    EXPECT_EQ(model.MissionFileName, path);
    // Saving over an existing file adds it to the history, whereas the next test expects a new
    // file to stay out of it.
    EXPECT_EQ(model.Names.MissionHistory, std::vector<std::string>{path});
    EXPECT_EQ(model.WindowTitle, "beta 2.62 - (THERE.XWI) - ");
    EXPECT_FALSE(model.MissionChanged);
}

TEST_F(MissionCommandsTest, SaveAsToANewFileWritesWithoutAddingToHistory)
{
    const std::string path = directory.File("NEW.XWI");
    prompts.SavePaths = {path};
    EXPECT_TRUE(commands.SaveAsCommand());
    EXPECT_TRUE(prompts.Texts("ask").empty());
    EXPECT_EQ(ReadBytes(path), ModelBytes());
    EXPECT_EQ(model.MissionFileName, path);
    EXPECT_TRUE(model.Names.MissionHistory.empty());
    EXPECT_EQ(prompts.Texts("notice"), std::vector<std::string>{"354 bytes written."});
}

// After Save As the mission has a file: Save writes to it without asking, the briefing editor finds
// the briefing saved beside it, and a new mission afterwards starts with no group.
TEST_F(MissionCommandsTest, SaveAsGivesTheMissionItsFile)
{
    const std::string path = directory.File("a.xwi");
    prompts.SavePaths = {path};
    ASSERT_TRUE(commands.SaveAsCommand());
    EXPECT_TRUE(model.FileKnown);

    model.MissionChanged = true;
    EXPECT_TRUE(commands.SaveCommand());
    // The one request comes from the Save As above; the plain save added none.
    EXPECT_EQ(prompts.SaveRequests.size(), 1u);
    EXPECT_FALSE(model.MissionChanged);

    BriefingDocument written;
    // The briefing commands work from the same mission document, which is how they come to know
    // the mission's path.
    BriefingFileCommands writing{written, document, prompts, missions};
    writing.OpenForMission();
    AddMapFG(written, prompts);
    // Same folder and same stem as a.xwi, which is what lets the second OpenForMission find it.
    prompts.SavePaths = {directory.File("a.brf")};
    ASSERT_TRUE(writing.Save());

    prompts.Events.clear();
    // A second, empty document, so that matching content can come from the disk alone.
    BriefingDocument reopened;
    BriefingFileCommands reading{reopened, document, prompts, missions};
    reading.OpenForMission();
    EXPECT_EQ(reopened.Name(), directory.File("a.brf"));
    EXPECT_EQ(reopened.Content(), written.Content());
    EXPECT_TRUE(prompts.Texts("notice").empty());

    // The file is known by now, so the new mission has no group, unlike the blank one SetUp makes.
    NewMission(model);
    EXPECT_TRUE(model.MissionFGs.empty());
}

#ifdef NORVIK_HAS_NAMED_PIPES
// A mission whose folder allows no temporary file is still saved, written in place; the
// user hears once in the run why, not at every save.
TEST_F(MissionCommandsTest, AFolderWithoutRoomForASafeSaveIsToldOnce)
{
    const testfiles::ScopedStateFolder state(directory.File("state"));
    const std::string path = directory.File("GAME.XWI");
    // A file must already be there, since the message speaks of writing over the old one and
    // keeping a copy.
    WriteBytes(path, {1, 2, 3});
    model.FileKnown = true;
    model.MissionFileName = path;
    // Makes the save meet a "permission denied" error without changing the rights of any real
    // folder.
    commands.SaveFault = {EACCES};
    for (int save = 0; save < 2; ++save) {
        model.MissionChanged = true;
        EXPECT_TRUE(commands.SaveCommand());
        EXPECT_EQ(ReadBytes(path), ModelBytes());
        EXPECT_FALSE(model.MissionChanged);
    }
    // The explanation comes before the first notice and is missing before the second, though both
    // saves wrote the file.
    EXPECT_EQ(prompts.Events,
              (std::vector<Event>{{"info", "The folder of " + path +
                                               " does not allow a safe save: no new file may be made in it. The "
                                               "file was written over the old one itself, with a copy of it kept "
                                               "in " +
                                               state.Folder() + " until the new one was checked."},
                                  {"notice", "354 bytes written."},
                                  {"notice", "354 bytes written."}}));
    // The safety copy is removed once the new file has been checked, so nothing may pile up here.
    EXPECT_TRUE(DirectoryEntries(state.Folder()).empty());
}
#endif

// A list longer than the file's 16-bit count would wrap to a small number and lose the rest, so the
// save is refused and the file on disk keeps the mission it holds.
TEST_F(MissionCommandsTest, ListsTheFileCannotCountAreNotSaved)
{
    const std::string path = directory.File("FULL.XWI");
    // A valid mission to begin with, so an unchanged file means the user still has something that
    // opens.
    const std::vector<std::uint8_t> old = ModelBytes();
    WriteBytes(path, old);
    model.FileKnown = true;
    model.MissionFileName = path;
    struct Case {
        std::size_t FGs;
        std::size_t Objects;
        const char* Reason;
    };
    // Each case passes the limit by one in a single list. 65,536 is 2 to the power of 16, so in 16
    // bits the count would be stored as 0.
    const Case cases[] = {
        {1, 65536, "has 65,536 objects, but a mission file holds at most 65,535; nothing was written."},
        {65536, 0, "has 65,536 flight groups, but a mission file holds at most 65,535; nothing was written."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reason);
        // Both lists are resized in each round, so the second case also drops the 65,536 objects
        // left by the first.
        model.MissionFGs.resize(c.FGs);
        model.MissionObjects.resize(c.Objects);
        model.MissionChanged = true;
        prompts.Events.clear();
        EXPECT_FALSE(commands.SaveCommand());
        EXPECT_EQ(prompts.Events, (std::vector<Event>{{"error", path + ": " + c.Reason}}));
        EXPECT_TRUE(model.MissionChanged);
        EXPECT_EQ(ReadBytes(path), old);
    }
    // A refused save leaves no partial or temporary file either.
    EXPECT_EQ(DirectoryEntries(directory.Path()), (std::vector<std::string>{"FULL.XWI", "missions"}));
}

// A Save As whose write fails leaves the name, the history and the title as they were, so
// the next Save still aims at the file that holds the mission.
TEST_F(MissionCommandsTest, AFailedSaveAsKeepsTheNameAndTheHistory)
{
    const std::string kept = directory.File("KEPT.XWI");
    WriteBytes(kept, {1, 2, 3});
    model.FileKnown = true;
    model.MissionFileName = kept;
    model.Names.MissionHistory = {kept};
    model.MissionChanged = true;
    const std::string title = model.WindowTitle;
    for (const bool exists : {false, true}) {
        // The two rounds fail differently: first a new file in a folder that does not exist, then
        // a name already taken by a folder.
        SCOPED_TRACE(exists ? "over a file" : "a new file");
        // A folder of that name exists, so the rename over it fails.
        const std::string failing = directory.File(exists ? "FOLDER.XWI" : "no-such-folder/NEW.XWI");
        if (exists)
            std::filesystem::create_directories(failing);
        prompts.SavePaths = {failing};
        // Lets the second round get past the overwrite question, so that it reaches the write
        // itself.
        prompts.Answers = {Answer::Yes};
        EXPECT_FALSE(commands.SaveAsCommand());
        EXPECT_EQ(model.MissionFileName, kept);
        EXPECT_EQ(model.Names.MissionHistory, std::vector<std::string>{kept});
        EXPECT_EQ(model.WindowTitle, title);
        EXPECT_TRUE(model.MissionChanged);
    }
}

#ifdef NORVIK_HAS_FILE_SIZE_LIMIT
TEST_F(MissionCommandsTest, FailedWriteKeepsTheChangeFlagsAndTheOldFile)
{
    const std::string path = directory.File("MINE.XWI");
    // Shorter than a saved mission and of one repeated value, so both a partial and a complete
    // overwrite would show.
    const std::vector<std::uint8_t> old(100, 9);
    WriteBytes(path, old);
    model.FileKnown = true;
    model.MissionFileName = path;
    model.MissionFGs[0].PlrPos = 0; // the check would complain, but it does not run
    model.FGChanged = model.MissionChanged = true;
    const std::string title = model.WindowTitle;

    bool saved = true;
    {
        // The limit of 200 lies between the 100 old bytes and the 354 a blank mission takes, so
        // the write fails partway. The inner scope lifts it again before the test goes on.
        testfiles::ScopedFileSizeLimit limit(200);
        saved = commands.SaveCommand();
    }

    EXPECT_FALSE(saved);
    const auto errors = prompts.Texts("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    // The error stands alone: no notice of bytes written and no complaint about the missing
    // player.
    EXPECT_EQ(prompts.Events.size(), 1u);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_TRUE(model.FGChanged);
    EXPECT_TRUE(model.MissionChanged);
    EXPECT_EQ(model.WindowTitle, title);
    // The unfinished output was cleared away, leaving the old file and the missions folder.
    EXPECT_EQ(DirectoryEntries(directory.Path()), (std::vector<std::string>{"MINE.XWI", "missions"}));
}
#endif

} // namespace
} // namespace norvik
