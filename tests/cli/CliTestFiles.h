#pragma once

// Runs norvik-cli in-process and makes the mission files it reads.

#include "TempDirectory.h"
#include "cli/CliCommands.h"
#include "model/MissionFile.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace norvik::clitest {

struct CliResult {
    int Status = -1;
    std::string Out;
    std::string Err;
};

inline CliResult RunCliWith(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    CliResult result;
    result.Status = RunCli(args, out, err);
    result.Out = out.str();
    result.Err = err.str();
    return result;
}

inline FlightGroup MakeFlightGroup(const std::string& name, std::uint16_t shipType, std::uint16_t plrPos)
{
    FlightGroup fg;
    fg.Name.assign(name);
    fg.ShipType = shipType;
    fg.PlrPos = plrPos;
    return fg;
}

inline std::string MissionBytes(const MissionContent& mission)
{
    const std::vector<std::uint8_t> bytes = EncodeMission(mission.Header, mission.FGs, mission.Objects);
    return std::string(bytes.begin(), bytes.end());
}

// Writes the mission as the core encodes it and gives the file's path.
inline std::string WriteMission(const TempDirectory& dir, const std::string& name, const MissionContent& mission)
{
    dir.Write(name, MissionBytes(mission));
    return dir.File(name);
}

// The platform's text for an error, as the core reports it.
inline std::string PlatformText(std::errc error) { return std::make_error_code(error).message(); }

// A mission that passes the check: one X-wing flight group, the player's.
inline MissionContent FlyableMission()
{
    MissionContent mission;
    mission.FGs.push_back(MakeFlightGroup("Red", 1, 1));
    return mission;
}

} // namespace norvik::clitest
