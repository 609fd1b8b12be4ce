/*
 * Works out where a craft's icon lies on the icon sheet, where it goes on the map, and which icon
 * and side row an object takes.
 */
#include "wireframe/CraftIcons.h"

#include "model/Sides.h"

namespace norvik {

namespace {

constexpr int IconPitch = 19;
constexpr int IconWidth = 16;
constexpr int IconHeight = 20;

struct ObjectIconRange {
    unsigned First;
    unsigned Last;
    int Icon;
};
// The ranges include both ends: type 30 falls in 26 to 33 and gives icon 23.
constexpr ObjectIconRange ObjectIcons[] = {{18, 21, 19}, {22, 22, 20}, {23, 23, 21}, {24, 24, 22},
                                           {25, 25, 18}, {26, 33, 23}, {34, 48, 24}, {49, 49, 25}};
constexpr int OtherObjectIcon = 24;

} // namespace

Rect IconCell(int column, int row)
{
    // Column 22 in row 2 gives left 418, top 40, right 434 and bottom 60.
    const int left = column * IconPitch;
    const int top = row * IconHeight;
    return {left, top, left + IconWidth, top + IconHeight};
}

Rect MirroredIconPlace(Point centre) { return {centre.X + 7, centre.Y - 10, centre.X - 9, centre.Y + 10}; }

int ObjectIcon(unsigned shipType)
{
    for (const ObjectIconRange& range : ObjectIcons)
        if (shipType >= range.First && shipType <= range.Last)
            return range.Icon;
    return OtherObjectIcon;
}

int ObjectIconRow(unsigned iff)
{
    // Any type will do: with an IFF other than 0 the type does not count.
    return iff == 0 ? 2 : FGSideIndex(iff, 0);
}

} // namespace norvik
