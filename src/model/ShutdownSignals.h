#pragma once

namespace norvik {

// The end of a pipe that becomes readable when the system asks the program to end (SIGTERM,
// SIGHUP: a logout, a shutdown, a closed terminal). The handler only writes one byte to the
// pipe, so the program does its work on its own thread when it reads it. Installed on the
// first call; -1 where the system has no such signals or no pipe could be made.
int ShutdownSignalDescriptor();

// Empties the pipe after the program has seen it readable.
void DrainShutdownSignals(int descriptor);

} // namespace norvik
