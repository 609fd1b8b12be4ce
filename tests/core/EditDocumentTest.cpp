// The edit protocol itself, on the smallest document that follows it: a list of numbers
// and a current row.
#include "model/EditDocument.h"
#include "model/ListChanges.h"

#include "RecordingViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace norvik {
namespace {

// Tells the views which parts to read again. History is set when a step is committed or a new
// history begins, but not when a gesture is cancelled or refused, since the steps are then as
// before.
struct NumbersChange {
    bool Rows = false;
    bool Place = false;
    bool History = false;
    bool Any() const { return Rows || Place || History; }
    bool operator==(const NumbersChange&) const = default;
};

struct NumbersStep {
    std::string Label;
    std::string MergeKey;
    ListChanges<int> Numbers;
    int Before = 0;
    int After = 0;
    std::size_t Bytes() const { return sizeof(NumbersStep) + Numbers.Bytes(); }
    // Looks at the numbers alone: moving the current row does not by itself make a step.
    bool Empty() const { return Numbers.Empty(); }
    // Keeps this step's label and Before and takes the later After, so the joined step spans the
    // whole run: 1 set to 10, 11 and 12 goes back to 1 in one undo.
    void Merge(NumbersStep&& later)
    {
        Numbers.Merge(std::move(later.Numbers));
        After = later.After;
    }
};

// Refuses a gesture that leaves a negative number; counts its flag's updates.
class Numbers : public EditDocument<NumbersStep, NumbersChange> {
public:
    explicit Numbers(std::vector<int> numbers) : EditDocument(1 << 20), numbers_(std::move(numbers)) { }

    const std::vector<int>& Values() const { return numbers_; }
    int Current() const { return current_; }
    bool ChangedFlag() const { return changedFlag_; }

    // For use inside a gesture only: the open step has to take note of the row before the caller
    // writes through the reference, or the old value could not be put back.
    int& Change(std::size_t row) { return Gesture().Numbers.Change(numbers_, row); }
    // The row is written at once and the base class told afterwards. During a gesture the notice
    // waits for its end; outside one, the move also ends a run of steps with the same key.
    void Select(int row)
    {
        current_ = row;
        PlaceMoved({});
    }
    // The new numbers have to be in place before NewHistory, which drops the old steps and tells
    // the views.
    void Read(std::vector<int> numbers)
    {
        numbers_ = std::move(numbers);
        NewHistory({.Rows = true});
    }
    using EditDocument::MarkSaved;

private:
    int CurrentPlace() const override { return current_; }
    void PutPlace(const int& place) override { current_ = place; }
    // Returning false makes Commit fail and put the document back as Cancel does.
    bool CloseGesture() override
    {
        return std::none_of(numbers_.begin(), numbers_.end(), [](int number) { return number < 0; });
    }
    // Sees the list as the gesture left it. A row set to the value it already had leaves the step
    // empty, and no step is made.
    void Finish(NumbersStep& step) override { step.Numbers.Finish(numbers_); }
    void Revert(const NumbersStep& step) override { step.Numbers.Undo(numbers_); }
    void Reapply(const NumbersStep& step) override { step.Numbers.Redo(numbers_); }
    // Undoing and redoing a step touch the same parts, so the direction is not looked at.
    NumbersChange Follow(const NumbersStep& step, StepTaken) override
    {
        return {.Rows = !step.Numbers.Empty(), .Place = step.Before != step.After};
    }
    // The flag is a copy that is right only if this hook runs whenever the history or the saved
    // point moves; the tests read it to check just that.
    void FollowHistory() override { changedFlag_ = Changed(); }

    std::vector<int> numbers_;
    int current_ = 0;
    bool changedFlag_ = false;
};

class EditDocumentTest : public ::testing::Test {
protected:
    Numbers numbers{{1, 2, 3}};
    testing::RecordingViews<NumbersChange> views;

    void SetUp() override { numbers.AddViews(views); }

    // One whole gesture. With the empty key each call stays a step of its own, while calls in a
    // row with the same key merge.
    void Set(std::size_t row, int value, const std::string& key = {})
    {
        numbers.Begin("Set", key);
        numbers.Change(row) = value;
        numbers.Commit();
    }
};

TEST_F(EditDocumentTest, AGestureIsOneStepAndOneNotice)
{
    numbers.Begin("Set Two");
    numbers.Change(0) = 5;
    numbers.Change(2) = 7;
    numbers.Select(2); // inside the gesture: told with the commit
    EXPECT_TRUE(views.Told.empty());
    EXPECT_TRUE(numbers.Commit());
    EXPECT_EQ(numbers.StepCount(), 1u);
    EXPECT_EQ(numbers.UndoLabel(), "Set Two");
    EXPECT_EQ(views.Told, (std::vector<NumbersChange>{{.Rows = true, .Place = true, .History = true}}));
    EXPECT_TRUE(numbers.ChangedFlag()) << "the flag followed the history before the views were told";

    numbers.Undo();
    EXPECT_EQ(numbers.Values(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(numbers.Current(), 0);
    numbers.Redo();
    EXPECT_EQ(numbers.Values(), (std::vector<int>{5, 2, 7}));
    EXPECT_EQ(numbers.Current(), 2);
    // One notice each for the commit, the undo and the redo.
    EXPECT_EQ(views.Told.size(), 3u);
}

TEST_F(EditDocumentTest, CancelAndARefusedGesturePutTheDocumentBack)
{
    numbers.Begin("Set");
    numbers.Change(1) = 9;
    // The row has already moved when Cancel comes, so Cancel has to put back the row as well as
    // the numbers.
    numbers.Select(1);
    numbers.Cancel();
    EXPECT_EQ(numbers.Values(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(numbers.Current(), 0);
    EXPECT_FALSE(numbers.CanUndo());
    EXPECT_FALSE(numbers.ChangedFlag());
    // The views hear of the parts the gesture had touched, with no history change.
    EXPECT_EQ(views.Told, (std::vector<NumbersChange>{{.Rows = true, .Place = true}}));

    views.Told.clear();
    numbers.Begin("Set");
    numbers.Change(1) = -1;
    EXPECT_FALSE(numbers.Commit());
    EXPECT_EQ(numbers.Values(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(numbers.CanUndo());
    EXPECT_EQ(views.Told, (std::vector<NumbersChange>{{.Rows = true}}));

    views.Told.clear();
    numbers.Begin("Set");
    numbers.Change(1) = 2;
    EXPECT_FALSE(numbers.Commit()) << "a gesture that changed nothing makes no step";
    numbers.Begin("Set");
    numbers.Cancel();
    EXPECT_TRUE(views.Told.empty());
}

TEST_F(EditDocumentTest, ChangedFollowsTheSavedPoint)
{
    Set(0, 4);
    numbers.MarkSaved();
    EXPECT_FALSE(numbers.Changed());
    EXPECT_FALSE(numbers.ChangedFlag());
    Set(0, 5);
    EXPECT_TRUE(numbers.ChangedFlag());
    numbers.Undo();
    EXPECT_FALSE(numbers.ChangedFlag()) << "back at the saved point";
    numbers.Undo();
    EXPECT_TRUE(numbers.ChangedFlag()) << "before the saved point";
    numbers.Redo();
    EXPECT_FALSE(numbers.Changed());

    numbers.Read({8});
    EXPECT_FALSE(numbers.CanUndo());
    // A newly read list counts as saved, although the flag was last set by steps on the old one.
    EXPECT_FALSE(numbers.ChangedFlag());
    EXPECT_EQ(views.Told.back(), (NumbersChange{.Rows = true, .History = true}));
}

TEST_F(EditDocumentTest, ARunOfOneKeyIsOneStepUntilSomethingElseIsUsed)
{
    Set(0, 10, "Box");
    Set(0, 11, "Box");
    Set(0, 12, "Box");
    EXPECT_EQ(numbers.StepCount(), 1u);
    numbers.Select(1); // a place change ends the run
    Set(0, 13, "Box");
    EXPECT_EQ(numbers.StepCount(), 2u);
    numbers.Undo();
    numbers.Undo();
    EXPECT_EQ(numbers.Values().front(), 1);

    // Typed and taken back again: the run changed nothing and leaves no step.
    Set(2, 30, "Other");
    // Row 2 began as 3, so the merged step is empty and is taken out of the history.
    Set(2, 3, "Other");
    EXPECT_FALSE(numbers.CanUndo());
    EXPECT_FALSE(numbers.ChangedFlag());
}

TEST_F(EditDocumentTest, UndoAndRedoWaitForTheOpenGesture)
{
    Set(0, 4);
    numbers.Begin("Set");
    // Refused rather than put off: the step made before stays, and the commit below adds a second
    // one.
    EXPECT_FALSE(numbers.Undo());
    numbers.Change(0) = 6;
    numbers.Commit();
    EXPECT_EQ(numbers.StepCount(), 2u);
    numbers.RemoveViews(views);
    const std::size_t told = views.Told.size();
    numbers.Undo();
    EXPECT_EQ(views.Told.size(), told);
}

} // namespace
} // namespace norvik
