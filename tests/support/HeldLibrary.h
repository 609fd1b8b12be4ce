#pragma once

#include "library/FGLibrary.h"

#include <string>
#include <utility>
#include <vector>

namespace norvik::testing {

// The library holding these entries under fileName. Changed: one step away from what
// its file holds (an entry the file has and the library no longer), so the save question
// and the change mark see it as a user's edit.
inline void HoldLibrary(FGLibraryState& library, std::vector<FlightGroup> entries, std::string fileName, bool changed)
{
    if (changed)
        entries.emplace_back();
    library.Replace(std::move(entries), std::move(fileName));
    if (!changed)
        return;
    library.Begin("Delete Entry");
    library.EraseEntry(library.FGLibrary.size() - 1);
    library.Commit();
}

} // namespace norvik::testing
