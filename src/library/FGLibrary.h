#pragma once

#include "model/EditDocument.h"
#include "model/ListChanges.h"
#include "model/MissionRecords.h"
#include "model/OutsideChanges.h"
#include "seams/LibraryViews.h"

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

// One undo step of the library: the entries it touched and the row current before and
// after it (-1: none).
struct LibraryStep {
    std::string Label;
    std::string MergeKey;
    ListChanges<FlightGroup> Entries;
    int Before = -1;
    int After = -1;

    std::size_t Bytes() const { return sizeof(LibraryStep) + Label.capacity() + Entries.Bytes(); }
    bool Empty() const { return Entries.Empty(); }
    void Merge(LibraryStep&& later)
    {
        Entries.Merge(std::move(later.Entries));
        After = later.After;
    }
};

inline constexpr std::size_t LibraryHistoryBudget = 16u << 20;

// The flight-group library: it lives for the whole run, apart from any mission and from
// the window that shows it, with its own undo history; its views are told what each
// step, undo, redo, read, save and changed current row changed. Only each entry's 148-byte
// record counts; its waypoint arrays are never read.
class FGLibraryState final : public EditDocument<LibraryStep, LibraryChange> {
public:
    FGLibraryState() : EditDocument(LibraryHistoryBudget) { }

    std::vector<FlightGroup> FGLibrary;
    std::string LibraryFileName = NoLibraryFile;
    // The library's file as last read or saved; it outlives the window, like the library.
    FileWatch Watch;
    // The libraries read or saved, newest first, kept as the mission history keeps missions;
    // start-up reads it and shut-down writes it with the other histories.
    std::vector<std::string> History;

    void ClearHistory() { History.clear(); }

    // The library differs from the file it was read from or saved to.
    bool LibraryChanged() const { return Changed(); }

    // The current entry (-1: none); setting it outside a gesture makes no step.
    int CurrentRow() const { return currentRow_; }
    void SelectRow(int row);

    // Within a gesture (Begin, Commit, Cancel):
    FlightGroup& ChangeEntry(std::size_t row);
    void InsertEntry(std::size_t row, FlightGroup entry);
    void EraseEntry(std::size_t row);

    // A read or a new library under the given name, with a new history; the current row
    // stays when the new list has it.
    void Replace(std::vector<FlightGroup> entries, std::string fileName);
    // The library as it stands is what the file holds, under this name.
    void Saved(std::string fileName);

private:
    int CurrentPlace() const override { return currentRow_; }
    void PutPlace(const int& row) override { currentRow_ = row; }
    void Finish(LibraryStep& step) override { step.Entries.Finish(FGLibrary); }
    void Revert(const LibraryStep& step) override { step.Entries.Undo(FGLibrary); }
    void Reapply(const LibraryStep& step) override { step.Entries.Redo(FGLibrary); }
    LibraryChange Follow(const LibraryStep& step, StepTaken taken) override;

    int currentRow_ = -1;
};

// "Flight Group Library - [NAME]", NAME the file name without its directory.
std::string LibraryCaption(const FGLibraryState& library);

// Where the library window's list stands after Delete. Once the library is empty there
// is no row to select and the tool bar takes the focus.
struct LibraryDeletion {
    int RowToSelect = -1;
    bool LibraryEmptied = false;
};

// The library's commands, each one step of the library's history. The window calls them
// with its list's rows and shows what the library then tells it; every question and
// message goes through Prompts.
class LibraryCommands {
public:
    // The file dialogs start in the program directory (setting NORVIK) when it exists.
    LibraryCommands(FGLibraryState& library, Prompts& prompts, const Settings& settings);

    // When the library has unsaved changes, asks whether to save it and saves on Yes.
    // Returns whether the caller may go on: not after a Yes whose save was cancelled or
    // failed, so the changes are never dropped.
    bool OfferToSave();

    // Offers to save, then reads the chosen file into a new list that replaces the library.
    // Returns whether a file was read; the library then counts as unchanged. A cancelled
    // dialog, a missing or an unreadable file leave the library, its name and its history.
    bool LoadLibraryFile();
    // LoadLibraryFile with the file already chosen (a drop, the command line).
    bool LoadLibraryFrom(const std::string& path);
    // A library chosen from the recent list: the save offer, then the read; a file that is
    // gone is taken off the history with a message.
    bool LoadRecentLibrary(const std::string& path);
    // Writes to LibraryFileName when that file exists, else runs Save As. Asks first when
    // another program changed the file since it was read or saved.
    bool SaveLibraryFile();
    // The save dialog, the overwrite question, then the write under the chosen name; the
    // library takes the name only when the write succeeded.
    bool SaveLibraryFileAs();
    // Writes every entry to the file, which goes to the top of the history; a failed write
    // is reported and leaves the library changed.
    bool WriteLibraryFile(const std::string& path);
    // Offers to save, then empties the library under the name "none"; the tool bar then
    // takes the focus. Returns whether it was emptied.
    bool NewLibraryFile();
    // Tells of a change another program made to the library's file, and reloads it when the
    // user says so; the window calls it whenever it becomes active again.
    void LookForOutsideChange();

    // Appends copies of the main window's selected flight groups, in list order, as one
    // step; refused, with a message, when the library file could not hold them.
    void GrabIntoLibrary(const MissionModel& model);
    // Appends copies of the selected entries, in list order, to the mission as one step of its
    // document, with no waypoint in use. No 16-group limit: the mission check reports a mission
    // beyond it; but all of them are refused, with a message, when the mission file could not count
    // them. Returns the number of flight groups added.
    int AddToMission(MissionDocument& document, const std::vector<int>& selectedRows) const;

    // Swap the current row with its neighbour; the row to select, or nothing when there
    // was no neighbour (the library then stays as it was).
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
    // Reads an existing file into the library; a missing one is reported.
    bool ReadIntoLibrary(const std::string& path);
    // Reads the file into the library, which takes its name and puts it at the top of the
    // history; an unreadable file is reported.
    bool ReadLibrary(const std::string& path);
    bool ValidRow(int row) const;
    std::optional<int> Swap(int row, int other, const char* label);

    FGLibraryState& library_;
    Prompts& prompts_;
    const Settings& settings_;
};

} // namespace norvik
