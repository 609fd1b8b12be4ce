#include "library/FGLibrary.h"

#include "app/Prompts.h"
#include "library/FGLibraryFile.h"
#include "model/MissionModel.h"
#include "model/RowTexts.h"
#include "model/SafeFile.h"
#include "model/Settings.h"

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

std::vector<std::string> LibraryRows(const FGLibraryState& library, const std::vector<std::string>& shortNames)
{
    std::vector<std::string> rows;
    rows.reserve(library.FGLibrary.size());
    for (const FGObject& entry : library.FGLibrary)
        rows.push_back(FGRowText(entry, shortNames));
    return rows;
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
    if (library_.LibraryChanged
        && prompts_.AskBox("FG Library file has been changed. Save it?", AskMode::YesNo) == Answer::Yes)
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
    if (!read.Error.empty()) {
        prompts_.ErrorBox(read.Error);
        return false;
    }
    if (const std::string warning = PartialRecordWarning(*path, read); !warning.empty())
        prompts_.WarningBox(warning);
    library_.FGLibrary = std::move(read.Entries);
    library_.LibraryFileName = *path;
    library_.LibraryChanged = false;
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
    if (const auto error = WriteFileSafely(path, EncodeLibrary(library_.FGLibrary))) {
        prompts_.ErrorBox(*error);
        return false;
    }
    library_.LibraryFileName = path;
    library_.LibraryChanged = false;
    return true;
}

bool LibraryCommands::NewLibraryFile()
{
    if (!OfferToSave())
        return false;
    library_.FGLibrary.clear();
    library_.LibraryFileName = NoLibraryFile;
    library_.LibraryChanged = false;
    return true;
}

void LibraryCommands::GrabIntoLibrary(const MissionModel& model, const std::vector<int>& selectedRows)
{
    for (const int row : RowsInListOrder(selectedRows, model.MissionFGs.size()))
        library_.FGLibrary.push_back(model.MissionFGs[static_cast<std::size_t>(row)]);
    library_.LibraryChanged = true;
}

int LibraryCommands::AddToMission(MissionModel& model, const std::vector<int>& selectedRows) const
{
    const std::vector<int> rows = RowsInListOrder(selectedRows, library_.FGLibrary.size());
    for (const int row : rows) {
        FGObject fg = library_.FGLibrary[static_cast<std::size_t>(row)];
        fg.WP = {};
        fg.WPEnabled = {};
        model.MissionFGs.push_back(fg);
    }
    if (rows.empty())
        return 0;
    model.MissionChanged = true;
    RebuildFGNames(model);
    return static_cast<int>(rows.size());
}

bool LibraryCommands::ValidRow(int row) const
{
    return row >= 0 && static_cast<std::size_t>(row) < library_.FGLibrary.size();
}

std::optional<int> LibraryCommands::MoveEntryUp(int currentRow)
{
    if (!ValidRow(currentRow) || currentRow == 0)
        return std::nullopt;
    std::swap(library_.FGLibrary[currentRow], library_.FGLibrary[currentRow - 1]);
    library_.LibraryChanged = true;
    return currentRow - 1;
}

std::optional<int> LibraryCommands::MoveEntryDown(int currentRow)
{
    if (!ValidRow(currentRow) || !ValidRow(currentRow + 1))
        return std::nullopt;
    std::swap(library_.FGLibrary[currentRow], library_.FGLibrary[currentRow + 1]);
    library_.LibraryChanged = true;
    return currentRow + 1;
}

std::optional<LibraryDeletion> LibraryCommands::DeleteEntry(int currentRow, bool confirmDeletes)
{
    if (confirmDeletes && !library_.FGLibrary.empty()
        && prompts_.AskBox("Delete Current Library Entry - Are You Sure?", AskMode::YesNo) != Answer::Yes)
        return std::nullopt;
    if (!ValidRow(currentRow))
        return std::nullopt;
    library_.FGLibrary.erase(library_.FGLibrary.begin() + currentRow);
    library_.LibraryChanged = true;
    const int remaining = static_cast<int>(library_.FGLibrary.size());
    return LibraryDeletion{std::min(currentRow, remaining - 1), remaining == 0};
}

} // namespace norvik
