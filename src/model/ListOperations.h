#pragma once

#include <string>

namespace norvik {

struct FlightGroup;
struct MissionModel;
class MissionCommands;
class MissionDocument;
class Prompts;

// The commands that change the flight-group and object lists as a whole, each one undo
// step of the document. They change the lists, the current item and the selection; the
// change flags follow the document's history. The views are told, and show the lists and the
// current item again. Each returns false when it did nothing; with an empty list, the
// commands that need an item do nothing.
//
// New FG, New Object and DeleteCurrentFG called inside an open gesture (a placement or a
// Delete on the map) join that gesture's step.

// A new flight group from the template, with " Start 1" and " WP 1" enabled; flight-group
// mode, and it becomes current and alone selected. Refused beyond 16 flight groups.
bool AddNewFG(MissionDocument& document, Prompts& prompts);

// The flight group New FG adds: the template's, with no IFF, every point at the centre and
// only " Start 1" and " WP 1" enabled.
FlightGroup NewFG(const MissionModel& model);
// A new object from the template; object mode, and the object becomes current and alone selected.
// Refused once the list holds as many objects as the mission file can count.
bool AddNewObject(MissionDocument& document, Prompts& prompts);
// True, after saying so, when the mission already holds as many objects as its file can count;
// every command that adds an object asks this first.
bool RefuseObjectBeyondTheFile(const MissionModel& model, Prompts& prompts);

// Deletes the current flight group or object, asking first when confirmDeletes is on. The
// selection is kept by row number and the new current row joins it.
bool DeleteCommand(MissionDocument& document, Prompts& prompts, bool confirmDeletes);
// The only flight group is reset from the template instead of removed; its waypoints stay.
void DeleteCurrentFG(MissionDocument& document);
bool DeleteCurrentObject(MissionDocument& document);

// The current record into the clipboard; no undo step holds it.
bool CopyCommand(MissionDocument& document);
// Appends a copy of the clipboard, with no waypoint (objects: no objective unless its formation
// needs one). The pasted item does not become current, unless the list was empty: then it becomes
// current and selected. Flight groups are refused beyond 16, objects beyond what the file can
// count.
bool PasteCommand(MissionDocument& document, Prompts& prompts);

// Swaps the focused row of the active list with its neighbour; the moved item becomes
// current and alone selected. References to flight groups by index are left as they were.
bool MoveUp(MissionDocument& document, int focusedRow);
bool MoveDown(MissionDocument& document, int focusedRow);

// Offers to save a changed mission, then makes a new one in flight-group mode with a new
// history; a save the user asked for that did not happen (dialog cancelled, write failed)
// stops it.
bool NewMissionCommand(MissionDocument& document, MissionCommands& commands);
// The title after New Mission.
std::string NewMissionTitle();

} // namespace norvik
