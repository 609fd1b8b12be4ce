#pragma once

#include "model/MissionModel.h"

namespace norvik {

class MissionDocument;

// A click on a row of the flight-group list, or a key that moves its current row: the
// rows now selected and the focused row. It switches to flight-group mode, and when the
// focused row is another flight group than the current one (or the first row, or the mode
// switched) that row becomes current and FGChanged starts clear; the mission's own flag
// follows the history and keeps any edit of the one before. The views are told; no undo
// step is made.
void ClickFGRow(MissionDocument& document, int focusedRow, RowSelection selected);
// The same for the object list, with object mode and ObjectChanged.
void ClickObjectRow(MissionDocument& document, int focusedRow, RowSelection selected);

} // namespace norvik
