#pragma once

#include <string>

namespace norvik {

struct MissionModel;
class MissionCommands;
class Prompts;

inline constexpr int MaxFlightGroups = 16;

// The commands that change the flight-group and object lists as a whole. They change the
// model, its current item and FGNames; those that change a list set MissionChanged. The
// main window then rebuilds its lists and shows the current item. Each returns false when
// it did nothing; with an empty list, the commands that need an item do nothing.

// A new flight group from the template, with " Start 1" and " WP 1" enabled; flight-group
// mode, and it becomes current. Refused beyond 16 flight groups.
bool AddNewFG(MissionModel& model, Prompts& prompts);
// A new object from the template; object mode, and the object becomes current.
bool AddNewObject(MissionModel& model);

// Deletes the current flight group or object, asking first when confirmDeletes is on.
bool DeleteCommand(MissionModel& model, Prompts& prompts, bool confirmDeletes);
// The only flight group is reset from the template instead of removed; its waypoints stay.
void DeleteCurrentFG(MissionModel& model);
bool DeleteCurrentObject(MissionModel& model);

// The current record into the clipboard.
bool CopyCommand(MissionModel& model);
// Appends a copy of the clipboard, with no waypoint (objects: no objective). The pasted
// item does not become current. Flight groups are refused beyond 16.
bool PasteCommand(MissionModel& model, Prompts& prompts);

// Swaps the focused row of the active list with its neighbour; the moved item becomes
// current. References to flight groups by index are left as they were.
bool MoveUp(MissionModel& model, int focusedRow);
bool MoveDown(MissionModel& model, int focusedRow);

// Offers to save a changed mission, then makes a new one in flight-group mode; a save the
// user asked for that did not happen (dialog cancelled, write failed) stops it.
bool NewMissionCommand(MissionModel& model, MissionCommands& commands);
// The title after New Mission.
std::string NewMissionTitle();

} // namespace norvik
