#pragma once

// The preview's playback of the current page: the clock, the instructions carried out on
// the view state, the animations and the player buttons.
//
// How the briefing window drives it:
// - Timer: a QTimer of PreviewTimerMilliseconds calls Step() on every event. After every
//   call into the playback the window runs its timer while Running() and stops it
//   otherwise.
// - Player buttons: Play(box text, prompts), Pause(), RewindAndStop(), RewindAndPlay(),
//   AdvanceTenth(), AdvanceToNextInstruction(), FastForward(). Other commands that pause
//   the preview (tabs, inserts, Load, Save As) call Pause(); a page shown after a page
//   change, a read or a new briefing calls PageShown().
// - After each call: TimeText(), InstructionNumberText() and InstructionNameText() for the
//   three labels; TitleText(), MapText() and FullPageText() for the three text boxes, or
//   ShownTitle(), ShownMapText() and ShownFullPage() for them with their highlighting;
//   TakeSelection() gives the row to select in the instruction list, if the playback
//   moved it; TakeRedraw() says the preview must be repainted.
// - After every step of the document (an edit, an undo, a read): FollowDocument(), before
//   the labels and text boxes are read again.
// - Repaint: BriefingView::Compose(frame, playback.Scene()) (BriefingView.h).
// - Insert modes: InsertRow() / SetNext(); Picture() / SetPicture() for the scroll bars
//   (pan = -position) and for "Cancel" to put the view back; ShowZoom() for the zoom bar;
//   ShowPlacedTag() once a tag insert is placed on the map.

#include "briefing/BriefingScene.h"
#include "briefing/BriefingTexts.h"
#include "briefing/BriefingTransform.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace norvik {

class BriefingDocument;
class Prompts;

// The timer's interval; the clock gains one tick on every second event.
constexpr int PreviewTimerMilliseconds = 50;
constexpr int EventsPerTick = 2;

inline constexpr const char* NoInstructionsMessage = "There are no instruction to playback";
inline constexpr const char* ZeroRunningTimeMessage = "This Brief's running time is set to zero seconds";

// The running-time box's seconds as ticks (x 10, halves to even); nothing for a text that
// is not a number.
std::optional<int> RunningTimeTicks(std::string_view text);

// The timer events an animated zoom from one factor to another takes, and an animated
// move over that many pixels on one axis.
int ZoomEvents(int from, int to);
int PanEvents(int pixels);

class BriefingPlayback {
public:
    // Plays the document's current page at the screen scale; starts rewound, stopped.
    explicit BriefingPlayback(const BriefingDocument& document, int screenScale = DefaultScreenScale);

    // One event of the preview timer.
    void Step();
    bool Running() const { return running_; }

    // The player buttons. Play reads the running-time box and refuses (with the message)
    // a text that is not a number, a page without instructions and a time of 0 ticks.
    bool Play(std::string_view runningTimeText, Prompts& prompts);
    void Pause();
    void RewindAndStop();
    void RewindAndPlay();
    void AdvanceTenth();
    void AdvanceToNextInstruction();
    void FastForward();

    // The page shown changed (page commands, a read, a new briefing): pauses, empties the
    // full-page box, takes the page's running time and rewinds.
    void PageShown();
    // Back to the start of the page, the time-0 instructions applied without animation;
    // the texts and labels hold only what those instructions show.
    void Rewind(bool redraw);
    // After the document changed (an edit, an undo, a read): the page is played again from
    // its start to the current time without animation, so the view, the texts and the
    // labels show what the page as it now stands gives at that time. The clock stays.
    void FollowDocument();
    // Every running animation completed at once.
    void Settle();
    void SetRunningTime(int ticks) { runningTime_ = ticks; }
    void SetScreenScale(int screenScale) { screenScale_ = screenScale; }

    // The labels and text boxes.
    std::string TimeText() const;
    const std::string& InstructionNumberText() const { return numberText_; }
    const std::string& InstructionNameText() const { return nameText_; }
    const std::string& TitleText() const { return titleText_.Chars; }
    const std::string& MapText() const { return mapText_.Chars; }
    const std::string& FullPageText() const { return fullPageText_.Chars; }
    const ShownText& ShownTitle() const { return titleText_; }
    const ShownText& ShownMapText() const { return mapText_; }
    const ShownText& ShownFullPage() const { return fullPageText_; }

    int Clock() const { return clock_; }
    int CurrentTime() const { return currentTime_; }
    int RunningTime() const { return runningTime_; }
    int Next() const { return next_; }
    void SetNext(int next) { next_ = next; }
    // Where an instruction inserted on the preview at the current time goes: before the
    // first instruction from next onward whose time is later, never after the last.
    std::size_t InsertRow() const;

    const PlaybackPicture& Picture() const { return picture_; }
    // The picture set by hand (insert modes, Cancel): no animation continues.
    void SetPicture(const PlaybackPicture& picture);
    // The picture at the zoom, centred on the map target as the playback's zooms are.
    void ShowZoom(int zoom);
    // The tag instruction at the row, just placed on the map, shown in full in its slot.
    void ShowPlacedTag(std::size_t row);
    // What the preview draws now.
    BriefingScene Scene() const;

    // The instruction row the playback selected since the last call.
    std::optional<int> TakeSelection();
    // The preview must be repainted; cleared by the call.
    bool TakeRedraw();

private:
    enum class Carried { Done, Rewound };

    const std::vector<BriefingInstruction>& Instructions() const;
    const BriefingPage* Page() const;
    Carried CarryOut(std::size_t index);
    void Animate();
    void CompleteZoom();
    void ShowInstruction(std::size_t index);
    void Select(std::size_t index);
    int TagLength(std::size_t instruction) const;
    void Reset();

    const BriefingDocument& document_;
    int screenScale_;
    bool running_ = false;
    int clock_ = 0;
    int currentTime_ = 0;
    int next_ = 0;
    int runningTime_ = 0;
    bool addTick_ = false;
    bool stepped_ = false;
    PlaybackPicture picture_;
    int zoomTarget_ = RewoundZoom;
    Point panTarget_;
    // The pan in map units the last move set (the negated map point it centres on): a
    // zoom keeps the view on it.
    Point mapTarget_;
    bool zoomIn_ = false, zoomOut_ = false;
    bool panRight_ = false, panLeft_ = false, panDown_ = false, panUp_ = false;
    int lastCarried_ = -1;
    std::string numberText_;
    std::string nameText_;
    ShownText titleText_;
    ShownText mapText_;
    ShownText fullPageText_;
    std::optional<int> selection_;
    bool redraw_ = false;
    // The document's revision the view state was played from.
    std::uint64_t seenRevision_ = 0;
};

} // namespace norvik
