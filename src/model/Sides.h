#pragma once

#include "seams/Rgb.h"

namespace norvik {

inline constexpr Rgb RebelGreen{0, 255, 0};
inline constexpr Rgb ImperialRed{255, 0, 0};
inline constexpr Rgb OtherAzure{0, 128, 255};

// Side colour of a flight group: the IFF decides, and for IFF 0 the craft type.
Rgb FGColour(unsigned iff, unsigned shipType);
// The lighter side colour of a flight group's point labels, point squares and lines;
// unlike FGColour it counts type 25 with the other types.
Rgb LinkColour(unsigned iff, unsigned shipType);
// Side colour by IFF alone (objects).
Rgb IFFColour(unsigned iff);
// 1 rebel, 2 imperial, 3 other; 0 for an IFF above 3.
int FGSide(unsigned iff, unsigned shipType);
// 0 rebel, 1 imperial, 2 other.
int FGSideIndex(unsigned iff, unsigned shipType);

} // namespace norvik
