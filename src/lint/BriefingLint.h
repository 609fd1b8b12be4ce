#pragma once

#include "briefing/BriefingRecords.h"
#include "lint/LintFinding.h"
#include "model/MissionModel.h"

#include <vector>

namespace norvik {

// The faults of a mission's briefing, map flight group by map flight group, then page by
// page, then tag by tag and text by text:
// - a map flight group that matches no flight group or object of the mission by name and
//   craft (the match that "Inherit FGs from mission" makes: the first 16 characters of the
//   name, the mission's B-Wing as the briefing's type 25); skipped without a mission;
// - an instruction naming a text, a tag or a map flight group that does not exist, or a
//   text or tag that is empty;
// - a map flight-group name, tag or text with a character the game cannot show.
std::vector<LintFinding> LintBriefing(const BriefingContent& briefing, const MissionModel* mission);

} // namespace norvik
