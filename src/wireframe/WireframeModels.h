#pragma once

#include "model/Settings.h"

#include <cstdint>
#include <span>

namespace norvik {

// One vertex of a model in metres: x across the ship, y along it with the nose towards +y,
// z up. A polyline starts with a pen-up vertex and goes on with pen-down ones.
struct ModelVertex {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    std::int16_t Z = 0;
    bool PenDown = false;
};

// What one step of a drawing programme does once the main outline is drawn.
enum class ModelAction {
    SilverPen,
    DottedPen,
    // The step's vertex list, in the pen as it then is.
    Detail,
    // The 3 × 3 square about the marker, in the pen as it then is.
    CentreSquare,
};

// The step is taken when the map zoom (the real one, not the size the minimum-size rule
// draws at) lies above ZoomAbove; 0 takes it at every zoom.
struct ModelStep {
    int ZoomAbove = 0;
    ModelAction Action = ModelAction::CentreSquare;
    std::span<const ModelVertex> Vertices = {};
};

// A large ship's wireframe and its drawing programme.
struct ShipModel {
    // With LimitShrink on, a zoom below it draws the model at the size it has at this zoom.
    int Threshold = 0;
    std::span<const ModelVertex> Outline;
    std::span<const ModelStep> Programme;
    // Shifts the model's origin against the flight group's Start 1, in metres.
    std::int16_t ModelOffsetY = 0;
    std::int16_t ModelOffsetZ = 0;
};

// The model a ship type draws in the game's edition (a number outside the list draws as
// DOS), or nothing for a type drawn as its icon.
const ShipModel* ModelOf(unsigned shipType, GameEdition edition);

} // namespace norvik
