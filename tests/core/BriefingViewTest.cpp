/*
 * Draws briefing maps onto a RecordingCanvas and compares the recorded calls with positions,
 * colours and icon cells worked out by hand. DrawBriefingBackground gives the backdrop, grid,
 * icons and names, DrawBriefingOverlay the boxes and tags, and BriefingView puts both together,
 * redrawing the background only when it must. The recorder keeps the calls of earlier drawings on
 * the same canvas, so a test that draws twice has to allow for them.
 */
#include "briefing/BriefingView.h"

#include "briefing/BriefingIcons.h"

#include "BriefingSamples.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace norvik {
namespace {

// Pixel on which map position (0, 0) falls when the picture has no pan; expected coordinates below
// are offsets from it.
constexpr Point Centre{305, 176};

// Keeps the content, instructions and canvases of a test alive together. Recorded copies name
// their sheet by address, so the sheets have to last as long as the calls are compared.
struct Drawn {
    explicit Drawn(BriefingContent c) : content(std::move(c)) { }
    BriefingScene Scene(PlaybackPicture picture = {}) const { return {content, instructions, 0, picture}; }
    BriefingContent content;
    std::vector<BriefingInstruction> instructions;
    // Three rows of 20 pixels, with cells 16 wide set 19 apart; the doubled sheet is the same at
    // twice the size.
    RecordingCanvas sheet{472, 60};
    RecordingCanvas doubled{944, 120};
    RecordingCanvas canvas{DefaultPaintWidth, DefaultPaintHeight};
    IconSheets Sheets() const { return {sheet, doubled}; }
};

TEST(BriefingView, TransformsMapUnitsByZoomAndScreenScale)
{
    // The results fit units × zoom × 2 / scale, rounded: 160 × 16 × 2 / 160 = 32, and at scale 200
    // the 25.6 becomes 26.
    EXPECT_EQ(MapToPixels(160, 16, 160), 32);
    EXPECT_EQ(MapToPixels(-125, 16, 160), -25);
    EXPECT_EQ(MapToPixels(160, 16, 200), 26);
    // A zoom of 0 draws as 1.
    EXPECT_EQ(MapToPixels(800, 0, 160), 10);
    EXPECT_EQ(PixelsToMap(Centre.X + 32, Centre.X, 0, 16, 160), 160);
    EXPECT_EQ(PaintCentre(DefaultPaintWidth, DefaultPaintHeight), Centre);
    EXPECT_EQ(ScreenScaleFor(1280, 1024), 160);
    EXPECT_EQ(ScreenScaleFor(640, 480), 200);
    EXPECT_EQ(ScreenScaleFor(1024, 768), 125);
}

// Icons are mirrored by giving the target its left edge at x + 7 and its right edge at x - 9.
// Column c of the sheet runs from 19c - 19 to 19c - 3, so column 5 is 76 to 92. Copies come in the
// order of MapFGs, which is what the fixed indexes rely on.
TEST(BriefingView, DrawsEachGroupsMirroredIconFromItsColumnAndRow)
{
    Drawn drawn(OnePage({}));
    drawn.content.MapFGs.push_back(MapFGAt("Mine", 0, 0, 9, 0));
    DrawBriefingBackground(drawn.canvas, drawn.Scene(), drawn.Sheets(), {});
    const auto copies = drawn.canvas.All<RecordingCanvas::Copy>();
    ASSERT_EQ(copies.size(), 4u);
    // "Red" (type 1, rebel) at (160, 0) is 32 pixels right of the centre.
    EXPECT_EQ(copies[0].To, (Rect{Centre.X + 32 + 7, Centre.Y - 10, Centre.X + 32 - 9, Centre.Y + 10}));
    EXPECT_EQ(copies[0].From, BriefingIconCell(1, 0, false));
    EXPECT_EQ(copies[0].Mode, CopyMode::Or);
    EXPECT_EQ(copies[0].Source, &drawn.sheet);
    // "Gold": IFF 2 takes row 1 whatever its type.
    EXPECT_EQ(copies[1].From, (Rect{19 * 5 - 19, 20, 19 * 5 - 3, 40}));
    // "Tower": type 25 with IFF 0 is column 18, row 0.
    EXPECT_EQ(copies[2].From, (Rect{19 * 18 - 19, 0, 19 * 18 - 3, 20}));
    // IFF 0 with type 9 takes row 2.
    EXPECT_EQ(copies[3].From.Top, 40);
}

TEST(BriefingView, IconColumnsAndRowsFollowTheBriefingTables)
{
    struct Case {
        unsigned ShipType, IFF;
        int Column, Row;
    };
    // In these cases IFF 1 gives row 0, IFF 2 row 1, and IFF 3 or 4 row 2; with IFF 0 the ship
    // type decides. A type without an entry of its own keeps its number as the column, even 60,
    // which lies past the sheet.
    const Case cases[] = {{0, 1, 24, 0},  {17, 0, 17, 1}, {18, 0, 19, 1}, {21, 0, 19, 1}, {22, 0, 20, 2},
                          {24, 0, 22, 2}, {25, 0, 18, 0}, {26, 0, 23, 2}, {34, 3, 24, 2}, {50, 4, 25, 2},
                          {13, 0, 13, 0}, {15, 0, 15, 2}, {60, 2, 60, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(BriefingIconColumn(c.ShipType), c.Column) << c.ShipType;
        EXPECT_EQ(BriefingIconRow(c.IFF, c.ShipType), c.Row) << c.ShipType << " " << c.IFF;
    }
}

TEST(BriefingView, NamesAreDrawnTenPixelsAboveTheIconOnlyWhenAsked)
{
    Drawn drawn(OnePage({}));
    DrawBriefingBackground(drawn.canvas, drawn.Scene(), drawn.Sheets(), {});
    // Has to be checked before the second drawing, because the recorder holds the names from then
    // on.
    EXPECT_TRUE(drawn.canvas.All<RecordingCanvas::Text>().empty());
    DrawBriefingBackground(drawn.canvas, drawn.Scene(), drawn.Sheets(), {DefaultScreenScale, true, false});
    const auto texts = drawn.canvas.All<RecordingCanvas::Text>();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], (RecordingCanvas::Text{{Centre.X + 32, Centre.Y - 10}, ". Red", {112, 96, 96}}));
}

TEST(BriefingView, TheLowResolutionMapDoublesIconsFromTheDoubledSheet)
{
    Drawn drawn(OnePage({}));
    DrawBriefingBackground(drawn.canvas, drawn.Scene(), drawn.Sheets(), {DefaultScreenScale, false, true});
    // Entry 1 is "Gold", which stands at the centre, so the target shows the doubled offsets
    // alone: 7, -10, -9 and 10 become 14, -20, -18 and 20.
    const auto copy = drawn.canvas.All<RecordingCanvas::Copy>()[1];
    EXPECT_EQ(copy.Source, &drawn.doubled);
    EXPECT_EQ(copy.To, (Rect{Centre.X + 14, Centre.Y - 20, Centre.X - 18, Centre.Y + 20}));
    EXPECT_EQ(copy.From, (Rect{2 * (19 * 5 - 19), 40, 2 * (19 * 5 - 3), 80}));
}

TEST(BriefingView, FillsTheBackdropAndDrawsTheGrid)
{
    Drawn drawn(OnePage({}));
    DrawBriefingBackground(drawn.canvas, drawn.Scene(), drawn.Sheets(), {});
    EXPECT_EQ(drawn.canvas.All<RecordingCanvas::Fill>().front(),
              (RecordingCanvas::Fill{{0, 0, DefaultPaintWidth, DefaultPaintHeight}, {0, 0, 34}}));
    const auto lines = drawn.canvas.All<RecordingCanvas::Line>();
    // Zoom 16: every second line, 51.2 pixels apart; every eighth is the bright one.
    const RecordingCanvas::Line atCentre{{Centre.X, 0}, {Centre.X, DefaultPaintHeight}, {0, 128, 0}};
    const RecordingCanvas::Line next{{Centre.X + 51, 0}, {Centre.X + 51, DefaultPaintHeight}, {0, 68, 0}};
    EXPECT_NE(std::find(lines.begin(), lines.end(), atCentre), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), next), lines.end());
    drawn.content.Settings.MapSettings[BackdropWord] = 1;
    DrawBriefingBackground(drawn.canvas, drawn.Scene(), drawn.Sheets(), {});
    EXPECT_EQ(drawn.canvas.All<RecordingCanvas::Fill>().back().Colour, (Rgb{82, 82, 82}));
    // This list still holds the green lines of the first drawing, but the colours looked for below
    // come only from the second.
    const auto deathStar = drawn.canvas.All<RecordingCanvas::Line>();
    const RecordingCanvas::Line whiteAtCentre{{Centre.X, 0}, {Centre.X, DefaultPaintHeight}, {255, 255, 255}};
    const RecordingCanvas::Line greyNext{{Centre.X + 51, 0}, {Centre.X + 51, DefaultPaintHeight}, {168, 168, 168}};
    EXPECT_NE(std::find(deathStar.begin(), deathStar.end(), whiteAtCentre), deathStar.end());
    EXPECT_NE(std::find(deathStar.begin(), deathStar.end(), greyNext), deathStar.end());
}

TEST(BriefingView, AZoomOfZeroDrawsAsOne)
{
    Drawn drawn(OnePage({}));
    PlaybackPicture picture;
    picture.Zoom = 0;
    DrawBriefingBackground(drawn.canvas, drawn.Scene(picture), drawn.Sheets(), {});
    // "Red" is 160 units out: 160 × 1 × 2 / 160 = 2 pixels, plus the icon's 7.
    EXPECT_EQ(drawn.canvas.All<RecordingCanvas::Copy>()[0].To.Left, Centre.X + 2 + 7);
    // Below zoom 16 every fourth grid line: 6.4 pixels apart at zoom 1.
    const auto lines = drawn.canvas.All<RecordingCanvas::Line>();
    ASSERT_GE(lines.size(), 4u);
    // Relies on the drawing order: entries 0 and 2 are neighbouring vertical lines, whose 6.4
    // pixels show as 6.
    EXPECT_EQ(lines[2].From.X - lines[0].From.X, 6);
}

TEST(BriefingView, BoxesAreWhiteUntilSettledThenRedAndTagsCyan)
{
    Drawn drawn(OnePage({}));
    // Codes 27 and 28 show tags, with the tag's index as their argument; 12 does not.
    drawn.instructions = {At(0, 27, 0, -160, 0), At(0, 28, 31, 0, 0), At(0, 12, 2)};
    PlaybackPicture picture;
    // A box names a map flight group and its size of the moment, which is the half width in
    // pixels; the half height is 2 more. Size 20 gives 20 by 22 in white, and 8 is the settled
    // size, 8 by 10 in red.
    picture.Boxes[0] = {1, 20};
    picture.Boxes[1] = {0, 8};
    picture.Boxes[2] = {7, 20}; // no such map flight group
    // A tag entry names an instruction by index and the number of letters shown: {0, 3} gives
    // "Reb" of "Rebels!".
    picture.Tags[0] = {0, 3};
    picture.Tags[1] = {1, 1}; // tag 31 is empty
    picture.Tags[2] = {2, 1}; // not a tag instruction
    picture.Tags[3] = {40, 1}; // no such instruction
    DrawBriefingOverlay(drawn.canvas, drawn.Scene(picture), {});
    const auto shapes = drawn.canvas.All<RecordingCanvas::Shape>();
    ASSERT_EQ(shapes.size(), 2u);
    const std::vector<Point> large = {{Centre.X - 20, Centre.Y - 22},
                                      {Centre.X + 20, Centre.Y - 22},
                                      {Centre.X + 20, Centre.Y + 22},
                                      {Centre.X - 20, Centre.Y + 22}};
    EXPECT_EQ(shapes[0], (RecordingCanvas::Shape{large, {255, 255, 255}, PenStyle::Solid, std::nullopt}));
    const int x = Centre.X + 32;
    const std::vector<Point> settled = {
        {x - 8, Centre.Y - 10}, {x + 8, Centre.Y - 10}, {x + 8, Centre.Y + 10}, {x - 8, Centre.Y + 10}};
    EXPECT_EQ(shapes[1], (RecordingCanvas::Shape{settled, {255, 0, 0}, PenStyle::Solid, std::nullopt}));
    EXPECT_EQ(drawn.canvas.All<RecordingCanvas::Text>(),
              (std::vector<RecordingCanvas::Text>{{{Centre.X - 32, Centre.Y}, "Reb", {0, 255, 255}}}));
    RecordingCanvas lowRes(DefaultPaintWidth, DefaultPaintHeight);
    DrawBriefingOverlay(lowRes, drawn.Scene(picture), {DefaultScreenScale, false, true});
    // The low-resolution map adds 6 to both half sizes, so 20 and 22 become 26 and 28.
    EXPECT_EQ(lowRes.All<RecordingCanvas::Shape>()[0].Corners[0], (Point{Centre.X - 26, Centre.Y - 28}));
}

TEST(BriefingView, RebuildsTheBackgroundOnlyWhenItsPictureChangedOrWhenAsked)
{
    Drawn drawn(OnePage({}));
    RecordingCanvas background(DefaultPaintWidth, DefaultPaintHeight);
    BriefingView view(background, drawn.Sheets());
    PlaybackPicture picture;
    // A rebuild fills the backdrop once, so the number of fills is the number of rebuilds.
    const auto fills = [&] { return background.All<RecordingCanvas::Fill>().size(); };
    view.Compose(drawn.canvas, drawn.Scene(picture));
    picture.Boxes[0] = {0, 20};
    view.Compose(drawn.canvas, drawn.Scene(picture));
    EXPECT_EQ(fills(), 1u);
    // The background is copied to the target at every Compose, rebuilt or not.
    EXPECT_EQ(drawn.canvas.All<RecordingCanvas::Copy>().size(), 2u);
    EXPECT_EQ(drawn.canvas.All<RecordingCanvas::Shape>().size(), 1u);
    picture.Pan.X = 4;
    view.Compose(drawn.canvas, drawn.Scene(picture));
    EXPECT_EQ(fills(), 2u);
    view.InvalidateBackground();
    view.Compose(drawn.canvas, drawn.Scene(picture));
    view.SetOptions({DefaultScreenScale, true, false});
    view.Compose(drawn.canvas, drawn.Scene(picture));
    // One more rebuild for InvalidateBackground, though the picture was the same, and one for the
    // new options.
    EXPECT_EQ(fills(), 4u);
}

} // namespace
} // namespace norvik
