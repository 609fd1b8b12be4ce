#pragma once

#include "model/MissionRecords.h"
#include "seams/Canvas.h"

#include <cstdint>

namespace norvik {

// The turn of a wireframe: its heading in the X-Y plane and its climb.
struct Course {
    double HeadSin = 0;
    double HeadCos = 1;
    double PitchCos = 1;
    double PitchSin = 0;
};

// From Start 1 towards WP 1; level along +Y when WP 1 is off, and (1, 1, dz) when WP 1 lies
// on Start 1 or straight above or below it (dz 1 when on it), so the course always has a
// heading.
Course FGCourse(const FlightGroup& fg);

// What every vertex of one wireframe is plotted with.
struct WireframeState {
    Canvas& WireCanvas;
    int MapView = 0; // 0 X-Y, 1 X-Z, 2 Y-Z
    Point Marker;
    // Pixels per metre.
    double WireScale = 0;
    Course Turn;
    std::int16_t ModelOffsetY = 0;
    std::int16_t ModelOffsetZ = 0;
};

// Scales the model point, turns it by the course, projects it into the view about the
// marker and moves the pen there, or draws a line there when `penDown`.
void PlotModelVertex(WireframeState& state, double x, double y, double z, bool penDown);

} // namespace norvik
