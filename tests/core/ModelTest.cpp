/*
 * Checks the mission model's rules through direct calls: starting a new mission, the change flags,
 * craft totals, the arrival delay code, side colours, list row texts, name tables and the
 * recent-file list. Inputs are built by hand in each test, with flight groups mostly taken from
 * the Group helper, so no state passes from one test to the next. Table-driven tests put the
 * failing case into the message, because one assertion serves many rows. Several expectations fix
 * numbers that are stored one lower, or counted from another base, than what the user sees.
 */
#include "model/ArrivalDelay.h"
#include "model/History.h"
#include "model/MissionModel.h"
#include "model/NameTables.h"
#include "model/RowTexts.h"
#include "model/Sides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace norvik {
namespace {

// Starts from the template, so a field that a test does not set keeps the program's own default.
// PlrPos 0 leaves the group without a player; the tests pass 1 to get the player's group.
FlightGroup Group(std::uint16_t shipType, const char* name, std::uint16_t plrPos = 0)
{
    FlightGroup fg = MissionModel::TemplateFG();
    fg.ShipType = shipType;
    fg.Name.assign(name);
    fg.PlrPos = plrPos;
    return fg;
}

TEST(NewMission, FreshMissionHasOnePlayerGroupNamedUnnamed)
{
    MissionModel model;
    model.DefaultFG.ShipType = 4; // the DefaultShip setting goes into the template
    model.MissionObjects.push_back(MissionObject{});
    model.Header.TimeLimit = 12;
    model.Header.EndMessage2.assign("left over");
    // The flags are raised first, so the check after the call shows that NewMission lowers them
    // and does not merely leave them alone.
    model.FGChanged = model.ObjectChanged = model.MissionChanged = true;

    NewMission(model);

    // This has to be an ASSERT: the next lines read element 0, which does not exist if the list
    // came out empty.
    ASSERT_EQ(model.MissionFGs.size(), 1u);
    EXPECT_EQ(model.MissionFGs[0].Name.text(), "Unnamed");
    EXPECT_EQ(model.MissionFGs[0].ShipType, 4);
    EXPECT_EQ(model.MissionFGs[0].PlrPos, 1);
    EXPECT_TRUE(model.MissionObjects.empty());
    EXPECT_EQ(model.MissionFileName, "Unnamed");
    // Both clipboards must match this model's own templates. DefaultFG carries the ShipType 4 set
    // above, so a clipboard filled from the built-in default would fail here.
    EXPECT_EQ(model.FGClipboard, model.DefaultFG);
    EXPECT_EQ(model.ObjectClipboard, model.DefaultObject);
    EXPECT_EQ(model.Header.TimeLimit, 0);
    EXPECT_EQ(model.Header.EndMessage2.text(), "");
    EXPECT_EQ(model.Header.FormatCode, 2);
    EXPECT_FALSE(MissionCountsChanged(model));
    // The chooser names have to be rebuilt together with the groups. Entry 0 is the "----" entry,
    // so group n is found at entry n + 1.
    EXPECT_EQ(model.Names.FGNames, (std::vector<std::string>{"----", "T/F Unnamed (Player)"}));
}

TEST(NewMission, AfterAFileWasReadStartsEmptyAndKeepsTheFileWords)
{
    MissionModel model;
    // With FileKnown true, the result is an empty group list, where the fresh model of the test
    // before got one player group.
    model.FileKnown = true;
    model.MissionFileName = "/missions/B1M1FY.XWI";
    model.MissionFGs = {Group(1, "Red", 1), Group(4, "Alpha")};
    model.MissionObjects.push_back(MissionObject{});
    // Both indexes start above zero. If they kept that value after the lists were emptied, they
    // would point at rows that no longer exist.
    model.CurrentFG = 1;
    model.CurrentObject = 1;
    // The header values differ from what a new mission would give them, such as 5 against the
    // FormatCode 2 of a fresh one, so keeping and resetting can be told apart.
    model.Header.FormatCode = 5;
    model.Header.Reserved6 = 77;
    model.Header.Location = 1;
    model.Header.TimeLimit = 30;
    model.Header.EndEvent = 5;
    model.Header.EndMessage1.assign("Well done");
    model.MissionChanged = true;

    NewMission(model);

    EXPECT_TRUE(model.MissionFGs.empty());
    EXPECT_TRUE(model.MissionObjects.empty());
    EXPECT_TRUE(model.Names.FGNames.empty());
    EXPECT_EQ(model.MissionFileName, "Unnamed");
    EXPECT_TRUE(model.FileKnown);
    EXPECT_EQ(model.CurrentFG, 0);
    EXPECT_EQ(model.CurrentObject, 0);
    // Three header words survive the call, FormatCode, Reserved6 and Location. The time limit, end
    // event and end message are cleared.
    EXPECT_EQ(model.Header.FormatCode, 5);
    EXPECT_EQ(model.Header.Reserved6, 77);
    EXPECT_EQ(model.Header.Location, 1);
    EXPECT_EQ(model.Header.TimeLimit, 0);
    EXPECT_EQ(model.Header.EndEvent, 0);
    EXPECT_EQ(model.Header.EndMessage1.text(), "");
    EXPECT_FALSE(model.MissionChanged);
}

TEST(MissionModel, FGNamesNameEachGroupAfterTheNoneEntry)
{
    MissionModel model;
    // ShipType 99 lies beyond the short names, so its type part is empty. The separating space is
    // still written, which gives " Gold" with a leading blank.
    model.MissionFGs = {Group(1, "Red", 1), Group(18, "Blue"), Group(99, "Gold")};
    RebuildFGNames(model);
    EXPECT_EQ(model.Names.FGNames, (std::vector<std::string>{"----", "X-W Red (Player)", "B-W Blue", " Gold"}));
}

TEST(MissionModel, ObjectChangedAloneCountsAsChanged)
{
    MissionModel model;
    EXPECT_FALSE(MissionCountsChanged(model));
    model.ObjectChanged = true;
    EXPECT_TRUE(MissionCountsChanged(model));
}

// SpecShip counts from zero, so a value equal to the group size already means that no craft in the
// group is special.
TEST(MissionModel, SizeChangeMovesASpecialCraftBeyondTheGroupOut)
{
    struct Case {
        std::uint16_t specShip, size, expected;
    };
    // A larger SpecShip is pulled back to the size and a smaller one is left alone. With size 3, a
    // SpecShip of 5 becomes 3, while 2 and 3 stay as they are.
    for (const Case c : {Case{2, 3, 2}, Case{5, 3, 3}, Case{3, 3, 3}, Case{0, 1, 0}, Case{16, 16, 16}}) {
        FlightGroup fg;
        fg.SpecShip = c.specShip;
        SetFGSize(fg, c.size);
        EXPECT_EQ(fg.FGSize, c.size);
        EXPECT_EQ(fg.SpecShip, c.expected) << "SpecShip " << c.specShip << ", size " << c.size;
    }
}

TEST(MissionModel, TotalCraftCountsRealCraftTypesOnly)
{
    struct Case {
        std::uint16_t shipType;
        bool counted;
    };
    // The cases sit on both sides of each boundary: 25 counts and 26 does not, 29 does not and 30
    // does, 54 counts and 55 does not. Type 92 counts although its neighbours 91 and 93 do not.
    const Case cases[] = {{0, false}, {1, true},   {18, true},  {25, true}, {26, false}, {29, false},   {30, true},
                          {54, true}, {55, false}, {91, false}, {92, true}, {93, false}, {65535, false}};
    for (const Case c : cases) {
        MissionModel model;
        FlightGroup fg = Group(c.shipType, "G");
        fg.FGSize = 3;
        fg.Waves = 4; // waves are not counted
        // Two equal groups show that the sizes are summed: 3 + 3 gives 6. Multiplying by the waves
        // would give a larger number and fail.
        model.MissionFGs = {fg, fg};
        EXPECT_EQ(TotalCraft(model), c.counted ? 6 : 0) << "type " << c.shipType;
    }
}

TEST(MissionModel, CraftAtStartCountsGroupsPresentAfterThirtySeconds)
{
    struct Case {
        std::int16_t arrCond, arrDelay;
        bool counted;
    };
    // The delay is a code and not a plain number of seconds, so a simple "at most 25" would be
    // wrong. Code 25 is (25 - 20) * 6 = 30 seconds and counts, 26 is 36 seconds and does not, and
    // codes 1 to 20 are whole minutes, already past the limit.
    const Case cases[] = {
        {0, 0, true},    {3, 0, true}, // no delay counts whatever the condition
        {0, 21, true},   {0, 25, true}, // 6 to 30 seconds after the start
        {0, 26, false},  {0, 20, false}, {0, 1, false},      {1, 21, false},
        {-1, 21, false}, {0, -1, false}, {0, -32768, false}, // large unsigned codes, not small signed ones
    };
    for (const Case c : cases) {
        MissionModel model;
        FlightGroup fg = Group(1, "G");
        fg.FGSize = 4;
        fg.ArrCond = c.arrCond;
        fg.ArrDelay = c.arrDelay;
        model.MissionFGs = {fg};
        EXPECT_EQ(CraftAtStart(model), c.counted ? 4 : 0) << "ArrCond " << c.arrCond << ", ArrDelay " << c.arrDelay;
    }
}

TEST(MissionModel, CraftTotalsOfTheLargestMissionDoNotOverflow)
{
    MissionModel model;
    FlightGroup fg = Group(1, "G");
    // The largest size in the largest list gives 65535 * 65535 = 4294836225, more than a signed
    // 32-bit integer can hold. The sum must be kept in a 64-bit type, and the LL suffixes do the
    // same for the expected value.
    fg.FGSize = 65535;
    model.MissionFGs.assign(65535, fg);
    EXPECT_EQ(TotalCraft(model), 65535LL * 65535LL);
    EXPECT_EQ(CraftAtStart(model), 65535LL * 65535LL);
}

// Codes up to 20 are whole minutes. Above that, each step adds 6 seconds counted from code 20, so
// 35 is 15 * 6 = 90 seconds, or 1:30, and 230 is 210 * 6 = 1260 seconds, or 21:00.
TEST(ArrivalDelay, CodesAndTimes)
{
    struct Case {
        int minutes, seconds;
        std::int16_t code;
    };
    // Codes that map both ways.
    for (const Case c :
         {Case{0, 0, 0}, Case{20, 0, 20}, Case{21, 0, 230}, Case{25, 0, 270}, Case{1, 0, 1}, Case{0, 30, 25},
          Case{1, 30, 35}, Case{0, 6, 21}, Case{0, 54, 29}, Case{1, 6, 31}, Case{99, 54, 1019}}) {
        EXPECT_EQ(ArrDelayCode(c.minutes, c.seconds), c.code) << c.minutes << ":" << c.seconds;
        EXPECT_EQ(ArrDelayText(c.code), (DelayTime{c.minutes, c.seconds})) << "code " << c.code;
    }
    // Long delays can also be written in seconds; whole minutes up to 20 use the short codes.
    EXPECT_EQ(ArrDelayText(30), (DelayTime{1, 0}));
    // Code 220 is 200 * 6 = 1200 seconds, the same time as code 20. Reading a code and encoding it
    // again can therefore give a different number for an equal delay.
    EXPECT_EQ(ArrDelayText(220), (DelayTime{20, 0}));
    // Times the code cannot hold exactly: the seconds go down to a multiple of 6.
    for (const Case c : {Case{0, 10, 21}, Case{0, 1, 0}, Case{0, 5, 0}, Case{3, 5, 3}, Case{20, 3, 20},
                         Case{20, 6, 221}, Case{0, 1000, 186}}) {
        // Rounding comes before the choice of the form: 3:05 is 185 seconds, goes down to 180, and
        // so gets the minute code 3. The seconds may exceed 59: 1000 seconds hold 166 full steps,
        // which gives 186.
        EXPECT_EQ(ArrDelayCode(c.minutes, c.seconds), c.code) << c.minutes << ":" << c.seconds;
    }
}

// IFF 0 leaves the decision to the craft type, while the other IFF values decide alone. That is
// why type 4 is red under IFF 0 but green under IFF 1.
TEST(Sides, ColourAndSideOfEachIffAndType)
{
    struct Case {
        unsigned iff, type;
        Rgb colour;
        int side, sideIndex;
    };
    const Rgb green = RebelGreen, red = ImperialRed, azure = OtherAzure;
    // Side and index are separate results. Sides 1, 2 and 3 have the indexes 0, 1 and 2, but an
    // IFF above 3 has side 0 and still index 2, so the index cannot be computed as side minus one.
    const Case cases[] =
        {
            {0, 0, green, 1, 0},     {0, 3, green, 1, 0}, {0, 13, green, 1, 0}, {0, 14, green, 1, 0},
            {0, 18, green, 1, 0},    {0, 4, red, 2, 1},   {0, 8, red, 2, 1},    {0, 16, red, 2, 1},
            {0, 17, red, 2, 1},      {0, 9, azure, 3, 2}, {0, 15, azure, 3, 2}, {0, 19, azure, 3, 2},
            {0, 25, green, 3, 2}, // green like the rebels, but on the "other" side
            {1, 4, green, 1, 0},     {2, 1, red, 2, 1},   {3, 1, azure, 3, 2},  {4, 1, azure, 0, 2},
            {65535, 4, azure, 0, 2},
        };
    for (const Case c : cases) {
        SCOPED_TRACE("IFF " + std::to_string(c.iff) + ", type " + std::to_string(c.type));
        EXPECT_EQ(FGColour(c.iff, c.type), c.colour);
        EXPECT_EQ(FGSide(c.iff, c.type), c.side);
        EXPECT_EQ(FGSideIndex(c.iff, c.type), c.sideIndex);
    }
    // IFFColour has no craft type to fall back on, so IFF 0 is azure here even though FGColour can
    // make such a group green or red.
    EXPECT_EQ(IFFColour(0), azure);
    EXPECT_EQ(IFFColour(1), green);
    EXPECT_EQ(IFFColour(2), red);
    EXPECT_EQ(IFFColour(3), azure);
    EXPECT_EQ(IFFColour(9), azure);
}

TEST(Sides, LinkColourIsItsOwnTable)
{
    struct Case {
        unsigned iff, type;
        Rgb colour;
    };
    const Rgb lightGreen{149, 255, 149}, lightRed{255, 140, 140}, lightBlue{153, 204, 255};
    // Type 25 under IFF 0 is the reason for a separate table: a lighter shade of the FGColour
    // result would be green, but links to it are blue.
    const Case cases[] = {
        {0, 0, lightGreen}, {0, 3, lightGreen}, {0, 13, lightGreen}, {0, 18, lightGreen}, {0, 4, lightRed},
        {0, 17, lightRed},  {0, 9, lightBlue},  {0, 15, lightBlue},  {0, 25, lightBlue}, // not green as in FGColour
        {1, 4, lightGreen}, {2, 1, lightRed},   {3, 1, lightBlue},   {4, 1, lightBlue},
    };
    for (const Case c : cases)
        EXPECT_EQ(LinkColour(c.iff, c.type), c.colour) << "IFF " << c.iff << ", type " << c.type;
}

TEST(RowTexts, FlightGroupRows)
{
    // The row text takes the short names as an argument, so the caller decides which list of names
    // is used.
    const std::vector<std::string> shortNames = ToStrings(BuiltInShortNames);
    FlightGroup fg = Group(1, "Red", 1);
    // Waves is stored one lower than shown, so 11 appears as 12. The ">" at the front comes from
    // the non-zero PlrPos.
    fg.Waves = 11;
    fg.FGSize = 4;
    fg.WinCond = 1;
    EXPECT_EQ(FGRowText(fg, shortNames), "> 12  x    [ 4 ]  X-W  Red  --  Destroy all  ");

    // A single-digit wave count gets two extra blanks behind it, which keeps the "x" in the same
    // column as for two digits. Without an objective the row ends right after the name.
    fg.Waves = 0;
    fg.PlrPos = 0;
    fg.WinCond = 0;
    EXPECT_EQ(FGRowText(fg, shortNames), "   1    x    [ 4 ]  X-W  Red");

    fg.Waves = 9; // ten waves: no padding
    fg.WinCond = 16;
    EXPECT_EQ(FGRowText(fg, shortNames), "   10  x    [ 4 ]  X-W  Red  --  Must arrive  ");

    // Codes beyond the lists show empty names.
    fg.Waves = 0;
    fg.ShipType = 19;
    fg.WinCond = 17;
    EXPECT_EQ(FGRowText(fg, shortNames), "   1    x    [ 4 ]    Red  --    ");

    // A name that fills its field has no zero byte and is shown whole.
    fg.ShipType = 2;
    fg.WinCond = 0;
    // The field is 16 bytes wide, so reading the name must stop at the field's end and cannot rely
    // on finding a zero byte.
    fg.Name.bytes.fill('N');
    EXPECT_EQ(FGRowText(fg, shortNames), "   1    x    [ 4 ]  Y-W  NNNNNNNNNNNNNNNN");
}

TEST(RowTexts, ObjectRows)
{
    MissionObject object;
    // Object types start at 18, so 49 is entry 49 - 18 = 31 of the object type list.
    object.ShipType = 49;
    object.Name.assign("name");
    EXPECT_EQ(ObjectRowText(object), "  [ 1 ]  Death Star  name");

    object.ShipType = 18;
    object.FGSize = 12;
    object.WinCond = 1;
    EXPECT_EQ(ObjectRowText(object), "  [ 12 ]  Mine 1  name  --  Destroy all  ");

    object.WinCond = 0;
    object.ShipType = 17; // below the object types: its number
    EXPECT_EQ(ObjectRowText(object), "  [ 12 ]  17  name");
    // Type 78 is entry 78 - 18 = 60, the last of the 61, and that entry's name is the bare number
    // "60". One higher has no entry and shows an empty name.
    object.ShipType = 78;
    EXPECT_EQ(ObjectRowText(object), "  [ 12 ]  60  name");
    object.ShipType = 79; // beyond the list
    EXPECT_EQ(ObjectRowText(object), "  [ 12 ]    name");
}

TEST(NameTables, ThrottleEntryTwentyStoresNineteen)
{
    // Gives the index of a label, or the size of the table when the label is missing. The result
    // 20 for "18" below is thus the "not found" answer.
    const auto position = [](std::string_view label) {
        return std::find(ThrottleNames.begin(), ThrottleNames.end(), label) - ThrottleNames.begin();
    };
    // The list skips "18", so "19" sits at index 18 and "20" at index 19. Since the index is what
    // gets stored, inserting the missing label would shift the meaning of stored values.
    EXPECT_EQ(ThrottleNames.size(), 20u);
    EXPECT_EQ(position("20"), 19);
    EXPECT_EQ(position("19"), 18);
    EXPECT_EQ(position("18"), 20); // there is no "18"
}

// On the Death Star surface the first end event is to clear the laser towers.
TEST(NameTables, EndEventOneIsNamedByTheLocation)
{
    struct Case {
        std::int16_t location;
        std::int16_t endEvent;
        std::string name;
    };
    // Only location 1 with event 1 gets the special name. Event 0 at the same location keeps the
    // ordinary one, and an event beyond the list gives an empty string instead of reading outside
    // it.
    const Case cases[] = {
        {0, 1, std::string(EndEventNames[1])},
        {1, 1, "Clear Laser Towers"},
        {1, 0, std::string(EndEventNames[0])},
        {2, 1, std::string(EndEventNames[1])},
        {1, 99, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EndEventName(c.location, c.endEvent), c.name) << c.location << " " << c.endEvent;
}

TEST(NameTables, ObjectTypesAndFormationsEndWithBareNumbers)
{
    ASSERT_EQ(ObjectTypes().size(), 61u);
    // Written as type minus 18 to show how a stored object type becomes an index: 24 is entry 6
    // and 34 is entry 16.
    EXPECT_EQ(ObjectTypes()[24 - 18], "Probe");
    EXPECT_EQ(ObjectTypes()[34 - 18], "Rock World");
    EXPECT_EQ(ObjectTypes()[31], "Death Star");
    EXPECT_EQ(ObjectTypes()[32], "32");
    EXPECT_EQ(ObjectTypes()[60], "60");
    ASSERT_EQ(ObjectFormations().size(), 61u);
    EXPECT_EQ(ObjectFormations()[3], "Scattered");
    EXPECT_EQ(ObjectFormations()[4], "4");
    EXPECT_EQ(ObjectFormations()[60], "60");
}

TEST(History, KeepsSevenPathsMostRecentFirst)
{
    std::vector<std::string> history;
    AddToHistory(history, "/m/A.XWI");
    AddToHistory(history, "/m/B.XWI");
    // Adding a path that is already present moves it to the front, so the list holds two entries
    // and not three.
    AddToHistory(history, "/m/A.XWI");
    EXPECT_EQ(history, (std::vector<std::string>{"/m/A.XWI", "/m/B.XWI"}));

    history.clear();
    // Eight paths are added to a list that keeps seven, so the oldest, "1", drops off the end.
    for (char name = '1'; name <= '8'; ++name)
        AddToHistory(history, std::string("/m/") + name + ".XWI");
    EXPECT_EQ(history, (std::vector<std::string>{"/m/8.XWI", "/m/7.XWI", "/m/6.XWI", "/m/5.XWI", "/m/4.XWI", "/m/3.XWI",
                                                 "/m/2.XWI"}));

    // A spelling that differs only in the case of A-Z replaces the entry; other letters
    // are compared as they are.
    AddToHistory(history, "/M/5.xwi");
    EXPECT_EQ(history.front(), "/M/5.xwi");
    EXPECT_EQ(std::count(history.begin(), history.end(), "/m/5.XWI"), 0);
    EXPECT_EQ(history.size(), 7u);
    // The two bytes are the capital and small form of one accented Latin-1 letter. Both entries
    // stay, because case folding covers A-Z and nothing else.
    AddToHistory(history, "/m/\xC9.XWI");
    AddToHistory(history, "/m/\xE9.XWI");
    EXPECT_EQ(history[0], "/m/\xE9.XWI");
    EXPECT_EQ(history[1], "/m/\xC9.XWI");
}

} // namespace
} // namespace norvik
