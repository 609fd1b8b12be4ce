/*
 * Checks how a briefing text moves between its stored form and the forms shown on screen. Stored,
 * a text is a row of characters with a highlight flag for each position and "$" for a line break;
 * the editor form writes a break as CR LF and can put highlighted runs in square brackets. TextOf
 * fills both rows directly, so the conversions are tested against data they did not produce
 * themselves. The later tests deal with the limit of 449 positions and with what happens to typing
 * beyond it.
 */
#include "briefing/BriefingTexts.h"

#include <gtest/gtest.h>

namespace norvik {
namespace {

// The two strings may differ in length; positions beyond either keep the zeros of an empty text.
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
        // Only the marked form is read back, since the plain one has lost the flags.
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
    // In the list form the "$" stays one character, so characters and flags match position by
    // position without any doubling.
    EXPECT_EQ(ShownListForm(text), (ShownText{"Go$Red", {0, 1, 1, 1, 0, 0}}));
    // The line break the "$" becomes takes its flag twice.
    EXPECT_EQ(ShownEditorForm(text), (ShownText{"Go\r\nRed", {0, 1, 1, 1, 1, 0, 0}}));
}

TEST(BriefingTexts, StoringDropsLineFeedsAndHighlightsThePositionsAfterAnOpenMark)
{
    // The lone "\n" is dropped and "\r" is stored as "$", which gives a, b, "$" and c at positions
    // 0 to 3. The mark opens before position 3 and is never closed.
    const BriefingText stored = EditorFormToText("a\nb\r\n[c");
    EXPECT_EQ(std::string(stored.Chars.data()), "ab$c");
    EXPECT_EQ(stored.Highlight[2], 0);
    EXPECT_EQ(stored.Highlight[3], 1);
    EXPECT_EQ(stored.Highlight[448], 1) << "the zero positions after the text take the flag";
    EXPECT_EQ(stored.Highlight[449], 0);
    EXPECT_EQ(stored.Chars[449], '\0');
    // A closing mark is written where the flag falls back to 0. At the zero that ends this text
    // the flag is still 1, so the bracket stays open.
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
    // Positions 0 to 448 hold text. Entry 449 stays zero, so the characters can be read as a C
    // string even when the text is full.
    EXPECT_EQ(longer.Chars[448], 'z');
    EXPECT_EQ(longer.Chars[449], '\0');
}

TEST(BriefingTexts, TheStoredLengthLeavesOutMarksAndLineFeeds)
{
    EXPECT_EQ(StoredLength(""), 0u);
    EXPECT_EQ(StoredLength("Go\r\n[Red 1]\r\nnow"), 12u);
    // 447 letters and one break make 448; the brackets and the "\n" add nothing.
    const std::string full = "[" + std::string(447, 'z') + "]\r\n";
    EXPECT_EQ(StoredLength(full), 448u);
    EXPECT_EQ(std::string(EditorFormToText(full).Chars.data()).size(), 448u);
}

// Typing and pastes are kept as far as a text holds them, cut from the end of what was
// put in, wherever it went in, and the cursor stays at the end of what was kept.
TEST(BriefingTexts, TypingIsCutToWhatATextHolds)
{
    // Leaves four of the 449 positions free, so "1234567" keeps "1234" and has 3 cut.
    const std::string nearlyFull(445, 'a');
    const struct {
        std::string Before;
        std::string After;
        std::string Form;
        // Cursor and Cut count characters of the editor form, marks and line feeds included,
        // though these take no stored position: "[123]" typed after 445 letters puts the cursor at
        // 450.
        std::size_t Cursor;
        std::size_t Cut;
    } cases[] = {
        {"ab", "aXb", "aXb", 2, 0},
        {"abc", "aXYZc", "aXYZc", 4, 0},
        {"abc", "ac", "ac", 1, 0},
        {nearlyFull, nearlyFull + "1234567", nearlyFull + "1234", 449, 3},
        {"x" + nearlyFull, "x1234567" + nearlyFull, "x123" + nearlyFull, 4, 4},
        // Marks take no position; a line break cut away goes with its line feed.
        {nearlyFull, nearlyFull + "[123]", nearlyFull + "[123]", 450, 0},
        {nearlyFull, nearlyFull + "1234\r\n5", nearlyFull + "1234", 449, 3},
        {nearlyFull, nearlyFull + "1234\r\n", nearlyFull + "1234", 449, 2},
        {std::string(449, 'a'), std::string(449, 'a') + "b", std::string(449, 'a'), 449, 1},
    };
    for (const auto& c : cases) {
        const FittedTyping fitted = FitTyping(c.Before, c.After);
        EXPECT_EQ(fitted.Form, c.Form) << c.After;
        EXPECT_EQ(fitted.Cursor, c.Cursor) << c.After;
        EXPECT_EQ(fitted.Cut, c.Cut) << c.After;
        EXPECT_LE(StoredLength(fitted.Form), MaxTextLength);
    }
    EXPECT_EQ(TextCutNotice(1),
              "A briefing text holds 449 characters: the last character typed or pasted did not fit and was cut.");
    EXPECT_EQ(TextCutNotice(12),
              "A briefing text holds 449 characters: the last 12 characters typed or pasted did not fit and were cut.");
}

TEST(BriefingTexts, ListFormStopsAtTheFirstZeroOrAt255)
{
    EXPECT_EQ(TextListForm(TextOf("a$b", "")), "a$b");
    EXPECT_EQ(TextListForm(TextOf(std::string(300, 'q'), "")), std::string(255, 'q'));
}

} // namespace
} // namespace norvik
