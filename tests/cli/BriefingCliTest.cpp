/*
 * Tests how the command line handles briefing files: info as JSON and as text, resave, and the
 * refusal by check. The tests share one briefing built in memory with values at the edges of its
 * fields. Each test encodes it into a temporary folder of its own, runs the command in-process and
 * compares the status and the two output streams. The expected numbers therefore follow from what
 * EdgeBriefing sets, and a change there has to be carried into the tests that read it.
 */
#include "CliTestFiles.h"
#include "FileHelpers.h"
#include "cli/JsonValue.h"

#include "briefing/BriefingFile.h"
#include "briefing/NewBriefing.h"
#include "model/MissionModel.h"

#include <gtest/gtest.h>

namespace norvik {
namespace {

using clitest::CliResult;
using clitest::RunCliWith;
using norvik::JsonValue;
using norvik::ParseJson;

// A briefing with three coordinate sets, a Latin-1 name, a negative coordinate, a large
// unsigned word, a highlighted text and a tag.
BriefingContent EdgeBriefing()
{
    MissionModel mission;
    FlightGroup fg = MissionModel::TemplateFG();
    fg.Name.assign("Gr\xFCn");
    fg.ShipType = 18;
    fg.WP[0][0] = -320;
    fg.WP[1][0] = 160;
    mission.MissionFGs = {fg};
    BriefingContent content = NewBriefingContent(mission);
    content.Settings.CoordSetCount = 3;
    // Changed in the third set alone, so a mix-up of the sets shows: the first set still ends in
    // 0, the third in 7.
    content.MapFGs[0].Coords[2].Third = 7;
    content.MapFGs[0].Word4 = -2;
    // The largest unsigned 16-bit value; read as a signed word it would come out as -1.
    content.Pages[0].RunningTime = 65535;
    content.Texts[0].Chars[0] = 'H';
    content.Texts[0].Chars[1] = 'i';
    // Marks the "i" of "Hi" and not the "H", so the highlight list reads 0, 1 and its order can be
    // seen.
    content.Texts[0].Highlight[1] = 1;
    content.Tags[2] = "Here";
    return content;
}

std::string WriteBriefing(const TempDirectory& dir, const std::string& name, const BriefingContent& content)
{
    testfiles::WriteBytes(dir.File(name), EncodeBriefing(content));
    return dir.File(name);
}

// Follows each value from EdgeBriefing through the encoder, the reader and the JSON writer. Whole
// key lists are compared, so a section or field that is added, lost or moved fails the test.
TEST(BriefingCli, InfoJsonGivesEverySectionWithStoredNumbers)
{
    TempDirectory dir;
    const CliResult result = RunCliWith({"info", WriteBriefing(dir, "B1M1.BRF", EdgeBriefing()), "--json"});
    ASSERT_EQ(result.Status, ExitOk) << result.Err;
    const JsonValue json = ParseJson(result.Out);
    EXPECT_EQ(json.Keys, (std::vector<std::string>{"header", "mapFlightGroups", "layoutBlocks", "pages", "mapSettings",
                                                   "TextPrefix", "tags", "texts"}));
    EXPECT_EQ(json["header"].Keys, (std::vector<std::string>{"FormatCode", "MapFGCount", "CoordSetCount"}));
    EXPECT_EQ(json["header"]["MapFGCount"].Number, 1);
    EXPECT_EQ(json["header"]["CoordSetCount"].Number, 3);

    const JsonValue& fg = json["mapFlightGroups"][0];
    EXPECT_EQ(fg.Keys, (std::vector<std::string>{"ShipType", "IFF", "Word4", "Word6", "Name", "coords", "title"}));
    // The flight group was given type 18 in the mission; the briefing shows the same craft as 25,
    // and the title below still names it B-W.
    EXPECT_EQ(fg["ShipType"].Number, 25);
    EXPECT_EQ(fg["Word4"].Number, -2);
    EXPECT_EQ(fg["Name"].Text, "Gr\u00FCn");
    // Fatal on a wrong count, because the lines below index into the list.
    ASSERT_EQ(fg["coords"].Items.size(), 3u);
    // X stays -320, but the Y of 160 set on the flight group appears as -160: the sign of Y
    // differs between the mission and the briefing map.
    EXPECT_EQ(fg["coords"][0].Numbers(), (std::vector<long long>{-320, -160, 0}));
    EXPECT_EQ(fg["coords"][2].Numbers(), (std::vector<long long>{-320, -160, 7}));
    EXPECT_EQ(fg["title"].Text, "B-W Gr\u00FCn");

    EXPECT_EQ(json["layoutBlocks"][0].Numbers().size(), 25u);
    const JsonValue& page = json["pages"][0];
    EXPECT_EQ(page["RunningTime"].Number, 65535);
    EXPECT_EQ(page["Words"].Numbers(), (std::vector<long long>{0, 11, 1, 0, 12, 2, 9999, 41}));
    ASSERT_EQ(page["instructions"].Items.size(), 3u);
    const JsonValue& title = page["instructions"][0];
    EXPECT_EQ(title.Keys, (std::vector<std::string>{"Time", "Code", "Arg", "X", "Y", "line"}));
    EXPECT_EQ(title["line"].Text, "0            Title Text:           \"Hi\"");
    EXPECT_EQ(page["instructions"][2]["line"].Text, "<end marker>");

    EXPECT_EQ(json["mapSettings"].Numbers(), (std::vector<long long>{0, 0, 0, 0}));
    ASSERT_EQ(json["tags"].Items.size(), 32u);
    EXPECT_EQ(json["tags"][2].Text, "Here");
    ASSERT_EQ(json["texts"].Items.size(), 32u);
    EXPECT_EQ(json["texts"][0]["text"].Text, "Hi");
    EXPECT_EQ(json["texts"][0]["highlight"].Numbers(), (std::vector<long long>{0, 1}));
    EXPECT_EQ(json["texts"][9]["text"].Text, ">MISSION COMPLETION HINTS");
    // Text 3 has no highlight set by EdgeBriefing, and its list is empty rather than a row of
    // zeros.
    EXPECT_TRUE(json["texts"][3]["highlight"].Numbers().empty());
}

// The text form is searched for parts, not compared whole, so its layout may grow around them.
TEST(BriefingCli, InfoTextShowsEachPageWithItsDisplayLines)
{
    TempDirectory dir;
    const CliResult result = RunCliWith({"info", WriteBriefing(dir, "b.brf", EdgeBriefing())});
    ASSERT_EQ(result.Status, ExitOk) << result.Err;
    // Running time is in tenths of a second, so 65535 reads 6553.5 s. Tags are numbered from 0 and
    // texts from 1: tag 2 is listed as 2, but the text at index 9 as 10.
    for (const char* part : {"1 map flight groups", "B-W Gr\u00FCn", "Page 1: Icons on Map, running time 6553.5 s",
                             "Page 2: Full page of Text", "  0            Title Text:           \"Hi\"\n",
                             "  <end marker>\n", "  2  Here\n", "  10  >MISSION COMPLETION HINTS\n"})
        EXPECT_NE(result.Out.find(part), std::string::npos) << part << "\n" << result.Out;
}

TEST(BriefingCli, ABriefingBeyondTheRoomIsRefusedNamingTheFile)
{
    TempDirectory dir;
    std::vector<std::uint8_t> bytes = EncodeBriefing(EdgeBriefing());
    // Puts 6 into the 16-bit coordinate set count at byte 4. The file keeps its length for three
    // sets, yet the message speaks of the count, so the count is judged before the length.
    testfiles::Put16(bytes, 4, 6);
    testfiles::WriteBytes(dir.File("wide.brf"), bytes);
    // The refusal has to be the same in both forms, with nothing on the output stream that a
    // reader could take for a result.
    for (const bool json : {false, true}) {
        std::vector<std::string> args = {"info", dir.File("wide.brf")};
        if (json)
            args.push_back("--json");
        const CliResult result = RunCliWith(args);
        EXPECT_EQ(result.Status, ExitFailure);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err,
                  dir.File("wide.brf") + ": the coordinate set count is 6; a map flight group holds at most 5.\n");
    }
}

TEST(BriefingCli, ResaveWritesTheBriefingBackByteForByte)
{
    TempDirectory dir;
    const std::vector<std::uint8_t> original = EncodeBriefing(EdgeBriefing());
    testfiles::WriteBytes(dir.File("in.BRF"), original);
    // The upper-case ending of the input also covers that the file kind is found without regard to
    // case.
    const CliResult result = RunCliWith({"resave", dir.File("in.BRF"), dir.File("out.brf")});
    ASSERT_EQ(result.Status, ExitOk) << result.Err;
    EXPECT_EQ(result.Out, dir.File("out.brf") + ": " + std::to_string(original.size()) + " bytes written.\n");
    EXPECT_EQ(testfiles::ReadBytes(dir.File("out.brf")), original);

    // An input that cannot be read must not leave an output file behind, not even an empty one.
    const CliResult missing = RunCliWith({"resave", dir.File("none.brf"), dir.File("out2.brf")});
    EXPECT_EQ(missing.Status, ExitFailure);
    EXPECT_FALSE(dir.Exists("out2.brf"));
}

// The briefing comes first on purpose: its refusal goes to the error stream and sets the failure
// status, while the mission after it is still checked and reported.
TEST(BriefingCli, CheckRefusesABriefingAndGoesOnWithTheMissions)
{
    TempDirectory dir;
    const std::string briefing = WriteBriefing(dir, "b.BRF", EdgeBriefing());
    const std::string mission = clitest::WriteMission(dir, "m.xwi", clitest::FlyableMission());
    const CliResult result = RunCliWith({"check", briefing, mission});
    EXPECT_EQ(result.Status, ExitFailure);
    EXPECT_EQ(result.Out, mission + ": Seems Ok.\n");
    EXPECT_EQ(result.Err, briefing + ": is a briefing file; the check is for missions (.xwi). See norvik-cli info " +
                              briefing + ".\n");
}

} // namespace
} // namespace norvik
