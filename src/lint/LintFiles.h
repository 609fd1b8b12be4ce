#pragma once

#include "lint/LintFinding.h"
#include "model/FileError.h"
#include "model/MissionModel.h"

#include <optional>
#include <string>
#include <vector>

namespace norvik {

// The lint of a briefing file read from disk, or why it could not be read.
struct BriefingFileLint {
    std::string Path;
    std::vector<LintFinding> Findings;
    std::optional<FileError> Error;
};

// Reads the briefing file and lints it against the mission (none: no map flight group is
// matched).
BriefingFileLint LintBriefingFile(const std::string& path, const MissionModel* mission);

// The briefing beside the mission's file, found as the briefing editor finds it, linted
// against the mission; nothing when there is none (or the mission has no file).
std::optional<BriefingFileLint> LintBriefingBeside(const MissionModel& model);

// The mission a briefing belongs to: its name with the last three characters "xwi", or a
// file beside it whose name matches but for letter case. Empty when there is none.
std::string FindMissionFile(const std::string& briefingPath);

} // namespace norvik
