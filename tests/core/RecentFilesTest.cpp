/*
 * Checks the recent-files history, a plain vector of paths, in three steps of its use: turning it
 * into the entries shown, taking a name out, and dropping a file that has vanished. Where the
 * state of the disk matters, the paths lie in a temporary directory, so that present, missing and
 * wrong-kind entries are real.
 */
#include "model/RecentFiles.h"

#include "RecordingPrompts.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

namespace norvik {
namespace {

// Newest first as the history keeps them; each with its folder, and a file that cannot be
// opened any more with its reason.
TEST(RecentFiles, EntriesKeepTheHistoryOrderAndSayWhyOneCannotOpen)
{
    TempDirectory directory;
    directory.Write("sub/RED.XWI", "x");
    // Writing a file inside it makes folder.xwi a directory, so the third entry exists and yet
    // cannot be opened as a file.
    directory.Write("folder.xwi/inside", "x");
    const std::string sub = directory.File("sub");
    const std::vector<std::string> history = {directory.File("sub/RED.XWI"), directory.File("sub/GONE.XWI"),
                                              directory.File("folder.xwi")};

    const std::vector<RecentFile> files = RecentFiles(history);

    ASSERT_EQ(files.size(), 3u);
    struct Expected {
        std::string Label;
        std::string Missing;
    };
    const Expected expected[] = {
        {"RED.XWI   " + sub, ""},
        {"GONE.XWI   " + sub + "   (no longer exists)", "no longer exists"},
        {"folder.xwi   " + directory.Path() + "   (is not a file)", "is not a file"},
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(files[i].Path, history[i]);
        EXPECT_EQ(files[i].Label, expected[i].Label);
        EXPECT_EQ(files[i].Missing, expected[i].Missing);
    }
}

// The history treats names equal but for A-Z case as one file, so removal does too.
TEST(RecentFiles, RemovalTakesTheEntryInAnyLetterCaseAndKeepsTheRest)
{
    std::vector<std::string> history = {"/m/a.xwi", "/m/B.XWI", "/m/c.xwi"};
    // Folder and file name both differ in case from the stored "/m/B.XWI", so the whole path has
    // to be compared without regard to it.
    RemoveFromHistory(history, "/M/b.xwi");
    EXPECT_EQ(history, (std::vector<std::string>{"/m/a.xwi", "/m/c.xwi"}));
}

TEST(RecentFiles, AGoneFileLeavesTheHistoryWithAMessageAPresentOneStays)
{
    TempDirectory directory;
    directory.Write("HERE.XWI", "x");
    const std::string here = directory.File("HERE.XWI");
    const std::string gone = directory.File("GONE.XWI");
    std::vector<std::string> history = {gone, here};
    RecordingPrompts prompts;

    EXPECT_TRUE(TakeOffIfGone(history, here, prompts));
    // Checked before the second call, which adds a message of its own.
    EXPECT_TRUE(prompts.Events.empty());
    EXPECT_FALSE(TakeOffIfGone(history, gone, prompts));
    EXPECT_EQ(history, std::vector<std::string>{here});
    EXPECT_EQ(prompts.Texts("error"),
              std::vector<std::string>{gone + " no longer exists; it was taken off the recent files."});
}

} // namespace
} // namespace norvik
