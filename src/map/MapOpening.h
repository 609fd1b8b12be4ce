#pragma once

#include "map/MapPainting.h"

namespace norvik {

struct MissionModel;
struct Settings;

// The waypoint buttons the settings' DefaultWPs puts down: 1 all, 2 the current group's,
// anything else none.
WaypointsShown DefaultWaypoints(int defaultWPs);

// The map's switches when it first shows: those it is made with, then the settings' defaults.
MapPaintOptions OpeningOptions(const Settings& settings);

// Every flight group shown and its row selected, the main window's current flight group and
// object selected.
MapPaintState OpeningState(const MissionModel& mission);

} // namespace norvik
