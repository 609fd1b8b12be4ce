#pragma once

#include "briefing/BriefingRecords.h"

#include <ostream>
#include <string>

namespace norvik {

inline constexpr const char* BriefingExtension = ".brf";

// Reads a briefing file as the briefing editor does. On failure writes "FILE: REASON" to
// err and returns false.
bool LoadBriefing(const std::string& path, BriefingContent& content, std::ostream& err);

// The briefing as one JSON object: "header", "mapFlightGroups", "layoutBlocks", "pages"
// with their instructions and display lines, "mapSettings", "TextPrefix", "tags" and
// "texts"; numbers as stored, texts as Latin-1 written as UTF-8.
void WriteBriefingJson(std::ostream& out, const BriefingContent& content);

// A readable account of the briefing: one block per page with its display lines.
void WriteBriefingSummary(std::ostream& out, const std::string& fileName, const BriefingContent& content);

} // namespace norvik
