#pragma once

#include "model/MissionModel.h"

#include <ostream>
#include <string>

namespace norvik {

// Reads the mission file into the model, as opening it in the editor would, but writes no
// backup and runs no check. On failure writes "FILE: REASON" to err and returns false.
bool LoadIntoModel(const std::string& path, MissionModel& model, std::ostream& err);

// The extension of the path in lower case, with its dot: the format of the file.
std::string LowerExtension(const std::string& path);

// True when both names reach one existing file, through links or another spelling.
bool SameFile(const std::string& a, const std::string& b);

} // namespace norvik
