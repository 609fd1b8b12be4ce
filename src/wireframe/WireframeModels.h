#pragma once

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

// A large ship's wireframe and its drawing programme.
struct ShipModel {
    // With LimitShrink on, a zoom below it draws the model at the size it has at this zoom.
    int Threshold = 0;
    std::span<const ModelVertex> Outline;
    // A zoom above it adds the silver centre square.
    int CentreSquareAbove = 0;
    // Shifts the model's origin against the flight group's Start 1, in metres.
    std::int16_t ModelOffsetY = 0;
    std::int16_t ModelOffsetZ = 0;
};

// The model a ship type draws in the game version `xwVersion` (1 Windows 95, else DOS), or
// nothing for a type drawn as its icon.
const ShipModel* ModelOf(unsigned shipType, int xwVersion);

} // namespace norvik
