/*
 * Checks what the map painter draws by giving it a recording canvas and comparing the recorded
 * lines, texts, copies and fills with expected ones. The fixture's painter works on the fixture's
 * own mission, view, state and options, so a test changes those and then calls one drawing method.
 * Calls pile up on a canvas in drawing order, which lets the tests check what lies on top, but
 * also means that a loop has to clear them between cases. Positions follow from the middle at
 * (385, 239) and 32 pixels per kilometre unless a test zooms.
 */
#include "map/MapPainting.h"

#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace norvik {
namespace {

using Line = RecordingCanvas::Line;
using Text = RecordingCanvas::Text;
using Copy = RecordingCanvas::Copy;
using Fill = RecordingCanvas::Fill;

// In the expected calls Green is the Start 1 label, LightGreen the same group's other points and
// links, and Azure an object's name.
constexpr Rgb Green{0, 255, 0};
constexpr Rgb Azure{0, 128, 255};
constexpr Rgb LightGreen{149, 255, 149};
constexpr Rgb Yellow{255, 255, 0};
constexpr Rgb Silver{192, 192, 192};
constexpr Rgb White{255, 255, 255};
constexpr Rgb GhostGrey{61, 59, 56};

// Display columns as slots: Start 1, Start 2, Start 3, WP 1, WP 2, WP 3, Hyp.
enum Slot { S1, S2, S3, W1, W2, W3, Hyp };

// The slot doubles as the second index of WP and the index of WPEnabled, so its order has to match
// the group's point columns.
struct Placed {
    Slot Where;
    int X;
    int Y;
    int Z = 0;
};

FlightGroup Group(const char* name, unsigned shipType, const std::vector<Placed>& points)
{
    FlightGroup fg;
    fg.Name.assign(name);
    fg.ShipType = static_cast<std::uint16_t>(shipType);
    // Switches all points off first, so that only those listed count, whatever a new FlightGroup
    // starts with.
    fg.WPEnabled.fill(0);
    for (const Placed& point : points) {
        fg.WP[0][point.Where] = static_cast<std::int16_t>(point.X);
        fg.WP[1][point.Where] = static_cast<std::int16_t>(point.Y);
        fg.WP[2][point.Where] = static_cast<std::int16_t>(point.Z);
        fg.WPEnabled[point.Where] = 1;
    }
    return fg;
}

// Drops position and colour for the tests that care only about which labels appear and in what
// order.
std::vector<std::string> Characters(const std::vector<Text>& texts)
{
    std::vector<std::string> characters;
    characters.reserve(texts.size());
    for (const Text& text : texts)
        characters.push_back(text.Characters);
    return characters;
}

// The map at its opening size, zoom 32 about the origin: the middle is (385, 239) and a
// kilometre (160 units) is 32 pixels.
class MapPainting : public ::testing::Test {
protected:
    MapPainting()
    {
        SetPaintArea(view, 771, 479);
        mission.MissionFGs.clear();
        mission.MissionObjects.clear();
        // No object is selected unless a case selects one.
        mission.CurrentObject = -1;
        // Redraw draws nothing at all while this is false.
        state.MapReady = true;
    }

    // Replaces the groups and resets what depends on their number: one visible flag each and a
    // range over the whole list. Tests that want a hidden group or a narrower range set it
    // afterwards.
    void Show(std::vector<FlightGroup> groups)
    {
        mission.MissionFGs = std::move(groups);
        state.FGVisible.assign(mission.MissionFGs.size(), true);
        state.FirstFG = 0;
        // The size becomes an int before 1 is taken off, so an empty list gives -1 and an empty
        // range instead of an unsigned wrap.
        state.LastFG = static_cast<int>(mission.MissionFGs.size()) - 1;
    }

    MissionModel mission;
    MapViewState view;
    MapPaintState state;
    MapPaintOptions options;
    RecordingCanvas icons{472, 60};
    RecordingCanvas strip{399, 20};
    // Two pixels smaller each way than the paint area. The middle and the grid's line ends come
    // from the paint area, while canvas edges place the palette and limit what is drawn.
    RecordingCanvas canvas{769, 477};
    // Declared last because it is constructed from the members above, which must exist by then.
    // Later changes to them reach the painter without building a new one.
    MapPainter painter{mission, view, state, options, icons, strip};
};

TEST_F(MapPainting, LinesJoinStart1AndTheWaypointsButNeverStart2Or3)
{
    // Start 1 (385, 239), Start 2 (353, 239), WP 1 (417, 239), WP 2 (417, 207), WP 3 (449, 207),
    // Hyp (449, 175).
    const Point s1{385, 239}, w1{417, 239}, w2{417, 207}, w3{449, 207}, hyp{449, 175};
    // The leg from Start 1 to WP 1 is in each case, solid where the legs between waypoints are
    // dotted and the one to Hyp is dashed and white.
    const Line solid{s1, w1, LightGreen, PenStyle::Solid};
    struct Case {
        const char* what;
        bool wpsOn, showHyp, wp2On;
        std::vector<Line> lines;
    };
    // A point left out does not break the chain: its neighbours are joined directly. Without WP 2
    // the line runs from WP 1 to WP 3, and with WPs 1 to 3 unlinked it runs from WP 1 straight to
    // Hyp.
    const std::vector<Case> cases = {
        {"all linked",
         true,
         true,
         true,
         {solid,
          {w1, w2, LightGreen, PenStyle::Dotted},
          {w2, w3, LightGreen, PenStyle::Dotted},
          {w3, hyp, White, PenStyle::Dashed}}},
        {"WPs 1-3 unlinked", false, true, true, {solid, {w1, hyp, White, PenStyle::Dashed}}},
        {"hyperspace unlinked",
         true,
         false,
         true,
         {solid, {w1, w2, LightGreen, PenStyle::Dotted}, {w2, w3, LightGreen, PenStyle::Dotted}}},
        {"WP 2 off",
         true,
         true,
         false,
         {solid, {w1, w3, LightGreen, PenStyle::Dotted}, {w3, hyp, White, PenStyle::Dashed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Placed> points = {{S1, 0, 0},   {S2, -160, 0},  {S3, 0, -160},
                                      {W1, 160, 0}, {W3, 320, 160}, {Hyp, 320, 320}};
        // Added after the others only for convenience; points are stored by slot, so the order of
        // this list has no effect on the lines.
        if (c.wp2On)
            points.push_back({W2, 160, 160});
        Show({Group("Red", 1, points)});
        options.WPsOn = c.wpsOn;
        options.ShowHyp = c.showHyp;
        canvas.Calls.clear();
        painter.DrawLinks(0, canvas);
        EXPECT_EQ(canvas.All<Line>(), c.lines);
    }
}

TEST_F(MapPainting, AGroupWithOnlyStart1ShowsItsMarkerAndNameButNoLine)
{
    Show({Group("Red", 1, {{S1, 0, 0}})});
    // No group is current, which keeps the selection bracket out of the line list that has to be
    // empty.
    mission.CurrentFG = -1;
    options.Waypoints = WaypointsShown::All;
    painter.DrawFG(0, canvas);
    EXPECT_TRUE(canvas.All<Line>().empty());
    // Start 1 labels carry three blanks before the name, and the single copy is the ship's icon.
    EXPECT_EQ(Characters(canvas.All<Text>()), std::vector<std::string>{"   Red"});
    EXPECT_EQ(canvas.All<Copy>().size(), 1u);
}

TEST_F(MapPainting, VisibilityFlagsAloneDecideWhichGroupsAreDrawn)
{
    // As a side filter leaves them: a rebel group hidden, the imperial groups still shown.
    FlightGroup imperial = Group("Imp", 1, {{S1, 0, 0}});
    imperial.IFF = 2;
    Show({Group("Reb", 1, {{S1, 0, 0}}), imperial, imperial});
    // Side flags are left alone, so the group can only be missing because its own flag is false.
    state.FGVisible = {false, true, true};
    mission.CurrentFG = 2;
    RecordingCanvas paintBox(769, 477);
    painter.Redraw(canvas, paintBox);
    // Two names, not three: the selected group 2 is held back for the end and not painted twice.
    EXPECT_EQ(Characters(canvas.All<Text>()), (std::vector<std::string>{"   Imp", "   Imp"}));
}

TEST_F(MapPainting, ALargeShipAtStart1IsItsWireframeAtTheMapZoom)
{
    Show({Group("Box", 11, {{S1, 0, 0}, {W1, 160, 0}})});
    // Otherwise the bracket's eight lines would join the count below.
    mission.CurrentFG = -1;
    ApplyZoom(view, 200);
    painter.DrawFG(0, canvas);
    const std::vector<Line> lines = canvas.All<Line>();
    ASSERT_EQ(lines.size(), 12u);
    // Start 1 stays at (385, 239) at any zoom here, so the first edge begins seven pixels right of
    // it and four above.
    EXPECT_EQ(lines.front().From, (Point{392, 235}));
}

TEST_F(MapPainting, DistancesAddUpTheLegsBelowEachPoint)
{
    options.Waypoints = WaypointsShown::All;
    options.ShowDistances = true;
    // The legs Start 1 to WP 1, WP 1 to WP 2 and WP 2 to Hyp are 160 units each, giving 1, 2 and 3
    // km. Start 2 also lies a kilometre from Start 1 but is not on the route, so it reads 0.00.
    const std::vector<Placed> points = {{S1, 0, 0}, {S2, 0, -160}, {W1, 160, 0}, {W2, 160, 160}, {Hyp, 160, 320}};
    // Both groups have the same points, which leaves the ship type as the only reason for a
    // difference between them.
    Show({Group("Red", 1, points), Group("Red", 0, points)});
    painter.DrawFG(0, canvas);
    std::vector<Text> distances;
    for (const Text& text : canvas.All<Text>())
        if (text.Characters.ends_with("km "))
            distances.push_back(text);
    // Hyp (417, 175), WP 2 (417, 207), WP 1 (417, 239), Start 2 (385, 271), each 5 right and 7 down.
    const std::vector<Text> expected = {{{422, 182}, "3.00km ", LightGreen},
                                        {{422, 214}, "2.00km ", LightGreen},
                                        {{422, 246}, "1.00km ", LightGreen},
                                        {{390, 278}, "0.00km ", LightGreen}};
    EXPECT_EQ(distances, expected);

    canvas.Calls.clear();
    painter.DrawFG(1, canvas);
    for (const Text& text : canvas.All<Text>())
        EXPECT_FALSE(text.Characters.ends_with("km ")) << "type 0 shows no distance";
}

// Points are labelled from the last one back to Start 1, and the player mark follows. With the
// current group only, waypoint labels lose the group's name but Start 1 keeps it. With names off
// the texts are still drawn as two blanks. Ghost text greys the labels and leaves the mark silver.
TEST_F(MapPainting, LabelsFollowNamesCurrentOnlyAndGhostText)
{
    options.Waypoints = WaypointsShown::All;
    struct Case {
        const char* what;
        bool namesOn, currOnly, ghost;
        std::vector<Text> texts;
    };
    // WP 1 (417, 239), Start 2 (353, 239), Start 1 (385, 239), labels 6 up.
    const std::vector<Case> cases = {
        {"names",
         true,
         false,
         false,
         {{{417, 233}, "  w 1 Red", LightGreen},
          {{353, 233}, "  Start 2 Red", LightGreen},
          {{385, 233}, "   Red", Green},
          {{382, 245}, "p", Silver}}},
        {"current group only",
         true,
         true,
         false,
         {{{417, 233}, "  w 1", LightGreen},
          {{353, 233}, "  Start 2", LightGreen},
          {{385, 233}, "   Red", Green},
          {{382, 245}, "p", Silver}}},
        {"names off",
         false,
         false,
         false,
         {{{417, 233}, "  ", LightGreen},
          {{353, 233}, "  ", LightGreen},
          {{385, 233}, "  ", Green},
          {{382, 245}, "p", Silver}}},
        {"ghost names",
         true,
         false,
         true,
         {{{417, 233}, "  w 1 Red", GhostGrey},
          {{353, 233}, "  Start 2 Red", GhostGrey},
          {{385, 233}, "   Red", GhostGrey},
          {{382, 245}, "p", Silver}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlightGroup red = Group("Red", 1, {{S1, 0, 0}, {S2, -160, 0}, {W1, 160, 0}});
        // Adds the silver "p", three pixels left of Start 1 and six below it.
        red.PlrPos = 1;
        Show({red});
        options.NamesOn = c.namesOn;
        options.CurrOnly = c.currOnly;
        options.GhostText = c.ghost;
        canvas.Calls.clear();
        painter.DrawFG(0, canvas);
        EXPECT_EQ(canvas.All<Text>(), c.texts);
    }
}

TEST_F(MapPainting, TheSelectionBracketIsAsymmetricAndKeepsThePenStyle)
{
    Show({Group("Red", 1, {{S1, 0, 0}, {W1, 160, 0}, {Hyp, 160, 160}})});
    // A bracket needs both a current group and SelIsFG; the end of the test turns the second off.
    mission.CurrentFG = 0;
    struct Case {
        WaypointsShown waypoints;
        PenStyle style;
    };
    // The hyperspace line leaves the pen dashed; without lines the canvas's style stays.
    const Case cases[] = {{WaypointsShown::All, PenStyle::Dashed}, {WaypointsShown::Off, PenStyle::Dotted}};
    for (const Case c : cases) {
        options.Waypoints = c.waypoints;
        canvas.Calls.clear();
        // Sets a style that the painter would not leave behind itself, so the Off case can show
        // that it survives. In the All case the links run from solid to dashed and replace it.
        canvas.SetPenStyle(PenStyle::Dotted);
        painter.DrawFG(0, canvas);
        const std::vector<Line> lines = canvas.All<Line>();
        ASSERT_GE(lines.size(), 8u);
        // The bracket comes after the links and the marker, so it is the last eight lines however
        // many precede it.
        const std::vector<Line> bracket(lines.end() - 8, lines.end());
        const auto yellow = [&](Point from, Point to) { return Line{from, to, Yellow, c.style}; };
        // Around (385, 239) the corners reach 8 left, 8 up, 7 right and 8 down, and the arms are 2
        // to 4 pixels long, so the shape cannot be had by mirroring one corner.
        const std::vector<Line> expected = {yellow({377, 234}, {377, 231}), yellow({377, 231}, {380, 231}),
                                            yellow({390, 231}, {392, 231}), yellow({392, 231}, {392, 235}),
                                            yellow({392, 244}, {392, 247}), yellow({392, 247}, {389, 247}),
                                            yellow({379, 247}, {377, 247}), yellow({377, 247}, {377, 243})};
        EXPECT_EQ(bracket, expected);
    }
    // The last case left waypoints off, so a line drawn now could only be the bracket.
    state.SelIsFG = false;
    canvas.Calls.clear();
    painter.DrawFG(0, canvas);
    EXPECT_TRUE(canvas.All<Line>().empty()) << "no bracket while an object is selected";
}

TEST_F(MapPainting, ObjectsAreMirroredOredIconsWithTheirNames)
{
    MissionObject mine;
    mine.Name.assign("Mine");
    mine.ShipType = 25;
    mine.X = 160;
    mine.Y = 160;
    mine.Z = -160;
    mission.MissionObjects = {mine};
    // Selected, with SelIsFG false, so that the bracket belongs to the object.
    mission.CurrentObject = 0;
    state.SelIsFG = false;
    struct Case {
        int mapView;
        Point at;
    };
    // X-Y uses X and Y, Y-Z uses Y and Z.
    const Case cases[] = {{0, {417, 207}}, {2, {417, 271}}};
    // In view 2, Y = 160 puts the object 32 pixels right and Z = -160 puts it 32 pixels down, at
    // (417, 271).
    for (const Case c : cases) {
        SetMapView(view, c.mapView);
        canvas.Calls.clear();
        painter.DrawObject(0, canvas);
        ASSERT_EQ(canvas.All<Text>().size(), 1u);
        EXPECT_EQ(canvas.All<Text>()[0], (Text{{c.at.X, c.at.Y - 6}, "   Mine", Azure}));
        // Type 25 takes icon 18; IFF 0 the other row.
        const Rect mirrored{c.at.X + 7, c.at.Y - 10, c.at.X - 9, c.at.Y + 10};
        // The destination's left edge is greater than its right edge, 16 pixels apart, and that
        // reversal is what mirrors the icon. Icons start every 19 columns on the sheet, so icon 18
        // is at 17 * 19 = 323. Or keeps the background where the icon is black.
        EXPECT_EQ(canvas.All<Copy>(), (std::vector<Copy>{{mirrored, &icons, {323, 40, 339, 60}, CopyMode::Or}}));
        EXPECT_EQ(canvas.All<Line>().size(), 8u) << "the bracket";
    }
    canvas.Calls.clear();
    // One object exists, so -1 and 1 are just outside the list at either end and have to be
    // ignored.
    painter.DrawObject(-1, canvas);
    painter.DrawObject(1, canvas);
    EXPECT_TRUE(canvas.Calls.empty());
}

// The left margin is much wider than the right one because a name runs rightwards from its object:
// 500 pixels left of the middle is off the canvas, yet the object is still drawn. Above and below,
// the cut lies between 262 and 264 pixels from the middle.
TEST_F(MapPainting, AnObjectFarOffTheMapDrawsNothingButOneWhoseNameReachesInIsDrawn)
{
    MissionObject mine;
    mine.Name.assign("Mine");
    mission.MissionObjects = {mine};
    struct Case {
        int x;
        int y;
        bool drawn;
    };
    // In pixels from the middle (385, 239) of the 769 x 477 map at zoom 32, 0.2 pixels a unit.
    const Case cases[] = {{-500, 0, true}, {-1400, 0, false}, {394, 0, true},  {396, 0, false},
                          {0, 262, true},  {0, 264, false},   {0, -262, true}, {0, -264, false}};
    for (const Case c : cases) {
        // A pixel is 5 units at this zoom; even -1400 pixels gives -7000, which fits a 16-bit
        // coordinate.
        mission.MissionObjects[0].X = static_cast<std::int16_t>(c.x * 5);
        mission.MissionObjects[0].Y = static_cast<std::int16_t>(c.y * 5);
        canvas.Calls.clear();
        painter.DrawObject(0, canvas);
        EXPECT_EQ(!canvas.Calls.empty(), c.drawn) << c.x << ", " << c.y;
    }
}

TEST_F(MapPainting, RedrawDrawsLowerGroupsOnTopAndTheSelectionLast)
{
    Show({Group("Zero", 1, {{S1, 0, 0}}), Group("One", 1, {{S1, 160, 0}}), Group("Two", 1, {{S1, 320, 0}})});
    // A group from the middle of the list is selected, so painting it last cannot be mistaken for
    // plain list order.
    mission.CurrentFG = 1;
    state.PaletteTeam = 2;
    options.PaletOn = true;
    RecordingCanvas paintBox(769, 477);
    painter.Redraw(canvas, paintBox);
    std::vector<std::string> order;
    for (const RecordingCanvas::Call& call : canvas.Calls) {
        if (const Text* text = std::get_if<Text>(&call))
            order.push_back(text->Characters);
        // Ship icons are copies as well, so only the source tells the palette strip from them.
        if (const Copy* copy = std::get_if<Copy>(&call); copy && copy->Source == &strip)
            order.push_back("palette");
    }
    // Unselected groups go from the highest index down, which leaves lower ones on top. The
    // palette and its team name cover them, and the selected group covers everything.
    EXPECT_EQ(order, (std::vector<std::string>{"   Two", "   Zero", "palette", "   Imperial", "   One"}));
    // Black over the whole canvas comes first, or the previous frame would show through.
    EXPECT_EQ(std::get<Fill>(canvas.Calls.front()), (Fill{{0, 0, 769, 477}, {0, 0, 0}}));
    const Rect all{0, 0, 769, 477};
    // The paint box gets one copy of the finished canvas and no drawing of its own, so a
    // half-drawn map is not shown.
    EXPECT_EQ(paintBox.Calls, (std::vector<RecordingCanvas::Call>{Copy{all, &canvas, all, CopyMode::Copy}}));

    state.MapReady = false;
    canvas.Calls.clear();
    paintBox.Calls.clear();
    painter.Redraw(canvas, paintBox);
    EXPECT_TRUE(canvas.Calls.empty());
    EXPECT_TRUE(paintBox.Calls.empty());
}

TEST_F(MapPainting, CurrentGroupOnlyShowsItsHeadingAndKeepsTheObjects)
{
    Show({Group("Zero", 1, {{S1, 0, 0}, {W1, 160, 0}}), Group("One", 1, {{S1, 160, 0}, {W1, 320, 0}})});
    mission.MissionObjects = {MissionObject{}};
    mission.CurrentFG = 1;
    // Keeps group 0 out even though its visibility flag is still true.
    state.FirstFG = state.LastFG = 1;
    options.CurrOnly = true;
    options.LockStart1 = true;
    // Group 1 is the current one, so its WP 1 is labelled under this setting.
    options.Waypoints = WaypointsShown::Current;
    RecordingCanvas paintBox(769, 477);
    painter.Redraw(canvas, paintBox);
    const std::vector<Text> texts = canvas.All<Text>();
    // Stops the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], (Text{{301, 3}, "[Current FG only]", Yellow}));
    EXPECT_EQ(texts[1], (Text{{390, 3}, "[Start Pt 1 Locked]", Yellow}));
    // The unnamed object leaves just the three blanks. It is drawn before the group and is not
    // affected by the narrowed range.
    EXPECT_EQ(Characters({texts.begin() + 2, texts.end()}), (std::vector<std::string>{"   ", "  w 1", "   One"}));
}

// A drag frame copies the saved background to the canvas, draws the selection over it and copies
// the result to the paint box. The other groups are not drawn again, which is why only one name
// appears.
TEST_F(MapPainting, ADragFrameDrawsTheSelectionOverTheSavedBackground)
{
    Show({Group("Zero", 1, {{S1, 0, 0}}), Group("One", 1, {{S1, 160, 0}})});
    mission.CurrentFG = 1;
    // Group 1 is hidden and still drawn, so the selection ignores its visibility flag here.
    state.FGVisible = {true, false};
    RecordingCanvas backBuffer(769, 477), paintBox(769, 477);
    painter.RedrawSelection(backBuffer, canvas, paintBox);
    const Rect all{0, 0, 769, 477};
    EXPECT_EQ(std::get<Copy>(canvas.Calls.front()), (Copy{all, &backBuffer, all, CopyMode::Copy}));
    EXPECT_EQ(Characters(canvas.All<Text>()), std::vector<std::string>{"   One"});
    EXPECT_EQ(paintBox.All<Copy>(), (std::vector<Copy>{{all, &canvas, all, CopyMode::Copy}}));
}

TEST_F(MapPainting, ThePaletteStripSitsBottomLeftInASilverFrame)
{
    options.PaletOn = true;
    state.PaletteTeam = 3;
    painter.DrawOthers(canvas);
    // The strip is placed from the canvas's lower edge: 477 - 20 = 457. The frame runs one row
    // above it, at 456, and down column 399, where the team's name starts.
    EXPECT_EQ(canvas.All<Copy>(), (std::vector<Copy>{{{0, 457, 398, 477}, &strip, {0, 0, 398, 20}, CopyMode::Copy}}));
    EXPECT_EQ(canvas.All<Line>(), (std::vector<Line>{{{0, 456}, {399, 456}, Silver, PenStyle::Solid},
                                                     {{399, 456}, {399, 477}, Silver, PenStyle::Solid}}));
    EXPECT_EQ(canvas.All<Text>(), (std::vector<Text>{{{399, 460}, "   Neutral", Silver}}));
}

TEST_F(MapPainting, PaletteCellsTakeTheTeamRowOrEachTypesOwnSide)
{
    struct Case {
        int team;
        int cell;
        Rect from;
    };
    // A team other than 0 fixes the sheet row for all cells: 20 for team 2, 0 for team 1. Team 0
    // lets each ship type use its own row, so cells 0, 3 and 8 come from rows 0, 20 and 40. The
    // column is 19 times the cell, as in 20 * 19 = 380.
    const Case cases[] = {
        {2, 0, {0, 20, 16, 40}},    {1, 20, {380, 0, 396, 20}}, {0, 0, {0, 0, 16, 20}},      {0, 3, {57, 20, 73, 40}},
        {0, 8, {152, 40, 168, 60}}, {0, 12, {228, 0, 244, 20}}, {0, 20, {380, 40, 396, 60}},
    };
    for (const Case c : cases) {
        SCOPED_TRACE("team " + std::to_string(c.team) + ", cell " + std::to_string(c.cell));
        // A new canvas per case keeps the copy count exact and the cell number equal to the index
        // of its copy.
        RecordingCanvas palette(399, 20);
        BuildPalette(palette, icons, c.team);
        const std::vector<Copy> copies = palette.All<Copy>();
        // Cell 25 lies beyond the sheet's 472 columns.
        ASSERT_EQ(copies.size(), 25u);
        // Cells are 16 pixels apart on the strip and mirrored, so the left edge is the greater
        // one. Cell 0 spans 14 down to -2 and loses two columns at the strip's edge.
        const int left = 16 * c.cell + 14;
        EXPECT_EQ(copies[static_cast<std::size_t>(c.cell)],
                  (Copy{{left, 0, left - 16, 20}, &icons, c.from, CopyMode::Copy}));
    }
}

TEST_F(MapPainting, TheGridMarksEveryKilometreAndBrightensZeroAndEveryFifth)
{
    options.GridOn = true;
    painter.DrawBase(canvas);
    const std::vector<Line> lines = canvas.All<Line>();
    // Columns -12 to 12 over the 769 pixels, rows -7 to 7 over the 477.
    ASSERT_EQ(lines.size(), 25u + 15u);
    // Zero means the line through the world origin and fifth every fifth kilometre from it, in
    // either direction.
    const Rgb zero{125, 59, 57}, fifth{77, 43, 41}, other{45, 27, 24};
    struct Case {
        // Columns come first, from left to right, then rows from top to bottom. Column 0 of the
        // world is therefore index 12, five kilometres right is 17 at 385 + 160 = 545, and the row
        // through the origin is 25 + 7.
        std::size_t index;
        Line line;
    };
    const Case cases[] = {
        {0, {{1, 0}, {1, 479}, other, PenStyle::Solid}},
        {12, {{385, 0}, {385, 479}, zero, PenStyle::Solid}},
        {13, {{417, 0}, {417, 479}, other, PenStyle::Solid}},
        {17, {{545, 0}, {545, 479}, fifth, PenStyle::Solid}},
        {7, {{225, 0}, {225, 479}, fifth, PenStyle::Solid}},
        {25 + 7, {{0, 239}, {771, 239}, zero, PenStyle::Solid}},
        {25 + 2, {{0, 79}, {771, 79}, fifth, PenStyle::Solid}},
        {25 + 8, {{0, 271}, {771, 271}, other, PenStyle::Solid}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lines[c.index], c.line) << "line " << c.index;
}

TEST_F(MapPainting, EveryPlayerPositionMarksTheGroupWithAP)
{
    struct Case {
        std::uint16_t plrPos;
        bool marked;
    };
    // Any value but zero marks the group, and larger ones do not change the mark or add another.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{4, true}}) {
        FlightGroup red = Group("Red", 1, {{S1, 0, 0}});
        red.PlrPos = c.plrPos;
        Show({red});
        canvas.Calls.clear();
        painter.DrawFG(0, canvas);
        const std::vector<Text> texts = canvas.All<Text>();
        const bool marked = std::find(texts.begin(), texts.end(), Text{{382, 245}, "p", Silver}) != texts.end();
        EXPECT_EQ(marked, c.marked) << "PlrPos " << c.plrPos;
        // Only Start 1 is enabled, so its name is the one other text and the total also rules out
        // a second mark.
        EXPECT_EQ(texts.size(), c.marked ? 2u : 1u) << "PlrPos " << c.plrPos;
    }
}

} // namespace
} // namespace norvik
