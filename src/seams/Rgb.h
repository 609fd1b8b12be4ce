#pragma once

#include <cstdint>

namespace norvik {

// A colour as every canvas draws it and as the sides of the game are told apart.
struct Rgb {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    bool operator==(const Rgb&) const = default;
};

} // namespace norvik
