#pragma once

#include "model/MissionModel.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvik {

class MissionDocument;

// The drop-down lists that store their item index (less an offset) in one field.
enum class FGChoice {
    ShipType,
    IFF,
    Status,
    AI,
    Color,
    Formation,
    Order,
    Throttle,
    Target1,
    Target2,
    Mother,
    ArrIndex,
    ArrCond,
    WinCond,
};
enum class ObjectChoice { ShipType, IFF, Formation, WinCond };

// Each of these writes into every selected row of the active list (the model's
// selection) as one undo step, and returns true when it wrote something: flight-group
// edits act only in flight-group mode, object edits only in object mode. While ControlsLive is clear, and for rows that
// name no item (an empty list), they write nothing. A choice with item index -1 (nothing chosen) writes nothing. Texts
// and numbers typed into one control make one step until another control is used.
bool EditFGChoice(MissionDocument& document, FGChoice choice, int itemIndex);
// An object choice that would leave a selected object with formation 4 or above and no
// objective is refused (the file could not hold it) and writes nothing.
bool EditObjectChoice(MissionDocument& document, ObjectChoice choice, int itemIndex);
// The message for such a choice, or nothing when it fits every selected object.
std::optional<std::string> ObjectChoiceRefusal(const MissionModel& model, ObjectChoice choice, int itemIndex);

// Name (first 15 characters; objects 49) and cargo texts, written on every keystroke. The
// texts are the game's single bytes (Latin-1).
bool EditName(MissionDocument& document, std::string_view text);
bool EditCargo(MissionDocument& document, std::string_view text);
bool EditSpecialCargo(MissionDocument& document, std::string_view text);

bool EditWaves(MissionDocument& document, int waveCount);
// Flight groups: the size and the special-craft rule; objects: the number of objects.
bool EditSize(MissionDocument& document, int size);
// The special craft is in the group while its number is below the size; the special cargo
// box is shown only then.
bool SpecialCraftInGroup(const FlightGroup& fg);
// The 1-based number of the special craft ("Ship#:").
bool EditSpecialShip(MissionDocument& document, int shipNumber);
// Seconds are first rounded down to a multiple of 6.
bool EditArrivalDelay(MissionDocument& document, int minutes, int seconds);
// Arrival and departure by hyperspace are separate fields.
bool EditHyperspace(MissionDocument& document, bool arrival, bool checked);
// The player position goes to the current flight group alone.
bool EditPlayerPosition(MissionDocument& document, int position);

// A typed kilometre value for one cell of the waypoint grid: slot row, axis column. In
// object mode row 0 holds the object's position. A text that is not a number writes
// nothing (CoordValue tells the window whether to mark the cell invalid).
bool EditCoordinate(MissionDocument& document, int slot, int axis, std::string_view text);
// The state of all seven slots into every selected flight group.
bool EditEnabledSlots(MissionDocument& document, const std::array<bool, WaypointSlots>& enabled);

// The mission page: the three completion message lines (0 to 2, 64 bytes each), the time
// limit, the location and the end event ("Other").
bool EditEndMessage(MissionDocument& document, int line, std::string_view text);
bool EditTimeLimit(MissionDocument& document, int minutes);
bool EditLocation(MissionDocument& document, int location);
bool EditEndEvent(MissionDocument& document, int endEvent);

} // namespace norvik
