/*
 * Builds the text lines of the briefing's choice boxes and holds the zoom presets. Each function
 * returns a fresh list in the order of its source, so an item's index can be traced back to the
 * record it stands for.
 */
#include "briefing/BriefingLists.h"

#include "model/MissionRecords.h"
#include "model/NameTables.h"

#include <algorithm>

namespace norvik {

namespace {

constexpr std::size_t ObjectTypesShown = 32;

} // namespace

std::vector<std::string> BriefingCraftList(const std::vector<std::string>& shortNames)
{
    std::vector<std::string> list = shortNames;
    // Removed before the object types are appended, so each later craft name, and the objects
    // behind them, stand one index lower than in the full list.
    if (list.size() > BWingShipType)
        list.erase(list.begin() + BWingShipType);
    const std::vector<std::string>& objects = ObjectTypes();
    // The smaller of the two sizes keeps the copy within the table if it has fewer than 32 types.
    list.insert(list.end(), objects.begin(),
                objects.begin() + static_cast<std::ptrdiff_t>(std::min(ObjectTypesShown, objects.size())));
    if (list.size() > BWingBriefingType)
        list[BWingBriefingType] = "B-W";
    return list;
}

std::vector<std::string> FGTitles(const std::vector<BriefingMapFG>& mapFGs, const std::vector<std::string>& craftList)
{
    std::vector<std::string> titles;
    titles.reserve(mapFGs.size());
    for (const BriefingMapFG& fg : mapFGs)
        titles.push_back(NameAt(craftList, fg.ShipType) + " " + fg.Name.text());
    return titles;
}

// Empty lines are numbered too, so the numbers keep matching the records: "A" and an empty line
// from 1 give "1: A" and "2: (empty)".
std::vector<std::string> NumberedChoices(const std::vector<std::string>& lines, int firstNumber)
{
    std::vector<std::string> choices;
    choices.reserve(lines.size());
    int number = firstNumber;
    for (const std::string& line : lines)
        choices.push_back(std::to_string(number++) + ": " + (line.empty() ? std::string("(empty)") : line));
    return choices;
}

// ZoomPresetItems keeps this order, so an item's index is also the index of its factor here.
const std::vector<ZoomPreset> ZoomPresets = {
    {"-----", 1},
    {"16   -   36 km  across", 16},
    {"24   -   24 km  across", 24},
    {"32   -   18 km  across (default)", 32},
    {"48   -   12 km  across", 48},
    {"64   -   9 km  across", 64},
    {"80   -   7 km  across", 80},
    {"100 -   6 km  across", 100},
    {"168 -   3 km  across", 168},
};

std::vector<std::string> ZoomPresetItems()
{
    std::vector<std::string> items;
    items.reserve(ZoomPresets.size());
    for (const ZoomPreset& preset : ZoomPresets)
        items.emplace_back(preset.Text);
    return items;
}

} // namespace norvik
