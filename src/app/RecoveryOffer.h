#pragma once

#include "app/ProgramParts.h"
#include "app/StartUp.h"

#include <cstdint>
#include <string>

namespace norvik {

// "2026-12-26 11:40": a copy's time as the offer shows it, in local time.
std::string RecoveryTimeText(std::int64_t secondsSince1970);

// The start-up step that offers the recovery copies left in parts.RecoveryFolder by programs
// no longer running, newest first: "Norvik did not close properly. Recover the unsaved
// changes to NAME (TIME)?" with Recover, Discard and Later. Recover makes the copy the
// mission, the library or the briefing as changed and unsaved under its file's name, after the save
// question for one that is changed already, and removes the copy; Discard removes it; Later
// keeps it for the next start. A copy that cannot be read is kept aside and reported. The
// files the copies belong to are never touched. Nothing is offered when the folder is empty.
// A recovered briefing waits in parts.RecoveredBriefing; the window that shows what was
// recovered is returned (the briefing editor before the library window).
WindowAfterStartUp OfferRecoveryCopies(ProgramParts& parts);

} // namespace norvik
