#pragma once

#include "model/MissionModel.h"

#include <ostream>
#include <string>
#include <vector>

namespace norvik {

// The mission as the model holds it, as one JSON object: "header", "flightGroups",
// "objects" with every record field by name, and "check" with the given messages.
void WriteMissionJson(std::ostream& out, const MissionModel& model, const std::vector<std::string>& problems);

} // namespace norvik
