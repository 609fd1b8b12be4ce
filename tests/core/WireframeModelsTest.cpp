/*
 * Checks the ship outlines that ModelOf returns for a ship type and game edition, then the lines
 * and squares DrawFGMarker makes of them on a RecordingCanvas, and finally a whole repaint through
 * MapPainter. An outline is one run of vertices: a pen-up vertex starts a polyline, and each
 * pen-down vertex draws a line from the vertex before it. A model therefore draws as many outline
 * lines as it has vertices less polylines, which the repaint test counts on.
 */
#include "wireframe/WireframeModels.h"
#include "map/MapPainting.h"
#include "wireframe/CraftMarkers.h"

#include "RecordingCanvas.h"
#include "model/Sides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace norvik {
namespace {

using Line = RecordingCanvas::Line;
using Shape = RecordingCanvas::Shape;
using Vertex = std::array<int, 3>;

constexpr Rgb Silver{192, 192, 192};
constexpr GameEdition Dos = GameEdition::Dos;
constexpr GameEdition Windows95 = GameEdition::Windows95;

// The expected figures of one model. Vertices includes the pen-up starts, so the container with 16
// vertices in 4 polylines draws 12 lines.
struct ModelFacts {
    const char* Ship;
    unsigned ShipType;
    GameEdition XWVersion;
    int Threshold;
    int Polylines;
    int Vertices;
    std::array<int, 6> Extents; // x, y and z, each lowest and highest
    // Vertices that must occur somewhere in the outline, in any order; an empty list asks for
    // none.
    std::vector<Vertex> TellingRows;
};

// Types 13 and 15 have a row for each edition, as their models differ. The DOS corvette has the
// Windows 95 counts, and its y extents -110 and 43 are -99 and 54 less 11.
const ModelFacts Models[] = {
    {"Container", 11, Windows95, 100, 4, 16, {-19, 19, -35, 35, -10, 10}, {{19, 35, -10}, {-10, 28, 10}}},
    {"Freighter", 12, Windows95, 96, 10, 42, {-37, 37, -60, 60, -17, 17}, {}},
    {"Calamari Cruiser DOS", 13, Dos, 11, 6, 72, {-245, 245, -785, 600, -93, 12}, {{0, 600, -20}, {0, -785, -20}}},
    {"Calamari Cruiser Windows 95", 13, Windows95, 11, 16, 151, {-275, 275, -700, 600, -93, 45}, {{0, 600, -20}}},
    {"Nebulon B Frigate",
     14,
     Windows95,
     40,
     10,
     93,
     {-44, 44, -144, 231, -136, 20},
     {{11, 231, 0}, {8, 181, -136}, {0, -144, -54}}},
    {"Corellian Corvette Windows 95",
     15,
     Windows95,
     73,
     19,
     115,
     {-33, 33, -99, 54, -15, 15},
     {{0, 54, 5}, {33, -99, 15}}},
    {"Corellian Corvette DOS", 15, Dos, 73, 19, 115, {-33, 33, -110, 43, -15, 15}, {}},
    {"Imperial Star Destroyer",
     16,
     Windows95,
     8,
     17,
     86,
     {-460, 460, -600, 1000, -160, 280},
     {{15, 1000, -20}, {15, 1000, 0}, {0, -600, -160}, {0, -280, 280}}},
};

// An array brings the equality and ordering that the set of segments and std::minmax need.
Vertex Of(const ModelVertex& vertex) { return {vertex.X, vertex.Y, vertex.Z}; }

// The model's segments as unordered pairs of end points.
std::set<std::pair<Vertex, Vertex>> Segments(std::span<const ModelVertex> outline)
{
    std::set<std::pair<Vertex, Vertex>> segments;
    // Starts at 1 because a line needs the vertex before it. std::minmax puts the lesser end
    // first, so a line drawn either way gives the same pair, and a line drawn twice counts once.
    // It returns references to the two temporaries, which last just long enough for insert to copy
    // them; do not keep its result in a variable.
    for (std::size_t i = 1; i < outline.size(); ++i)
        if (outline[i].PenDown)
            segments.insert(std::minmax(Of(outline[i - 1]), Of(outline[i])));
    return segments;
}

TEST(WireframeModels, EveryModelHasItsCountsExtentsAndTellingRows)
{
    for (const ModelFacts& facts : Models) {
        SCOPED_TRACE(facts.Ship);
        const ShipModel* model = ModelOf(facts.ShipType, facts.XWVersion);
        ASSERT_TRUE(model);
        EXPECT_EQ(model->Threshold, facts.Threshold);
        const std::span<const ModelVertex> outline = model->Outline;
        EXPECT_EQ(static_cast<int>(outline.size()), facts.Vertices);
        ASSERT_FALSE(outline.empty());
        EXPECT_FALSE(outline.front().PenDown) << "a polyline starts pen up";
        EXPECT_TRUE(outline.back().PenDown) << "no polyline ends at its pen-up vertex";
        int polylines = 0;
        for (std::size_t i = 0; i < outline.size(); ++i)
            if (!outline[i].PenDown) {
                ++polylines;
                // The size check comes first so that a pen-up vertex at the very end is reported
                // without reading past the outline.
                EXPECT_TRUE(i + 1 < outline.size() && outline[i + 1].PenDown) << "a lone vertex at " << i;
            }
        EXPECT_EQ(polylines, facts.Polylines);

        // Each lowest value starts at the top of the range and each highest at the bottom, so the
        // first vertex replaces both. Slots 2 * axis and 2 * axis + 1 belong together: y uses 2
        // and 3.
        std::array<int, 6> extents{INT16_MAX, INT16_MIN, INT16_MAX, INT16_MIN, INT16_MAX, INT16_MIN};
        for (const ModelVertex& vertex : outline) {
            const Vertex v = Of(vertex);
            for (std::size_t axis = 0; axis < 3; ++axis) {
                extents[2 * axis] = std::min(extents[2 * axis], v[axis]);
                extents[2 * axis + 1] = std::max(extents[2 * axis + 1], v[axis]);
            }
        }
        EXPECT_EQ(extents, facts.Extents);
        for (const Vertex& row : facts.TellingRows)
            EXPECT_TRUE(std::any_of(outline.begin(), outline.end(), [&](const ModelVertex& v) { return Of(v) == row; }))
                << row[0] << ", " << row[1] << ", " << row[2];

        // Every segment needs a partner with x negated. A segment from x -19 to 19 at equal y and
        // z is its own partner, with its ends swapped, which is why the mirrored ends go through
        // std::minmax again.
        const auto segments = Segments(outline);
        for (const auto& [from, to] : segments) {
            const Vertex mirroredFrom{-from[0], from[1], from[2]};
            const Vertex mirroredTo{-to[0], to[1], to[2]};
            EXPECT_TRUE(segments.contains(std::minmax(mirroredFrom, mirroredTo)))
                << "no mirror of the segment from " << from[0] << ", " << from[1] << ", " << from[2];
        }
    }
}

TEST(WireframeModels, TheVersionChoosesOnlyTheCruiserAndTheCorvette)
{
    for (unsigned type = 0; type <= 18; ++type) {
        const bool hasModel = type >= 11 && type <= 16;
        EXPECT_EQ(ModelOf(type, Dos) != nullptr, hasModel) << type;
        EXPECT_EQ(ModelOf(type, Windows95) != nullptr, hasModel) << type;
        if (hasModel) {
            // Compares addresses, not contents: apart from types 13 and 15, both editions must get
            // the very same model object.
            EXPECT_EQ(ModelOf(type, Dos) != ModelOf(type, Windows95), type == 13 || type == 15) << type;
        }
    }
    EXPECT_EQ(ModelOf(13, static_cast<GameEdition>(2)), ModelOf(13, Dos)) << "every version but 1 is DOS";

    const std::span<const ModelVertex> windows = ModelOf(15, Windows95)->Outline;
    const std::span<const ModelVertex> dos = ModelOf(15, Dos)->Outline;
    // The loop indexes both outlines with one counter, so unequal sizes must stop the test here.
    ASSERT_EQ(windows.size(), dos.size());
    for (std::size_t i = 0; i < windows.size(); ++i) {
        EXPECT_EQ(dos[i].X, windows[i].X);
        EXPECT_EQ(dos[i].Y, windows[i].Y - 11);
        EXPECT_EQ(dos[i].Z, windows[i].Z);
        EXPECT_EQ(dos[i].PenDown, windows[i].PenDown);
    }
}

// A flight group of the default side at the origin heading along +y, level.
FlightGroup Level(unsigned shipType)
{
    FlightGroup fg;
    fg.ShipType = static_cast<std::uint16_t>(shipType);
    return fg;
}

// Draws one marker at (300, 200) on a fresh canvas and returns its lines in drawing order, without
// the squares. View 0 has the nose pointing up the screen.
std::vector<Line> LinesDrawn(unsigned shipType, GameEdition xwVersion, int zoom, int view = 0, bool limitShrink = true)
{
    const RecordingCanvas icons(472, 60);
    RecordingCanvas canvas(800, 600);
    DrawFGMarker(Level(shipType), 1, {300, 200}, {icons, view, zoom, {false, limitShrink, xwVersion}}, canvas);
    return canvas.All<Line>();
}

TEST(WireframeModels, OnlyTheCalamariCruiserIsDrawnAheadOfAndAboveItsStartPoint)
{
    for (const GameEdition version : {Dos, Windows95}) {
        // Side view at zoom 1000, a metre a pixel: the first vertex is the nose (0, 600, -20).
        const std::vector<Line> lines = LinesDrawn(13, version, 1000, 2);
        ASSERT_FALSE(lines.empty());
        // 780 is the nose's y of 600 plus the offset 180, and 12 is its z of -20 plus the offset
        // 32, subtracted because screen y grows downwards. The point lies beyond the 800 pixel
        // canvas and is recorded all the same.
        EXPECT_EQ(lines.front().From, (Point{300 + 780, 200 - 12})) << static_cast<int>(version);
        EXPECT_EQ(ModelOf(13, version)->ModelOffsetY, 180);
        EXPECT_EQ(ModelOf(13, version)->ModelOffsetZ, 32);
    }
    for (const unsigned type : {11u, 12u, 14u, 15u, 16u}) {
        EXPECT_EQ(ModelOf(type, Windows95)->ModelOffsetY, 0) << type;
        EXPECT_EQ(ModelOf(type, Windows95)->ModelOffsetZ, 0) << type;
    }
}

TEST(WireframeModels, TheMinimumSizeKeepsTheStarDestroyerAtItsSizeAtZoom8)
{
    struct Case {
        bool limitShrink;
        int top;
        int bottom;
    };
    // Nose up the screen: 1600 metres at 0.008 pixels a metre span 12.8 pixels, from the nose
    // 8 pixels above the marker to the keel 4.8 below; at 0.004 half of it.
    const Case cases[] = {{true, 192, 205}, {false, 196, 202}};
    for (const Case& c : cases) {
        // Zoom 4 is below this model's threshold of 8, so the limit draws it as if at zoom 8, and
        // without the limit it shrinks on.
        const std::vector<Line> lines = LinesDrawn(16, Windows95, 4, 0, c.limitShrink);
        ASSERT_FALSE(lines.empty());
        // Screen y grows downwards, so the smallest value is the highest point on the screen.
        const auto [highest, lowest] = std::minmax_element(
            lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.To.Y < b.To.Y; });
        EXPECT_EQ(highest->To.Y, c.top) << c.limitShrink;
        EXPECT_EQ(lowest->To.Y, c.bottom) << c.limitShrink;
    }
}

// The pen a marker's square was drawn with; the default equality lets whole lists be compared,
// order included.
struct Square {
    Rgb Pen;
    PenStyle Style;
    bool operator==(const Square&) const = default;
};

TEST(WireframeModels, EachProgrammeShowsItsDetailsAndSquaresAboveItsZooms)
{
    struct Case {
        const char* what;
        unsigned shipType;
        GameEdition xwVersion;
        int zoom;
        int silverSolidLines;
        int silverDottedLines;
        std::vector<Square> squares;
    };
    const Square silver{Silver, PenStyle::Solid};
    const Square silverDotted{Silver, PenStyle::Dotted};
    const Square green{RebelGreen, PenStyle::Solid};
    // Rows in pairs sit on both sides of a limit, which itself still counts as below: the
    // container has no square at 200 and one at 201. Squares and detail lines have separate
    // limits, as the frigate shows with 71 and 301. The Windows 95 cruiser also changes its
    // squares, from green and silver at 100 to two dotted silver ones at 101.
    const Case cases[] = {
        {"Container at 200", 11, Windows95, 200, 0, 0, {}},
        {"Container at 201", 11, Windows95, 201, 0, 0, {silver}},
        {"Freighter at 100", 12, Windows95, 100, 0, 0, {}},
        {"Freighter at 101", 12, Windows95, 101, 0, 0, {silver}},
        {"DOS cruiser at 50", 13, Dos, 50, 0, 0, {silver, silver}},
        {"DOS cruiser at 51", 13, Dos, 51, 4, 0, {silver, silver}},
        {"Windows 95 cruiser at 100", 13, Windows95, 100, 0, 0, {green, silver}},
        {"Windows 95 cruiser at 101", 13, Windows95, 101, 4, 3, {silverDotted, silverDotted}},
        {"frigate at 70", 14, Windows95, 70, 0, 0, {}},
        {"frigate at 71", 14, Windows95, 71, 0, 0, {silver}},
        {"frigate at 300", 14, Windows95, 300, 0, 0, {silver}},
        {"frigate at 301", 14, Windows95, 301, 4, 0, {silver}},
        {"Windows 95 corvette at 100", 15, Windows95, 100, 0, 0, {}},
        {"DOS corvette at 101", 15, Dos, 101, 0, 0, {silver}},
        {"Star Destroyer at 4", 16, Windows95, 4, 6, 0, {silver}},
    };
    const RecordingCanvas icons(472, 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingCanvas canvas(800, 600);
        DrawFGMarker(Level(c.shipType), 1, {300, 200}, {icons, 0, c.zoom, {false, true, c.xwVersion}}, canvas);
        int solid = 0;
        int dotted = 0;
        for (const Line& line : canvas.All<Line>())
            if (line.Colour == Silver)
                ++(line.Style == PenStyle::Dotted ? dotted : solid);
        EXPECT_EQ(solid, c.silverSolidLines);
        EXPECT_EQ(dotted, c.silverDottedLines);
        std::vector<Square> squares;
        for (const Shape& shape : canvas.All<Shape>()) {
            // Two pixels a side around the marker's point (300, 200); the order of the corners is
            // checked too.
            EXPECT_EQ(shape.Corners, (std::vector<Point>{{299, 201}, {301, 201}, {301, 199}, {299, 199}}));
            EXPECT_FALSE(shape.Brush);
            squares.push_back({shape.Pen, shape.Style});
        }
        EXPECT_EQ(squares, c.squares);
        // Silver stays the pen even in rows that draw nothing silver, such as the container at
        // 200.
        EXPECT_EQ(canvas.PenColour(), Silver);
        EXPECT_FALSE(canvas.Brush());
    }
}

TEST(WireframeModels, TheGameVersionSwitchesTheModelsAtTheNextRepaint)
{
    MissionModel mission;
    // With no objects left, the two flight groups are the only craft on the map.
    mission.MissionObjects.clear();
    FlightGroup cruiser = Level(13);
    cruiser.WPEnabled[0] = 1;
    FlightGroup corvette = Level(15);
    corvette.WPEnabled[0] = 1;
    mission.MissionFGs = {cruiser, corvette};
    MapViewState view;
    SetPaintArea(view, 771, 479);
    MapPaintState state;
    state.MapReady = true;
    state.FGVisible = {true, true};
    // An index, not a count: the second of two groups.
    state.LastFG = 1;
    MapPaintOptions options;
    const RecordingCanvas icons(472, 60);
    const RecordingCanvas strip(399, 20);
    // Built once for both repaints. The version is changed in the options afterwards, so the
    // painter has to see the caller's options at each Redraw, not a copy from its construction.
    const MapPainter painter(mission, view, state, options, icons, strip);

    // Zoom 32: the outlines alone, the cruiser's green, the corvette's azure.
    struct Repaint {
        GameEdition xwVersion;
        int cruiserLines;
        int corvetteLines;
    };
    // Vertices less polylines: 135 lines for the Windows 95 cruiser, 66 for the DOS one and 96 for
    // either corvette. The two colours tell the craft apart in one list of lines.
    for (const Repaint repaint : {Repaint{Windows95, 151 - 16, 115 - 19}, Repaint{Dos, 72 - 6, 115 - 19}}) {
        options.Markers.XWVersion = repaint.xwVersion;
        // Fresh canvases for each repaint keep the lines of the first version out of the second
        // count.
        RecordingCanvas buffer(769, 477);
        RecordingCanvas paintBox(769, 477);
        painter.Redraw(buffer, paintBox);
        const std::vector<Line> lines = buffer.All<Line>();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const Line& l) { return l.Colour == RebelGreen; }),
                  repaint.cruiserLines);
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const Line& l) { return l.Colour == OtherAzure; }),
                  repaint.corvetteLines);
    }
    // The DOS corvette lies 11 metres further aft: its first vertex too.
    const std::vector<Line> windows = LinesDrawn(15, Windows95, 1000);
    const std::vector<Line> dos = LinesDrawn(15, Dos, 1000);
    // With the nose up the screen, aft is down, and at zoom 1000 a metre is a pixel, so 11 metres
    // add 11 to y.
    EXPECT_EQ(dos.front().From.Y, windows.front().From.Y + 11);
}

} // namespace
} // namespace norvik
