#include "model/Processes.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <unistd.h>
#endif

namespace norvik {

#ifdef _WIN32

long CurrentProcessId() { return static_cast<long>(GetCurrentProcessId()); }

bool ProcessRunning(long processId)
{
    if (processId <= 0)
        return false;
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(processId));
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    // A process that has ended is signalled, while its exit code could be anything at all.
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

#else

long CurrentProcessId() { return static_cast<long>(getpid()); }

bool ProcessRunning(long processId)
{
    if (processId <= 0)
        return false;
    return kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

#endif

} // namespace norvik
