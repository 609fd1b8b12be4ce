/*
 * Finds what lies under the mouse on the preview map and moves it. BeginMapDrag turns the pixel
 * into a map point, looks for a flight group and then for a tag, and opens a gesture for what it
 * finds. DragTo then writes each new point into the held row, and the gesture stays open for the
 * caller to end.
 */
#include "briefing/BriefingMapEdits.h"

#include "briefing/BriefingTransform.h"
#include "model/RowIndex.h"

#include <cstdlib>

namespace norvik {

namespace {

constexpr int FGPickReach = 1200;
constexpr int TagPickReachX = 3200;
constexpr int TagPickReachY = 2200;
// The tags are picked about the point this far left of the mouse.
constexpr int TagPickOffset = 20;

// A reach in map units shrinks as the zoom grows: 1200 at zoom 32 gives 37. A zoom of 0 or less
// counts as 1, which avoids a division by zero.
int Reach(int units, int zoom) { return units / (zoom > 0 ? zoom : 1); }

std::int16_t Word(int value) { return static_cast<std::int16_t>(value); }

} // namespace

// Integer division drops the remainder: with step 51, 130 becomes 102 and -130 becomes -102. A
// step of 0 or less leaves the value alone.
int Snap(int value, int step) { return step > 0 ? value / step * step : value; }

std::optional<std::size_t> PickMapFG(const BriefingContent& content, std::size_t coordSet, MapPoint point, int zoom)
{
    if (coordSet >= MaxCoordSets)
        return std::nullopt;
    const int reach = Reach(FGPickReach, zoom);
    for (std::size_t row = 0; row < content.MapFGs.size(); ++row) {
        const MapCoords& at = content.MapFGs[row].Coords[coordSet];
        if (std::abs(at.X - point.X) <= reach && std::abs(at.Y - point.Y) <= reach)
            return row;
    }
    return std::nullopt;
}

std::optional<std::size_t> PickTag(const std::vector<BriefingInstruction>& instructions, std::span<const int> tagSlots,
                                   MapPoint point, MapPoint leftPoint, int zoom)
{
    std::optional<std::size_t> picked;
    // There is no early return, so a later slot replaces an earlier match. A slot for which RowAt
    // finds no instruction is passed over.
    for (const int slot : tagSlots) {
        const BriefingInstruction* slotted = RowAt(instructions, slot);
        if (!slotted)
            continue;
        const BriefingInstruction& tag = *slotted;
        // X is measured from the shifted point and Y from the mouse itself. At zoom 32 the reach
        // is 100 units across and 68 up or down.
        if (std::abs(tag.X - leftPoint.X) <= Reach(TagPickReachX, zoom) &&
            std::abs(tag.Y - point.Y) <= Reach(TagPickReachY, zoom))
            picked = static_cast<std::size_t>(slot);
    }
    return picked;
}

void DragMapFG(BriefingDocument& document, std::size_t row, std::size_t coordSet, MapPoint point)
{
    // Both indexes are checked before the record is opened for change, so a stale row or set
    // changes nothing.
    if (row >= document.Content().MapFGs.size() || coordSet >= MaxCoordSets)
        return;
    MapCoords& at = document.ChangeMapFG(row).Coords[coordSet];
    at.X = Word(point.X);
    at.Y = Word(point.Y);
}

void DragTag(BriefingDocument& document, std::size_t row, MapPoint point)
{
    if (row >= document.Instructions().size())
        return;
    BriefingInstruction& tag = document.ChangeInstructions()[row];
    tag.X = Word(point.X);
    tag.Y = Word(point.Y);
}

// Uses DrawnZoom, not the picture's raw zoom, as BeginMapDrag does for the pick reach, so point
// and reach share one scale.
MapPoint PreviewMapPoint(const PlaybackPicture& picture, Point paintCentre, Point pixel, int screenScale)
{
    const int zoom = DrawnZoom(picture.Zoom);
    return {PixelsToMap(pixel.X, paintCentre.X, picture.Pan.X, zoom, screenScale),
            PixelsToMap(pixel.Y, paintCentre.Y, picture.Pan.Y, zoom, screenScale)};
}

std::optional<MapDrag> BeginMapDrag(BriefingDocument& document, const PlaybackPicture& picture, std::size_t coordSet,
                                    Point paintCentre, Point pixel, int screenScale)
{
    const MapPoint point = PreviewMapPoint(picture, paintCentre, pixel, screenScale);
    const int zoom = DrawnZoom(picture.Zoom);
    // Flight groups come first, so one that overlaps a tag takes the press.
    if (const std::optional<std::size_t> fg = PickMapFG(document.Content(), coordSet, point, zoom)) {
        document.Begin("Drag FG on map");
        return MapDrag{MapDrag::Held::MapFG, *fg};
    }
    // PickTag wants plain instruction rows, so they are copied out of the picture's slots in slot
    // order, which decides the winner among overlapping tags.
    std::array<int, TagSlotCount> tagRows{};
    for (std::size_t slot = 0; slot < TagSlotCount; ++slot)
        tagRows[slot] = picture.Tags[slot].Instruction;
    const MapPoint left = PreviewMapPoint(picture, paintCentre, {pixel.X - TagPickOffset, pixel.Y}, screenScale);
    if (const std::optional<std::size_t> tag = PickTag(document.Instructions(), tagRows, point, left, zoom)) {
        document.Begin("Drag Tag on map");
        return MapDrag{MapDrag::Held::Tag, *tag};
    }
    return std::nullopt;
}

// The row in the drag is a plain index, so rows must not be inserted, removed or sorted between
// press and release.
void DragTo(BriefingDocument& document, const MapDrag& drag, std::size_t coordSet, MapPoint point)
{
    if (drag.What == MapDrag::Held::MapFG)
        DragMapFG(document, drag.Row, coordSet, point);
    else
        DragTag(document, drag.Row, point);
}

} // namespace norvik
