/*
 * Builds small briefings for tests out of plain ints and strings: OnePage encodes the instructions
 * into a single page and adds map flight groups, tags and texts whose order and values the tests
 * count on.
 */
#pragma once

#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingRecords.h"

#include <string>
#include <vector>

namespace norvik {

// The values are cut to 16 bits without a check, so they must fit the fields they go into.
inline BriefingInstruction At(int time, int code, int arg = 0, int x = 0, int y = 0)
{
    return {static_cast<std::uint16_t>(time), static_cast<std::uint16_t>(code), static_cast<std::int16_t>(arg),
            static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

inline BriefingMapFG MapFGAt(const std::string& name, int x, int y, std::uint16_t shipType = 1, std::uint16_t iff = 1)
{
    BriefingMapFG fg;
    fg.Name.assign(name);
    fg.ShipType = shipType;
    fg.IFF = iff;
    // Every coordinate set gets the same position, so the group stands there whichever set is
    // drawn.
    for (MapCoords& coords : fg.Coords)
        coords = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0};
    return fg;
}

// Text numbers count from 1: number 1 fills Texts[0], and 0 is out of range. Clearing the slot
// first removes the characters and highlight flags of a longer earlier text.
inline void SetText(BriefingContent& content, int number, const std::string& text)
{
    BriefingText& slot = content.Texts[static_cast<std::size_t>(number) - 1];
    slot = {};
    std::copy(text.begin(), text.end(), slot.Chars.begin());
}

// One page of the instructions (an end marker is added) and three map flight groups.
inline BriefingContent OnePage(std::vector<BriefingInstruction> instructions, int runningTime = 300,
                               std::uint16_t pageType = 0)
{
    BriefingContent content;
    instructions.push_back(At(EndTime, EndMarkerCode));
    BriefingPage page;
    page.RunningTime = static_cast<std::uint16_t>(runningTime);
    page.PageType = pageType;
    EncodePage(instructions, page);
    content.Pages = {page};
    content.MapFGs = {MapFGAt("Red", 160, 0), MapFGAt("Gold", 0, 0, 5, 2), MapFGAt("Tower", -160, 80, 25, 0)};
    content.Tags[0] = "Rebels!";
    content.Tags[1] = "Base";
    SetText(content, 1, "Title");
    SetText(content, 2, "First text");
    SetText(content, 3, "Second text");
    return content;
}

} // namespace norvik
