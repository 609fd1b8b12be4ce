#pragma once

#include "flight/FlightJournal.h"

#include <cstdint>

namespace norvik {

// The process of this id as the system knows it now, with its start time where the system
// tells it, so that an id used again by another program later is told apart.
GameProcessId IdentifyProcess(std::int64_t id);

// Whether the game's process of a journal still runs: the id names a live process (not one
// that has ended and waits to be reaped) that started when the journal's did.
bool GameStillRuns(const GameProcessId& game);

} // namespace norvik
