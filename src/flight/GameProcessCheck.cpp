/*
 * Both functions pass the id to the process helpers, pairing it with a start time.
 */
#include "flight/GameProcessCheck.h"

#include "model/Processes.h"

namespace norvik {

GameProcessId IdentifyProcess(std::int64_t id) { return {id, ProcessStartTime(static_cast<long>(id))}; }

bool GameStillRuns(const GameProcessId& game)
{
    return ProcessRunningSince(static_cast<long>(game.Id), game.StartTime);
}

} // namespace norvik
