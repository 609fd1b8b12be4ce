#pragma once

#include "model/MissionModel.h"

namespace norvik {

class MissionDocument;

// A click on a row of the flight-group list, or a key that moves its current row: the
// rows now selected and the focused row. It switches to flight-group mode, and when the
// focused row is another flight group than the current one (or the first row, or the mode
// switched) that row becomes current: an edit of the one before then counts for the
// mission (FGChanged into MissionChanged) and FGChanged starts clear. The views are told;
// no undo step is made.
void ClickFGRow(MissionDocument& document, int focusedRow, RowSelection selected);
// The same for the object list, with object mode and ObjectChanged.
void ClickObjectRow(MissionDocument& document, int focusedRow, RowSelection selected);

} // namespace norvik
