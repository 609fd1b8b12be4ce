#include "model/MissionDocument.h"

#include "NamedRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norvik {
namespace {

using testing::NamedFG;
using testing::NamesOf;

// Records every change the views were told.
struct RecordingViews : MissionViews {
    std::vector<MissionChange> Told;
    void ShowChange(const MissionChange& change) override { Told.push_back(change); }
};

class MissionDocumentTest : public ::testing::Test {
protected:
    MissionModel model;
    MissionDocument document{model};
    RecordingViews views;

    void SetUp() override
    {
        model.MissionFGs = {NamedFG("Red"), NamedFG("Gold"), NamedFG("Blue")};
        model.MissionObjects.resize(3);
        RebuildFGNames(model);
        document.AddViews(views);
    }

    void Rename(std::size_t row, const std::string& name, const std::string& key = "ShipName")
    {
        document.Begin("Change Name", key);
        document.ChangeFG(row).Name.assign(name);
        model.FGChanged = true;
        document.Commit();
    }
};

TEST_F(MissionDocumentTest, UndoAndRedoPutBackTheDataAndThePlace)
{
    model.SelectedFGs = {0, 2};
    document.Begin("Change A.I.");
    model.CurrentFG = 2;
    document.ChangeFG(0).AI = 4;
    document.ChangeFG(2).AI = 4;
    document.EraseFG(1);
    document.InsertObject(1, MissionObject{});
    document.ChangeHeader().TimeLimit = 9;
    model.SelectedFGs = {1};
    ASSERT_TRUE(document.Commit());
    const MissionModel after = model;

    EXPECT_EQ(document.UndoLabel(), "Change A.I.");
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(NamesOf(model.MissionFGs), (std::vector<std::string>{"Red", "Gold", "Blue"}));
    EXPECT_EQ(model.MissionFGs[0].AI, 2);
    EXPECT_EQ(model.MissionObjects.size(), 3u);
    EXPECT_EQ(model.Header.TimeLimit, 0);
    EXPECT_EQ(model.CurrentFG, 0);
    EXPECT_EQ(model.SelectedFGs, (RowSelection{0, 2}));
    EXPECT_EQ(model.Names.FGNames.size(), 4u);
    EXPECT_FALSE(document.CanUndo());
    EXPECT_EQ(document.RedoLabel(), "Change A.I.");

    ASSERT_TRUE(document.Redo());
    EXPECT_EQ(model.MissionFGs, after.MissionFGs);
    EXPECT_EQ(model.MissionObjects, after.MissionObjects);
    EXPECT_EQ(model.Header, after.Header);
    EXPECT_EQ(model.SelectedFGs, (RowSelection{1}));
    EXPECT_EQ(model.CurrentFG, 2);
    EXPECT_EQ(model.Names.FGNames, after.Names.FGNames);
}

TEST_F(MissionDocumentTest, TheViewsAreToldWhatChanged)
{
    Rename(1, "Gold Two");
    ASSERT_EQ(views.Told.size(), 1u);
    EXPECT_TRUE(views.Told[0].FGRows);
    EXPECT_FALSE(views.Told[0].FGList);
    EXPECT_TRUE(views.Told[0].Names);
    EXPECT_FALSE(views.Told[0].ObjectRows);

    // A change that leaves the names as they were does not refill the choosers.
    document.Begin("Change Status");
    document.ChangeFG(1).Status = 2;
    document.Commit();
    EXPECT_FALSE(views.Told.back().Names);

    document.Begin("New Object");
    document.InsertObject(3, MissionObject{});
    document.Commit();
    EXPECT_TRUE(views.Told.back().ObjectList);
    EXPECT_FALSE(views.Told.back().FGRows);
}

// A step that moves no row names the rows it changed, so that a view shows only those;
// the choosers' names and the craft totals are told apart, and undo tells the same.
TEST_F(MissionDocumentTest, TheViewsAreToldWhichRowsChangedInPlace)
{
    using Step = void (*)(MissionDocument&);
    struct Case {
        const char* name;
        Step step;
        std::vector<std::size_t> fgRows;
        std::vector<std::size_t> objectRows;
        bool names;
        bool craftCounts;
    };
    const Case cases[] = {
        {"name", [](MissionDocument& d) { d.ChangeFG(2).Name.assign("Blue Two"); }, {2}, {}, true, false},
        {"player", [](MissionDocument& d) { d.ChangeFG(0).PlrPos = 1; }, {0}, {}, true, false},
        {"status", [](MissionDocument& d) { d.ChangeFG(1).Status = 2; }, {1}, {}, false, false},
        {"size", [](MissionDocument& d) { d.ChangeFG(1).FGSize = 3; }, {1}, {}, false, true},
        {"arrival",
         [](MissionDocument& d) {
             d.ChangeFG(2).ArrDelay = 40;
             d.ChangeFG(0).ArrDelay = 40;
         },
         {0, 2},
         {},
         false,
         true},
        {"craft type", [](MissionDocument& d) { d.ChangeFG(0).ShipType = 26; }, {0}, {}, true, true},
        {"object", [](MissionDocument& d) { d.ChangeObject(1).FGSize = 4; }, {}, {1}, false, false},
        {"new group", [](MissionDocument& d) { d.InsertFG(1, NamedFG("Green")); }, {}, {}, true, true},
        {"new object and a group changed",
         [](MissionDocument& d) {
             d.InsertObject(0, MissionObject{});
             d.ChangeFG(1).Name.assign("Gold Two");
         },
         {1},
         {},
         true,
         false},
    };
    for (int type = 0; type < 30; ++type)
        model.Names.ShortNames.push_back("T" + std::to_string(type));
    RebuildFGNames(model);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MissionModel before = model;
        document.Begin(c.name);
        c.step(document);
        ASSERT_TRUE(document.Commit());
        MissionModel rebuilt = model;
        RebuildFGNames(rebuilt);
        EXPECT_EQ(model.Names.FGNames, rebuilt.Names.FGNames);
        ASSERT_TRUE(document.Undo());
        EXPECT_EQ(model.Names.FGNames, before.Names.FGNames);
        const MissionChange& told = views.Told[views.Told.size() - 2];
        const MissionChange& undone = views.Told.back();
        for (const MissionChange* change : {&told, &undone}) {
            EXPECT_EQ(change->ChangedFGs, c.fgRows);
            EXPECT_EQ(change->ChangedObjects, c.objectRows);
            EXPECT_EQ(change->Names, c.names);
            EXPECT_EQ(change->CraftCounts, c.craftCounts);
        }
        EXPECT_EQ(model.MissionFGs, before.MissionFGs);
    }
}

// One run of typing in one control is one step; another control, a row click, a save
// or an undo ends the run.
TEST_F(MissionDocumentTest, TypingInOneControlIsOneStep)
{
    struct Case {
        const char* name;
        void (*between)(MissionDocument&);
        std::size_t steps;
    };
    const Case cases[] = {
        {"nothing between", [](MissionDocument&) {}, 1},
        {"another control used", [](MissionDocument& d) { d.BreakMerge(); }, 2},
        {"a row clicked", [](MissionDocument& d) { d.PlaceChanged(); }, 2},
        {"saved", [](MissionDocument& d) { d.MarkSaved(); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document.Replaced();
        model.MissionFGs[0].Name.assign("Red");
        Rename(0, "R");
        Rename(0, "Ro");
        c.between(document);
        Rename(0, "Rog");
        Rename(0, "Rogue");
        EXPECT_EQ(document.StepCount(), c.steps);
        while (document.CanUndo())
            document.Undo();
        EXPECT_EQ(model.MissionFGs[0].Name.text(), "Red");
    }
    // Another key is another step, and a run typed back to where it began is no step.
    document.Replaced();
    Rename(0, "A", "ShipName");
    Rename(0, "B", "CargoEd");
    EXPECT_EQ(document.StepCount(), 2u);
    document.Replaced();
    Rename(0, "Bo", "ShipName");
    Rename(0, "B", "ShipName");
    EXPECT_EQ(document.StepCount(), 0u);
}

TEST_F(MissionDocumentTest, CancelLeavesTheMissionAsItWas)
{
    const MissionModel before = model;
    document.Begin("Move");
    document.ChangeFG(0).AI = 0;
    document.EraseFG(2);
    document.InsertFG(0, NamedFG("New"));
    document.ChangeObject(1).X = 5;
    document.ChangeHeader().Location = 1;
    model.CurrentFG = 1;
    document.Cancel();
    EXPECT_EQ(model.MissionFGs, before.MissionFGs);
    EXPECT_EQ(model.MissionObjects, before.MissionObjects);
    EXPECT_EQ(model.Header, before.Header);
    EXPECT_EQ(model.CurrentFG, 0);
    EXPECT_FALSE(document.CanUndo());
    EXPECT_TRUE(views.Told.empty());
}

// A change outside a gesture, or a second gesture inside one, is a fault of the caller: the
// checked build, with its assertions, stops there instead of writing through nothing.
TEST_F(MissionDocumentTest, AChangeOutsideAGestureStops)
{
#ifdef NDEBUG
    GTEST_SKIP() << "only the checked build keeps its assertions";
#else
    EXPECT_DEATH(document.ChangeFG(0), "no gesture is open");
    EXPECT_DEATH(document.ChangeObject(0), "no gesture is open");
    EXPECT_DEATH(document.ChangeHeader(), "no gesture is open");
    EXPECT_DEATH(document.EraseFG(0), "no gesture is open");
    document.Begin("Move");
    EXPECT_DEATH(document.Begin("Move"), "a gesture is already open");
    document.Cancel();
#endif
}

// The save question follows the history: back where the file was read or saved, the
// mission counts as unchanged; anywhere else as changed.
TEST_F(MissionDocumentTest, TheChangeFlagsFollowTheSavedState)
{
    Rename(0, "One");
    document.BreakMerge();
    Rename(0, "Two");
    document.MarkSaved();
    ClearChangeFlags(model);
    document.BreakMerge();
    Rename(0, "Three");

    document.Undo();
    EXPECT_FALSE(MissionCountsChanged(model)); // back at "Two", as saved
    document.Undo();
    EXPECT_TRUE(model.MissionChanged);
    document.Redo();
    EXPECT_FALSE(MissionCountsChanged(model));
    document.Redo();
    EXPECT_TRUE(model.MissionChanged);

    // A new edit after undoing past the save leaves no way back to the saved state.
    document.Undo();
    document.Undo();
    Rename(0, "Other");
    EXPECT_FALSE(document.CanRedo());
    document.Undo();
    EXPECT_TRUE(model.MissionChanged);
}

TEST_F(MissionDocumentTest, ANewHistoryStartsAfterARead)
{
    Rename(0, "One");
    document.Replaced();
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.CanRedo());
    EXPECT_TRUE(document.AtSavedState());
}

// Changes to every one of 32,767 objects, again and again: the oldest steps go and the
// history stays within its budget.
TEST_F(MissionDocumentTest, TheHistoryIsBounded)
{
    model.MissionObjects.assign(32767, MissionObject{});
    for (int round = 0; round < 30; ++round) {
        document.Begin("Change IFF");
        for (std::size_t row = 0; row < model.MissionObjects.size(); ++row)
            document.ChangeObject(row).IFF = static_cast<std::uint16_t>(round + 1);
        document.Commit();
        EXPECT_LE(document.HistoryBytes(), MissionDocument::HistoryBudget);
    }
    EXPECT_LT(document.StepCount(), 30u);
    EXPECT_GT(document.StepCount(), 1u);
    while (document.CanUndo())
        document.Undo();
    EXPECT_EQ(model.MissionObjects[0].IFF, 30 - document.StepCount());
}

// The map's selection is the document's current item: making one current is one place
// notice, no step, and nothing when it is current and alone selected already; inside a
// gesture the commit tells it.
TEST_F(MissionDocumentTest, MakingAGroupCurrentIsAPlaceChange)
{
    model.SelectedFGs = {0, 2};
    document.MakeCurrentFG(2);
    EXPECT_EQ(model.CurrentFG, 2);
    EXPECT_EQ(model.SelectedFGs, RowSelection{2});
    ASSERT_EQ(views.Told.size(), 1u);
    EXPECT_TRUE(views.Told[0].Place);
    EXPECT_FALSE(views.Told[0].History);
    document.MakeCurrentFG(2);
    EXPECT_EQ(views.Told.size(), 1u);
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(model.MissionChanged);

    model.SelectedObjects = {0, 1};
    document.Begin("Move Object", {}, MissionDocument::Kind::Edit);
    document.MakeCurrentObject(1);
    EXPECT_EQ(model.CurrentObject, 1);
    EXPECT_EQ(model.SelectedObjects, RowSelection{1});
    EXPECT_EQ(views.Told.size(), 1u);
    document.Commit();
    ASSERT_EQ(views.Told.size(), 2u);
    EXPECT_TRUE(views.Told[1].Place);
    EXPECT_FALSE(document.CanUndo());
}

} // namespace
} // namespace norvik

namespace norvik {
namespace {

// What no step holds changes through the document without a step, without the mission
// counting as changed and without a notice; the notice of a blank mission is Replaced's.
TEST_F(MissionDocumentTest, RunStateChangesMakeNoStepAndTellNoView)
{
    model.Header.FormatCode = 4;
    model.FGChanged = true;
    document.StartRun();
    EXPECT_EQ(model.Header.FormatCode, 2);
    EXPECT_FALSE(model.FGChanged);
    document.DefaultFG().ShipType = 7;
    document.AddBriefingToHistory("A.BRF");
    EXPECT_EQ(model.Names.BriefingHistory.front(), "A.BRF");
    EXPECT_TRUE(document.TellInPlaceSaveOnce());
    EXPECT_FALSE(document.TellInPlaceSaveOnce());
    document.NewBlankMission();
    ASSERT_EQ(model.MissionFGs.size(), 1u);
    EXPECT_EQ(model.MissionFGs[0].ShipType, 7);
    EXPECT_TRUE(views.Told.empty());
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(model.MissionChanged);
}

} // namespace
} // namespace norvik
