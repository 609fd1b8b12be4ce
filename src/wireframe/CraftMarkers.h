#pragma once

#include "model/MissionRecords.h"
#include "seams/Canvas.h"
#include "wireframe/WireframeModels.h"

namespace norvik {

// The map's silver: wireframe details, centre squares and the palette's frame.
inline constexpr Rgb Silver{192, 192, 192};

// The settings and the map switch the markers depend on.
struct MarkerSettings {
    // Ctrl+I on the map: large ships too are drawn as icons.
    bool WireframesOff = false;
    // "Minimum wireframe size".
    bool LimitShrink = true;
    GameEdition XWVersion = GameEdition::Windows95;
};

// What a marker is drawn with besides its canvas.
struct MarkerScene {
    const Canvas& Icons;
    int MapView = 0; // 0 X-Y, 1 X-Z, 2 Y-Z
    int MapZoom = 32;
    MarkerSettings Settings;
};

// The 3 × 3 square about the point, outlined in the pen and filled with the brush.
void PointSquare(Canvas& canvas, Point centre);

// The marker of the flight group's display column `pointIndex` (1 Start 1 ... 7 Hyp) at
// the pixel `marker`: a square filled in LinkColour for columns 2 to 14, else the craft, a
// wireframe for a large ship with a model, else its mirrored icon ORed onto the canvas. The
// brush is clear afterwards; pen and style stay as the marker left them.
void DrawFGMarker(const FlightGroup& fg, int pointIndex, Point marker, const MarkerScene& scene, Canvas& canvas);

// The model turned along the flight group's course: the minimum-size rule, the main outline
// in FGColour and a solid pen, the model's programme, then the pen silver.
void DrawWireframe(const FlightGroup& fg, const ShipModel& model, Point marker, const MarkerScene& scene,
                   Canvas& canvas);

} // namespace norvik
