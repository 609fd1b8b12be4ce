/*
 * Draws frames of one small briefing through norvik-cli render and reads them back as SVG. Each
 * test writes the same file with WriteBriefing into its own temporary folder and runs the command
 * with -o -, so that the picture arrives in Out. The expected texts and shapes follow from the
 * times and places in that briefing, so a change to its events changes the numbers in the tests.
 */
#include "CliTestFiles.h"
#include "FileHelpers.h"
#include "XmlTree.h"

#include "briefing/BriefingFile.h"
#include "briefing/BriefingInstructions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norvik {
namespace {

using clitest::CliResult;
using clitest::RunCliWith;
using testing::ParseXml;
using testing::XmlElement;

// One map page of 3 seconds: "Red" at (160, 0) boxed at time 0, the tag "Rebels!" placed
// at 1 second, the zoom going to 32 at 2 seconds.
std::string WriteBriefing(const TempDirectory& dir)
{
    BriefingContent content;
    BriefingMapFG red;
    red.Name.assign("Red");
    red.ShipType = 1;
    red.IFF = 1;
    red.Coords[0] = {160, 0, 0};
    content.MapFGs = {red};
    content.Tags[0] = "Rebels!";
    BriefingPage page;
    page.RunningTime = 30;
    // Each entry is a time in tenths of a second, an instruction code and its operands, in rising
    // order of time; the end marker closes the page.
    EncodePage({{0, 22, 0, 0, 0}, {10, 27, 0, -160, 0}, {20, 16, 0, 32, 32}, {EndTime, EndMarkerCode, 0, 0, 0}}, page);
    content.Pages = {page};
    testfiles::WriteBytes(dir.File("b.brf"), EncodeBriefing(content));
    return dir.File("b.brf");
}

// Gathers all the texts, so that one comparison shows both that the expected words are drawn and
// that no others are.
std::vector<std::string> Texts(const XmlElement& svg)
{
    std::vector<std::string> texts;
    for (const XmlElement* text : svg.All("text"))
        texts.push_back(text->Text);
    return texts;
}

TEST(RenderBriefing, DrawsThePreviewAtTheTime)
{
    TempDirectory dir;
    const std::string file = WriteBriefing(dir);
    // Time 7 is 0.7 seconds, before the tag comes at 10, so the name that --names asks for is the
    // only text.
    const CliResult early = RunCliWith({"render", file, "--page", "1", "--at", "7", "--names", "-o", "-"});
    ASSERT_EQ(early.Status, 0) << early.Err;
    const std::optional<XmlElement> svg = ParseXml(early.Out);
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->Attribute("width"), "611");
    EXPECT_EQ(Texts(*svg), std::vector<std::string>{". Red"});
    // In the points below, 329.5 and 345.5 average 337.5, which is 305 + 32 and half a pixel;
    // 166.5 and 186.5 average 176.5, the centre row and half a pixel.
    ASSERT_EQ(svg->All("polygon").size(), 1u);
    // The box, settled twelve events after it was placed again at time 0, round the group 32 pixels right of the centre
    // (305, 176).
    EXPECT_EQ(svg->All("polygon")[0]->Attribute("points"), "329.5,166.5 345.5,166.5 345.5,186.5 329.5,186.5");
    EXPECT_EQ(svg->All("polygon")[0]->Attribute("stroke"), "#ff0000");

    // Time 900 lies far beyond the running time of 30 and still gives a frame, with the tag
    // written in full. Without --names the text "Red" is absent, and --scale 200, a percentage,
    // shows up as scale(2).
    const CliResult late = RunCliWith(
        {"render", file, "--page", "1", "--at", "900", "--scale", "200", "--size", "300x200", "--low-res", "-o", "-"});
    ASSERT_EQ(late.Status, 0) << late.Err;
    const std::optional<XmlElement> last = ParseXml(late.Out);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Attribute("width"), "300");
    EXPECT_EQ(Texts(*last), std::vector<std::string>{"Rebels!"});
    EXPECT_NE(late.Out.find("scale(2)"), std::string::npos);
}

// --at takes the time as the preview's label shows it, in seconds with one decimal, or in
// ticks; the two spellings of one time draw one frame, the tag still being written.
TEST(RenderBriefing, TakesTheTimeInSecondsOrInTicks)
{
    TempDirectory dir;
    const std::string file = WriteBriefing(dir);
    const auto draw = [&](const std::string& at) {
        return RunCliWith({"render", file, "--page", "1", "--at", at, "-o", "-"});
    };
    // A leading zero is allowed: "02.5" is 2 × 10 + 5 = 25 ticks.
    for (const auto& [seconds, ticks] : {std::pair{"1.1", "11"}, std::pair{"0.0", "0"}, std::pair{"02.5", "25"}}) {
        const CliResult bySeconds = draw(seconds);
        ASSERT_EQ(bySeconds.Status, 0) << seconds << ": " << bySeconds.Err;
        EXPECT_EQ(bySeconds.Out, draw(ticks).Out) << seconds;
    }
    const std::optional<XmlElement> svg = ParseXml(draw("1.1").Out);
    ASSERT_TRUE(svg);
    // The tag is placed at tick 10; one tick later five of its seven characters are drawn.
    EXPECT_EQ(Texts(*svg), std::vector<std::string>{"Rebel"});
    // Neighbouring ticks must differ here, or the equal pairs above would also pass if the time
    // were ignored.
    EXPECT_NE(draw("1.1").Out, draw("1.2").Out);

    // The decimal form needs digits before the point and exactly one after it; signs, a comma, an
    // exponent and an empty value are refused too.
    for (const char* wrong : {"6.25", "6.", ".5", "-0.5", "-1", "+6.2", "6,2", "1e1", "6.x", ""}) {
        const CliResult refused = draw(wrong);
        EXPECT_EQ(refused.Status, 2) << wrong;
        EXPECT_EQ(refused.Err, "norvik-cli render: --at takes a time of 0 or more as the preview's label shows it, in "
                               "seconds with one decimal (6.2), or in tenths of a second (62).\n")
            << wrong;
    }
}

TEST(RenderBriefing, RefusesAMissingPageAndMissionOptions)
{
    TempDirectory dir;
    const std::string file = WriteBriefing(dir);
    struct Case {
        std::vector<std::string> Args;
        std::string Err;
    };
    // A complaint about what the file holds starts with its path, one about the command line with
    // the command's name.
    const Case cases[] = {
        {{"render", file, "--page", "2", "--at", "0", "-o", "-"},
         file + ": There is no page 2: the briefing has 1 page.\n"},
        {{"render", file, "--page", "1", "-o", "-"},
         "norvik-cli render: choose the briefing's page and time with --page N --at TIME.\n"},
        {{"render", file, "--page", "1", "--at", "0", "--view", "XY", "-o", "-"},
         "norvik-cli render: a briefing's frame takes --page, --at, --scale, --size, --names and --low-res, not "
         "--view, --zoom, --centre or --version.\n"},
        {{"render", dir.File("m.xwi"), "--view", "XY", "--names", "-o", "-"},
         "norvik-cli render: --page, --at, --scale, --names and --low-res are for a briefing (.brf).\n"},
        {{"render", file, "--page", "0", "--at", "0", "-o", "-"},
         "norvik-cli render: --page takes a page number counted from 1.\n"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCliWith(c.Args);
        EXPECT_EQ(result.Status, 2);
        EXPECT_EQ(result.Err, c.Err);
        EXPECT_EQ(result.Out, "");
    }
}

} // namespace
} // namespace norvik
