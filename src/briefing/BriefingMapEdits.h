#pragma once

#include "briefing/BriefingDocument.h"
#include "briefing/BriefingScene.h"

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

// Where a pixel of the preview's paint area lies on the map at the picture's zoom and pan.
MapPoint PreviewMapPoint(const PlaybackPicture& picture, Point paintCentre, Point pixel, int screenScale);

// A drag on the preview map: one gesture from press to release. A map flight group takes
// the point as its position in the set; a tag instruction takes it as its X and Y.
void DragMapFG(BriefingDocument& document, std::size_t row, std::size_t coordSet, MapPoint point);
void DragTag(BriefingDocument& document, std::size_t row, MapPoint point);

// What a press on the preview map holds, by row.
struct MapDrag {
    enum class Held { MapFG, Tag };
    Held What = Held::MapFG;
    std::size_t Row = 0;
};

// A press on the preview map at the pixel: the first map flight group under it, else the
// last shown tag whose text begins about there (picked about the point 20 pixels left of
// the mouse, where a tag's text begins when the mouse points at its middle). The drag's
// gesture is begun; nothing when the press holds nothing.
std::optional<MapDrag> BeginMapDrag(BriefingDocument& document, const PlaybackPicture& picture, std::size_t coordSet,
                                    Point paintCentre, Point pixel, int screenScale);
// The held record takes the point.
void DragTo(BriefingDocument& document, const MapDrag& drag, std::size_t coordSet, MapPoint point);

} // namespace norvik
