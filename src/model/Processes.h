#pragma once

namespace norvik {

// This program's process id.
long CurrentProcessId();

// Whether a process of that id is running now (one the user may not signal counts as
// running: its files are not ours to take).
bool ProcessRunning(long processId);

} // namespace norvik
