#include "model/Processes.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#endif

namespace norvik {

#ifdef _WIN32

namespace {

// The process's creation time, in the system's 100 ns steps; 0 when it cannot be read.
std::uint64_t CreationTime(HANDLE process)
{
    FILETIME created{};
    FILETIME exited{};
    FILETIME kernel{};
    FILETIME user{};
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user))
        return 0;
    return (static_cast<std::uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

HANDLE OpenToWatch(long processId)
{
    return OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, static_cast<DWORD>(processId));
}

} // namespace

long CurrentProcessId() { return static_cast<long>(GetCurrentProcessId()); }

std::uint64_t ProcessStartTime(long processId)
{
    HANDLE process = OpenToWatch(processId);
    if (!process)
        return 0;
    const std::uint64_t start = CreationTime(process);
    CloseHandle(process);
    return start;
}

bool ProcessRunningSince(long processId, std::uint64_t startTime)
{
    if (processId <= 0)
        return false;
    HANDLE process = OpenToWatch(processId);
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    // A process that has ended is signalled, while its exit code could be anything at all.
    const bool running =
        WaitForSingleObject(process, 0) == WAIT_TIMEOUT && (startTime == 0 || CreationTime(process) == startTime);
    CloseHandle(process);
    return running;
}

#else

namespace {

struct ProcessStat {
    bool Known = false;
    char State = '?';
    std::uint64_t StartTime = 0;
};

// Linux's /proc/ID/stat: the state is the first field after the name in parentheses, the
// start time the twenty-second field of the line.
ProcessStat ReadProcessStat(long processId)
{
    std::ifstream file("/proc/" + std::to_string(processId) + "/stat");
    std::string line;
    if (!file || !std::getline(file, line))
        return {};
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos)
        return {};
    std::istringstream fields(line.substr(nameEnd + 1));
    ProcessStat stat;
    fields >> stat.State;
    std::string skipped;
    // Fields 4 to 21 lie between the state and the start time.
    for (int field = 4; field <= 21; ++field)
        fields >> skipped;
    fields >> stat.StartTime;
    stat.Known = static_cast<bool>(fields);
    return stat;
}

} // namespace

long CurrentProcessId() { return static_cast<long>(getpid()); }

std::uint64_t ProcessStartTime(long processId)
{
    const ProcessStat stat = ReadProcessStat(processId);
    return stat.Known ? stat.StartTime : 0;
}

bool ProcessRunningSince(long processId, std::uint64_t startTime)
{
    if (processId <= 0)
        return false;
    if (kill(static_cast<pid_t>(processId), 0) != 0 && errno != EPERM)
        return false;
    const ProcessStat stat = ReadProcessStat(processId);
    if (!stat.Known)
        return true; // a system without /proc: the id alone tells
    return stat.State != 'Z' && stat.State != 'X' && (startTime == 0 || stat.StartTime == startTime);
}

#endif

} // namespace norvik
