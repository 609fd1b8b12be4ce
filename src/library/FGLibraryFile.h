#pragma once

#include "model/FileError.h"

#include <optional>

#include "model/MissionFile.h"
#include "model/MissionRecords.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace norvik {

// A library file (".xfg") is flight-group records of 148 bytes back to back, with no
// header or count. Unlike the mission file, each record is kept exactly as it is held in
// memory: a B-Wing stays type 18 with its plain status, and the waypoint block is the one
// the record carries. The waypoint arrays WP and WPEnabled are not part of it.

// No mission can use more flight groups than a 16-bit count holds, so a bigger file is
// no library; the bound keeps a read from taking whatever a stray file offers.
constexpr std::size_t MaxLibraryEntries = MaxFileRecords;

void EncodeLibraryRecord(const FlightGroup& fg, std::uint8_t* out);
// A new flight group with the record's fields; its waypoint arrays are those of a fresh one.
FlightGroup DecodeLibraryRecord(const std::uint8_t* in);

std::vector<std::uint8_t> EncodeLibrary(const std::vector<FlightGroup>& entries);

struct LibraryRead {
    std::vector<FlightGroup> Entries;
    // Bytes after the last whole record: a file that ends inside a record.
    std::size_t PartialRecordBytes = 0;
    std::optional<FileError> Error; // the file could not be read; Entries is then empty
};

// Every whole record of the bytes, in order.
LibraryRead DecodeLibrary(std::span<const std::uint8_t> bytes);

// Writes the entries through the safe writer; more than MaxLibraryEntries, which no read would take
// back, are refused before anything is written.
std::optional<FileError> WriteLibrary(const std::string& path, const std::vector<FlightGroup>& entries);

// Reads and decodes a library file of at most MaxLibraryEntries records.
LibraryRead ReadLibraryFile(const std::string& path);

// What the user is told about a file that ends inside a record; nothing when it does not.
std::optional<FileError> PartialRecordWarning(const std::string& path, const LibraryRead& read);

} // namespace norvik
