#pragma once

#include "briefing/BriefingRecords.h"

#include <string>
#include <vector>

namespace norvik {

// The row of the instruction list: the time in seconds padded to a column, the name and
// by code the text, flight group, position or tag it uses. titles are the flight-group
// titles of the map flight groups.
std::string DisplayLine(const BriefingInstruction& instruction, const BriefingContent& content,
                        const std::vector<std::string>& titles);

// Ticks as seconds in their shortest decimal form: 0, 1.5, 30.
std::string SecondsText(std::uint16_t ticks);

} // namespace norvik
