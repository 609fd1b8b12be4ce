#pragma once

#include "model/MissionRecords.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace norvik {

struct MissionModel;

// The rows selected in the active list; edits go to each of them.
using RowSelection = std::vector<int>;

// The drop-down lists that store their item index (less an offset) in one field.
enum class FGChoice {
    ShipType, IFF, Status, AI, Color, Formation, Order, Throttle,
    Target1, Target2, Mother, ArrIndex, ArrCond, WinCond,
};
enum class ObjectChoice { ShipType, IFF, Formation, WinCond };

// Each of these writes into every selected flight group (or object) and sets FGChanged;
// while ControlsLive is clear, or with nothing selected, they write nothing and return false.
bool EditFGChoice(MissionModel& model, const RowSelection& rows, FGChoice choice, int itemIndex);
bool EditObjectChoice(MissionModel& model, const RowSelection& rows, ObjectChoice choice, int itemIndex);

// Name (first 15 characters; objects 49) and cargo texts, written on every keystroke.
bool EditName(MissionModel& model, const RowSelection& rows, std::string_view text);
bool EditCargo(MissionModel& model, const RowSelection& rows, std::string_view text);
bool EditSpecialCargo(MissionModel& model, const RowSelection& rows, std::string_view text);

bool EditWaves(MissionModel& model, const RowSelection& rows, int waveCount);
// Flight groups: the size and the special-craft rule; objects: the number of objects.
bool EditSize(MissionModel& model, const RowSelection& rows, int size);
bool EditSpecialShip(MissionModel& model, const RowSelection& rows, int shipNumber);
bool EditArrivalDelay(MissionModel& model, const RowSelection& rows, int minutes, int seconds);
bool EditHyperspace(MissionModel& model, const RowSelection& rows, bool arrival, bool checked);
// The player position goes to the current flight group alone.
bool EditPlayerPosition(MissionModel& model, int position);

// A typed kilometre value for one cell of the waypoint grid: slot row, axis column. In
// object mode row 0 holds the object's position. Returns false for a text that is not a
// number (nothing is written) and while the controls are filled.
bool EditCoordinate(MissionModel& model, const RowSelection& rows, int slot, int axis, std::string_view text);
// The state of all seven slots into every selected flight group.
bool EditEnabledSlots(MissionModel& model, const RowSelection& rows, const std::array<bool, WaypointSlots>& enabled);

} // namespace norvik
