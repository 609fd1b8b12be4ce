#include "library/LibraryRecovery.h"

#include "library/FGLibrary.h"
#include "library/FGLibraryFile.h"
#include "model/TakeRows.h"

namespace norvik {

LibraryRecovery::LibraryRecovery(FGLibraryState& library, RecoveryListener& listener)
    : library_(library), listener_(listener)
{
    library_.AddViews(*this);
    listener_.Watch(*this);
}

LibraryRecovery::~LibraryRecovery()
{
    listener_.Unwatch(*this);
    library_.RemoveViews(*this);
}

bool LibraryRecovery::Unsaved() const { return library_.LibraryChanged(); }

std::function<RecoveryCopy()> LibraryRecovery::Snapshot() const
{
    const bool named = library_.LibraryFileName != NoLibraryFile;
    return [entries = library_.FGLibrary, path = named ? library_.LibraryFileName : std::string(),
            taken = RecoveryTimeNow()] {
        return RecoveryCopy{LibraryRecoveryKind, path, taken, EncodeLibrary(entries)};
    };
}

void LibraryRecovery::ShowChange(const LibraryChange& change)
{
    if (change.History)
        listener_.HistoryMoved(*this);
}

void RecoverLibrary(FGLibraryState& library, const RecoveryCopy& copy)
{
    LibraryRead onDisk;
    if (!copy.FilePath.empty() && FileExists(copy.FilePath))
        onDisk = ReadLibraryFile(copy.FilePath);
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
