/*
 * Keeps a library of flight groups in memory with undoable edits, and carries out the user's
 * commands on it. FGLibraryState owns the entries, the file name and the current row;
 * LibraryCommands asks the user, reads or writes files, and then tells the state. Edits to entries
 * run between Begin and Commit and go through ChangeEntry, InsertEntry or EraseEntry. Loading or
 * starting a new library goes through Replace instead, which begins a new history. Commands that
 * would discard the library call OfferToSave first.
 */
#include "library/FGLibrary.h"

#include "library/FGLibraryFile.h"
#include "model/FilePaths.h"
#include "model/History.h"
#include "model/MissionDocument.h"
#include "model/MissionModel.h"
#include "model/RecentFiles.h"
#include "model/RowIndex.h"
#include "model/SafeFile.h"
#include "model/Settings.h"
#include "seams/Prompts.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace norvik {

namespace {

// The rows that name an entry of a list of the given size, once each, in list order.
std::vector<int> RowsInListOrder(std::vector<int> rows, std::size_t size)
{
    // For a list of five, the rows {2, 0, 2, 9} lose 9, sort to {0, 2, 2} and end as {0, 2}. The
    // sort is needed because unique removes only neighbouring duplicates.
    std::erase_if(rows, [size](int row) { return !ValidRow(row, size); });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace

void FGLibraryState::SelectRow(int row)
{
    if (row == currentRow_)
        return;
    currentRow_ = row;
    PlaceMoved({});
}

// Follow reads a step's Entries to report what changed, so a write straight into FGLibrary would
// go unreported.
FlightGroup& FGLibraryState::ChangeEntry(std::size_t row) { return Gesture().Entries.Change(FGLibrary, row); }

void FGLibraryState::InsertEntry(std::size_t row, FlightGroup entry)
{
    Gesture().Entries.Insert(FGLibrary, row, std::move(entry));
}

void FGLibraryState::EraseEntry(std::size_t row) { Gesture().Entries.Erase(FGLibrary, row); }

void FGLibraryState::Replace(std::vector<FlightGroup> entries, std::string fileName)
{
    FGLibrary = std::move(entries);
    LibraryFileName = std::move(fileName);
    // A row that still exists in the new list stays current; one past its end becomes -1, meaning
    // no row.
    if (currentRow_ >= static_cast<int>(FGLibrary.size()))
        currentRow_ = -1;
    LibraryChange change;
    change.Replaced = true;
    NewHistory(change);
}

void FGLibraryState::Saved(std::string fileName)
{
    LibraryFileName = std::move(fileName);
    MarkSaved();
}

// The StepTaken argument is not used, so the report depends on the step alone. Place is set when
// the step's place before differs from the one after, even if no entry changed.
LibraryChange FGLibraryState::Follow(const LibraryStep& step, StepTaken)
{
    LibraryChange change;
    change.Entries = !step.Entries.Empty();
    change.EntryList = step.Entries.HasStructure();
    change.Place = step.Before != step.After;
    return change;
}

std::string LibraryCaption(const FGLibraryState& library)
{
    return "Flight Group Library - [" + FileNameOnly(library.LibraryFileName) + "]";
}

LibraryCommands::LibraryCommands(FGLibraryState& library, Prompts& prompts, const Settings& settings)
    : library_(library), prompts_(prompts), settings_(settings)
{
}

FileDialogRequest LibraryCommands::DialogRequest() const
{
    std::error_code status;
    // A setting that names no existing folder is passed on as an empty string.
    const bool programDirectory = std::filesystem::is_directory(PathOf(settings_.NORVIK), status);
    return {"Flight Group Library|*.xfg", "xfg", programDirectory ? settings_.NORVIK : std::string(), library_.History};
}

// False only when the user wants to save and the save fails or is cancelled, so the caller must
// then stop. Answering No returns true, and the changes may be discarded.
bool LibraryCommands::OfferToSave()
{
    if (library_.LibraryChanged() &&
        prompts_.AskBox("FG Library file has been changed. Save it?", AskMode::YesNo) == Answer::Yes)
        return SaveLibraryFile();
    return true;
}

bool LibraryCommands::LoadLibraryFile()
{
    if (!OfferToSave())
        return false;
    const auto path = prompts_.OpenFileDialog(DialogRequest());
    return path && ReadIntoLibrary(*path);
}

bool LibraryCommands::LoadLibraryFrom(const std::string& path) { return OfferToSave() && ReadIntoLibrary(path); }

bool LibraryCommands::LoadRecentLibrary(const std::string& path)
{
    return OfferToSave() && TakeOffIfGone(library_.History, path, prompts_) && ReadLibrary(path);
}

bool LibraryCommands::ReadIntoLibrary(const std::string& path)
{
    if (!FileExists(path)) {
        prompts_.ErrorBox("FG Library file not found!");
        return false;
    }
    return ReadLibrary(path);
}

bool LibraryCommands::ReadLibrary(const std::string& path)
{
    LibraryRead read = ReadLibraryFile(path);
    // Checked before Replace, so a file that can't be read leaves the open library and its undo
    // history as they were.
    if (read.Error) {
        prompts_.ErrorBox(read.Error->Message());
        return false;
    }
    // Only a warning: the entries that could be read are still loaded.
    if (const auto warning = PartialRecordWarning(path, read))
        prompts_.WarningBox(warning->Message());
    library_.Replace(std::move(read.Entries), path);
    library_.Watch.Known(path);
    AddToHistory(library_.History, path);
    return true;
}

bool LibraryCommands::SaveLibraryFile()
{
    // A library that has no file yet, or whose file has gone, falls through to asking for a name.
    // Otherwise a change made to the file by another program has to be settled before it is
    // overwritten.
    if (library_.LibraryFileName != NoLibraryFile && FileExists(library_.LibraryFileName))
        return MayReplaceOutsideChange(library_.Watch, library_.LibraryFileName, prompts_) &&
               WriteLibraryFile(library_.LibraryFileName);
    return SaveLibraryFileAs();
}

bool LibraryCommands::SaveLibraryFileAs()
{
    const auto path = prompts_.SaveFileDialog(DialogRequest());
    if (!path)
        return false;
    if (FileExists(*path) && prompts_.AskBox("Library file already exists. Overwrite?", AskMode::YesNo) != Answer::Yes)
        return false;
    return WriteLibraryFile(*path);
}

bool LibraryCommands::WriteLibraryFile(const std::string& path)
{
    if (const auto error = WriteLibrary(path, library_.FGLibrary)) {
        prompts_.ErrorBox(error->Message());
        return false;
    }
    // Reached only after a successful write, so a failed save keeps the old name and the library
    // still counts as changed.
    library_.Saved(path);
    library_.Watch.Known(path);
    AddToHistory(library_.History, path);
    return true;
}

void LibraryCommands::LookForOutsideChange()
{
    // A copy, because ReadLibrary ends up assigning LibraryFileName through Replace while the path
    // is still in use.
    const std::string path = library_.LibraryFileName;
    // The reload goes straight to ReadLibrary without OfferToSave; whether there are unsaved
    // changes is passed along instead.
    TellOutsideChange(library_.Watch.Look(path), path, library_.LibraryChanged(), prompts_,
                      [this, &path] { return ReadLibrary(path); });
}

bool LibraryCommands::NewLibraryFile()
{
    if (!OfferToSave())
        return false;
    library_.Replace({}, NoLibraryFile);
    return true;
}

void LibraryCommands::GrabIntoLibrary(const MissionModel& model)
{
    const std::vector<int> rows = RowsInListOrder(model.SelectedFGs, model.MissionFGs.size());
    // The whole selection is checked before the step begins, so it is added completely or not at
    // all.
    if (library_.FGLibrary.size() + rows.size() > MaxLibraryEntries) {
        prompts_.ErrorBox(FullFileMessage("Flight Groups", "library"));
        return;
    }
    library_.Begin("Add FGs to Library");
    for (const int row : rows)
        library_.InsertEntry(library_.FGLibrary.size(), model.MissionFGs[static_cast<std::size_t>(row)]);
    library_.Commit();
}

int LibraryCommands::AddToMission(MissionDocument& document, const std::vector<int>& selectedRows) const
{
    const std::vector<int> rows = RowsInListOrder(selectedRows, library_.FGLibrary.size());
    if (rows.empty())
        return 0;
    MissionModel& model = document.CommandModel();
    if (model.MissionFGs.size() + rows.size() > MaxFileRecords) {
        prompts_.ErrorBox(FullFileMessage("Flight Groups", "mission"));
        return 0;
    }
    // Must be read before the inserts, after which the list is no longer empty.
    const bool wasEmpty = model.MissionFGs.empty();
    document.Begin("Add FGs to Mission", {}, MissionDocument::Kind::ListCommand);
    for (const int row : rows) {
        // Works on a copy, so clearing these two members for the mission leaves the library's
        // entry untouched. GrabIntoLibrary does not clear them.
        FlightGroup fg = library_.FGLibrary[static_cast<std::size_t>(row)];
        fg.WP = {};
        fg.WPEnabled = {};
        document.InsertFG(model.MissionFGs.size(), std::move(fg));
    }
    SelectFirstRowWhenNewlyFilled(model, true, wasEmpty);
    document.Commit();
    return static_cast<int>(rows.size());
}

bool LibraryCommands::ValidRow(int row) const { return norvik::ValidRow(row, library_.FGLibrary); }

// Both rows are checked first, which is how moving the first entry up (other is -1) or the last
// one down ends without a change. The row is selected before Begin and the other inside the step,
// so the step runs from the old place to the new and the selection follows the moved entry.
std::optional<int> LibraryCommands::Swap(int row, int other, const char* label)
{
    if (!ValidRow(row) || !ValidRow(other))
        return std::nullopt;
    library_.SelectRow(row);
    library_.Begin(label);
    // Needs its own copy, since the next line overwrites this row.
    FlightGroup moved = library_.FGLibrary[static_cast<std::size_t>(row)];
    library_.ChangeEntry(static_cast<std::size_t>(row)) = library_.FGLibrary[static_cast<std::size_t>(other)];
    library_.ChangeEntry(static_cast<std::size_t>(other)) = std::move(moved);
    library_.SelectRow(other);
    library_.Commit();
    return other;
}

std::optional<int> LibraryCommands::MoveEntryUp(int currentRow)
{
    return Swap(currentRow, currentRow - 1, "Move Entry Up");
}

std::optional<int> LibraryCommands::MoveEntryDown(int currentRow)
{
    return Swap(currentRow, currentRow + 1, "Move Entry Down");
}

std::optional<LibraryDeletion> LibraryCommands::DeleteEntry(int currentRow, bool confirmDeletes)
{
    // An empty library skips the question, and the row check below then ends the command.
    if (confirmDeletes && !library_.FGLibrary.empty() &&
        prompts_.AskBox("Delete Current Library Entry - Are You Sure?", AskMode::YesNo) != Answer::Yes)
        return std::nullopt;
    if (!ValidRow(currentRow))
        return std::nullopt;
    library_.SelectRow(currentRow);
    library_.Begin("Delete Entry");
    library_.EraseEntry(static_cast<std::size_t>(currentRow));
    const int remaining = static_cast<int>(library_.FGLibrary.size());
    // The entry after the deleted one moves into its row and becomes current. Deleting row 2 of
    // three leaves 2, so min(2, 1) selects row 1; deleting the only entry gives min(0, -1) = -1,
    // no row.
    library_.SelectRow(std::min(currentRow, remaining - 1));
    library_.Commit();
    return LibraryDeletion{library_.CurrentRow(), remaining == 0};
}

std::optional<int> LibraryCommands::Undo()
{
    // Nothing is returned when there was no step to undo; otherwise the row that is current
    // afterwards, which may be -1.
    return library_.Undo() ? std::optional<int>(library_.CurrentRow()) : std::nullopt;
}

std::optional<int> LibraryCommands::Redo()
{
    return library_.Redo() ? std::optional<int>(library_.CurrentRow()) : std::nullopt;
}

} // namespace norvik
