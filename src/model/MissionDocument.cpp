/*
 * Records changes to the mission as undo steps and works out what the views must show again. A
 * gesture opens with Begin, the Change, Insert and Erase calls pass through its open step to the
 * model's lists, and Finish, Revert and Reapply let the EditDocument base close, undo and redo a
 * step. Follow turns a step into a MissionChange and keeps the chooser names in line, while
 * FollowHistory ties MissionChanged to the saved state.
 */
#include "model/MissionDocument.h"

#include "model/History.h"

#include <utility>

namespace norvik {

namespace {

std::size_t SelectionBytes(const EditPlace& place)
{
    // Capacity, not size, because the history is bounded by the memory it holds and a vector keeps
    // its spare room.
    return (place.SelectedFGs.capacity() + place.SelectedObjects.capacity()) * sizeof(int);
}

} // namespace

std::size_t EditStep::Bytes() const
{
    return sizeof(EditStep) + Label.capacity() + MergeKey.capacity() + FGs.Bytes() + Objects.Bytes() +
           SelectionBytes(Before) + SelectionBytes(After);
}

// Before and After do not count, so a step that only moved the current row or the selection is
// empty.
bool EditStep::Empty() const { return FGs.Empty() && Objects.Empty() && Header.Empty(); }

void EditStep::Merge(EditStep&& later)
{
    FGs.Merge(std::move(later.FGs));
    Objects.Merge(std::move(later.Objects));
    Header.Merge(std::move(later.Header));
    // Before, the label and the merge key stay those of the first step. When 1, 12 and 123 are
    // typed as one run, a single undo goes back to the place held before the 1.
    After = std::move(later.After);
}

MissionDocument::MissionDocument(MissionModel& model) : EditDocument(HistoryBudget), model_(model) { }

EditPlace MissionDocument::CurrentPlace() const
{
    return {model_.CurrentFG, model_.CurrentObject, model_.FGMode, model_.SelectedFGs, model_.SelectedObjects};
}

void MissionDocument::PutPlace(const EditPlace& place)
{
    model_.CurrentFG = place.CurrentFG;
    model_.CurrentObject = place.CurrentObject;
    model_.FGMode = place.FGMode;
    model_.SelectedFGs = place.SelectedFGs;
    model_.SelectedObjects = place.SelectedObjects;
}

void MissionDocument::Begin(std::string label, std::string mergeKey, Kind kind)
{
    EditDocument::Begin(std::move(label), std::move(mergeKey));
    gestureKind_ = kind;
}

// The reference leads into the model's own list. Take it anew after an insert or an erase, since
// either may move the records.
FlightGroup& MissionDocument::ChangeFG(std::size_t row) { return Gesture().FGs.Change(model_.MissionFGs, row); }

MissionObject& MissionDocument::ChangeObject(std::size_t row)
{
    return Gesture().Objects.Change(model_.MissionObjects, row);
}

MissionHeader& MissionDocument::ChangeHeader() { return Gesture().Header.Change(model_.Header); }

void MissionDocument::InsertFG(std::size_t row, FlightGroup fg)
{
    Gesture().FGs.Insert(model_.MissionFGs, row, std::move(fg));
}

void MissionDocument::EraseFG(std::size_t row) { Gesture().FGs.Erase(model_.MissionFGs, row); }

void MissionDocument::InsertObject(std::size_t row, MissionObject object)
{
    Gesture().Objects.Insert(model_.MissionObjects, row, std::move(object));
}

void MissionDocument::EraseObject(std::size_t row) { Gesture().Objects.Erase(model_.MissionObjects, row); }

void MissionDocument::Finish(EditStep& step)
{
    step.FGs.Finish(model_.MissionFGs);
    step.Objects.Finish(model_.MissionObjects);
    step.Header.Finish(model_.Header);
}

void MissionDocument::Revert(const EditStep& step)
{
    step.FGs.Undo(model_.MissionFGs);
    step.Objects.Undo(model_.MissionObjects);
    step.Header.Undo(model_.Header);
}

void MissionDocument::Reapply(const EditStep& step)
{
    step.FGs.Redo(model_.MissionFGs);
    step.Objects.Redo(model_.MissionObjects);
    step.Header.Redo(model_.Header);
}

// The names the choosers offer follow the flight groups; true when they differ now. A step
// that moved no row names again only the rows it changed.
bool MissionDocument::NamesFollowFlightGroups(const EditStep& step)
{
    // Entry 0 belongs to no flight group, so row 2 has its name in entry 3 and three flight groups
    // make four entries. The indexing by row + 1 below relies on this length, which is why a size
    // that does not match leads to a full rebuild.
    std::vector<std::string>& names = model_.Names.FGNames;
    if (step.FGs.HasStructure() || names.size() != model_.MissionFGs.size() + 1) {
        std::vector<std::string> before;
        // The swap keeps the old names for the comparison and hands the rebuild an empty list.
        before.swap(names);
        RebuildFGNames(model_);
        return before != names;
    }
    bool changed = false;
    for (const std::size_t row : step.FGs.ChangedRows()) {
        std::string name = FGChooserName(model_, model_.MissionFGs[row]);
        if (name != names[row + 1]) {
            names[row + 1] = std::move(name);
            changed = true;
        }
    }
    return changed;
}

// What the views show again after the step; the choosers are refilled only when the names
// differ, since refilling four choosers of 65,536 names is not free.
MissionChange MissionDocument::Follow(const EditStep& step, StepTaken taken)
{
    // The views are told only what steps made, so after a cancel they show the mission
    // as it is again.
    if (taken == StepTaken::Cancelled)
        return {};
    MissionChange change;
    change.FGRows = !step.FGs.Empty();
    change.FGList = step.FGs.HasStructure();
    change.ObjectRows = !step.Objects.Empty();
    change.ObjectList = step.Objects.HasStructure();
    change.CraftCounts = change.FGList || step.FGs.AnyChange(CraftCountsDiffer);
    // Row numbers are passed on only when no row came or went; otherwise FGList has the whole list
    // shown again.
    if (!change.FGList)
        change.ChangedFGs = step.FGs.ChangedRows();
    if (!change.ObjectList)
        change.ChangedObjects = step.Objects.ChangedRows();
    // The call also updates the names, so it does work besides answering. It is skipped when the
    // step touched no flight group.
    change.Names = !step.FGs.Empty() && NamesFollowFlightGroups(step);
    change.Header = !step.Header.Empty();
    // Equal places are not enough after a list command: when row 2 is deleted, the old row 3 moves
    // into it and the same row number shows another record.
    change.Place = step.Before != step.After || gestureKind_ == Kind::ListCommand;
    if (taken == StepTaken::Made) {
        model_.FGChanged = model_.FGChanged || change.FGRows;
        model_.ObjectChanged = model_.ObjectChanged || change.ObjectRows;
    } else {
        // After an undo or a redo both flags go down. Whether the mission still differs from its
        // file is told by MissionChanged, which FollowHistory sets.
        model_.FGChanged = false;
        model_.ObjectChanged = false;
    }
    return change;
}

// Back where the file was read or saved, nothing counts as changed; anywhere else the
// mission differs from its file.
void MissionDocument::FollowHistory()
{
    model_.MissionChanged = !AtSavedState();
    if (!model_.MissionChanged)
        ClearChangeFlags(model_);
}

void MissionDocument::PlaceChanged() { PlaceMoved({}); }

void MissionDocument::MakeCurrentFG(int row)
{
    // Both parts are needed. With row 3 current and rows 3 and 5 selected, the call still goes on
    // and leaves only row 3 selected; when nothing would change, the views are not told.
    if (model_.CurrentFG == row && model_.SelectedFGs == RowSelection{row})
        return;
    model_.CurrentFG = row;
    model_.SelectedFGs = {row};
    PlaceChanged();
}

void MissionDocument::MakeCurrentObject(int row)
{
    if (model_.CurrentObject == row && model_.SelectedObjects == RowSelection{row})
        return;
    model_.CurrentObject = row;
    model_.SelectedObjects = {row};
    PlaceChanged();
}

void MissionDocument::StartRun() { BeginRun(model_); }

void MissionDocument::AddBriefingToHistory(const std::string& path)
{
    AddToHistory(model_.Names.BriefingHistory, path);
}

// The exchange sets the flag and returns its old value, so false before the first call gives true,
// and later calls in the run give false.
bool MissionDocument::TellInPlaceSaveOnce() { return !std::exchange(model_.InPlaceSaveTold, true); }

void MissionDocument::NewBlankMission() { NewMission(model_); }

// The new mission must already be in the model, as ReadMission arranges, because the new history
// takes what it finds there as the saved state.
void MissionDocument::Replaced()
{
    MissionChange change;
    change.Replaced = true;
    NewHistory(change);
}

} // namespace norvik
