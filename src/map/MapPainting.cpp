/*
 * Paints the map in layers: ground and grid, then the other flight groups, the other objects and
 * the palette, and last the current flight group and object. Redraw paints a whole frame, either
 * on one canvas or as bands run through BandThreads, and copies it to the paint box;
 * RedrawSelection starts from a ready background and adds just the current items. Groups and
 * points too far off the kept area can be passed over, but the pen style they would have left is
 * still worked out, because later drawing may inherit it.
 */
#include "map/MapPainting.h"

#include "model/Coordinates.h"
#include "model/Rounding.h"
#include "model/RowIndex.h"
#include "model/Sides.h"
#include "wireframe/CraftIcons.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <string>

namespace norvik {

namespace {

constexpr Rgb Black{0, 0, 0};

// How far an object's drawing reaches from its point: the icon and the bracket, the label
// above and below, and the label to the right, wide enough for a 50-byte name.
constexpr int ObjectReachUpDown = 24;
constexpr int ObjectReachLeft = 10;
constexpr int ObjectReachRight = 1000;

// An object whose point lies this far off the bitmap draws nothing on it; with 65,535 objects
// most of them lie off a zoomed-in map.
bool ObjectOffBitmap(Point centre, const Canvas& bitmap)
{
    // The reaches change sides here: a point to the right matters only for what it draws
    // leftwards, a point to the left for its long label. With a kept area from 0 to 800, a point
    // at X = 810 is still drawn and 811 is not, while on the left -1000 is still drawn.
    const Rect kept = bitmap.Kept();
    return centre.Y < kept.Top - ObjectReachUpDown || centre.Y > kept.Bottom + ObjectReachUpDown ||
           centre.X > kept.Right + ObjectReachLeft || centre.X < kept.Left - ObjectReachRight;
}

// Every vertex of a wireframe lies within this many pixels of the marker across and up: the
// turn keeps the length of the model's (y, z) and the view adds at most |x| to it, so the
// sum of the magnitudes bounds both, and half a pixel is lost to rounding.
int WireframeReach(const ShipModel& model, const MarkerScene& scene)
{
    double widest = 0;
    const auto take = [&](std::span<const ModelVertex> vertices) {
        for (const ModelVertex& vertex : vertices)
            widest = std::max(widest, std::abs(double(vertex.X)) + std::abs(double(vertex.Y + model.ModelOffsetY)) +
                                          std::abs(double(vertex.Z + model.ModelOffsetZ)));
    };
    take(model.Outline);
    for (const ModelStep& step : model.Programme)
        take(step.Vertices);
    // The larger zoom gives the wider bound. With a widest sum of 500, MapZoom 16 and a Threshold
    // of 100, LimitShrink makes the reach 50 + 2 = 52 pixels instead of 8 + 2 = 10.
    const int zoom = std::max(scene.MapZoom, scene.Settings.LimitShrink ? model.Threshold : 0);
    return static_cast<int>(std::ceil(widest * zoom / 1000.0)) + 2;
}
constexpr Rgb GridZeroColour{125, 59, 57};
constexpr Rgb GridFifthColour{77, 43, 41};
constexpr Rgb GridColour{45, 27, 24};
constexpr Rgb Yellow{255, 255, 0};
constexpr Rgb GhostGrey{61, 59, 56};
constexpr Rgb White{255, 255, 255};

// Display columns 1 Start 1, 2 Start 2, 3 Start 3, 4 WP 1, 5 WP 2, 6 WP 3, 7 Hyp.
constexpr int Start1Column = 1;
constexpr int WP1Column = 4;
constexpr int HypColumn = 7;

// The point's own label with names on, by column; Start 1 shows the group's name instead.
constexpr const char* PointNames[] = {"", "", "Start 2", "Start 3", "w 1", "w 2", "w 3", "HYP"};

// How a column takes part in the lines of a flight group.
enum class Link { Start, Never, Solid, Waypoint, Hyperspace };
// Indexed by the column itself, so entry 0 is filler and the table needs an entry for each column
// up to HypColumn.
constexpr Link ColumnLinks[] = {Link::Never, Link::Start,    Link::Never,    Link::Never,
                                Link::Solid, Link::Waypoint, Link::Waypoint, Link::Hyperspace};

// The craft types whose points show distances.
struct TypeRange {
    unsigned First;
    unsigned Last;
};
constexpr TypeRange DistanceTypes[] = {{1, 69}, {78, 78}, {90, 92}};

constexpr const char* PaletteTeamNames[] = {"Default", "Rebel", "Imperial", "Neutral"};
constexpr int PaletteCells = 26;

// Each corner mark: a move and two lines, offsets from the centre.
constexpr std::array<std::array<Point, 3>, 4> BracketCorners{{
    {{{-8, -5}, {-8, -8}, {-5, -8}}},
    {{{5, -8}, {7, -8}, {7, -4}}},
    {{{7, 5}, {7, 8}, {4, 8}}},
    {{{-6, 8}, {-8, 8}, {-8, 4}}},
}};

// Columns count from 1 and the stored arrays from 0, hence the column - 1 here and in Coordinate.
// Column 0 must not be passed.
bool Enabled(const FlightGroup& fg, int column) { return fg.WPEnabled[static_cast<std::size_t>(column - 1)] != 0; }

int Coordinate(const FlightGroup& fg, int axis, int column)
{
    return fg.WP[static_cast<std::size_t>(axis)][static_cast<std::size_t>(column - 1)];
}

// Measures over all three axes, so the length does not change with the axes the view shows.
// Differences of 300, 400 and 0 give 500. Squaring in double keeps large coordinates from
// overflowing an int.
int Leg(const FlightGroup& fg, int fromColumn, int toColumn)
{
    double squares = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const double difference = Coordinate(fg, axis, toColumn) - Coordinate(fg, axis, fromColumn);
        squares += difference * difference;
    }
    return RoundHalfEven(std::sqrt(squares));
}

bool MarksDistance(unsigned shipType)
{
    for (const TypeRange& range : DistanceTypes)
        if (shipType >= range.First && shipType <= range.Last)
            return true;
    return false;
}

Rgb GridLineColour(int kilometre)
{
    if (kilometre == 0)
        return GridZeroColour;
    // The remainder of a negative multiple of five is also 0, so kilometre -5 gets the same colour
    // as 5.
    return kilometre % 5 == 0 ? GridFifthColour : GridColour;
}

// The pen a point sets for its line: dotted but for the solid first leg and, when the lines
// to it are shown, the dashed leg to the hyperspace point.
PenStyle LinkStyle(Link link, bool showHyp)
{
    switch (link) {
    case Link::Solid:
        return PenStyle::Solid;
    case Link::Hyperspace:
        return showHyp ? PenStyle::Dashed : PenStyle::Dotted;
    case Link::Start:
    case Link::Never:
    case Link::Waypoint:
        break;
    }
    return PenStyle::Dotted;
}

void CopyWhole(Canvas& to, const Canvas& from)
{
    // The source's size serves for both rectangles, so the picture is copied unscaled to the top
    // left corner.
    const Rect all{0, 0, from.Width(), from.Height()};
    to.CopyRect(all, from, all, CopyMode::Copy);
}

} // namespace

MapPainter::MapPainter(const MissionModel& mission, const MapViewState& view, const MapPaintState& state,
                       const MapPaintOptions& options, const Canvas& icons, const Canvas& paletteStrip)
    : mission_(mission), view_(view), state_(state), options_(options), icons_(icons), paletteStrip_(paletteStrip)
{
}

void MapPainter::Redraw(Canvas& mapBuffer, Canvas& paintBox) const
{
    if (!state_.MapReady)
        return;
    DrawFrame(mapBuffer);
    CopyWhole(paintBox, mapBuffer);
}

void MapPainter::Redraw(std::span<Canvas* const> bands, BandThreads& threads, Canvas& mapBuffer, Canvas& paintBox) const
{
    if (!state_.MapReady)
        return;
    // Bands are painted at the same time from the same mission, view, state and options, so none
    // of these may change until Run returns. Each band needs a canvas of its own. The copies below
    // read the bands, so painting must be finished by then, and the kept areas together must cover
    // the map buffer or old pixels remain between them.
    threads.Run([this, bands](int band) { DrawFrame(*bands[static_cast<std::size_t>(band)]); });
    for (const Canvas* band : bands)
        mapBuffer.CopyRect(band->Kept(), *band, band->Kept(), CopyMode::Copy);
    CopyWhole(paintBox, mapBuffer);
}

// The current flight group and object come last so that they lie over everything else, the palette
// strip included. DrawOthers leaves both out, so neither is painted twice.
void MapPainter::DrawFrame(Canvas& bitmap) const
{
    DrawBase(bitmap);
    DrawOthers(bitmap);
    if (Visible(mission_.CurrentFG))
        DrawFG(mission_.CurrentFG, bitmap);
    if (options_.ShowObs)
        DrawObject(mission_.CurrentObject, bitmap);
}

// The back buffer must already hold the map without the current flight group and object, as
// DrawBase and DrawOthers leave it. If it held them too, their old positions would stay visible
// after a move.
void MapPainter::RedrawSelection(const Canvas& backBuffer, Canvas& mapBuffer, Canvas& paintBox) const
{
    CopyWhole(mapBuffer, backBuffer);
    DrawFG(mission_.CurrentFG, mapBuffer);
    if (options_.ShowObs)
        DrawObject(mission_.CurrentObject, mapBuffer);
    CopyWhole(paintBox, mapBuffer);
}

void MapPainter::DrawBase(Canvas& bitmap) const
{
    bitmap.FillRect({0, 0, bitmap.Width(), bitmap.Height()}, Black);
    bitmap.ClearBrush();
    if (options_.GridOn) {
        const double zoom = view_.MapZoom;
        bitmap.SetPenStyle(PenStyle::Solid);
        // Rounding to the nearest kilometre loses no visible line: a left edge at 2.4 starts with
        // column 2, just off the map, and one at 2.6 starts with column 3, the first in sight.
        const int firstColumn = RoundHalfEven(ScreenToWorld(view_, 0, 0).H / UnitsPerKm);
        const int lastColumn = RoundHalfEven(ScreenToWorld(view_, bitmap.Width(), 0).H / UnitsPerKm);
        for (int k = firstColumn; k <= lastColumn; ++k) {
            // MapZoom is the number of pixels per kilometre. With zoom 40, MidX 400 and no offset,
            // column 0 lies at x = 400 and column -10 at x = 0.
            const int x = RoundHalfEven(k * zoom + view_.MidX + view_.OffsetX);
            bitmap.SetPenColour(GridLineColour(k));
            bitmap.MoveTo({x, 0});
            bitmap.LineTo({x, view_.AreaHeight});
        }
        // Row k lies at world v = -k kilometres.
        const int firstRow = RoundHalfEven(-ScreenToWorld(view_, 0, 0).V / UnitsPerKm);
        const int lastRow = RoundHalfEven(-ScreenToWorld(view_, 0, bitmap.Height()).V / UnitsPerKm);
        for (int k = firstRow; k <= lastRow; ++k) {
            const int y = RoundHalfEven(view_.OffsetY + view_.MidY + k * zoom);
            bitmap.SetPenColour(GridLineColour(k));
            bitmap.MoveTo({0, y});
            bitmap.LineTo({view_.AreaWidth, y});
        }
    }
    const int middle = view_.AreaWidth / 2;
    if (options_.CurrOnly)
        bitmap.TextOut({middle - 84, 3}, "[Current FG only]", Yellow);
    if (options_.LockStart1)
        bitmap.TextOut({middle + 5, 3}, "[Start Pt 1 Locked]", Yellow);
}

void MapPainter::DrawOthers(Canvas& bitmap) const
{
    bitmap.ClearBrush();
    // Kept for this call alone, because a reach depends on the zoom and the marker settings as
    // well as on the ship type. Groups of the same type then share one calculation.
    PointReaches reaches;
    // Running from the last group to the first puts groups with lower numbers on top where they
    // overlap.
    for (int i = state_.LastFG; i >= state_.FirstFG; --i) {
        if (i == mission_.CurrentFG || !Visible(i))
            continue;
        const PointReach reach = ReachOf(i, reaches);
        // A group passed over must still hand on the pen style its drawing would have left.
        // Otherwise what is drawn next could look different depending on which groups lie off the
        // bitmap.
        if (passingOver_ && FGOffBitmap(i, reach, bitmap))
            bitmap.SetPenStyle(StyleLeftBy(i, bitmap.CurrentPenStyle()));
        else
            DrawFG(i, reach, bitmap);
    }
    if (options_.ShowObs)
        for (int j = 0; j < static_cast<int>(mission_.MissionObjects.size()); ++j)
            if (j != mission_.CurrentObject)
                DrawObject(j, bitmap);
    // Painted after the other groups and objects, so it covers them. With a height of 477 the line
    // above the team name lies at y = 456 and the name at y = 460. PaletteTeam must be 0 to 3,
    // since it indexes the names directly.
    if (options_.PaletOn) {
        const int height = bitmap.Height();
        bitmap.CopyRect({0, height - PaletteHeight, PaletteShownWidth, height}, paletteStrip_,
                        {0, 0, PaletteShownWidth, PaletteHeight}, CopyMode::Copy);
        bitmap.SetPenColour(Silver);
        bitmap.SetPenStyle(PenStyle::Solid);
        bitmap.MoveTo({0, height - 21});
        bitmap.LineTo({399, height - 21});
        bitmap.LineTo({399, height});
        bitmap.TextOut({399, height - 17}, std::string("   ") + PaletteTeamNames[state_.PaletteTeam], Silver);
    }
}

void MapPainter::DrawFG(int fgIndex, Canvas& canvas) const
{
    // The overload below indexes the list directly, so a row outside it has to be turned away
    // here.
    if (!ValidRow(fgIndex, mission_.MissionFGs))
        return;
    PointReaches reaches;
    DrawFG(fgIndex, ReachOf(fgIndex, reaches), canvas);
}

void MapPainter::DrawFG(int fgIndex, const PointReach& reach, Canvas& canvas) const
{
    const FlightGroup& fg = mission_.MissionFGs[static_cast<std::size_t>(fgIndex)];
    const std::string name = fg.Name.text();

    // A leg runs from the nearest enabled waypoint before it, else from Start 1.
    std::array<int, HypColumn + 1> legs{};
    for (int k = WP1Column; k <= HypColumn; ++k) {
        if (!Enabled(fg, k))
            continue;
        int from = k - 1;
        while (from >= WP1Column && !Enabled(fg, from))
            --from;
        if (from < WP1Column)
            from = Start1Column;
        // With WP 1 and WP 3 enabled and WP 2 not, the leg of WP 3 is measured from WP 1 and that
        // of WP 2 stays 0. Without Start 1 the first enabled waypoint also keeps 0, so distances
        // count from that waypoint.
        if (Enabled(fg, from))
            legs[static_cast<std::size_t>(k)] = Leg(fg, from, k);
    }

    const bool allPoints = AllPointsShown(fgIndex);
    // The lines go first so that the markers and labels lie over them.
    if (allPoints)
        DrawLinks(fgIndex, canvas);
    const bool marksDistance = MarksDistance(fg.ShipType);
    const MarkerScene scene = Markers();
    // Counting down paints Start 1 last, over the group's other points. When the waypoints are not
    // shown for this group, Start 1 is the single point visited.
    for (int k = allPoints ? HypColumn : Start1Column; k >= Start1Column; --k) {
        if (!Enabled(fg, k))
            continue;
        const Point marker = WorldToScreen(view_, Coordinate(fg, view_.AxisH, k), Coordinate(fg, view_.AxisV, k));
        if (passingOver_ && PointOff(marker, reach, canvas)) {
            // The marker of Start 1 can change the pen style, so passing over it must make the
            // same change. The other points leave the style as it is.
            if (k == Start1Column)
                canvas.SetPenStyle(WireframeStyleLeft(fg, canvas.CurrentPenStyle()));
            continue;
        }
        std::string label = "  ";
        std::string distance;
        Rgb colour = FGColour(fg.IFF, fg.ShipType);
        // For a group named Alpha with names on, Start 1 reads "Alpha" after three blanks and WP 1
        // reads "w 1 Alpha" after two; with CurrOnly on, WP 1 loses the group's name. With names
        // off just the two blanks are written.
        if (options_.NamesOn)
            label += k == Start1Column ? " " + name : PointNames[k];
        if (k != Start1Column) {
            if (!options_.CurrOnly && options_.NamesOn)
                label += " " + name;
            if (options_.ShowDistances && marksDistance) {
                // The distance is the whole way flown up to this point: legs of 300 and 400 give
                // 300 at WP 1 and 700 at WP 2. Start 2 and Start 3 come before the first leg, so
                // their sum is 0.
                int sum = 0;
                for (int c = WP1Column; c <= k; ++c)
                    sum += legs[static_cast<std::size_t>(c)];
                distance = KmText(sum) + "km ";
            }
            colour = LinkColour(fg.IFF, fg.ShipType);
        }
        if (options_.GhostText)
            colour = GhostGrey;
        canvas.TextOut({marker.X, marker.Y - 6}, label, colour);
        if (!distance.empty())
            canvas.TextOut({marker.X + 5, marker.Y + 7}, distance, colour);
        DrawFGMarker(fg, k, marker, scene, canvas);
        if (k == Start1Column && fg.PlrPos != 0)
            canvas.TextOut({marker.X - 3, marker.Y + 6}, "p", Silver);
        if (k == Start1Column && fgIndex == mission_.CurrentFG && state_.SelIsFG)
            DrawSelectionBracket(canvas, marker);
    }
}

// Walks the columns in order and lets the canvas remember where the last line ended. A point that
// does not join leaves that position alone, so with WPsOn off and ShowHyp on, the dashed line runs
// from WP 1 straight to the hyperspace point even if WP 2 is enabled.
void MapPainter::DrawLinks(int fgIndex, Canvas& canvas) const
{
    if (!ValidRow(fgIndex, mission_.MissionFGs))
        return;
    const FlightGroup& fg = mission_.MissionFGs[static_cast<std::size_t>(fgIndex)];
    // Without Start 1 the first line has no start: the first point reached only moves the pen.
    bool reached = false;
    for (int k = Start1Column; k <= HypColumn; ++k) {
        if (!Enabled(fg, k))
            continue;
        const Point point = WorldToScreen(view_, Coordinate(fg, view_.AxisH, k), Coordinate(fg, view_.AxisV, k));
        canvas.SetPenColour(LinkColour(fg.IFF, fg.ShipType));
        // Set even for points that draw no line, such as Start 2, so the last enabled column
        // decides which style is left. StyleLeftBy repeats this rule and has to change along with
        // it.
        canvas.SetPenStyle(LinkStyle(ColumnLinks[k], options_.ShowHyp));
        bool joins = false;
        switch (ColumnLinks[k]) {
        case Link::Start:
            canvas.MoveTo(point);
            reached = true;
            break;
        case Link::Solid:
            joins = true;
            break;
        case Link::Waypoint:
            joins = options_.WPsOn;
            break;
        case Link::Hyperspace:
            joins = options_.ShowHyp;
            if (joins)
                canvas.SetPenColour(White);
            break;
        case Link::Never:
            break;
        }
        if (!joins)
            continue;
        // So the gaps of dotted and dashed lines stay transparent.
        canvas.ClearBrush();
        if (reached)
            canvas.LineTo(point);
        else
            canvas.MoveTo(point);
        reached = true;
    }
}

void MapPainter::DrawObject(int objectIndex, Canvas& canvas) const
{
    if (!ValidRow(objectIndex, mission_.MissionObjects))
        return;
    const MissionObject& object = mission_.MissionObjects[static_cast<std::size_t>(objectIndex)];
    const std::array<int, 3> coordinates{object.X, object.Y, object.Z};
    const Point centre = WorldToScreen(view_, coordinates[static_cast<std::size_t>(view_.AxisH)],
                                       coordinates[static_cast<std::size_t>(view_.AxisV)]);
    // An early return needs no correction of the pen style, because drawing an object does not set
    // one.
    if (ObjectOffBitmap(centre, canvas))
        return;
    std::string label = "  ";
    if (options_.NamesOn)
        label += " " + object.Name.text();
    canvas.TextOut({centre.X, centre.Y - 6}, label, options_.GhostText ? GhostGrey : IFFColour(object.IFF));
    // ObjectIcon counts from 1 and the cells from 0. Or mode merges the icon with what is already
    // there, so its black pixels let the grid and lines show through.
    const Rect icon = IconCell(ObjectIcon(object.ShipType) - 1, ObjectIconRow(object.IFF));
    canvas.CopyRect(MirroredIconPlace(centre), icons_, icon, CopyMode::Or);
    canvas.ClearBrush();
    if (objectIndex == mission_.CurrentObject && !state_.SelIsFG)
        DrawSelectionBracket(canvas, centre);
}

// Works out, without drawing, the pen style after a wireframe marker: solid at first, then dotted
// once an active step asks for it. A step with ZoomAbove 100 is inactive at zoom 100 and active at
// 101. With wireframes off or no model for the type, the style passes through unchanged.
PenStyle MapPainter::WireframeStyleLeft(const FlightGroup& fg, PenStyle style) const
{
    const MarkerScene scene = Markers();
    const ShipModel* model = scene.Settings.WireframesOff ? nullptr : ModelOf(fg.ShipType, scene.Settings.XWVersion);
    if (model == nullptr)
        return style;
    style = PenStyle::Solid;
    for (const ModelStep& step : model->Programme)
        if (scene.MapZoom > step.ZoomAbove && step.Action == ModelAction::DottedPen)
            style = PenStyle::Dotted;
    return style;
}

// Follows the order of DrawFG: first the lines, where the last enabled column wins, then the
// marker of Start 1, which may override it. A group with Start 1 and WP 1 enabled and no model
// leaves a solid pen; if WP 2 is enabled too, it leaves a dotted one.
PenStyle MapPainter::StyleLeftBy(int fgIndex, PenStyle style) const
{
    const FlightGroup& fg = mission_.MissionFGs[static_cast<std::size_t>(fgIndex)];
    if (AllPointsShown(fgIndex))
        for (int k = Start1Column; k <= HypColumn; ++k)
            if (Enabled(fg, k))
                style = LinkStyle(ColumnLinks[k], options_.ShowHyp);
    return Enabled(fg, Start1Column) ? WireframeStyleLeft(fg, style) : style;
}

// Under Current, the groups that DrawOthers paints show Start 1 alone, because it skips the
// current one.
bool MapPainter::AllPointsShown(int fgIndex) const
{
    return options_.Waypoints == WaypointsShown::All ||
           (options_.Waypoints == WaypointsShown::Current && fgIndex == mission_.CurrentFG);
}

MapPainter::PointReach MapPainter::ReachOf(int fgIndex, PointReaches& reaches) const
{
    const unsigned shipType = mission_.MissionFGs[static_cast<std::size_t>(fgIndex)].ShipType;
    if (const auto found = reaches.find(shipType); found != reaches.end())
        return found->second;
    PointReach reach{ObjectReachLeft, ObjectReachRight, ObjectReachUpDown};
    const MarkerScene scene = Markers();
    if (const ShipModel* model = scene.Settings.WireframesOff ? nullptr : ModelOf(shipType, scene.Settings.XWVersion)) {
        const int wireframe = WireframeReach(*model, scene);
        // Each side takes the larger of the label's and the wireframe's reach. A wireframe reach
        // of 202 gives 202 to the left, 1000 to the right and 202 up and down.
        reach = {std::max(reach.Left, wireframe), std::max(reach.Right, wireframe), std::max(reach.UpDown, wireframe)};
    }
    return reaches.emplace(shipType, reach).first->second;
}

bool MapPainter::PointOff(Point point, const PointReach& reach, const Canvas& bitmap)
{
    const Rect kept = bitmap.Kept();
    return point.X < kept.Left - reach.Right || point.X > kept.Right + reach.Left ||
           point.Y < kept.Top - reach.UpDown || point.Y > kept.Bottom + reach.UpDown;
}

bool MapPainter::FGOffBitmap(int fgIndex, const PointReach& reach, const Canvas& bitmap) const
{
    const FlightGroup& fg = mission_.MissionFGs[static_cast<std::size_t>(fgIndex)];
    // The lines lie within the box about the points.
    Rect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    const int lastColumn = AllPointsShown(fgIndex) ? HypColumn : Start1Column;
    for (int k = Start1Column; k <= lastColumn; ++k) {
        if (!Enabled(fg, k))
            continue;
        const Point point = WorldToScreen(view_, Coordinate(fg, view_.AxisH, k), Coordinate(fg, view_.AxisV, k));
        box = {std::min(box.Left, point.X), std::min(box.Top, point.Y), std::max(box.Right, point.X),
               std::max(box.Bottom, point.Y)};
    }
    const Rect kept = bitmap.Kept();
    // The group counts as off only when the whole box lies beyond one side. Points at X = -2000
    // and X = 3000 keep it on a map 800 wide, since the line between them may cross it.
    return box.Right < kept.Left - reach.Right || box.Left > kept.Right + reach.Left ||
           box.Bottom < kept.Top - reach.UpDown || box.Top > kept.Bottom + reach.UpDown;
}

bool MapPainter::Visible(int fgIndex) const
{
    // A row outside the list counts as hidden, so a current flight group of -1 is simply not
    // drawn.
    return ValidRow(fgIndex, state_.FGVisible) && state_.FGVisible[static_cast<std::size_t>(fgIndex)];
}

MarkerScene MapPainter::Markers() const { return {icons_, view_.MapView, view_.MapZoom, options_.Markers}; }

// Takes the smallest of four limits, and never less than 1. The pixel limit counts every band as a
// canvas of full size: 1920 by 1080 allows 16 bands, so eight processors get 8, while 3840 by 2160
// allows 4. An empty map counts as one pixel to avoid dividing by zero, and a processor count of 0
// is taken as 1.
int FrameBands(int width, int height, unsigned processors)
{
    constexpr int MostBands = 8;
    constexpr long long MostBandPixels = 32LL << 20;
    constexpr int FewestRows = 32;
    const long long pixels = std::max(1LL, static_cast<long long>(width) * height);
    const long long fitting = std::max(1LL, MostBandPixels / pixels);
    const long long byRows = std::max(1, height / FewestRows);
    return static_cast<int>(std::min(
        {static_cast<long long>(std::max(1u, processors)), fitting, byRows, static_cast<long long>(MostBands)}));
}

Rect BandRows(int width, int height, int index, int bands)
{
    // The bottom of one band is computed like the top of the next, so the bands meet without gap
    // or overlap whatever the remainder. A height of 100 in three bands gives rows 0 to 33, 33 to
    // 66 and 66 to 100.
    return {0, height * index / bands, width, height * (index + 1) / bands};
}

void BuildPalette(Canvas& strip, const Canvas& icons, int team)
{
    for (int c = 0; c < PaletteCells; ++c) {
        // Team 0 shows each cell in its type's default side; the object cells are on none.
        const int row = team >= 1 && team <= 3 ? team - 1 : FGSideIndex(0, static_cast<unsigned>(c + 1));
        strip.CopyRect(MirroredIconPlace({PaletteCellWidth * c + 7, PaletteHeight / 2}), icons, IconCell(c, row),
                       CopyMode::Copy);
    }
}

void DrawSelectionBracket(Canvas& canvas, Point centre)
{
    // Sets the colour but no style, so the bracket is drawn in whatever style came before it. This
    // is one place where the style handed on by groups passed over can be seen.
    canvas.SetPenColour(Yellow);
    for (const std::array<Point, 3>& corner : BracketCorners) {
        canvas.MoveTo({centre.X + corner[0].X, centre.Y + corner[0].Y});
        canvas.LineTo({centre.X + corner[1].X, centre.Y + corner[1].Y});
        canvas.LineTo({centre.X + corner[2].X, centre.Y + corner[2].Y});
    }
}

} // namespace norvik
