#include "briefing/BriefingFrame.h"

#include "BriefingSamples.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

namespace norvik {
namespace {

struct Framed {
    std::optional<std::string> Draw(std::size_t page, int ticks, BriefingViewOptions options = {})
    {
        canvas.Calls.clear();
        return DrawBriefingFrame(content, {page, ticks, options}, {sheet, doubled}, canvas);
    }
    std::vector<RecordingCanvas::Shape> Boxes() const { return canvas.All<RecordingCanvas::Shape>(); }
    BriefingContent content = OnePage({At(0, 22, 0), At(10, 23, 1), At(10, 27, 0, 0, 0), At(20, 16, 0, 64, 64)}, 30);
    RecordingCanvas sheet{472, 60};
    RecordingCanvas doubled{944, 120};
    RecordingCanvas canvas{DefaultPaintWidth, DefaultPaintHeight};
};

TEST(BriefingFrame, DrawsThePageAsItStandsAtTheTime)
{
    Framed framed;
    // Played, the time-0 box is placed again, at its first size.
    ASSERT_EQ(framed.Draw(1, 0), std::nullopt);
    ASSERT_EQ(framed.Boxes().size(), 1u);
    EXPECT_EQ(framed.Boxes()[0].Corners[0], (Point{305 + 32 - 20, 176 - 22}));
    framed.Draw(1, 9);
    EXPECT_EQ(framed.Boxes()[0].Pen, (Rgb{255, 0, 0}));
    // At time 10 the second box and the tag have just been placed.
    framed.Draw(1, 10);
    ASSERT_EQ(framed.Boxes().size(), 2u);
    EXPECT_EQ(framed.Boxes()[1].Corners[0], (Point{305 - 20, 176 - 22}));
    EXPECT_EQ(framed.canvas.All<RecordingCanvas::Text>().back().Characters, "R");
    // Past the running time: the last frame, the zoom done.
    framed.Draw(1, 500, {DefaultScreenScale, true, false});
    EXPECT_EQ(framed.canvas.All<RecordingCanvas::Text>().back().Characters, "Rebels!");
    EXPECT_EQ(framed.canvas.All<RecordingCanvas::Copy>()[0].To.Left, 305 + 128 + 7);
}

TEST(BriefingFrame, RefusesAPageThatDoesNotExist)
{
    Framed framed;
    EXPECT_EQ(framed.Draw(2, 0), "There is no page 2: the briefing has 1 page.");
    EXPECT_EQ(framed.Draw(0, 0), "There is no page 0: the briefing has 1 page.");
    EXPECT_TRUE(framed.canvas.Calls.empty());
}

} // namespace
} // namespace norvik
