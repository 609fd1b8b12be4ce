#include "briefing/BriefingTexts.h"

#include <gtest/gtest.h>

namespace norvik {
namespace {

BriefingText TextOf(const std::string& chars, const std::string& flags)
{
    BriefingText text;
    std::copy(chars.begin(), chars.end(), text.Chars.begin());
    for (std::size_t i = 0; i < flags.size(); ++i)
        text.Highlight[i] = flags[i] == '1' ? 1 : 0;
    return text;
}

TEST(BriefingTexts, EditorFormMarksHighlightsAndBreaksLinesBothWays)
{
    const struct {
        std::string chars;
        std::string flags;
        std::string marked;
        std::string plain;
    } cases[] = {
        {"", "", "", ""},
        {"Plain", "00000", "Plain", "Plain"},
        {"Go$Red 1$now", "000111110000", "Go\r\n[Red 1]\r\nnow", "Go\r\nRed 1\r\nnow"},
        {"ab", "11", "[ab]", "ab"},
        {"a$b", "010", "a[\r\n]b", "a\r\nb"},
    };
    for (const auto& c : cases) {
        const BriefingText text = TextOf(c.chars, c.flags);
        EXPECT_EQ(TextToEditorForm(text, true), c.marked);
        EXPECT_EQ(TextToEditorForm(text, false), c.plain);
        EXPECT_EQ(EditorFormToText(c.marked), text) << c.marked;
    }
}

TEST(BriefingTexts, HighlightRunsCutWhereTheFlagChanges)
{
    const struct {
        std::string chars;
        std::vector<std::uint8_t> flags;
        std::vector<TextRun> runs;
    } cases[] = {
        {"", {}, {}},
        {"Plain", {0, 0, 0, 0, 0}, {{"Plain", false}}},
        {"Go Red 1 now", {0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0}, {{"Go ", false}, {"Red 1", true}, {" now", false}}},
        {"ab", {1, 1}, {{"ab", true}}},
        // Characters beyond the flags are plain; any flag other than 0 highlights.
        {"abc", {2}, {{"a", true}, {"bc", false}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HighlightRuns(c.chars, c.flags), c.runs) << c.chars;
}

TEST(BriefingTexts, ShownFormsKeepTheFlagOfEveryCharacter)
{
    const BriefingText text = TextOf("Go$Red", "011100");
    EXPECT_EQ(ShownListForm(text), (ShownText{"Go$Red", {0, 1, 1, 1, 0, 0}}));
    // The line break the "$" becomes takes its flag twice.
    EXPECT_EQ(ShownEditorForm(text), (ShownText{"Go\r\nRed", {0, 1, 1, 1, 1, 0, 0}}));
}

TEST(BriefingTexts, StoringDropsLineFeedsAndHighlightsThePositionsAfterAnOpenMark)
{
    const BriefingText stored = EditorFormToText("a\nb\r\n[c");
    EXPECT_EQ(std::string(stored.Chars.data()), "ab$c");
    EXPECT_EQ(stored.Highlight[2], 0);
    EXPECT_EQ(stored.Highlight[3], 1);
    EXPECT_EQ(stored.Highlight[448], 1) << "the zero positions after the text take the flag";
    EXPECT_EQ(stored.Highlight[449], 0);
    EXPECT_EQ(stored.Chars[449], '\0');
    EXPECT_EQ(TextToEditorForm(stored, true), "ab\r\n[c");
}

TEST(BriefingTexts, CoversAll449PositionsAndKeepsNoMore)
{
    const std::string full(449, 'z');
    const BriefingText text = TextOf(full, std::string(449, '1'));
    const std::string form = TextToEditorForm(text, true);
    EXPECT_EQ(form, "[" + full + "]");
    EXPECT_EQ(EditorFormToText(form), text);
    const BriefingText longer = EditorFormToText(full + "yy");
    EXPECT_EQ(longer.Chars[448], 'z');
    EXPECT_EQ(longer.Chars[449], '\0');
}

TEST(BriefingTexts, TheStoredLengthLeavesOutMarksAndLineFeeds)
{
    EXPECT_EQ(StoredLength(""), 0u);
    EXPECT_EQ(StoredLength("Go\r\n[Red 1]\r\nnow"), 12u);
    const std::string full = "[" + std::string(447, 'z') + "]\r\n";
    EXPECT_EQ(StoredLength(full), 448u);
    EXPECT_EQ(std::string(EditorFormToText(full).Chars.data()).size(), 448u);
}

TEST(BriefingTexts, ListFormStopsAtTheFirstZeroOrAt255)
{
    EXPECT_EQ(TextListForm(TextOf("a$b", "")), "a$b");
    EXPECT_EQ(TextListForm(TextOf(std::string(300, 'q'), "")), std::string(255, 'q'));
}

} // namespace
} // namespace norvik
