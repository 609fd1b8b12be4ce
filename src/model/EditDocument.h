#pragma once

#include "model/UndoHistory.h"
#include "seams/DocumentViews.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace norvik {

// The edit protocol every document follows. A gesture begins with a label and a merge
// key, makes changes through the document's own calls, and commits (one undo step) or
// cancels (the document as it was). Undo and redo move through a bounded history, and
// "changed" is where the history stands against the point last read or saved. After
// every commit, cancel, undo and redo each registered view is told what changed.
//
// A Step has Label, MergeKey, the place Before and After it (a value with ==), Bytes(),
// Empty() and Merge(Step&&). A Change has the flags Place and History and Any(). The
// document gives what only it knows: where the user stands, how a step's records are
// closed, put back and done again, and what follows from a step (derived lists) with the
// change its views are told.
// What became of a step when the document follows it.
enum class StepTaken { Made, Cancelled, Undone, Redone };

template <typename Step, typename Change> class EditDocument {
public:
    using Place = decltype(Step::Before);
    using Views = DocumentViews<Change>;

    EditDocument(const EditDocument&) = delete;
    EditDocument& operator=(const EditDocument&) = delete;

    void AddViews(Views& views) { views_.push_back(&views); }
    void RemoveViews(Views& views) { std::erase(views_, &views); }

    // A gesture. Label names the step; a merge key (a control, a cell) joins the step to
    // the previous one of the same key while the run of typing is open.
    // Both texts are moved into the step (a check misreads the template).
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    void Begin(std::string label, std::string mergeKey = {})
    {
        assert(!gesture_ && "a gesture is already open");
        gesture_.emplace();
        gesture_->Label = std::move(label);
        gesture_->MergeKey = std::move(mergeKey);
        gesture_->Before = CurrentPlace();
    }
    bool InGesture() const { return gesture_.has_value(); }

    // Ends the gesture; true when it changed the document. A gesture that changed only
    // the place makes no step, but the views are told. A gesture the document refuses
    // while closing it is cancelled.
    bool Commit()
    {
        assert(gesture_ && "no gesture is open");
        if (!CloseGesture()) {
            Cancel();
            return false;
        }
        Step step = TakeGesture();
        step.After = CurrentPlace();
        Change change = Follow(step, StepTaken::Made);
        const bool changed = !step.Empty();
        if (changed) {
            history_.Push(std::move(step));
            change.History = true;
        }
        Tell(change);
        return changed;
    }

    // Puts back what the gesture changed and where the user stood; the views are told what
    // the document's Follow gives for it (the parts the gesture touched, where a view may
    // have shown them while it ran).
    void Cancel()
    {
        assert(gesture_ && "no gesture is open");
        Step step = TakeGesture();
        Revert(step);
        step.After = CurrentPlace();
        PutPlace(step.Before);
        Tell(Follow(step, StepTaken::Cancelled));
    }

    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    std::string UndoLabel() const { return history_.UndoLabel(); }
    std::string RedoLabel() const { return history_.RedoLabel(); }
    bool Undo() { return !gesture_ && Apply(history_.StepBack(), true); }
    bool Redo() { return !gesture_ && Apply(history_.StepForward(), false); }
    // Another control was used: the next edit starts a step of its own.
    void BreakMerge() { history_.BreakMerge(); }

    // The history stands where the document was last read or saved: nothing counts as
    // changed there.
    bool AtSavedState() const { return history_.AtSavedState(); }
    bool Changed() const { return !history_.AtSavedState(); }

    std::size_t HistoryBytes() const { return history_.Bytes(); }
    std::size_t StepCount() const { return history_.StepCount(); }

protected:
    explicit EditDocument(std::size_t historyBudget) : history_(historyBudget) { }
    ~EditDocument() = default;

    // The open gesture's step; there must be one.
    Step& Gesture()
    {
        assert(gesture_ && "no gesture is open");
        return *gesture_;
    }

    // A new history in which the document as it stands is the saved one (a read, a new
    // document); the views are told the change given.
    void NewHistory(Change change)
    {
        assert(!gesture_ && "a gesture is open");
        history_.Clear();
        change.History = true;
        Tell(change);
    }
    // The document as it stands is what its file holds.
    void MarkSaved()
    {
        history_.MarkSaved();
        Change change;
        change.History = true;
        Tell(change);
    }
    // The place changed outside a gesture: no step, but it ends a run of typing and the
    // views are told; inside a gesture the commit tells them.
    void PlaceMoved(Change change)
    {
        if (gesture_)
            return;
        history_.BreakMerge();
        change.Place = true;
        Tell(change);
    }

    // The views are told; a change of the history first brings what follows it up to date.
    void Tell(const Change& change)
    {
        if (change.History)
            FollowHistory();
        if (!change.Any())
            return;
        for (Views* views : views_)
            views->ShowChange(change);
    }

    virtual Place CurrentPlace() const = 0;
    virtual void PutPlace(const Place& place) = 0;
    // Before the step is taken: the document's working state goes into the records; false
    // refuses the gesture.
    virtual bool CloseGesture() { return true; }
    // The after-values of the records the step changed in place.
    virtual void Finish(Step& step) = 0;
    // The data before and after the step.
    virtual void Revert(const Step& step) = 0;
    virtual void Reapply(const Step& step) = 0;
    // After the step was made, cancelled, undone or redone: what derives from the data
    // follows it, and the views are told the change returned.
    virtual Change Follow(const Step& step, StepTaken taken) = 0;
    // The history moved (a step, an undo, a redo, a read, a save): a document whose flags
    // follow it sets them here, before its views are told.
    virtual void FollowHistory() { }

private:
    Step TakeGesture()
    {
        Step step = std::move(*gesture_);
        gesture_.reset();
        Finish(step);
        return step;
    }

    bool Apply(const Step* step, bool undo)
    {
        if (!step)
            return false;
        if (undo)
            Revert(*step);
        else
            Reapply(*step);
        PutPlace(undo ? step->Before : step->After);
        Change change = Follow(*step, undo ? StepTaken::Undone : StepTaken::Redone);
        change.Place = true;
        change.History = true;
        Tell(change);
        return true;
    }

    std::vector<Views*> views_;
    std::optional<Step> gesture_;
    UndoHistory<Step> history_;
};

} // namespace norvik
