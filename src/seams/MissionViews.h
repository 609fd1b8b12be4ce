#pragma once

#include "seams/DocumentViews.h"

#include <cstddef>
#include <vector>

namespace norvik {

// What a committed edit, an undo or a redo changed, so that every window showing the
// mission shows it again: only the parts named here.
struct MissionChange {
    bool Replaced = false; // a new mission (read, New Mission): show all of it
    bool FGRows = false; // flight-group records changed in place
    bool FGList = false; // flight groups added or removed (the rows move)
    bool ObjectRows = false;
    bool ObjectList = false;
    bool Names = false; // the names the flight-group choosers offer
    bool Header = false; // the mission page's values
    bool Place = false; // current item, mode or selected rows
    bool History = false; // what Undo and Redo would do, and the change flags
    bool CraftCounts = false; // the flight groups' craft totals (with FGRows or FGList)
    // The rows changed in place when no row moved, in order: a view shows them again
    // instead of every row.
    std::vector<std::size_t> ChangedFGs;
    std::vector<std::size_t> ChangedObjects;

    bool Any() const
    {
        return Replaced || FGRows || FGList || ObjectRows || ObjectList || Names || Header || Place || History;
    }
};

using MissionViews = DocumentViews<MissionChange>;

} // namespace norvik
