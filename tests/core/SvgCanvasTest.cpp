/*
 * Draws on an SvgCanvas through its canvas calls, parses the finished document back into elements
 * and compares their names, attributes and order, so spacing and attribute order in the text do
 * not matter. Pictures enter as a second SvgCanvas built from PNG bytes and an id, which then
 * serves as the source of CopyRect. The Base64 cases stand apart, but the icon test builds its
 * expected image link with the same function.
 */
#include "svg/SvgCanvas.h"
#include "svg/Base64.h"

#include "RecordingCanvas.h"
#include "XmlTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norvik {
namespace {

using testing::ParseXml;
using testing::XmlElement;

// 149 is 0x95, so this colour must appear in the document as #95ff95.
constexpr Rgb Green{149, 255, 149};
constexpr Rgb White{255, 255, 255};

// A document that does not parse is reported with its text and becomes an empty element. ASSERT
// macros cannot be used here because the function returns a value, so callers check the number of
// children before they index them.
XmlElement Parsed(const SvgCanvas& canvas)
{
    const std::optional<XmlElement> root = ParseXml(canvas.Document());
    EXPECT_TRUE(root) << canvas.Document();
    return root.value_or(XmlElement{});
}

// The header of a PNG of the icon sheet's size; the picture itself does not matter here.
std::vector<std::uint8_t> SheetHeader()
{
    // PNG stores sizes with the high byte first: 1 and 0xd8 make 256 + 216 = 472 for the width,
    // and 60 follows for the height. The icon test expects exactly these from Width and Height.
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0,  0, 0, 13, 'I', 'H', 'D',
                                  'R',  0,   0,   1,   0xd8, 0,    0,    0,    60, 8, 2, 0,  0,   0};
    return png;
}

TEST(SvgCanvas, LinesInOnePenJoinIntoPathsThroughThePixelCentres)
{
    SvgCanvas canvas(100, 50);
    canvas.SetPenColour(Green);
    canvas.MoveTo({1, 2});
    canvas.LineTo({10, 2});
    canvas.LineTo({10, 20});
    // The pen changes but the position stays at (10, 20), so the next path has to begin where the
    // last one ended.
    canvas.SetPenStyle(PenStyle::Dotted);
    canvas.LineTo({30, 20});
    // Two pen changes with no line between them must leave no empty path behind, or the count of
    // five children below would be exceeded.
    canvas.SetPenStyle(PenStyle::Dashed);
    canvas.SetPenColour(White);
    canvas.LineTo({40, 0});
    // The pen is unchanged here; the move alone has to start a new path.
    canvas.MoveTo({5, 5});
    canvas.LineTo({6, 6});

    const XmlElement root = Parsed(canvas);
    EXPECT_EQ(root.Attribute("width"), "100");
    EXPECT_EQ(root.Attribute("viewBox"), "0 0 100 50");
    ASSERT_EQ(root.Children.size(), 5u);
    EXPECT_EQ(root.Children[0].Name, "rect") << "the black field";
    EXPECT_EQ(root.Children[0].Attribute("fill"), "#000000");
    struct Expected {
        std::string d;
        std::string stroke;
        std::string dashes;
    };
    const Expected paths[] = {{"M1.5 2.5 L10.5 2.5 L10.5 20.5", "#95ff95", ""},
                              {"M10.5 20.5 L30.5 20.5", "#95ff95", "1 2"},
                              {"M30.5 20.5 L40.5 0.5", "#ffffff", "4 2"},
                              {"M5.5 5.5 L6.5 6.5", "#ffffff", "4 2"}};
    for (std::size_t i = 0; i < std::size(paths); ++i) {
        const XmlElement& path = root.Children[i + 1];
        EXPECT_EQ(path.Name, "path");
        EXPECT_EQ(path.Attribute("d"), paths[i].d);
        EXPECT_EQ(path.Attribute("stroke"), paths[i].stroke);
        EXPECT_EQ(path.Attribute("stroke-dasharray"), paths[i].dashes);
    }
}

// The lines drawn first must be written out before the polygon that follows, since later elements
// cover earlier ones in SVG.
TEST(SvgCanvas, PolygonsTextsAndFillsKeepTheirOrderAndColours)
{
    SvgCanvas canvas(20, 20);
    canvas.SetPenColour(Green);
    canvas.MoveTo({0, 0});
    canvas.LineTo({3, 3});
    canvas.SetBrush(Green);
    const Point square[] = {{4, 6}, {6, 6}, {6, 4}, {4, 4}};
    canvas.Polygon(square);
    canvas.ClearBrush();
    canvas.Polygon(square);
    canvas.TextOut({2, 3}, "  <R&D> \xe9\x01", White);
    // Left equals right, so this rectangle is empty and adds no element; only the next one shows
    // up as the last rect.
    canvas.FillRect({5, 6, 5, 9}, White);
    canvas.FillRect({5, 6, 7, 9}, White);

    const XmlElement root = Parsed(canvas);
    std::vector<std::string> names;
    for (const XmlElement& child : root.Children)
        names.push_back(child.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"rect", "path", "polygon", "polygon", "text", "rect"}));
    // Polygon corners move by half a pixel like the lines do, while the filled rectangle below
    // keeps whole coordinates.
    EXPECT_EQ(root.Children[2].Attribute("points"), "4.5,6.5 6.5,6.5 6.5,4.5 4.5,4.5");
    EXPECT_EQ(root.Children[2].Attribute("fill"), "#95ff95");
    EXPECT_EQ(root.Children[3].Attribute("fill"), "none");
    const XmlElement& text = root.Children[4];
    // The angle brackets and the ampersand come back unchanged only if they were escaped on
    // writing. Byte 0x01 is not allowed in XML 1.0, so U+FFFD takes its place.
    EXPECT_EQ(text.Text, "  <R&D> \xc3\xa9\xef\xbf\xbd") << "Latin-1 as UTF-8, a control byte replaced";
    EXPECT_EQ(text.Attribute("x"), "2");
    EXPECT_EQ(text.Attribute("y"), "12") << "the baseline 9 pixels below the top";
    EXPECT_EQ(text.Attribute("fill"), "#ffffff");
    EXPECT_EQ(root.Attribute("xml:space"), "preserve") << "so the labels keep their leading blanks";
    const XmlElement& fill = root.Children[5];
    EXPECT_EQ(fill.Attribute("x") + " " + fill.Attribute("y") + " " + fill.Attribute("width") + " " +
                  fill.Attribute("height"),
              "5 6 2 3");
}

TEST(SvgCanvas, IconCopiesNestTheSheetCutToTheirCellAndMirrorIt)
{
    const SvgCanvas sheet(SheetHeader(), "icons");
    EXPECT_EQ(sheet.Width(), 472);
    EXPECT_EQ(sheet.Height(), 60);
    SvgCanvas canvas(200, 100);
    // The target runs from 107 back to 91: a left edge beyond the right one asks for a mirrored
    // copy, placed at x 91 and 16 wide.
    canvas.CopyRect({107, 40, 91, 60}, sheet, {228, 0, 244, 20}, CopyMode::Or);
    canvas.CopyRect({10, 10, 26, 30}, sheet, {19, 20, 35, 40}, CopyMode::Copy);
    // Column 25 reaches past the sheet's right edge: only its first 2 columns come.
    canvas.CopyRect({50, 0, 66, 20}, sheet, {470, 0, 486, 20}, CopyMode::Copy);
    // A canvas of another type as the source adds no element, so four calls give three copies.
    const RecordingCanvas elsewhere(472, 60);
    canvas.CopyRect({0, 0, 16, 20}, elsewhere, {0, 0, 16, 20}, CopyMode::Copy);

    const XmlElement root = Parsed(canvas);
    const std::vector<const XmlElement*> images = root.All("image");
    ASSERT_EQ(images.size(), 1u) << "the sheet is embedded once";
    EXPECT_EQ(images[0]->Attribute("id"), "icons");
    EXPECT_EQ(images[0]->Attribute("width"), "472");
    EXPECT_EQ(images[0]->Attribute("xlink:href"), "data:image/png;base64," + Base64(SheetHeader()));

    std::vector<const XmlElement*> copies = root.All("svg");
    // The search also returns the root, itself an svg element, ahead of the nested ones.
    copies.erase(copies.begin());
    ASSERT_EQ(copies.size(), 3u);
    const XmlElement& mirrored = *copies[0];
    EXPECT_EQ(mirrored.Attribute("x") + " " + mirrored.Attribute("y"), "91 40");
    EXPECT_EQ(mirrored.Attribute("width") + "x" + mirrored.Attribute("height"), "16x20");
    EXPECT_EQ(mirrored.Attribute("viewBox"), "228 0 16 20");
    EXPECT_EQ(mirrored.Attribute("style"), "mix-blend-mode:lighten");
    ASSERT_EQ(mirrored.Children.size(), 1u);
    // The matrix takes x to 472 - x, so the cell's edges 228 and 244 change places and the same
    // viewBox shows the cell mirrored.
    EXPECT_EQ(mirrored.Children[0].Attribute("transform"), "matrix(-1 0 0 1 472 0)");
    EXPECT_EQ(mirrored.All("use").at(0)->Attribute("xlink:href"), "#icons");

    EXPECT_EQ(copies[1]->Attribute("viewBox"), "19 20 16 20");
    EXPECT_EQ(copies[1]->Attribute("style"), "");
    EXPECT_EQ(copies[1]->Children.at(0).Name, "use");
    EXPECT_EQ(copies[2]->Attribute("viewBox"), "470 0 2 20");
    EXPECT_EQ(copies[2]->Attribute("x"), "50");
}

TEST(SvgCanvas, BytesThatAreNoPngMakeAnEmptyPicture)
{
    const std::vector<std::uint8_t> text{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    const SvgCanvas sheet(text, "icons");
    EXPECT_EQ(sheet.Width(), 0);
    SvgCanvas canvas(20, 20);
    canvas.CopyRect({0, 0, 16, 20}, sheet, {0, 0, 16, 20}, CopyMode::Or);
    EXPECT_TRUE(Parsed(canvas).All("image").empty());
    // The black field is all that is left: a source of width 0 adds neither an image nor a copy.
    EXPECT_EQ(Parsed(canvas).Children.size(), 1u);
}

// The map never meets the sheet directly, only the strip that refers to it, so the copy has to
// bring the embedded image along or the reference would point at nothing.
TEST(SvgCanvas, CopyingAPictureCarriesItsSheetAlong)
{
    const SvgCanvas sheet(SheetHeader(), "icons");
    SvgCanvas strip(399, 20);
    strip.CopyRect({14, 0, -2, 20}, sheet, {0, 0, 16, 20}, CopyMode::Copy);
    SvgCanvas map(769, 477);
    map.CopyRect({0, 457, 398, 477}, strip, {0, 0, 398, 20}, CopyMode::Copy);
    const XmlElement root = Parsed(map);
    EXPECT_EQ(root.All("image").size(), 1u);
    EXPECT_EQ(root.All("use").size(), 1u);
}

TEST(Base64, WritesGroupsOfThreeBytesWithPadding)
{
    // One byte left over gives two padding signs, two bytes give one. The last row has a full
    // group plus a zero byte, which must be encoded and not taken for the end of the input.
    const std::pair<std::vector<std::uint8_t>, std::string> cases[] = {{{}, ""},
                                                                       {{'f'}, "Zg=="},
                                                                       {{'f', 'o'}, "Zm8="},
                                                                       {{'f', 'o', 'o'}, "Zm9v"},
                                                                       {{0xff, 0xfe, 0xfd, 0x00}, "//79AA=="}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(Base64(bytes), text);
}

} // namespace
} // namespace norvik
