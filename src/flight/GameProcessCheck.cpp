#include "flight/GameProcessCheck.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/types.h>
#endif

namespace norvik {

namespace {

#ifdef _WIN32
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

HANDLE OpenToWatch(std::int64_t id)
{
    return OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
}
#else
struct ProcessStat {
    bool Known = false;
    char State = '?';
    std::uint64_t StartTime = 0;
};

// Linux's /proc/ID/stat: the state is the first field after the name in parentheses, the
// start time the twenty-second field of the line.
ProcessStat ReadProcessStat(std::int64_t id)
{
    std::ifstream file("/proc/" + std::to_string(id) + "/stat");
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
#endif

} // namespace

GameProcessId IdentifyProcess(std::int64_t id)
{
#ifdef _WIN32
    HANDLE process = OpenToWatch(id);
    if (!process)
        return {id, 0};
    const std::uint64_t start = CreationTime(process);
    CloseHandle(process);
    return {id, start};
#else
    const ProcessStat stat = ReadProcessStat(id);
    return {id, stat.Known ? stat.StartTime : 0};
#endif
}

bool GameStillRuns(const GameProcessId& game)
{
    if (game.Id <= 0)
        return false;
#ifdef _WIN32
    HANDLE process = OpenToWatch(game.Id);
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED; // one we may not look at still counts as running
    // A process that has ended is signalled, while its exit code could be anything at all.
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT &&
                         (game.StartTime == 0 || CreationTime(process) == game.StartTime);
    CloseHandle(process);
    return running;
#else
    if (::kill(static_cast<pid_t>(game.Id), 0) != 0 && errno != EPERM)
        return false;
    const ProcessStat stat = ReadProcessStat(game.Id);
    if (!stat.Known)
        return true; // a system without /proc: the id alone tells
    return stat.State != 'Z' && stat.State != 'X' && (game.StartTime == 0 || stat.StartTime == game.StartTime);
#endif
}

} // namespace norvik
