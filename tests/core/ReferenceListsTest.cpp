/*
 * Checks how the program's name and history lists come in from text files and go back out.
 * SplitLines cuts text into entries, LoadReferenceLists puts the entries of the files it finds
 * over the lists in NameLists and over the separate library history, and SaveHistoryLists writes
 * the three histories back. The tests that need files build a temporary program directory first,
 * and warnings end up in RecordingPrompts, where a test can compare them.
 */
#include "model/ReferenceLists.h"
#include "FileHelpers.h"
#include "RecordingPrompts.h"
#include "TempDirectory.h"
#include "model/TextLines.h"

#include <gtest/gtest.h>

namespace norvik {
namespace {

using Lines = std::vector<std::string>;

TEST(TextLines, EveryLineBreakEndsAnEntryAndNoneIsAddedAtTheEnd)
{
    // A CR LF pair counts as one break, so two pairs in a row give one empty entry between their
    // neighbours. Text after the last break is still an entry; empty text has none, and a lone
    // break has one empty entry.
    const struct {
        const char* Text;
        Lines Expected;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\n", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLines(c.Text), c.Expected) << c.Text;
}

TEST(ReferenceLists, FilesReplaceTheirListsWhateverTheLetterCaseOfTheirNames)
{
    TempDirectory directory;
    directory.Write("SHIPS.TXT", "Nothing\r\nX\r\n");
    directory.Write("short.txt", "N\nX\n");
    // Nine lines are stored and seven come back: a history is cut after its seventh entry and
    // keeps the file's order.
    directory.Write("XHistory.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
    directory.Write("LHISTORY.TXT", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\n");
    NameLists names;
    Lines libraryHistory;
    LoadReferenceLists(names, libraryHistory, directory.Path());
    EXPECT_EQ(names.ShipNames, (Lines{"Nothing", "X"}));
    EXPECT_EQ(names.ShortNames, (Lines{"N", "X"}));
    EXPECT_EQ(names.MissionHistory, (Lines{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_TRUE(names.BriefingHistory.empty());
    EXPECT_EQ(libraryHistory, (Lines{"a", "b", "c", "d", "e", "f", "g"}));
    // No file was written for the suggestions, so the built-in ones must still stand.
    EXPECT_EQ(names.FGNameSuggestions.front(), "Red");
    EXPECT_EQ(names.FGNameSuggestions.back(), "Xi");
}

TEST(ReferenceLists, UndefinedOrMissingDirectoryKeepsTheBuiltInLists)
{
    const NameLists builtIn;
    for (const std::string directory : {"Undefined", "/no/such/norvik/folder"}) {
        NameLists names;
        // An entry that is already there shows whether the load clears the list although it finds
        // nothing to read.
        Lines libraryHistory{"/kept.xfg"};
        LoadReferenceLists(names, libraryHistory, directory);
        EXPECT_EQ(libraryHistory, Lines{"/kept.xfg"});
        EXPECT_EQ(names.ShipNames, builtIn.ShipNames);
        EXPECT_EQ(names.ShortNames, builtIn.ShortNames);
        EXPECT_EQ(names.FGNameSuggestions, builtIn.FGNameSuggestions);
    }
}

TEST(ReferenceLists, HistoriesAreWrittenWithCrLfOverTheFileOfAnyCase)
{
    TempDirectory directory;
    directory.Write("XHISTORY.TXT", "old\r\n");
    NameLists names;
    names.MissionHistory = {"/m/B.XWI", "/m/A.XWI"};
    names.BriefingHistory = {"/m/B.BRF"};
    RecordingPrompts prompts;
    SaveHistoryLists(names, {"/m/FIGHTERS.XFG", "/m/escorts.xfg"}, directory.Path(), prompts);
    EXPECT_TRUE(prompts.Events.empty());
    EXPECT_EQ(directory.Read("XHISTORY.TXT"), "/m/B.XWI\r\n/m/A.XWI\r\n");
    EXPECT_EQ(directory.Read("BHistory.txt"), "/m/B.BRF\r\n");
    EXPECT_EQ(directory.Read("LHistory.txt"), "/m/FIGHTERS.XFG\r\n/m/escorts.xfg\r\n");
    // The listing proves that XHISTORY.TXT was reused, with no second file beside it in another
    // letter case.
    EXPECT_EQ(testfiles::DirectoryEntries(directory.Path()),
              (std::vector<std::string>{"BHistory.txt", "LHistory.txt", "XHISTORY.TXT"}));
}

TEST(ReferenceLists, MissingProgramDirectoryWarnsAndWritesNothing)
{
    NameLists names;
    names.MissionHistory = {"x"};
    RecordingPrompts prompts;
    SaveHistoryLists(names, {"/m/A.XFG"}, "/no/such/norvik/folder", prompts);
    EXPECT_EQ(prompts.Events, (std::vector<RecordingPrompts::Event>{
                                  {"warning", "Can't find your X-Wing directory. Use Preferences to set it."}}));
    EXPECT_TRUE(prompts.ProblemShown);
}

} // namespace
} // namespace norvik
