/*
 * Picks and places the icons of the briefing map: a ship type selects a column, the IFF selects a
 * row, and the pair becomes a rectangle on the icon sheet. When doubled is set, cell and place are
 * both twice the normal size, which fits only a sheet filled by DoubleIconSheet.
 */
#include "briefing/BriefingIcons.h"

#include "wireframe/CraftIcons.h"

#include <array>

namespace norvik {

namespace {

// Both ends are inclusive.
struct ColumnRange {
    unsigned First;
    unsigned Last;
    int Column; // SameAsType: the type's own number
};
constexpr int SameAsType = -1;
constexpr ColumnRange Columns[] = {{0, 0, 24},   {1, 17, SameAsType}, {18, 21, 19}, {22, 22, 20}, {23, 23, 21},
                                   {24, 24, 22}, {25, 25, 18},        {26, 33, 23}, {34, 49, 24}, {50, 50, 25}};

// Rows of IFF 1, 2 and 3; any other IFF but 0 takes the last.
constexpr std::array<int, 3> IFFRows = {0, 1, 2};
// Rows of IFF 0 ("Default") by type 0 to 25; a higher type takes DefaultOtherRow.
constexpr std::array<int, 26> DefaultRows = {0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2,
                                             0, 0, 2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 0};
constexpr int DefaultOtherRow = 2;

constexpr int LowResScale = 2;

Rect Scaled(Rect rect, int scale)
{
    return {rect.Left * scale, rect.Top * scale, rect.Right * scale, rect.Bottom * scale};
}

} // namespace

// Type 10 keeps column 10, types 18 to 21 share column 19, and type 25 goes back to 18. A type
// above 50 matches no range and returns its own number.
int BriefingIconColumn(unsigned shipType)
{
    for (const ColumnRange& range : Columns)
        if (shipType >= range.First && shipType <= range.Last)
            return range.Column == SameAsType ? static_cast<int>(shipType) : range.Column;
    return static_cast<int>(shipType);
}

int BriefingIconRow(unsigned iff, unsigned shipType)
{
    if (iff == 0)
        return shipType < DefaultRows.size() ? DefaultRows[shipType] : DefaultOtherRow;
    // IFF 0 has been handled above, so the subtraction cannot wrap; IFF 3 gives row 2, and so does
    // IFF 7.
    return iff <= IFFRows.size() ? IFFRows[iff - 1] : IFFRows.back();
}

Rect BriefingIconCell(int column, int row, bool doubled)
{
    // Columns count from 1 here but from 0 in IconCell.
    const Rect cell = IconCell(column - 1, row);
    return doubled ? Scaled(cell, LowResScale) : cell;
}

Rect BriefingIconPlace(Point at, bool doubled)
{
    if (!doubled)
        return MirroredIconPlace(at);
    // About (100, 100) this runs from left 114 to right 82 and from top 80 to bottom 120, so it is
    // 32 wide and 40 high.
    return {at.X + 14, at.Y - 20, at.X - 18, at.Y + 20};
}

void DoubleIconSheet(const Canvas& icons, Canvas& doubled)
{
    for (int y = 0; y < icons.Height(); ++y)
        for (int x = 0; x < icons.Width(); ++x)
            for (int dy = 0; dy < LowResScale; ++dy)
                for (int dx = 0; dx < LowResScale; ++dx) {
                    // Source pixel (3, 5) fills columns 6 and 7 of rows 10 and 11.
                    const int toX = x * LowResScale + dx, toY = y * LowResScale + dy;
                    doubled.CopyRect({toX, toY, toX + 1, toY + 1}, icons, {x, y, x + 1, y + 1}, CopyMode::Copy);
                }
}

} // namespace norvik
