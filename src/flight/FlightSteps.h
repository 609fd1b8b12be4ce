#pragma once

#include "flight/FlightJournal.h"
#include "flight/GameCommand.h"
#include "flight/GameSlots.h"

#include <optional>
#include <string>

namespace norvik {

struct MissionModel;
struct Settings;
class Prompts;

// "Fly this mission" as the core runs it; the window's process runner starts the game and
// tells when it ended. Every refusal and failure is told through the prompts in the words
// below, and nothing of the game's is lost on any road.

// A flight ready to start: the slot holds the mission, the journal names the slot's own
// files, and the game is to be started with the command in the game's folder.
struct ReadyFlight {
    GameCommand Command;
    std::string GameFolder;
    SlotPaths Slot;
};

// Checks, in this order, that the settings name a game folder, a slot in it and a way to
// start the game (DOSBox installed and the game's executable there, or an own command line
// that names a program to be found); that the mission check reports no errors (each is
// shown); and that no earlier flight still holds the slot (one whose game has ended is put
// back first). Then borrows the slot for the mission as it stands and its briefing: the
// file beside the mission when it has one, else the new briefing the briefing editor would
// make. Nothing when the flight is refused or the slot could not be borrowed.
std::optional<ReadyFlight> PrepareFlight(const MissionModel& model, const Settings& settings,
                                         const std::string& flightFolder, Prompts& prompts);

// The game started as this process: the journal says so, so that a later run leaves the
// slot alone while it runs.
void RecordGameStarted(const std::string& flightFolder, const GameProcessId& game);

// The game ended, however it ended, or never started (startError: the system's reason).
// Puts the slot back; tells when the game did not start and when the slot could not be put
// back (with the paths of the kept copies).
void EndFlight(const std::string& flightFolder, Prompts& prompts, const std::optional<std::string>& startError);

// What an earlier run's flight left: nothing, a slot now put back, a game that still runs
// (the slot is left alone), or a slot that could not be put back.
enum class EarlierFlight { None, PutBack, GameStillRuns, NotPutBack };

// The start-up step: a slot that a flight of a run that died left is put back, and the user
// is told what was found.
EarlierFlight RepairSlotAfterDeadFlight(Prompts& prompts, const std::string& flightFolder = FlightFolder());

} // namespace norvik
