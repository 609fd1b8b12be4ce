#include "model/Sides.h"

namespace norvik {

namespace {

enum class TypeSide { Rebel, Imperial, Other };

// By side index: light green, light red, light blue.
constexpr Rgb LinkColours[] = {{149, 255, 149}, {255, 140, 140}, {153, 204, 255}};

// The side a craft type flies for when its IFF is "Default".
TypeSide SideOfType(unsigned shipType)
{
    switch (shipType) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 13:
    case 14:
    case 18:
        return TypeSide::Rebel;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 16:
    case 17:
        return TypeSide::Imperial;
    default:
        return TypeSide::Other;
    }
}

} // namespace

Rgb FGColour(unsigned iff, unsigned shipType)
{
    if (iff != 0)
        return IFFColour(iff);
    // The colour rule also counts type 25 as rebel, unlike the side numbers.
    if (shipType == 25)
        return RebelGreen;
    switch (SideOfType(shipType)) {
    case TypeSide::Rebel:
        return RebelGreen;
    case TypeSide::Imperial:
        return ImperialRed;
    case TypeSide::Other:
        break;
    }
    return OtherAzure;
}

Rgb LinkColour(unsigned iff, unsigned shipType) { return LinkColours[FGSideIndex(iff, shipType)]; }

Rgb IFFColour(unsigned iff)
{
    if (iff == 1)
        return RebelGreen;
    if (iff == 2)
        return ImperialRed;
    return OtherAzure;
}

int FGSide(unsigned iff, unsigned shipType)
{
    if (iff != 0)
        return iff <= 3 ? static_cast<int>(iff) : 0;
    return static_cast<int>(SideOfType(shipType)) + 1;
}

int FGSideIndex(unsigned iff, unsigned shipType)
{
    if (iff != 0)
        return iff <= 3 ? static_cast<int>(iff) - 1 : 2;
    return static_cast<int>(SideOfType(shipType));
}

} // namespace norvik
