#pragma once

#include "cli/JsonWriter.h"
#include "model/MissionModel.h"

#include <ostream>
#include <string>
#include <vector>

namespace norvik {

// The mission as the model holds it, as one JSON object: "header", "flightGroups",
// "objects" with every record field by name, and "check" with the given messages.
void WriteMissionJson(std::ostream& out, const MissionModel& model, const std::vector<std::string>& problems);

// The fields of a flight group's 148-byte record as members of the open object, by name
// and in record order; and its "row", the line of the editor's list.
void WriteFGRecordMembers(JsonWriter& json, const FlightGroup& fg);
void WriteFGRowMember(JsonWriter& json, const FlightGroup& fg, const std::vector<std::string>& shortNames);

} // namespace norvik
