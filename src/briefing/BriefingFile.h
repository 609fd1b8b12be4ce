#pragma once

#include "briefing/BriefingRecords.h"
#include "model/FileError.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace norvik {

inline constexpr const char* UnnamedBriefing = "Unnamed.brf";
// The file counts its map flight groups in a signed word; the reader takes no more.
inline constexpr std::size_t MaxMapFGs = 32767;

struct BriefingRead {
    std::optional<BriefingContent> Content;
    FileError Error; // set when Content is empty
};

// Decodes a whole briefing file held in memory. A count beyond the room the briefing keeps,
// or data that ends before its counts do, refuses the file with a reason naming the section
// and the value; fileName names the file in it. Bytes after the texts are not read.
BriefingRead DecodeBriefing(std::span<const std::uint8_t> bytes, const std::string& fileName);

// The coordinate sets the writer writes: those the file held, or more when a page uses a
// higher set, never beyond the room.
std::size_t CoordSetsToWrite(const BriefingContent& content);

// A map flight group's position on a page, or none when the page's set lies beyond the
// sets the file holds (or beyond the room).
std::optional<MapCoords> CoordsOnPage(const BriefingContent& content, const BriefingMapFG& fg,
                                      const BriefingPage& page);

// The file bytes, in the game's layout; the map flight-group count is the list's length.
std::vector<std::uint8_t> EncodeBriefing(const BriefingContent& content);

BriefingRead LoadBriefingFile(const std::string& path);

// Why the briefing cannot be written so that it reads back (more map flight groups than the
// reader takes); nothing when it can.
std::optional<std::string> BriefingBeyondTheFile(const BriefingContent& content);

struct BriefingSaved {
    std::size_t BytesWritten = 0;
    std::optional<FileError> Error;
    // Its folder allowed no temporary file, so the file was written in place.
    bool InPlace = false;
};

// Writes through the safe writer; the platform's error on failure. A briefing that could not
// be read back is refused before anything is written.
BriefingSaved SaveBriefingFile(const std::string& path, const BriefingContent& content);

// The mission's file name with its last three characters replaced by "brf"; a mission
// without a file ("Unnamed") gives "Unnamed.brf".
std::string DerivedBriefingName(const std::string& missionFileName);

// The briefing that belongs to a mission file: the derived name, or a file beside it whose
// name matches but for letter case, under the name it was found. Empty when there is none, and for a mission without a
// file.
std::string FindBriefingFile(const std::string& missionFileName);

} // namespace norvik
