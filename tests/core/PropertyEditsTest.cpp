/*
 * Checks what happens to the mission when the user changes a control in the properties panel. Each
 * edit function takes the document, works on the selected rows of the active list and returns
 * whether the edit was accepted; the player position goes to the current flight group instead. The
 * fixture holds three flight groups and three objects, and the tests usually leave one row
 * unselected to show that it is not written. Edits are ignored in the wrong mode, while controls
 * are being filled and when the lists are empty.
 */
#include "mainwin/PropertyEdits.h"
#include "model/ArrivalDelay.h"
#include "model/Coordinates.h"
#include "model/MissionDocument.h"
#include "model/MissionModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norvik {
namespace {

FlightGroup Group(const char* name)
{
    FlightGroup fg = MissionModel::TemplateFG();
    fg.Name.assign(name);
    return fg;
}

MissionObject Object(const char* name)
{
    MissionObject object;
    object.Name.assign(name);
    return object;
}

class PropertyEditsTest : public ::testing::Test {
protected:
    MissionModel model;
    // The document works on the model by reference, so the model must be declared before it and is
    // assigned to, not replaced, in SetUp.
    MissionDocument document{model};

    // The rows selected in both lists; the edits go to those of the active one.
    MissionDocument& Rows(const RowSelection& rows)
    {
        model.SelectedFGs = rows;
        model.SelectedObjects = rows;
        return document;
    }

    // Table-driven tests also call this by hand before each case, so that no case sees the values
    // written by the one before.
    void SetUp() override
    {
        model = MissionModel{};
        document.Replaced();
        model.MissionFGs = {Group("Red"), Group("Blue"), Group("Gold")};
        model.MissionObjects = {Object("Mine A"), Object("Mine B"), Object("Mine C")};
        // The lists are filled directly and not through the document, so the chooser names have to
        // be built by hand.
        RebuildFGNames(model);
    }

    void ObjectMode() { model.FGMode = false; }
    FlightGroup& FG(int index) { return model.MissionFGs[static_cast<std::size_t>(index)]; }
    MissionObject& Obj(int index) { return model.MissionObjects[static_cast<std::size_t>(index)]; }
};

TEST_F(PropertyEditsTest, ChoicesGoToEverySelectedFlightGroup)
{
    // The field function reads one member as int, which lets a single table cover fields of
    // different integer types and compare -1 without surprises.
    struct Case {
        FGChoice choice;
        int item;
        int stored;
        int (*field)(const FlightGroup&);
    };
    // Choosers that list flight groups begin with "----", so the stored value is the item less
    // one: item 0 becomes -1 and item 3 becomes 2. The other choosers store the item as it is.
    const Case cases[] = {
        {FGChoice::ShipType, 4, 4, [](const FlightGroup& f) -> int { return f.ShipType; }},
        {FGChoice::IFF, 2, 2, [](const FlightGroup& f) -> int { return f.IFF; }},
        {FGChoice::Status, 3, 3, [](const FlightGroup& f) -> int { return f.Status; }},
        {FGChoice::AI, 3, 3, [](const FlightGroup& f) -> int { return f.AI; }},
        {FGChoice::Color, 2, 2, [](const FlightGroup& f) -> int { return f.Color; }},
        {FGChoice::Formation, 11, 11, [](const FlightGroup& f) -> int { return f.Formation; }},
        {FGChoice::Order, 31, 31, [](const FlightGroup& f) -> int { return f.Order; }},
        {FGChoice::Throttle, 19, 19, [](const FlightGroup& f) -> int { return f.Throttle; }}, // the entry "20"
        {FGChoice::Target1, 0, -1, [](const FlightGroup& f) -> int { return f.Target1; }}, // "----"
        {FGChoice::Target1, 2, 1, [](const FlightGroup& f) -> int { return f.Target1; }},
        {FGChoice::Target2, 0, -1, [](const FlightGroup& f) -> int { return f.Target2; }},
        {FGChoice::Target2, 3, 2, [](const FlightGroup& f) -> int { return f.Target2; }},
        {FGChoice::Mother, 1, 0, [](const FlightGroup& f) -> int { return f.Mother; }},
        {FGChoice::ArrIndex, 0, -1, [](const FlightGroup& f) -> int { return f.ArrIndex; }},
        {FGChoice::ArrIndex, 3, 2, [](const FlightGroup& f) -> int { return f.ArrIndex; }},
        {FGChoice::ArrCond, 6, 6, [](const FlightGroup& f) -> int { return f.ArrCond; }},
        {FGChoice::WinCond, 16, 16, [](const FlightGroup& f) -> int { return f.WinCond; }},
    };
    for (const Case& c : cases) {
        SetUp();
        FG(0).Target1 = FG(0).Target2 = FG(0).Mother = FG(0).ArrIndex = 1; // not the "----" value
        // Both selected groups start out identical, so comparing group 0 with its earlier state
        // speaks for group 2 as well.
        FG(2) = FG(0);
        const FlightGroup untouched = FG(1);
        const FlightGroup before = FG(0);
        model.FGChanged = false;
        SCOPED_TRACE("choice " + std::to_string(static_cast<int>(c.choice)) + ", item " + std::to_string(c.item));

        // True means that the edit was accepted, not that something changed. Choosing item 2 for
        // Target1 stores 1, which is already there: the call returns true and FGChanged stays
        // false.
        EXPECT_TRUE(EditFGChoice(Rows({0, 2}), c.choice, c.item));

        EXPECT_EQ(c.field(FG(0)), c.stored);
        EXPECT_EQ(c.field(FG(2)), c.stored);
        EXPECT_EQ(FG(1), untouched);
        EXPECT_EQ(model.FGChanged, FG(0) != before) << "the flag follows what the step changed";
    }
}

TEST_F(PropertyEditsTest, AChoiceLeavesEveryOtherFieldAsReadFromTheFile)
{
    // Values the controls cannot show stay until the user changes their own control.
    FG(0).ShipType = 200;
    // Values like these can come from a file although no control offers them. An edit that wrote
    // back all controls instead of the changed one would replace them.
    FG(0).Throttle = 45;
    FG(0).WPEnabled = {2, 0, 7, 0, 0, 0, 1};
    FG(0).ArrDelay = 30000;
    FG(0).Reserved8C = 77;
    FG(0).FileWaypoints[5] = 9;
    FG(2).SpecShip = 90;
    // The expected groups are copies that differ in the AI field alone, so the full comparison
    // catches any other field that was touched.
    FlightGroup expected0 = FG(0), expected2 = FG(2);
    expected0.AI = expected2.AI = 3;

    EditFGChoice(Rows({0, 2}), FGChoice::AI, 3);

    EXPECT_EQ(FG(0), expected0);
    EXPECT_EQ(FG(2), expected2);
}

TEST_F(PropertyEditsTest, CraftTypeAndNameReachTheChooserNames)
{
    // The edits take different targets: the type goes to rows 0 and 1, the name to row 1, and the
    // player position to the current group, which is why CurrentFG is set here.
    model.CurrentFG = 1;
    EditFGChoice(Rows({0, 1}), FGChoice::ShipType, 4);
    EditName(Rows({1}), "Alpha");
    EditPlayerPosition(document, 1);
    EXPECT_EQ(model.Names.FGNames, (std::vector<std::string>{"----", "T/F Red", "T/F Alpha (Player)", "X-W Gold"}));
}

TEST_F(PropertyEditsTest, ObjectChoicesGoToEverySelectedObject)
{
    struct Case {
        ObjectChoice choice;
        int item;
        int stored;
        int (*field)(const MissionObject&);
    };
    // The object type chooser starts at type 18, so item 0 stores 18 and item 31 stores 49. The
    // other object choices store the item unchanged.
    const Case cases[] = {
        {ObjectChoice::ShipType, 0, 18, [](const MissionObject& o) -> int { return o.ShipType; }}, // "Mine 1"
        {ObjectChoice::ShipType, 31, 49, [](const MissionObject& o) -> int { return o.ShipType; }}, // "Death Star"
        {ObjectChoice::IFF, 3, 3, [](const MissionObject& o) -> int { return o.IFF; }},
        {ObjectChoice::Formation, 3, 3, [](const MissionObject& o) -> int { return o.Formation; }},
        {ObjectChoice::WinCond, 1, 1, [](const MissionObject& o) -> int { return o.WinCond; }},
    };
    for (const Case& c : cases) {
        SetUp();
        ObjectMode();
        const MissionObject untouched = Obj(1);
        const MissionObject before = Obj(0);
        SCOPED_TRACE("choice " + std::to_string(static_cast<int>(c.choice)) + ", item " + std::to_string(c.item));

        EXPECT_TRUE(EditObjectChoice(Rows({0, 2}), c.choice, c.item));

        EXPECT_EQ(c.field(Obj(0)), c.stored);
        EXPECT_EQ(c.field(Obj(2)), c.stored);
        EXPECT_EQ(Obj(1), untouched);
        EXPECT_EQ(model.ObjectChanged, Obj(0) != before) << "the flag follows what the step changed";
        EXPECT_FALSE(model.FGChanged);
    }
}

// The file folds an object's objective into its formation: without an objective only the
// formations 0 to 3 read back as they were saved.
TEST_F(PropertyEditsTest, ObjectFormationsTheFileCannotHoldAreRefused)
{
    // Refused cases are those that would leave some selected object without an objective and with
    // a formation above 3.
    struct Case {
        ObjectChoice choice;
        int item;
        bool refused;
    };
    const Case cases[] = {
        {ObjectChoice::Formation, 4, true}, // object 2 has no objective
        {ObjectChoice::Formation, 60, true}, {ObjectChoice::Formation, 3, false},
        {ObjectChoice::WinCond, 0, true}, // object 0 has formation 5
        {ObjectChoice::WinCond, 1, false},   {ObjectChoice::IFF, 2, false},
    };
    for (const Case& c : cases) {
        SetUp();
        ObjectMode();
        // Object 0 has an objective and formation 5, object 2 has neither. Each direction of the
        // rule thus has one selected object that breaks it.
        Obj(0).WinCond = 1;
        Obj(0).Formation = 5;
        const auto before = model.MissionObjects;
        SCOPED_TRACE("choice " + std::to_string(static_cast<int>(c.choice)) + ", item " + std::to_string(c.item));

        // The refusal is worked out from the selection in the model, so the rows must be set
        // first. It is also asked before the edit, since an accepted edit changes what it looks
        // at.
        Rows({0, 2});
        const auto refusal = ObjectChoiceRefusal(model, c.choice, c.item);
        EXPECT_EQ(EditObjectChoice(Rows({0, 2}), c.choice, c.item), !c.refused);

        EXPECT_EQ(refusal.has_value(), c.refused);
        if (c.refused) {
            EXPECT_EQ(*refusal, "An object without an objective can only have the formation "
                                "\"Flat\", \"On Edge\", \"Broadside\" or \"Scattered\".");
            // One unsuitable object stops the whole edit. Object 0 could take formation 4, yet it
            // is not written either, because object 2 could not.
            EXPECT_EQ(model.MissionObjects, before);
            EXPECT_FALSE(model.ObjectChanged);
        }
    }
    // With the objective, every formation is kept by the file.
    SetUp();
    ObjectMode();
    Obj(1).WinCond = 1;
    EXPECT_TRUE(EditObjectChoice(Rows({1}), ObjectChoice::Formation, 60));
    EXPECT_EQ(Obj(1).Formation, 60);
}

TEST_F(PropertyEditsTest, EditsWriteNothingOutsideTheirModeWhileFillingOrWithoutAnItem)
{
    // SetUp builds the same lists for every case, so these copies from before the loop remain
    // valid for comparison.
    const auto before = model.MissionFGs;
    const auto objectsBefore = model.MissionObjects;
    struct Case {
        const char* what;
        bool fgMode, live, emptyLists;
    };
    for (const Case c : {Case{"object mode", false, true, false}, Case{"flight-group mode", true, true, false},
                         Case{"controls being filled", true, false, false}, Case{"empty lists", true, true, true},
                         Case{"empty lists, object mode", false, true, true}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.emptyLists) {
            // Row 0 stays selected although it no longer exists. The edits have to check the row
            // against the list before they use it.
            model.MissionFGs.clear();
            model.MissionObjects.clear();
        }
        model.FGMode = c.fgMode;
        model.ControlsLive = c.live;
        // At most one of the two can be true, because the mode decides which list is active. Both
        // are false while the controls are being filled and when the lists are empty.
        const bool fgEditsMayWrite = c.fgMode && c.live && !c.emptyLists;
        const bool objectEditsMayWrite = !c.fgMode && c.live && !c.emptyLists;

        // Flight-group-only controls, and object-only choices.
        EXPECT_EQ(EditFGChoice(Rows({0}), FGChoice::AI, 4), fgEditsMayWrite);
        EXPECT_EQ(EditCargo(Rows({0}), "Food"), fgEditsMayWrite);
        EXPECT_EQ(EditWaves(Rows({0}), 3), fgEditsMayWrite);
        EXPECT_EQ(EditArrivalDelay(Rows({0}), 1, 0), fgEditsMayWrite);
        EXPECT_EQ(EditHyperspace(Rows({0}), true, false), fgEditsMayWrite);
        EXPECT_EQ(EditPlayerPosition(document, 2), fgEditsMayWrite);
        EXPECT_EQ(EditEnabledSlots(Rows({0}), {true, true, true, true, true, true, true}), fgEditsMayWrite);
        EXPECT_EQ(EditObjectChoice(Rows({0}), ObjectChoice::IFF, 2), objectEditsMayWrite);
        // Name, size and coordinate serve flight groups and objects alike, so they are refused
        // only when neither kind may be written.
        if (!fgEditsMayWrite && !objectEditsMayWrite) {
            // The shared controls too.
            EXPECT_FALSE(EditName(Rows({0}), "X"));
            EXPECT_FALSE(EditSize(Rows({0}), 2));
            EXPECT_FALSE(EditCoordinate(Rows({0}), 0, 0, "1"));
            if (!c.emptyLists) {
                EXPECT_EQ(model.MissionFGs, before);
                EXPECT_EQ(model.MissionObjects, objectsBefore);
            }
            EXPECT_FALSE(model.FGChanged || model.ObjectChanged);
        } else if (c.fgMode) {
            EXPECT_EQ(model.MissionObjects, objectsBefore);
        } else {
            EXPECT_EQ(model.MissionFGs, before);
        }
    }
}

TEST_F(PropertyEditsTest, NothingChosenWritesNothing)
{
    const auto before = model.MissionFGs;
    // -1 means that nothing is chosen in the control. Without the check, the usual "item less one"
    // would store -2 as the target.
    EXPECT_FALSE(EditFGChoice(Rows({0, 1}), FGChoice::Target1, -1));
    EXPECT_EQ(model.MissionFGs, before);
    EXPECT_FALSE(model.FGChanged);
}

TEST_F(PropertyEditsTest, PlayerPositionGoesToTheCurrentFlightGroupOnly)
{
    model.CurrentFG = 1;
    EXPECT_TRUE(EditPlayerPosition(document, 3));
    EXPECT_EQ(FG(0).PlrPos, 0);
    EXPECT_EQ(FG(1).PlrPos, 3);
    EXPECT_EQ(FG(2).PlrPos, 0);
    EXPECT_TRUE(EditPlayerPosition(document, 0));
    EXPECT_EQ(FG(1).PlrPos, 0);
}

TEST_F(PropertyEditsTest, TextsAreCutToTheirFieldAndZeroPadded)
{
    const std::string nineteen = "ABCDEFGHIJKLMNOPQRS";
    const std::string sixty(60, 'x');
    // The edit and the reader are plain function pointers, so one loop can cover every text field.
    // Kept is the number of characters that fit, which leaves the last byte of the field for the
    // zero.
    struct Case {
        const char* what;
        bool fgMode;
        bool (*edit)(MissionDocument&, std::string_view);
        std::string (*stored)(const MissionModel&, int);
        std::string typed;
        std::size_t kept;
    };
    const Case cases[] = {
        {"name", true, EditName, [](const MissionModel& m, int i) { return m.MissionFGs[i].Name.text(); }, nineteen,
         15},
        {"cargo", true, EditCargo, [](const MissionModel& m, int i) { return m.MissionFGs[i].Cargo.text(); }, nineteen,
         15},
        {"special cargo", true, EditSpecialCargo,
         [](const MissionModel& m, int i) { return m.MissionFGs[i].SpecCargo.text(); }, nineteen, 15},
        {"object name", false, EditName, [](const MissionModel& m, int i) { return m.MissionObjects[i].Name.text(); },
         sixty, 49},
        // Single bytes above 127 are the game's Latin-1 letters and stay as they are.
        {"Latin-1 name", true, EditName, [](const MissionModel& m, int i) { return m.MissionFGs[i].Name.text(); },
         "R\xE9my?", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        model.FGMode = c.fgMode;
        EXPECT_TRUE(c.edit(Rows({0, 2}), c.typed));
        // The expected text is the front of what was typed: 15 of the 19 letters for a flight
        // group, 49 of the 60 for an object name. The five-character Latin-1 name fits whole.
        EXPECT_EQ(c.stored(model, 0), c.typed.substr(0, c.kept));
        EXPECT_EQ(c.stored(model, 2), c.typed.substr(0, c.kept));
        // A shorter text typed afterwards leaves no trace of the longer one.
        EXPECT_TRUE(c.edit(Rows({0}), "ab"));
        EXPECT_EQ(c.stored(model, 0), "ab");
    }
    SetUp();
    EditName(Rows({0}), nineteen);
    // The raw bytes show the cut itself: "O" is the fifteenth letter and sits at index 14, and
    // index 15 holds the closing zero.
    EXPECT_EQ(FG(0).Name.bytes[14], 'O');
    EXPECT_EQ(FG(0).Name.bytes[15], '\0');
    ObjectMode();
    EditName(Rows({0}), sixty);
    EXPECT_EQ(Obj(0).Name.bytes[48], 'x');
    EXPECT_EQ(Obj(0).Name.bytes[49], '\0');
}

TEST_F(PropertyEditsTest, ArrivalDelayFromMinutesAndSeconds)
{
    struct Case {
        int minutes, seconds;
        std::int16_t code;
        DelayTime shownAgain;
    };
    // The last column is what the control shows after the value has gone through the code. Ten
    // seconds become code 21 and come back as 6, while 99 minutes and 996 seconds are 6936
    // seconds, code 1176, and come back as 115:36.
    const Case cases[] = {
        {2, 0, 2, {2, 0}},   {0, 36, 26, {0, 36}},       {1, 0, 1, {1, 0}},    {1, 30, 35, {1, 30}},
        {0, 10, 21, {0, 6}}, {0, 3, 0, {0, 0}},          {20, 5, 20, {20, 0}}, {21, 0, 230, {21, 0}},
        {0, 0, 0, {0, 0}},   {99, 996, 1176, {115, 36}},
    };
    for (const Case c : cases) {
        SCOPED_TRACE(std::to_string(c.minutes) + " min " + std::to_string(c.seconds) + " s");
        EXPECT_TRUE(EditArrivalDelay(Rows({0, 2}), c.minutes, c.seconds));
        EXPECT_EQ(FG(0).ArrDelay, c.code);
        EXPECT_EQ(FG(2).ArrDelay, c.code);
        EXPECT_EQ(ArrDelayText(FG(0).ArrDelay), c.shownAgain);
    }
    EXPECT_EQ(FG(1).ArrDelay, 0);
}

TEST_F(PropertyEditsTest, GroupSizeMovesTheSpecialCraftOutOfTheGroup)
{
    struct Case {
        int size;
        std::uint16_t specShip;
        bool inGroup;
    };
    // A group of 4 whose fourth craft (SpecShip 3) carries the special cargo.
    for (const Case c : {Case{4, 3, true}, Case{5, 3, true}, Case{3, 3, false}, Case{2, 2, false}}) {
        SCOPED_TRACE("size " + std::to_string(c.size));
        SetUp();
        FG(0).FGSize = FG(2).FGSize = 4;
        FG(0).SpecShip = 3;
        FG(2).SpecShip = 1;

        EXPECT_TRUE(EditSize(Rows({0, 2}), c.size));

        EXPECT_EQ(FG(0).FGSize, c.size);
        EXPECT_EQ(FG(0).SpecShip, c.specShip);
        EXPECT_EQ(SpecialCraftInGroup(FG(0)), c.inGroup);
        EXPECT_EQ(FG(2).FGSize, c.size);
        EXPECT_EQ(FG(2).SpecShip, 1); // the second craft stays the special one in every size
        EXPECT_EQ(FG(1).FGSize, 1);
    }
}

TEST_F(PropertyEditsTest, SpinsStoreTheirValueLessOne)
{
    // The spin boxes count from one and the file from zero, so 4 is stored as 3 and 1000 waves as
    // 999. The two calls overlap in row 1, and rows 0 and 2 each keep the default of the field
    // that was not edited for them.
    EXPECT_TRUE(EditSpecialShip(Rows({0, 1}), 4));
    EXPECT_TRUE(EditWaves(Rows({1, 2}), 1000));
    EXPECT_EQ(FG(0).SpecShip, 3);
    EXPECT_EQ(FG(1).SpecShip, 3);
    EXPECT_EQ(FG(2).SpecShip, 1);
    EXPECT_EQ(FG(0).Waves, 0);
    EXPECT_EQ(FG(1).Waves, 999);
    EXPECT_EQ(FG(2).Waves, 999);
}

TEST_F(PropertyEditsTest, ObjectSizeHasNoSpecialCraft)
{
    ObjectMode();
    // An object has a size but no SpecShip to adjust. Flight group 1 has the same row selected and
    // must keep its size of 1.
    EXPECT_TRUE(EditSize(Rows({1}), 16));
    EXPECT_EQ(Obj(1).FGSize, 16);
    EXPECT_EQ(FG(1).FGSize, 1);
}

TEST_F(PropertyEditsTest, ArrivalAndDepartureByHyperspaceAreSeparate)
{
    // The first flag picks arrival or departure and the second is the new value. This call clears
    // ArrHyp in rows 0 and 1 and leaves DepHyp at 1.
    EXPECT_TRUE(EditHyperspace(Rows({0, 1}), true, false));
    EXPECT_EQ(FG(0).ArrHyp, 0);
    EXPECT_EQ(FG(0).DepHyp, 1);
    EXPECT_EQ(FG(1).ArrHyp, 0);
    EXPECT_EQ(FG(2).ArrHyp, 1);
    // Now the departure side, for row 0 alone, so row 1 keeps its DepHyp of 1.
    EXPECT_TRUE(EditHyperspace(Rows({0}), false, false));
    EXPECT_EQ(FG(0).ArrHyp, 0);
    EXPECT_EQ(FG(0).DepHyp, 0);
    EXPECT_EQ(FG(1).DepHyp, 1);
    EXPECT_TRUE(EditHyperspace(Rows({0}), true, true));
    EXPECT_EQ(FG(0).ArrHyp, 1);
    EXPECT_EQ(FG(0).DepHyp, 0);
}

TEST_F(PropertyEditsTest, TypingAWaypointCellWritesEverySelectedFlightGroup)
{
    // The WP array is indexed by axis first and waypoint second, while EditCoordinate takes the
    // waypoint, or grid row, before the axis.
    constexpr int Y = 1, WP1 = 3;
    FG(0).WP[Y][WP1] = FG(1).WP[Y][WP1] = FG(2).WP[Y][WP1] = 500;
    struct Case {
        const char* typed;
        bool number;
        std::int16_t stored;
    };
    // One keystroke after another in cell (Y, " WP 1").
    const Case keystrokes[] = {
        {"-", true, 0},    {"-5", true, -800}, {"-5.", true, -800}, {"-5.5", true, -880}, {"1.234", true, 197},
        {"0.01", true, 2}, {"abc", false, 2},  {"1.2.3", false, 2}, {"0.5", true, 80},    {"", true, 0},
    };
    for (const Case c : keystrokes) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        EXPECT_EQ(EditCoordinate(Rows({0, 2}), WP1, Y, c.typed), c.number);
        EXPECT_EQ(FG(0).WP[Y][WP1], c.stored);
        EXPECT_EQ(FG(2).WP[Y][WP1], c.stored);
        EXPECT_EQ(FG(1).WP[Y][WP1], 500);
    }
    // The neighbouring axis and the neighbouring waypoint stay untouched.
    EXPECT_EQ(FG(0).WP[0][WP1], 0);
    EXPECT_EQ(FG(0).WP[Y][WP1 + 1], 0);
    EditCoordinate(Rows({0}), WP1, Y, "1.234");
    // The text is made from the stored units and not from what was typed: 197 / 160 is 1.23125,
    // shown with two decimals.
    EXPECT_EQ(CoordText(FG(0).WP[Y][WP1]), "1.23"); // what the cell shows next time
}

TEST_F(PropertyEditsTest, TypedKilometresBeyondTheRangeAreHeldAtItsEnds)
{
    // 300 km would be 48000 units, more than a 16-bit signed value can hold. Without the limit the
    // number would wrap round and the craft would land on the other side of the map.
    EditCoordinate(Rows({0}), 6, 2, "300");
    EXPECT_EQ(FG(0).WP[2][6], 32767);
    // -204.81 * 160 is -32769.6, just past the lower end, so the result is the lowest value,
    // -32768.
    EditCoordinate(Rows({0}), 6, 2, "-204.81");
    EXPECT_EQ(FG(0).WP[2][6], -32768);
}

TEST_F(PropertyEditsTest, ObjectPositionIsTheFirstGridRow)
{
    ObjectMode();
    // In object mode grid row 0 stands for the object's single position, and column 2 is its Z.
    EXPECT_TRUE(EditCoordinate(Rows({0, 1}), 0, 2, "-5.5"));
    EXPECT_EQ(Obj(0).Z, -880);
    EXPECT_EQ(Obj(1).Z, -880);
    EXPECT_EQ(Obj(2).Z, 0);
    EXPECT_EQ(Obj(0).X, 0);
    EXPECT_TRUE(model.ObjectChanged);
    EXPECT_FALSE(EditCoordinate(Rows({0}), 1, 2, "3")); // the other rows are hidden
    EXPECT_EQ(Obj(0).Z, -880);
    // The same rows are selected in the flight group list, so this shows that the edit did not
    // also reach their waypoints.
    for (const FlightGroup& fg : model.MissionFGs)
        EXPECT_EQ(fg.WP, (MissionModel::TemplateFG().WP));
}

TEST_F(PropertyEditsTest, EnableListCopiesAllSevenSlotsIntoEverySelectedGroup)
{
    FG(0).WPEnabled = {1, 0, 0, 1, 0, 0, 0};
    // Group 1 starts with a pattern unlike group 0, so it can be seen that the whole list is
    // copied and not just the one slot that was toggled.
    FG(1).WPEnabled = {1, 1, 0, 0, 1, 0, 1};
    FG(2).WPEnabled = {1, 1, 1, 1, 1, 1, 1};
    // The current group's slots as shown, with " Start 1" deselected.
    EXPECT_TRUE(EditEnabledSlots(Rows({0, 1}), {false, false, false, true, false, false, false}));
    const std::array<std::int16_t, WaypointSlots> expected{0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(FG(0).WPEnabled, expected);
    EXPECT_EQ(FG(1).WPEnabled, expected);
    // Group 2 is not selected and keeps all seven slots on.
    EXPECT_EQ(FG(2).WPEnabled, (std::array<std::int16_t, WaypointSlots>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(model.FGChanged);
}

} // namespace
} // namespace norvik
