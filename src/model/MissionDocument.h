#pragma once

#include "model/EditDocument.h"
#include "model/ListChanges.h"
#include "model/MissionModel.h"
#include "model/ValueChange.h"
#include "seams/MissionViews.h"

#include <cstddef>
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
    ListChanges<FlightGroup> FGs;
    ListChanges<MissionObject> Objects;
    ValueChange<MissionHeader> Header;
    EditPlace Before;
    EditPlace After;

    std::size_t Bytes() const;
    bool Empty() const;
    // A later step of the same run of typing joins this one.
    void Merge(EditStep&& later);
};

// The one door through which every change a user makes reaches the mission. A gesture
// begins, makes any number of changes through the Change/Insert/Erase calls, and commits
// (one undo step, the views told what changed) or cancels (the mission as it was). Steps
// of one run of typing in one control (the same merge key, one after the other) are one
// step. The history is bounded: the oldest steps go first. The change flags follow the
// history: MissionChanged holds exactly while the mission differs from its file, and
// FGChanged (ObjectChanged) while a step changed a flight group (an object) since the
// last undo, redo, read or save.
class MissionDocument final : public EditDocument<EditStep, MissionChange> {
public:
    explicit MissionDocument(MissionModel& model);

    const MissionModel& Model() const { return model_; }
    // The core's commands change the run state around the steps they make (the place, the
    // clipboards, the file name, an item's change flag); windows and start-up see the model
    // as const and use the named calls below.
    MissionModel& CommandModel() { return model_; }

    // A gesture. Label names the step ("Change Ship Type"); a merge key (a control, a
    // cell) joins the step to the previous one of the same key. A list command's step has
    // the windows show the current item again, since its record may be another one now; an
    // edit made in a control leaves the control as the user typed it.
    enum class Kind { Edit, ListCommand };
    void Begin(std::string label, std::string mergeKey = {}, Kind kind = Kind::Edit);
    FlightGroup& ChangeFG(std::size_t row);
    MissionObject& ChangeObject(std::size_t row);
    MissionHeader& ChangeHeader();
    void InsertFG(std::size_t row, FlightGroup fg);
    void EraseFG(std::size_t row);
    void InsertObject(std::size_t row, MissionObject object);
    void EraseObject(std::size_t row);

    // A changed place (selecting rows): no step, but outside a gesture it ends a run of
    // typing and the views are told; inside one the commit tells them.
    void PlaceChanged();
    // The flight group (the object) becomes current and alone selected, as a place change.
    // The map's selection is this one, so every window shows the same item.
    void MakeCurrentFG(int row);
    void MakeCurrentObject(int row);

    // Run state that no undo step holds, for the windows and start-up.
    // A window filling its controls clears ControlsLive, so that what Qt reports meanwhile
    // writes nothing.
    void SetControlsLive(bool live) { model_.ControlsLive = live; }
    // The run begins from the state of BeginRun, before start-up makes the first mission.
    void StartRun();
    // The template new flight groups are made from, which the settings adjust.
    FlightGroup& DefaultFG() { return model_.DefaultFG; }
    // The name lists start-up reads (craft names, suggestions, the file histories); the
    // flight groups' chooser names follow the mission and are rebuilt here.
    NameLists& Names() { return model_.Names; }
    void AddBriefingToHistory(const std::string& path);
    // The recent files' "Clear list".
    void ClearMissionHistory() { model_.Names.MissionHistory.clear(); }
    void ClearBriefingHistory() { model_.Names.BriefingHistory.clear(); }
    // True only the first time in a run: the user is told once that a folder allows no safe
    // save.
    bool TellInPlaceSaveOnce();
    // Empties the lists and builds the run state of a blank mission; Replaced() shows it.
    void NewBlankMission();

    // The mission was replaced (a read, New Mission): a new history in which the mission as
    // it stands is the saved one, and the views show the whole mission.
    void Replaced();
    // The mission as it stands is what the file holds (after a save).
    using EditDocument::MarkSaved;

    // The memory the history may hold.
    static constexpr std::size_t HistoryBudget = 48u << 20;

private:
    EditPlace CurrentPlace() const override;
    void PutPlace(const EditPlace& place) override;
    void Finish(EditStep& step) override;
    void Revert(const EditStep& step) override;
    void Reapply(const EditStep& step) override;
    MissionChange Follow(const EditStep& step, StepTaken taken) override;
    void FollowHistory() override;
    bool NamesFollowFlightGroups(const EditStep& step);

    MissionModel& model_;
    Kind gestureKind_ = Kind::Edit;
};

// A command's own step, or its changes joined to the gesture already open (a drag or a
// placement on the map that runs the command).
class JoinedGesture {
public:
    JoinedGesture(MissionDocument& document, std::string label, std::string mergeKey = {},
                  MissionDocument::Kind kind = MissionDocument::Kind::Edit)
        : document_(document), own_(!document.InGesture())
    {
        if (own_)
            document_.Begin(std::move(label), std::move(mergeKey), kind);
    }
    JoinedGesture(const JoinedGesture&) = delete;
    JoinedGesture& operator=(const JoinedGesture&) = delete;

    // Ends the command's own step; a joined gesture goes on.
    void Commit()
    {
        if (own_)
            document_.Commit();
    }

private:
    MissionDocument& document_;
    bool own_;
};

} // namespace norvik
