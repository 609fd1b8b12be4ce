#pragma once

#include "briefing/BriefingRecords.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace norvik {

// The entries of the "Ship" box, the icon types of the map flight groups: the short craft
// names without entry 18, then the first 32 object types, with "B-W" at 25.
std::vector<std::string> BriefingCraftList(const std::vector<std::string>& shortNames);

// One line per map flight group: its craft-list entry, a space and its name.
std::vector<std::string> FGTitles(const std::vector<BriefingMapFG>& mapFGs, const std::vector<std::string>& craftList);

// The items of a box that chooses among numbered things (texts from 1, tags and map
// flight groups from 0): each line after its number, "3: ...", and "(empty)" for an empty
// one.
std::vector<std::string> NumberedChoices(const std::vector<std::string>& lines, int firstNumber);

struct ZoomPreset {
    std::string_view Text;
    std::int16_t Factor;
};
extern const std::vector<ZoomPreset> ZoomPresets;
// The presets' texts, as the boxes that choose one list them.
std::vector<std::string> ZoomPresetItems();

} // namespace norvik
