#pragma once

#include "map/MapGeometry.h"
#include "map/MapPainting.h"

#include <vector>

namespace norvik {

class MissionDocument;

// Which flight groups the map shows and selects, and the palette team. Each changes the
// map's state, and the selection through the mission's document; the window repaints,
// rebuilds the palette and shows the lists after it.

// A side button (1 Rebel, 2 Imperial, 3 Neutral) went up or down: the list selects only that
// side's groups, or none, and they show or hide; the other sides keep their visibility. The
// last group of the side becomes the selection, or 0 when no row is selected.
void ApplySideFilter(MapPaintState& state, MissionDocument& document, int side, bool down);
// "All": every side down, every row selected, every group shown.
void ShowAllFGs(MapPaintState& state, const MissionModel& mission);

// Team − 1 or + 1 round the four, only while the palette is on. True when it changed.
bool StepPaletteTeam(MapPaintState& state, const MapPaintOptions& options, int step);

// The W key: "All WPs" goes down, or "WPs off" when it already was.
void CycleWaypoints(MapPaintOptions& options);
// "Curr FG only" goes down or up (its button, the key C): the rule, and down it centres on
// the selected flight group when the setting Centre is on.
void SetCurrOnly(MapViewState& view, MapPaintState& state, const MissionModel& mission, MapPaintOptions& options,
                 bool down, bool centre);

// Puts the selected flight group's Start 1 in the middle; nothing without flight groups.
void CentreOnSelFG(MapViewState& view, const MissionModel& mission);
// The selection box chose a flight group: with "Curr FG only" it alone is drawn, and it is
// centred when the setting Centre is on.
void SelectFromBox(MapViewState& view, MapPaintState& state, MissionDocument& document, const MapPaintOptions& options,
                   int index, bool centre);
// A click in the map's list: the row clicked last becomes the selection, with "Curr FG only"
// the only group drawn, and the selected rows are the shown groups.
void ClickMapList(MapPaintState& state, MissionDocument& document, const MapPaintOptions& options, int row,
                  const std::vector<bool>& selectedRows);

} // namespace norvik
