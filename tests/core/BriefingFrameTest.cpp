#include "briefing/BriefingFrame.h"

#include "briefing/BriefingDocument.h"
#include "briefing/BriefingPlayback.h"

#include "BriefingSamples.h"
#include "RecordingCanvas.h"
#include "RecordingPrompts.h"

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
    // At the start, the time-0 box as the rewind settled it; by 0.1 the first event has
    // placed it again and the next two have shrunk it.
    ASSERT_EQ(framed.Draw(1, 0), std::nullopt);
    ASSERT_EQ(framed.Boxes().size(), 1u);
    EXPECT_EQ(framed.Boxes()[0].Corners[0], (Point{305 + 32 - 8, 176 - 10}));
    framed.Draw(1, 1);
    EXPECT_EQ(framed.Boxes()[0].Corners[0], (Point{305 + 32 - 18, 176 - 20}));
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

// The window plays the page from its start, one Step a timer event, and shows its time
// label after each: the frame drawn for a time is the window's at the event its label
// first reads that time, through boxes, tags, a zoom and a move still animating.
TEST(BriefingFrame, IsTheWindowsFrameWhenItsLabelFirstReadsTheTime)
{
    const BriefingContent content = OnePage({At(0, 22, 0), At(0, 27, 1, 0, 0), At(10, 23, 1), At(10, 28, 0, -160, 0),
                                             At(20, 16, 0, 64, 64), At(23, 15, 0, 160, 80), At(26, 24, 2)},
                                            30);
    BriefingDocument document(content);
    BriefingPlayback playback(document);
    RecordingPrompts prompts;
    ASSERT_TRUE(playback.Play("3", prompts));
    RecordingCanvas sheet{472, 60};
    RecordingCanvas doubled{944, 120};
    const auto windowFrame = [&](int ticks) {
        const std::string label = " Time: " + std::to_string(ticks / 10) + "." + std::to_string(ticks % 10);
        while (playback.TimeText() != label)
            playback.Step();
        RecordingCanvas canvas{DefaultPaintWidth, DefaultPaintHeight};
        DrawBriefingBackground(canvas, playback.Scene(), {sheet, doubled}, {});
        DrawBriefingOverlay(canvas, playback.Scene(), {});
        return canvas.Calls;
    };
    for (const int ticks : {0, 1, 2, 9, 10, 11, 12, 20, 21, 22, 23, 24, 25, 26, 27, 29}) {
        const std::vector<RecordingCanvas::Call> shown = windowFrame(ticks);
        RecordingCanvas drawn{DefaultPaintWidth, DefaultPaintHeight};
        ASSERT_EQ(DrawBriefingFrame(content, {1, ticks, {}}, {sheet, doubled}, drawn), std::nullopt);
        EXPECT_EQ(drawn.Calls, shown) << "at " << ticks << " ticks";
    }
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
