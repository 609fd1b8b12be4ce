/*
 * Checks what a new briefing contains and how pages are added to it and taken back. NewBriefing
 * turns a mission's groups and objects into map entries and lays down two default pages, 32 texts
 * and two layout blocks, which the first test compares in full. Pages are stored as a flat run of
 * 16-bit words, and DecodePage splits that run into timed instructions. The last test goes through
 * the document's own editing steps, so it also covers the current page, the changed flag and undo.
 */
#include "briefing/NewBriefing.h"

#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingTexts.h"

#include "FileHelpers.h"

#include "model/MissionModel.h"

#include <gtest/gtest.h>

namespace norvik {
namespace {

// Builds a mission whose values betray their origin: group i has 100 + i and 200 + i in the first
// column of the first two WP rows, so a swapped axis or a wrong group shows in the result.
MissionModel MissionOf(std::size_t fgs, std::size_t objects)
{
    MissionModel mission;
    for (std::size_t i = 0; i < fgs; ++i) {
        FlightGroup fg = MissionModel::TemplateFG();
        fg.Name.assign("FG " + std::to_string(i));
        fg.WP[0][0] = static_cast<std::int16_t>(100 + i);
        fg.WP[1][0] = static_cast<std::int16_t>(200 + i);
        mission.MissionFGs.push_back(fg);
    }
    for (std::size_t i = 0; i < objects; ++i) {
        MissionObject object;
        object.Name.assign("Object " + std::to_string(i));
        object.ShipType = 22;
        // The object's position is deliberately not zero, because the first test expects the map
        // entry made from it to stay at the origin.
        object.X = 999;
        mission.MissionObjects.push_back(object);
    }
    return mission;
}

std::vector<std::uint16_t> WordsOf(const BriefingPage& page)
{
    // A page's words sit in a larger buffer, of which WordCount are in use. Iterators do not
    // convert to 16-bit words, so the braces select the vector's range constructor and not a
    // two-element list.
    return {page.Words.begin(), page.Words.begin() + page.WordCount};
}

TEST(NewBriefing, MakesMapFlightGroupsFromTheMissionAndTheDefaultPages)
{
    BriefingDocument document;
    NewBriefing(document, MissionOf(5, 2));
    const BriefingContent& content = document.Content();
    EXPECT_EQ(document.Name(), "Unnamed.brf");
    EXPECT_FALSE(document.Changed());

    // Five groups and two objects make seven map entries, groups first, so the objects are entries
    // 5 and 6. The ASSERT guards the indexing that follows.
    ASSERT_EQ(content.MapFGs.size(), 7u);
    // The second coordinate is negated on the way from mission to map: group 4 has 100 + 4 and 200
    // + 4, which arrive as 104 and -204.
    EXPECT_EQ(content.MapFGs[4].Coords[1], (MapCoords{104, -204, 0}));
    for (std::size_t object : {5u, 6u}) {
        EXPECT_EQ(content.MapFGs[object].ShipType, 22);
        for (std::size_t set : {0u, 1u})
            EXPECT_EQ(content.MapFGs[object].Coords[set], MapCoords{});
    }
    const std::vector<std::uint8_t> bytes = EncodeBriefing(content);
    EXPECT_EQ(testfiles::Get16(bytes, 0), 2);
    // The encoded form must carry the same total of seven, so objects are counted in the file
    // together with the groups.
    EXPECT_EQ(testfiles::Get16(bytes, 2), 7);
    EXPECT_EQ(testfiles::Get16(bytes, 4), 2);

    ASSERT_EQ(content.Pages.size(), 2u);
    // Each instruction is a time, a code and as many arguments as that code takes. Here 0, 11, 1
    // is followed by 0, 12, 2, and the page closes with 9999, 41, which has no argument.
    const std::vector<std::uint16_t> titleAndText = {0, 11, 1, 0, 12, 2, 9999, 41};
    EXPECT_EQ(WordsOf(content.Pages[0]), titleAndText);
    EXPECT_EQ(content.Pages[0].RunningTime, 300);
    EXPECT_EQ(content.Pages[0].CoordSet, 1);
    EXPECT_EQ(content.Pages[0].PageType, 0);
    EXPECT_EQ(WordsOf(content.Pages[1]), titleAndText);
    EXPECT_EQ(content.Pages[1].RunningTime, 1);
    EXPECT_EQ(content.Pages[1].PageType, 1);
    // Decoded instructions have a fixed width, so the argument slots a code does not use are
    // filled with zero.
    EXPECT_EQ(document.Instructions().front(), (BriefingInstruction{0, 11, 1, 0, 0}));

    const std::vector<LayoutBlock>& layout = content.Settings.LayoutBlocks;
    ASSERT_EQ(layout.size(), 2u);
    // The two blocks differ in three places: the values 12 and 114 are exchanged between the two
    // areas, and the last value is 1 in the first block and 0 in the second.
    EXPECT_EQ(layout[0],
              (LayoutBlock{0, 0, 12, 212, 1, 114, 0, 138, 212, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0, 114, 212, 1}));
    EXPECT_EQ(layout[1],
              (LayoutBlock{0, 0, 114, 212, 1, 12, 0, 138, 212, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0, 114, 212, 0}));
    EXPECT_EQ(content.Settings.MapSettings, (std::array<std::uint16_t, 4>{}));
    EXPECT_EQ(content.Tags, std::vector<std::string>(32));

    // All 32 slots are visited, so a text that slips into a wrong slot is caught by the
    // empty-string check as well as by the missing hint.
    for (std::size_t text = 0; text < 32; ++text) {
        const std::string shown = TextListForm(content.Texts[text]);
        if (text == 9)
            EXPECT_EQ(shown, ">MISSION COMPLETION HINTS");
        else if (text == 10)
            EXPECT_EQ(shown, "$>STRATEGY AND TACTICS$>FOR COMPLETING THIS MISSION$>ARE AVAILABLE.$$$>DO NOT READ IF "
                             "YOU WISH TO$>DISCOVER THESE FOR YOURSELF!$$$>CLICK ON THE BLACK PAGE NUMBER$>BOX TO SEE "
                             "THE HINT(S).");
        else
            EXPECT_EQ(shown, "") << text;
        EXPECT_EQ(content.Texts[text].Highlight, (std::array<std::uint8_t, TextSlotLength>{}));
    }
}

TEST(NewBriefing, TheHintPageShowsTheHintTextsThenTextTwoAfterAClick)
{
    EXPECT_EQ(WordsOf(HintPage()),
              (std::vector<std::uint16_t>{0, 11, 10, 0, 12, 11, 400, 1, 400, 10, 400, 11, 10, 400, 12, 2, 9999, 41}));
    // The 18 words split into seven instructions: codes 11 and 12 take one argument, codes 1, 10
    // and 41 none. The arguments 10 and 11 count texts from one, so they refer to the texts at
    // index 9 and 10 of a new briefing.
    const std::vector<BriefingInstruction> expected = {
        {0, 11, 10, 0, 0},   {0, 12, 11, 0, 0},  {400, 1, 0, 0, 0},   {400, 10, 0, 0, 0},
        {400, 11, 10, 0, 0}, {400, 12, 2, 0, 0}, {9999, 41, 0, 0, 0},
    };
    EXPECT_EQ(DecodePage(HintPage()), expected);
    EXPECT_EQ(HintPage().RunningTime, 1);
    EXPECT_EQ(HintPage().CoordSet, 1);
    EXPECT_EQ(HintPage().PageType, 1);
}

TEST(NewBriefing, AddedPagesBecomeCurrentAndUndoRemovesThem)
{
    BriefingDocument document;
    NewBriefing(document, MissionOf(1, 0));
    AddHintPage(document);
    // The new briefing has pages 0 and 1, so the added one is page 2. Instructions() follows the
    // current page, hence the seven instructions of the hint page.
    EXPECT_EQ(document.CurrentPage(), 2u);
    EXPECT_EQ(document.Content().Pages[2], HintPage());
    EXPECT_EQ(document.Instructions().size(), 7u);
    AddNewPage(document);
    EXPECT_EQ(document.CurrentPage(), 3u);
    EXPECT_EQ(document.Content().Pages[3], NewPage());
    EXPECT_TRUE(document.Changed());
    // One undo per added page. Afterwards the document is back at its starting state, so the
    // current page returns to 0 and the changed flag drops again, although edits and undos took
    // place.
    document.Undo();
    document.Undo();
    EXPECT_EQ(document.Content().Pages.size(), 2u);
    EXPECT_EQ(document.CurrentPage(), 0u);
    EXPECT_FALSE(document.Changed());
}

} // namespace
} // namespace norvik
