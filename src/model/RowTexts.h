#pragma once

#include "model/MissionRecords.h"

#include <string>
#include <vector>

namespace norvik {

// The row texts of the main window's flight-group and object lists.
std::string FGRowText(const FlightGroup& fg, const std::vector<std::string>& shortNames);
std::string ObjectRowText(const MissionObject& object);

} // namespace norvik
