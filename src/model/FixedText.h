#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace norvik {

// The text of a byte buffer up to its first zero byte.
std::string CutAtZero(std::string_view text);

// A fixed-size text field of a game record: single bytes, zero-padded. Every byte is
// kept, also those after the first zero, so a record read from a file is written back
// exactly as it was until the text is set.
template <std::size_t N> struct FixedText {
    std::array<char, N> bytes{};

    // The text up to its first zero byte; a field with no zero byte gives all N bytes.
    std::string text() const { return CutAtZero(std::string_view(bytes.data(), N)); }

    // Stores at most maxChars characters (at most N) and zero-pads the rest.
    void assign(std::string_view value, std::size_t maxChars = N)
    {
        const std::size_t length = std::min({value.size(), maxChars, N});
        bytes.fill('\0');
        value.copy(bytes.data(), length);
    }

    bool operator==(const FixedText&) const = default;
};

} // namespace norvik
