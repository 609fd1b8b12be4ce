#pragma once

#include "cli/JsonValue.h"

#include <string>
#include <vector>

namespace norvik {

// What changed from one exported document to another of the same kind, one line per
// change in the editor's words: by flight group, object, map flight group, page and
// instruction, then field ("FG 3 \"Red\": ShipType X-wing → Y-wing", "FG 5 \"Gold\" added").
// Records are numbered from 1. Flight groups, objects and map flight groups are matched
// by name in order, pages, instructions, tags and texts by being equal, then the rest by
// position among those left; so a record moved, inserted or deleted is one line and not a
// change of every record after it.
std::vector<std::string> DiffDocuments(const JsonValue& before, const JsonValue& after);

} // namespace norvik
