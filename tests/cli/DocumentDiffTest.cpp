/*
 * Tests the diff command, which compares two files and prints one line for each change. Each test
 * builds a document, edits a copy, writes both to a temporary folder and compares the printed
 * lines. Missions are matched by flight group and briefings by page and instruction, so that
 * putting in, removing or moving one entry is reported as that and not as a change to those after
 * it. The exit status tells equal files, differing files and errors apart.
 */
#include "CliTestFiles.h"
#include "TempDirectory.h"
#include "briefing/BriefingFile.h"
#include "briefing/BriefingInstructions.h"
#include "briefing/NewBriefing.h"
#include "cli/FlightGroupFields.h"
#include "model/MissionModel.h"

#include <gtest/gtest.h>

#include <functional>

namespace norvik {
namespace {

using clitest::RunCliWith;

// Five groups that differ in name alone, which gives the diff nothing else to tell them apart by.
MissionContent Squadrons()
{
    MissionContent mission;
    for (const char* name : {"Red", "Gold", "Blue", "Green", "Rogue"}) {
        FlightGroup fg = NewFlightGroup();
        fg.Name.assign(name);
        mission.FGs.push_back(fg);
    }
    return mission;
}

std::string Write(const TempDirectory& dir, const std::string& name, const MissionContent& mission)
{
    return clitest::WriteMission(dir, name, mission);
}

TEST(DocumentDiff, ChangesAreOneLineEachInTheEditorsWords)
{
    // The escaped bytes are the UTF-8 arrow between old and new value. Places count from 1: an
    // added group is given its new place, a removed one its old place, and a moved one both. A
    // rename is reported under the old name. In the waypoint case, index [1][3] is the Y axis and
    // the slot of WP 1.
    const struct {
        const char* Name;
        std::function<void(MissionContent&)> Edit;
        std::vector<std::string> Lines;
    } cases[] = {
        {"a field",
         [](MissionContent& m) { m.FGs[2].ShipType = 2; },
         {"FG 3 \"Blue\": ShipType X-wing \xe2\x86\x92 Y-wing"}},
        {"a waypoint",
         [](MissionContent& m) { m.FGs[0].WP[1][3] = 160; },
         {"FG 1 \"Red\": waypoints WP1 Y 0 \xe2\x86\x92 160"}},
        {"an insert",
         [](MissionContent& m) {
             // Copies Gold except for the name, so the diff has to see a new group beside Gold
             // although the two are otherwise equal.
             FlightGroup gold = m.FGs[1];
             gold.Name.assign("Alpha");
             m.FGs.insert(m.FGs.begin() + 1, gold);
         },
         {"FG 2 \"Alpha\" added"}},
        {"a delete", [](MissionContent& m) { m.FGs.erase(m.FGs.begin()); }, {"FG 1 \"Red\" removed"}},
        {"a move",
         [](MissionContent& m) {
             // Taken as a copy, because the erase shifts the remaining groups down into its place.
             const FlightGroup red = m.FGs[0];
             m.FGs.erase(m.FGs.begin());
             m.FGs.push_back(red);
         },
         {"FG 1 \"Red\" moved to 5"}},
        {"a rename in place",
         [](MissionContent& m) { m.FGs[3].Name.assign("Grey"); },
         {"FG 4 \"Green\": Name Green \xe2\x86\x92 Grey"}},
        {"the header",
         [](MissionContent& m) { m.Header.EndMessage1.assign("Well done"); },
         {"header: EndMessage1 \"\" \xe2\x86\x92 Well done"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        const TempDirectory dir;
        // Squadrons builds equal missions on each call, so the edit is the only difference between
        // the two files.
        MissionContent after = Squadrons();
        test.Edit(after);
        const auto result = RunCliWith({"diff", Write(dir, "a.xwi", Squadrons()), Write(dir, "b.xwi", after)});
        EXPECT_EQ(result.Status, ExitProblems) << result.Err;
        std::string expected;
        for (const std::string& line : test.Lines)
            expected += line + "\n";
        EXPECT_EQ(result.Out, expected);
    }
}

TEST(DocumentDiff, BriefingInstructionsByPageAndPlace)
{
    const TempDirectory dir;
    BriefingContent before = NewBriefingContent(MissionModel{});
    BriefingContent after = before;
    // Times are stored in tenths of a second, so 45 is printed as 4.5.
    after.Pages[0].Words[0] = 45; // the first instruction's time
    const std::vector<std::uint8_t> first = EncodeBriefing(before);
    dir.Write("a.brf", std::string(first.begin(), first.end()));
    const std::vector<std::uint8_t> bytes = EncodeBriefing(after);
    dir.Write("b.brf", std::string(bytes.begin(), bytes.end()));
    const auto result = RunCliWith({"diff", dir.File("a.brf"), dir.File("b.brf")});
    EXPECT_EQ(result.Status, ExitProblems);
    EXPECT_EQ(result.Out, "briefing page 1, instruction 1: time 0.0 \xe2\x86\x92 4.5\n");

    // An instruction put in is one line, not a change of every one after it.
    std::vector<BriefingInstruction> instructions = DecodePage(before.Pages[1]);
    // Index 1 is the second place, reported as instruction 2.
    instructions.insert(instructions.begin() + 1, BriefingInstruction{.Time = 5, .Code = WaitForClickCode});
    ASSERT_TRUE(EncodePage(instructions, after.Pages[1]));
    // Takes back the time change on the first page, so that the inserted instruction is the one
    // difference left against a.brf.
    after.Pages[0] = before.Pages[0];
    const std::vector<std::uint8_t> inserted = EncodeBriefing(after);
    dir.Write("c.brf", std::string(inserted.begin(), inserted.end()));
    EXPECT_EQ(RunCliWith({"diff", dir.File("a.brf"), dir.File("c.brf")}).Out, "briefing page 2, instruction 2 added\n");
}

TEST(DocumentDiff, ExitsZeroWhenEqualAndTwoOnAnError)
{
    const TempDirectory dir;
    const std::string a = Write(dir, "a.xwi", Squadrons());
    // Equal files print nothing at all, which lets a script rely on the status alone.
    const auto same = RunCliWith({"diff", a, a});
    EXPECT_EQ(same.Status, ExitOk);
    EXPECT_EQ(same.Out, "");
    // Three bytes are too few for a mission header, so this file exists but cannot be read.
    dir.Write("short.xwi", "abc");
    EXPECT_EQ(RunCliWith({"diff", a, dir.File("short.xwi")}).Status, ExitFailure);
    EXPECT_EQ(RunCliWith({"diff", a, dir.File("missing.brf")}).Status, ExitFailure);
    EXPECT_EQ(RunCliWith({"diff", a}).Status, ExitFailure);
}

} // namespace
} // namespace norvik
