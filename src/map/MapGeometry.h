#pragma once

#include "model/Rounding.h"
#include "model/Settings.h"
#include "seams/Canvas.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace norvik {

constexpr int MinMapZoom = 4;
constexpr int MaxMapZoom = 1000;

// How the map looks at the world: one set for the map window, kept for the whole run.
// World values are map units on the view's two axes (0 X, 1 Y, 2 Z), h across and v up;
// pixels are those of the paint area.
struct MapViewState {
    int MapView = 0; // 0 X-Y, 1 X-Z, 2 Y-Z
    int AxisH = 0;
    int AxisV = 1;
    int MapZoom = 32; // pixels per kilometre
    // Pixel shift of the drawing against the middle of the paint area.
    double OffsetX = 0;
    double OffsetY = 0;
    int AreaWidth = 0;
    int AreaHeight = 0;
    int MidX = 0;
    int MidY = 0;
    // The world point shown at (MidX, MidY), which a zoom keeps in place.
    double CentreH = 0;
    double CentreV = 0;
    int SnapH = 1;
    int SnapV = 1;
};

struct WorldPoint {
    double H = 0;
    double V = 0;
    bool operator==(const WorldPoint&) const = default;
};

// The scroll box around the map's paint box is one pixel wider on every side; the view's
// area is the scroll box, the pictures and the presses are the paint box's.
inline constexpr int ScrollBoxBorder = 2;

// The paint area's size (771 × 479 when the map opens, so the middle is (385, 239)); the
// middle follows it. The offsets count from the middle, so the world point there stays.
void SetPaintArea(MapViewState& view, int width, int height);
// 0 X-Y, 1 X-Z, 2 Y-Z: sets the view and its two axes.
void SetMapView(MapViewState& view, int mapView);

// A view button went down: takes its view and adjusts by the view-change rule: the centre
// goes on the origin, or on the selected flight group's Start 1 (X, Y, Z) in the new axes
// (not at all without a flight group); world 0 of the new vertical axis goes on the middle
// row and the horizontal stays; or the pixel offsets stay for the new axes (also for a rule
// outside the list).
void ChangeView(MapViewState& view, int mapView, ViewChangeRule rule, const std::optional<std::array<int, 3>>& start1);
// The rule the three buttons choose: LockCtr centres the map, else LockCurr centres on the
// current group, else LockZero zeroes the vertical axis, else no adjustment.
ViewChangeRule AutoCtrFromButtons(bool lockCtr, bool lockCurr, bool lockZero);

Point WorldToScreen(const MapViewState& view, double h, double v);
WorldPoint ScreenToWorld(const MapViewState& view, double px, double py);

// Puts the world point at the middle and records it as the centre.
void CentreOn(MapViewState& view, int h, int v);
// Takes the zoom bar's position as the zoom and keeps the centre in the middle.
void ApplyZoom(MapViewState& view, int zoomBarPosition);
// Zooms so that the world point under the pixel stays under it (the mouse wheel): the
// centre moves accordingly, so the zoom bar's handler, which keeps the centre, keeps it too.
void ZoomAt(MapViewState& view, int zoom, double px, double py);

// The scroll bars' positions for the offsets, each held inside its bar's range.
struct ScrollPositions {
    int X = 0;
    int Y = 0;
    bool operator==(const ScrollPositions&) const = default;
};
ScrollPositions ScrollBarPositions(const MapViewState& view);
// A bar moved by the user: the offset follows it and the world point now at the middle,
// rounded to a whole unit, becomes the centre.
void ApplyXScroll(MapViewState& view, int position);
void ApplyYScroll(MapViewState& view, int position);

// The zoom steps, from the zoom (or bar position) before to the bar position after, held
// inside 4..1000.
int ZoomInStep(int zoom); // zoom-in button, = key
int ZoomOutStep(int zoom); // zoom-out button, - key
int KeyZoomInStep(int zoom); // key Z
int KeyZoomOutStep(int zoom); // key X
int DoubleClickZoom(int position);
int HeldZoomStep(int position, int zoom); // one tick of the left button held on empty space

// Snap radio item (0 off, 0.1, 0.2, 0.5 km) to its step in map units.
int SnapStep(int item);
// The rounded value cut towards zero to a multiple of the step.
int SnapValue(double world, int step);
// The snapped value a map unit can hold: beyond the coordinate range it is held at the
// range's end, so a drag far out stores the end and does not wrap.
std::int16_t HeldSnapValue(double world, int step);

// The two readout texts under the pointer, the snapped world values held in the coordinate
// range, in kilometres: "X : 0.20" across and "Y : -0.10" up, named by the view's axes. So
// a drag beyond the range reads the point where it holds, not the pointer.
struct Readout {
    std::string Across;
    std::string Up;
    bool operator==(const Readout&) const = default;
};
Readout CoordinateReadout(const MapViewState& view, double px, double py);

} // namespace norvik
