#pragma once

#include "TempDirectory.h"

#include <cstdint>
#include <string>
#include <vector>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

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
    std::string SlotFile(const std::string& name) const { return Folder + "/MISSION/" + name; }
    std::string Read(const std::string& name) const { return root.Read("X-Wing f\xC3\xBCr alle/MISSION/" + name); }
    bool Holds(const std::string& name) const { return root.Exists("X-Wing f\xC3\xBCr alle/MISSION/" + name); }
};

// A process that runs until it is killed, standing in for a game.
class RunningGame {
public:
    RunningGame()
    {
        char program[] = "/bin/sleep";
        char seconds[] = "600";
        char* arguments[] = {program, seconds, nullptr};
        ::posix_spawn(&id_, program, nullptr, nullptr, arguments, environ);
    }
    ~RunningGame() { End(); }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    pid_t Id() const { return id_; }
    // Killed; reaped only when asked, so that it may stay a process that has ended.
    void Kill() const { ::kill(id_, SIGKILL); }
    void End()
    {
        if (id_ <= 0)
            return;
        Kill();
        ::waitpid(id_, nullptr, 0);
        id_ = 0;
    }

private:
    pid_t id_ = 0;
};

} // namespace norvik::testing
