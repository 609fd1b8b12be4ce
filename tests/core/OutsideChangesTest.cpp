#include "model/OutsideChanges.h"
#include "RecordingPrompts.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace norvik {
namespace {

using Event = RecordingPrompts::Event;

TEST(FileWatchTest, EachStateAnotherProgramLeavesIsToldOnce)
{
    TempDirectory directory;
    directory.Write("A.XWI", "mine");
    const std::string path = directory.File("A.XWI");
    FileWatch watch;
    // Known has to come first: it records the content that the later looks compare with.
    watch.Known(path);

    EXPECT_EQ(watch.Look(path), OutsideChange::None);
    // Same size, other bytes: only the content shows it.
    directory.Write("A.XWI", "your");
    EXPECT_EQ(watch.Look(path), OutsideChange::Changed);
    // Nothing was written since the last look. The state has been reported, so it is not reported
    // again, even though the file still differs from the known one.
    EXPECT_EQ(watch.Look(path), OutsideChange::None);
    directory.Write("A.XWI", "yours again");
    EXPECT_EQ(watch.Look(path), OutsideChange::Changed);
    std::filesystem::remove(path);
    // A deletion is a state of its own, reported once like a change.
    EXPECT_EQ(watch.Look(path), OutsideChange::Deleted);
    EXPECT_EQ(watch.Look(path), OutsideChange::None);
    // Written back as Norvik knows it: nothing to tell.
    directory.Write("A.XWI", "mine");
    EXPECT_EQ(watch.Look(path), OutsideChange::None);
}

TEST(FileWatchTest, RewriteWithTheSameBytesAndOtherDocumentsAreNoChange)
{
    TempDirectory directory;
    directory.Write("A.XWI", "mine");
    const std::string path = directory.File("A.XWI");
    FileWatch watch;
    // A path that was never made known has nothing to compare with, so the first look stays
    // silent.
    EXPECT_EQ(watch.Look(path), OutsideChange::None);
    watch.Known(path);

    // Removing and writing again makes a new file with the same bytes. A watch that went by the
    // file's time alone could take this for a change.
    std::filesystem::remove(path);
    directory.Write("A.XWI", "mine");
    EXPECT_EQ(watch.Look(path), OutsideChange::None);
    EXPECT_FALSE(watch.ChangedOnDisk(path));

    // The known file really does differ now, so the silence below comes from asking about other
    // paths and not from an unchanged disk.
    directory.Write("A.XWI", "theirs");
    EXPECT_EQ(watch.Look("Untitled.xwi"), OutsideChange::None);
    EXPECT_FALSE(watch.ChangedOnDisk(directory.File("B.XWI")));
}

TEST(FileWatchTest, ASaveAsksWhileTheFileDiffersFromTheKnownOneUntilItIsKnownAgain)
{
    TempDirectory directory;
    directory.Write("A.XWI", "mine");
    const std::string path = directory.File("A.XWI");
    FileWatch watch;
    watch.Known(path);
    directory.Write("A.XWI", "theirs");
    // Told and kept: the change is not told again, but a save still asks.
    EXPECT_EQ(watch.Look(path), OutsideChange::Changed);

    RecordingPrompts prompts;
    // Two answers are queued for the two calls below, which ask the same question: refusing the
    // first time does not settle it.
    prompts.Answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(MayReplaceOutsideChange(watch, path, prompts));
    EXPECT_TRUE(MayReplaceOutsideChange(watch, path, prompts));
    // The question names the file without its directory. Both entries must be equal, as nothing on
    // disk changed between the two calls.
    EXPECT_EQ(prompts.Texts("ask"),
              std::vector<std::string>(2, "A.XWI was changed by another program since Norvik read it. Replace it?"));

    // Making the current content known stands for the save that was allowed. From here on "theirs"
    // is the known content, so the next call agrees without asking.
    watch.Known(path);
    EXPECT_TRUE(MayReplaceOutsideChange(watch, path, prompts));
    // A deleted file has nothing to replace.
    std::filesystem::remove(path);
    EXPECT_TRUE(MayReplaceOutsideChange(watch, path, prompts));
    // The count is still two, which shows that neither of the last two calls put a question to the
    // user.
    EXPECT_EQ(prompts.Texts("ask").size(), 2u);
}

TEST(TellOutsideChangeTest, AsksToReloadSayingWhatIsLostAndTellsOfADeletion)
{
    // One row holds the situation, the user's answer, the single message expected and whether the
    // file should be loaded again.
    struct Case {
        OutsideChange Change;
        bool UnsavedEdits;
        Answer Given;
        Event Told;
        bool Reloads;
    };
    const std::string changed = "A.XWI was changed by another program. Reload it?";
    const Case cases[] = {
        {OutsideChange::Changed, false, Answer::Yes, {"ask", changed}, true},
        {OutsideChange::Changed, false, Answer::No, {"ask", changed}, false},
        {OutsideChange::Changed,
         true,
         Answer::Yes,
         {"ask", changed + " The changes made since the last save are lost."},
         true},
        {OutsideChange::Deleted,
         true,
         Answer::Yes,
         {"info", "A.XWI was deleted by another program. What Norvik shows is kept; saving writes it again."},
         false},
    };
    for (const Case& test : cases) {
        RecordingPrompts prompts;
        // An answer is queued only for a question. A deletion is merely announced, so the Given
        // value of that row is not used.
        if (test.Told.Kind == "ask")
            prompts.Answers = {test.Given};
        int reloads = 0;
        // The reload is passed in as a callback, so the counter can show that it runs once after a
        // yes and not at all after a no or a deletion. It returns true here, and the function's
        // result is true in those same cases.
        const bool reloaded = TellOutsideChange(test.Change, "/game/A.XWI", test.UnsavedEdits, prompts, [&] {
            ++reloads;
            return true;
        });
        EXPECT_EQ(prompts.Events, std::vector<Event>{test.Told}) << test.Told.Text;
        EXPECT_EQ(reloaded, test.Reloads);
        EXPECT_EQ(reloads, test.Reloads ? 1 : 0);
    }
}

} // namespace
} // namespace norvik
