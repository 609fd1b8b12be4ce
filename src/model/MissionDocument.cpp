#include "model/MissionDocument.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace norvik {

namespace {

std::size_t SelectionBytes(const EditPlace& place)
{
    return (place.SelectedFGs.capacity() + place.SelectedObjects.capacity()) * sizeof(int);
}

} // namespace

std::size_t EditStep::Bytes() const
{
    return sizeof(EditStep) + Label.capacity() + MergeKey.capacity() + FGs.Bytes() + Objects.Bytes() +
           SelectionBytes(Before) + SelectionBytes(After);
}

MissionDocument::MissionDocument(MissionModel& model) : model_(model) {}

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

void MissionDocument::Begin(std::string label, std::string mergeKey)
{
    assert(!gesture_ && "a gesture is already open");
    gesture_.emplace();
    gesture_->Label = std::move(label);
    gesture_->MergeKey = std::move(mergeKey);
    gesture_->Before = CurrentPlace();
}

FGObject& MissionDocument::ChangeFG(std::size_t row)
{
    gesture_->FGs.WillChange(model_.MissionFGs, row);
    return model_.MissionFGs[row];
}

ObObject& MissionDocument::ChangeObject(std::size_t row)
{
    gesture_->Objects.WillChange(model_.MissionObjects, row);
    return model_.MissionObjects[row];
}

MissionHeader& MissionDocument::ChangeHeader()
{
    if (!gesture_->HeaderBefore)
        gesture_->HeaderBefore = model_.Header;
    return model_.Header;
}

void MissionDocument::InsertFG(std::size_t row, FGObject fg)
{
    model_.MissionFGs.insert(model_.MissionFGs.begin() + static_cast<std::ptrdiff_t>(row), std::move(fg));
    gesture_->FGs.Inserted(model_.MissionFGs, row);
}

void MissionDocument::EraseFG(std::size_t row)
{
    gesture_->FGs.WillErase(model_.MissionFGs, row);
    model_.MissionFGs.erase(model_.MissionFGs.begin() + static_cast<std::ptrdiff_t>(row));
}

void MissionDocument::InsertObject(std::size_t row, ObObject object)
{
    model_.MissionObjects.insert(model_.MissionObjects.begin() + static_cast<std::ptrdiff_t>(row), std::move(object));
    gesture_->Objects.Inserted(model_.MissionObjects, row);
}

void MissionDocument::EraseObject(std::size_t row)
{
    gesture_->Objects.WillErase(model_.MissionObjects, row);
    model_.MissionObjects.erase(model_.MissionObjects.begin() + static_cast<std::ptrdiff_t>(row));
}

// The names the choosers offer follow the flight groups; they are told only when they
// differ, since refilling four choosers of 65,536 names is not free.
MissionChange MissionDocument::ChangeOf(const EditStep& step, bool namesChanged) const
{
    MissionChange change;
    change.FGRows = !step.FGs.Empty();
    change.FGList = step.FGs.HasStructure();
    change.ObjectRows = !step.Objects.Empty();
    change.ObjectList = step.Objects.HasStructure();
    change.Names = namesChanged;
    change.Header = step.HeaderBefore.has_value();
    change.Place = step.Before != step.After;
    change.History = true;
    return change;
}

bool MissionDocument::Commit()
{
    assert(gesture_ && "no gesture is open");
    EditStep step = std::move(*gesture_);
    gesture_.reset();
    step.FGs.Finish(model_.MissionFGs);
    step.Objects.Finish(model_.MissionObjects);
    if (step.HeaderBefore && *step.HeaderBefore != model_.Header)
        step.HeaderAfter = model_.Header;
    else
        step.HeaderBefore.reset();
    step.After = CurrentPlace();
    bool namesChanged = false;
    if (!step.FGs.Empty()) {
        std::vector<std::string> before = std::move(model_.Names.FGNames);
        RebuildFGNames(model_);
        namesChanged = before != model_.Names.FGNames;
    }
    const bool changedData = !step.FGs.Empty() || !step.Objects.Empty() || step.HeaderAfter;
    MissionChange change = ChangeOf(step, namesChanged);
    if (changedData)
        Push(std::move(step));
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
    if (step.HeaderBefore)
        model_.Header = *step.HeaderBefore;
    PutPlace(step.Before);
}

void MissionDocument::Push(EditStep step)
{
    // The steps that could have been redone are gone.
    for (std::size_t index = position_; index < steps_.size(); ++index)
        historyBytes_ -= steps_[index].Bytes();
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
    if (savedPosition_ && *savedPosition_ > position_)
        savedPosition_.reset();

    const bool merge = mergeOpen_ && !step.MergeKey.empty() && !steps_.empty() &&
                       steps_.back().MergeKey == step.MergeKey;
    if (merge) {
        EditStep& last = steps_.back();
        historyBytes_ -= last.Bytes();
        last.FGs.Merge(std::move(step.FGs));
        last.Objects.Merge(std::move(step.Objects));
        if (step.HeaderAfter) {
            if (!last.HeaderBefore)
                last.HeaderBefore = step.HeaderBefore;
            last.HeaderAfter = step.HeaderAfter;
        }
        last.After = std::move(step.After);
        historyBytes_ += last.Bytes();
        // Typed and taken back again: the run changed nothing.
        if (last.FGs.Empty() && last.Objects.Empty() && (!last.HeaderBefore || *last.HeaderBefore == *last.HeaderAfter)) {
            historyBytes_ -= last.Bytes();
            steps_.pop_back();
            --position_;
        }
    } else {
        historyBytes_ += step.Bytes();
        steps_.push_back(std::move(step));
        ++position_;
    }
    mergeOpen_ = true;
    Trim();
}

// The oldest steps go first; the newest always stays, whatever its size.
void MissionDocument::Trim()
{
    while (steps_.size() > 1 && historyBytes_ > HistoryBudget) {
        historyBytes_ -= steps_.front().Bytes();
        steps_.pop_front();
        --position_;
        if (savedPosition_)
            savedPosition_ = *savedPosition_ == 0 ? std::nullopt : std::optional<std::size_t>(*savedPosition_ - 1);
    }
}

void MissionDocument::PlaceChanged()
{
    mergeOpen_ = false;
    MissionChange change;
    change.Place = true;
    Tell(change);
}

std::string MissionDocument::UndoLabel() const { return CanUndo() ? steps_[position_ - 1].Label : std::string(); }

std::string MissionDocument::RedoLabel() const { return CanRedo() ? steps_[position_].Label : std::string(); }

void MissionDocument::Apply(const EditStep& step, bool undo)
{
    if (undo) {
        step.FGs.Undo(model_.MissionFGs);
        step.Objects.Undo(model_.MissionObjects);
    } else {
        step.FGs.Redo(model_.MissionFGs);
        step.Objects.Redo(model_.MissionObjects);
    }
    if (step.HeaderBefore)
        model_.Header = undo ? *step.HeaderBefore : *step.HeaderAfter;
    PutPlace(undo ? step.Before : step.After);
    bool namesChanged = false;
    if (!step.FGs.Empty()) {
        std::vector<std::string> before = std::move(model_.Names.FGNames);
        RebuildFGNames(model_);
        namesChanged = before != model_.Names.FGNames;
    }
    MissionChange change = ChangeOf(step, namesChanged);
    change.Place = true;
    AfterHistoryMove();
    Tell(change);
}

// Back where the file was read or saved, nothing counts as changed; anywhere else the
// mission differs from its file.
void MissionDocument::AfterHistoryMove()
{
    mergeOpen_ = false;
    ClearChangeFlags(model_);
    if (!AtSavedState())
        model_.MissionChanged = true;
}

bool MissionDocument::Undo()
{
    if (gesture_ || !CanUndo())
        return false;
    --position_;
    Apply(steps_[position_], true);
    return true;
}

bool MissionDocument::Redo()
{
    if (gesture_ || !CanRedo())
        return false;
    ++position_;
    Apply(steps_[position_ - 1], false);
    return true;
}

void MissionDocument::ResetHistory()
{
    steps_.clear();
    position_ = 0;
    savedPosition_ = 0;
    historyBytes_ = 0;
    mergeOpen_ = false;
    MissionChange change;
    change.History = true;
    Tell(change);
}

void MissionDocument::MarkSaved()
{
    savedPosition_ = position_;
    mergeOpen_ = false;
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
