#pragma once

#include "cli/RecordFields.h"
#include "model/MissionRecords.h"

#include <span>

namespace norvik {

// The members of a flight group's document, in the record's order; a mission and a library
// write their flight groups alike. The waypoints are "waypoints", by slot name ("Start1",
// "WP1", "Hyp"...), each with X, Y, Z in map units and Enabled.
std::span<const Field<FlightGroup>> FlightGroupFields();

// The flight group a new one in the editor is: what a document's missing fields take.
FlightGroup NewFlightGroup();

// The waypoint arrays as the 56-byte block of the file, and back.
std::array<std::uint8_t, 56> WaypointBlock(const FlightGroup& fg);
void WaypointsFromBlock(FlightGroup& fg);

} // namespace norvik
