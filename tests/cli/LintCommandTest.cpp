/*
 * Runs norvik-cli lint on small missions and briefings in a temporary folder and compares the exit
 * status, the output and the error text. SetUp writes the files afresh for each test of the
 * fixture; a test then names some of them to RunCliWith, and lint itself looks beside each for the
 * partner with the same base name. The status tells the outcomes apart: 0 for no problem, 1 for
 * problems found, 2 for a file or command line it cannot use.
 */
#include "CliTestFiles.h"
#include "briefing/BriefingFile.h"
#include "briefing/BriefingInstructions.h"
#include "cli/JsonValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norvik {
namespace {

using clitest::MakeFlightGroup;
using clitest::RunCliWith;
using clitest::WriteMission;

// A mission whose second group targets a group that is not there, with its briefing
// beside it under the game's upper-case name; the briefing boxes a map group it lacks.
// A clean mission and briefing, and a briefing whose mission is elsewhere.
class LintFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        MissionContent faulty;
        faulty.FGs = {MakeFlightGroup("Red", 1, 1), MakeFlightGroup("Gold", 4, 0)};
        // Targets count from 0 and messages from 1, so 5 is reported as FG 6; the two groups here
        // are 0 and 1.
        faulty.FGs[1].Target1 = 5;
        WriteMission(dir, "faulty.xwi", faulty);
        // Names and craft repeat those of the mission, so matching the two files adds no problem
        // and the box on map group 7 is the one fault reported for this briefing.
        WriteBriefing("FAULTY.BRF", {{"Red", 1}, {"Gold", 4}}, 7);

        MissionContent clean;
        clean.FGs = {MakeFlightGroup("Red", 1, 1)};
        WriteMission(dir, "clean.xwi", clean);
        WriteBriefing("clean.brf", {{"Red", 1}}, 0);

        // No alone.xwi is written here, so "Nobody" goes unreported until a test adds that
        // mission.
        WriteBriefing("alone.brf", {{"Nobody", 1}}, 0);
        dir.Write("broken.xwi", std::string(10, '\0'));
    }

    void WriteBriefing(const std::string& name, const std::vector<std::pair<std::string, std::uint16_t>>& groups,
                       int boxed) const
    {
        BriefingContent briefing;
        for (const auto& [groupName, type] : groups) {
            BriefingMapFG fg;
            fg.Name.assign(groupName);
            fg.ShipType = type;
            briefing.MapFGs.push_back(fg);
        }
        BriefingPage page;
        // The box stands at time 10, in tenths of a second, which lint reports as 1 s. The second
        // entry closes the page.
        EncodePage({{10, FirstBoxCode, static_cast<std::int16_t>(boxed), 0, 0}, {EndTime, EndMarkerCode, 0, 0, 0}},
                   page);
        briefing.Pages = {page};
        const std::vector<std::uint8_t> bytes = EncodeBriefing(briefing);
        dir.Write(name, std::string(bytes.begin(), bytes.end()));
    }

    TempDirectory dir;
};

TEST_F(LintFiles, PrintsEachFaultOfTheMissionAndTheBriefingBesideIt)
{
    const std::string mission = dir.File("faulty.xwi");
    const std::string briefing = dir.File("FAULTY.BRF");
    const std::string faultLines =
        mission + ": FG 2 \"Gold\": primary target FG 6 does not exist (the mission has 2 flight groups)\n" + briefing +
        ": page 1, instruction 1 (at 1 s): boxes map FG 7, which does not exist (the briefing has 2 map flight "
        "groups)\n";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    // Problems come out in the order the files are reached: a mission is followed by its briefing,
    // and naming the briefing first turns the two lines round. A file named again, or already
    // reached through its partner, adds nothing.
    const Case cases[] = {
        {"clean mission and briefing", {dir.File("clean.xwi")}, 0, ""},
        {"mission with its briefing found beside it", {mission}, 1, faultLines},
        {"briefing named as well is linted once", {mission, briefing, mission}, 1, faultLines},
        {"briefing named first",
         {briefing, mission},
         1,
         briefing +
             ": page 1, instruction 1 (at 1 s): boxes map FG 7, which does not exist (the briefing has 2 map flight "
             "groups)\n" +
             mission + ": FG 2 \"Gold\": primary target FG 6 does not exist (the mission has 2 flight groups)\n"},
        {"briefing without a mission is not matched", {dir.File("alone.brf")}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = RunCliWith([&] {
            std::vector<std::string> args{"lint"};
            args.insert(args.end(), c.args.begin(), c.args.end());
            return args;
        }());
        EXPECT_EQ(result.Status, c.status);
        EXPECT_EQ(result.Out, c.out);
        EXPECT_EQ(result.Err, "");
    }
}

TEST_F(LintFiles, MatchesABriefingAgainstTheMissionBesideIt)
{
    // The command below names the briefing alone; lint finds this new mission beside it, whose one
    // group is Red, and so can report the map group "Nobody".
    dir.Write("alone.xwi", clitest::MissionBytes([] {
                  MissionContent mission;
                  mission.FGs = {MakeFlightGroup("Red", 1, 1)};
                  return mission;
              }()));
    const auto result = RunCliWith({"lint", dir.File("alone.brf")});
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Out, dir.File("alone.brf") +
                              ": map FG 0 \"Nobody\": matches no flight group or object of the mission by name and "
                              "craft\n");
}

// A folder and files named beyond ASCII: the briefing still finds its mission, and each file
// named twice, or found beside the other, is linted once.
TEST_F(LintFiles, NamesBeyondAsciiAreMatchedAndLintedOnce)
{
    MissionContent mission;
    mission.FGs = {MakeFlightGroup("Red", 1, 1)};
    // The escapes are UTF-8 for é in the folder and Ω in the file names; the extensions also
    // differ in case, .XWI against .brf.
    const std::string missionPath = WriteMission(dir, "Missions \xC3\xA9/\xCE\xA9.XWI", mission);
    WriteBriefing("Missions \xC3\xA9/\xCE\xA9.brf", {{"Nobody", 1}}, 0);
    const std::string briefingPath = dir.File("Missions \xC3\xA9/\xCE\xA9.brf");
    const auto result = RunCliWith({"lint", briefingPath, missionPath, briefingPath});
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Out, briefingPath + ": map FG 0 \"Nobody\": matches no flight group or object of the mission by "
                                         "name and craft\n");
    EXPECT_EQ(result.Err, "");
}

TEST_F(LintFiles, AFileItCannotReadOrDoesNotKnowExitsWithTwoAfterTheOthers)
{
    // The two files that fail come first, so the fault of faulty.xwi in the output shows that lint
    // went on past them. Status 2 then outranks the 1 which that fault alone would give.
    const auto result = RunCliWith({"lint", dir.File("broken.xwi"), dir.File("notes.txt"), dir.File("faulty.xwi")});
    EXPECT_EQ(result.Status, 2);
    EXPECT_NE(result.Out.find("primary target FG 6 does not exist"), std::string::npos);
    EXPECT_NE(result.Err.find(dir.File("broken.xwi") + ": "), std::string::npos);
    EXPECT_NE(result.Err.find(dir.File("notes.txt") + ": is neither a mission (.xwi) nor a briefing (.brf).\n"),
              std::string::npos);
    EXPECT_EQ(RunCliWith({"lint"}).Status, 2);
    // An option does not count as a file, so --json alone is refused like an empty list.
    EXPECT_EQ(RunCliWith({"lint", "--json"}).Status, 2);
}

TEST_F(LintFiles, JsonListsEveryFileWithItsProblems)
{
    const auto result = RunCliWith({"lint", "--json", dir.File("faulty.xwi"), dir.File("clean.xwi")});
    EXPECT_EQ(result.Status, 1);
    const norvik::JsonValue json = norvik::ParseJson(result.Out);
    const norvik::JsonValue& files = json["files"];
    // Two files are named but each brings its briefing: the faulty mission, its briefing, then the
    // clean pair. The assertion ends the test on a wrong count, as indexing beyond the list would
    // throw.
    ASSERT_EQ(files.Items.size(), 4u);
    EXPECT_EQ(files[0]["file"].Text, dir.File("faulty.xwi"));
    EXPECT_EQ(files[0]["kind"].Text, "mission");
    const norvik::JsonValue& target = files[0]["problems"][0];
    EXPECT_EQ(target["subject"].Text, "flightGroup");
    // The index counts from 0 while the text in "where" counts from 1, so group 1 is "FG 2".
    EXPECT_EQ(target["index"].Number, 1);
    EXPECT_EQ(target["where"].Text, "FG 2 \"Gold\"");
    EXPECT_EQ(target["message"].Text, "primary target FG 6 does not exist (the mission has 2 flight groups)");
    EXPECT_EQ(files[1]["kind"].Text, "briefing");
    const norvik::JsonValue& box = files[1]["problems"][0];
    EXPECT_EQ(box["subject"].Text, "instruction");
    EXPECT_EQ(box["index"].Number, 0);
    EXPECT_EQ(box["instruction"].Number, 0);
    EXPECT_TRUE(files[2]["problems"].Items.empty());
    EXPECT_TRUE(files[3]["problems"].Items.empty());
}

TEST(LintHelp, TheHelpDescribesTheCommand)
{
    const auto result = RunCliWith({"--help"});
    EXPECT_NE(result.Out.find("norvik-cli lint FILE... [--json]"), std::string::npos);
}

} // namespace
} // namespace norvik
