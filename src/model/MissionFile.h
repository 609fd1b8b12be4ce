#pragma once

#include "model/FileError.h"
#include "model/MissionModel.h"
#include "model/SafeFile.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace norvik {

constexpr std::size_t MissionHeaderBytes = 206;
constexpr std::size_t FGRecordBytes = 148;
constexpr std::size_t ObjectRecordBytes = 70;
// FGCount and ObjectCount are 16-bit words: a mission file holds at most this many of each.
constexpr std::size_t MaxFileRecords = 65535;

// Where the seven waypoint slots of the file lie in the display order of the model:
// file column f holds display column FileToDisplaySlot[f].
constexpr int FileToDisplaySlot[WaypointSlots] = {0, 3, 4, 5, 1, 2, 6};

// A mission as it stands in a file, converted to the model's form.
struct MissionContent {
    MissionHeader Header;
    std::vector<FlightGroup> FGs;
    std::vector<MissionObject> Objects;
    bool operator==(const MissionContent&) const = default;
};

struct MissionRead {
    std::optional<MissionContent> Content;
    FileError Error; // set when Content is empty
};

// The byte length that a header's counts call for.
std::uint64_t MissionFileBytes(std::uint64_t fgCount, std::uint64_t objectCount);

// Decodes a whole mission file held in memory. fileName only names the file in the error
// given for data shorter than its counts need.
MissionRead DecodeMission(std::span<const std::uint8_t> bytes, const std::string& fileName);

// The file bytes of a mission, in the game's layout and encodings.
std::vector<std::uint8_t> EncodeMission(const MissionHeader& header, const std::vector<FlightGroup>& fgs,
                                        const std::vector<MissionObject>& objects);

// "65,535 is the maximum number of WHAT a KIND file holds": what a command that would add one
// record too many says.
std::string FullFileMessage(const std::string& what, const std::string& kind);

// Why lists of these lengths cannot be written to a mission file; nothing when they fit.
std::optional<std::string> CountsBeyondTheFile(std::size_t fgCount, std::size_t objectCount);

// Writes the mission through the safe writer. Lists longer than the file's counts hold are refused
// before anything is written, so the file that was there stays as it was.
std::optional<FileError> WriteMissionFile(const std::string& path, const MissionHeader& header,
                                          const std::vector<FlightGroup>& fgs,
                                          const std::vector<MissionObject>& objects, WriteReport* report = nullptr,
                                          WriteFault fault = {});

// Reads and decodes a mission file; reads no more than the header's counts need.
MissionRead LoadMissionFile(const std::string& path);

// Makes the content the mission in the model: flight-group mode, flight group 0 current and
// selected, object 0 current, change flags clear, FGNames rebuilt.
void ReplaceMission(MissionModel& model, MissionContent content);

// One flight-group record in the file's form: the B-Wing as type 2 with status + 10, the
// waypoints in file slot order.
void EncodeFGRecord(const FlightGroup& fg, std::uint8_t* out);
FlightGroup DecodeFGRecord(const std::uint8_t* in);

} // namespace norvik
