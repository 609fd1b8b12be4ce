#pragma once

#include "model/ListChanges.h"
#include "model/MissionRecords.h"
#include "model/UndoHistory.h"

#include <optional>
#include <string>
#include <vector>

namespace norvik {

class MissionDocument;
struct MissionModel;
struct Settings;
struct FileDialogRequest;
class Prompts;

inline constexpr const char* NoLibraryFile = "none";

// One undo step of the library: the entries it touched and the row selected before and
// after it (-1: none).
struct LibraryStep {
    std::string Label;
    std::string MergeKey;
    ListChanges<FlightGroup> Entries;
    int RowBefore = -1;
    int RowAfter = -1;

    std::size_t Bytes() const { return sizeof(LibraryStep) + Label.capacity() + Entries.Bytes(); }
    bool Empty() const { return Entries.Empty(); }
    void Merge(LibraryStep&&) { }
};

inline constexpr std::size_t LibraryHistoryBudget = 16u << 20;

// The flight-group library: it lives for the whole run, apart from any mission and from
// the window that shows it, with its own undo history. Only each entry's 148-byte record
// counts; its waypoint arrays are never read.
struct FGLibraryState {
    std::vector<FlightGroup> FGLibrary;
    std::string LibraryFileName = NoLibraryFile;
    bool LibraryChanged = false;
    UndoHistory<LibraryStep> History{LibraryHistoryBudget};
};

// "Flight Group Library - [NAME]", NAME the file name without its directory.
std::string LibraryCaption(const FGLibraryState& library);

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

    // Appends copies of the main window's selected flight groups, in list order, and marks the
    // library changed; refused, with a message, when the library file could not hold them.
    void GrabIntoLibrary(const MissionModel& model);
    // Appends copies of the selected entries, in list order, to the mission as one step of its
    // document, with no waypoint in use. No 16-group limit: the mission check reports a mission
    // beyond it; but all of them are refused, with a message, when the mission file could not count
    // them. Returns the number of flight groups added.
    int AddToMission(MissionDocument& document, const std::vector<int>& selectedRows) const;

    // Swap the current row with its neighbour; the row to select, or nothing when there
    // was no neighbour (the flag then stays as it was).
    std::optional<int> MoveEntryUp(int currentRow);
    std::optional<int> MoveEntryDown(int currentRow);
    // Removes the current entry, asking first when confirmDeletes is on; nothing when
    // nothing was removed.
    std::optional<LibraryDeletion> DeleteEntry(int currentRow, bool confirmDeletes);

    // Takes back or does again the library's last edit; the row to select then (-1: none),
    // or nothing when there was no step. Back where the file was read or saved the library
    // counts as unchanged.
    std::optional<int> Undo();
    std::optional<int> Redo();

private:
    FileDialogRequest DialogRequest() const;
    bool ValidRow(int row) const;
    void Record(LibraryStep step);
    std::optional<int> AfterHistoryMove(const LibraryStep* step, bool undo);
    std::optional<int> Swap(int row, int other, const char* label);

    FGLibraryState& library_;
    Prompts& prompts_;
    const Settings& settings_;
};

} // namespace norvik
