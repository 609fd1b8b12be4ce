#pragma once

#include "TempDirectory.h"
#include "model/FilePaths.h"
#include "model/SafeFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#endif

namespace norvik::testing {

inline std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A game folder whose name holds a blank and letters beyond ASCII, with the game's
// executable and one mission slot with its briefing, each of bytes of its own (zero bytes
// among them); the flight folder lies beside it.
struct FakeGameFolder {
    TempDirectory root;
    std::string Folder = root.File("X-Wing f\xC3\xBCr alle");
    std::string FlightFolder = root.File("state/flight");
    const std::string OwnMission = std::string("own mission\0\x01\xFF", 14);
    const std::string OwnBriefing = std::string("own briefing\0\x02", 14);

    FakeGameFolder()
    {
        root.Write("X-Wing f\xC3\xBCr alle/XWING.EXE", "MZ");
        root.Write("X-Wing f\xC3\xBCr alle/MISSION/B1M1FY.XWI", OwnMission);
        root.Write("X-Wing f\xC3\xBCr alle/MISSION/B1M1FY.BRF", OwnBriefing);
    }
    // Joined as the program joins the slot's path, with the system's separators.
    std::string SlotFile(const std::string& name) const { return JoinPath(JoinPath(Folder, "MISSION"), name); }
    std::string Read(const std::string& name) const { return root.Read("X-Wing f\xC3\xBCr alle/MISSION/" + name); }
    bool Holds(const std::string& name) const { return root.Exists("X-Wing f\xC3\xBCr alle/MISSION/" + name); }
};

// The file name of a program: Windows runs a file by its ending, the others by its mode.
inline std::string ProgramName(const std::string& name)
{
#ifdef _WIN32
    return name + ".exe";
#else
    return name;
#endif
}

// A program file in the folder, one the system may run.
inline void WriteProgram(const TempDirectory& root, const std::string& name)
{
    root.Write(ProgramName(name), "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(PathOf(root.File(ProgramName(name))), std::filesystem::perms::owner_all);
}

// A process that runs until it is killed, standing in for a game.
class RunningGame {
public:
    RunningGame() { Start(); }
    ~RunningGame() { End(); }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    std::int64_t Id() const { return id_; }
    // Killed; reaped only when asked, so that it may stay a process that has ended.
    void Kill() const;
    void End();

private:
    void Start();
    std::int64_t id_ = 0;
#ifdef _WIN32
    HANDLE process_ = nullptr;
#endif
};

#ifdef _WIN32

// The stand-in is built beside the test program.
inline void RunningGame::Start()
{
    std::wstring program(MAX_PATH, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())));
    program = (std::filesystem::path(program).parent_path() / L"norvik_stand_in_game.exe").wstring();
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started))
        return;
    CloseHandle(started.hThread);
    process_ = started.hProcess;
    id_ = started.dwProcessId;
}

inline void RunningGame::Kill() const { TerminateProcess(process_, 1); }

// Its handle held the ended process; closed, the id is free.
inline void RunningGame::End()
{
    if (!process_)
        return;
    Kill();
    WaitForSingleObject(process_, INFINITE);
    CloseHandle(process_);
    process_ = nullptr;
    id_ = 0;
}

#else

inline void RunningGame::Start()
{
    char program[] = "/bin/sleep";
    char seconds[] = "600";
    char* arguments[] = {program, seconds, nullptr};
    pid_t id = 0;
    if (::posix_spawn(&id, program, nullptr, nullptr, arguments, environ) == 0)
        id_ = id;
}

inline void RunningGame::Kill() const { ::kill(static_cast<pid_t>(id_), SIGKILL); }

inline void RunningGame::End()
{
    if (id_ <= 0)
        return;
    Kill();
    ::waitpid(static_cast<pid_t>(id_), nullptr, 0);
    id_ = 0;
}

#endif

} // namespace norvik::testing
