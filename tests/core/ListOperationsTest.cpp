/*
 * Exercises adding, deleting, copying, pasting and moving flight groups and objects, and the
 * new-mission command, by calling the operations on a MissionDocument and then reading the
 * MissionModel behind it. Fill sets up lists with predictable names and clears the change flags,
 * so a test can tell whether an operation marked the mission as changed. FGMode decides whether
 * the shared commands work on flight groups or objects, and CurrentFG or CurrentObject picks the
 * item to copy or delete. RecordingPrompts supplies scripted answers and keeps what was asked or
 * reported.
 */
#include "model/ListOperations.h"
#include "RecordingPrompts.h"
#include "TempDirectory.h"
#include "model/MissionCommands.h"
#include "model/MissionDocument.h"
#include "model/MissionFile.h"
#include "model/MissionModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace norvik {
namespace {

const char* const TooMany = "16 is the maximum number of Flight Groups";

// Fields that a test does not set keep the template's values, such as Target1 at -1 and the ship
// type that is listed as X-W.
FlightGroup Group(const std::string& name)
{
    FlightGroup fg = MissionModel::TemplateFG();
    fg.Name.assign(name);
    return fg;
}

class ListOperationsTest : public ::testing::Test {
protected:
    // Declaration order matters: document is built on model and has to come after it. Tests write
    // to model directly and read from it what an operation on document did.
    MissionModel model;
    MissionDocument document{model};
    RecordingPrompts prompts;

    // Flight groups named G0, G1, ... and objects named O0, O1, ...
    void Fill(int groups, int objects = 0)
    {
        // The current indexes and FGMode are not assigned here, so table tests that rely on one
        // set it after calling Fill.
        model.MissionFGs.clear();
        model.MissionObjects.clear();
        for (int i = 0; i < groups; ++i)
            model.MissionFGs.push_back(Group("G" + std::to_string(i)));
        for (int i = 0; i < objects; ++i) {
            MissionObject object;
            object.Name.assign("O" + std::to_string(i));
            model.MissionObjects.push_back(object);
        }
        // Filling the lists directly bypasses the operations, so the names must be rebuilt by
        // hand. FGNames begins with "----", which puts group i at i + 1 and makes the list one
        // longer than MissionFGs.
        RebuildFGNames(model);
        ClearChangeFlags(model);
    }

    std::vector<std::string> FGNamesInOrder() const
    {
        std::vector<std::string> names;
        for (const FlightGroup& fg : model.MissionFGs)
            names.push_back(fg.Name.text());
        return names;
    }
    std::vector<std::string> ObjectNamesInOrder() const
    {
        std::vector<std::string> names;
        for (const MissionObject& object : model.MissionObjects)
            names.push_back(object.Name.text());
        return names;
    }
    // The index is not checked. The reference goes stale if a later add or paste makes the vector
    // reallocate, so fetch the group again after such a call.
    FlightGroup& FG(int index) { return model.MissionFGs[static_cast<std::size_t>(index)]; }
};

// Ship type 4 and AI 4 carry over from the template, but the new group has IFF 0 instead of the
// template's 2, and points 0 and 3 enabled. Starting in object mode shows that the add switches
// the mode.
TEST_F(ListOperationsTest, NewFlightGroupComesFromTheTemplateAndBecomesCurrent)
{
    Fill(2, 1);
    model.FGMode = false;
    model.DefaultFG.ShipType = 4;
    model.DefaultFG.IFF = 2;
    model.DefaultFG.AI = 4;

    EXPECT_TRUE(AddNewFG(document, prompts));

    ASSERT_EQ(model.MissionFGs.size(), 3u);
    FlightGroup expected = model.DefaultFG;
    expected.IFF = 0;
    expected.WPEnabled = {1, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(FG(2), expected);
    EXPECT_EQ(model.CurrentFG, 2);
    EXPECT_TRUE(model.FGMode);
    EXPECT_TRUE(model.MissionChanged);
    EXPECT_EQ(model.Names.FGNames.back(), "T/F Unnamed");
    EXPECT_TRUE(prompts.Events.empty());
}

TEST_F(ListOperationsTest, NewObjectComesFromTheTemplateInObjectMode)
{
    Fill(2, 2);
    EXPECT_TRUE(AddNewObject(document, prompts));
    ASSERT_EQ(model.MissionObjects.size(), 3u);
    EXPECT_EQ(model.MissionObjects[2], model.DefaultObject);
    EXPECT_EQ(model.MissionObjects[2].ShipType, 18);
    EXPECT_EQ(model.CurrentObject, 2);
    EXPECT_FALSE(model.FGMode);
    EXPECT_TRUE(model.ObjectChanged);
    EXPECT_TRUE(model.MissionChanged);
}

TEST_F(ListOperationsTest, SixteenFlightGroupsAreTheMostThatCanBeAdded)
{
    Fill(16);
    const auto full = model.MissionFGs;

    // Adding and pasting share one limit and one message, and a refusal leaves the list and the
    // change flags as they were.
    EXPECT_FALSE(AddNewFG(document, prompts));
    EXPECT_FALSE(PasteCommand(document, prompts));

    EXPECT_EQ(prompts.Texts("error"), (std::vector<std::string>{TooMany, TooMany}));
    EXPECT_EQ(model.MissionFGs, full);
    EXPECT_FALSE(MissionCountsChanged(model));

    // A delete frees one place: 16 drops to 15 and an add refills it, then the same again with a
    // paste. The error count stays at the two from the refusals above, so neither refill reported
    // anything.
    model.CurrentFG = 3;
    EXPECT_TRUE(DeleteCommand(document, prompts, false));
    EXPECT_TRUE(AddNewFG(document, prompts));
    EXPECT_EQ(model.MissionFGs.size(), 16u);
    DeleteCurrentFG(document);
    EXPECT_TRUE(PasteCommand(document, prompts));
    EXPECT_EQ(model.MissionFGs.size(), 16u);
    EXPECT_EQ(prompts.Texts("error").size(), 2u);
}

// The file counts objects in a 16-bit word: the lists stop at 65,535, and a delete makes room
// again.
TEST_F(ListOperationsTest, ObjectsStopWhereTheFileCountEnds)
{
    // One short of the limit, so the first add reaches 65,535 and the second is refused. The
    // sixteen flight groups show that their own limit does not block objects.
    Fill(16, 65534);
    model.FGMode = false;
    EXPECT_TRUE(AddNewObject(document, prompts));
    EXPECT_EQ(model.MissionObjects.size(), 65535u);
    EXPECT_TRUE(prompts.Events.empty());
    // The successful add set the flags; clearing them lets the later check show that the refusals
    // changed nothing.
    ClearChangeFlags(model);
    const std::size_t steps = document.StepCount();

    EXPECT_FALSE(AddNewObject(document, prompts));
    EXPECT_FALSE(PasteCommand(document, prompts));
    const std::string limit = "65,535 is the maximum number of Objects a mission file holds";
    EXPECT_EQ(prompts.Texts("error"), (std::vector<std::string>{limit, limit}));
    EXPECT_EQ(model.MissionObjects.size(), 65535u);
    EXPECT_EQ(document.StepCount(), steps);
    EXPECT_FALSE(MissionCountsChanged(model));

    EXPECT_TRUE(DeleteCurrentObject(document));
    EXPECT_TRUE(PasteCommand(document, prompts));
    EXPECT_EQ(model.MissionObjects.size(), 65535u);
}

// CurrentFG keeps its number unless that is now past the end: deleting index 4 of five makes 3
// current. References are plain indexes and stay put, so once G0 is deleted a Target2 of 2, which
// meant G2, means G3.
TEST_F(ListOperationsTest, DeleteRemovesTheCurrentFlightGroupAndLeavesReferencesAlone)
{
    struct Case {
        int current;
        std::vector<std::string> left;
        int newCurrent;
    };
    const Case cases[] = {
        {2, {"G0", "G1", "G3", "G4"}, 2}, // the old G3 is now current at index 2
        {4, {"G0", "G1", "G2", "G3"}, 3}, // the last one: the new last one becomes current
        {0, {"G1", "G2", "G3", "G4"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("current " + std::to_string(c.current));
        Fill(5);
        FG(1).Target1 = 4;
        FG(1).Target2 = 2;
        FG(1).ArrIndex = 3;
        FG(1).Mother = 0;
        // G3 gets the same references as G1, so that a group before and a group after the deleted
        // index 2 are both checked.
        FG(3) = FG(1);
        FG(3).Name.assign("G3");
        model.CurrentFG = c.current;

        EXPECT_TRUE(DeleteCommand(document, prompts, false));

        EXPECT_EQ(FGNamesInOrder(), c.left);
        EXPECT_EQ(model.CurrentFG, c.newCurrent);
        EXPECT_TRUE(model.MissionChanged);
        EXPECT_EQ(model.Names.FGNames.size(), 5u);
        for (const FlightGroup& fg : model.MissionFGs) {
            if (fg.Name.text() != "G1" && fg.Name.text() != "G3")
                continue;
            // Index 4 now names no flight group; nothing renumbers.
            EXPECT_EQ(fg.Target1, 4);
            EXPECT_EQ(fg.Target2, 2);
            EXPECT_EQ(fg.ArrIndex, 3);
            EXPECT_EQ(fg.Mother, 0);
        }
    }
}

TEST_F(ListOperationsTest, OnlyTheCurrentFlightGroupIsDeletedWhateverIsSelected)
{
    Fill(3);
    model.CurrentFG = 1;
    // The call takes no index or selection, so CurrentFG alone decides which group goes.
    DeleteCurrentFG(document);
    EXPECT_EQ(FGNamesInOrder(), (std::vector<std::string>{"G0", "G2"}));
}

// Deleting the sole flight group overwrites it with DefaultFG instead of emptying the list. Its WP
// and enabled points survive, and point 0 is switched on: {0, 1, 0, 1, 0, 0, 1} becomes {1, 1, 0,
// 1, 0, 0, 1}. FileWaypoints is not kept and returns to the template's value.
TEST_F(ListOperationsTest, TheOnlyFlightGroupIsResetAndKeepsItsWaypoints)
{
    Fill(1);
    FlightGroup& only = FG(0);
    only.ShipType = 12;
    only.PlrPos = 1;
    only.Order = 9;
    only.Target1 = 0;
    only.FileWaypoints[3] = 7;
    only.WP[0][3] = 800;
    only.WP[2][6] = -160;
    only.WPEnabled = {0, 1, 0, 1, 0, 0, 1};
    model.DefaultFG.ShipType = 4;
    model.DefaultFG.AI = 3;

    EXPECT_TRUE(DeleteCommand(document, prompts, false));

    ASSERT_EQ(model.MissionFGs.size(), 1u);
    FlightGroup expected = model.DefaultFG;
    expected.WP = only.WP;
    expected.WPEnabled = {1, 1, 0, 1, 0, 0, 1};
    EXPECT_EQ(FG(0), expected);
    // The expected WP was read from the group after the reset, so this literal is what ties it to
    // the value set before.
    EXPECT_EQ(FG(0).WP[0][3], 800);
    EXPECT_EQ(model.CurrentFG, 0);
    EXPECT_TRUE(model.MissionChanged);
    EXPECT_EQ(model.Names.FGNames, (std::vector<std::string>{"----", "T/F Unnamed"}));
}

// Objects have no such floor and their list may become empty. CurrentObject then rests at 0, not
// -1, so a value of 0 does not prove that an object exists.
TEST_F(ListOperationsTest, TheLastObjectCanBeDeleted)
{
    Fill(1, 2);
    model.FGMode = false;
    model.CurrentObject = 1;
    EXPECT_TRUE(DeleteCommand(document, prompts, false));
    EXPECT_EQ(ObjectNamesInOrder(), (std::vector<std::string>{"O0"}));
    EXPECT_EQ(model.CurrentObject, 0);
    EXPECT_TRUE(DeleteCommand(document, prompts, false));
    EXPECT_TRUE(model.MissionObjects.empty());
    EXPECT_EQ(model.CurrentObject, 0);
    EXPECT_TRUE(model.MissionChanged);
    EXPECT_EQ(model.MissionFGs.size(), 1u);
}

// The third argument of DeleteCommand turns the question on, and FGMode picks both its wording and
// the list that shrinks. A No must leave both lists at three and the mission unmarked.
TEST_F(ListOperationsTest, DeleteAsksFirstWhenConfirmDeletesIsOn)
{
    struct Case {
        bool fgMode;
        Answer answer;
        bool deleted;
        const char* question;
    };
    const Case cases[] = {
        {true, Answer::Yes, true, "Delete Current Flight Group - Are You Sure?"},
        {true, Answer::No, false, "Delete Current Flight Group - Are You Sure?"},
        {false, Answer::Yes, true, "Delete Current Object - Are You Sure?"},
        {false, Answer::No, false, "Delete Current Object - Are You Sure?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question + std::string(c.answer == Answer::Yes ? " Yes" : " No"));
        Fill(3, 3);
        // Without a fresh recorder the questions of earlier cases would pile up, and the
        // comparison with a single question would fail from the second case on.
        prompts = RecordingPrompts{};
        prompts.Answers = {c.answer};
        model.FGMode = c.fgMode;

        EXPECT_EQ(DeleteCommand(document, prompts, true), c.deleted);

        EXPECT_EQ(prompts.Texts("ask"), (std::vector<std::string>{c.question}));
        EXPECT_EQ(prompts.AskModes, (std::vector<AskMode>{AskMode::YesNo}));
        EXPECT_EQ(model.MissionFGs.size(), c.fgMode && c.deleted ? 2u : 3u);
        EXPECT_EQ(model.MissionObjects.size(), !c.fgMode && c.deleted ? 2u : 3u);
        EXPECT_EQ(model.MissionChanged, c.deleted);
    }
}

// A paste appends at the end and leaves CurrentFG alone, whereas an add moves it to the new group.
// Copying is no change to the mission; the flags are set by the paste.
TEST_F(ListOperationsTest, CopyAndPasteOfAFlightGroupLeavesTheWaypointsBehind)
{
    Fill(2);
    FlightGroup& source = FG(1);
    source.Name.assign("Red");
    source.ShipType = 2;
    source.Order = 9;
    source.Target1 = 0;
    source.PlrPos = 1;
    source.FileWaypoints[0] = 5;
    source.WP[0][3] = 800;
    source.WPEnabled = {1, 0, 0, 1, 1, 0, 0};
    model.CurrentFG = 1;

    EXPECT_TRUE(CopyCommand(document));
    EXPECT_FALSE(MissionCountsChanged(model));
    EXPECT_TRUE(PasteCommand(document, prompts));

    ASSERT_EQ(model.MissionFGs.size(), 3u);
    // Fetched through FG(1) again because the paste may have moved the vector's storage and left
    // source dangling. WP and WPEnabled are expected as zeros, while FileWaypoints, the target and
    // the player position come along.
    FlightGroup expected = FG(1);
    expected.WP = {};
    expected.WPEnabled = {};
    EXPECT_EQ(FG(2), expected);
    EXPECT_EQ(model.CurrentFG, 1);
    EXPECT_TRUE(MissionCountsChanged(model));
    EXPECT_EQ(model.Names.FGNames.back(), "Y-W Red (Player)");
}

// Unlike a flight group's waypoints, an object's position is pasted with it, so X stays 160.
// WinCond drops to 0 in the first paste; in the second, the source still has WinCond 1 and
// Formation 5 makes the paste keep it.
TEST_F(ListOperationsTest, CopyAndPasteOfAnObjectLeavesTheObjectiveBehind)
{
    Fill(1, 2);
    model.FGMode = false;
    MissionObject& source = model.MissionObjects[0];
    source.ShipType = 49;
    source.X = 160;
    source.Word64 = 3;
    source.Word66 = 5;
    source.Word68 = 7;
    source.WinCond = 1;

    EXPECT_TRUE(CopyCommand(document));
    EXPECT_TRUE(PasteCommand(document, prompts));

    ASSERT_EQ(model.MissionObjects.size(), 3u);
    MissionObject expected = model.MissionObjects[0];
    expected.WinCond = 0;
    EXPECT_EQ(model.MissionObjects[2], expected);
    EXPECT_EQ(model.CurrentObject, 0);

    // Formation 5 is held by the file only with the objective, so the paste keeps it.
    model.MissionObjects[0].Formation = 5;
    EXPECT_TRUE(CopyCommand(document));
    EXPECT_TRUE(PasteCommand(document, prompts));
    EXPECT_EQ(model.MissionObjects.back().WinCond, 1);
    EXPECT_EQ(model.MissionObjects.back().Formation, 5);
}

// With nothing copied yet, a paste yields template items. The flight group still has its enabled
// points cleared, just as after a copy, while the object equals DefaultObject.
TEST_F(ListOperationsTest, PasteBeforeAnyCopyGivesTheTemplates)
{
    MissionCommands commands(document, prompts);
    model.FileKnown = true; // a new mission after a read starts with no flight group
    NewMission(model);
    ASSERT_TRUE(model.MissionFGs.empty());

    EXPECT_TRUE(PasteCommand(document, prompts));
    model.FGMode = false;
    EXPECT_TRUE(PasteCommand(document, prompts));

    ASSERT_EQ(model.MissionFGs.size(), 1u);
    FlightGroup expected = model.DefaultFG;
    expected.WPEnabled = {};
    EXPECT_EQ(FG(0), expected);
    ASSERT_EQ(model.MissionObjects.size(), 1u);
    EXPECT_EQ(model.MissionObjects[0], model.DefaultObject);
    EXPECT_EQ(model.Names.FGNames, (std::vector<std::string>{"----", "X-W Unnamed"}));
}

// The moved item becomes current: row 0 down gives G1, G0, G2 with 1 current. The first row up,
// the last row down and the rows outside the list, -1 and 3, are refused and leave CurrentFG at 0.
TEST_F(ListOperationsTest, MovesSwapWithTheNeighbourAndStopAtTheEnds)
{
    struct Case {
        bool down;
        int row;
        std::vector<std::string> order;
        int current;
    };
    const Case cases[] = {
        {false, 0, {"G0", "G1", "G2"}, 0}, // first row up
        {true, 0, {"G1", "G0", "G2"}, 1},  {false, 2, {"G0", "G2", "G1"}, 1},
        {true, 2, {"G0", "G1", "G2"}, 0}, // last row down
        {true, -1, {"G0", "G1", "G2"}, 0}, {false, 3, {"G0", "G1", "G2"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.down ? "down " : "up ") + std::to_string(c.row));
        Fill(3);
        FG(2).Target1 = 0;
        model.CurrentFG = 0;
        // The expected return value and change flag follow from the order: a case that lists the
        // starting order expects a refusal.
        const bool moves = c.order != std::vector<std::string>{"G0", "G1", "G2"};

        EXPECT_EQ(c.down ? MoveDown(document, c.row) : MoveUp(document, c.row), moves);

        EXPECT_EQ(FGNamesInOrder(), c.order);
        EXPECT_EQ(model.CurrentFG, c.current);
        EXPECT_EQ(model.MissionChanged, moves);
        EXPECT_EQ(model.Names.FGNames[1], "X-W " + c.order[0]);
        for (const FlightGroup& fg : model.MissionFGs)
            EXPECT_EQ(fg.Target1, fg.Name.text() == "G2" ? 0 : -1); // still index 0, whoever is there
    }
}

TEST_F(ListOperationsTest, MovesInObjectModeReorderTheObjects)
{
    Fill(3, 3);
    model.FGMode = false;
    // The mode routes the same two functions to the objects. Row 1 up puts O1 first and makes
    // index 0 current; row 2 is the last and cannot go down.
    EXPECT_TRUE(MoveUp(document, 1));
    EXPECT_EQ(ObjectNamesInOrder(), (std::vector<std::string>{"O1", "O0", "O2"}));
    EXPECT_EQ(model.CurrentObject, 0);
    EXPECT_FALSE(MoveDown(document, 2));
    EXPECT_EQ(FGNamesInOrder(), (std::vector<std::string>{"G0", "G1", "G2"}));
}

TEST_F(ListOperationsTest, CommandsThatNeedAnItemDoNothingOnAnEmptyList)
{
    for (const bool fgMode : {true, false}) {
        SCOPED_TRACE(fgMode ? "flight groups" : "objects");
        Fill(0, 0);
        model.FGMode = fgMode;
        // A Yes stands ready, so a delete that asked before looking at the list would show up
        // among the events.
        prompts.Answers = {Answer::Yes};
        const FlightGroup clipboard = model.FGClipboard;

        EXPECT_FALSE(CopyCommand(document));
        EXPECT_FALSE(DeleteCommand(document, prompts, true));
        EXPECT_FALSE(MoveUp(document, 0));
        EXPECT_FALSE(MoveDown(document, 0));
        // The direct deletes are called in both modes, so each also runs while the mode points at
        // the other list.
        DeleteCurrentFG(document);
        EXPECT_FALSE(DeleteCurrentObject(document));

        EXPECT_TRUE(model.MissionFGs.empty());
        EXPECT_TRUE(model.MissionObjects.empty());
        EXPECT_EQ(model.FGClipboard, clipboard);
        EXPECT_FALSE(MissionCountsChanged(model));
        EXPECT_TRUE(prompts.Events.empty());
    }
}

// An unchanged mission is replaced without a question, No discards the changes, and Yes replaces
// the mission once the file is written. A cancelled dialog or a failed write keeps the mission and
// its change flag, so the work is still there to save.
TEST(NewMissionCommand, SaveQuestionDecidesWhetherTheMissionIsReplaced)
{
    struct Case {
        const char* what;
        bool changed;
        std::optional<Answer> answer;
        // Path picked in the save dialog, relative to the temporary directory. With a Yes, nullopt
        // means the dialog was cancelled; in the other cases no dialog result is queued.
        std::optional<std::string> savedAs;
        bool replaced;
        bool written;
    };
    const Case cases[] = {
        {"unchanged", false, std::nullopt, std::nullopt, true, false},
        {"No", true, Answer::No, std::nullopt, true, false},
        {"Yes and saved", true, Answer::Yes, "RED.XWI", true, true},
        {"Yes, dialog cancelled", true, Answer::Yes, std::nullopt, false, false},
        {"Yes, write fails", true, Answer::Yes, "missing/RED.XWI", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new directory per case keeps a RED.XWI saved by one case from satisfying the Exists
        // check of another. The folder named missing is not created here, which is what makes the
        // last case's write fail.
        TempDirectory directory;
        MissionModel model;
        MissionDocument document{model};
        RecordingPrompts prompts;
        MissionCommands commands(document, prompts);
        commands.MissionsDirectory = directory.Path();
        NewMission(model);
        FlightGroup red = MissionModel::TemplateFG();
        red.Name.assign("Red");
        red.PlrPos = 1;
        FlightGroup blue = MissionModel::TemplateFG();
        blue.Name.assign("Blue");
        model.MissionFGs = {red, blue};
        model.MissionObjects.resize(2);
        // Object mode and the two objects are there to be reset: a replaced mission ends in
        // flight-group mode without objects, and a kept one still has both.
        model.FGMode = false;
        model.MissionChanged = c.changed;
        const std::string path = directory.File(c.savedAs.value_or(""));
        if (c.answer)
            prompts.Answers = {*c.answer};
        if (c.answer == Answer::Yes)
            prompts.SavePaths = {c.savedAs ? std::optional<std::string>(path) : std::nullopt};

        EXPECT_EQ(NewMissionCommand(document, commands), c.replaced);

        EXPECT_EQ(prompts.Texts("ask"),
                  c.changed ? std::vector<std::string>{"Save Current File?"} : std::vector<std::string>{});
        EXPECT_EQ(directory.Exists("RED.XWI"), c.written);
        if (c.written) {
            // Reading the file back shows that the two old groups were written before the model
            // was emptied.
            const MissionRead saved = LoadMissionFile(path);
            ASSERT_TRUE(saved.Content);
            EXPECT_EQ(saved.Content->FGs.size(), 2u);
        }
        if (c.replaced) {
            // Once saved, the mission had a file, so the new one starts with no flight group.
            if (c.written) {
                EXPECT_TRUE(model.MissionFGs.empty());
            } else {
                ASSERT_EQ(model.MissionFGs.size(), 1u);
                EXPECT_EQ(model.MissionFGs[0].Name.text(), "Unnamed");
                EXPECT_EQ(model.MissionFGs[0].PlrPos, 1);
            }
            EXPECT_TRUE(model.MissionObjects.empty());
            EXPECT_TRUE(model.FGMode);
            EXPECT_EQ(model.CurrentFG, 0);
            EXPECT_EQ(model.MissionFileName, "Unnamed");
            EXPECT_EQ(model.WindowTitle, "beta 2.62 - [Unnamed]");
            EXPECT_FALSE(MissionCountsChanged(model));
        } else {
            EXPECT_EQ(model.MissionFGs.size(), 2u);
            EXPECT_EQ(model.MissionObjects.size(), 2u);
            EXPECT_FALSE(model.FGMode);
            EXPECT_TRUE(MissionCountsChanged(model));
        }
        // A write that fails is reported; a good mission has nothing to report.
        const bool writeFailed = c.savedAs && !c.written;
        EXPECT_EQ(prompts.Texts("error").size(), writeFailed ? 1u : 0u);
    }
}

} // namespace
} // namespace norvik
