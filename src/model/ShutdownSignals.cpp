#include "model/ShutdownSignals.h"

#ifndef _WIN32
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace norvik {

#ifdef _WIN32

int ShutdownSignalDescriptor() { return -1; }

void DrainShutdownSignals(int) { }

#else

namespace {

// Written by the handler, read by the program: a plain int is all a handler may touch.
volatile std::sig_atomic_t writeEnd = -1;

void OnShutdownSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    // A full pipe already says the program must end.
    (void)!write(writeEnd, &byte, 1);
    errno = saved;
}

int InstallHandlers()
{
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        return -1;
    for (const int end : ends) {
        fcntl(end, F_SETFD, FD_CLOEXEC);
        fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
    }
    writeEnd = ends[1];
    struct sigaction action = {};
    action.sa_handler = OnShutdownSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    return ends[0];
}

} // namespace

int ShutdownSignalDescriptor()
{
    static const int readEnd = InstallHandlers();
    return readEnd;
}

void DrainShutdownSignals(int descriptor)
{
    std::array<char, 64> bytes{};
    while (read(descriptor, bytes.data(), bytes.size()) > 0) { }
}

#endif

} // namespace norvik
