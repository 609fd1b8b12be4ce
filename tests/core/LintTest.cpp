/*
 * Checks the mission lint, the briefing lint and the printable-character rule against the exact
 * wording of their findings. CleanMission and CleanBriefing build a matching pair that raises
 * nothing; a table case changes that pair through a lambda, and Lines turns the lint's result into
 * text to compare with the expected list. Whole lists are compared in order, so an extra, missing
 * or reordered finding breaks a case. The cases lean on values in the two samples, so a change
 * there can alter expectations far down the tables.
 */
#include "BriefingSamples.h"
#include "lint/BriefingLint.h"
#include "lint/GameText.h"
#include "lint/MissionLint.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace norvik {
namespace {

// A mission the lint passes: the player's X-wing launched from a Calamari Cruiser, a TIE
// Fighter that arrives when the player is destroyed and targets it, a B-Wing and a mine.
MissionModel CleanMission()
{
    // Groups refer to one another by zero-based position in MissionFGs: red is 0, home 1, tie 2
    // and blue 3. A group inserted in the middle would redirect Mother, ArrIndex and the targets,
    // here and in the cases below.
    MissionModel model;
    FlightGroup red = MissionModel::TemplateFG();
    red.Name.assign("Red");
    red.ShipType = 1;
    red.PlrPos = 1;
    red.ArrHyp = 0;
    red.Mother = 1;
    red.Cargo.assign("Spare parts");
    FlightGroup home = MissionModel::TemplateFG();
    home.Name.assign("Home One");
    home.ShipType = 13;
    FlightGroup tie = MissionModel::TemplateFG();
    tie.Name.assign("Alpha");
    tie.ShipType = 4;
    tie.ArrCond = 2;
    tie.ArrIndex = 0;
    tie.Target1 = 0;
    tie.Target2 = 1;
    FlightGroup blue = MissionModel::TemplateFG();
    blue.Name.assign("Blue");
    blue.ShipType = BWingShipType;
    // A point that is not in use may stand anywhere.
    blue.WP[0][3] = 32767;
    model.MissionFGs = {red, home, tie, blue};
    MissionObject mine;
    mine.Name.assign("Mine field");
    mine.X = 3200;
    model.MissionObjects = {mine};
    model.Header.EndMessage1.assign("Well done, Red Leader!");
    return model;
}

// Its briefing: one map flight group per mission item, and a page that uses a text, a box
// and a tag.
BriefingContent CleanBriefing()
{
    // At takes the time in tenths of a second, then the code and its parameters: At(10,
    // FirstBoxCode, 2) runs at 1 s and boxes map group 2, Alpha.
    BriefingContent briefing = OnePage({At(0, TitleTextCode, 1), At(10, FirstBoxCode, 2),
                                        At(20, FirstTagCode, 0, 100, 100), At(30, BriefingTextCode, 2)});
    // Findings count map groups from 0 but mission groups from 1. The lint pairs them by name and
    // craft, so a rename in CleanMission has to be repeated here.
    briefing.MapFGs = {MapFGAt("Red", 0, 0, 1), MapFGAt("Home One", 0, 0, 13), MapFGAt("Alpha", 0, 0, 4),
                       MapFGAt("Blue", 0, 0, BWingBriefingType), MapFGAt("Mine field", 0, 0, FirstObjectType)};
    // Texts are numbered from 1 and tags from 0. The ones the page names must be filled, because
    // naming an empty one is a finding.
    SetText(briefing, 1, "Operation Strike");
    SetText(briefing, 2, "Destroy the convoy.$Return to base.");
    briefing.Tags[0] = "Convoy";
    return briefing;
}

std::vector<std::string> Lines(const std::vector<LintFinding>& findings)
{
    std::vector<std::string> lines;
    lines.reserve(findings.size());
    for (const LintFinding& finding : findings)
        lines.push_back(FindingLine(finding));
    return lines;
}

// Ending for a reference that names an existing but unfit group: the group itself, or a mothership
// that carries no craft. An index outside the list gets a different line without it.
const std::string Shifted = "; a delete or a move may have shifted it";

// The first case changes nothing and so proves the sample clean; a finding in a later case then
// comes from its own lambda. Lambdas index from 0 and the lines count from 1, so ArrIndex 7 is
// reported as FG 8.
TEST(MissionLint, FindsEachFaultOnceWithTheGroupItConcerns)
{
    struct Case {
        const char* name;
        std::function<void(MissionModel&)> fault;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"clean", [](MissionModel&) {}, {}},
        {"trigger beyond the list",
         [](MissionModel& m) { m.MissionFGs[2].ArrIndex = 7; },
         {"FG 3 \"Alpha\": arrival trigger FG 8 does not exist (the mission has 4 flight groups)"}},
        {"event arrival without a trigger",
         [](MissionModel& m) { m.MissionFGs[2].ArrIndex = -1; },
         {"FG 3 \"Alpha\": arrives when a flight group \"is destroyed\" but names none"}},
        {"a trigger the arrival does not read",
         [](MissionModel& m) {
             // With ArrCond 0 the lint leaves ArrIndex unread, so 9 in a mission of four groups
             // raises nothing.
             m.MissionFGs[2].ArrCond = 0;
             m.MissionFGs[2].ArrIndex = 9;
         },
         {}},
        {"own mothership",
         [](MissionModel& m) { m.MissionFGs[0].Mother = 0; },
         {"FG 1 \"Red\": mothership is the flight group itself" + Shifted}},
        {"mothership that carries no craft",
         [](MissionModel& m) { m.MissionFGs[0].Mother = 2; },
         {"FG 1 \"Red\": mothership FG 3 \"Alpha\" (TIE Fighter) carries no craft" + Shifted}},
        {"launch without a mothership",
         [](MissionModel& m) { m.MissionFGs[0].Mother = -1; },
         {"FG 1 \"Red\": arrives from a mothership but names none"}},
        {"landing without a mothership",
         [](MissionModel& m) { m.MissionFGs[3].DepHyp = 0; },
         {"FG 4 \"Blue\": departs to a mothership but names none"}},
        {"own target",
         [](MissionModel& m) { m.MissionFGs[2].Target1 = 2; },
         {"FG 3 \"Alpha\": primary target is the flight group itself" + Shifted}},
        {"negative target",
         [](MissionModel& m) { m.MissionFGs[2].Target2 = -5; },
         {"FG 3 \"Alpha\": secondary target holds -5, which names no flight group"}},
        {"a target left behind by a delete",
         [](MissionModel& m) {
             // Without Blue the valid indexes are 0 to 2, so target 3 is one past the end and
             // prints as FG 4.
             m.MissionFGs.pop_back();
             m.MissionFGs[2].Target2 = 3;
         },
         {"FG 3 \"Alpha\": secondary target FG 4 does not exist (the mission has 3 flight groups)"}},
        {"objective of a special craft the group lacks",
         [](MissionModel& m) {
             // SpecShip counts from 0: 1 means the second craft, and the sample group has one. In
             // the next case 2 is the third craft of three, the highest value that fits.
             m.MissionFGs[2].WinCond = 5;
             m.MissionFGs[2].SpecShip = 1;
         },
         {"FG 3 \"Alpha\": objective \"Special craft destroyed\" names special craft 2, but the flight group has 1 "
          "craft"}},
        {"objective of a special craft in the group",
         [](MissionModel& m) {
             m.MissionFGs[2].WinCond = 14;
             m.MissionFGs[2].FGSize = 3;
             m.MissionFGs[2].SpecShip = 2;
         },
         {}},
        {"no enabled point",
         [](MissionModel& m) { m.MissionFGs[1].WPEnabled.fill(0); },
         {"FG 2 \"Home One\": has no enabled point, so the game cannot place it"}},
        {"point held at the range's end",
         [](MissionModel& m) {
             // WP is indexed by axis, then by point. Enabling point 3, printed as WP 1, exposes
             // the X of 32767 that CleanMission left there. At 160 units to the kilometre, 32767
             // gives 204.79 km and -32768 gives -204.80 km, and both ends count as beyond the
             // range.
             m.MissionFGs[3].WPEnabled[3] = 1;
             m.MissionFGs[3].WP[2][3] = -32768;
         },
         {"FG 4 \"Blue\": WP 1 lies beyond the map's range (X 204.79 km, Z -204.80 km)"}},
        {"object held at the range's end",
         [](MissionModel& m) { m.MissionObjects[0].Y = -32768; },
         {"object 1 \"Mine field\": lies beyond the map's range (Y -204.80 km)"}},
        {"name the game cannot show",
         [](MissionModel& m) { m.MissionFGs[1].Name.assign("Home \xE9"); },
         {"FG 2 \"Home \xE9\": name has a character the game cannot show (byte 233 at position 6)"}},
        {"cargo with a control byte",
         [](MissionModel& m) { m.MissionFGs[0].SpecCargo.assign("Plans\t"); },
         {"FG 1 \"Red\": special cargo has a character the game cannot show (byte 9 at position 6)"}},
        {"object name",
         [](MissionModel& m) { m.MissionObjects[0].Name.assign("\x80"); },
         {"object 1 \"\x80\": name has a character the game cannot show (byte 128 at position 1)"}},
        {"completion message",
         [](MissionModel& m) { m.Header.EndMessage3.assign("Gut gemacht\xFC"); },
         {"mission: completion message 3 has a character the game cannot show (byte 252 at position 12)"}},
        {"two faults of one group, in order",
         [](MissionModel& m) {
             m.MissionFGs[2].Target1 = 40;
             m.MissionFGs[2].WPEnabled.fill(0);
         },
         {"FG 3 \"Alpha\": primary target FG 41 does not exist (the mission has 4 flight groups)",
          "FG 3 \"Alpha\": has no enabled point, so the game cannot place it"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionModel model = CleanMission();
        c.fault(model);
        EXPECT_EQ(Lines(LintMission(model)), c.lines);
    }
}

// Index is the zero-based position within the list that Subject names, so the group at 1 prints as
// FG 2. The size is asserted first because indexing a shorter vector would be undefined.
TEST(MissionLint, NamesTheSubjectByKindAndPosition)
{
    MissionModel model = CleanMission();
    model.MissionFGs[1].WPEnabled.fill(0);
    model.MissionObjects[0].X = 32767;
    const std::vector<LintFinding> findings = LintMission(model);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].Subject, LintSubject::FlightGroup);
    EXPECT_EQ(findings[0].Index, 1);
    EXPECT_EQ(findings[1].Subject, LintSubject::Object);
    EXPECT_EQ(findings[1].Index, 0);
}

TEST(BriefingLint, FindsEachFaultWithThePartItConcerns)
{
    struct Case {
        const char* name;
        std::function<void(BriefingContent&, MissionModel&)> fault;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"clean", [](BriefingContent&, MissionModel&) {}, {}},
        {"renamed map group",
         [](BriefingContent& b, MissionModel&) { b.MapFGs[1].Name.assign("Home Two"); },
         {"map FG 1 \"Home Two\": matches no flight group or object of the mission by name and craft"}},
        {"map group of another craft",
         [](BriefingContent& b, MissionModel&) { b.MapFGs[0].ShipType = 2; },
         {"map FG 0 \"Red\": matches no flight group or object of the mission by name and craft"}},
        {"mission group moved to another craft",
         [](BriefingContent&, MissionModel& m) { m.MissionFGs[3].ShipType = 2; },
         {"map FG 3 \"Blue\": matches no flight group or object of the mission by name and craft"}},
        {"long object name matched by its first 16 characters",
         [](BriefingContent& b, MissionModel& m) {
             // Cutting the object's name after 16 characters gives "Mine field of th", exactly the
             // map group's name, so the two still match.
             m.MissionObjects[0].Name.assign("Mine field of the outer rim");
             b.MapFGs[4].Name.assign("Mine field of th");
         },
         {}},
        {"text beyond the 32",
         [](BriefingContent& b, MissionModel&) {
             // OnePage builds a whole new briefing, so the map groups are put back afterwards.
             // Time 5 is 0.5 s, and 33 is one past the last text.
             b = OnePage({At(5, TitleTextCode, 33)});
             b.MapFGs = CleanBriefing().MapFGs;
         },
         {"page 1, instruction 1 (at 0.5 s): names text 33, which does not exist (texts are 1 to 32)"}},
        {"empty text",
         [](BriefingContent& b, MissionModel&) { SetText(b, 2, ""); },
         {"page 1, instruction 4 (at 3 s): names text 2, which is empty"}},
        {"box of a deleted map group",
         [](BriefingContent& b, MissionModel&) { b.MapFGs.resize(2); },
         {"page 1, instruction 2 (at 1 s): boxes map FG 2, which does not exist (the briefing has 2 map flight "
          "groups)"}},
        {"tag beyond the 32",
         [](BriefingContent& b, MissionModel&) {
             b = OnePage({At(0, LastTagCode, 32, 1, 1)});
             b.MapFGs = CleanBriefing().MapFGs;
         },
         {"page 1, instruction 1 (at 0 s): writes tag 32, which does not exist (tags are 0 to 31)"}},
        {"empty tag",
         [](BriefingContent& b, MissionModel&) { b.Tags[0].clear(); },
         {"page 1, instruction 3 (at 2 s): writes tag 0, which is empty"}},
        {"tag the game cannot show",
         [](BriefingContent& b, MissionModel&) { b.Tags[7] = "Base\xA7"; },
         {"tag 7: has a character the game cannot show (byte 167 at position 5)"}},
        {"text the game cannot show",
         [](BriefingContent& b, MissionModel&) { SetText(b, 32, "Go\r\n"); },
         {"text 32: has a character the game cannot show (byte 13 at position 3)"}},
        {"map name the game cannot show",
         [](BriefingContent& b, MissionModel& m) {
             // Both names change together so that the match still holds and the bad byte is all
             // there is to report. The same group then appears as map FG 0 in one line and FG 1 in
             // the other.
             b.MapFGs[0].Name.assign("R\xE9");
             m.MissionFGs[0].Name.assign("R\xE9");
         },
         {"map FG 0 \"R\xE9\": name has a character the game cannot show (byte 233 at position 2)",
          "FG 1 \"R\xE9\": name has a character the game cannot show (byte 233 at position 2)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BriefingContent briefing = CleanBriefing();
        MissionModel model = CleanMission();
        c.fault(briefing, model);
        // The mission's own findings are appended after the briefing's, so a lambda that edits the
        // mission must either keep LintMission silent or have its lines listed last.
        std::vector<std::string> lines = Lines(LintBriefing(briefing, &model));
        for (const std::string& line : Lines(LintMission(model)))
            lines.push_back(line);
        EXPECT_EQ(lines, c.lines);
    }
}

// A null mission switches off the match by name and craft, as the group named Nobody shows. Checks
// that need the briefing alone still run, as the cleared tag shows.
TEST(BriefingLint, WithoutAMissionMatchesNoMapGroup)
{
    BriefingContent briefing = CleanBriefing();
    briefing.MapFGs[0].Name.assign("Nobody");
    EXPECT_TRUE(LintBriefing(briefing, nullptr).empty());
    briefing.Tags[0].clear();
    EXPECT_EQ(Lines(LintBriefing(briefing, nullptr)),
              std::vector<std::string>{"page 1, instruction 3 (at 2 s): writes tag 0, which is empty"});
}

TEST(GameText, ShowsPrintableAsciiAlone)
{
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end. The edges matter most: 31 and 127 are refused, 32 and 126 shown.
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(GameCanShow(static_cast<unsigned char>(byte)), byte >= 32 && byte <= 126) << byte;
}

} // namespace
} // namespace norvik
