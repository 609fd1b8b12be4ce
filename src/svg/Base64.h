#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace norvik {

// The bytes in the base64 alphabet with "=" padding, as a data URI carries them.
std::string Base64(std::span<const std::uint8_t> bytes);

} // namespace norvik
