#pragma once

#include "lint/LintFinding.h"
#include "model/MissionModel.h"

#include <vector>

namespace norvik {

// The faults that make a mission misbehave in the game although the mission check passes
// it, flight group by flight group, then object by object, then the mission's own texts:
// - a reference (arrival trigger, mothership, primary and secondary target) to a flight
//   group that does not exist, or one that a delete or a move has shifted (below); an
//   arrival on another group's event, or a launch from or a landing on a mothership,
//   that names no group; an objective of the special craft when the group's special craft
//   lies beyond its size;
// - a flight group with no enabled point;
// - an enabled point or an object beyond the map's range;
// - a name, cargo or completion message with a character the game cannot show.
// One pass over the lists: it reads each record once.
std::vector<LintFinding> LintMission(const MissionModel& model);

} // namespace norvik
