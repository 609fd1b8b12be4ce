/*
 * Supplies recovery copies of the unsaved library and puts such a copy back. Both directions use
 * the library file's own encoding, and restoring first sets up the state on disk as the base, then
 * lays the copy over it as one undoable step.
 */
#include "library/LibraryRecovery.h"

#include "library/FGLibrary.h"
#include "library/FGLibraryFile.h"
#include "model/TakeRows.h"

namespace norvik {

LibraryRecovery::LibraryRecovery(FGLibraryState& library, RecoveryListener& listener)
    : DocumentRecoverySource(LibraryRecoveryKind, library, listener)
{
}

LibraryRecovery::~LibraryRecovery() = default;

bool LibraryRecovery::Unsaved() const { return Watched().LibraryChanged(); }

std::function<RecoveryCopy()> LibraryRecovery::Snapshot() const
{
    const bool named = Watched().LibraryFileName != NoLibraryFile;
    // The entries are captured by value, so encoding can run later without seeing edits made
    // since.
    return [entries = Watched().FGLibrary, path = named ? Watched().LibraryFileName : std::string(),
            taken = RecoveryTimeNow()] {
        return RecoveryCopy{LibraryRecoveryKind, path, taken, EncodeLibrary(entries)};
    };
}

void RecoverLibrary(FGLibraryState& library, const RecoveryCopy& copy)
{
    LibraryRead onDisk;
    if (!copy.FilePath.empty() && FileExists(copy.FilePath))
        onDisk = ReadLibraryFile(copy.FilePath);
    // Replace starts a new history, so it must come before Begin; undoing the recovery then leads
    // back to these entries, or to an empty list when the file could not be read.
    library.Replace(std::move(onDisk.Entries), copy.FilePath.empty() ? NoLibraryFile : copy.FilePath);
    if (!onDisk.Error && !copy.FilePath.empty() && FileExists(copy.FilePath))
        library.Watch.Known(copy.FilePath);
    const std::vector<FlightGroup> entries = DecodeLibrary(copy.Bytes).Entries;
    library.Begin("Recover Unsaved Changes");
    TakeRows(
        library.FGLibrary, entries, [&](std::size_t row) -> FlightGroup& { return library.ChangeEntry(row); },
        [&](std::size_t row, const FlightGroup& entry) { library.InsertEntry(row, entry); },
        [&](std::size_t row) { library.EraseEntry(row); });
    library.Commit();
}

} // namespace norvik
