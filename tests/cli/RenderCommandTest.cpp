/*
 * Runs norvik-cli render on missions and on named models and checks the SVG it writes. A test
 * first sets up a settings file through SettingsFile, since the drawing depends on it, then hands
 * the result of RunCliWith to Picture, whose parsed tree PathFrom and LinesIn search. Expected
 * coordinates are worked out from the map: 160 units are a kilometre, drawn as 32 pixels when the
 * map opens, and the picture's y runs downwards. The last two tests cover refused commands and
 * outputs that cannot be written.
 */
#include "CliTestFiles.h"
#include "EnvironmentVariables.h"
#include "XmlTree.h"

#include "model/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace norvik {
namespace {

using clitest::CliResult;
using clitest::RunCliWith;
using testing::ParseXml;
using testing::XmlElement;

// Points the settings at a file of the test's own for its life.
class SettingsFile {
public:
    // The file is written before the variable points to it. It lies in the test's temporary
    // folder, so each test declares dir first and the folder outlasts this object.
    SettingsFile(const TempDirectory& dir, const Settings& settings) : path_(dir.File("Norvik.ini"))
    {
        WriteSettings(path_, settings);
        testing::SetEnvironment("NORVIK_SETTINGS", path_);
    }
    // Clears the variable and does not put back an earlier value, so two of these must not be
    // alive at once: the first to go would take the setting from the other.
    ~SettingsFile() { testing::ClearEnvironment("NORVIK_SETTINGS"); }
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

private:
    std::string path_;
};

// The first index of WP is the axis, the second the slot; the third axis keeps what the group
// already had. The flag must be set too, or the point stays off.
void SetPoint(FlightGroup& fg, std::size_t slot, int x, int y)
{
    fg.WP[0][slot] = static_cast<std::int16_t>(x);
    fg.WP[1][slot] = static_cast<std::int16_t>(y);
    fg.WPEnabled[slot] = 1;
}

// Red, the player's X-wings: Start 1 at (1, 1) km, WP 1 at (2, 0), WP 2 at (3, 0) and the
// hyperspace point at (4, 1); an imperial Star Destroyer at (-2, -2) km with WP 1 off.
MissionContent SmallMission()
{
    MissionContent mission;
    FlightGroup red = clitest::MakeFlightGroup("Red", 1, 1);
    red.IFF = 1;
    // Slots 0, 3, 4 and 6 are Start 1, WP 1, WP 2 and the hyperspace point. Values are kilometres
    // × 160, as 480 for 3 km.
    SetPoint(red, 0, 160, 160);
    SetPoint(red, 3, 320, 0);
    SetPoint(red, 4, 480, 0);
    SetPoint(red, 6, 640, 160);
    mission.FGs.push_back(red);
    FlightGroup destroyer = clitest::MakeFlightGroup("Big", 16, 0);
    destroyer.IFF = 2;
    SetPoint(destroyer, 0, -320, -320);
    mission.FGs.push_back(destroyer);
    return mission;
}

// EXPECT is used because gtest's ASSERT needs a function that returns void. For bad XML the caller
// gets an empty element, so its own checks fail and no empty optional is dereferenced.
XmlElement Picture(const CliResult& result)
{
    EXPECT_EQ(result.Status, ExitOk) << result.Err;
    const std::optional<XmlElement> root = ParseXml(result.Out);
    EXPECT_TRUE(root) << "not well-formed XML";
    return root.value_or(XmlElement{});
}

// The blank added after start closes the second number, so "417.5 207.5" cannot match a path
// beginning at 207.55. The pointer leads into root, which must outlive it; null means no path
// fits.
const XmlElement* PathFrom(const XmlElement& root, const std::string& start)
{
    for (const XmlElement* path : root.All("path"))
        if (path->Attribute("d").starts_with("M" + start + " "))
            return path;
    return nullptr;
}

// The number of lines drawn in the colour, over all paths.
int LinesIn(const XmlElement& root, const std::string& colour)
{
    // Each L in the path data draws one line and a move draws none, so a polyline of n vertices
    // counts n - 1.
    int lines = 0;
    for (const XmlElement* path : root.All("path"))
        if (path->Attribute("stroke") == colour)
            for (const char c : path->Attribute("d"))
                lines += c == 'L';
    return lines;
}

TEST(RenderCommand, DrawsTheMapAsItFirstOpensWithTheSettingsSwitches)
{
    TempDirectory dir;
    Settings settings;
    settings.DefaultWPs = OpeningWaypoints::All;
    const SettingsFile file(dir, settings);
    const std::string mission = clitest::WriteMission(dir, "small.xwi", SmallMission());
    const XmlElement root = Picture(RunCliWith({"render", mission, "--view", "XY", "-o", "-"}));

    EXPECT_EQ(root.Attribute("width"), "769");
    EXPECT_EQ(root.Attribute("height"), "477");
    // The middle is (385, 239) and a kilometre 32 pixels: WP 1 lies at (449, 239).
    bool wp1Square = false;
    // WP 1 is a square of 2 pixels round (449.5, 239.5). One match among the polygons is enough,
    // since other shapes are drawn as well.
    for (const XmlElement* polygon : root.All("polygon"))
        wp1Square |= polygon->Attribute("points") == "448.5,240.5 450.5,240.5 450.5,238.5 448.5,238.5" &&
                     polygon->Attribute("fill") == "#95ff95";
    EXPECT_TRUE(wp1Square);

    // Start 1 at (1, 1) km is 385 + 32 = 417 across and 239 - 32 = 207 down; the ends of lines
    // gain half a pixel.
    const XmlElement* toWP1 = PathFrom(root, "417.5 207.5");
    ASSERT_TRUE(toWP1);
    EXPECT_EQ(toWP1->Attribute("d"), "M417.5 207.5 L449.5 239.5");
    EXPECT_EQ(toWP1->Attribute("stroke-dasharray"), "");
    const XmlElement* toWP2 = PathFrom(root, "449.5 239.5");
    ASSERT_TRUE(toWP2);
    EXPECT_EQ(toWP2->Attribute("stroke-dasharray"), "1 2");
    // WP 2 at 3 km is 385 + 96 = 481 across, and the hyperspace point at 4 km is 385 + 128 = 513.
    const XmlElement* toHyp = PathFrom(root, "481.5 239.5");
    ASSERT_TRUE(toHyp);
    EXPECT_EQ(toHyp->Attribute("d"), "M481.5 239.5 L513.5 207.5");
    EXPECT_EQ(toHyp->Attribute("stroke"), "#ffffff");
    EXPECT_EQ(toHyp->Attribute("stroke-dasharray"), "4 2");

    // Joining each text with its place checks both together: Red's name stands at 210, 3 pixels
    // below its start at 207.
    std::vector<std::string> labels;
    for (const XmlElement* text : root.All("text"))
        labels.push_back(text->Text + "@" + text->Attribute("x") + "," + text->Attribute("y"));
    for (const char* label : {"   Red@417,210", "  w 1 Red@449,242", "  HYP Red@513,210", "p@414,222"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;

    // The Star Destroyer's outline in imperial red, less its 17 pen-up starts, and the grid.
    EXPECT_EQ(LinesIn(root, "#ff0000"), 86 - 17);
    EXPECT_GT(LinesIn(root, "#7d3b39"), 0) << "the kilometre-0 grid lines";
}

TEST(RenderCommand, CentreZoomAndSizeChooseThePartOfTheMapShown)
{
    TempDirectory dir;
    const SettingsFile file(dir, Settings{});
    const std::string mission = clitest::WriteMission(dir, "small.xwi", SmallMission());
    // The centre is given in map units, across then up: 160 brings X 1 km to the middle, and in
    // the XZ view the 0 is a height.
    const XmlElement root = Picture(RunCliWith(
        {"render", mission, "--view", "XZ", "--zoom", "64", "--centre", "160,0", "--size", "200x100", "-o", "-"}));
    EXPECT_EQ(root.Attribute("width") + "x" + root.Attribute("height"), "200x100");
    // Start 1 at X 1 km, Z 0 lies in the middle (101, 51) of the 202 × 102 frame.
    const std::vector<const XmlElement*> texts = root.All("text");
    // The label keeps its three leading blanks, which the comparison must include. It stands at
    // 54, 3 pixels below the middle row 51.
    const auto red = std::find_if(texts.begin(), texts.end(), [](const XmlElement* t) { return t->Text == "   Red"; });
    ASSERT_NE(red, texts.end());
    EXPECT_EQ((*red)->Attribute("x") + "," + (*red)->Attribute("y"), "101,54");
}

TEST(RenderCommand, TheSettingsChooseTheLabelsAndTheModelsVersion)
{
    TempDirectory dir;
    Settings settings;
    // GhostText shows in the label's colour checked below, XWVersion in the number of outline
    // lines.
    settings.GhostText = true;
    settings.XWVersion = GameEdition::Dos;
    const SettingsFile file(dir, settings);
    MissionContent content;
    FlightGroup cruiser = clitest::MakeFlightGroup("Home", 13, 0);
    cruiser.WPEnabled[0] = 1;
    content.FGs.push_back(cruiser);
    const std::string mission = clitest::WriteMission(dir, "cruiser.xwi", content);
    const XmlElement root = Picture(RunCliWith({"render", mission, "--view", "YZ", "--zoom", "400", "-o", "-"}));
    ASSERT_FALSE(root.All("text").empty());
    EXPECT_EQ(root.All("text").front()->Attribute("fill"), "#3d3b38");
    // The DOS cruiser: 72 vertices in 6 polylines.
    EXPECT_EQ(LinesIn(root, "#00ff00"), 72 - 6);
}

TEST(RenderCommand, DrawsOneModelWithItsProgramme)
{
    TempDirectory dir;
    const SettingsFile file(dir, Settings{});
    struct Case {
        const char* name;
        const char* version;
        int outlineLines;
        int silverLines;
    };
    // Fitted to 600 pixels the cruisers are above zoom 100, so they show every detail.
    const Case cases[] = {{"Calamari Cruiser", "dos", 72 - 6, 4}, {"calamari", "win95", 151 - 16, 4 + 3}};
    // Part of a model's name in another case is enough: "calamari" finds "Calamari Cruiser". The
    // outlines come to 72 - 6 = 66 lines for dos and 151 - 16 = 135 for win95.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const XmlElement root =
            Picture(RunCliWith({"render", "--model", c.name, "--version", c.version, "--view", "XY", "-o", "-"}));
        EXPECT_EQ(LinesIn(root, "#00ff00"), c.outlineLines);
        EXPECT_EQ(LinesIn(root, "#c0c0c0"), c.silverLines);
    }

    const std::string out = dir.File("destroyer.svg");
    const CliResult written =
        RunCliWith({"render", "--model", "destroyer", "--view", "YZ", "--zoom", "100", "--size", "300x200", "-o", out});
    EXPECT_EQ(written.Status, ExitOk) << written.Err;
    // The file's text is wrapped in a successful result so that Picture can check it like output
    // from -o -.
    const XmlElement root = Picture({ExitOk, dir.Read("destroyer.svg"), ""});
    EXPECT_EQ(root.Attribute("width"), "300");
    // When -o names a file, Out carries its path and size in bytes in place of the picture.
    EXPECT_EQ(written.Out, out + ": " + std::to_string(dir.Read("destroyer.svg").size()) + " bytes written.\n");
}

TEST(RenderCommand, RefusesWhatItCannotDraw)
{
    TempDirectory dir;
    const SettingsFile file(dir, Settings{});
    const std::string mission = clitest::WriteMission(dir, "m.xwi", clitest::FlyableMission());
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Zoom 1001 and centre 32768 lie one step over their limits, and -2147483648 is the lowest
    // 32-bit value. A zero width and an oversized picture get the same message as a malformed
    // size.
    const Case cases[] = {
        {{"render", mission, "-o", "-"}, "norvik-cli render: choose the view with --view XY, XZ or YZ.\n"},
        {{"render", mission, "--view", "XY"}, "norvik-cli render: name the SVG file to write with -o.\n"},
        {{"render", "--view", "XY", "-o", "-"},
         "norvik-cli render: name one mission or briefing file, or one model with --model.\n"},
        {{"render", mission, "--view", "ZX", "-o", "-"}, "norvik-cli render: --view takes XY, XZ or YZ.\n"},
        {{"render", mission, "--view", "XY", "--zoom", "1001", "-o", "-"},
         "norvik-cli render: the map's zoom lies between 4 and 1000.\n"},
        {{"render", mission, "--view", "XY", "--size", "0x10", "-o", "-"},
         "norvik-cli render: --size takes width and height in pixels, as 769x477.\n"},
        {{"render", "--model", "destroyer", "--view", "XY", "--size", "100000x100000", "-o", "-"},
         "norvik-cli render: --size takes width and height in pixels, as 769x477.\n"},
        {{"render", mission, "--view", "XY", "--centre", "32768,0", "-o", "-"},
         "norvik-cli render: --centre takes two whole numbers of map units from -32768 to 32767, across and up, "
         "as 160,-320.\n"},
        {{"render", mission, "--view", "XY", "--centre", "0,-2147483648", "-o", "-"},
         "norvik-cli render: --centre takes two whole numbers of map units from -32768 to 32767, across and up, "
         "as 160,-320.\n"},
        {{"render", mission, "--view", "XY", "-o", mission},
         "norvik-cli render: -o names the file being drawn; the picture would replace it, so name another file.\n"},
        {{"render", mission, "--view", "XY", "--version", "dos", "-o", "-"},
         "norvik-cli render: --version is for a model; a mission's map follows the settings' XWVersion.\n"},
        {{"render", "--model", "tie", "--view", "XY", "-o", "-"},
         "norvik-cli render: no model is called \"tie\"; the models are \"Container\", \"Freighter\", "
         "\"Calamari Cruiser\", \"Nebulon B Frigate\", \"Corellian Corvette\", \"Imperial Star Destroyer\".\n"},
        {{"render", dir.File("m.xfg"), "--view", "XY", "-o", "-"},
         dir.File("m.xfg") + ": render draws no files of this kind; it draws .xwi, .brf.\n"},
        {{"render", mission, "--view", "XY", "--grid", "-o", "-"},
         "norvik-cli render: \"--grid\" is no option of render; see norvik-cli --help.\n"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCliWith(c.args);
        EXPECT_EQ(result.Status, ExitFailure);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, c.message);
    }
    const CliResult missing = RunCliWith({"render", dir.File("none.xwi"), "--view", "XY", "-o", "-"});
    EXPECT_EQ(missing.Status, ExitFailure);
    EXPECT_NE(missing.Err.find("none.xwi"), std::string::npos);
    // One case above gave the mission itself to -o, so its bytes are compared with a fresh
    // encoding to show that the refusal came before anything was written.
    EXPECT_EQ(dir.Read("m.xwi"), clitest::MissionBytes(clitest::FlyableMission()));
}

TEST(RenderCommand, AnOutputItCannotWriteFailsAndLeavesWhatWasThere)
{
    TempDirectory dir;
    const SettingsFile file(dir, Settings{});
    const std::string readOnly = dir.File("kept.svg");
    dir.Write("kept.svg", "old");
    // The owner may read but not write, so the second output below exists and cannot be replaced,
    // while the first fails for want of its folder.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    for (const std::string& out : {dir.File("no folder/x.svg"), readOnly}) {
        const CliResult result = RunCliWith({"render", "--model", "container", "--view", "XY", "-o", out});
        EXPECT_EQ(result.Status, ExitFailure) << out;
        EXPECT_EQ(result.Out, "") << out;
        EXPECT_TRUE(result.Err.starts_with(out + ": ")) << result.Err;
    }
    // The old text shows that the file was not emptied before the failure; the check after it,
    // that the missing folder was not created on the way.
    EXPECT_EQ(dir.Read("kept.svg"), "old");
    EXPECT_FALSE(std::filesystem::exists(dir.File("no folder")));
}

} // namespace
} // namespace norvik
