#include "library/FGLibrary.h"

#include "library/FGLibraryFile.h"
#include "model/MissionDocument.h"
#include "model/MissionModel.h"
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
    std::erase_if(rows, [size](int row) { return row < 0 || static_cast<std::size_t>(row) >= size; });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace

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
    const bool programDirectory = std::filesystem::is_directory(settings_.NORVIK, status);
    return {"Flight Group Library|*.xfg", "xfg", programDirectory ? settings_.NORVIK : std::string(), {}};
}

bool LibraryCommands::OfferToSave()
{
    if (library_.LibraryChanged &&
        prompts_.AskBox("FG Library file has been changed. Save it?", AskMode::YesNo) == Answer::Yes)
        return SaveLibraryFile();
    return true;
}

bool LibraryCommands::LoadLibraryFile()
{
    if (!OfferToSave())
        return false;
    const auto path = prompts_.OpenFileDialog(DialogRequest());
    if (!path)
        return false;
    if (!FileExists(*path)) {
        prompts_.ErrorBox("FG Library file not found!");
        return false;
    }
    LibraryRead read = ReadLibraryFile(*path);
    if (read.Error) {
        prompts_.ErrorBox(read.Error->Message());
        return false;
    }
    if (const auto warning = PartialRecordWarning(*path, read))
        prompts_.WarningBox(warning->Message());
    library_.FGLibrary = std::move(read.Entries);
    library_.LibraryFileName = *path;
    library_.LibraryChanged = false;
    library_.History.Clear();
    return true;
}

bool LibraryCommands::SaveLibraryFile()
{
    if (library_.LibraryFileName != NoLibraryFile && FileExists(library_.LibraryFileName))
        return WriteLibraryFile(library_.LibraryFileName);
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
    library_.LibraryFileName = path;
    library_.LibraryChanged = false;
    library_.History.MarkSaved();
    return true;
}

bool LibraryCommands::NewLibraryFile()
{
    if (!OfferToSave())
        return false;
    library_.FGLibrary.clear();
    library_.LibraryFileName = NoLibraryFile;
    library_.LibraryChanged = false;
    library_.History.Clear();
    return true;
}

void LibraryCommands::Record(LibraryStep step)
{
    step.Entries.Finish(library_.FGLibrary);
    if (step.Empty())
        return;
    library_.History.Push(std::move(step));
    library_.LibraryChanged = true;
}

void LibraryCommands::GrabIntoLibrary(const MissionModel& model)
{
    const std::vector<int> rows = RowsInListOrder(model.SelectedFGs, model.MissionFGs.size());
    if (library_.FGLibrary.size() + rows.size() > MaxLibraryEntries) {
        prompts_.ErrorBox(FullFileMessage("Flight Groups", "library"));
        return;
    }
    LibraryStep step{"Add FGs to Library", {}, {}, -1, -1};
    for (const int row : rows) {
        library_.FGLibrary.push_back(model.MissionFGs[static_cast<std::size_t>(row)]);
        step.Entries.Inserted(library_.FGLibrary, library_.FGLibrary.size() - 1);
    }
    Record(std::move(step));
}

int LibraryCommands::AddToMission(MissionDocument& document, const std::vector<int>& selectedRows) const
{
    const std::vector<int> rows = RowsInListOrder(selectedRows, library_.FGLibrary.size());
    if (rows.empty())
        return 0;
    MissionModel& model = document.Model();
    if (model.MissionFGs.size() + rows.size() > MaxFileRecords) {
        prompts_.ErrorBox(FullFileMessage("Flight Groups", "mission"));
        return 0;
    }
    const bool wasEmpty = model.MissionFGs.empty();
    document.Begin("Add FGs to Mission", {}, MissionDocument::Kind::ListCommand);
    for (const int row : rows) {
        FlightGroup fg = library_.FGLibrary[static_cast<std::size_t>(row)];
        fg.WP = {};
        fg.WPEnabled = {};
        document.InsertFG(model.MissionFGs.size(), std::move(fg));
    }
    SelectFirstRowWhenNewlyFilled(model, true, wasEmpty);
    document.Commit();
    return static_cast<int>(rows.size());
}

bool LibraryCommands::ValidRow(int row) const
{
    return row >= 0 && static_cast<std::size_t>(row) < library_.FGLibrary.size();
}

std::optional<int> LibraryCommands::Swap(int row, int other, const char* label)
{
    if (!ValidRow(row) || !ValidRow(other))
        return std::nullopt;
    LibraryStep step{label, {}, {}, row, other};
    step.Entries.WillChange(library_.FGLibrary, static_cast<std::size_t>(row));
    step.Entries.WillChange(library_.FGLibrary, static_cast<std::size_t>(other));
    std::swap(library_.FGLibrary[static_cast<std::size_t>(row)], library_.FGLibrary[static_cast<std::size_t>(other)]);
    Record(std::move(step));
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
    if (confirmDeletes && !library_.FGLibrary.empty() &&
        prompts_.AskBox("Delete Current Library Entry - Are You Sure?", AskMode::YesNo) != Answer::Yes)
        return std::nullopt;
    if (!ValidRow(currentRow))
        return std::nullopt;
    LibraryStep step{"Delete Entry", {}, {}, currentRow, -1};
    step.Entries.WillErase(library_.FGLibrary, static_cast<std::size_t>(currentRow));
    library_.FGLibrary.erase(library_.FGLibrary.begin() + currentRow);
    const int remaining = static_cast<int>(library_.FGLibrary.size());
    step.RowAfter = std::min(currentRow, remaining - 1);
    Record(std::move(step));
    return LibraryDeletion{step.RowAfter, remaining == 0};
}

std::optional<int> LibraryCommands::AfterHistoryMove(const LibraryStep* step, bool undo)
{
    if (!step)
        return std::nullopt;
    if (undo)
        step->Entries.Undo(library_.FGLibrary);
    else
        step->Entries.Redo(library_.FGLibrary);
    library_.LibraryChanged = !library_.History.AtSavedState();
    return undo ? step->RowBefore : step->RowAfter;
}

std::optional<int> LibraryCommands::Undo() { return AfterHistoryMove(library_.History.StepBack(), true); }

std::optional<int> LibraryCommands::Redo() { return AfterHistoryMove(library_.History.StepForward(), false); }

} // namespace norvik
