#pragma once

#include "seams/DocumentViews.h"

namespace norvik {

// What a step of the flight-group library, an undo, a redo, a read or a changed place
// changed, so that every window showing the library shows it again.
struct LibraryChange {
    bool Replaced = false; // a new list (read, new): show all of it
    bool Entries = false; // entries changed in place
    bool EntryList = false; // entries added or removed (the rows move)
    bool Place = false; // the current entry
    bool History = false; // what Undo and Redo would do, the change mark and the name

    bool Any() const { return Replaced || Entries || EntryList || Place || History; }
};

using LibraryViews = DocumentViews<LibraryChange>;

} // namespace norvik
