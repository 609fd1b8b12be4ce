#pragma once

#include "model/MissionModel.h"

#include <string>
#include <vector>

namespace norvik {

class Prompts;

// The problems that would keep the game from flying the mission, in the order found.
std::vector<std::string> MissionProblems(const MissionModel& model);

// Shows each problem in its own error box; afterwards ProblemShown tells whether any was.
void CheckMission(const MissionModel& model, Prompts& prompts);

// The "Error Check" button: the check, then "Seems Ok." for a moment when it found nothing.
void ErrorCheckCommand(const MissionModel& model, Prompts& prompts);

} // namespace norvik
