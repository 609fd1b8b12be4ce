// The rules that every window shares through the edit path: row clicks, what the list
// commands leave selected, and undo and redo across them.
#include "RecordingPrompts.h"
#include "library/FGLibrary.h"
#include "mainwin/PropertyEdits.h"
#include "mainwin/RowClicks.h"
#include "model/ListOperations.h"
#include "model/MissionDocument.h"
#include "model/Settings.h"

#include "NamedRecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace norvik {
namespace {

using testing::NamedFG;
using testing::NamesOf;

// Tests put the model into a starting state by writing to it directly, which makes no undo step,
// and then run clicks or commands through the document. The document is built from the model, so
// the model must be declared before it.
class EditPathTest : public ::testing::Test {
protected:
    MissionModel model;
    MissionDocument document{model};
    RecordingPrompts prompts;

    // Table tests call this again for each case, so it must clear what the case before left in the
    // lists, rows, flags and steps. Replaced() comes once the model is filled and drops the
    // earlier steps; the object click below relies on that when it counts exactly one.
    void SetUp() override
    {
        model.MissionFGs = {NamedFG("A"), NamedFG("B"), NamedFG("C"), NamedFG("D"), NamedFG("E")};
        model.MissionObjects.assign(4, MissionObject{});
        model.FGMode = true;
        RebuildFGNames(model);
        SelectFirstRows(model);
        document.Replaced();
    }
};

TEST_F(EditPathTest, ClickingARowFollowsTheListRules)
{
    // An edit of the current row counts for the mission whichever row is clicked next;
    // the row's own flag starts clear once the click makes a row current anew.
    const auto editFG = [this](int row) {
        document.Begin("Change AI");
        document.ChangeFG(static_cast<std::size_t>(row)).AI ^= 1;
        document.Commit();
    };
    struct Case {
        const char* what;
        bool fgModeBefore;
        int currentBefore;
        int focused;
        bool edited;
        int currentAfter;
        bool startsAnew;
    };
    // The row's flag survives only when the click lands on the row that is already current in
    // flight-group mode. Row 0 is an exception and starts anew even then, and so does row 2 when
    // the objects were shown before. Current row 9 lies past the five rows and has to give way to
    // row 4.
    const Case cases[] = {
        {"another row, after an edit", true, 1, 3, true, 3, true},
        {"another row, no edit", true, 1, 3, false, 3, true},
        {"the same row keeps the edit", true, 2, 2, true, 2, false},
        {"the first row is shown again", true, 0, 0, true, 0, true},
        {"coming from the objects", false, 2, 2, true, 2, true},
        {"a current row beyond the end", true, 9, 4, false, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        model.FGMode = c.fgModeBefore;
        model.CurrentFG = c.currentBefore;
        if (c.edited)
            editFG(c.currentBefore);
        const std::size_t steps = document.StepCount();
        ClickFGRow(document, c.focused, {c.focused, 4});
        EXPECT_TRUE(model.FGMode);
        EXPECT_EQ(model.CurrentFG, c.currentAfter);
        EXPECT_EQ(model.MissionChanged, c.edited);
        EXPECT_EQ(model.FGChanged, c.edited && !c.startsAnew);
        EXPECT_EQ(model.SelectedFGs, (RowSelection{c.focused, 4}));
        EXPECT_EQ(document.StepCount(), steps) << "a click makes no step";
    }
    SetUp();
    model.CurrentObject = 1;
    document.Begin("Change X");
    document.ChangeObject(1).X = 7;
    document.Commit();
    ClickObjectRow(document, 3, {3});
    EXPECT_FALSE(model.FGMode);
    EXPECT_EQ(model.CurrentObject, 3);
    EXPECT_TRUE(model.MissionChanged);
    EXPECT_FALSE(model.ObjectChanged);
    EXPECT_EQ(document.StepCount(), 1u);
}

// Selection follows row numbers, not items. Deleting row 4 of five makes row 3 current, which is
// selected already, so {1, 3} stays. Deleting row 1 next leaves three rows: 3 is past the end and
// drops out, and 1 now means C. With the objects, row 3 of four goes, row 2 becomes current and
// joins the selection, giving {0, 2}.
TEST_F(EditPathTest, DeleteKeepsTheSelectionByRowAndAddsTheCurrentRow)
{
    model.SelectedFGs = {1, 3};
    model.CurrentFG = 4;
    DeleteCurrentFG(document);
    EXPECT_EQ(model.CurrentFG, 3);
    EXPECT_EQ(model.SelectedFGs, (RowSelection{1, 3}));
    model.CurrentFG = 1;
    DeleteCurrentFG(document);
    EXPECT_EQ(NamesOf(model.MissionFGs), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(model.SelectedFGs, (RowSelection{1}));

    model.FGMode = false;
    model.SelectedObjects = {0, 3};
    model.CurrentObject = 3;
    DeleteCurrentObject(document);
    EXPECT_EQ(model.SelectedObjects, (RowSelection{0, 2}));
}

TEST_F(EditPathTest, AnItemPastedIntoAnEmptyListBecomesCurrentAndSelected)
{
    for (const bool fgMode : {true, false}) {
        SCOPED_TRACE(fgMode ? "flight group" : "object");
        model.MissionFGs.clear();
        model.MissionObjects.clear();
        model.SelectedFGs.clear();
        model.SelectedObjects.clear();
        // Row 3 points at nothing once the lists are empty, so the paste has to set the current
        // row to 0 and can't keep the old number. FGMode picks the list the command works on,
        // hence the two rounds.
        model.CurrentFG = model.CurrentObject = 3;
        model.FGMode = fgMode;
        PasteCommand(document, prompts);
        EXPECT_EQ(fgMode ? model.SelectedFGs : model.SelectedObjects, RowSelection{0});
        EXPECT_EQ(fgMode ? model.CurrentFG : model.CurrentObject, 0);
        // Into a list with a current item, the pasted one does not become current.
        PasteCommand(document, prompts);
        EXPECT_EQ(fgMode ? model.SelectedFGs : model.SelectedObjects, RowSelection{0});
        EXPECT_EQ(fgMode ? model.CurrentFG : model.CurrentObject, 0);
    }
}

// Every list command is one step: undo puts back the lists, the current item and the
// selection, and redo does it again.
TEST_F(EditPathTest, ListCommandsUndoAndRedo)
{
    Settings settings;
    FGLibraryState library;
    library.FGLibrary = {NamedFG("Lib 1"), NamedFG("Lib 2")};
    LibraryCommands libraryCommands(library, prompts, settings);
    struct Case {
        const char* label;
        std::function<void()> command;
    };
    // The label is both the trace text and the undo label that the command must give its step. The
    // lambdas capture by reference and SetUp refills the same model, so the table is built once.
    const Case cases[] = {
        {"New FG", [&] { AddNewFG(document, prompts); }},
        {"New Object", [&] { AddNewObject(document, prompts); }},
        {"Delete FG", [&] { DeleteCurrentFG(document); }},
        {"Paste FG", [&] { PasteCommand(document, prompts); }},
        {"Move FG Down", [&] { MoveDown(document, 2); }},
        {"Add FGs to Mission",
         [&] {
             libraryCommands.AddToMission(document, {1, 0});
         }},
        {"Change A.I.", [&] { EditFGChoice(document, FGChoice::AI, 4); }},
        {"Change Time Limit", [&] { EditTimeLimit(document, 12); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        model.CurrentFG = 2;
        model.SelectedFGs = {0, 2};
        const auto expectMission = [this](const MissionModel& expected) {
            EXPECT_EQ(model.MissionFGs, expected.MissionFGs);
            EXPECT_EQ(model.MissionObjects, expected.MissionObjects);
            EXPECT_EQ(model.Header, expected.Header);
            EXPECT_EQ(model.CurrentFG, expected.CurrentFG);
            EXPECT_EQ(model.SelectedFGs, expected.SelectedFGs);
            EXPECT_EQ(model.FGMode, expected.FGMode);
            EXPECT_EQ(model.Names.FGNames, expected.Names.FGNames);
        };
        // Undo has to restore the rows as they stood when the command began, although they were
        // set without a step. The change flag is checked apart from the copies: undone, the
        // mission no longer counts as changed; redone, it does.
        const MissionModel before = model;
        c.command();
        const MissionModel after = model;
        ASSERT_EQ(document.UndoLabel(), c.label);
        ASSERT_TRUE(document.Undo());
        expectMission(before);
        EXPECT_FALSE(MissionCountsChanged(model));
        ASSERT_TRUE(document.Redo());
        expectMission(after);
        EXPECT_TRUE(model.MissionChanged);
    }
}

TEST_F(EditPathTest, TypingInAMessageLineIsOneStep)
{
    for (const char* typed : {"G", "Go", "Goo", "Good"})
        EditEndMessage(document, 0, typed);
    EditEndMessage(document, 1, "x");
    EXPECT_EQ(document.StepCount(), 2u);
    document.Undo();
    document.Undo();
    EXPECT_EQ(model.Header.EndMessage1.text(), "");
    document.Redo();
    EXPECT_EQ(model.Header.EndMessage1.text(), "Good");
}

TEST(LibraryHistory, TheLibrarysEditsUndoWithTheirOwnHistory)
{
    RecordingPrompts prompts;
    Settings settings;
    FGLibraryState library;
    library.FGLibrary = {NamedFG("A"), NamedFG("B"), NamedFG("C")};
    LibraryCommands commands(library, prompts, settings);
    MissionModel model;
    model.MissionFGs = {NamedFG("Red"), NamedFG("Blue")};
    model.SelectedFGs = {1};

    // Row 1 of the mission, Blue, is appended to give A B C Blue. Moving row 2 up gives A C B Blue
    // and returns C's new row, 1; deleting row 0 leaves C B Blue.
    commands.GrabIntoLibrary(model);
    EXPECT_EQ(commands.MoveEntryUp(2), 1);
    commands.DeleteEntry(0, false);
    EXPECT_EQ(NamesOf(library.FGLibrary), (std::vector<std::string>{"C", "B", "Blue"}));
    EXPECT_TRUE(library.LibraryChanged());

    EXPECT_EQ(commands.Undo(), 0); // the deleted entry comes back, selected
    EXPECT_EQ(NamesOf(library.FGLibrary), (std::vector<std::string>{"A", "C", "B", "Blue"}));
    EXPECT_EQ(commands.Undo(), 2);
    // -1 and no value differ: -1 says a step was undone but there is no row to select, as when the
    // grabbed entry goes away again, while no value says no step was left.
    EXPECT_EQ(commands.Undo(), -1);
    EXPECT_EQ(NamesOf(library.FGLibrary), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(library.LibraryChanged());
    EXPECT_EQ(commands.Undo(), std::nullopt);
    EXPECT_EQ(commands.Redo(), -1);
    EXPECT_TRUE(library.LibraryChanged());
    EXPECT_EQ(NamesOf(library.FGLibrary), (std::vector<std::string>{"A", "B", "C", "Blue"}));

    // New starts a history of its own.
    prompts.Answers = {Answer::No};
    // The redone grab leaves the library changed, so New asks about saving, and No lets it go on
    // without.
    EXPECT_TRUE(commands.NewLibraryFile());
    EXPECT_EQ(commands.Undo(), std::nullopt);
}

} // namespace
} // namespace norvik
