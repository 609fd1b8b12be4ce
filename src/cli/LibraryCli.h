#pragma once

#include "model/MissionRecords.h"

#include <ostream>
#include <string>
#include <vector>

namespace norvik {

inline constexpr const char* LibraryExtension = ".xfg";

// Reads a flight-group library as the editor's Load does. On failure writes "FILE: REASON"
// to err and returns false; a file that ends inside a record keeps its whole records, and
// err says so.
bool LoadLibraryEntries(const std::string& path, std::vector<FlightGroup>& entries, std::ostream& err);

// The library as one JSON object whose only key is "flightGroups": each entry's record
// fields by name and its "row".
void WriteLibraryJson(std::ostream& out, const std::vector<FlightGroup>& entries);

// A readable account of the library: each entry with its list row and values by name.
void WriteLibrarySummary(std::ostream& out, const std::string& fileName, const std::vector<FlightGroup>& entries);

} // namespace norvik
