#include "model/MissionDocument.h"

#include <cassert>
#include <utility>

namespace norvik {

namespace {

std::size_t SelectionBytes(const EditPlace& place)
{
    return (place.SelectedFGs.capacity() + place.SelectedObjects.capacity()) * sizeof(int);
}

// Every change belongs to the open gesture; a change with none open is the caller's fault.
EditStep& Open(std::optional<EditStep>& gesture)
{
    assert(gesture && "no gesture is open");
    return *gesture;
}

} // namespace

std::size_t EditStep::Bytes() const
{
    return sizeof(EditStep) + Label.capacity() + MergeKey.capacity() + FGs.Bytes() + Objects.Bytes() +
           SelectionBytes(Before) + SelectionBytes(After);
}

bool EditStep::Empty() const { return FGs.Empty() && Objects.Empty() && Header.Empty(); }

void EditStep::Merge(EditStep&& later)
{
    FGs.Merge(std::move(later.FGs));
    Objects.Merge(std::move(later.Objects));
    Header.Merge(std::move(later.Header));
    After = std::move(later.After);
}

MissionDocument::MissionDocument(MissionModel& model) : model_(model) { }

void MissionDocument::AddViews(MissionViews& views) { views_.push_back(&views); }

void MissionDocument::RemoveViews(MissionViews& views) { std::erase(views_, &views); }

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
    assert(!gesture_ && "a gesture is already open");
    gestureKind_ = kind;
    gesture_.emplace();
    gesture_->Label = std::move(label);
    gesture_->MergeKey = std::move(mergeKey);
    gesture_->Before = CurrentPlace();
}

FlightGroup& MissionDocument::ChangeFG(std::size_t row) { return Open(gesture_).FGs.Change(model_.MissionFGs, row); }

MissionObject& MissionDocument::ChangeObject(std::size_t row)
{
    return Open(gesture_).Objects.Change(model_.MissionObjects, row);
}

MissionHeader& MissionDocument::ChangeHeader() { return Open(gesture_).Header.Change(model_.Header); }

void MissionDocument::InsertFG(std::size_t row, FlightGroup fg)
{
    Open(gesture_).FGs.Insert(model_.MissionFGs, row, std::move(fg));
}

void MissionDocument::EraseFG(std::size_t row) { Open(gesture_).FGs.Erase(model_.MissionFGs, row); }

void MissionDocument::InsertObject(std::size_t row, MissionObject object)
{
    Open(gesture_).Objects.Insert(model_.MissionObjects, row, std::move(object));
}

void MissionDocument::EraseObject(std::size_t row) { Open(gesture_).Objects.Erase(model_.MissionObjects, row); }

// What the views show again after the step; the choosers are refilled only when the names
// differ, since refilling four choosers of 65,536 names is not free.
MissionChange MissionDocument::ChangeOf(const EditStep& step, bool namesChanged) const
{
    MissionChange change;
    change.FGRows = !step.FGs.Empty();
    change.FGList = step.FGs.HasStructure();
    change.ObjectRows = !step.Objects.Empty();
    change.ObjectList = step.Objects.HasStructure();
    change.CraftCounts = change.FGList || step.FGs.AnyChange(CraftCountsDiffer);
    if (!change.FGList)
        change.ChangedFGs = step.FGs.ChangedRows();
    if (!change.ObjectList)
        change.ChangedObjects = step.Objects.ChangedRows();
    change.Names = namesChanged;
    change.Header = !step.Header.Empty();
    change.Place = step.Before != step.After;
    change.History = true;
    return change;
}

// The names the choosers offer follow the flight groups; true when they differ now. A step
// that moved no row names again only the rows it changed.
bool MissionDocument::NamesFollowFlightGroups(const EditStep& step)
{
    std::vector<std::string>& names = model_.Names.FGNames;
    if (step.FGs.HasStructure() || names.size() != model_.MissionFGs.size() + 1) {
        std::vector<std::string> before = std::move(names);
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

bool MissionDocument::Commit()
{
    assert(gesture_ && "no gesture is open");
    EditStep step = std::move(*gesture_);
    gesture_.reset();
    step.FGs.Finish(model_.MissionFGs);
    step.Objects.Finish(model_.MissionObjects);
    step.Header.Finish(model_.Header);
    step.After = CurrentPlace();
    const bool namesChanged = !step.FGs.Empty() && NamesFollowFlightGroups(step);
    MissionChange change = ChangeOf(step, namesChanged);
    change.Place = change.Place || gestureKind_ == Kind::ListCommand;
    const bool changedData = !step.Empty();
    if (changedData)
        history_.Push(std::move(step));
    else
        change.History = false;
    if (change.Any())
        Tell(change);
    return changedData;
}

void MissionDocument::Cancel()
{
    assert(gesture_ && "no gesture is open");
    EditStep step = std::move(*gesture_);
    gesture_.reset();
    step.FGs.Finish(model_.MissionFGs);
    step.Objects.Finish(model_.MissionObjects);
    step.FGs.Undo(model_.MissionFGs);
    step.Objects.Undo(model_.MissionObjects);
    step.Header.Undo(model_.Header);
    PutPlace(step.Before);
}

void MissionDocument::PlaceChanged()
{
    history_.BreakMerge();
    MissionChange change;
    change.Place = true;
    Tell(change);
}

// Back where the file was read or saved, nothing counts as changed; anywhere else the
// mission differs from its file.
bool MissionDocument::Apply(const EditStep* taken, bool undo)
{
    if (!taken)
        return false;
    const EditStep& step = *taken;
    if (undo) {
        step.FGs.Undo(model_.MissionFGs);
        step.Objects.Undo(model_.MissionObjects);
    } else {
        step.FGs.Redo(model_.MissionFGs);
        step.Objects.Redo(model_.MissionObjects);
    }
    if (undo)
        step.Header.Undo(model_.Header);
    else
        step.Header.Redo(model_.Header);
    PutPlace(undo ? step.Before : step.After);
    const bool namesChanged = !step.FGs.Empty() && NamesFollowFlightGroups(step);
    ClearChangeFlags(model_);
    if (!history_.AtSavedState())
        model_.MissionChanged = true;
    MissionChange change = ChangeOf(step, namesChanged);
    change.Place = true;
    Tell(change);
    return true;
}

bool MissionDocument::Undo() { return !gesture_ && Apply(history_.StepBack(), true); }

bool MissionDocument::Redo() { return !gesture_ && Apply(history_.StepForward(), false); }

void MissionDocument::Replaced()
{
    history_.Clear();
    MissionChange change;
    change.Replaced = true;
    change.History = true;
    Tell(change);
}

void MissionDocument::MarkSaved()
{
    history_.MarkSaved();
    MissionChange change;
    change.History = true;
    Tell(change);
}

void MissionDocument::Tell(const MissionChange& change)
{
    for (MissionViews* views : views_)
        views->ShowChange(change);
}

} // namespace norvik
