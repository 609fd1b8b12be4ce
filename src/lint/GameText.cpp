/*
 * Finds bytes outside the ranges in GameTextCharacters. UnshowableMessage builds on
 * FirstUnshowable, which asks GameCanShow byte by byte.
 */
#include "lint/GameText.h"

#include <algorithm>

namespace norvik {

bool GameCanShow(unsigned char byte)
{
    return std::any_of(std::begin(GameTextCharacters), std::end(GameTextCharacters),
                       [byte](const CharacterRange& range) { return byte >= range.First && byte <= range.Last; });
}

std::optional<std::size_t> FirstUnshowable(std::string_view text)
{
    const auto at =
        std::find_if(text.begin(), text.end(), [](char c) { return !GameCanShow(static_cast<unsigned char>(c)); });
    if (at == text.end())
        return std::nullopt;
    return static_cast<std::size_t>(at - text.begin());
}

std::string UnshowableMessage(std::string_view what, std::string_view text)
{
    const auto at = FirstUnshowable(text);
    if (!at)
        return {};
    // The cast matters where char is signed: byte 0xE9 would print as -23 instead of 233. The
    // position is shown counted from 1.
    return std::string(what) + (what.empty() ? "" : " ") + "has a character the game cannot show (byte " +
           std::to_string(static_cast<unsigned char>(text[*at])) + " at position " + std::to_string(*at + 1) + ")";
}

} // namespace norvik
