#pragma once

#include <cstdint>
#include <span>

namespace norvik {

// The bytes of assets/Icons.png, the map's icon sheet, built into the program.
extern const std::span<const std::uint8_t> IconSheetPng;

} // namespace norvik
