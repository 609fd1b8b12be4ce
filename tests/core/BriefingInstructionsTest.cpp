/*
 * Checks how a page's flat array of 16-bit words turns into a list of instructions and back, and
 * the helpers that work on such a list. An instruction has five fields, in order time, code,
 * argument, X and Y, and its code decides which of the last three take up words. The tests for
 * sorting, free codes and display lines build their instructions directly and need no page.
 */
#include "briefing/BriefingInstructions.h"
#include "briefing/DisplayLine.h"

#include "RecordingPrompts.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace norvik {
namespace {

// Lays the given words at the start of a fresh page. With a negative wordCount, the default, the
// count is the number of words given.
BriefingPage PageOf(std::initializer_list<int> words, int wordCount = -1)
{
    BriefingPage page;
    std::size_t at = 0;
    // Negative parameters go through the unsigned cast: -200 is stored as 65336, and the decoder
    // has to return it as -200.
    for (int word : words)
        page.Words[at++] = static_cast<std::uint16_t>(word);
    page.WordCount = static_cast<std::uint16_t>(wordCount < 0 ? static_cast<int>(at) : wordCount);
    return page;
}

TEST(BriefingInstructions, DecodesEachCodeWithItsParameters)
{
    // Lengths differ by code: 11 and 22 take three words with their argument, 15 and 16 take four
    // with X and Y, 27 takes five with all three, and 1 and 41 are just time and code. Fields
    // without words come out as zero.
    const std::vector<BriefingInstruction> decoded =
        DecodePage(PageOf({0, 11, 1, 5, 15, 100, -200, 5, 16, 32, 32, 6, 22, 3, 7, 27, 4, -1, 2, 8, 1, 9999, 41}));
    const std::vector<BriefingInstruction> expected = {
        {0, 11, 1, 0, 0},  {5, 15, 0, 100, -200}, {5, 16, 0, 32, 32},  {6, 22, 3, 0, 0},
        {7, 27, 4, -1, 2}, {8, 1, 0, 0, 0},       {9999, 41, 0, 0, 0},
    };
    EXPECT_EQ(decoded, expected);
}

TEST(BriefingInstructions, ACodeWordZeroInTheMiddleEndsAnInstructionAndTheStreamGoesOn)
{
    // The words 40, 0 are a time and a zero code. They come out as time 9999 with code 34, use up
    // two words, and decoding goes on at 0, 12, 2.
    const std::vector<BriefingInstruction> decoded = DecodePage(PageOf({0, 11, 1, 40, 0, 0, 12, 2, 9999, 41}));
    const std::vector<BriefingInstruction> expected = {
        {0, 11, 1, 0, 0}, {9999, 34, 0, 0, 0}, {0, 12, 2, 0, 0}, {9999, 41, 0, 0, 0}};
    EXPECT_EQ(decoded, expected);
}

TEST(BriefingInstructions, DecodesNothingFromAnEmptyPageAndNothingBeyondTheRoom)
{
    EXPECT_TRUE(DecodePage(PageOf({})).empty());
    // Word 399 and 400 begin a map tag whose three parameters would lie beyond the page.
    BriefingPage full;
    full.WordCount = 400;
    // 199 two-word instructions fill words 0 to 397 and the tag's time and code fill the last two,
    // hence 200 instructions.
    for (std::size_t w = 0; w < 398; w += 2)
        full.Words[w + 1] = 10;
    full.Words[398] = 7;
    full.Words[399] = 27;
    const std::vector<BriefingInstruction> decoded = DecodePage(full);
    ASSERT_EQ(decoded.size(), 200u);
    EXPECT_EQ(decoded.back(), (BriefingInstruction{7, 27, 0, 0, 0}));
}

TEST(BriefingInstructions, EncodesTheListAndRefusesMoreThanAPageHolds)
{
    const BriefingPage original = PageOf({0, 11, 1, 5, 15, 100, -200, 7, 27, 4, -1, 2, 9999, 41});
    BriefingPage page;
    // The filler makes leftovers visible: the whole arrays are compared below, so EncodePage must
    // also reset the words after the last instruction.
    page.Words.fill(0xEEEE);
    ASSERT_TRUE(EncodePage(DecodePage(original), page));
    EXPECT_EQ(page.WordCount, original.WordCount);
    EXPECT_EQ(page.Words, original.Words);

    // Code 27 takes five words, so 80 of them fill the 400 exactly; the end marker's two more
    // would make 402 and are refused.
    std::vector<BriefingInstruction> tooMany(80, BriefingInstruction{1, 27, 0, 0, 0});
    EXPECT_EQ(EncodedWords(tooMany), 400u);
    EXPECT_TRUE(EncodePage(tooMany, page));
    tooMany.push_back({9999, 41, 0, 0, 0});
    const BriefingPage before = page;
    EXPECT_FALSE(EncodePage(tooMany, page));
    EXPECT_EQ(page, before);
}

TEST(BriefingInstructions, SortsByTimeWithTheSelectionFollowing)
{
    const BriefingInstruction a{5, 10, 1, 0, 0};
    const BriefingInstruction b{5, 10, 2, 0, 0};
    const BriefingInstruction c{3, 10, 3, 0, 0};
    // a and b share time 5 and come out in reverse order, so equal times do not keep their places.
    // The row follows its instruction: a goes from 0 to 2, b stays at 1, c goes from 2 to 0.
    for (const auto& [selected, after] : {std::pair{0, 2}, {1, 1}, {2, 0}}) {
        std::vector<BriefingInstruction> list = {a, b, c};
        int row = selected;
        SortInstructions(list, row);
        EXPECT_EQ(list, (std::vector<BriefingInstruction>{c, b, a}));
        EXPECT_EQ(row, after);
    }
}

TEST(BriefingInstructions, NextFreeBoxAndTagCodes)
{
    const auto codes = [](std::initializer_list<int> list) {
        std::vector<BriefingInstruction> instructions;
        for (int code : list)
            instructions.push_back({0, static_cast<std::uint16_t>(code), 0, 0, 0});
        return instructions;
    };
    // Instructions from position on do not count: in {22, 23, 21} at position 2 the clearing code
    // 21 is not reached and 24 is next, while at position 4 of {22, 23, 21, 10} it has freed the
    // boxes and 22 is next. With all four in use the first code is returned along with a message.
    const struct {
        std::vector<BriefingInstruction> instructions;
        std::size_t position;
        std::uint16_t box;
        std::uint16_t tag;
        bool allInUse;
    } cases[] = {
        {codes({}), 0, 22, 27, false},
        {codes({22, 23, 10}), 3, 24, 27, false},
        {codes({22, 23, 21, 10}), 4, 22, 27, false},
        {codes({22, 23, 21}), 2, 24, 27, false},
        {codes({27, 28, 29}), 3, 22, 30, false},
        {codes({27, 28, 26, 27}), 4, 22, 28, false},
        {codes({22, 23, 24, 25}), 4, 22, 27, true},
        {codes({27, 28, 29, 30}), 4, 22, 27, true},
    };
    for (const auto& c : cases) {
        RecordingPrompts prompts;
        EXPECT_EQ(NextFreeBoxCode(c.instructions, c.position, prompts), c.box);
        EXPECT_EQ(NextFreeTagCode(c.instructions, c.position, prompts), c.tag);
        EXPECT_EQ(prompts.Texts("info").size(), c.allInUse ? 1u : 0u);
    }
    RecordingPrompts prompts;
    NextFreeBoxCode(codes({22, 23, 24, 25}), 4, prompts);
    NextFreeTagCode(codes({27, 28, 29, 30}), 4, prompts);
    EXPECT_EQ(
        prompts.Texts("info"),
        (std::vector<std::string>{"Seems like all FG Boxes are in use. It would be best to put in a \"Clear Boxes\" "
                                  "instruction before boxing more FGs",
                                  "Seems like all Map Tags are in use. It would be best to put in a \"Clear Tags\" "
                                  "instruction before adding more Tags"}));
}

TEST(BriefingInstructions, NamesCodesWithoutANameByTheirNumber)
{
    const std::vector<std::string> names = InstructionNames();
    ASSERT_EQ(names.size(), 42u);
    EXPECT_EQ(names[0], "0");
    EXPECT_EQ(names[13], "13");
    EXPECT_EQ(names[22], "FG Box  #1: ");
    EXPECT_EQ(names[41], "<Briefing End Marker>");
    EXPECT_EQ(InstructionOf(77).Name, "77");
    EXPECT_EQ(InstructionOf(77).Params, Parameters::None);
}

// Text 0 is longer than both cut lengths, 40 for a title and 55 for a briefing text, so it serves
// the cases of both.
BriefingContent ContentWithTexts()
{
    BriefingContent content;
    const std::string sixty(60, 'a');
    std::copy(sixty.begin(), sixty.end(), content.Texts[0].Chars.begin());
    const std::string short_ = "$Hello$";
    std::copy(short_.begin(), short_.end(), content.Texts[1].Chars.begin());
    content.Tags[3] = "Here";
    return content;
}

TEST(BriefingInstructions, DisplayLines)
{
    const BriefingContent content = ContentWithTexts();
    const std::vector<std::string> titles = {"X-W Red", "Y-W Gold"};
    const std::string sixty(60, 'a');
    // Text arguments count from 1, flight group and tag arguments from 0, so argument 1 means
    // Texts[0] but the second title. Times are in tenths, and the blanks after them vary with the
    // length of the number. Time 9999 gives the end marker even with code 11.
    const struct {
        BriefingInstruction instruction;
        std::string line;
    } cases[] = {
        {{9999, 41, 0, 0, 0}, "<end marker>"},
        {{9999, 11, 1, 0, 0}, "<end marker>"},
        {{0, 10, 0, 0, 0}, "0            Clear Text"},
        {{15, 13, 0, 0, 0}, "1.5         13"},
        {{300, 10, 0, 0, 0}, "30          Clear Text"},
        {{1005, 10, 0, 0, 0}, "100.5     Clear Text"},
        {{9998, 10, 0, 0, 0}, "999.8     Clear Text"},
        {{12345, 10, 0, 0, 0}, "1234.5   Clear Text"},
        {{0, 1, 0, 0, 0},
         "0            Wait for click        -------------------------------------------"
         "------------------------------------------------------"},
        {{0, 11, 1, 0, 0}, "0            Title Text:           \"" + sixty.substr(0, 40) + "....\""},
        {{0, 12, 1, 0, 0}, "0            Briefing Text:      \"" + sixty.substr(0, 55) + "....\""},
        {{0, 12, 2, 0, 0}, "0            Briefing Text:      \"$Hello$\""},
        {{0, 11, 40, 0, 0}, "0            Title Text:           \"\""},
        {{0, 15, 0, -160, 320}, "0            Move Map to        X: -160,   Y: 320"},
        {{0, 16, 0, 32, 32}, "0            Zoom Map to        X: 32,   Y: 32"},
        {{0, 23, 1, 0, 0}, "0            FG Box  #2:         Y-W Gold"},
        {{0, 22, 2, 0, 0}, "0            FG Box  #1:         FG#2 (Does not exist)"},
        {{0, 28, 3, 5, -6}, "0            Map Tag #2:      \"Here\"    at    X: 5,   Y: -6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisplayLine(c.instruction, content, titles), c.line);
}

TEST(BriefingInstructions, ShowsA55CharacterTextInFullInATextLine)
{
    BriefingContent content;
    std::fill_n(content.Texts[0].Chars.begin(), 55, 'b');
    EXPECT_EQ(DisplayLine({0, 12, 1, 0, 0}, content, {}),
              "0            Briefing Text:      \"" + std::string(55, 'b') + "\"");
}

} // namespace
} // namespace norvik
