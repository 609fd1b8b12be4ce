/*
 * Checks the markers of flight groups on a map. FGCourse turns the leg from Start 1 to WP 1 into
 * sines and cosines of heading and pitch, PlotModelVertex uses them to place one model point in a
 * view, and DrawFGMarker draws a wireframe, a small square or an icon, depending on ship type,
 * point and settings. Heading makes the groups, and the recorded calls are compared with pixels
 * worked out by hand.
 */
#include "wireframe/CraftMarkers.h"
#include "wireframe/CraftIcons.h"
#include "wireframe/WireframeModels.h"
#include "wireframe/WireframeProjection.h"

#include "RecordingCanvas.h"
#include "model/Sides.h"

#include <gtest/gtest.h>

#include <cmath>

namespace norvik {
namespace {

using Line = RecordingCanvas::Line;
using Shape = RecordingCanvas::Shape;
using Copy = RecordingCanvas::Copy;

constexpr Rgb Silver{192, 192, 192};

// A group heading from Start 1 at the origin to WP 1 at the offset.
FlightGroup Heading(unsigned shipType, int dx, int dy, int dz, bool wp1On = true)
{
    FlightGroup fg;
    fg.ShipType = static_cast<std::uint16_t>(shipType);
    // WP is indexed by axis and then by point: point 0 is Start 1, which stays at zero here, and
    // point 3 is WP 1.
    fg.WP[0][3] = static_cast<std::int16_t>(dx);
    fg.WP[1][3] = static_cast<std::int16_t>(dy);
    fg.WP[2][3] = static_cast<std::int16_t>(dz);
    fg.WPEnabled[3] = wp1On ? 1 : 0;
    return fg;
}

TEST(CraftMarkers, CourseFallsBackForADisabledCoincidentOrVerticalFirstLeg)
{
    struct Case {
        const char* what;
        FlightGroup fg;
        double dx, dy, dz;
    };
    // Only the direction of a leg counts, so 1, 0, 0 stands for 160, 0, 0. A leg with no level
    // part would make the heading divide by zero, so X and Y become 1 each; Z is kept unless it is
    // 0 as well, when it becomes 1 too. A disabled WP 1 gives level flight along +Y.
    const Case cases[] = {
        {"WP 1 off", Heading(11, 50, 0, 0, false), 0, 1, 0},
        {"WP 1 on Start 1", Heading(11, 0, 0, 0), 1, 1, 1},
        {"WP 1 above Start 1", Heading(11, 0, 0, 320), 1, 1, 320},
        {"WP 1 below Start 1", Heading(11, 0, 0, -5), 1, 1, -5},
        {"ahead along +X", Heading(11, 160, 0, 0), 1, 0, 0},
        // Any WPEnabled value but 0 counts as on.
        {"WP 1 enabled as 2",
         [] {
             FlightGroup fg = Heading(11, 0, 0, 0);
             fg.WPEnabled[3] = 2;
             return fg;
         }(),
         1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Course course = FGCourse(c.fg);
        const double length = std::sqrt(c.dx * c.dx + c.dy * c.dy + c.dz * c.dz);
        const double lengthXY = std::sqrt(c.dx * c.dx + c.dy * c.dy);
        // Heading is counted from +Y, so its sine belongs to X. For the leg 1, 1, 1 the lengths
        // are √2 and √3, which gives HeadSin 0.707 and PitchSin 0.577.
        EXPECT_DOUBLE_EQ(course.HeadSin, c.dx / lengthXY);
        EXPECT_DOUBLE_EQ(course.HeadCos, c.dy / lengthXY);
        EXPECT_DOUBLE_EQ(course.PitchCos, lengthXY / length);
        EXPECT_DOUBLE_EQ(course.PitchSin, c.dz / length);
    }
}

TEST(CraftMarkers, CourseDifferencesDoNotWrapAt16Bits)
{
    FlightGroup fg = Heading(11, 32767, 0, 0);
    // The difference is 32767 + 32768 = 65535; held in a signed 16-bit number it would be -1 and
    // turn the heading round.
    fg.WP[0][0] = -32768;
    EXPECT_DOUBLE_EQ(FGCourse(fg).HeadSin, 1);
}

TEST(CraftMarkers, EachViewRowPlacesTheModelPointAsItsTableSays)
{
    // Climbing at 45 degrees along +Y at zoom 1000, so a metre is a pixel.
    const Course climbing = FGCourse(Heading(11, 0, 1, 1));
    struct Case {
        int view;
        Point expected;
    };
    // 100 metres forward at 45 degrees are 70.7 level and 70.7 up. View 0 shows the level part
    // upwards, 200 - 70.7 = 129; view 2 shows it to the right, 300 + 70.7 = 371, and the climb
    // upwards.
    const Case cases[] = {{0, {300, 129}}, {2, {371, 129}}};
    for (const Case c : cases) {
        RecordingCanvas canvas(800, 600);
        WireframeState state{canvas, c.view, {300, 200}, 1.0, climbing};
        // With false as the last argument the pen moves without drawing, so the result is read
        // from the pen position.
        PlotModelVertex(state, 0, 100, 0, false);
        EXPECT_EQ(canvas.PenPosition(), c.expected) << "view " << c.view;
        EXPECT_TRUE(canvas.Calls.empty());
    }
}

TEST(CraftMarkers, ContainerAlongXLandsItsFirstVertexPerView)
{
    RecordingCanvas icons(472, 60);
    const Point expected[] = {{307, 196}, {307, 202}, {296, 202}};
    for (int view = 0; view < 3; ++view) {
        RecordingCanvas canvas(800, 600);
        DrawFGMarker(Heading(11, 160, 0, 0), 1, {300, 200}, {icons, view, 200, {}}, canvas);
        const std::vector<Line> lines = canvas.All<Line>();
        ASSERT_EQ(lines.size(), 12u) << "view " << view;
        EXPECT_EQ(lines.front().From, expected[view]) << "view " << view;
        EXPECT_EQ(lines.front().Style, PenStyle::Solid);
        EXPECT_EQ(lines.front().Colour, OtherAzure);
    }
}

TEST(CraftMarkers, ContainerProgrammeKeepsItsMinimumSizeAndShowsTheCentreSquareAbove200)
{
    RecordingCanvas icons(472, 60);
    struct Case {
        int zoom;
        // Holds the scale at that of zoom 100 for smaller zooms: at zoom 50 the offset stays 35 ×
        // 0.1 = 3.5, giving 304, while without the limit 35 × 0.05 = 1.75 gives 302.
        bool limitShrink;
        int firstX;
        bool square;
    };
    // WP 1 ahead along +X, so vertex 1's x is 300 + 35 × the scale.
    const Case cases[] = {
        {50, true, 304, false},  {50, false, 302, false}, {100, true, 304, false},
        {200, true, 307, false}, {201, true, 307, true},
    };
    for (const Case c : cases) {
        SCOPED_TRACE("zoom " + std::to_string(c.zoom));
        RecordingCanvas canvas(800, 600);
        DrawFGMarker(Heading(11, 160, 0, 0), 1, {300, 200},
                     {icons, 0, c.zoom, {false, c.limitShrink, GameEdition::Windows95}}, canvas);
        EXPECT_EQ(canvas.All<Line>().front().From.X, c.firstX);
        const std::vector<Shape> squares = canvas.All<Shape>();
        ASSERT_EQ(squares.size(), c.square ? 1u : 0u);
        if (c.square) {
            const std::vector<Point> corners{{299, 201}, {301, 201}, {301, 199}, {299, 199}};
            EXPECT_EQ(squares[0], (Shape{corners, Silver, PenStyle::Solid, {}}));
        }
        // The pen ends up silver and the brush empty with or without the square, so the group's
        // colour does not carry over into what is drawn next.
        EXPECT_EQ(canvas.PenColour(), Silver);
        EXPECT_FALSE(canvas.Brush());
    }
}

TEST(CraftMarkers, OtherPointsGetAFilledSquareInTheLinkColour)
{
    RecordingCanvas icons(472, 60);
    FlightGroup fg = Heading(4, 10, 0, 0);
    for (const int point : {2, 7, 14}) {
        RecordingCanvas canvas(800, 600);
        DrawFGMarker(fg, point, {50, 60}, {icons, 0, 32, {}}, canvas);
        const Rgb lightRed{255, 140, 140};
        ASSERT_EQ(canvas.Calls.size(), 1u);
        EXPECT_EQ(canvas.All<Shape>().at(0),
                  (Shape{{{49, 61}, {51, 61}, {51, 59}, {49, 59}}, lightRed, PenStyle::Solid, lightRed}));
        // The brush is emptied again after the filled square; otherwise a later outline would be
        // filled too.
        EXPECT_FALSE(canvas.Brush());
    }
}

TEST(CraftMarkers, CraftWithoutAWireframeAreMirroredIconsOredOntoTheCanvas)
{
    RecordingCanvas icons(472, 60);
    struct Case {
        unsigned shipType, iff;
        int point;
        MarkerSettings settings;
        Rect from;
    };
    // The source starts at 19 × type - 19, so type 4 starts at 57, and with IFF 0 the type picks
    // the row. Zoom 300 does not enlarge an icon: the target stays 16 by 20.
    const Case cases[] = {
        {1, 0, 1, {}, {0, 0, 16, 20}}, // X-Wing, rebel row
        {4, 3, 0, {}, {57, 40, 73, 60}}, // point 0 draws the craft, IFF 3 the other row
        {5, 0, 15, {}, {76, 20, 92, 40}}, // and so does point 15
        {11, 0, 1, {true, true, GameEdition::Windows95}, {190, 40, 206, 60}}, // WireframesOff
        {13, 0, 1, {true, true, GameEdition::Windows95}, {228, 0, 244, 20}}, // and a Calamari Cruiser too
    };
    for (const Case c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.shipType));
        FlightGroup fg = Heading(c.shipType, 160, 0, 0);
        fg.IFF = static_cast<std::uint16_t>(c.iff);
        RecordingCanvas canvas(800, 600);
        DrawFGMarker(fg, c.point, {100, 50}, {icons, 0, 300, c.settings}, canvas);
        ASSERT_EQ(canvas.Calls.size(), 1u);
        EXPECT_EQ(canvas.All<Copy>().at(0), (Copy{{107, 40, 91, 60}, &icons, c.from, CopyMode::Or}));
    }
    // By the same sum type 0 would start at -19, left of the sheet, where CopyRect has nothing to
    // copy.
    RecordingCanvas canvas(800, 600);
    DrawFGMarker(Heading(0, 1, 0, 0), 1, {100, 50}, {icons, 0, 32, {}}, canvas);
    EXPECT_TRUE(canvas.Calls.empty()) << "type 0 has no icon";
}

// This table is not interchangeable with BriefingIconColumn: type 17 is icon 24 here but column 17
// there, and type 50 is 24 here but 25 there.
TEST(CraftIcons, ObjectTypesTakeThePaletteIcons)
{
    const std::pair<unsigned, int> cases[] = {{18, 19}, {21, 19}, {22, 20}, {23, 21}, {24, 22}, {25, 18}, {26, 23},
                                              {33, 23}, {34, 24}, {48, 24}, {49, 25}, {50, 24}, {0, 24},  {17, 24}};
    for (const auto& [type, icon] : cases)
        EXPECT_EQ(ObjectIcon(type), icon) << "type " << type;
}

} // namespace
} // namespace norvik
