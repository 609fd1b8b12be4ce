#pragma once

#include "model/ListChanges.h"
#include "model/MissionModel.h"
#include "seams/MissionViews.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace norvik {

// Where the user stood: what an undo or a redo puts back besides the data.
struct EditPlace {
    int CurrentFG = 0;
    int CurrentObject = 0;
    bool FGMode = true;
    RowSelection SelectedFGs;
    RowSelection SelectedObjects;
    bool operator==(const EditPlace&) const = default;
};

// One undo step: the records it touched, the header before and after, and the place
// before and after.
struct EditStep {
    std::string Label;
    std::string MergeKey;
    ListChanges<FGObject> FGs;
    ListChanges<ObObject> Objects;
    std::optional<MissionHeader> HeaderBefore;
    std::optional<MissionHeader> HeaderAfter;
    EditPlace Before;
    EditPlace After;

    std::size_t Bytes() const;
};

// The one door through which every change a user makes reaches the mission. A gesture
// begins, makes any number of changes through the Change/Insert/Erase calls, and commits
// (one undo step, the views told what changed) or cancels (the mission as it was). Steps
// of one run of typing in one control (the same merge key, one after the other) are one
// step. The history is bounded: the oldest steps go first.
class MissionDocument {
public:
    explicit MissionDocument(MissionModel& model);
    MissionDocument(const MissionDocument&) = delete;
    MissionDocument& operator=(const MissionDocument&) = delete;

    MissionModel& Model() { return model_; }
    const MissionModel& Model() const { return model_; }

    void AddViews(MissionViews& views);
    void RemoveViews(MissionViews& views);

    // A gesture. Label names the step ("Change Ship Type"); a merge key (a control, a
    // cell) joins the step to the previous one of the same key.
    void Begin(std::string label, std::string mergeKey = {});
    bool InGesture() const { return gesture_.has_value(); }
    FGObject& ChangeFG(std::size_t row);
    ObObject& ChangeObject(std::size_t row);
    MissionHeader& ChangeHeader();
    void InsertFG(std::size_t row, FGObject fg);
    void EraseFG(std::size_t row);
    void InsertObject(std::size_t row, ObObject object);
    void EraseObject(std::size_t row);
    // Ends the gesture; true when it changed the mission. A gesture that changed only the
    // place (a row click) makes no step but the views are told.
    bool Commit();
    void Cancel();

    // A changed place outside any gesture (selecting rows): no step, but it ends a run of
    // typing, and the views are told.
    void PlaceChanged();
    // Another control was used: the next edit starts a step of its own.
    void BreakMerge() { mergeOpen_ = false; }

    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < steps_.size(); }
    std::string UndoLabel() const;
    std::string RedoLabel() const;
    bool Undo();
    bool Redo();

    // A new history after a read or New Mission; the mission as it stands is the saved one.
    void ResetHistory();
    // The mission as it stands is what the file holds (after a save).
    void MarkSaved();
    // The history stands where the mission was last read or saved.
    bool AtSavedState() const { return savedPosition_ == position_; }

    std::size_t HistoryBytes() const { return historyBytes_; }
    std::size_t StepCount() const { return steps_.size(); }
    // The memory the history may hold.
    static constexpr std::size_t HistoryBudget = 48u << 20;

private:
    EditPlace CurrentPlace() const;
    void PutPlace(const EditPlace& place);
    void Apply(const EditStep& step, bool undo);
    void Push(EditStep step);
    void Trim();
    void Tell(const MissionChange& change);
    MissionChange ChangeOf(const EditStep& step, bool namesChanged) const;
    void AfterHistoryMove();

    MissionModel& model_;
    std::vector<MissionViews*> views_;
    std::optional<EditStep> gesture_;
    std::deque<EditStep> steps_;
    std::size_t position_ = 0;
    // Where the mission was read or saved; none once that step has been dropped or redone
    // away.
    std::optional<std::size_t> savedPosition_ = 0;
    std::size_t historyBytes_ = 0;
    bool mergeOpen_ = false;
};

} // namespace norvik
