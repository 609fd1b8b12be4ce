/*
 * Carries out the list commands on a MissionModel: add, delete, copy, paste, move and new mission.
 * FGMode chooses between flight groups and objects for the commands that serve both, and CurrentFG
 * or CurrentObject gives the position that delete and copy work on. The bool results tell the
 * caller whether the command was carried out. Edits to a list set MissionChanged, which a copy
 * leaves alone, and edits to the flight groups end with RebuildFGNames, once the list has its new
 * contents.
 */
#include "mainwin/ListOperations.h"

#include "app/Prompts.h"
#include "model/MissionCommands.h"
#include "model/MissionModel.h"

#include <utility>

namespace norvik {

namespace {

constexpr int WP1Slot = 3;

// True means refused, with the user already told. Callers ask before they touch the list, so a
// refusal leaves the model as it was.
bool RefuseSeventeenth(const MissionModel& model, Prompts& prompts)
{
    if (model.MissionFGs.size() < MaxFlightGroups)
        return false;
    prompts.ErrorBox("16 is the maximum number of Flight Groups");
    return true;
}

template <typename List>
bool Swap(List& list, int from, int to, int& current)
{
    // Negative positions are turned away first, because the casts to std::size_t would make huge
    // numbers of them.
    if (from < 0 || to < 0 || static_cast<std::size_t>(from) >= list.size() || static_cast<std::size_t>(to) >= list.size())
        return false;
    std::swap(list[static_cast<std::size_t>(from)], list[static_cast<std::size_t>(to)]);
    // The selection follows the moved record: moving row 2 to row 1 leaves 1 as the current
    // position.
    current = to;
    return true;
}

bool Move(MissionModel& model, int from, int to)
{
    const bool moved = model.FGMode ? Swap(model.MissionFGs, from, to, model.CurrentFG)
                                    : Swap(model.MissionObjects, from, to, model.CurrentObject);
    if (moved) {
        model.MissionChanged = true;
        RebuildFGNames(model);
    }
    return moved;
}

} // namespace

bool AddNewFG(MissionModel& model, Prompts& prompts)
{
    if (RefuseSeventeenth(model, prompts))
        return false;
    FGObject fg = MakeDefaultFG(model);
    fg.IFF = 0;
    // The new group starts with its points at zero and two slots enabled, 0 and WP1Slot, whatever
    // the default record holds.
    fg.WP = {};
    fg.WPEnabled = {};
    fg.WPEnabled[0] = 1;
    fg.WPEnabled[WP1Slot] = 1;
    model.MissionFGs.push_back(fg);
    model.CurrentFG = static_cast<int>(model.MissionFGs.size()) - 1;
    model.FGMode = true;
    // Showing the new group clears FGChanged; the longer list itself is a mission change.
    model.FGChanged = true;
    model.MissionChanged = true;
    RebuildFGNames(model);
    return true;
}

bool AddNewObject(MissionModel& model)
{
    // Unlike flight groups, objects are added without a limit being checked here.
    model.MissionObjects.push_back(MakeDefaultObject(model));
    model.CurrentObject = static_cast<int>(model.MissionObjects.size()) - 1;
    model.FGMode = false;
    model.ObjectChanged = true;
    model.MissionChanged = true;
    return true;
}

bool DeleteCommand(MissionModel& model, Prompts& prompts, bool confirmDeletes)
{
    if (model.FGMode ? model.MissionFGs.empty() : model.MissionObjects.empty())
        return false;
    const char* question = model.FGMode ? "Delete Current Flight Group - Are You Sure?"
                                        : "Delete Current Object - Are You Sure?";
    // The question is skipped when confirmDeletes is off; an answer other than Yes keeps the
    // record.
    if (confirmDeletes && prompts.AskBox(question, AskMode::YesNo) != Answer::Yes)
        return false;
    if (model.FGMode) {
        DeleteCurrentFG(model);
        return true;
    }
    return DeleteCurrentObject(model);
}

void DeleteCurrentFG(MissionModel& model)
{
    auto& fgs = model.MissionFGs;
    if (fgs.empty())
        return;
    // A position outside the list is taken as the last record, so the erase below has a valid
    // iterator.
    if (model.CurrentFG < 0 || static_cast<std::size_t>(model.CurrentFG) >= fgs.size())
        model.CurrentFG = static_cast<int>(fgs.size()) - 1;
    if (fgs.size() > 1) {
        fgs.erase(fgs.begin() + model.CurrentFG);
        // After an erase the same position holds the next record. Deleting the last one, say 2 of
        // 0 to 2, moves the position back to 1.
        if (static_cast<std::size_t>(model.CurrentFG) >= fgs.size())
            model.CurrentFG = static_cast<int>(fgs.size()) - 1;
    } else {
        // The last flight group is never lost: its record is reset, its waypoints stay.
        FGObject& only = fgs.front();
        // Built apart from the old record, whose waypoints must be copied out before the
        // assignment below overwrites it.
        FGObject reset = MakeDefaultFG(model);
        reset.WP = only.WP;
        reset.WPEnabled = only.WPEnabled;
        // Slot 0 is switched on even if it was off, so the reset group has at least one enabled
        // point.
        reset.WPEnabled[0] = 1;
        only = reset;
    }
    model.MissionChanged = true;
    RebuildFGNames(model);
}

bool DeleteCurrentObject(MissionModel& model)
{
    auto& objects = model.MissionObjects;
    if (objects.empty())
        return false;
    if (model.CurrentObject < 0 || static_cast<std::size_t>(model.CurrentObject) >= objects.size())
        model.CurrentObject = static_cast<int>(objects.size()) - 1;
    objects.erase(objects.begin() + model.CurrentObject);
    // As for flight groups, the position steps back when the last record goes, but this list may
    // become empty, and then the position is 0.
    if (static_cast<std::size_t>(model.CurrentObject) >= objects.size())
        model.CurrentObject = objects.empty() ? 0 : static_cast<int>(objects.size()) - 1;
    model.MissionChanged = true;
    return true;
}

bool CopyCommand(MissionModel& model)
{
    // Whole records go to the clipboards; a paste clears the waypoints and the objective.
    if (model.FGMode) {
        // With no valid current record the copy is refused and the clipboard keeps what it held.
        if (model.CurrentFG < 0 || static_cast<std::size_t>(model.CurrentFG) >= model.MissionFGs.size())
            return false;
        model.FGClipboard = model.MissionFGs[static_cast<std::size_t>(model.CurrentFG)];
        return true;
    }
    if (model.CurrentObject < 0 || static_cast<std::size_t>(model.CurrentObject) >= model.MissionObjects.size())
        return false;
    model.ObjectClipboard = model.MissionObjects[static_cast<std::size_t>(model.CurrentObject)];
    return true;
}

bool PasteCommand(MissionModel& model, Prompts& prompts)
{
    if (model.FGMode) {
        if (RefuseSeventeenth(model, prompts))
            return false;
        // A copy is edited, so the clipboard keeps the whole record and can be pasted again. The
        // pasted group has no enabled point until one is set.
        FGObject fg = model.FGClipboard;
        fg.WP = {};
        fg.WPEnabled = {};
        model.MissionFGs.push_back(fg);
        RebuildFGNames(model);
    } else {
        ObObject object = model.ObjectClipboard;
        // A formation that the file can only hold with the objective keeps it, so the
        // pasted object reads back as it is shown.
        object.WinCond = FormationFitsObjective(object.Formation, 0) ? 0 : 1;
        model.MissionObjects.push_back(object);
    }
    // The current item is not touched, so the change is the mission's.
    model.MissionChanged = true;
    return true;
}

bool MoveUp(MissionModel& model, int focusedRow)
{
    // Row 0 has nothing above it, and a row of -1 is refused here as well.
    return focusedRow > 0 && Move(model, focusedRow, focusedRow - 1);
}

bool MoveDown(MissionModel& model, int focusedRow)
{
    // The last row needs no test here: its target equals the list's size, which Swap refuses.
    return Move(model, focusedRow, focusedRow + 1);
}

bool NewMissionCommand(MissionModel& model, MissionCommands& commands)
{
    // Must come before NewMission, which replaces the model's contents; a false answer leaves the
    // mission as it was.
    if (!commands.OfferSaveBeforeReplace())
        return false;
    NewMission(model);
    model.FGMode = true;
    model.WindowTitle = NewMissionTitle();
    return true;
}

std::string NewMissionTitle()
{
    return std::string(ProgramVersion) + " - [" + UnnamedFile + "]";
}

} // namespace norvik
