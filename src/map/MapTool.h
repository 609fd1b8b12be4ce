#pragma once

#include "map/MapGeometry.h"
#include "map/MapPainting.h"

#include <optional>

namespace norvik {

class MissionDocument;
class Prompts;

// The pointer as the map's paint box sees it: the pixel and what is held.
struct PointerState {
    double X = 0;
    double Y = 0;
    bool Left = false;
    bool Right = false;
    bool Middle = false;
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

// Only the left button, or only the right one, with no Shift, Ctrl or Alt.
bool ExactlyLeft(const PointerState& pointer);
bool ExactlyRight(const PointerState& pointer);

// Half the side of the square about a point that a press hits, in map units.
int PickTolerance(int zoom);

// What a press hit: a flight group's point (SelPoint 1 Start 1 ... 7 Hyp) or an object.
struct MapPick {
    bool IsFG = true;
    int Index = 0;
    int SelPoint = 0;
    bool operator==(const MapPick&) const = default;
};

// The first hit in pick order: the shown groups from FirstFG up and in each its columns
// from Start 1, the points after Start 1 only for the groups whose waypoints are shown;
// then, only when no point was hit and not "Curr FG only", the shown objects in list order.
// What lies on top in the picture does not matter.
std::optional<MapPick> PickAt(const MissionModel& mission, const MapViewState& view, const MapPaintState& state,
                              const MapPaintOptions& options, WorldPoint at);

// The "Curr FG only" rule: only the selected group drawn and pickable, or all of them again.
void ApplyCurrOnly(MapPaintState& state, const MissionModel& mission, bool currOnly);

// What the window does after a press.
enum class MapPress {
    Nothing,
    Centred, // redraw the whole map
    Picked, // redraw the background without the selection, then the selection
    Placed, // the same, for the new item
    ZoomTimer, // start the held-button zoom
};

// The map's pointer handling: a press that picks or places opens one gesture on the
// document, each move changes the selected point or object, the release commits it as one
// undo step and Escape cancels it.
class MapTool {
public:
    MapTool(MissionDocument& document, MapViewState& view, MapPaintState& state, const MapPaintOptions& options,
            Prompts& prompts);
    MapTool(const MapTool&) = delete;
    MapTool& operator=(const MapTool&) = delete;

    MapPress Press(const PointerState& pointer);
    // True when the selection moved, so the selection is drawn again.
    bool Move(const PointerState& pointer);
    void Release();
    // Puts the mission and its selection back as they were at the press.
    void Cancel();

    // The Delete key: the current flight group, whatever list the main window shows, as one
    // undo step, asking first when confirmDeletes is on with the group named under the
    // question; nothing with an object selected or without a flight group. True when it
    // deleted, so the lists and the map are rebuilt.
    bool DeleteSelectedFG(bool confirmDeletes);

    // The held-button zoom, started by a press that returned ZoomTimer and stopped by the
    // release. A tick gives the zoom bar's new position, from the second tick on.
    std::optional<int> ZoomTick(int zoomBarPosition);
    bool ZoomTimerRunning() const { return zoomTicks_.has_value(); }

    bool Dragging() const { return dragging_; }
    int SelPoint() const { return selPoint_; }

    // A drag leaves the horizontal or the vertical coordinate alone; at most one is down.
    bool LockX = false;
    bool LockY = false;

private:
    MapPress Place(const PointerState& pointer);
    void BeginGesture(const char* label);

    MissionDocument& document_;
    MapViewState& view_;
    MapPaintState& state_;
    const MapPaintOptions& options_;
    Prompts& prompts_;
    bool dragging_ = false;
    int selPoint_ = 0;
    // Ticks since the press, while the zoom timer runs.
    std::optional<int> zoomTicks_;
    // What a cancel puts back besides the mission and its place.
    MapPaintState stateAtPress_;
    int selPointAtPress_ = 0;
};

} // namespace norvik
