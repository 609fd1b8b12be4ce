#pragma once

#include "briefing/BriefingDocument.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace norvik {

// The "X Snap" and "Y Snap" items and their steps in map units (the base values 1, 16, 32
// and 80 times 1.6, rounded); right after a briefing is read or made the step is 1.
struct SnapChoice {
    std::string_view Text;
    int Step;
};
inline constexpr std::array<SnapChoice, 4> SnapChoices = {{{"Off", 2}, {"0.1", 26}, {"0.2", 51}, {"0.5", 128}}};
inline constexpr int FreshSnapStep = 1;

// The value truncated towards zero to a multiple of the step.
int Snap(int value, int step);

struct MapPoint {
    int X = 0;
    int Y = 0;
};

// The first map flight group (list order) whose position in the set lies within
// 1200 div zoom map units of the point on both axes.
std::optional<std::size_t> PickMapFG(const BriefingContent& content, std::size_t coordSet, MapPoint point, int zoom);

// The last of the occupied tag slots (instruction rows, negative for an empty slot) whose
// instruction's position lies within 3200 div zoom map units horizontally of leftPoint (the
// map point 20 pixels left of the mouse) and within 2200 div zoom vertically of point.
std::optional<std::size_t> PickTag(const std::vector<BriefingInstruction>& instructions, std::span<const int> tagSlots,
                                   MapPoint point, MapPoint leftPoint, int zoom);

// A drag on the preview map: one gesture from press to release. A map flight group takes
// the point as its position in the set; a tag instruction takes it as its X and Y.
void DragMapFG(BriefingDocument& document, std::size_t row, std::size_t coordSet, MapPoint point);
void DragTag(BriefingDocument& document, std::size_t row, MapPoint point);

} // namespace norvik
