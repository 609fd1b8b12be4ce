/*
 * Converts arrival delays between their stored code and minutes with seconds, in both directions.
 */
#include "model/ArrivalDelay.h"

namespace norvik {

DelayTime ArrDelayText(std::int16_t code)
{
    const long value = static_cast<std::uint16_t>(code);
    if (value < 21)
        return {static_cast<int>(value), 0};
    const long seconds = (value - 20) * 6;
    if (seconds > 59)
        return {static_cast<int>(seconds / 60), static_cast<int>(seconds % 60)};
    return {0, static_cast<int>(seconds)};
}

std::int16_t ArrDelayCode(int minutes, int seconds)
{
    const std::int32_t wholeSteps = seconds - seconds % 6;
    if (wholeSteps == 0 && minutes <= 20)
        return static_cast<std::int16_t>(minutes);
    // For 21 minutes, 1260 / 6 + 20 gives 230; ArrDelayText turns that back into 210 * 6 = 1260
    // seconds.
    return static_cast<std::int16_t>((static_cast<std::int32_t>(minutes) * 60 + wholeSteps) / 6 + 20);
}

} // namespace norvik
