#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace norvik {

// A run of byte values the game's fonts draw.
struct CharacterRange {
    unsigned char First;
    unsigned char Last;
};

// The game draws its texts with its own bitmap fonts, one glyph per printable ASCII
// character; a control byte or one above 126 comes out as garbage or nothing. In briefing
// texts "$" breaks the line, which is printable as well.
inline constexpr CharacterRange GameTextCharacters[] = {{0x20, 0x7E}};

bool GameCanShow(unsigned char byte);

// The position of the first byte the game cannot show, if any.
std::optional<std::size_t> FirstUnshowable(std::string_view text);

// "WHAT has a character the game cannot show (byte 233 at position 2)" for the first such
// byte of the text (without WHAT when it is empty); empty when the game shows it all.
std::string UnshowableMessage(std::string_view what, std::string_view text);

} // namespace norvik
