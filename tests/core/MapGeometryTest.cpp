/*
 * Pins down the arithmetic between world units and screen pixels, and the zoom, scroll, snap and
 * view rules built on it. 160 units make a kilometre and MapZoom is the number of pixels a
 * kilometre takes, so a point lands at the middle plus its distance from the centre times MapZoom
 * / 160, with vertical values growing upwards. Operations that move the view also record its
 * centre in CentreH and CentreV, and a later zoom works from that record. The step functions are
 * plain integer mappings and are tested as tables around their thresholds.
 */
#include "map/MapGeometry.h"

#include <gtest/gtest.h>

namespace norvik {
namespace {

// The map at its opening size: a scroll box of 771 × 479, so the middle is (385, 239).
MapViewState DesignView()
{
    MapViewState view;
    // The middle is half the area in whole pixels: 771 / 2 gives 385 and 479 / 2 gives 239.
    SetPaintArea(view, 771, 479);
    return view;
}

TEST(MapGeometry, RoundingTakesHalvesToEven)
{
    // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4, and negatives
    // mirror this. std::round would give 3 for 2.5.
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4, 2}, {-2.6, -3}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

TEST(MapGeometry, WorldPointsLandAtZoomPixelsPerKilometreFromTheMiddle)
{
    MapViewState view = DesignView();
    EXPECT_EQ(view.MidX, 385);
    EXPECT_EQ(view.MidY, 239);
    EXPECT_EQ(WorldToScreen(view, 0, 0), (Point{385, 239}));
    // 1 km right and 1 km up at zoom 32.
    EXPECT_EQ(WorldToScreen(view, 160, 160), (Point{417, 207}));
    EXPECT_EQ(ScreenToWorld(view, 417, 207), (WorldPoint{160, 160}));
    // Half pixels go to the even pixel: 1.5 px right gives 386.5, 0.5 px up 238.5.
    view.MapZoom = 16;
    // The rounding applies to the finished coordinate, not to the offset: 1.5 rounded alone would
    // be 2 and put the point at 387 instead of 386.
    EXPECT_EQ(WorldToScreen(view, 15, 5), (Point{386, 238}));
}

TEST(MapGeometry, CentringPutsThePointInTheMiddleAndZoomingKeepsItThere)
{
    MapViewState view = DesignView();
    CentreOn(view, 800, -480);
    EXPECT_EQ(WorldToScreen(view, 800, -480), (Point{385, 239}));
    EXPECT_EQ(view.CentreH, 800);
    EXPECT_EQ(view.CentreV, -480);
    for (const int zoom : {300, 4, 1000, 37}) {
        ApplyZoom(view, zoom);
        EXPECT_EQ(view.MapZoom, zoom);
        EXPECT_EQ(WorldToScreen(view, 800, -480), (Point{385, 239})) << zoom;
        // A point 160 units to the right is one kilometre away, so it stands exactly zoom pixels
        // from the middle at each zoom.
        EXPECT_EQ(WorldToScreen(view, 960, -480), (Point{385 + zoom, 239})) << zoom;
    }
}

TEST(MapGeometry, WheelZoomKeepsThePointUnderThePointer)
{
    MapViewState view = DesignView();
    CentreOn(view, 800, 480);
    // At zoom 32 a pixel is 5 units: 215 right and 139 up of the middle give 800 + 1075 = 1875 and
    // 480 + 695 = 1175.
    const WorldPoint pointed = ScreenToWorld(view, 600, 100);
    for (const int zoom : {ZoomInStep(32), 1000, 4}) {
        ZoomAt(view, zoom, 600, 100);
        EXPECT_EQ(view.MapZoom, zoom);
        const WorldPoint after = ScreenToWorld(view, 600, 100);
        EXPECT_NEAR(after.H, pointed.H, 1e-9) << zoom;
        EXPECT_NEAR(after.V, pointed.V, 1e-9) << zoom;
        // The zoom bar's handler runs again afterwards and keeps it.
        ApplyZoom(view, zoom);
        EXPECT_NEAR(ScreenToWorld(view, 600, 100).H, pointed.H, 1e-9) << zoom;
    }
}

TEST(MapGeometry, ZoomingAfterScrollingKeepsThePointTheBarBroughtToTheMiddle)
{
    MapViewState view = DesignView();
    ApplyZoom(view, 48);
    ApplyXScroll(view, 7); // 7 px right is 23.33 units
    ApplyYScroll(view, -9); // 9 px up is 30 units
    // The centre is kept in whole units, so 23.33 becomes 23 and the next zoom puts exactly 23 in
    // the middle.
    EXPECT_EQ(view.CentreH, 23);
    EXPECT_EQ(view.CentreV, 30);
    ApplyZoom(view, 100);
    const WorldPoint middle = ScreenToWorld(view, view.MidX, view.MidY);
    EXPECT_DOUBLE_EQ(middle.H, 23);
    EXPECT_DOUBLE_EQ(middle.V, 30);
    // Bar positions are the offsets with the sign reversed, rounded to whole pixels: -23 * 100 /
    // 160 = -14.375 gives 14, and 18.75 gives -19.
    EXPECT_EQ(ScrollBarPositions(view), (ScrollPositions{14, -19})); // offsets -14.375, 18.75
}

TEST(MapGeometry, ScrollBarsHoldTheirRange)
{
    MapViewState view = DesignView();
    ApplyZoom(view, 1000);
    // At zoom 1000 this centre is 187500 pixels from the origin, far past the bars' ends. The
    // vertical bar runs opposite to V, so a high centre holds it at -6300.
    CentreOn(view, 30000, 30000);
    EXPECT_EQ(ScrollBarPositions(view), (ScrollPositions{6100, -6300}));
    CentreOn(view, -30000, -30000);
    EXPECT_EQ(ScrollBarPositions(view), (ScrollPositions{-6100, 6300}));
}

TEST(MapGeometry, AResizeKeepsTheMiddlePoint)
{
    MapViewState view = DesignView();
    CentreOn(view, 800, 480);
    // Only the middle moves, to (800, 450). The world point that was at the old middle has to
    // follow it, or resizing the window would scroll the map.
    SetPaintArea(view, 1601, 900);
    EXPECT_EQ(view.MidX, 800);
    EXPECT_EQ(view.MidY, 450);
    EXPECT_EQ(WorldToScreen(view, 800, 480), (Point{800, 450}));
    EXPECT_EQ(ScreenToWorld(view, 800, 450), (WorldPoint{800, 480}));
}

struct StepCase {
    int From;
    int To;
};

// Takes the step as a function pointer so that one loop serves the different zoom tables, and
// prints the starting zoom of a failing row.
void ExpectSteps(int (*step)(int), std::initializer_list<StepCase> cases)
{
    for (const StepCase& c : cases)
        EXPECT_EQ(step(c.From), c.To) << "from " << c.From;
}

// Rows sit on both sides of each change of step. Small zooms grow by two but stop at 16, so 13
// gives 15 and 15 gives 16; later rows stop at 100, 120, 168 and 200 in the same way. 1000 is the
// ceiling and returns itself.
TEST(MapGeometry, ZoomInStepTable)
{
    ExpectSteps(ZoomInStep, {{4, 6},
                             {13, 15},
                             {14, 16},
                             {15, 16},
                             {16, 24},
                             {47, 48},
                             {99, 100},
                             {100, 120},
                             {119, 120},
                             {120, 168},
                             {167, 168},
                             {168, 200},
                             {200, 300},
                             {950, 1000},
                             {1000, 1000}});
}

// Not the exact inverse of zooming in: 950 rises to 1000, but 1000 falls to 900. Above 200 a step
// takes off a full 100 without stopping at 200, so 201 goes to 101, while 200 itself goes to 168.
// The floor is 4.
TEST(MapGeometry, ZoomOutStepTable)
{
    ExpectSteps(ZoomOutStep, {{16, 14},
                              {17, 16},
                              {32, 24},
                              {33, 32},
                              {100, 80},
                              {101, 100},
                              {120, 100},
                              {121, 120},
                              {168, 120},
                              {169, 168},
                              {200, 168},
                              {201, 101},
                              {300, 200},
                              {1000, 900},
                              {5, 4},
                              {4, 4}});
}

// The keys move by 4 below 100 and by 6 from 100 on, cut to the limits: 998 + 6 stops at 1000 and
// 6 - 4 stops at 4.
TEST(MapGeometry, KeyZoomSteps)
{
    ExpectSteps(KeyZoomInStep, {{50, 54}, {99, 103}, {100, 106}, {998, 1000}});
    ExpectSteps(KeyZoomOutStep, {{50, 46}, {99, 95}, {100, 94}, {6, 4}});
}

// Each pair of rows brackets a threshold, the lower value belonging to the next band: 991 gives
// 500 but 990 gives 100. Repeated double clicks from 1000 therefore pass through 500 to 100 and
// end at 4, which stays.
TEST(MapGeometry, DoubleClickZoomTable)
{
    ExpectSteps(DoubleClickZoom, {{1000, 500},
                                  {991, 500},
                                  {990, 100},
                                  {491, 100},
                                  {490, 64},
                                  {201, 64},
                                  {200, 32},
                                  {37, 32},
                                  {36, 16},
                                  {32, 16},
                                  {21, 16},
                                  {20, 8},
                                  {11, 8},
                                  {10, 4},
                                  {4, 4}});
}

TEST(MapGeometry, HeldButtonZoomsByAFifthFromTwelveOn)
{
    struct Case {
        int Position;
        int Zoom;
        int After;
    };
    // Up to 11 the step is one, since a fifth would be lost or small there. From 12 the result is
    // 1.2 times the zoom in whole numbers: 12 gives 14 and 32 gives 38. 998 is held at 1000.
    const Case cases[] = {{10, 10, 11}, {11, 11, 12}, {12, 12, 14}, {32, 32, 38}, {998, 998, 1000}};
    for (const Case& c : cases)
        EXPECT_EQ(HeldZoomStep(c.Position, c.Zoom), c.After) << c.Zoom;
}

TEST(MapGeometry, SnapRoundsThenCutsTowardsZero)
{
    struct Case {
        double World;
        int Step;
        int Snapped;
    };
    // 31.6 rounds to 32 and stays, while 31.4 rounds to 31 and is cut to 16. Cutting is towards
    // zero, so -31 gives -16 and not -32, and with step 1 only the half-to-even rounding shows.
    const Case cases[] = {{31.6, 16, 32}, {31.4, 16, 16}, {-31, 16, -16}, {15.4, 16, 0}, {-15.4, 16, 0},
                          {-40, 32, -32}, {-16, 16, -16}, {79.6, 80, 80}, {8.5, 1, 8},   {-8.5, 1, -8}};
    for (const Case& c : cases)
        EXPECT_EQ(SnapValue(c.World, c.Step), c.Snapped) << c.World << " by " << c.Step;
    // The four settings in world units; 16, 32 and 80 are 0.1, 0.2 and 0.5 km.
    EXPECT_EQ(SnapStep(0), 1);
    EXPECT_EQ(SnapStep(1), 16);
    EXPECT_EQ(SnapStep(2), 32);
    EXPECT_EQ(SnapStep(3), 80);
}

TEST(MapGeometry, ReadoutNamesTheViewsAxesAndShowsSnappedKilometres)
{
    struct Case {
        int MapView;
        double H;
        double V;
        Readout Shown;
    };
    // 0.1 km snap across, none up; zoom 32 is 0.2 px per unit.
    const Case cases[] = {
        {0, 31.6, 40, {"X : 0.20", "Y : 0.25"}},
        {0, -31, -1000, {"X : -0.10", "Y : -6.25"}},
        {1, 15.4, 0, {"X : 0.00", "Z : 0.00"}},
        {2, 160, 4, {"Y : 1.00", "Z : 0.03"}},
        // Beyond the coordinate range the readout holds where a drag holds the point.
        {0, -35120, 40000, {"X : -204.80", "Y : 204.79"}},
    };
    for (const Case& c : cases) {
        MapViewState view = DesignView();
        SetMapView(view, c.MapView);
        view.SnapH = SnapStep(1);
        // Kept as fractions of a pixel on purpose. WorldToScreen would turn 31.6 units, 6.32
        // pixels, into 6 pixels or 30 units, which snaps to 16 instead of 32.
        const double px = view.MidX + c.H * view.MapZoom / 160.0;
        const double py = view.MidY - c.V * view.MapZoom / 160.0;
        EXPECT_EQ(CoordinateReadout(view, px, py), c.Shown) << c.MapView << " " << c.H;
    }
}

TEST(MapGeometry, ViewChangeFollowsTheAutoCentreRule)
{
    // All three coordinates are given because the new view picks the two it needs, here X = 320
    // and Z = 480.
    const std::array<int, 3> start1{320, -160, 480};
    struct Case {
        ViewChangeRule AutoCtr;
        bool WithGroup;
        // Where the world origin of the new X-Z axes and the group's Start 1 land.
        Point Origin;
        Point Group;
    };
    // Before the change X-Y is centred on (800, 480) at zoom 32: offsets (-160, 96).
    const Case cases[] = {
        {ViewChangeRule::CentreMap, true, {385, 239}, {449, 143}},
        {ViewChangeRule::CentreOnCurrentFG, true, {321, 335}, {385, 239}},
        {ViewChangeRule::CentreOnCurrentFG, false, {225, 335}, {289, 239}}, // nothing to centre on: offsets kept
        {ViewChangeRule::ZeroVerticalAxis, true, {225, 239}, {289, 143}}, // horizontal kept, Z = 0 on the middle row
        {ViewChangeRule::NoAdjustment, true, {225, 335}, {289, 239}}, // offsets kept, now meaning X and Z
        {static_cast<ViewChangeRule>(9), true, {225, 335}, {289, 239}}, // a number outside the list keeps them too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "AutoCtr " << static_cast<int>(c.AutoCtr)
                                        << (c.WithGroup ? "" : " without a group"));
        MapViewState view = DesignView();
        CentreOn(view, 800, 480);
        // View 1 is X-Z. Without a group the rule gets an empty optional and must fall back to
        // keeping the offsets.
        ChangeView(view, 1, c.AutoCtr, c.WithGroup ? std::optional(start1) : std::nullopt);
        EXPECT_EQ(view.AxisV, 2);
        EXPECT_EQ(WorldToScreen(view, 0, 0), c.Origin);
        EXPECT_EQ(WorldToScreen(view, start1[0], start1[2]), c.Group);
        // The centre recorded is the point at the middle, so a zoom keeps it there.
        const WorldPoint middle = ScreenToWorld(view, view.MidX, view.MidY);
        ApplyZoom(view, 100);
        EXPECT_EQ(ScreenToWorld(view, view.MidX, view.MidY), middle);
    }
}

TEST(MapGeometry, RuleButtonsChooseTheFirstThatIsDown)
{
    // Several buttons down is settled by argument order, and none down means no adjustment.
    EXPECT_EQ(AutoCtrFromButtons(true, true, true), ViewChangeRule::CentreMap);
    EXPECT_EQ(AutoCtrFromButtons(false, true, true), ViewChangeRule::CentreOnCurrentFG);
    EXPECT_EQ(AutoCtrFromButtons(false, false, true), ViewChangeRule::ZeroVerticalAxis);
    EXPECT_EQ(AutoCtrFromButtons(false, false, false), ViewChangeRule::NoAdjustment);
}

TEST(MapGeometry, ViewsChooseTheirAxes)
{
    MapViewState view;
    // Axis numbers are 0 for X, 1 for Y and 2 for Z, listed as horizontal then vertical for each
    // view.
    const int axes[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (int mapView = 0; mapView < 3; ++mapView) {
        SetMapView(view, mapView);
        EXPECT_EQ(view.MapView, mapView);
        EXPECT_EQ(view.AxisH, axes[mapView][0]);
        EXPECT_EQ(view.AxisV, axes[mapView][1]);
    }
}

} // namespace
} // namespace norvik
