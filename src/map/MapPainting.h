#pragma once

#include "map/BandThreads.h"
#include "map/MapGeometry.h"
#include "model/MissionModel.h"
#include "seams/Canvas.h"
#include "wireframe/CraftMarkers.h"

#include <array>
#include <span>
#include <unordered_map>
#include <vector>

namespace norvik {

// The palette strip along the bottom of the map: cells of 16 pixels, of which the first
// 398 pixels are shown and take presses.
inline constexpr int PaletteCellWidth = 16;
inline constexpr int PaletteShownWidth = 398;
inline constexpr int PaletteHeight = 20;
inline constexpr int PaletteStripWidth = PaletteShownWidth + 1;

// Which flight groups show their points after Start 1 and the lines between them.
enum class WaypointsShown { Off, All, Current };

// The map's display switches and the settings its painting reads.
struct MapPaintOptions {
    WaypointsShown Waypoints = WaypointsShown::Off;
    bool NamesOn = true;
    bool CurrOnly = false;
    // The Start 1 lock, shown as a heading.
    bool LockStart1 = false;
    bool ShowObs = true;
    bool PaletOn = false;
    bool GridOn = false;
    // "Link wps 1-3", "Link Hyperpt", "WP distances".
    bool WPsOn = true;
    bool ShowHyp = true;
    bool ShowDistances = false;
    // Every label dark grey.
    bool GhostText = false;
    MarkerSettings Markers;
};

// What the map shows. Its selection is the mission's current flight group and object, which
// every window shares; the map only keeps which of the two it has picked last.
struct MapPaintState {
    bool MapReady = false;
    bool SelIsFG = true;
    // By list position; a position beyond it is hidden.
    std::vector<bool> FGVisible;
    int FirstFG = 0;
    int LastFG = -1;
    // LastFG follows the length of the list.
    bool RangeFollowsLists = true;
    // 0 Default, 1 Rebel, 2 Imperial, 3 Neutral.
    int PaletteTeam = 0;
    // The selected rows of the map's flight-group list; a side filter lets them differ from
    // FGVisible.
    std::vector<bool> ListSelected;
    // The side filters Rebel, Imperial, Neutral down.
    std::array<bool, 3> SideShown{true, true, true};
};

// Paints the map onto the canvases it is handed: the frame buffer, the saved background of a
// drag and the paint box. The scroll box is the view's paint area; the bitmaps may be smaller.
class MapPainter {
public:
    MapPainter(const MissionModel& mission, const MapViewState& view, const MapPaintState& state,
               const MapPaintOptions& options, const Canvas& icons, const Canvas& paletteStrip);

    // The whole frame composed on the map buffer, the selection last, then copied to the paint
    // box; nothing before the map is ready.
    void Redraw(Canvas& mapBuffer, Canvas& paintBox) const;
    // The same frame drawn on every band at once, band i on thread i, and each band's kept
    // part copied onto the map buffer. A band has the map buffer's size and keeps a part of
    // it; what it draws is what the map buffer would hold there.
    void Redraw(std::span<Canvas* const> bands, BandThreads& threads, Canvas& mapBuffer, Canvas& paintBox) const;
    // A drag frame: the saved background, the selected flight group whatever its visibility
    // and the selected object.
    void RedrawSelection(const Canvas& backBuffer, Canvas& mapBuffer, Canvas& paintBox) const;

    // Black, the grid and the headings.
    void DrawBase(Canvas& bitmap) const;
    // Everything but the selection, lower flight groups on top, and the palette strip.
    void DrawOthers(Canvas& bitmap) const;
    // One flight group's labels, distances, markers, lines, player mark and selection bracket;
    // nothing for a position outside the list.
    void DrawFG(int fgIndex, Canvas& canvas) const;
    // Start 1 → WP 1 solid, WP 1 → WP 2 → WP 3 dotted, the last point reached → Hyp dashed white.
    void DrawLinks(int fgIndex, Canvas& canvas) const;
    void DrawObject(int objectIndex, Canvas& canvas) const;

    // Flight groups and points that draw nothing on the bitmap are passed over; without it
    // every one is drawn, the plain way, which gives the same picture.
    void SetPassingOver(bool passingOver) { passingOver_ = passingOver; }

private:
    // The whole frame, the selection last.
    void DrawFrame(Canvas& bitmap) const;
    bool Visible(int fgIndex) const;
    // Its points after Start 1 and its lines are drawn.
    bool AllPointsShown(int fgIndex) const;
    // How far a flight group's point draws from it: what an object's point draws (a label,
    // the distance below it, the player mark, the bracket, a 3 × 3 square or an icon) and
    // its wireframe. Kept by ship type for one frame.
    struct PointReach {
        int Left = 0;
        int Right = 0;
        int UpDown = 0;
    };
    using PointReaches = std::unordered_map<unsigned, PointReach>;
    PointReach ReachOf(int fgIndex, PointReaches& reaches) const;
    // What the point draws falls wholly outside the bitmap.
    static bool PointOff(Point point, const PointReach& reach, const Canvas& bitmap);
    // Every point, line and marker of the group falls wholly outside the bitmap; its lines
    // lie within the box about its points.
    bool FGOffBitmap(int fgIndex, const PointReach& reach, const Canvas& bitmap) const;
    void DrawFG(int fgIndex, const PointReach& reach, Canvas& canvas) const;
    // The pen style a group's drawing leaves for what comes next, which a group or a point
    // passed over leaves too: the 3 × 3 squares and the brackets take the style they find.
    // Its lines leave the style of the last point they reach, its wireframe the last style
    // the model's programme sets at this zoom.
    PenStyle StyleLeftBy(int fgIndex, PenStyle style) const;
    PenStyle WireframeStyleLeft(const FlightGroup& fg, PenStyle style) const;
    MarkerScene Markers() const;

    const MissionModel& mission_;
    const MapViewState& view_;
    const MapPaintState& state_;
    const MapPaintOptions& options_;
    const Canvas& icons_;
    const Canvas& paletteStrip_;
    bool passingOver_ = true;
};

// How many bands a frame of the size is drawn in with that many processors: one per
// processor, up to 8, while the bands (each of the frame's size) hold 32 million pixels
// at most; a band is kept for a few rows.
int FrameBands(int width, int height, unsigned processors);
// Band `index` of `bands` keeps its share of the rows.
Rect BandRows(int width, int height, int index, int bands);

// Fills the palette strip with the icons of cells 0 to 25 in the team's row, each cell in its
// type's own side row for team 0.
void BuildPalette(Canvas& strip, const Canvas& icons, int team);

// Four corner marks about the point in yellow, in whatever pen style is current.
void DrawSelectionBracket(Canvas& canvas, Point centre);

} // namespace norvik
