#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace norvik {

// 160 map units make one kilometre.
constexpr int UnitsPerKm = 160;

// Units as kilometres with exactly two decimals, exact halves rounded away from zero:
// 4 gives "0.03", -4 gives "-0.03", -800 gives "-5.00".
std::string CoordText(int units);
inline std::string KmText(int units) { return CoordText(units); }

// Typed kilometres to units, converted exactly and rounded half away from zero; "." is
// the decimal point. An empty text or "-" alone gives 0, so a minus can be typed first.
// A result outside the 16-bit range is held at its end. Nothing is returned for a text
// that is not a number.
std::optional<std::int16_t> CoordValue(std::string_view text);

// The message shown for a typed text that is not a number.
std::string ConversionErrorText(std::string_view text);

} // namespace norvik
