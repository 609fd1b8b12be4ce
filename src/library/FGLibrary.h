#pragma once

#include "model/MissionRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace norvik {

struct MissionModel;
struct Settings;
struct FileDialogRequest;
class Prompts;

inline constexpr const char* NoLibraryFile = "none";

// The flight-group library: it lives for the whole run, apart from any mission and from
// the window that shows it. Only each entry's 148-byte record counts; its waypoint arrays
// are never read.
struct FGLibraryState {
    std::vector<FGObject> FGLibrary;
    std::string LibraryFileName = NoLibraryFile;
    bool LibraryChanged = false;
};

// "Flight Group Library - [NAME]", NAME the file name without its directory.
std::string LibraryCaption(const FGLibraryState& library);

// The rows of the library list: each entry as the main window's flight-group list shows it.
std::vector<std::string> LibraryRows(const FGLibraryState& library, const std::vector<std::string>& shortNames);

// Where the library window's list stands after Delete. Once the library is empty there
// is no row to select and the tool bar takes the focus.
struct LibraryDeletion {
    int RowToSelect = -1;
    bool LibraryEmptied = false;
};

// The library's commands. The window calls them with its list's rows, then refills the
// list and sets its caption; every question and message goes through Prompts.
class LibraryCommands {
public:
    // The file dialogs start in the program directory (setting NORVIK) when it exists.
    LibraryCommands(FGLibraryState& library, Prompts& prompts, const Settings& settings);

    // When the library has unsaved changes, asks whether to save it and saves on Yes.
    // Returns whether the caller may go on: not after a Yes whose save was cancelled or
    // failed, so the changes are never dropped.
    bool OfferToSave();

    // Offers to save, then reads the chosen file into a new list that replaces the library.
    // Returns whether a file was read. LibraryChanged is cleared exactly then: a cancelled
    // dialog, a missing or an unreadable file leave the library, its name and its flag.
    bool LoadLibraryFile();
    // Writes to LibraryFileName when that file exists, else runs Save As.
    bool SaveLibraryFile();
    // The save dialog, the overwrite question, then the write under the chosen name; the
    // library takes the name only when the write succeeded.
    bool SaveLibraryFileAs();
    // Writes every entry to the file; a failed write is reported and keeps LibraryChanged.
    bool WriteLibraryFile(const std::string& path);
    // Offers to save, then empties the library under the name "none"; the tool bar then
    // takes the focus. Returns whether it was emptied.
    bool NewLibraryFile();

    // Appends copies of the main window's selected flight groups, in list order, and marks
    // the library changed.
    void GrabIntoLibrary(const MissionModel& model, const std::vector<int>& selectedRows);
    // Appends copies of the selected entries, in list order, to the mission, with no
    // waypoint in use. No 16-group limit: the mission check reports a mission beyond it.
    // Returns the number of flight groups added.
    int AddToMission(MissionModel& model, const std::vector<int>& selectedRows) const;

    // Swap the current row with its neighbour; the row to select, or nothing when there
    // was no neighbour (the flag then stays as it was).
    std::optional<int> MoveEntryUp(int currentRow);
    std::optional<int> MoveEntryDown(int currentRow);
    // Removes the current entry, asking first when confirmDeletes is on; nothing when
    // nothing was removed.
    std::optional<LibraryDeletion> DeleteEntry(int currentRow, bool confirmDeletes);

private:
    FileDialogRequest DialogRequest() const;
    bool ValidRow(int row) const;

    FGLibraryState& library_;
    Prompts& prompts_;
    const Settings& settings_;
};

} // namespace norvik
