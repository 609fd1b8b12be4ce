#pragma once

#include "model/MissionModel.h"

#include <ostream>
#include <string>
#include <vector>

namespace norvik {

// A readable account of the mission for a terminal: header, each flight group with its
// list row and values by name, each object, and the check's messages.
void WriteMissionSummary(std::ostream& out, const std::string& fileName, const MissionModel& model,
                         const std::vector<std::string>& problems);

// One flight group's list row and record values by name. Its flight-group references are
// named from missionFGNames, or shown as bare numbers without one (a library entry).
void WriteFGSummary(std::ostream& out, std::size_t index, const FlightGroup& fg, const NameLists& names,
                    const std::vector<std::string>* missionFGNames);

} // namespace norvik
