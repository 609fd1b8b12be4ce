#pragma once

#include "model/MissionModel.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvik {


// The drop-down lists that store their item index (less an offset) in one field.
enum class FGChoice {
    ShipType, IFF, Status, AI, Color, Formation, Order, Throttle,
    Target1, Target2, Mother, ArrIndex, ArrCond, WinCond,
};
enum class ObjectChoice { ShipType, IFF, Formation, WinCond };

// Each of these writes into every selected row of the active list and returns true when
// it wrote something: flight-group edits act only in flight-group mode and set FGChanged,
// object edits only in object mode and set ObjectChanged. While ControlsLive is clear, and
// for rows that name no item (an empty list), they write nothing. A choice with item index
// -1 (nothing chosen) writes nothing.
bool EditFGChoice(MissionModel& model, const RowSelection& rows, FGChoice choice, int itemIndex);
// An object choice that would leave a selected object with formation 4 or above and no
// objective is refused (the file could not hold it) and writes nothing.
bool EditObjectChoice(MissionModel& model, const RowSelection& rows, ObjectChoice choice, int itemIndex);
// The message for such a choice, or nothing when it fits every selected object.
std::optional<std::string> ObjectChoiceRefusal(const MissionModel& model, const RowSelection& rows,
                                               ObjectChoice choice, int itemIndex);

// Name (first 15 characters; objects 49) and cargo texts, written on every keystroke. The
// texts are the game's single bytes (Latin-1).
bool EditName(MissionModel& model, const RowSelection& rows, std::string_view text);
bool EditCargo(MissionModel& model, const RowSelection& rows, std::string_view text);
bool EditSpecialCargo(MissionModel& model, const RowSelection& rows, std::string_view text);

bool EditWaves(MissionModel& model, const RowSelection& rows, int waveCount);
// Flight groups: the size and the special-craft rule; objects: the number of objects.
bool EditSize(MissionModel& model, const RowSelection& rows, int size);
// The special craft is in the group while its number is below the size; the special cargo
// box is shown only then.
bool SpecialCraftInGroup(const FGObject& fg);
// The 1-based number of the special craft ("Ship#:").
bool EditSpecialShip(MissionModel& model, const RowSelection& rows, int shipNumber);
// Seconds are first rounded down to a multiple of 6.
bool EditArrivalDelay(MissionModel& model, const RowSelection& rows, int minutes, int seconds);
// Arrival and departure by hyperspace are separate fields.
bool EditHyperspace(MissionModel& model, const RowSelection& rows, bool arrival, bool checked);
// The player position goes to the current flight group alone.
bool EditPlayerPosition(MissionModel& model, int position);

// A typed kilometre value for one cell of the waypoint grid: slot row, axis column. In
// object mode row 0 holds the object's position. A text that is not a number writes
// nothing (CoordValue tells the window whether to mark the cell invalid).
bool EditCoordinate(MissionModel& model, const RowSelection& rows, int slot, int axis, std::string_view text);
// The state of all seven slots into every selected flight group.
bool EditEnabledSlots(MissionModel& model, const RowSelection& rows, const std::array<bool, WaypointSlots>& enabled);

} // namespace norvik
