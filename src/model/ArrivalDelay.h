#pragma once

#include <cstdint>

namespace norvik {

struct DelayTime {
    int Minutes = 0;
    int Seconds = 0;
    bool operator==(const DelayTime&) const = default;
};

// Codes 0..20 are whole minutes; a code v above 20 means (v - 20) * 6 seconds. The code
// is taken as the unsigned word the file holds.
DelayTime ArrDelayText(std::int16_t code);

// Minutes 0..99 and seconds (in steps of 6) to a code. Seconds are first rounded down to a
// multiple of 6, so a few seconds never turn into a code that means whole minutes.
std::int16_t ArrDelayCode(int minutes, int seconds);

} // namespace norvik
