#pragma once

#include "model/RecoverySource.h"
#include "seams/LibraryViews.h"

#include <optional>
#include <string>

namespace norvik {

class FGLibraryState;

inline constexpr const char* LibraryRecoveryKind = "library";

// The flight-group library as a recovery source: its copy holds the bytes Save writes and
// the library's file (none while it has none).
class LibraryRecovery final : public DocumentRecoverySource<FGLibraryState, LibraryChange> {
public:
    LibraryRecovery(FGLibraryState& library, RecoveryListener& listener);
    ~LibraryRecovery() override;

    bool Unsaved() const override;
    std::function<RecoveryCopy()> Snapshot() const override;
};

// Makes a recovered copy the library: its file as it is on disk (an empty library when there
// is none), then the copy's entries as one undoable step, changed and unsaved under the
// file's name. The file is not touched.
void RecoverLibrary(FGLibraryState& library, const RecoveryCopy& copy);

} // namespace norvik
