#pragma once

#include "seams/DocumentViews.h"

namespace norvik {

// What a step of the briefing, an undo, a redo, a cancelled gesture, a read or a changed
// place changed, so that every window showing the briefing shows it again: only the parts
// named here.
struct BriefingChange {
    bool Replaced = false; // a new briefing (read, new, replaced): show all of it
    bool MapFGs = false; // map flight groups changed in place
    bool MapFGList = false; // map flight groups added or removed (the rows move)
    bool Pages = false; // page records changed
    bool PageList = false; // pages added or removed
    bool Instructions = false; // the current page's instruction list (another page, or its page changed)
    bool Texts = false;
    bool Tags = false;
    bool Settings = false;
    bool Place = false; // current page, selected instruction or selected map flight group
    bool History = false; // what Undo and Redo would do, the change mark and the name

    bool Any() const
    {
        return Replaced || MapFGs || MapFGList || Pages || PageList || Instructions || Texts || Tags || Settings ||
               Place || History;
    }
};

using BriefingViews = DocumentViews<BriefingChange>;

} // namespace norvik
