#pragma once

#include "model/FixedText.h"

#include <array>
#include <cstdint>

namespace norvik {

// Mission-wide values. The flight-group and object counts of the file are not held here:
// they are always the lengths of the model's lists.
struct MissionHeader {
    std::int16_t FormatCode = 2;
    std::int16_t TimeLimit = 0;
    std::int16_t EndEvent = 0;
    std::int16_t Reserved6 = 0;
    std::int16_t Location = 0;
    FixedText<64> EndMessage1;
    FixedText<64> EndMessage2;
    FixedText<64> EndMessage3;

    bool operator==(const MissionHeader&) const = default;
};

constexpr int WaypointSlots = 7;
constexpr int FlyableShipTypes[] = {1, 2, 3, 18};
constexpr std::uint16_t BWingShipType = 18;

// A flight group: the 148-byte record in field order, plus its waypoints in display
// slot order (Start 1, Start 2, Start 3, WP 1, WP 2, WP 3, Hyp).
struct FlightGroup {
    FixedText<16> Name;
    FixedText<16> Cargo;
    FixedText<16> SpecCargo;
    std::uint16_t SpecShip = 1;
    std::uint16_t ShipType = 1;
    std::uint16_t IFF = 0;
    std::uint16_t Status = 0;
    std::uint16_t FGSize = 1;
    std::uint16_t Waves = 0;
    std::int16_t ArrCond = 0;
    std::int16_t ArrDelay = 0;
    std::int16_t ArrIndex = -1;
    std::int16_t Mother = -1;
    std::int16_t ArrHyp = 1;
    std::int16_t DepHyp = 1;
    // The waypoint block as last read from a mission file; the writer replaces it by WP
    // and WPEnabled, but it travels with the record (clipboard, library).
    std::array<std::uint8_t, 56> FileWaypoints{};
    std::uint16_t Formation = 0;
    std::uint16_t PlrPos = 0;
    std::uint16_t AI = 2;
    std::uint16_t Order = 0;
    std::uint16_t Throttle = 0;
    std::uint16_t Color = 0;
    std::int16_t Reserved8C = 0;
    std::uint16_t WinCond = 0;
    std::int16_t Target1 = -1;
    std::int16_t Target2 = -1;

    // WP[axis][slot]: axis 0 X, 1 Y, 2 Z, in units of 1/160 km.
    std::array<std::array<std::int16_t, WaypointSlots>, 3> WP{};
    std::array<std::int16_t, WaypointSlots> WPEnabled{1, 0, 0, 0, 0, 0, 0};

    bool operator==(const FlightGroup&) const = default;
};

// A mission object (mine, satellite, buoy, asteroid, planet): the 70-byte record plus its
// objective, which the file folds into Formation.
struct MissionObject {
    FixedText<50> Name;
    std::uint16_t ShipType = 18;
    std::uint16_t IFF = 0;
    std::uint16_t Formation = 0;
    std::uint16_t FGSize = 1;
    std::int16_t X = 0;
    std::int16_t Y = 0;
    std::int16_t Z = 0;
    std::int16_t Word64 = 0;
    std::int16_t Word66 = 64;
    std::int16_t Word68 = 0;
    std::int16_t WinCond = 0;

    bool operator==(const MissionObject&) const = default;
};

// The first object type; types below it have no name.
constexpr std::uint16_t FirstObjectType = 18;

// The file stores an object's objective as 4 added to its formation, so an object without
// an objective keeps only the formations below 4 ("Flat" to "Scattered").
constexpr std::uint16_t ObjectiveFormationOffset = 4;

// Whether the object reads back from a file exactly as it is held.
constexpr bool FormationFitsObjective(std::uint16_t formation, std::int16_t winCond)
{
    return winCond != 0 || formation < ObjectiveFormationOffset;
}

// The formation an object's box shows: a value above 3 shows less the offset, as if it
// held a folded objective; only 0 to 3 show as they are.
constexpr std::uint16_t ShownObjectFormation(std::uint16_t formation)
{
    return formation >= ObjectiveFormationOffset ? static_cast<std::uint16_t>(formation - ObjectiveFormationOffset)
                                                 : formation;
}

} // namespace norvik
