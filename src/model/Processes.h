#pragma once

#include <cstdint>

namespace norvik {

// This program's process id.
long CurrentProcessId();

// When the process of that id started, in the system's own units; 0 when it cannot tell.
// Kept with an id, it tells that process apart from a later one given the same id.
std::uint64_t ProcessStartTime(long processId);

// Whether a process of that id runs now: not one that has ended and waits to be reaped, and,
// when startTime is not 0, the one that started then. One the user may not look at counts
// as running: its files are not ours to take.
bool ProcessRunningSince(long processId, std::uint64_t startTime);

inline bool ProcessRunning(long processId) { return ProcessRunningSince(processId, 0); }

} // namespace norvik
