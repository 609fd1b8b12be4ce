#pragma once

#include <cmath>

namespace norvik {

// Rounds to the nearest integer, halves to the even one: 2.5 gives 2, -2.5 gives -2.
inline int RoundHalfEven(double value)
{
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(value));
}

} // namespace norvik
