/*
 * Drives MapTool as the map window would, through presses, moves, releases, cancels and timer
 * ticks, and checks what that does to the mission, the view and the undo steps. The fixture shares
 * one mission, view, paint state and set of options between the tool and the test, so a test can
 * change them directly between calls. A press picks an item, places a new one from the palette,
 * centres the view or starts the held zoom. Moves then edit the mission inside an open gesture,
 * which Release turns into one undo step and Cancel takes back. Derived fixtures add the palette
 * and the deleting of flight groups.
 */
#include "map/MapTool.h"

#include "RecordingPrompts.h"
#include "RecordingViews.h"
#include "model/MissionDocument.h"
#include "model/MissionFile.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace norvik {
namespace {

// Display columns as SelPoint numbers: Start 1, Start 2, Start 3, WP 1, WP 2, WP 3, Hyp.
enum Column { S1 = 1, S2, S3, W1, W2, W3, Hyp };

struct Placed {
    Column Where;
    int X;
    int Y;
};

// Starts from the template but clears its points, so only the listed ones are enabled and the rest
// lie at zero. A column number is one above its array slot: W1 is 4 and goes to slot 3. The order
// of the list has no effect.
FlightGroup Group(const std::vector<Placed>& points)
{
    FlightGroup fg = MissionModel::TemplateFG();
    fg.WP = {};
    fg.WPEnabled.fill(0);
    for (const Placed& point : points) {
        const auto slot = static_cast<std::size_t>(point.Where - 1);
        fg.WP[0][slot] = static_cast<std::int16_t>(point.X);
        fg.WP[1][slot] = static_cast<std::int16_t>(point.Y);
        fg.WPEnabled[slot] = 1;
    }
    return fg;
}

MissionObject Object(int x, int y)
{
    MissionObject object;
    object.X = static_cast<std::int16_t>(x);
    object.Y = static_cast<std::int16_t>(y);
    return object;
}

// The map at its opening size, X-Y view at zoom 32 about the origin: the middle is
// (385, 239) and a pixel is 5 map units.
class MapToolTest : public ::testing::Test {
protected:
    // The middle of 771 by 479, halved and rounded down, is the (385, 239) that the pixel checks
    // rely on.
    MapToolTest()
    {
        SetPaintArea(view, 771, 479);
        mission.MissionFGs.clear();
        mission.MissionObjects.clear();
    }

    // Fills the mission directly and not through the document, so the setup leaves no undo step.
    // With no groups LastFG becomes -1, an empty range. The change flags are cleared last, so that
    // MissionChanged afterwards reports only what the tool did.
    void Show(std::vector<FlightGroup> groups, std::vector<MissionObject> objects = {})
    {
        mission.MissionFGs = std::move(groups);
        mission.MissionObjects = std::move(objects);
        state.FGVisible.assign(mission.MissionFGs.size(), true);
        state.FirstFG = 0;
        state.LastFG = static_cast<int>(mission.MissionFGs.size()) - 1;
        RebuildFGNames(mission);
        ClearChangeFlags(mission);
    }

    // The left button held over the world point.
    PointerState LeftAt(double h, double v) const
    {
        // The conversion uses the view as it is at this call, so a test must set the view, zoom or
        // centre before it builds the pointer. At the opening view (800, 400) is pixel (385 + 160,
        // 239 - 80) = (545, 159).
        const Point pixel = WorldToScreen(view, h, v);
        PointerState pointer;
        pointer.X = pixel.X;
        pointer.Y = pixel.Y;
        pointer.Left = true;
        return pointer;
    }

    // Asks PickAt directly, without the tool, so no gesture starts and the selection stays as it
    // was.
    std::optional<MapPick> Pick(double h, double v) const { return PickAt(mission, view, state, options, {h, v}); }

    std::array<std::int16_t, 2> XY(int fg, Column column) const
    {
        const FlightGroup& group = mission.MissionFGs[static_cast<std::size_t>(fg)];
        const auto slot = static_cast<std::size_t>(column - 1);
        return {group.WP[0][slot], group.WP[1][slot]};
    }

    // Goes to the target by way of the midpoint, so a drag always has two moves and a step count
    // of 1 shows that they were joined. A failed assertion leaves only this helper, and the
    // calling test runs on.
    void Drag(double fromH, double fromV, double toH, double toV)
    {
        ASSERT_EQ(tool.Press(LeftAt(fromH, fromV)), MapPress::Picked);
        tool.Move(LeftAt((fromH + toH) / 2, (fromV + toV) / 2));
        tool.Move(LeftAt(toH, toV));
        tool.Release();
    }

    // Members are built in this order, and the document and the tool are given the ones above
    // them. Keep mission first and tool last, or they would be handed objects that do not exist
    // yet.
    MissionModel mission;
    MissionDocument document{mission};
    MapViewState view;
    MapPaintState state;
    MapPaintOptions options;
    RecordingPrompts prompts;
    MapTool tool{document, view, state, options, prompts};
};

TEST(PickTolerance, GrowsInStepsOfTheZoom)
{
    struct Case {
        int zoom;
        int units;
    };
    // The tolerance shrinks as the zoom rises, then jumps up again at 800 and at 1500. Below 800
    // the values fit 1200 / zoom rounded down: 1200 / 32 = 37.5 gives 37, and 1200 / 799 gives 1.
    for (const Case& c :
         {Case{4, 300}, Case{32, 37}, Case{799, 1}, Case{800, 3}, Case{1000, 2}, Case{1499, 1}, Case{1500, 2}})
        EXPECT_EQ(PickTolerance(c.zoom), c.units) << c.zoom;
}

TEST(PointerButtons, ExactlyMeansThatButtonAndNoModifier)
{
    PointerState right;
    right.Right = true;
    EXPECT_TRUE(ExactlyRight(right));
    EXPECT_FALSE(ExactlyLeft(right));
    // The pointer to member lets one loop set each other button and modifier in turn, each on a
    // fresh copy, so every one must spoil the match by itself.
    for (bool PointerState::*extra :
         {&PointerState::Left, &PointerState::Middle, &PointerState::Shift, &PointerState::Ctrl, &PointerState::Alt}) {
        PointerState pointer = right;
        pointer.*extra = true;
        EXPECT_FALSE(ExactlyRight(pointer));
    }
}

TEST_F(MapToolTest, TheLowerFlightGroupAndStartOneWinWhateverIsSelected)
{
    // All three points lie within 10 units of (105, 100), far inside the tolerance of 37, so only
    // the order of precedence decides. Group 1 is current, yet group 0 wins.
    Show({Group({{S1, 100, 100}}), Group({{S1, 110, 100}, {W1, 100, 100}})});
    options.Waypoints = WaypointsShown::All;
    mission.CurrentFG = 1;
    EXPECT_EQ(Pick(105, 100), (MapPick{true, 0, S1}));

    // Both points are 5 units from the pick. Start 1 wins although it is listed second here.
    Show({Group({{W1, 0, 0}, {S1, 10, 0}})});
    EXPECT_EQ(Pick(5, 0), (MapPick{true, 0, S1}));
}

TEST_F(MapToolTest, WaypointsAfterStartOnePickOnlyWhereTheyAreShown)
{
    Show({Group({{S1, 0, 0}, {W1, 800, 0}}), Group({{S1, 0, 800}, {W1, 800, 800}})});
    mission.CurrentFG = 1;
    struct Case {
        WaypointsShown shown;
        int v;
        std::optional<MapPick> hit;
    };
    // Group 1 is current, so Current shows its waypoint at V 800 but not the one of group 0 at V
    // 0. Off hides both.
    for (const Case& c :
         {Case{WaypointsShown::Off, 0, std::nullopt}, Case{WaypointsShown::Off, 800, std::nullopt},
          Case{WaypointsShown::Current, 0, std::nullopt}, Case{WaypointsShown::Current, 800, MapPick{true, 1, W1}},
          Case{WaypointsShown::All, 0, MapPick{true, 0, W1}}}) {
        options.Waypoints = c.shown;
        EXPECT_EQ(Pick(800, c.v), c.hit) << static_cast<int>(c.shown) << " " << c.v;
    }
}

TEST_F(MapToolTest, APickNeedsAnEnabledShownPointInRangeWithinTheTolerance)
{
    Show({Group({{S1, 0, 0}}), Group({{S1, 1000, 0}}), Group({{S1, 2000, 0}, {W1, 2000, 0}})});
    // The tolerance at zoom 32 is 37, and a point must be closer than that on each axis by itself:
    // 36 off on both axes still hits although the straight distance is about 51, while 37 on one
    // axis misses.
    EXPECT_EQ(Pick(36, -36), (MapPick{true, 0, S1}));
    EXPECT_EQ(Pick(37, 0), std::nullopt);
    state.FGVisible[1] = false;
    EXPECT_EQ(Pick(1000, 0), std::nullopt);
    // The range now ends before group 2, so neither its start point nor its waypoint can be picked
    // even with all waypoints shown. The changes add up from here on: group 1 is still hidden.
    state.LastFG = 1;
    options.Waypoints = WaypointsShown::All;
    EXPECT_EQ(Pick(2000, 0), std::nullopt);
    mission.MissionFGs[0].WPEnabled[0] = 0;
    EXPECT_EQ(Pick(0, 0), std::nullopt);
}

TEST_F(MapToolTest, ObjectsPickOnlyAfterEveryPointAndNotForTheCurrentGroupOnly)
{
    // Object 1 lies under the start point and loses to it. Objects 0 and 2 are both 5 units from
    // (505, 5) on each axis, and the lower index wins. A picked object reports 0 as its point.
    Show({Group({{S1, 0, 0}})}, {Object(500, 0), Object(0, 0), Object(500, 10)});
    EXPECT_EQ(Pick(0, 0), (MapPick{true, 0, S1}));
    EXPECT_EQ(Pick(505, 5), (MapPick{false, 0, 0}));
    options.CurrOnly = true;
    EXPECT_EQ(Pick(505, 5), std::nullopt);
    options.CurrOnly = false;
    options.ShowObs = false;
    EXPECT_EQ(Pick(505, 5), std::nullopt);
}

TEST_F(MapToolTest, ADragMovesWaypointOneAndOneUndoPutsItBack)
{
    Show({Group({{S1, 0, 0}, {W1, 800, 400}})});
    options.Waypoints = WaypointsShown::All;
    // The press, both moves and the release must end up as a single step, so one Undo restores the
    // start of the drag and not its midpoint.
    Drag(800, 400, 1600, -800);
    EXPECT_EQ(XY(0, W1), (std::array<std::int16_t, 2>{1600, -800}));
    EXPECT_EQ(XY(0, S1), (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_TRUE(mission.MissionChanged);
    EXPECT_EQ(mission.CurrentFG, 0);
    EXPECT_EQ(tool.SelPoint(), W1);
    EXPECT_FALSE(tool.Dragging());
    EXPECT_EQ(document.StepCount(), 1u);

    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(XY(0, W1), (std::array<std::int16_t, 2>{800, 400}));
    EXPECT_FALSE(document.CanUndo());
}

TEST_F(MapToolTest, AnObjectDragsOnTheViewsAxes)
{
    Show({}, {Object(0, 0)});
    // View 2 shows Y across and Z up, so the press at (0, 300) meets the object by its Y and Z.
    // The drag to (-400, 600) sets those two and leaves X at 0.
    SetMapView(view, 2);
    mission.MissionObjects[0].Z = 300;
    Drag(0, 300, -400, 600);
    const MissionObject& object = mission.MissionObjects[0];
    EXPECT_EQ((std::array<int, 3>{object.X, object.Y, object.Z}), (std::array<int, 3>{0, -400, 600}));
    EXPECT_FALSE(state.SelIsFG);
    EXPECT_EQ(mission.CurrentObject, 0);
    EXPECT_EQ(document.StepCount(), 1u);
}

// The map's selection is the mission's current item, so the main window shows what the
// map picked: the commit tells every view the new place, and the gesture's undo puts the
// place of before back with the data.
TEST_F(MapToolTest, APickMakesTheItemCurrentForEveryWindowAndTheStepTellsIt)
{
    Show({Group({{S1, 0, 0}}), Group({{S1, 800, 0}})}, {Object(0, 800)});
    // Two rows are selected before the press to show that a pick narrows the selection to the one
    // item, and that undo brings back both rows.
    mission.SelectedFGs = {0, 1};
    testing::RecordingViews<MissionChange> views;
    document.AddViews(views);
    ASSERT_EQ(tool.Press(LeftAt(800, 0)), MapPress::Picked);
    EXPECT_EQ(mission.CurrentFG, 1);
    EXPECT_EQ(mission.SelectedFGs, RowSelection{1});
    // The press has already changed the current group, but the views hear nothing until the
    // release commits the gesture.
    EXPECT_TRUE(views.Told.empty());
    tool.Move(LeftAt(1600, 0));
    tool.Release();
    ASSERT_EQ(views.Told.size(), 1u);
    EXPECT_TRUE(views.Told[0].Place);
    EXPECT_TRUE(views.Told[0].FGRows);

    Drag(0, 800, 800, 800);
    EXPECT_FALSE(state.SelIsFG);
    EXPECT_EQ(mission.CurrentObject, 0);
    EXPECT_EQ(mission.SelectedObjects, RowSelection{0});
    EXPECT_EQ(mission.CurrentFG, 1);

    // The first undo takes back the object's drag and the second the group's. Only after the
    // second are the old current group and the two selected rows back.
    ASSERT_TRUE(document.Undo());
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(XY(1, S1), (std::array<std::int16_t, 2>{800, 0}));
    EXPECT_EQ(mission.CurrentFG, 0);
    EXPECT_EQ(mission.SelectedFGs, (RowSelection{0, 1}));
    // The views object is local and the document belongs to the fixture and outlives it, so it
    // must be taken off before the test ends.
    document.RemoveViews(views);
}

TEST_F(MapToolTest, EscapePutsTheMissionAndTheSelectionBack)
{
    Show({Group({{S1, 0, 0}}), Group({{S1, 800, 0}})});
    ASSERT_EQ(tool.Press(LeftAt(800, 0)), MapPress::Picked);
    tool.Move(LeftAt(1600, 800));
    tool.Cancel();
    EXPECT_EQ(XY(1, S1), (std::array<std::int16_t, 2>{800, 0}));
    EXPECT_EQ(mission.CurrentFG, 0);
    EXPECT_FALSE(mission.MissionChanged);
    EXPECT_FALSE(tool.Dragging());
    EXPECT_FALSE(document.CanUndo());
    // Once the drag is cancelled a further move changes nothing and returns false, where a move
    // during a drag returns true.
    EXPECT_FALSE(tool.Move(LeftAt(0, 0)));
}

TEST_F(MapToolTest, TheLocksLeaveTheirCoordinateAlone)
{
    struct Case {
        bool lockX;
        bool lockY;
        bool lockStart1;
        Column column;
        std::array<std::int16_t, 2> after;
    };
    // LockX keeps 100 and lets the other coordinate go to 900; LockY keeps 200. The Start 1 lock
    // holds both coordinates of that point but leaves Waypoint 1 free. Drag also asserts that a
    // locked point can still be picked.
    for (const Case& c : {Case{true, false, false, S1, {100, 900}}, Case{false, true, false, S1, {700, 200}},
                          Case{false, false, true, S1, {100, 200}}, Case{false, false, true, W1, {700, 900}}}) {
        Show({Group({{S1, 100, 200}, {W1, 100, 200}})});
        options.Waypoints = c.column == S1 ? WaypointsShown::Off : WaypointsShown::All;
        // Both points lie on the same spot and Start 1 would win the pick, so it is disabled
        // whenever the waypoint is the one to drag.
        mission.MissionFGs[0].WPEnabled[0] = c.column == S1;
        tool.LockX = c.lockX;
        tool.LockY = c.lockY;
        options.LockStart1 = c.lockStart1;
        Drag(100, 200, 700, 900);
        EXPECT_EQ(XY(0, c.column), c.after) << c.lockX << c.lockY << c.lockStart1 << c.column;
    }
}

TEST_F(MapToolTest, TheLocksHoldAnObjectsScreenAxisInEveryView)
{
    struct Case {
        bool lockX;
        bool lockY;
        std::array<int, 3> after;
    };
    // In the Y-Z view the horizontal screen axis is Y and the vertical one Z; X never moves.
    for (const Case& c :
         {Case{true, false, {50, 100, 900}}, Case{false, true, {50, 700, 200}}, Case{false, false, {50, 700, 900}}}) {
        MissionObject object = Object(50, 100);
        object.Z = 200;
        Show({}, {object});
        SetMapView(view, 2);
        tool.LockX = c.lockX;
        tool.LockY = c.lockY;
        Drag(100, 200, 700, 900);
        const MissionObject& moved = mission.MissionObjects[0];
        EXPECT_EQ((std::array<int, 3>{moved.X, moved.Y, moved.Z}), c.after) << c.lockX << c.lockY;
    }
}

TEST_F(MapToolTest, TheStartOneLockLeavesAnObjectFree)
{
    Show({Group({{S1, 0, 0}})}, {Object(800, 0)});
    options.LockStart1 = true;
    // This drag picks the locked start point without moving it, so the next one shows that the
    // same lock does not reach objects.
    Drag(0, 0, 400, 0);
    Drag(800, 0, 1200, 400);
    EXPECT_EQ(XY(0, S1), (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_EQ(mission.MissionObjects[0].X, 1200);
    EXPECT_EQ(mission.MissionObjects[0].Y, 400);
}

TEST_F(MapToolTest, ADragSnapsTowardsZero)
{
    Show({Group({{S1, 0, 0}})});
    // The two axes get different steps, so a mix-up between them would show in the results.
    view.SnapH = SnapStep(3);
    view.SnapV = SnapStep(1);
    ASSERT_EQ(tool.Press(LeftAt(0, 0)), MapPress::Picked);
    struct Case {
        double px;
        double py;
        std::array<std::int16_t, 2> at;
    };
    // A pixel is 5 units: 39 pixels right is 195, 7 up is 35, 15.5 right is 77.5.
    for (const Case& c : {Case{385 + 39, 239 - 7, {160, 32}}, Case{385 - 39, 239 + 7, {-160, -32}},
                          Case{385 + 15.5, 239 - 3, {0, 0}}}) {
        PointerState pointer = LeftAt(0, 0);
        pointer.X = c.px;
        pointer.Y = c.py;
        EXPECT_TRUE(tool.Move(pointer));
        EXPECT_EQ(XY(0, S1), c.at) << c.px << " " << c.py;
    }
    tool.Release();
}

TEST_F(MapToolTest, ADragBeyondTheRangeHoldsAtItsEnd)
{
    Show({Group({{S1, 0, 0}})});
    // The view is centred again after the zoom, so that the drag starts with the origin in the
    // middle of the paint area.
    ApplyZoom(view, MinMapZoom);
    CentreOn(view, 0, 0);
    ASSERT_EQ(tool.Press(LeftAt(0, 0)), MapPress::Picked);
    struct Case {
        double h;
        double v;
        std::array<std::int16_t, 2> at;
    };
    // Coordinates are 16-bit, so a plain cast of 40000 would wrap to -25536. The tool holds each
    // axis at its own limit instead, and 32760, just inside the range, passes unchanged.
    for (const Case& c : {Case{40000, -40000, {32767, -32768}}, Case{-33000, 33000, {-32768, 32767}},
                          Case{32760, -32760, {32760, -32760}}}) {
        tool.Move(LeftAt(c.h, c.v));
        EXPECT_EQ(XY(0, S1), c.at) << c.h << " " << c.v;
    }
    tool.Release();
}

TEST_F(MapToolTest, TheRightButtonAloneCentresAndAShiftedOnePicks)
{
    Show({Group({{S1, 800, 0}})});
    PointerState pointer = LeftAt(800, 0);
    pointer.Left = false;
    pointer.Right = true;
    pointer.Shift = true;
    EXPECT_EQ(tool.Press(pointer), MapPress::Picked);
    tool.Release();
    // With Shift held the right button picks like the left one, and the view has not moved: the
    // origin is still in the middle.
    EXPECT_EQ(WorldToScreen(view, 0, 0), (Point{385, 239}));

    pointer.Shift = false;
    EXPECT_EQ(tool.Press(pointer), MapPress::Centred);
    // Centring brings the pressed point (800, 0) to the middle and starts no drag.
    EXPECT_EQ(WorldToScreen(view, 800, 0), (Point{385, 239}));
    EXPECT_FALSE(tool.Dragging());
}

TEST_F(MapToolTest, APressOnNothingStartsTheZoomOnlyForTheLeftButtonAlone)
{
    Show({Group({{S1, 0, 0}})});
    PointerState pointer = LeftAt(4000, 0);
    EXPECT_EQ(tool.Press(pointer), MapPress::ZoomTimer);
    // With a modifier held, a press on empty map starts neither the zoom nor a gesture.
    pointer.Ctrl = true;
    EXPECT_EQ(tool.Press(pointer), MapPress::Nothing);
    EXPECT_FALSE(tool.Dragging());
    EXPECT_FALSE(document.InGesture());
}

class MapPlacing : public MapToolTest {
protected:
    MapPlacing() { options.PaletOn = true; }

    // The slot's cell of the palette strip along the paint box's bottom edge.
    PointerState InSlot(int slot, int team)
    {
        // Choosing the pointer also sets the palette's team, so the last InSlot call decides the
        // team of what is placed. Cells are 16 wide and the offset 8 aims at the middle: slot 19
        // is X 312.
        state.PaletteTeam = team;
        PointerState pointer;
        pointer.X = slot * 16 + 8;
        pointer.Y = 479 - 10;
        pointer.Left = true;
        return pointer;
    }
};

TEST_F(MapPlacing, ACraftSlotMakesAFlightGroupOfTheTeamThatFollowsThePointer)
{
    Show({Group({{S1, 0, 0}})});
    ASSERT_EQ(tool.Press(InSlot(0, 2)), MapPress::Placed);
    tool.Move(LeftAt(800, 400));
    tool.Release();
    ASSERT_EQ(mission.MissionFGs.size(), 2u);
    // The reference holds only while the group list keeps its size, so it is not used after the
    // undo below.
    const FlightGroup& placed = mission.MissionFGs[1];
    EXPECT_EQ(placed.ShipType, 1);
    EXPECT_EQ(placed.IFF, 2);
    EXPECT_EQ(XY(1, S1), (std::array<std::int16_t, 2>{800, 400}));
    EXPECT_EQ(XY(1, W1), (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_EQ(mission.CurrentFG, 1);
    EXPECT_EQ(state.LastFG, 1);
    EXPECT_TRUE(state.FGVisible.at(1));
    EXPECT_TRUE(state.SelIsFG);
    EXPECT_EQ(tool.SelPoint(), S1);
    EXPECT_EQ(mission.CurrentFG, 1);
    // Adding the group and moving it belong to the same gesture, so a single undo removes the
    // group altogether.
    EXPECT_EQ(document.StepCount(), 1u);

    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(mission.MissionFGs.size(), 1u);
}

TEST_F(MapPlacing, AnObjectSlotMakesAnObjectOfItsType)
{
    Show({Group({{S1, 0, 0}})});
    struct Case {
        int slot;
        std::uint16_t type;
    };
    // The types do not follow from the slot by a fixed offset: slot 18 gives 18 but slot 19 gives
    // 22. Each press and release is a step of its own, hence seven at the end.
    for (const Case& c :
         {Case{18, 18}, Case{19, 22}, Case{20, 23}, Case{21, 24}, Case{22, 26}, Case{23, 34}, Case{24, 49}}) {
        ASSERT_EQ(tool.Press(InSlot(c.slot, 3)), MapPress::Placed);
        tool.Release();
        const MissionObject& placed = mission.MissionObjects.back();
        EXPECT_EQ(placed.ShipType, c.type) << c.slot;
        EXPECT_EQ(placed.IFF, 3);
        EXPECT_FALSE(state.SelIsFG);
        EXPECT_EQ(mission.CurrentObject, static_cast<int>(mission.MissionObjects.size()) - 1);
    }
    EXPECT_EQ(document.StepCount(), 7u);
}

TEST_F(MapPlacing, NoObjectIsPlacedPastWhatTheFileCounts)
{
    Show({Group({{S1, 0, 0}})});
    mission.MissionObjects.resize(MaxFileRecords);
    // The refusal comes before a gesture is opened, so the user gets one error and neither the
    // list nor the undo steps change.
    EXPECT_EQ(tool.Press(InSlot(19, 0)), MapPress::Nothing);
    EXPECT_EQ(prompts.Texts("error"),
              std::vector<std::string>{"65,535 is the maximum number of Objects a mission file holds"});
    EXPECT_EQ(mission.MissionObjects.size(), MaxFileRecords);
    EXPECT_FALSE(document.InGesture());
    EXPECT_EQ(document.StepCount(), 0u);
}

TEST_F(MapPlacing, ASeventeenthFlightGroupIsRefusedButObjectsStillCome)
{
    // The limit of 16 concerns flight groups only; the object slot pressed afterwards still places
    // its object.
    Show(std::vector<FlightGroup>(MaxFlightGroups, Group({{S1, 0, 0}})));
    EXPECT_EQ(tool.Press(InSlot(5, 0)), MapPress::Nothing);
    EXPECT_EQ(prompts.Texts("error"), std::vector<std::string>{"Already 16 Flight Groups"});
    EXPECT_EQ(mission.MissionFGs.size(), MaxFlightGroups);
    EXPECT_FALSE(document.InGesture());
    EXPECT_EQ(tool.Press(InSlot(19, 0)), MapPress::Placed);
    tool.Release();
    EXPECT_EQ(mission.MissionObjects.size(), 1u);
}

TEST_F(MapPlacing, APressOutsideThePaletteOrWithItHiddenPicks)
{
    Show({Group({{S1, 0, 0}})});
    PointerState pointer = InSlot(0, 0);
    // Slot 24, the last one used, has its middle at 24 * 16 + 8 = 392 and still places. X 398 is
    // already past the strip's end, so the press falls through to the map.
    pointer.X = 398;
    EXPECT_EQ(tool.Press(pointer), MapPress::ZoomTimer);
    // The strip covers the paint box's bottom 20 rows (477 high inside the 479 of the view).
    pointer = InSlot(0, 0);
    pointer.Y = 477 - 20;
    EXPECT_EQ(tool.Press(pointer), MapPress::ZoomTimer);
    // Row 457 belongs to the map and row 458 is the strip's first. The cancel then takes the
    // placed group away again, which is why one group is left at the end.
    pointer.Y = 477 - 19;
    EXPECT_EQ(tool.Press(pointer), MapPress::Placed);
    tool.Cancel();
    options.PaletOn = false;
    EXPECT_EQ(tool.Press(InSlot(0, 0)), MapPress::ZoomTimer);
    EXPECT_EQ(mission.MissionFGs.size(), 1u);
}

TEST_F(MapPlacing, EscapeTakesThePlacedItemAway)
{
    Show({Group({{S1, 0, 0}})});
    ASSERT_EQ(tool.Press(InSlot(3, 1)), MapPress::Placed);
    tool.Cancel();
    EXPECT_EQ(mission.MissionFGs.size(), 1u);
    EXPECT_EQ(mission.CurrentFG, 0);
    // The visibility flag added for the new group goes with it, and the mission no longer counts
    // as having a changed number of items.
    EXPECT_EQ(state.FGVisible.size(), 1u);
    EXPECT_FALSE(MissionCountsChanged(mission));
    EXPECT_FALSE(document.CanUndo());
}

} // namespace
} // namespace norvik

namespace norvik {
namespace {

TEST_F(MapToolTest, TheHeldZoomStepsFromTheSecondTickUntilTheRelease)
{
    Show({Group({{S1, 0, 0}})});
    ASSERT_EQ(tool.Press(LeftAt(4000, 0)), MapPress::ZoomTimer);
    // The first tick only starts the wait and gives no new zoom. The step grows with the zoom
    // passed in: 32 goes to 38, but 10 only to 11.
    EXPECT_EQ(tool.ZoomTick(32), std::nullopt);
    EXPECT_EQ(tool.ZoomTick(32), 38);
    view.MapZoom = 10;
    EXPECT_EQ(tool.ZoomTick(10), 11);
    tool.Release();
    EXPECT_FALSE(tool.ZoomTimerRunning());
    EXPECT_EQ(tool.ZoomTick(10), std::nullopt);
    ASSERT_EQ(tool.Press(LeftAt(0, 0)), MapPress::Picked);
    // A press that picks an item must not leave the zoom running under the drag.
    EXPECT_FALSE(tool.ZoomTimerRunning());
}

class MapDeleting : public MapToolTest {
protected:
    // Three groups told apart by their craft types 1, 2 and 3.
    void ShowThree()
    {
        // The types are set before Show, because Show rebuilds the names from the finished groups.
        std::vector<FlightGroup> groups;
        for (std::uint16_t type : {1, 2, 3}) {
            groups.push_back(Group({{S1, 0, 0}}));
            groups.back().ShipType = type;
        }
        Show(std::move(groups));
    }

    std::vector<int> Types() const
    {
        std::vector<int> types;
        for (const FlightGroup& fg : mission.MissionFGs)
            types.push_back(fg.ShipType);
        return types;
    }
};

TEST_F(MapDeleting, DeletesTheSelectedGroupInObjectModeAsOneStepAfterAsking)
{
    ShowThree();
    mission.FGMode = false;
    mission.CurrentFG = 1;
    // A game text is single bytes; the question shows it as the lists do.
    mission.MissionFGs[1].Name.assign("\xC9"
                                      "cu");
    // The name was changed after Show, so the names must be rebuilt before the question can show
    // it.
    RebuildFGNames(mission);
    prompts.Answers = {Answer::Yes};
    ASSERT_TRUE(tool.DeleteSelectedFG(true));
    // The byte C9 appears as the UTF-8 pair C3 89. The literals are split after the escape because
    // c is a hex digit and would otherwise be read as part of it.
    EXPECT_EQ(prompts.Texts("ask"), std::vector<std::string>{"Delete Current Flight Group - Are You Sure?\nY-W \xC3\x89"
                                                             "cu"});
    EXPECT_EQ(Types(), (std::vector<int>{1, 3}));
    // The index stays 1 but now means the next group, the one of type 3.
    EXPECT_EQ(mission.CurrentFG, 1);
    EXPECT_EQ(tool.SelPoint(), 1);
    EXPECT_EQ(mission.SelectedFGs, RowSelection{1});
    EXPECT_EQ(document.StepCount(), 1u);
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(Types(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(mission.CurrentFG, 1);
    EXPECT_FALSE(mission.FGMode);
}

TEST_F(MapDeleting, DoesNothingUnconfirmedWithAnObjectSelectedOrWithoutGroups)
{
    ShowThree();
    prompts.Answers = {Answer::No};
    EXPECT_FALSE(tool.DeleteSelectedFG(true));
    state.SelIsFG = false;
    EXPECT_FALSE(tool.DeleteSelectedFG(false));
    EXPECT_EQ(Types(), (std::vector<int>{1, 2, 3}));
    Show({});
    state.SelIsFG = true;
    EXPECT_FALSE(tool.DeleteSelectedFG(false));
    // Only the first call asked. The later two passed false, which skips the question, and ended
    // without deleting anything.
    EXPECT_EQ(prompts.Texts("ask").size(), 1u);
    EXPECT_EQ(document.StepCount(), 0u);
}

TEST_F(MapDeleting, TheLastGroupLowersTheRangeAndTheFlagsKeepTheirPositions)
{
    ShowThree();
    state.FGVisible = {false, true, true};
    mission.CurrentFG = 2;
    state.RangeFollowsLists = false;
    ASSERT_TRUE(tool.DeleteSelectedFG(false));
    EXPECT_TRUE(prompts.Texts("ask").empty());
    EXPECT_EQ(mission.CurrentFG, 1);
    EXPECT_EQ(state.LastFG, 1);
    EXPECT_TRUE(state.RangeFollowsLists);
    // The flags belong to positions and not to groups, so three remain for two groups. Do not take
    // the size of FGVisible as the number of groups.
    EXPECT_EQ(state.FGVisible, (std::vector<bool>{false, true, true}));
}

TEST_F(MapDeleting, CurrFGOnlyFollowsTheNewSelection)
{
    ShowThree();
    options.CurrOnly = true;
    mission.CurrentFG = 2;
    // This narrows the range to group 2 before the delete. Afterwards both ends must move to the
    // new current group 1, and the range must not go back to following the lists.
    ApplyCurrOnly(state, mission, true);
    ASSERT_TRUE(tool.DeleteSelectedFG(false));
    EXPECT_EQ(state.FirstFG, 1);
    EXPECT_EQ(state.LastFG, 1);
    EXPECT_FALSE(state.RangeFollowsLists);
}

TEST_F(MapDeleting, TheOnlyGroupIsReset)
{
    Show({Group({{S1, 160, 0}})});
    mission.MissionFGs[0].ShipType = 5;
    ASSERT_TRUE(tool.DeleteSelectedFG(false));
    // Deleting the only group never empties the list: one group remains, no longer of type 5, with
    // its start point reading (160, 0) as before.
    ASSERT_EQ(mission.MissionFGs.size(), 1u);
    EXPECT_NE(mission.MissionFGs[0].ShipType, 5);
    EXPECT_EQ(XY(0, S1), (std::array<std::int16_t, 2>{160, 0}));
}

} // namespace
} // namespace norvik
