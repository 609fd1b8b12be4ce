#pragma once

#include "flight/GameSlots.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace norvik {

// What a flight writes into the slot: the mission, and the briefing when there is one (the
// slot keeps its own briefing otherwise).
struct FlightFiles {
    std::vector<std::uint8_t> Mission;
    std::optional<std::vector<std::uint8_t>> Briefing;
};

// Borrows the slot for a flight. First the slot's own files are copied into the flight
// folder (safely, each read back), then the journal is written naming them, and only then
// are the flight's files written over the slot. A failure before the slot is touched leaves
// it and removes what was kept; a failure while it is written puts the slot back at once.
// Returns what went wrong, for the user.
std::optional<std::string> BorrowSlot(const std::string& flightFolder, const SlotPaths& slot, const FlightFiles& files);

// Puts the slot's own files back as the journal names them, byte for byte (a file the slot
// did not have is removed), and checks each by reading it back. Only when every file is
// back are the kept copies and the journal removed; otherwise they stay, and the message
// names each file that could not be put back with the path of its kept copy. No journal:
// nothing to do.
std::optional<std::string> PutSlotBack(const std::string& flightFolder);

} // namespace norvik
