#pragma once

#include "map/MapPainting.h"
#include "model/Settings.h"

namespace norvik {

struct MissionModel;

// The waypoint buttons the settings' DefaultWPs puts down; a number outside the list puts
// down none.
WaypointsShown DefaultWaypoints(OpeningWaypoints defaultWPs);

// The map's switches when it first shows: those it is made with, then the settings' defaults.
MapPaintOptions OpeningOptions(const Settings& settings);

// Every flight group shown and its row selected.
MapPaintState OpeningState(const MissionModel& mission);

} // namespace norvik
