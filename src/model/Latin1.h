#pragma once

#include <string>
#include <string_view>

namespace norvik {

// The game's texts are single bytes shown as Latin-1: each byte becomes the character of
// the same number, written as UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);

} // namespace norvik
