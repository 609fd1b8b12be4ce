/*
 * Carries out the commands on the lists of flight groups and objects, and the start of a new
 * mission. Delete, copy, paste and move choose their list by FGMode. A command that edits a list
 * first makes its checks, then opens a step on the document, changes the records through the
 * document and the current row and selection directly in the model, and commits. A refused command
 * returns before a step is opened. Copy only fills a clipboard, and a new mission is announced
 * with Replaced, so neither opens a step.
 */
#include "model/ListOperations.h"

#include "model/MissionCommands.h"
#include "model/MissionDocument.h"
#include "model/MissionFile.h"
#include "model/MissionModel.h"
#include "model/RowIndex.h"
#include "seams/Prompts.h"

#include <algorithm>
#include <utility>

namespace norvik {

namespace {

constexpr int WP1Slot = 3;

// True means refused, with the message already shown, so a caller has only to stop.
bool RefuseSeventeenth(const MissionModel& model, Prompts& prompts)
{
    if (model.MissionFGs.size() < MaxFlightGroups)
        return false;
    prompts.ErrorBox("16 is the maximum number of Flight Groups");
    return true;
}

// Gives -1 for an empty list.
int LastRow(std::size_t size) { return static_cast<int>(size) - 1; }

// The selection is kept by row number, without the rows past the end, and the current
// row joins it.
void KeepSelectionWith(RowSelection& selection, std::size_t size, int current)
{
    std::erase_if(selection, [size](int row) { return !ValidRow(row, size); });
    if (ValidRow(current, size))
        selection.push_back(current);
    // unique drops only neighbouring duplicates, so the rows are sorted first. With 3 rows left, a
    // selection of 1 and 3 and current row 2 become 1 and 2.
    std::sort(selection.begin(), selection.end());
    selection.erase(std::unique(selection.begin(), selection.end()), selection.end());
}

// Swaps two neighbours as one step; the moved item becomes current and alone selected.
template <typename Item>
bool Swap(MissionDocument& document, std::vector<Item>& list, Item& (MissionDocument::*change)(std::size_t), int from,
          int to, int& current, RowSelection& selection, const char* label)
{
    // Both rows are checked before Begin, so a move beyond either end of the list opens no step.
    if (!ValidRow(from, list) || !ValidRow(to, list))
        return false;
    document.Begin(label, {}, MissionDocument::Kind::ListCommand);
    // A copy is needed, since the first assignment below writes over this row.
    Item moved = list[static_cast<std::size_t>(from)];
    (document.*change)(static_cast<std::size_t>(from)) = list[static_cast<std::size_t>(to)];
    (document.*change)(static_cast<std::size_t>(to)) = std::move(moved);
    current = to;
    selection = {to};
    document.Commit();
    return true;
}

bool Move(MissionDocument& document, int from, int to)
{
    MissionModel& model = document.CommandModel();
    const bool up = to < from;
    if (model.FGMode)
        return Swap(document, model.MissionFGs, &MissionDocument::ChangeFG, from, to, model.CurrentFG,
                    model.SelectedFGs, up ? "Move FG Up" : "Move FG Down");
    return Swap(document, model.MissionObjects, &MissionDocument::ChangeObject, from, to, model.CurrentObject,
                model.SelectedObjects, up ? "Move Object Up" : "Move Object Down");
}

} // namespace

bool RefuseObjectBeyondTheFile(const MissionModel& model, Prompts& prompts)
{
    if (model.MissionObjects.size() < MaxFileRecords)
        return false;
    prompts.ErrorBox(FullFileMessage("Objects", "mission"));
    return true;
}

FlightGroup NewFG(const MissionModel& model)
{
    // Starts from the default record, then clears every waypoint and leaves only slot 0 and
    // WP1Slot enabled.
    FlightGroup fg = MakeDefaultFG(model);
    fg.IFF = 0;
    fg.WP = {};
    fg.WPEnabled = {};
    fg.WPEnabled[0] = 1;
    fg.WPEnabled[WP1Slot] = 1;
    return fg;
}

bool AddNewFG(MissionDocument& document, Prompts& prompts)
{
    MissionModel& model = document.CommandModel();
    if (RefuseSeventeenth(model, prompts))
        return false;
    FlightGroup fg = NewFG(model);
    JoinedGesture step(document, "New FG", {}, MissionDocument::Kind::ListCommand);
    // The new record goes to the end: with 15 groups it is inserted at row 15, and LastRow(16)
    // then gives the same row as the current one.
    document.InsertFG(model.MissionFGs.size(), std::move(fg));
    model.CurrentFG = LastRow(model.MissionFGs.size());
    model.SelectedFGs = {model.CurrentFG};
    // Delete, copy, paste and move go by FGMode, so they now act on the new flight group.
    model.FGMode = true;
    step.Commit();
    return true;
}

bool AddNewObject(MissionDocument& document, Prompts& prompts)
{
    MissionModel& model = document.CommandModel();
    if (RefuseObjectBeyondTheFile(model, prompts))
        return false;
    JoinedGesture step(document, "New Object", {}, MissionDocument::Kind::ListCommand);
    document.InsertObject(model.MissionObjects.size(), MakeDefaultObject(model));
    model.CurrentObject = LastRow(model.MissionObjects.size());
    model.SelectedObjects = {model.CurrentObject};
    model.FGMode = false;
    step.Commit();
    return true;
}

bool DeleteCommand(MissionDocument& document, Prompts& prompts, bool confirmDeletes)
{
    const MissionModel& model = document.CommandModel();
    // An empty list is turned away before the question is asked.
    if (model.FGMode ? model.MissionFGs.empty() : model.MissionObjects.empty())
        return false;
    const char* question =
        model.FGMode ? "Delete Current Flight Group - Are You Sure?" : "Delete Current Object - Are You Sure?";
    // With confirmDeletes off nothing is asked; otherwise any answer but Yes leaves the list as it
    // is.
    if (confirmDeletes && prompts.AskBox(question, AskMode::YesNo) != Answer::Yes)
        return false;
    // The list is known to hold a flight group here, so DeleteCurrentFG has something to delete or
    // reset and true is right.
    if (model.FGMode) {
        DeleteCurrentFG(document);
        return true;
    }
    return DeleteCurrentObject(document);
}

void DeleteCurrentFG(MissionDocument& document)
{
    MissionModel& model = document.CommandModel();
    auto& fgs = model.MissionFGs;
    if (fgs.empty())
        return;
    JoinedGesture step(document, "Delete FG", {}, MissionDocument::Kind::ListCommand);
    // A current row outside the list falls back to the last one, so there is a valid row to erase.
    if (!ValidRow(model.CurrentFG, fgs))
        model.CurrentFG = LastRow(fgs.size());
    if (fgs.size() > 1) {
        document.EraseFG(static_cast<std::size_t>(model.CurrentFG));
        // After an erase in the middle, the same number names the record that followed. Erasing
        // row 4 of 5 leaves 4 rows, so the current row becomes 3.
        if (static_cast<std::size_t>(model.CurrentFG) >= fgs.size())
            model.CurrentFG = LastRow(fgs.size());
    } else {
        // The last flight group is never lost: its record is reset, its waypoints stay.
        FlightGroup& only = document.ChangeFG(0);
        FlightGroup reset = MakeDefaultFG(model);
        reset.WP = only.WP;
        reset.WPEnabled = only.WPEnabled;
        // Slot 0 is enabled even if the old record had it off.
        reset.WPEnabled[0] = 1;
        only = reset;
    }
    KeepSelectionWith(model.SelectedFGs, fgs.size(), model.CurrentFG);
    step.Commit();
}

bool DeleteCurrentObject(MissionDocument& document)
{
    MissionModel& model = document.CommandModel();
    auto& objects = model.MissionObjects;
    if (objects.empty())
        return false;
    document.Begin("Delete Object", {}, MissionDocument::Kind::ListCommand);
    if (!ValidRow(model.CurrentObject, objects))
        model.CurrentObject = LastRow(objects.size());
    document.EraseObject(static_cast<std::size_t>(model.CurrentObject));
    // Unlike the flight groups, the objects may run out; the current row is then 0, not the -1
    // that LastRow would give.
    if (static_cast<std::size_t>(model.CurrentObject) >= objects.size())
        model.CurrentObject = objects.empty() ? 0 : LastRow(objects.size());
    KeepSelectionWith(model.SelectedObjects, objects.size(), model.CurrentObject);
    document.Commit();
    return true;
}

bool CopyCommand(MissionDocument& document)
{
    MissionModel& model = document.CommandModel();
    // Whole records go to the clipboards; a paste clears the waypoints and the objective.
    if (model.FGMode) {
        const FlightGroup* fg = RowAt(model.MissionFGs, model.CurrentFG);
        // Without a current record the clipboard keeps what it held.
        if (!fg)
            return false;
        model.FGClipboard = *fg;
        return true;
    }
    const MissionObject* object = RowAt(model.MissionObjects, model.CurrentObject);
    if (!object)
        return false;
    model.ObjectClipboard = *object;
    return true;
}

bool PasteCommand(MissionDocument& document, Prompts& prompts)
{
    MissionModel& model = document.CommandModel();
    if (model.FGMode) {
        if (RefuseSeventeenth(model, prompts))
            return false;
        // Read before the insert, after which the list is no longer empty and the first paste
        // could not be told from later ones.
        const bool wasEmpty = model.MissionFGs.empty();
        FlightGroup fg = model.FGClipboard;
        // Only this copy loses its waypoints; the clipboard keeps the whole record for the next
        // paste.
        fg.WP = {};
        fg.WPEnabled = {};
        document.Begin("Paste FG", {}, MissionDocument::Kind::ListCommand);
        document.InsertFG(model.MissionFGs.size(), std::move(fg));
        SelectFirstRowWhenNewlyFilled(model, true, wasEmpty);
    } else {
        if (RefuseObjectBeyondTheFile(model, prompts))
            return false;
        const bool wasEmpty = model.MissionObjects.empty();
        MissionObject object = model.ObjectClipboard;
        // A formation that the file can only hold with the objective keeps it, so the
        // pasted object reads back as it is shown.
        object.WinCond = FormationFitsObjective(object.Formation, 0) ? 0 : 1;
        document.Begin("Paste Object", {}, MissionDocument::Kind::ListCommand);
        document.InsertObject(model.MissionObjects.size(), std::move(object));
        SelectFirstRowWhenNewlyFilled(model, false, wasEmpty);
    }
    document.Commit();
    return true;
}

bool MoveUp(MissionDocument& document, int focusedRow)
{
    // Row 0 has nowhere to go, and a negative row stops here too.
    return focusedRow > 0 && Move(document, focusedRow, focusedRow - 1);
}

// The last row needs no check of its own, as Swap refuses a target row past the end.
bool MoveDown(MissionDocument& document, int focusedRow) { return Move(document, focusedRow, focusedRow + 1); }

bool NewMissionCommand(MissionDocument& document, MissionCommands& commands)
{
    // Asked before anything in the model changes, so a refusal leaves the current mission as it
    // was.
    if (!commands.OfferSaveBeforeReplace())
        return false;
    MissionModel& model = document.CommandModel();
    NewMission(model);
    model.FGMode = true;
    model.WindowTitle = NewMissionTitle();
    // Called last, when the model already holds the new mission, its mode and its title.
    document.Replaced();
    return true;
}

std::string NewMissionTitle() { return std::string(ProgramVersion) + " - [" + UnnamedFile + "]"; }

} // namespace norvik
