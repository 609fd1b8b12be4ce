/*
 * Applies the map's filter buttons, selection box and list clicks to the paint state, and passes
 * the chosen row to the document. ListSelected and FGVisible run parallel to MissionFGs, one entry
 * per row. Functions that change the current group call MakeCurrentFG, and centring afterwards
 * reads CurrentFG back from the model, so that order matters.
 */
#include "map/MapFilters.h"

#include "map/MapTool.h"
#include "model/MissionDocument.h"
#include "model/RowIndex.h"
#include "model/Sides.h"

#include <algorithm>
#include <cstddef>

namespace norvik {

namespace {

constexpr int PaletteTeams = 4;
constexpr std::size_t Start1Slot = 0;

bool RowSelected(const MapPaintState& state, int row)
{
    return ValidRow(row, state.ListSelected) && state.ListSelected[static_cast<std::size_t>(row)];
}

} // namespace

void ApplySideFilter(MapPaintState& state, MissionDocument& document, int side, bool down)
{
    const MissionModel& mission = document.Model();
    int selected = mission.CurrentFG;
    // Sides count from 1 and the array from 0, so side must be at least 1.
    state.SideShown[static_cast<std::size_t>(side - 1)] = down;
    const std::size_t count = mission.MissionFGs.size();
    state.ListSelected.assign(count, false);
    // Grows the list but never shrinks it; groups without an entry yet start out shown, while
    // known ones keep their visibility.
    state.FGVisible.resize(std::max(state.FGVisible.size(), count), true);
    for (std::size_t i = 0; i < count; ++i) {
        const FlightGroup& fg = mission.MissionFGs[i];
        if (FGSide(fg.IFF, fg.ShipType) != side)
            continue;
        state.ListSelected[i] = down;
        state.FGVisible[i] = down;
        // Overwritten at each match, so the last one wins: with the side's groups in rows 2 and 5,
        // row 5 is selected.
        if (down)
            selected = static_cast<int>(i);
    }
    // Only the side's rows can be selected, so when the selection's row is not, none is.
    document.MakeCurrentFG(RowSelected(state, selected) ? selected : 0);
}

void ShowAllFGs(MapPaintState& state, const MissionModel& mission)
{
    state.SideShown.fill(true);
    state.ListSelected.assign(mission.MissionFGs.size(), true);
    state.FGVisible.assign(mission.MissionFGs.size(), true);
}

bool StepPaletteTeam(MapPaintState& state, const MapPaintOptions& options, int step)
{
    if (!options.PaletOn)
        return false;
    // Adding the team count keeps the left side of the remainder from going negative: from team 0,
    // step -1 gives (0 - 1 + 4) % 4 = 3.
    state.PaletteTeam = (state.PaletteTeam + step + PaletteTeams) % PaletteTeams;
    return true;
}

void CycleWaypoints(MapPaintOptions& options)
{
    // Any setting other than All goes to All first, so a partial display needs two presses to
    // reach Off.
    options.Waypoints = options.Waypoints == WaypointsShown::All ? WaypointsShown::Off : WaypointsShown::All;
}

void SetCurrOnly(MapViewState& view, MapPaintState& state, const MissionModel& mission, MapPaintOptions& options,
                 bool down, bool centre)
{
    options.CurrOnly = down;
    ApplyCurrOnly(state, mission, down);
    if (down && centre)
        CentreOnSelFG(view, mission);
}

void CentreOnSelFG(MapViewState& view, const MissionModel& mission)
{
    // RowAt gives null when CurrentFG names no row, and the view then stays where it is.
    const FlightGroup* fg = RowAt(mission.MissionFGs, mission.CurrentFG);
    if (!fg)
        return;
    CentreOn(view, fg->WP[static_cast<std::size_t>(view.AxisH)][Start1Slot],
             fg->WP[static_cast<std::size_t>(view.AxisV)][Start1Slot]);
}

void SelectFromBox(MapViewState& view, MapPaintState& state, MissionDocument& document, const MapPaintOptions& options,
                   int index, bool centre)
{
    document.MakeCurrentFG(index);
    if (options.CurrOnly)
        ApplyCurrOnly(state, document.Model(), true);
    // The rule's own centring would come to the same point.
    if (centre)
        CentreOnSelFG(view, document.Model());
}

void ClickMapList(MapPaintState& state, MissionDocument& document, const MapPaintOptions& options, int row,
                  const std::vector<bool>& selectedRows)
{
    if (options.CurrOnly) {
        // First and last on the same row narrow the drawn range to that group, and the range stops
        // following the lists so that it stays there.
        state.FirstFG = row;
        state.LastFG = row;
        state.RangeFollowsLists = false;
    }
    state.ListSelected = selectedRows;
    state.FGVisible = selectedRows;
    // Last: the views told show the list's rows as the click left them.
    document.MakeCurrentFG(row);
}

} // namespace norvik
