#pragma once

#include "model/FileError.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace norvik {

// One file of the slot while a flight borrows it: where it is, and the name of the copy of
// its own bytes kept in the flight folder (empty when the slot had no such file, so putting
// it back removes the flight's file).
struct SlotFileRecord {
    std::string Path;
    std::string KeptCopy;
    bool operator==(const SlotFileRecord&) const = default;
};

// The game's process as the system knows it, so that a later run can tell whether it still
// runs: its id and its start time (0 where the system does not say). An id of 0 is a game
// not started yet.
struct GameProcessId {
    std::int64_t Id = 0;
    std::uint64_t StartTime = 0;
    bool operator==(const GameProcessId&) const = default;
};

// What the slot holds during a flight: written before the slot is touched and removed only
// once the slot's own files are back, so a run that died meanwhile leaves it for the next.
struct FlightJournal {
    GameProcessId Game;
    std::vector<SlotFileRecord> Files;
    bool operator==(const FlightJournal&) const = default;
};

// "flight" in the state folder: the journal and the kept copies.
std::string FlightFolder();

std::string JournalPath(const std::string& flightFolder);
std::string KeptCopyPath(const std::string& flightFolder, const std::string& keptCopy);

// Written safely (the folder is made when missing); the platform's error on failure. A path
// with a line break cannot be written in the journal and is refused.
std::optional<FileError> WriteJournal(const std::string& flightFolder, const FlightJournal& journal);

struct JournalRead {
    bool Present = false;
    std::optional<FlightJournal> Journal; // none with Present: the file is not a journal
};
JournalRead ReadJournal(const std::string& flightFolder);

// Removes the journal; the kept copies stay until their caller removes them.
void RemoveJournal(const std::string& flightFolder);

} // namespace norvik
