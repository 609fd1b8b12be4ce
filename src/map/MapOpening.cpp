/*
 * Builds the map's opening switches from the settings and its opening state from the mission's
 * number of flight groups.
 */
#include "map/MapOpening.h"

#include "model/MissionModel.h"
#include "model/Settings.h"

#include <cstddef>

namespace norvik {

WaypointsShown DefaultWaypoints(OpeningWaypoints defaultWPs)
{
    switch (defaultWPs) {
    case OpeningWaypoints::All:
        return WaypointsShown::All;
    case OpeningWaypoints::Current:
        return WaypointsShown::Current;
    default:
        return WaypointsShown::Off;
    }
}

MapPaintOptions OpeningOptions(const Settings& settings)
{
    MapPaintOptions options;
    options.GridOn = true;
    options.Waypoints = DefaultWaypoints(settings.DefaultWPs);
    options.NamesOn = settings.DefaultName;
    options.ShowDistances = settings.DefaultWPdist;
    options.PaletOn = settings.DefaultPallet;
    options.ShowHyp = settings.DefaultHyp;
    options.GhostText = settings.GhostText;
    // These values are filled in by position, so they must stay in the order in which the members
    // are declared.
    options.Markers = {false, settings.LimitShrink, settings.XWVersion};
    return options;
}

MapPaintState OpeningState(const MissionModel& mission)
{
    const std::size_t groups = mission.MissionFGs.size();
    MapPaintState state;
    state.MapReady = true;
    state.FGVisible.assign(groups, true);
    state.ListSelected.assign(groups, true);
    // The cast comes before the subtraction, so an empty mission gives -1 instead of wrapping
    // round as an unsigned size would.
    state.LastFG = static_cast<int>(groups) - 1;
    return state;
}

} // namespace norvik
