/*
 * Tests inserting instructions from the preview's buttons and from the page tab. A button insert
 * has two halves: beginning it adds a selected row at the paused time, and finishing it stores the
 * current view or the chosen item in that row, while cancelling takes the row out again. The main
 * check is a round trip: the page is played again past the insert, and the picture must equal the
 * view that was stored.
 */
#include "briefing/BriefingInserts.h"

#include "briefing/BriefingDocument.h"
#include "briefing/BriefingPlayback.h"

#include "BriefingSamples.h"
#include "RecordingPrompts.h"

#include <gtest/gtest.h>

namespace norvik {
namespace {

// A page zoomed at its start, played to time 20 and paused there: where the preview
// stands when an insert button is pressed.
struct PausedPreview {
    // The playback is built on the document, so the document has to be declared before it.
    explicit PausedPreview(int zoom, std::vector<BriefingInstruction> instructions = {})
        : document(OnePage(WithZoom(zoom, std::move(instructions)))), playback(document)
    {
        playback.Play("30", prompts);
        // Ends only when the playback gets to 20, so the time passed to Play has to lie beyond
        // that.
        while (playback.CurrentTime() < 20)
            playback.Step();
        playback.Pause();
    }
    static std::vector<BriefingInstruction> WithZoom(int zoom, std::vector<BriefingInstruction> instructions)
    {
        // Placed in front of the given instructions, so that those at time 0 already run at this
        // zoom.
        instructions.insert(instructions.begin(), At(0, ZoomMapCode, 0, zoom, zoom));
        return instructions;
    }
    std::optional<BriefingInstruction> Insert(std::uint16_t code)
    {
        // Leaves the insert open; a test finishes or cancels it before beginning another.
        return BeginButtonInsert(document, code, PreviewInsertPlace(playback), prompts);
    }
    // Plays the page again up to the insert's time, every animation done.
    const PlaybackPicture& PlayedAgain()
    {
        playback.RewindAndPlay();
        // Stops at 21 and not 20, so that the inserted row at time 20 has been carried out.
        // Settling then ends its animation, without which the pan or zoom could still be on its
        // way.
        while (playback.CurrentTime() < 21)
            playback.Step();
        playback.Settle();
        return playback.Picture();
    }
    // Beginning an insert selects the new row, so after one this is the inserted instruction.
    const BriefingInstruction& Selected() const
    {
        return document.Instructions()[static_cast<std::size_t>(document.SelectedInstruction())];
    }
    BriefingDocument document;
    BriefingPlayback playback;
    RecordingPrompts prompts;
};

TEST(BriefingInserts, AMoveMapInsertedAtAViewPlaysBackThatView)
{
    const struct {
        int Zoom;
        Point Pan;
    } cases[] = {
        {16, {-120, 80}}, {32, {-120, 80}}, {32, {37, -3}}, {48, {0, 0}}, {64, {-411, 209}},
    };
    for (const auto& c : cases) {
        // A new preview for each case, so no earlier insert affects the view played back.
        PausedPreview preview(c.Zoom);
        const std::optional<BriefingInstruction> inserted = preview.Insert(MoveMapCode);
        ASSERT_TRUE(inserted);
        EXPECT_EQ(InstructionOf(inserted->Code).Insert, InsertMode::MoveMap);
        EXPECT_EQ(inserted->Time, 20);
        // The scroll bars move the view; "Done" stores it.
        PlaybackPicture view = preview.playback.Picture();
        // Changes a copy, which must be handed back to the playback. Finishing takes the view from
        // its argument, so the same picture is passed there.
        view.Pan = c.Pan;
        preview.playback.SetPicture(view);
        ASSERT_TRUE(FinishInsert(preview.document, {view, DefaultScreenScale, 0}));
        EXPECT_EQ(preview.PlayedAgain().Pan, c.Pan) << "zoom " << c.Zoom;
    }
}

TEST(BriefingInserts, AZoomInsertedAtTheZoomBarsViewPlaysBackThatZoomCentredAsBefore)
{
    PausedPreview preview(32, {At(0, MoveMapCode, 0, 400, -200)});
    ASSERT_TRUE(preview.Insert(ZoomMapCode));
    preview.playback.ShowZoom(80);
    const PlaybackPicture view = preview.playback.Picture();
    // The pan has the opposite sign of the stored move: 400, -200 shows as -400, 200, and changing
    // the zoom to 80 leaves it so.
    EXPECT_EQ(view.Pan, (Point{-400, 200}));
    ASSERT_TRUE(FinishInsert(preview.document, {view, DefaultScreenScale, 0}));
    // One zoom value is stored for both directions.
    EXPECT_EQ(preview.Selected().X, 80);
    EXPECT_EQ(preview.Selected().Y, 80);
    const PlaybackPicture& played = preview.PlayedAgain();
    EXPECT_EQ(played.Zoom, 80);
    EXPECT_EQ(played.Pan, view.Pan);
}

TEST(BriefingInserts, TheChoiceOfATextBoxOrTagInsertIsItsArg)
{
    const struct {
        std::uint16_t Button;
        int Item;
        std::uint16_t Code;
        std::int16_t Arg;
    } cases[] = {
        {TitleTextCode, 0, TitleTextCode, 1},
        {BriefingTextCode, 2, BriefingTextCode, 3},
        {FirstBoxCode, 1, FirstBoxCode, 1},
        // No item chosen (an empty list of flight groups) stores the first.
        {FirstBoxCode, -1, FirstBoxCode, 0},
        {FirstTagCode, 3, FirstTagCode, 3},
    };
    // Titles and texts store the item plus one, so item 2 becomes 3, while boxes and tags store
    // the item itself.
    for (const auto& c : cases) {
        PausedPreview preview(32);
        ASSERT_TRUE(preview.Insert(c.Button));
        ASSERT_TRUE(FinishInsert(preview.document, {preview.playback.Picture(), DefaultScreenScale, c.Item}));
        EXPECT_EQ(preview.Selected().Code, c.Code);
        EXPECT_EQ(preview.Selected().Arg, c.Arg) << c.Button << " item " << c.Item;
        EXPECT_EQ(preview.document.UndoLabel(), "Insert " + InstructionOf(c.Code).Name);
    }
}

TEST(BriefingInserts, ABoxOrTagButtonTakesTheNextFreeSlotAboveTheRow)
{
    // Slots are consecutive codes. The rows above time 20 use box slots 0 and 1 and tag slot 0, so
    // the next are box slot 2 and tag slot 1.
    PausedPreview preview(32, {At(5, FirstBoxCode, 0), At(6, FirstBoxCode + 1, 1), At(7, FirstTagCode, 0)});
    const std::optional<BriefingInstruction> box = preview.Insert(FirstBoxCode);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Code, FirstBoxCode + 2);
    // Takes the open box insert back before the tag insert begins.
    preview.document.Cancel();
    const std::optional<BriefingInstruction> tag = preview.Insert(FirstTagCode);
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->Code, FirstTagCode + 1);
}

TEST(BriefingInserts, APlacedTagShowsInFullAndCancelTakesItBack)
{
    PausedPreview preview(32);
    const BriefingContent before = preview.document.Content();
    ASSERT_TRUE(preview.Insert(FirstTagCode));
    PlaceTag(preview.document, {-300, 150}, 1);
    const std::size_t row = static_cast<std::size_t>(preview.document.SelectedInstruction());
    EXPECT_EQ(preview.Selected(), At(20, FirstTagCode, 1, -300, 150));
    preview.playback.ShowPlacedTag(row);
    // The picture's slot 0 belongs to the first tag code and refers to the tag by its row in the
    // page.
    EXPECT_EQ(preview.playback.Picture().Tags[0], (TagSlot{static_cast<int>(row), 4}));
    preview.document.Cancel();
    EXPECT_EQ(preview.document.Content(), before);
    // A cancelled insert also leaves no undo step behind.
    EXPECT_FALSE(preview.document.CanUndo());
}

TEST(BriefingInserts, OnThePageTabAnInsertGoesAtTheSelectedRowAtTheTimeOfTheRowAbove)
{
    BriefingDocument document(OnePage({At(0, 11, 1), At(35, 12, 2), At(70, 12, 3)}));
    EXPECT_EQ(PageInsertPlace(document).Row, 0u);
    // No row lies above the first, so the time is 0.
    EXPECT_EQ(PageInsertPlace(document).Time, 0);
    document.SelectInstruction(2);
    EXPECT_EQ(PageInsertPlace(document).Row, 2u);
    // 35 is the time of row 1 above, not the 70 of the selected row, so the times stay in order.
    EXPECT_EQ(PageInsertPlace(document).Time, 35);
}

} // namespace
} // namespace norvik
