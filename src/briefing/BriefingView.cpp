/*
 * Draws the briefing preview in two layers. The background holds the fill, the grid and the flight
 * groups with their names, and is kept on its own canvas; the overlay holds the boxes and tags
 * that the playback animates. Compose redraws the background only when its key has changed, copies
 * it to the frame and draws the overlay on top. Both layers place map points through PixelsOf,
 * which centres on the canvas it is given, so the frame and the background need the same size to
 * line up.
 */
#include "briefing/BriefingView.h"

#include "briefing/BriefingIcons.h"
#include "briefing/BriefingInstructions.h"
#include "model/Rounding.h"
#include "model/RowIndex.h"

#include <algorithm>
#include <array>
#include <string>

namespace norvik {

namespace {

struct Backdrop {
    Rgb Fill;
    Rgb MajorLine; // every eighth grid line
    Rgb MinorLine;
};
// "Deep Space", "Death Star"; any other value draws as the first.
constexpr std::array<Backdrop, 2> Backdrops = {
    {{{0, 0, 34}, {0, 128, 0}, {0, 68, 0}}, {{82, 82, 82}, {255, 255, 255}, {168, 168, 168}}}};
constexpr Rgb NameColour{112, 96, 96};
constexpr Rgb TagColour{0, 255, 255};
constexpr Rgb BoxColour{255, 255, 255};
constexpr Rgb SettledBoxColour{255, 0, 0};
constexpr int GridReach = 100;
// Pixels per grid line at zoom 1. At screen scale 160 this equals 128 map units, since 128 x 2 /
// 160 = 1.6.
constexpr double GridStep = 1.6;
constexpr int NameRise = 10;
constexpr int LowResBoxGrowth = 6;
// Room around the paint area in which a flight group still shows a part: its doubled
// icon, and its name to the right.
constexpr int DrawMargin = 40;
constexpr int NameReach = 200;

const Backdrop& BackdropOf(const BriefingContent& content)
{
    const std::uint16_t backdrop = content.Settings.MapSettings[BackdropWord];
    return Backdrops[backdrop < Backdrops.size() ? backdrop : 0];
}

const MapCoords* CoordsOf(const BriefingScene& scene, int mapFG)
{
    // The coordinate set is any 16-bit number, so it is checked before it indexes the fixed array.
    // The overlay skips a box for which this returns null.
    if (!ValidRow(mapFG, scene.Content.MapFGs) || scene.CoordSet >= MaxCoordSets)
        return nullptr;
    return &scene.Content.MapFGs[static_cast<std::size_t>(mapFG)].Coords[scene.CoordSet];
}

Point PixelsOf(const Canvas& canvas, const BriefingScene& scene, int x, int y, int screenScale)
{
    return MapPointToPixels(PaintCentre(canvas.Width(), canvas.Height()), scene.Picture.Pan, x, y, scene.Picture.Zoom,
                            screenScale);
}

void DrawGrid(Canvas& canvas, const BriefingScene& scene, const Backdrop& backdrop)
{
    const int zoom = DrawnZoom(scene.Picture.Zoom);
    // Below zoom 16 half of the lines are dropped to keep them apart: every second line at zoom 16
    // and every fourth at zoom 8 both come out about 51 pixels apart. Both steps divide 8, so the
    // major lines are kept at either one.
    const int every = zoom >= 16 ? 2 : 4;
    const Point centre = PaintCentre(canvas.Width(), canvas.Height());
    const Point origin{centre.X + scene.Picture.Pan.X, centre.Y + scene.Picture.Pan.Y};
    for (int a = -GridReach; a <= GridReach; ++a) {
        if (a % every != 0)
            continue;
        // Each offset is worked out from the line's own number, so rounding errors do not add up
        // across the grid.
        const int offset = RoundHalfEven(a * GridStep * zoom);
        canvas.SetPenColour(a % 8 == 0 ? backdrop.MajorLine : backdrop.MinorLine);
        const int x = origin.X + offset;
        if (x >= 0 && x < canvas.Width()) {
            canvas.MoveTo({x, 0});
            canvas.LineTo({x, canvas.Height()});
        }
        const int y = origin.Y + offset;
        if (y >= 0 && y < canvas.Height()) {
            canvas.MoveTo({0, y});
            canvas.LineTo({canvas.Width(), y});
        }
    }
}

bool Shows(const Canvas& canvas, Point at)
{
    // The left margin is the wide one because a name starts at the point and runs to the right: a
    // group at X = -150 is still drawn for its name, while one 40 pixels past the right edge is
    // skipped.
    return at.X >= -NameReach && at.X < canvas.Width() + DrawMargin && at.Y >= -DrawMargin &&
           at.Y < canvas.Height() + DrawMargin;
}

} // namespace

void DrawBriefingBackground(Canvas& canvas, const BriefingScene& scene, const IconSheets& icons,
                            const BriefingViewOptions& options)
{
    const Backdrop& backdrop = BackdropOf(scene.Content);
    canvas.FillRect({0, 0, canvas.Width(), canvas.Height()}, backdrop.Fill);
    canvas.SetPenStyle(PenStyle::Solid);
    DrawGrid(canvas, scene, backdrop);
    // A page with a coordinate set out of range still gets its fill and grid, but no flight
    // groups.
    if (scene.CoordSet >= MaxCoordSets)
        return;
    // The sheet, the cell and the place all follow LowRes and have to agree, or the wrong part of
    // the sheet is copied.
    const Canvas& sheet = options.LowRes ? icons.Doubled : icons.Normal;
    for (const BriefingMapFG& fg : scene.Content.MapFGs) {
        const MapCoords& coords = fg.Coords[scene.CoordSet];
        const Point at = PixelsOf(canvas, scene, coords.X, coords.Y, options.ScreenScale);
        if (!Shows(canvas, at))
            continue;
        if (options.ShowNames)
            canvas.TextOut({at.X, at.Y - NameRise}, ". " + fg.Name.text(), NameColour);
        const Rect cell =
            BriefingIconCell(BriefingIconColumn(fg.ShipType), BriefingIconRow(fg.IFF, fg.ShipType), options.LowRes);
        canvas.CopyRect(BriefingIconPlace(at, options.LowRes), sheet, cell, CopyMode::Or);
    }
}

void DrawBriefingOverlay(Canvas& canvas, const BriefingScene& scene, const BriefingViewOptions& options)
{
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.ClearBrush();
    for (const BoxSlot& box : scene.Picture.Boxes) {
        const MapCoords* coords = CoordsOf(scene, box.MapFG);
        if (!coords)
            continue;
        const Point at = PixelsOf(canvas, scene, coords->X, coords->Y, options.ScreenScale);
        // Half the box's width; the half height is 2 more. A settled box of size 8 is 16 by 20
        // pixels, and 28 by 32 in low resolution.
        const int d = box.Size + (options.LowRes ? LowResBoxGrowth : 0);
        const int e = d + 2;
        const std::array<Point, 4> corners = {
            {{at.X - d, at.Y - e}, {at.X + d, at.Y - e}, {at.X + d, at.Y + e}, {at.X - d, at.Y + e}}};
        // The colour goes by the stored size, without the low-resolution growth, so a box turns
        // from white to red at the same moment in both modes.
        canvas.SetPenColour(box.Size <= SettledBoxSize ? SettledBoxColour : BoxColour);
        canvas.Polygon(corners);
    }
    for (const TagSlot& tag : scene.Picture.Tags) {
        const BriefingInstruction* carried = RowAt(scene.Instructions, tag.Instruction);
        if (!carried)
            continue;
        const BriefingInstruction& instruction = *carried;
        // The slot holds only a row number, so the row is checked to be a tag instruction with an
        // existing tag before its argument is used as an index.
        if (instruction.Code < FirstTagCode || instruction.Code > LastTagCode ||
            !ValidRow(instruction.Arg, scene.Content.Tags))
            continue;
        const std::string& text = scene.Content.Tags[static_cast<std::size_t>(instruction.Arg)];
        // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
        // one and show the whole text. With 3 shown, "ALPHA" is drawn as "ALP".
        const std::size_t shown = std::min(text.size(), static_cast<std::size_t>(std::max(tag.Shown, 0)));
        if (shown == 0)
            continue;
        canvas.TextOut(PixelsOf(canvas, scene, instruction.X, instruction.Y, options.ScreenScale),
                       std::string_view(text).substr(0, shown), TagColour);
    }
}

BriefingView::BriefingView(Canvas& background, IconSheets icons) : background_(background), icons_(icons) { }

BriefingView::BuiltFor BriefingView::KeyOf(const BriefingScene& scene, const BriefingViewOptions& options)
{
    // Flight-group types, names and coordinates are not part of the key, so a change to them alone
    // does not make Compose redraw; RebuildBackground has to be called for it.
    return {scene.Picture.Zoom, scene.Picture.Pan, scene.CoordSet, scene.Content.Settings.MapSettings[BackdropWord],
            options};
}

void BriefingView::RebuildBackground(const BriefingScene& scene)
{
    DrawBriefingBackground(background_, scene, icons_, options_);
    built_ = KeyOf(scene, options_);
}

void BriefingView::Compose(Canvas& frame, const BriefingScene& scene)
{
    if (built_ != KeyOf(scene, options_))
        RebuildBackground(scene);
    const Rect all{0, 0, background_.Width(), background_.Height()};
    // Copying the whole background also wipes the boxes and tags of the previous frame, so it has
    // to come before the overlay.
    frame.CopyRect(all, background_, all, CopyMode::Copy);
    DrawBriefingOverlay(frame, scene, options_);
}

} // namespace norvik
