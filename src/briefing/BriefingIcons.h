#pragma once

#include "seams/Canvas.h"

namespace norvik {

// The briefing map's own icon choice, which differs from the mission map's: the icon
// column (1-based) by icon type, and the colour row by IFF, for "Default" by the type.
int BriefingIconColumn(unsigned shipType);
int BriefingIconRow(unsigned iff, unsigned shipType);

// The icon's rectangle on the sheet, or on the sheet doubled in both directions.
Rect BriefingIconCell(int column, int row, bool doubled);
// Where the icon about a point goes, mirrored left to right (its right edge lies left of
// its left edge); doubled in low resolution.
Rect BriefingIconPlace(Point at, bool doubled);

// Fills `doubled` (twice the sheet's width and height) with the sheet, each pixel drawn
// as two by two: the icons of the low-resolution map. Done once, when the preview opens.
void DoubleIconSheet(const Canvas& icons, Canvas& doubled);

} // namespace norvik
