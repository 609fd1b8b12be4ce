/*
 * Tests two rules of the canvas through RecordingCanvas: CopyRect cuts a copy to the part of the
 * source that exists and shrinks the target to match, and a line starts at the pen position in the
 * colour and style set at that moment. The copy cases run from a table, each on a new canvas, so
 * that a recorded call can only come from its own case.
 */
#include "RecordingCanvas.h"
#include "model/Sides.h"

#include <gtest/gtest.h>

#include <optional>

namespace norvik {
namespace {

using Copy = RecordingCanvas::Copy;

// Done is empty where the source lies wholly outside the sheet and no call may be recorded.
struct CopyCase {
    const char* What;
    Rect To;
    Rect From;
    std::optional<Copy> Done; // Source is filled in by the test
};

TEST(CanvasCopyRect, CopiesOnlyThePartOfTheSourceInsideIt)
{
    RecordingCanvas sheet(472, 60);
    // Source and target have the same size, so what is cut from one comes off the matching side of
    // the other. Mirrored, source 465 to 481 loses the 9 columns past 472, and target 116 to 100
    // keeps its edge at 116 and ends at 109. Source -3 to 13 loses 3 columns, so its target starts
    // at 113.
    const CopyCase cases[] = {
        {"inside", {10, 10, 26, 30}, {0, 0, 16, 20}, Copy{{10, 10, 26, 30}, nullptr, {0, 0, 16, 20}, CopyMode::Or}},
        {"inside, mirrored",
         {307, 190, 291, 210},
         {19, 20, 35, 40},
         Copy{{307, 190, 291, 210}, nullptr, {19, 20, 35, 40}, CopyMode::Or}},
        {"left of the sheet (craft type 0)", {307, 190, 291, 210}, {-19, 0, -3, 20}, std::nullopt},
        {"right of the sheet (column 25)", {307, 190, 291, 210}, {475, 0, 491, 20}, std::nullopt},
        {"below the sheet", {0, 0, 16, 20}, {0, 60, 16, 80}, std::nullopt},
        {"reaching past the right edge",
         {100, 0, 116, 20},
         {465, 0, 481, 20},
         Copy{{100, 0, 107, 20}, nullptr, {465, 0, 472, 20}, CopyMode::Or}},
        {"reaching past the right edge, mirrored",
         {116, 0, 100, 20},
         {465, 0, 481, 20},
         Copy{{116, 0, 109, 20}, nullptr, {465, 0, 472, 20}, CopyMode::Or}},
        {"reaching past the left edge, mirrored",
         {116, 0, 100, 20},
         {-3, 0, 13, 20},
         Copy{{113, 0, 100, 20}, nullptr, {0, 0, 13, 20}, CopyMode::Or}},
        {"reaching below",
         {0, 0, 16, 20},
         {0, 50, 16, 70},
         Copy{{0, 0, 16, 10}, nullptr, {0, 50, 16, 60}, CopyMode::Or}},
        {"reaching above",
         {0, 0, 16, 20},
         {0, -5, 16, 15},
         Copy{{0, 5, 16, 20}, nullptr, {0, 0, 16, 15}, CopyMode::Or}},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.What);
        RecordingCanvas map(769, 477);
        map.CopyRect(c.To, sheet, c.From, CopyMode::Or);
        if (!c.Done) {
            EXPECT_TRUE(map.Calls.empty());
            continue;
        }
        Copy expected = *c.Done;
        expected.Source = &sheet;
        EXPECT_EQ(map.All<Copy>(), std::vector<Copy>{expected});
    }
}

TEST(CanvasLines, RunFromThePenPositionInThePenOfTheMoment)
{
    RecordingCanvas canvas(100, 100);
    canvas.MoveTo({1, 2});
    canvas.SetPenColour(RebelGreen);
    canvas.LineTo({10, 2});
    canvas.SetPenStyle(PenStyle::Dotted);
    canvas.SetPenColour(ImperialRed);
    // The first LineTo left the pen at (10, 2), so this line starts there, and the changes of
    // style and colour in between do not touch the line already drawn.
    canvas.LineTo({10, 20});
    canvas.MoveTo({50, 50});
    canvas.SetPenStyle(PenStyle::Dashed);
    canvas.LineTo({60, 60});
    using Line = RecordingCanvas::Line;
    EXPECT_EQ(canvas.All<Line>(), (std::vector<Line>{{{1, 2}, {10, 2}, RebelGreen, PenStyle::Solid},
                                                     {{10, 2}, {10, 20}, ImperialRed, PenStyle::Dotted},
                                                     {{50, 50}, {60, 60}, ImperialRed, PenStyle::Dashed}}));
    EXPECT_EQ(canvas.PenPosition(), (Point{60, 60}));
}

} // namespace
} // namespace norvik
