/*
 * Drives a BriefingPlayback event by event and compares what it shows: zoom and pan, box and tag
 * slots, title and text, clock and next row. Construction already rewinds, which applies
 * instructions of time 0; Play starts the clock, and Step then carries out rows as their time
 * comes and moves the animations on. FastForward, AdvanceToNextInstruction and AdvanceTenth move
 * through the page without waiting for events. PageShown and FollowDocument bring the playback in
 * line with a document that has changed.
 */
#include "briefing/BriefingPlayback.h"

#include "briefing/BriefingDocument.h"

#include "BriefingSamples.h"
#include "RecordingPrompts.h"

#include <gtest/gtest.h>

namespace norvik {
namespace {

// A document and its playback, started with Play.
struct Played {
    explicit Played(BriefingContent content) : document(std::move(content)), playback(document) { }
    void Start()
    {
        // Play takes seconds as text, so 300 ticks are passed as 30.000000. A failed assertion
        // leaves just this method, and the test itself goes on.
        ASSERT_TRUE(playback.Play(std::to_string(document.Content().Pages[0].RunningTime / 10.0), prompts));
    }
    void Steps(int events)
    {
        for (int event = 0; event < events; ++event)
            playback.Step();
    }
    // Steps until the instructions at the time have been carried out.
    void StepsTo(int time)
    {
        // The clock wraps at the running time, so a time it does not reach would keep this loop
        // going for ever.
        while (playback.CurrentTime() < time)
            playback.Step();
    }
    // Must come before playback, which is constructed from it: members are initialised in the
    // order of their declaration.
    BriefingDocument document;
    BriefingPlayback playback;
    RecordingPrompts prompts;
};

TEST(BriefingPlayback, APageLoopsAtItsRunningTime)
{
    Played played(OnePage({At(0, 11, 1)}, 300));
    played.Start();
    // Two events make a tick: after 600 the clock is at 299, the last tick, and event 601 takes it
    // back to 0.
    played.Steps(2 * 300);
    EXPECT_EQ(played.playback.TimeText(), " Time: 29.9");
    played.Steps(1);
    EXPECT_EQ(played.playback.TimeText(), " Time: 0.0");
    EXPECT_EQ(played.playback.Next(), 0);
    EXPECT_TRUE(played.playback.Running());
}

TEST(BriefingPlayback, InstructionsAtOneTimeAreCarriedOutInOneStepInListOrder)
{
    Played played(OnePage({At(5, 12, 2), At(5, 22, 1), At(6, 12, 3)}));
    played.Start();
    played.StepsTo(5);
    EXPECT_EQ(played.playback.MapText(), "First text");
    EXPECT_EQ(played.playback.Picture().Boxes[0], (BoxSlot{1, JustBoxedSize}));
    // Rows 0 and 1 share time 5, so one step does both and leaves row 2 next. The selection is the
    // last row carried out, 1, which the number text counts from 1 as #2.
    EXPECT_EQ(played.playback.Next(), 2);
    EXPECT_EQ(played.playback.TakeSelection(), 1);
    EXPECT_EQ(played.playback.InstructionNumberText(), "Instruction #2 :");
    EXPECT_EQ(played.playback.InstructionNameText(), "FG Box  #1: ");
}

TEST(BriefingPlayback, ZoomsAndPansInTheAnimationSteps)
{
    // Expected holds the value after each event following tick 10. The steps get smaller near the
    // goal: the zoom goes by 4, then 2, then 1, as in 24, 26, 28, 30, 31, 32.
    struct Case {
        BriefingInstruction Instruction;
        std::vector<int> Expected;
    };
    // At zoom 16 and S 160 a map unit is 0.2 pixel: -125 units pan the map 25 pixels.
    const Case cases[] = {{At(10, 16, 0, 32, 32), {20, 24, 26, 28, 30, 31, 32}},
                          {At(10, 15, 0, -125, 0), {10, 12, 14, 16, 18, 20, 22, 23, 24, 25}}};
    for (const Case& c : cases) {
        Played played(OnePage({c.Instruction}));
        played.Start();
        played.StepsTo(10);
        std::vector<int> seen;
        for (std::size_t event = 0; event < c.Expected.size() + 2; ++event) {
            played.playback.Step();
            const PlaybackPicture& picture = played.playback.Picture();
            seen.push_back(c.Instruction.Code == ZoomMapCode ? picture.Zoom : picture.Pan.X);
        }
        seen.resize(c.Expected.size());
        EXPECT_EQ(seen, c.Expected);
        EXPECT_EQ(played.playback.Picture().Zoom, c.Instruction.Code == ZoomMapCode ? 32 : 16);
    }
}

// What a page made in advance counts on: the events a zoom or a move takes, as played.
TEST(BriefingPlayback, CountsTheEventsAnAnimationTakesAsItPlays)
{
    struct Case {
        int StartZoom;
        BriefingInstruction Instruction;
    };
    const Case cases[] = {{16, At(10, 16, 0, 32, 32)},      {16, At(10, 16, 0, 168, 168)}, {100, At(10, 16, 0, 16, 16)},
                          {32, At(10, 16, 0, 29, 29)},      {16, At(10, 15, 0, -125, 0)},  {16, At(10, 15, 0, 0, 4000)},
                          {48, At(10, 15, 0, 2300, -1700)}, {16, At(10, 15, 0, 4, 0)}};
    for (const Case& c : cases) {
        Played played(OnePage({At(0, 16, 0, c.StartZoom, c.StartZoom), c.Instruction}));
        played.Start();
        played.StepsTo(10);
        const int zoom = played.playback.Picture().Zoom;
        const bool zooming = c.Instruction.Code == ZoomMapCode;
        // The picture moves against the map point, hence the minus: a move to X -125 at zoom 16 is
        // a pan of +25 pixels.
        const int panX = MapToPixels(-c.Instruction.X, zoom, DefaultScreenScale);
        const int panY = MapToPixels(-c.Instruction.Y, zoom, DefaultScreenScale);
        // Both axes move in the same events, so the longer of the two sets the count.
        const int expected = zooming ? ZoomEvents(zoom, c.Instruction.X) : std::max(PanEvents(panX), PanEvents(panY));
        int events = 0;
        while (zooming ? played.playback.Picture().Zoom != c.Instruction.X
                       : played.playback.Picture().Pan != Point{panX, panY}) {
            played.playback.Step();
            ASSERT_LE(++events, 1000);
        }
        EXPECT_EQ(events, expected) << c.Instruction.Code << " to " << c.Instruction.X << ", " << c.Instruction.Y;
    }
    EXPECT_EQ(ZoomEvents(32, 32), 0);
    EXPECT_EQ(PanEvents(-25), PanEvents(25));
}

TEST(BriefingPlayback, AZoomPlayedThroughEndsCentredOnTheMovedToPoint)
{
    Played played(OnePage({At(0, 15, 0, 800, -400), At(10, 16, 0, 48, 48)}));
    played.Start();
    played.Steps(60);
    EXPECT_EQ(played.playback.Picture().Zoom, 48);
    // At zoom 48 a map unit is 0.6 pixel, so (800, -400) becomes (-480, 240). At the starting zoom
    // of 16 the same point is a pan of (-160, 80), so zooming has to rescale the pan.
    EXPECT_EQ(played.playback.Picture().Pan, (Point{-480, 240}));
}

TEST(BriefingPlayback, ABoxShrinksToItsSettledSizeInTwelveEvents)
{
    Played played(OnePage({At(50, 23, 2)}));
    played.Start();
    played.StepsTo(50);
    EXPECT_EQ(played.playback.Picture().Boxes[1].Size, 20);
    // The size drops by one per event: 20 - 11 = 9, then 8, where it stays for the three events
    // after that.
    played.Steps(11);
    EXPECT_EQ(played.playback.Picture().Boxes[1].Size, 9);
    played.Steps(1);
    EXPECT_EQ(played.playback.Picture().Boxes[1].Size, 8);
    played.Steps(3);
    EXPECT_EQ(played.playback.Picture().Boxes[1], (BoxSlot{2, 8}));
}

TEST(BriefingPlayback, ATagShowsTwoMoreCharactersEachEvent)
{
    Played played(OnePage({At(20, 28, 0, 10, 10)}));
    played.Start();
    played.StepsTo(20);
    // The tag starts with one character and gains two per event; tag 0, Rebels!, has seven, so the
    // count stops at 7.
    std::vector<int> shown{played.playback.Picture().Tags[1].Shown};
    for (int event = 0; event < 4; ++event) {
        played.playback.Step();
        shown.push_back(played.playback.Picture().Tags[1].Shown);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 3, 5, 7, 7}));
}

TEST(BriefingPlayback, RewindAppliesTimeZeroInstructionsAtOnceButLeavesTagsToThePlaying)
{
    Played played(OnePage(
        {At(0, 15, 0, 800, 0), At(0, 16, 0, 32, 32), At(0, 27, 0, 0, 0), At(0, 22, 0), At(0, 12, 2), At(0, 11, 1)}));
    const PlaybackPicture& picture = played.playback.Picture();
    // The zoom comes first, so the move is taken at zoom 32.
    EXPECT_EQ(picture.Zoom, 32);
    // At zoom 32 a map unit is 0.4 pixel and 800 units are 320; at zoom 16 they would be 160,
    // although the move stands before the zoom in the list.
    EXPECT_EQ(picture.Pan, (Point{-320, 0}));
    EXPECT_EQ(picture.Boxes[0], (BoxSlot{0, SettledBoxSize}));
    EXPECT_EQ(picture.Tags[0].Instruction, -1);
    EXPECT_EQ(played.playback.MapText(), "First text");
    EXPECT_EQ(played.playback.TitleText(), std::string(95, ' ') + "Title");
    EXPECT_EQ(played.playback.TimeText(), " Time: 0.0");
    // The rewind leaves the next row at 0, so playing goes through the rows of time 0 again. That
    // second pass is what starts the tag, from row 2 with one character.
    EXPECT_EQ(played.playback.Next(), 0);
    played.Start();
    played.Steps(1);
    EXPECT_EQ(played.playback.Picture().Tags[0], (TagSlot{2, 1}));
    EXPECT_EQ(played.playback.Picture().Zoom, 32);
}

TEST(BriefingPlayback, TheEndMarkerIsNeverPassed)
{
    // A running time past the end marker's time: the marker is reached and held.
    Played played(OnePage({At(5, 12, 2)}, 10010));
    played.Start();
    played.StepsTo(EndTime);
    played.Steps(8);
    EXPECT_EQ(played.playback.Next(), 1);
    EXPECT_EQ(played.playback.InstructionNameText(), "<Briefing End Marker>");
    while (played.playback.CurrentTime() > 0) {
        EXPECT_EQ(played.playback.Next(), 1);
        played.playback.Step();
    }
    EXPECT_EQ(played.playback.TimeText(), " Time: 0.0");
}

TEST(BriefingPlayback, PlayRefusesWhatCannotPlay)
{
    struct Case {
        BriefingContent Content;
        std::string Text;
        std::string Message;
    };
    BriefingContent empty = OnePage({});
    // OnePage adds an end marker, so a page without instructions needs its word count cleared.
    empty.Pages[0].WordCount = 0;
    const Case cases[] = {{OnePage({}), "0", ZeroRunningTimeMessage},
                          {OnePage({}), "0.0", ZeroRunningTimeMessage},
                          {OnePage({}), "0.04", ZeroRunningTimeMessage},
                          {OnePage({}), "1,5", "'1,5' is not a valid floating point value"},
                          {empty, "30", NoInstructionsMessage}};
    for (const Case& c : cases) {
        Played played(c.Content);
        EXPECT_FALSE(played.playback.Play(c.Text, played.prompts));
        EXPECT_FALSE(played.playback.Running());
        EXPECT_EQ(played.prompts.Texts("error"), std::vector<std::string>{c.Message}) << c.Text;
    }
    // Halves go to the even tick: 123.5 becomes 124 and 22.5 becomes 22. Blanks around the number
    // are accepted.
    EXPECT_EQ(RunningTimeTicks(" 12.35 "), 124);
    EXPECT_EQ(RunningTimeTicks("2.25"), 22);
}

TEST(BriefingPlayback, ARewindInstructionAtTimeZeroNeitherLoopsNorStopsThePage)
{
    Played played(OnePage({At(0, 31), At(0, 12, 2), At(30, 31), At(40, 12, 3)}, 100));
    EXPECT_EQ(played.playback.MapText(), "First text");
    played.Start();
    played.StepsTo(29);
    // Rows 0 and 1 are done, so the rewind at 30 is next. Two events later it has sent the clock
    // to 0, and the text at 40 is not reached.
    EXPECT_EQ(played.playback.Next(), 2);
    played.Steps(2);
    EXPECT_EQ(played.playback.CurrentTime(), 0);
    EXPECT_EQ(played.playback.Next(), 0);

    // Fast forward stops at the rewind, and past the end starts at the first instruction.
    Played forwarded(OnePage({At(0, 31), At(5, 12, 3)}));
    // The first press stops after the rewind, with row 1 next. The second runs through the end
    // marker in row 2 and leaves 3. The third begins at row 0 again and stops after it.
    std::vector<int> stops;
    for (int press = 0; press < 3; ++press) {
        forwarded.playback.FastForward();
        stops.push_back(forwarded.playback.Next());
    }
    EXPECT_EQ(stops, (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(forwarded.playback.TakeSelection(), 0);
}

TEST(BriefingPlayback, FastForwardStopsAtCodeThreeThirtyFourAndRewinds)
{
    Played played(OnePage({At(0, 12, 2), At(20, 22, 1), At(30, 3), At(40, 23, 2), At(45, 31), At(50, 24, 0)}));
    BriefingPlayback& playback = played.playback;
    playback.FastForward();
    // The stop code is in row 2, so row 3 is next. The box has its settled size at once, and the
    // clock stands one past the stop's time of 30.
    EXPECT_EQ(playback.Next(), 3);
    EXPECT_EQ(playback.Picture().Boxes[0], (BoxSlot{1, 8}));
    EXPECT_EQ(playback.Clock(), 31);
    playback.FastForward();
    // The rewind at 45 ends it instead of starting the page over for ever.
    EXPECT_EQ(playback.Next(), 0);
    EXPECT_EQ(playback.Picture().Boxes[1].MapFG, -1);
    EXPECT_FALSE(playback.Running());
}

// The instruction the playing reached but has not carried out yet is the first that fast
// forward carries out, so a page paused before a "Clear all Boxes" loses its box.
TEST(BriefingPlayback, FastForwardCarriesOutTheInstructionThePlayingStoppedBefore)
{
    Played played(OnePage({At(0, 22, 1), At(20, 21), At(30, 12, 2), At(50, EndInstructionCode)}));
    played.Start();
    played.StepsTo(10);
    played.playback.Pause();
    ASSERT_EQ(played.playback.Next(), 1);
    played.playback.FastForward();
    EXPECT_EQ(played.playback.Picture().Boxes[0].MapFG, -1);
    EXPECT_EQ(played.playback.MapText(), "First text");
    EXPECT_EQ(played.playback.CurrentTime(), 50);
    // Stopped at code 34 with the timer off: the next press starts from the first.
    EXPECT_EQ(played.playback.Next(), 0);
}

TEST(BriefingPlayback, AdvanceToNextInstructionWrapsAfterTheLast)
{
    Played played(OnePage({At(0, 12, 2), At(20, 16, 0, 64, 64)}));
    BriefingPlayback& playback = played.playback;
    std::vector<int> carried;
    for (int press = 0; press < 4; ++press) {
        playback.AdvanceToNextInstruction();
        carried.push_back(playback.TakeSelection().value_or(-1));
    }
    EXPECT_EQ(carried, (std::vector<int>{0, 1, 2, 0}));
    // The zoom is reached without any events for an animation. Going back to row 0 keeps it, while
    // the clock returns to 0.
    EXPECT_EQ(playback.Picture().Zoom, 64);
    EXPECT_EQ(playback.Clock(), 0);
}

TEST(BriefingPlayback, InstructionsNamingNothingChangeNothing)
{
    // Text 40 and title 0 leave the earlier texts in place; texts count from 1. Tag 31 does take
    // slot 2, but its count stays at 1 through four more events.
    Played played(OnePage({At(0, 12, 2), At(0, 11, 1), At(5, 12, 40), At(5, 11, 0), At(5, 29, 31, 4, 4)}));
    played.Start();
    played.StepsTo(5);
    played.Steps(4);
    EXPECT_EQ(played.playback.MapText(), "First text");
    EXPECT_EQ(played.playback.TitleText(), std::string(95, ' ') + "Title");
    EXPECT_EQ(played.playback.Picture().Tags[2].Shown, 1);
}

TEST(BriefingPlayback, AnInstructionInsertedAtTheCurrentTimeDoesNotHoldBackTheRest)
{
    Played played(OnePage({At(10, 12, 2), At(20, 12, 3)}));
    played.Start();
    played.StepsTo(15);
    // The clock's next event moves it on to 16.
    played.Steps(1);
    played.playback.Pause();
    // Row 1, after the instruction at 10 and before the one at 20. It is asked for before the list
    // changes, then used for both the insertion and SetNext.
    const std::size_t row = played.playback.InsertRow();
    played.document.Begin("Insert");
    auto& list = played.document.ChangeInstructions();
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(row), At(15, 22, 2));
    played.document.Commit();
    played.playback.SetNext(static_cast<int>(row));
    played.Start();
    played.Steps(1);
    EXPECT_EQ(played.playback.CurrentTime(), 16);
    // The new row has time 15 and the clock is already at 16, so an instruction must be due when
    // its time is past, not just when it is equal.
    EXPECT_EQ(played.playback.Picture().Boxes[0].MapFG, 2);
    played.StepsTo(20);
    EXPECT_EQ(played.playback.MapText(), "Second text");
}

TEST(BriefingPlayback, AZoomOfZeroIsKeptAsStored)
{
    Played played(OnePage({At(0, 16, 0, 0, 0), At(0, 15, 0, 800, 0)}));
    EXPECT_EQ(played.playback.Picture().Zoom, 0);
    // Drawn as zoom 1: 800 units are 10 pixels.
    EXPECT_EQ(played.playback.Picture().Pan, (Point{-10, 0}));
    EXPECT_EQ(played.document.Instructions()[0].X, 0);
}

TEST(BriefingPlayback, TheShownTextsCarryTheirHighlighting)
{
    BriefingContent content = OnePage({At(0, 11, 1), At(0, 12, 2)});
    content.Texts[0].Highlight[1] = 1;
    content.Texts[1].Highlight[0] = 1;
    Played played(content);
    const ShownText& title = played.playback.ShownTitle();
    // The title's indent is plain; its second character is highlighted.
    ASSERT_EQ(title.Highlight.size(), title.Chars.size());
    // A run ends where the flag changes, so the plain indent and the T form one run, followed by i
    // alone and then tle.
    EXPECT_EQ(HighlightRuns(title),
              (std::vector<TextRun>{{std::string(95, ' ') + "T", false}, {"i", true}, {"tle", false}}));
    EXPECT_EQ(HighlightRuns(played.playback.ShownMapText()), (std::vector<TextRun>{{"F", true}, {"irst text", false}}));
}

TEST(BriefingPlayback, AFullPageTextGoesToTheFullPageBox)
{
    BriefingContent content = OnePage({At(0, 12, 2)}, 10, 1);
    SetText(content, 2, "Line one$Line two");
    Played played(content);
    // The $ in a text is a line break, given here as CR LF. The text goes to the full page box
    // instead of the map text, and PageShown produces the same again.
    EXPECT_EQ(played.playback.FullPageText(), "Line one\r\nLine two");
    EXPECT_EQ(played.playback.MapText(), "");
    played.playback.PageShown();
    EXPECT_EQ(played.playback.FullPageText(), "Line one\r\nLine two");
}

// The fast forward's clock is one tick ahead until the next event takes it back: two
// ticks while playing, one while stopped, before that event's own tick.
TEST(BriefingPlayback, TheClockAfterFastForwardAndOneStep)
{
    struct Case {
        bool Playing;
        int Clock;
        std::string Time;
    };
    const Case cases[] = {{false, 31, " Time: 3.0"}, {true, 30, " Time: 2.9"}};
    for (const Case& c : cases) {
        Played played(OnePage({At(0, 12, 2), At(30, 3), At(30, 12, 3)}));
        if (c.Playing) {
            played.Start();
            played.Steps(10);
        }
        played.playback.FastForward();
        EXPECT_EQ(played.playback.Clock(), 31) << c.Playing;
        EXPECT_EQ(played.playback.Running(), c.Playing);
        // The step works from 31. Stopped, 31 - 1 + 1 = 31, shown as 3.0, and the second text at
        // 30 is due. Playing, 31 - 2 + 1 = 30, shown as 2.9, so that text has to wait. The time
        // shown is one tick behind Clock.
        played.playback.Step();
        EXPECT_EQ(played.playback.Clock(), c.Clock) << c.Playing;
        EXPECT_EQ(played.playback.TimeText(), c.Time) << c.Playing;
        // The instruction after the stop, at the same time, waits for the clock.
        EXPECT_EQ(played.playback.MapText(), c.Playing ? "First text" : "Second text") << c.Playing;
    }
}

// Rewinding forgets what the page showed before: a page of only the end marker shows no
// title, no text and no instruction name.
TEST(BriefingPlayback, ARewindShowsOnlyWhatThePageShowsAtItsStart)
{
    BriefingContent content = OnePage({At(0, 11, 1), At(0, 12, 2)});
    BriefingPage bare = content.Pages[0];
    EncodePage({At(EndTime, EndMarkerCode)}, bare);
    content.Pages.push_back(bare);
    Played played(content);
    EXPECT_EQ(played.playback.MapText(), "First text");
    EXPECT_EQ(played.playback.InstructionNameText(), "Briefing Text:");
    played.document.ShowPage(1);
    played.playback.PageShown();
    EXPECT_EQ(played.playback.TitleText(), "");
    EXPECT_EQ(played.playback.MapText(), "");
    EXPECT_EQ(played.playback.InstructionNumberText(), "Instruction #1 :");
    EXPECT_EQ(played.playback.InstructionNameText(), "");
}

// After the document changes, the view holds what the page as it now stands plays up to
// the current time, and the clock goes on from there.
TEST(BriefingPlayback, FollowingTheDocumentPlaysThePageAgainToTheCurrentTime)
{
    Played played(OnePage({At(0, 12, 2), At(20, 22, 1), At(40, 12, 3)}));
    played.Start();
    played.StepsTo(25);
    played.playback.Pause();
    played.document.Begin("Edit");
    std::vector<BriefingInstruction>& list = played.document.ChangeInstructions();
    list[0].Arg = 3;
    list[1].Code = 23;
    // Its time equals the current time, so it counts as played. The rows are now a text at 0, a
    // box at 20, a title at 25 and a text at 40, which makes row 3 next.
    list.insert(list.begin() + 2, At(25, 11, 1));
    played.document.Commit();
    played.playback.FollowDocument();
    const BriefingPlayback& playback = played.playback;
    EXPECT_EQ(playback.MapText(), "Second text");
    EXPECT_EQ(playback.TitleText(), std::string(95, ' ') + "Title");
    EXPECT_EQ(playback.Picture().Boxes[0].MapFG, -1);
    // Playing the page again leaves no shrinking to watch: the box has its settled size, in slot 1
    // as code 23 asks, and slot 0 is empty.
    EXPECT_EQ(playback.Picture().Boxes[1], (BoxSlot{1, SettledBoxSize}));
    EXPECT_EQ(playback.CurrentTime(), 25);
    EXPECT_EQ(playback.Next(), 3);
    EXPECT_EQ(playback.InstructionNumberText(), "Instruction #3 :");

    // Texts edited on tab "Strings" show too; a document that did not change is left alone.
    played.document.Begin("Text");
    // ChangeText counts from 0, so 2 is the text that instructions call 3, the one row 0 now
    // shows.
    played.document.ChangeText(2) = EditorFormToText("Changed");
    played.document.Commit();
    played.playback.FollowDocument();
    EXPECT_EQ(playback.MapText(), "Changed");
    played.Start();
    played.StepsTo(40);
    EXPECT_EQ(playback.MapText(), "Changed");
    EXPECT_EQ(playback.Next(), 4);
}

TEST(BriefingPlayback, AdvanceATenthMovesTheClockOneTickAndPauses)
{
    Played played(OnePage({At(1, 12, 2)}));
    played.Start();
    played.playback.AdvanceTenth();
    played.playback.AdvanceTenth();
    EXPECT_FALSE(played.playback.Running());
    // Two calls after the start end at tick 1, where the text is due. A new instruction would then
    // go into row 1, after the text and before the end marker.
    EXPECT_EQ(played.playback.CurrentTime(), 1);
    EXPECT_EQ(played.playback.MapText(), "First text");
    EXPECT_EQ(played.playback.InsertRow(), 1u);
}

} // namespace
} // namespace norvik
