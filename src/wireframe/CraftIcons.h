#pragma once

#include "seams/Canvas.h"

namespace norvik {

// The 16 × 20 cell of the icon sheet at `column` (the icon number less one) in the side row
// `row` (0 rebel, 1 imperial, 2 other), at a pitch of 19 across and 20 down.
Rect IconCell(int column, int row);
// Where an icon drawn about the point goes: left edge x + 7, top y − 10, right edge x − 9,
// bottom y + 10, so the right edge lies left of the left one and the icon is mirrored.
Rect MirroredIconPlace(Point centre);
// The icon number of an object type, the icon the palette places it from.
int ObjectIcon(unsigned shipType);
// The side row of an object's icon: by its IFF alone, "Default" counting as other.
int ObjectIconRow(unsigned iff);

} // namespace norvik
