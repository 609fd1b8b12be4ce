/*
 * Turns presses, moves and the delete command on the map into changes to the mission document, the
 * view and the paint state, and leaves redrawing to the caller through its return values. Press
 * converts the pixel to map units, then centres the view, places an item from the palette, picks
 * something or arms the held zoom. A pick or a placement opens a document gesture, which Move
 * edits until Release commits it or Cancel rolls it back; dragging_ marks that span and decides
 * which calls take effect. ZoomTick gives steps only between a press on empty ground and its
 * release.
 */
#include "map/MapTool.h"

#include "model/Latin1.h"
#include "model/ListOperations.h"
#include "model/MissionDocument.h"
#include "model/RowIndex.h"
#include "seams/Prompts.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

namespace norvik {

namespace {

constexpr int Start1Point = 1;
constexpr int LastPoint = 7;
constexpr int FirstObjectSlot = 18;

// The tolerance grows with the zoom in steps, so a point stays easy to hit close up.
struct ToleranceStep {
    // Exclusive: a zoom of exactly 800 already takes the second step.
    int BelowZoom;
    int Units;
};
// Must stay in ascending order, since the first step above the zoom wins; the INT_MAX entry
// catches the zooms from 1500 up.
constexpr ToleranceStep ToleranceSteps[] = {{800, 1200}, {1500, 2400}, {INT_MAX, 3600}};

// An object's pick tolerance does not grow with the zoom.
constexpr int ObjectPickUnits = 1200;

// The object types of palette slots 18 to 24.
constexpr std::uint16_t PaletteObjectTypes[] = {18, 22, 23, 24, 26, 34, 49};

// Gives -1 for an empty list, so a loop up to it runs zero times.
int LastIndex(std::size_t size) { return static_cast<int>(size) - 1; }

// Both comparisons are strict, so a point exactly the tolerance away on either axis is missed.
bool Hit(double h, double v, int pointH, int pointV, int tolerance)
{
    return std::abs(h - pointH) < tolerance && std::abs(v - pointV) < tolerance;
}

bool Shown(const MapPaintState& state, int fgIndex)
{
    return ValidRow(fgIndex, state.FGVisible) && state.FGVisible[static_cast<std::size_t>(fgIndex)];
}

// Keeps picking in line with the display switch: points 2 to 7 can be hit only for the groups
// whose waypoints are switched on.
int LastPickedPoint(const MissionModel& mission, const MapPaintOptions& options, int fgIndex)
{
    const bool all = options.Waypoints == WaypointsShown::All ||
                     (options.Waypoints == WaypointsShown::Current && fgIndex == mission.CurrentFG);
    return all ? LastPoint : Start1Point;
}

// An object's coordinate by axis, 0 X, 1 Y, 2 Z.
constexpr std::int16_t MissionObject::*ObjectAxes[] = {&MissionObject::X, &MissionObject::Y, &MissionObject::Z};

// The question names the group that goes on its second line, as the map's selection box
// shows it, since the main window may show another.
std::string DeleteQuestion(const MissionModel& mission, int fgIndex)
{
    std::string question = "Delete Current Flight Group - Are You Sure?";
    // Entry 0 of FGNames belongs to no flight group, so group 0 has its name in entry 1.
    const auto entry = static_cast<std::size_t>(fgIndex) + 1;
    if (entry < mission.Names.FGNames.size())
        question += "\n" + Latin1ToUtf8(mission.Names.FGNames[entry]);
    return question;
}

} // namespace

bool ExactlyLeft(const PointerState& pointer)
{
    return pointer.Left && !pointer.Right && !pointer.Middle && !pointer.Shift && !pointer.Ctrl && !pointer.Alt;
}

bool ExactlyRight(const PointerState& pointer)
{
    return pointer.Right && !pointer.Left && !pointer.Middle && !pointer.Shift && !pointer.Ctrl && !pointer.Alt;
}

int PickTolerance(int zoom)
{
    // The division is whole: zoom 32 gives 1200 / 32 = 37 units, zoom 799 gives 1, and zoom 800
    // gives 2400 / 800 = 3.
    const ToleranceStep* step = std::find_if(std::begin(ToleranceSteps), std::end(ToleranceSteps),
                                             [zoom](const ToleranceStep& s) { return zoom < s.BelowZoom; });
    return step->Units / zoom;
}

std::optional<MapPick> PickAt(const MissionModel& mission, const MapViewState& view, const MapPaintState& state,
                              const MapPaintOptions& options, WorldPoint at)
{
    const int tolerance = PickTolerance(view.MapZoom);
    // The stored range can outlast a list that has become shorter, so both ends are held to the
    // groups that exist.
    const int lastFG = std::min(state.LastFG, LastIndex(mission.MissionFGs.size()));
    for (int i = std::max(state.FirstFG, 0); i <= lastFG; ++i) {
        if (!Shown(state, i))
            continue;
        const FlightGroup& fg = mission.MissionFGs[static_cast<std::size_t>(i)];
        for (int k = Start1Point; k <= LastPickedPoint(mission, options, i); ++k) {
            const auto slot = static_cast<std::size_t>(k - 1);
            // A point switched off cannot be picked. Points count from 1 but their columns from 0,
            // so Start 1 is read from column 0 of the two axes the view shows.
            if (fg.WPEnabled[slot] != 0 && Hit(at.H, at.V, fg.WP[static_cast<std::size_t>(view.AxisH)][slot],
                                               fg.WP[static_cast<std::size_t>(view.AxisV)][slot], tolerance))
                return MapPick{true, i, k};
        }
    }
    if (!options.ShowObs || options.CurrOnly)
        return std::nullopt;
    const int objectTolerance = ObjectPickUnits / view.MapZoom;
    for (std::size_t j = 0; j < mission.MissionObjects.size(); ++j) {
        const MissionObject& object = mission.MissionObjects[j];
        if (Hit(at.H, at.V, object.*ObjectAxes[view.AxisH], object.*ObjectAxes[view.AxisV], objectTolerance))
            return MapPick{false, static_cast<int>(j), 0};
    }
    return std::nullopt;
}

// With currOnly both ends are the current group. Clearing RangeFollowsLists then keeps the map's
// next activation from widening LastFG to the whole list.
void ApplyCurrOnly(MapPaintState& state, const MissionModel& mission, bool currOnly)
{
    state.FirstFG = currOnly ? mission.CurrentFG : 0;
    state.LastFG = currOnly ? mission.CurrentFG : LastIndex(mission.MissionFGs.size());
    state.RangeFollowsLists = !currOnly;
}

MapTool::MapTool(MissionDocument& document, MapViewState& view, MapPaintState& state, const MapPaintOptions& options,
                 Prompts& prompts)
    : document_(document), view_(view), state_(state), options_(options), prompts_(prompts)
{
}

// A list command's kind, so the main window shows its current item again with the
// coordinates or the new item the map made.
void MapTool::BeginGesture(const char* label)
{
    // Copied before the caller changes the selection, the range or the visibility flags, because
    // Cancel restores these copies; the document's own gesture does not cover them.
    stateAtPress_ = state_;
    selPointAtPress_ = selPoint_;
    document_.Begin(label, {}, MissionDocument::Kind::ListCommand);
    dragging_ = true;
}

MapPress MapTool::Press(const PointerState& pointer)
{
    // A second button pressed during a drag is ignored; another gesture would overwrite the copies
    // that Cancel needs.
    if (dragging_)
        return MapPress::Nothing;
    const WorldPoint at = ScreenToWorld(view_, pointer.X, pointer.Y);
    // Tested before the palette and the picks, so a plain right press centres the view wherever it
    // lands.
    if (ExactlyRight(pointer)) {
        CentreOn(view_, RoundHalfEven(at.H), RoundHalfEven(at.V));
        return MapPress::Centred;
    }
    // The strip is the bottom 20 pixels inside the border: with AreaHeight less the border at 500,
    // it takes Y above 480. It comes before PickAt, so it also takes presses on points lying under
    // it.
    if (options_.PaletOn && pointer.Y > view_.AreaHeight - ScrollBoxBorder - PaletteHeight &&
        pointer.X < PaletteShownWidth)
        return Place(pointer);
    const std::optional<MapPick> pick = PickAt(document_.Model(), view_, state_, options_, at);
    if (!pick) {
        if (!ExactlyLeft(pointer))
            return MapPress::Nothing;
        // Giving the counter a value is what marks the zoom timer as running.
        zoomTicks_ = 0;
        return MapPress::ZoomTimer;
    }
    // Has to precede the selection changes below, so that the saved state still holds the earlier
    // selection.
    BeginGesture(pick->IsFG ? "Move FG Point" : "Move Object");
    state_.SelIsFG = pick->IsFG;
    if (pick->IsFG) {
        document_.MakeCurrentFG(pick->Index);
        selPoint_ = pick->SelPoint;
    } else {
        document_.MakeCurrentObject(pick->Index);
    }
    return MapPress::Picked;
}

MapPress MapTool::Place(const PointerState& pointer)
{
    const MissionModel& mission = document_.Model();
    // X 287 falls in slot 17, the last flight-group cell, and X 288 in slot 18, the first object
    // cell. Press admits X below 398 only, so the highest slot is 24, which is the last entry of
    // PaletteObjectTypes.
    const int slot = static_cast<int>(pointer.X) / PaletteCellWidth;
    const bool flightGroup = slot < FirstObjectSlot;
    // Both refusals come before BeginGesture, so a refused placement leaves no gesture open.
    if (flightGroup && mission.MissionFGs.size() >= MaxFlightGroups) {
        prompts_.ErrorBox("Already 16 Flight Groups");
        return MapPress::Nothing;
    }
    if (!flightGroup && RefuseObjectBeyondTheFile(mission, prompts_))
        return MapPress::Nothing;
    BeginGesture(flightGroup ? "Place FG" : "Place Object");
    const auto team = static_cast<std::uint16_t>(state_.PaletteTeam);
    if (flightGroup) {
        AddNewFG(document_, prompts_);
        // Read after the addition, so it is the position of the new group at the end of the list.
        const int last = LastIndex(mission.MissionFGs.size());
        FlightGroup& fg = document_.ChangeFG(static_cast<std::size_t>(last));
        fg.ShipType = static_cast<std::uint16_t>(slot + 1);
        fg.IFF = team;
        document_.MakeCurrentFG(last);
        selPoint_ = Start1Point;
        state_.LastFG = last;
        state_.RangeFollowsLists = true;
        state_.FGVisible.resize(mission.MissionFGs.size(), true);
        // Set outright because resize fills only the flags it adds; one left by a deleted group
        // may already stand at this position as hidden.
        state_.FGVisible[static_cast<std::size_t>(last)] = true;
        state_.SelIsFG = true;
    } else {
        AddNewObject(document_, prompts_);
        const int last = LastIndex(mission.MissionObjects.size());
        MissionObject& object = document_.ChangeObject(static_cast<std::size_t>(last));
        object.ShipType = PaletteObjectTypes[slot - FirstObjectSlot];
        object.IFF = team;
        document_.MakeCurrentObject(last);
        state_.RangeFollowsLists = true;
        state_.SelIsFG = false;
    }
    // Runs last because it has the final say on the range: with "Curr FG only" on, it narrows the
    // range set above to the current group.
    ApplyCurrOnly(state_, mission, options_.CurrOnly);
    return MapPress::Placed;
}

// Also serves a newly placed item, since Place leaves its gesture open. The lock holds back Start
// 1 alone; the other points and the objects still move.
bool MapTool::Move(const PointerState& pointer)
{
    if (!dragging_ || (state_.SelIsFG && selPoint_ == Start1Point && options_.LockStart1))
        return false;
    const WorldPoint at = ScreenToWorld(view_, pointer.X, pointer.Y);
    // The item takes the snapped pointer position itself, not the distance moved, so it jumps to
    // the pointer on the first move. The axis the view does not show keeps its value.
    const std::int16_t sh = HeldSnapValue(at.H, view_.SnapH);
    const std::int16_t sv = HeldSnapValue(at.V, view_.SnapV);
    const auto axisH = static_cast<std::size_t>(view_.AxisH);
    const auto axisV = static_cast<std::size_t>(view_.AxisV);
    const MissionModel& mission = document_.Model();
    if (state_.SelIsFG) {
        FlightGroup& fg = document_.ChangeFG(static_cast<std::size_t>(mission.CurrentFG));
        const auto slot = static_cast<std::size_t>(selPoint_ - 1);
        if (!LockX)
            fg.WP[axisH][slot] = sh;
        if (!LockY)
            fg.WP[axisV][slot] = sv;
    } else {
        MissionObject& object = document_.ChangeObject(static_cast<std::size_t>(mission.CurrentObject));
        if (!LockX)
            object.*ObjectAxes[view_.AxisH] = sh;
        if (!LockY)
            object.*ObjectAxes[view_.AxisV] = sv;
    }
    return true;
}

void MapTool::Release()
{
    // Comes before the drag test, because a held zoom runs without a drag and must stop here too.
    zoomTicks_.reset();
    if (!dragging_)
        return;
    // Cleared before the commit, so whatever runs in answer to the commit sees no drag in
    // progress.
    dragging_ = false;
    document_.Commit();
}

void MapTool::Cancel()
{
    if (!dragging_)
        return;
    dragging_ = false;
    document_.Cancel();
    state_ = stateAtPress_;
    selPoint_ = selPointAtPress_;
}

bool MapTool::DeleteSelectedFG(bool confirmDeletes)
{
    const MissionModel& mission = document_.Model();
    if (dragging_ || !state_.SelIsFG || mission.MissionFGs.empty())
        return false;
    // A stray key must not delete a flight group unasked.
    if (confirmDeletes && prompts_.AskBox(DeleteQuestion(mission, mission.CurrentFG), AskMode::YesNo) != Answer::Yes)
        return false;
    // Joins the deletion and the new selection into one undo step.
    JoinedGesture step(document_, "Delete FG", {}, MissionDocument::Kind::ListCommand);
    DeleteCurrentFG(document_);
    document_.MakeCurrentFG(mission.CurrentFG);
    step.Commit();
    selPoint_ = Start1Point;
    const int last = LastIndex(mission.MissionFGs.size());
    // Deleting one of five groups leaves last at 3, so a LastFG of 4 is drawn back to 3.
    if (state_.LastFG > last) {
        state_.LastFG = last;
        state_.RangeFollowsLists = true;
    }
    // The flags stay with the list positions; the deletion does not shift them.
    const auto sel = static_cast<std::size_t>(mission.CurrentFG);
    // The group now current must be visible: if it is at position 3 and there are only three
    // flags, the list grows to four.
    if (state_.FGVisible.size() <= sel)
        state_.FGVisible.resize(sel + 1, true);
    state_.FGVisible[sel] = true;
    ApplyCurrOnly(state_, mission, options_.CurrOnly);
    return true;
}

std::optional<int> MapTool::ZoomTick(int zoomBarPosition)
{
    if (!zoomTicks_)
        return std::nullopt;
    // The first step waits for the second tick, so a short click does not zoom.
    if (++*zoomTicks_ < 2)
        return std::nullopt;
    // Only proposes a bar position; the view's zoom is left for the caller to change.
    return HeldZoomStep(zoomBarPosition, view_.MapZoom);
}

} // namespace norvik
