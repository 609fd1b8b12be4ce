/*
 * Converts between world units and map pixels and works out the view's pan, zoom and snapping. The
 * view keeps its position twice: as pixel offsets, which drawing uses, and as a world centre, from
 * which ApplyZoom recomputes the offsets. Code that moves one must update the other, or the next
 * zoom jumps. The step functions only compute a zoom; ApplyZoom or ZoomAt puts it into the view.
 */
#include "map/MapGeometry.h"

#include "model/Coordinates.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

namespace norvik {

namespace {

constexpr int XScrollRange = 6100;
constexpr int YScrollRange = 6300;

struct ViewAxes {
    int AxisH;
    int AxisV;
};
// Indexed by the view number, so the order must stay X-Y, X-Z, Y-Z.
constexpr ViewAxes Views[] = {{0, 1}, {0, 2}, {1, 2}};

int HoldZoom(int position) { return std::clamp(position, MinMapZoom, MaxMapZoom); }

// The zooms the zoom buttons stop at between 14 and 200.
constexpr int ZoomStops[] = {16, 24, 32, 48, 64, 80, 100, 120, 168, 200};

// The first bound the bar position lies above gives the zoom of a double-click.
struct ZoomStep {
    int Bound;
    int Zoom;
};
// Bounds must descend, since the first one exceeded decides.
constexpr ZoomStep DoubleClickSteps[] = {{990, 500}, {490, 100}, {200, 64}, {36, 32}, {20, 16}, {10, 8}};

} // namespace

void SetPaintArea(MapViewState& view, int width, int height)
{
    view.AreaWidth = width;
    view.AreaHeight = height;
    view.MidX = width / 2;
    view.MidY = height / 2;
}

void SetMapView(MapViewState& view, int mapView)
{
    view.MapView = mapView;
    view.AxisH = Views[mapView].AxisH;
    view.AxisV = Views[mapView].AxisV;
}

void ChangeView(MapViewState& view, int mapView, ViewChangeRule rule, const std::optional<std::array<int, 3>>& start1)
{
    // Comes first because the centring below picks its coordinates by the new axes.
    SetMapView(view, mapView);
    switch (rule) {
    case ViewChangeRule::CentreMap:
        CentreOn(view, 0, 0);
        break;
    case ViewChangeRule::CentreOnCurrentFG:
        if (start1) {
            const std::array<int, 3>& point = *start1;
            CentreOn(view, point[static_cast<std::size_t>(view.AxisH)], point[static_cast<std::size_t>(view.AxisV)]);
        }
        break;
    case ViewChangeRule::ZeroVerticalAxis:
        view.OffsetY = 0;
        // Cleared together with the offset; otherwise the next ApplyZoom would bring the old
        // vertical position back.
        view.CentreV = 0;
        break;
    default:
        break;
    }
}

ViewChangeRule AutoCtrFromButtons(bool lockCtr, bool lockCurr, bool lockZero)
{
    if (lockCtr)
        return ViewChangeRule::CentreMap;
    if (lockCurr)
        return ViewChangeRule::CentreOnCurrentFG;
    return lockZero ? ViewChangeRule::ZeroVerticalAxis : ViewChangeRule::NoAdjustment;
}

Point WorldToScreen(const MapViewState& view, double h, double v)
{
    const double zoom = view.MapZoom;
    // Pixels grow downwards and world v upwards, hence the minus on v. With 160 units to the
    // kilometre and zoom 32, h = 160 lies 32 pixels right of the origin.
    return {RoundHalfEven(view.OffsetX + view.MidX + h * zoom / UnitsPerKm),
            RoundHalfEven(view.OffsetY + view.MidY - v * zoom / UnitsPerKm)};
}

WorldPoint ScreenToWorld(const MapViewState& view, double px, double py)
{
    const double zoom = view.MapZoom;
    return {(px - view.MidX - view.OffsetX) / zoom * UnitsPerKm, -(py - view.MidY - view.OffsetY) / zoom * UnitsPerKm};
}

void CentreOn(MapViewState& view, int h, int v)
{
    const double zoom = view.MapZoom;
    view.OffsetX = -h * zoom / UnitsPerKm;
    view.OffsetY = v * zoom / UnitsPerKm;
    const WorldPoint middle = ScreenToWorld(view, view.MidX, view.MidY);
    view.CentreH = middle.H;
    view.CentreV = middle.V;
}

void ApplyZoom(MapViewState& view, int zoomBarPosition)
{
    view.MapZoom = zoomBarPosition;
    const double zoom = view.MapZoom;
    view.OffsetX = -view.CentreH * zoom / UnitsPerKm;
    view.OffsetY = view.CentreV * zoom / UnitsPerKm;
}

void ZoomAt(MapViewState& view, int zoom, double px, double py)
{
    // Read at the old zoom, before ApplyZoom replaces it. Going from 32 to 64 with the pointer 32
    // pixels right of a centre at 0, and 160 units to the kilometre, the point is 160 and the new
    // centre 160 - 32 * 2.5 = 80.
    const WorldPoint pointed = ScreenToWorld(view, px, py);
    const double unitsPerPixel = double(UnitsPerKm) / zoom;
    view.CentreH = pointed.H - (px - view.MidX) * unitsPerPixel;
    view.CentreV = pointed.V + (py - view.MidY) * unitsPerPixel;
    ApplyZoom(view, zoom);
}

ScrollPositions ScrollBarPositions(const MapViewState& view)
{
    // A bar runs opposite to its offset. Only the reported position is clamped; the view may lie
    // further out.
    return {std::clamp(-RoundHalfEven(view.OffsetX), -XScrollRange, XScrollRange),
            std::clamp(-RoundHalfEven(view.OffsetY), -YScrollRange, YScrollRange)};
}

void ApplyXScroll(MapViewState& view, int position)
{
    view.OffsetX = -position;
    view.CentreH = RoundHalfEven(ScreenToWorld(view, view.MidX, view.MidY).H);
}

void ApplyYScroll(MapViewState& view, int position)
{
    view.OffsetY = -position;
    view.CentreV = RoundHalfEven(ScreenToWorld(view, view.MidX, view.MidY).V);
}

int ZoomInStep(int zoom)
{
    if (zoom < 14)
        return HoldZoom(zoom + 2);
    // Finds the first stop strictly above: 100 goes to 120 and 110 also to 120. From 200 on there
    // is none, so 100 is added, up to the maximum.
    const auto* above = std::upper_bound(std::begin(ZoomStops), std::end(ZoomStops), zoom);
    return above == std::end(ZoomStops) ? HoldZoom(zoom + 100) : *above;
}

int ZoomOutStep(int zoom)
{
    if (zoom > 200)
        return HoldZoom(zoom - 100);
    // Finds the first stop not below the zoom and takes the one before it: both 120 and 110 go to
    // 100. At 16 or less it subtracts 2.
    const auto* below = std::lower_bound(std::begin(ZoomStops), std::end(ZoomStops), zoom);
    return below == std::begin(ZoomStops) ? HoldZoom(zoom - 2) : *(below - 1);
}

int KeyZoomInStep(int zoom) { return HoldZoom(zoom + (zoom < 100 ? 4 : 6)); }

int KeyZoomOutStep(int zoom) { return HoldZoom(zoom - (zoom < 100 ? 4 : 6)); }

int DoubleClickZoom(int position)
{
    for (const ZoomStep& step : DoubleClickSteps)
        if (position > step.Bound)
            return step.Zoom;
    return MinMapZoom;
}

// The step grows with the zoom: 1 below 12, 6 at 32, 20 at 100.
int HeldZoomStep(int position, int zoom) { return HoldZoom(position + (zoom < 12 ? 1 : RoundHalfEven(zoom / 5.0))); }

int SnapStep(int item)
{
    constexpr int Steps[] = {1, 16, 32, 80};
    return Steps[item];
}

// Integer division drops the remainder towards zero: with step 16, 47 becomes 32 and -47 becomes
// -32. The step must not be 0.
int SnapValue(double world, int step) { return RoundHalfEven(world) / step * step; }

std::int16_t HeldSnapValue(double world, int step)
{
    // Clamped after snapping and before the narrowing cast, so the held end need not be a multiple
    // of the step: 32780 at step 16 snaps to 32768 and is held at 32767.
    return static_cast<std::int16_t>(std::clamp(SnapValue(world, step), INT16_MIN, INT16_MAX));
}

Readout CoordinateReadout(const MapViewState& view, double px, double py)
{
    const WorldPoint world = ScreenToWorld(view, px, py);
    // Two labels per direction suffice, since the views put only X or Y across and only Y or Z up.
    return {(view.AxisH == 0 ? "X : " : "Y : ") + KmText(HeldSnapValue(world.H, view.SnapH)),
            (view.AxisV == 1 ? "Y : " : "Z : ") + KmText(HeldSnapValue(world.V, view.SnapV))};
}

} // namespace norvik
