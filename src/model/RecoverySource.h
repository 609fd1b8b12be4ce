#pragma once

#include "model/RecoveryFile.h"

#include <functional>
#include <string>

namespace norvik {

// A document whose unsaved changes are kept in a recovery copy. Snapshot runs on the
// window's thread and copies what the copy needs; the function it returns does the encoding
// (the bytes Save would write) and may run on another thread, since it holds its own data.
class RecoverySource {
public:
    virtual ~RecoverySource() = default;
    virtual std::string Kind() const = 0;
    // The document differs from its file.
    virtual bool Unsaved() const = 0;
    virtual std::function<RecoveryCopy()> Snapshot() const = 0;
};

// The keeper of the copies as a source sees it. A source is watched from its making to its
// end (the end of a document that was not saved, as when the user said No, removes its copy)
// and tells of each move of its document's history (a step, an undo, a save, a read), so the
// keeper schedules a copy or removes the one there is.
class RecoveryListener {
public:
    virtual ~RecoveryListener() = default;
    virtual void Watch(RecoverySource& source) = 0;
    virtual void Unwatch(RecoverySource& source) = 0;
    virtual void HistoryMoved(RecoverySource& source) = 0;
};

} // namespace norvik
