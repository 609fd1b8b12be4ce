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

// How a source tells its keeper that its document's history moved (a step, an undo, a
// save, a read), so the keeper schedules a copy or removes the one there is.
class RecoveryListener {
public:
    virtual ~RecoveryListener() = default;
    virtual void HistoryMoved(RecoverySource& source) = 0;
};

} // namespace norvik
