/*
 * Checks the list box and number fields that edit an instruction's parameters: which items the box
 * offers for a code, what choosing an item writes into the document, and how a typed coordinate is
 * read. Choices go through a BriefingDocument, so the tests also look at its undo steps: a choice
 * that names nothing leaves none, and a zoom preset shares one with the typing before it.
 */
#include "briefing/BriefingParameters.h"

#include "briefing/BriefingLists.h"
#include "briefing/BriefingPageEdits.h"

#include "BriefingSamples.h"

#include <gtest/gtest.h>

namespace norvik {
namespace {

const std::vector<std::string> Titles = {"X-W Red", "Y-W Gold", "SHP Tower"};

TEST(BriefingParameters, TheBoxOffersWhatTheCodesParameterChooses)
{
    const BriefingContent content = OnePage({});
    // Shown is the item the box stands on. Text numbers start at 1, so argument 2 shows item 1,
    // while box and tag arguments are the item itself. A map move shows -1, since it stores
    // coordinates and not the flight group they came from.
    const struct {
        BriefingInstruction Instruction;
        std::size_t Items;
        std::string First;
        int Shown;
        bool X;
        bool Y;
    } cases[] = {
        {At(0, TitleTextCode, 2), TextCount, "1: Title", 1, false, false},
        {At(0, BriefingTextCode, 3), TextCount, "1: Title", 2, false, false},
        {At(0, MoveMapCode, 0, 5, 5), 3, "0: X-W Red", -1, true, true},
        {At(0, ZoomMapCode, 0, 48, 48), ZoomPresets.size(), "-----", 0, true, false},
        {At(0, FirstBoxCode + 1, 2), 3, "0: X-W Red", 2, false, false},
        {At(0, FirstTagCode + 3, 1), TagCount, "0: Rebels!", 1, true, true},
        {At(0, WaitForClickCode), 0, "", -1, false, false},
        {At(0, 13), 0, "", -1, false, false},
    };
    for (const auto& c : cases) {
        const InstructionKind kind = InstructionOf(c.Instruction.Code);
        const ParameterBox box = ParameterBoxOf(c.Instruction, content, Titles);
        EXPECT_EQ(box.Items.size(), c.Items) << c.Instruction.Code;
        EXPECT_EQ(box.Items.empty() ? std::string() : box.Items.front(), c.First) << c.Instruction.Code;
        EXPECT_EQ(box.Shown, c.Shown) << c.Instruction.Code;
        EXPECT_EQ(kind.Choice != ParamChoice::None, c.Items > 0) << c.Instruction.Code;
        EXPECT_EQ(HasCoordinates(kind.Params), c.X) << c.Instruction.Code;
        EXPECT_EQ(HasCoordinates(kind.Params) && !kind.YFollowsX, c.Y) << c.Instruction.Code;
    }
}

TEST(BriefingParameters, AChoiceStoresWhatItNames)
{
    const struct {
        BriefingInstruction Instruction;
        std::uint16_t CoordSet;
        int Item;
        BriefingInstruction Stored;
    } cases[] = {
        {At(0, TitleTextCode, 1), 0, 2, At(0, TitleTextCode, 3)},
        {At(0, FirstBoxCode, 0), 0, 2, At(0, FirstBoxCode, 2)},
        {At(0, FirstTagCode, 0, 7, 8), 0, 1, At(0, FirstTagCode, 1, 7, 8)},
        // The flight group's position in the page's own coordinate set.
        {At(0, MoveMapCode, 0, 5, 5), 0, 2, At(0, MoveMapCode, 0, -160, 80)},
        {At(0, MoveMapCode, 0, 5, 5), 1, 1, At(0, MoveMapCode, 0, 44, -44)},
        {At(0, ZoomMapCode, 0, 48, 48), 0, 2, At(0, ZoomMapCode, 0, 24, 24)},
    };
    for (const auto& c : cases) {
        BriefingContent content = OnePage({c.Instruction});
        content.Pages[0].CoordSet = c.CoordSet;
        // Gives flight group 1 a position of its own in set 1; the case with CoordSet 1 expects
        // it, which shows that the page's set is the one read.
        content.MapFGs[1].Coords[1] = {44, -44, 0};
        BriefingDocument document(content);
        ChooseParameter(document, c.Item);
        EXPECT_EQ(document.Instructions()[0], c.Stored) << c.Instruction.Code << " item " << c.Item;
    }
}

TEST(BriefingParameters, AChoiceBeyondTheListsMakesNoStep)
{
    for (const BriefingInstruction& instruction :
         {At(0, MoveMapCode, 0, 5, 5), At(0, ZoomMapCode, 0, 48, 48), At(0, TitleTextCode, 1)}) {
        BriefingDocument document(OnePage({instruction}));
        // Item 40 is past the flight groups and the zoom presets; -1 stands for no choice.
        ChooseParameter(document, instruction.Code == TitleTextCode ? -1 : 40);
        EXPECT_EQ(document.Instructions()[0], instruction);
        EXPECT_FALSE(document.CanUndo()) << instruction.Code;
    }
}

TEST(BriefingParameters, AZoomPresetJoinsTheTypingOfX)
{
    BriefingDocument document(OnePage({At(0, ZoomMapCode, 0, 48, 48)}));
    SetInstructionX(document, 50);
    // Preset 1 is zoom 16 and overwrites both X and Y. One undo goes straight back to 48, past the
    // typed 50.
    ChooseParameter(document, 1);
    EXPECT_EQ(document.Instructions()[0], At(0, ZoomMapCode, 0, 16, 16));
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.Instructions()[0], At(0, ZoomMapCode, 0, 48, 48));
    EXPECT_FALSE(document.CanUndo());
}

TEST(BriefingParameters, ATypedCoordinateIsAWholeNumberKeptWithinAWord)
{
    // An empty text or a lone minus reads as 0, but a blank, or a minus after a blank, gives no
    // value. Numbers past 16 bits are clamped, 40000 to 32767, yet 99999999999 gives no value at
    // all.
    const struct {
        std::string_view Text;
        std::optional<std::int16_t> Value;
    } cases[] = {
        {"", 0},
        {"-", 0},
        {"120", 120},
        {"-45", -45},
        {" 7 ", 7},
        {"+9", 9},
        {"40000", 32767},
        {"-40000", -32768},
        {"99999999999", std::nullopt},
        {"1.5", std::nullopt},
        {"12a", std::nullopt},
        {" ", std::nullopt},
        {" -", std::nullopt},
        {"+-3", std::nullopt},
        {"--3", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypedCoordinate(c.Text), c.Value) << "'" << c.Text << "'";
}

} // namespace
} // namespace norvik
