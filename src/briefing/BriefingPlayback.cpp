/*
 * Plays the current page: a clock in tenths of a second decides when each instruction is carried
 * out, and the picture is animated in between. Step is one event: it moves the clock, animates,
 * then has CarryOut apply the instructions now due. next_ is the row still to carry out and has to
 * stay in line with the clock. Rewind and the advance methods jump by using CarryOut, mostly with
 * Settle, which ends animations at once. The caller collects the results through Scene,
 * TakeSelection and TakeRedraw.
 */
#include "briefing/BriefingPlayback.h"

#include "briefing/BriefingDocument.h"
#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingTexts.h"
#include "briefing/BriefingTransform.h"
#include "model/Coordinates.h"
#include "model/Rounding.h"
#include "model/RowIndex.h"
#include "seams/Prompts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace norvik {

namespace {

constexpr std::size_t TitleWidth = 100;
// Bounds the tick count so that it fits an int once rounded.
constexpr double LargestTicks = 1e9;
// Zoom moves by 4 from a distance of 9 up, and pan by 10 from 19 up; nearer than that both share
// the steps of 2 and 1.
constexpr int ZoomFar = 4, ZoomFarFrom = 9;
constexpr int PanFar = 10, PanFarFrom = 19;

// Moves a value towards its target by the animation's steps: far, near and last.
int AnimationStep(int distance, int far, int farFrom)
{
    if (distance >= farFrom)
        return far;
    return distance >= 4 ? 2 : 1;
}

// The events the steps take over the distance: one step an event until it is covered.
int AnimationEvents(int distance, int far, int farFrom)
{
    int events = 0;
    // A step is never longer than the distance left, so the count ends exactly at 0. Pan over 25
    // pixels: one step of 10, six of 2 and three of 1, which makes 10 events.
    for (distance = std::abs(distance); distance > 0; ++events)
        distance -= AnimationStep(distance, far, farFrom);
    return events;
}

// One pan axis: the flag for each direction clears once the target is reached or passed.
bool StepPanAxis(int& value, int target, bool& towardsMore, bool& towardsLess)
{
    bool moved = false;
    if (towardsMore) {
        value += AnimationStep(target - value, PanFar, PanFarFrom);
        towardsMore = value < target;
        moved = true;
    }
    if (towardsLess) {
        value -= AnimationStep(value - target, PanFar, PanFarFrom);
        towardsLess = value > target;
        moved = true;
    }
    return moved;
}

// Instructions number the texts from 1. Callers test the result for null and leave the shown text
// as it was.
const BriefingText* TextNumbered(const BriefingContent& content, int number)
{
    return RowAt(content.Texts, number - 1);
}

} // namespace

std::optional<int> RunningTimeTicks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // from_chars does not accept a leading plus, so it is taken off first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be used up, and from_chars also reads "inf" and "nan", which the last
    // test refuses.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds))
        return std::nullopt;
    // Clamping comes before the rounding, while the value is still a double. "12.34" is 123.4
    // tenths and gives 123.
    return RoundHalfEven(std::clamp(seconds * 10, -LargestTicks, LargestTicks));
}

int ZoomEvents(int from, int to) { return AnimationEvents(to - from, ZoomFar, ZoomFarFrom); }

int PanEvents(int pixels) { return AnimationEvents(pixels, PanFar, PanFarFrom); }

// PageShown asks for a redraw; taking it here means that the first TakeRedraw of the caller
// reports only later changes.
BriefingPlayback::BriefingPlayback(const BriefingDocument& document, int screenScale)
    : document_(document), screenScale_(screenScale)
{
    PageShown();
    TakeRedraw();
}

const std::vector<BriefingInstruction>& BriefingPlayback::Instructions() const { return document_.Instructions(); }

const BriefingPage* BriefingPlayback::Page() const
{
    const std::vector<BriefingPage>& pages = document_.Content().Pages;
    return document_.CurrentPage() < pages.size() ? &pages[document_.CurrentPage()] : nullptr;
}

void BriefingPlayback::Step()
{
    // FastForward leaves the clock one ahead of the time it reached; this takes that back once.
    // The floor at 0 matters when a rewind has put the clock near its start.
    if (stepped_) {
        stepped_ = false;
        clock_ = std::max(0, clock_ - (running_ ? 2 : 1));
    }
    // The clock advances on every second event, while Animate runs on each one. After a rewind the
    // first event makes the clock 1 and the current time 0.
    addTick_ = !addTick_;
    if (addTick_)
        ++clock_;
    currentTime_ = clock_ - 1;
    // Animating comes before the instructions, so a move or zoom carried out in this event starts
    // to glide in the next one.
    Animate();
    // The end is tested before the instructions: with a running time of 300, an instruction at 300
    // is not carried out.
    if (currentTime_ >= runningTime_) {
        Rewind(true);
        return;
    }
    // An instruction whose time has passed (inserted at the current time, retimed while
    // paused) is carried out now rather than holding back the rest of the page.
    const std::vector<BriefingInstruction>& list = Instructions();
    while (currentTime_ >= 0 && ValidRow(next_, list) && list[static_cast<std::size_t>(next_)].Time <= currentTime_) {
        const auto index = static_cast<std::size_t>(next_);
        // The rewind has already set next_ back to 0, so it must not be advanced here.
        if (CarryOut(index) == Carried::Rewound)
            return;
        ShowInstruction(index);
        // next_ stays on an instruction with the end time, so nothing behind it is reached.
        if (list[index].Time == EndTime)
            return;
        Select(index);
        ++next_;
    }
}

// Applies one instruction to the picture and texts. Instructions at time 0 take effect at once;
// later moves and zooms only set a target and direction flags, which Animate then works off.
// Rewound tells the caller that next_ and the clock were reset and must be left alone.
BriefingPlayback::Carried BriefingPlayback::CarryOut(std::size_t index)
{
    const BriefingInstruction instruction = Instructions()[index];
    const BriefingContent& content = document_.Content();
    lastCarried_ = static_cast<int>(index);
    redraw_ = true;
    const bool atStart = instruction.Time == 0;
    switch (instruction.Code) {
    case ClearTextCode:
        mapText_ = {};
        break;
    case TitleTextCode:
        if (const BriefingText* text = TextNumbered(content, instruction.Arg)) {
            const ShownText line = ShownListForm(*text);
            // Spaces in front make the line end at column 100: a text of 30 characters gets 70.
            // Highlight gets as many zeros, so that it still matches Chars position by position.
            const std::size_t indent = TitleWidth - std::min(line.Chars.size(), TitleWidth);
            titleText_.Chars = std::string(indent, ' ') + line.Chars;
            titleText_.Highlight.assign(indent, 0);
            titleText_.Highlight.insert(titleText_.Highlight.end(), line.Highlight.begin(), line.Highlight.end());
        }
        break;
    case BriefingTextCode:
        if (const BriefingText* text = TextNumbered(content, instruction.Arg)) {
            const BriefingPage* page = Page();
            if (page && page->PageType == FullTextPageType)
                fullPageText_ = ShownEditorForm(*text);
            else
                mapText_ = ShownListForm(*text);
        }
        break;
    case MoveMapCode:
        // The position is kept in map units too, because the pixel target holds only for the
        // present zoom; a zoom derives the pan from mapTarget_ again.
        mapTarget_ = {-instruction.X, -instruction.Y};
        panTarget_ = {-MapToPixels(instruction.X, picture_.Zoom, screenScale_),
                      -MapToPixels(instruction.Y, picture_.Zoom, screenScale_)};
        if (atStart)
            picture_.Pan = panTarget_;
        // Compared after the jump at time 0, where pan and target are equal and no flag is set.
        panRight_ = panTarget_.X > picture_.Pan.X;
        panLeft_ = panTarget_.X < picture_.Pan.X;
        panDown_ = panTarget_.Y > picture_.Pan.Y;
        panUp_ = panTarget_.Y < picture_.Pan.Y;
        break;
    case ZoomMapCode:
        zoomTarget_ = instruction.X;
        if (atStart)
            picture_.Zoom = zoomTarget_;
        zoomIn_ = picture_.Zoom < zoomTarget_;
        zoomOut_ = picture_.Zoom > zoomTarget_;
        break;
    case ClearBoxesCode:
        picture_.Boxes.fill({});
        break;
    case ClearTagsCode:
        picture_.Tags.fill({});
        break;
    case RewindCode:
        // A rewind at the page's start has nothing to go back to.
        if (atStart)
            break;
        Rewind(true);
        return Carried::Rewound;
    default:
        if (instruction.Code >= FirstBoxCode && instruction.Code <= LastBoxCode)
            picture_.Boxes[static_cast<std::size_t>(instruction.Code - FirstBoxCode)] = {instruction.Arg,
                                                                                         JustBoxedSize};
        else if (instruction.Code >= FirstTagCode && instruction.Code <= LastTagCode)
            picture_.Tags[static_cast<std::size_t>(instruction.Code - FirstTagCode)] = {static_cast<int>(index), 1};
        break;
    }
    return Carried::Done;
}

// The full length of the tag text that a slot's instruction names, or 0 when the row, its code or
// its tag index does not fit. Animate and Settle use it as the limit for Shown.
int BriefingPlayback::TagLength(std::size_t instruction) const
{
    const std::vector<BriefingInstruction>& list = Instructions();
    if (instruction >= list.size())
        return 0;
    const BriefingInstruction& tag = list[instruction];
    const std::vector<std::string>& tags = document_.Content().Tags;
    if (tag.Code < FirstTagCode || tag.Code > LastTagCode || !ValidRow(tag.Arg, tags))
        return 0;
    return static_cast<int>(tags[static_cast<std::size_t>(tag.Arg)].size());
}

void BriefingPlayback::Animate()
{
    bool changed = false;
    if (zoomIn_ || zoomOut_) {
        // A zoom under way overrides a pan: the map is placed straight from mapTarget_ instead of
        // gliding there.
        picture_.Pan = {MapToPixels(mapTarget_.X, picture_.Zoom, screenScale_),
                        MapToPixels(mapTarget_.Y, picture_.Zoom, screenScale_)};
        const int step = AnimationStep(std::abs(zoomTarget_ - picture_.Zoom), ZoomFar, ZoomFarFrom);
        picture_.Zoom += zoomIn_ ? step : -step;
        if (zoomIn_ ? picture_.Zoom >= zoomTarget_ : picture_.Zoom <= zoomTarget_)
            CompleteZoom();
        changed = true;
    }
    // Both axes are stepped in every event, whether or not something has already changed.
    changed |= StepPanAxis(picture_.Pan.X, panTarget_.X, panRight_, panLeft_);
    changed |= StepPanAxis(picture_.Pan.Y, panTarget_.Y, panDown_, panUp_);
    for (BoxSlot& box : picture_.Boxes)
        if (box.Size > SettledBoxSize) {
            --box.Size;
            changed = true;
        }
    for (TagSlot& tag : picture_.Tags) {
        if (tag.Instruction < 0)
            continue;
        const int length = TagLength(static_cast<std::size_t>(tag.Instruction));
        if (tag.Shown < length) {
            // Two characters an event: a tag of 6 shows 1, 3, 5 and then 6.
            tag.Shown = std::min(tag.Shown + 2, length);
            changed = true;
        }
    }
    redraw_ |= changed;
}

void BriefingPlayback::CompleteZoom()
{
    // Pause calls this without checking. With no zoom under way, a pan keeps its flags and goes on
    // with the next Step.
    if (!zoomIn_ && !zoomOut_)
        return;
    zoomIn_ = zoomOut_ = false;
    picture_.Zoom = zoomTarget_;
    // The map ends centred where the last move put it, at the zoom reached.
    picture_.Pan = {MapToPixels(mapTarget_.X, picture_.Zoom, screenScale_),
                    MapToPixels(mapTarget_.Y, picture_.Zoom, screenScale_)};
    panTarget_ = picture_.Pan;
    panRight_ = panLeft_ = panDown_ = panUp_ = false;
}

// Puts pan, zoom, tags and boxes at the end of their animations, for jumps that must not glide.
// Only the axes with a direction flag are moved to the pan target.
void BriefingPlayback::Settle()
{
    if (ValidRow(lastCarried_, Instructions()))
        ShowInstruction(static_cast<std::size_t>(lastCarried_));
    if (panRight_ || panLeft_)
        picture_.Pan.X = panTarget_.X;
    if (panDown_ || panUp_)
        picture_.Pan.Y = panTarget_.Y;
    panRight_ = panLeft_ = panDown_ = panUp_ = false;
    if (zoomIn_ || zoomOut_)
        CompleteZoom();
    picture_.Zoom = zoomTarget_;
    for (TagSlot& tag : picture_.Tags)
        if (tag.Instruction >= 0)
            tag.Shown = TagLength(static_cast<std::size_t>(tag.Instruction));
    // Slots without a flight group are left as they are.
    for (BoxSlot& box : picture_.Boxes)
        if (box.MapFG >= 0)
            box.Size = SettledBoxSize;
    redraw_ = true;
}

// Returns the page state to before its first event. running_, runningTime_, stepped_ and a waiting
// selection are not touched. Noting the revision keeps FollowDocument from replaying an edit that
// the rewind already takes in.
void BriefingPlayback::Reset()
{
    next_ = 0;
    clock_ = 0;
    currentTime_ = 0;
    addTick_ = false;
    picture_ = {};
    zoomTarget_ = RewoundZoom;
    panTarget_ = {};
    mapTarget_ = {};
    zoomIn_ = zoomOut_ = false;
    panRight_ = panLeft_ = panDown_ = panUp_ = false;
    lastCarried_ = -1;
    numberText_ = "Instruction #1 :";
    nameText_.clear();
    titleText_ = {};
    mapText_ = {};
    fullPageText_ = {};
    seenRevision_ = document_.Revision();
}

void BriefingPlayback::Rewind(bool redraw)
{
    const bool redrawBefore = redraw_;
    Reset();
    const std::vector<BriefingInstruction>& list = Instructions();
    // A rewind at time 0 would start this pass again; tags at time 0 wait for the playing.
    const auto other = [](std::uint16_t code) {
        return code != ZoomMapCode && code != RewindCode && (code < FirstTagCode || code > LastTagCode);
    };
    // Zooms go first because a move converts its position to pixels at the zoom then in force. A
    // zoom at time 0 does not place the map again, so a move carried out before it would keep
    // pixels of the old zoom.
    for (const bool zoomPass : {true, false})
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].Time == 0 && (zoomPass ? list[i].Code == ZoomMapCode : other(list[i].Code))) {
                CarryOut(i);
                Settle();
            }
    // CarryOut and Settle have set redraw_, so the earlier request is restored and joined with
    // what the caller asked for.
    redraw_ = redrawBefore || redraw;
}

void BriefingPlayback::ShowInstruction(std::size_t index)
{
    numberText_ = "Instruction #" + std::to_string(index + 1) + " :";
    nameText_ = InstructionOf(Instructions()[index].Code).Name;
}

void BriefingPlayback::Select(std::size_t index) { selection_ = static_cast<int>(index); }

std::string BriefingPlayback::TimeText() const
{
    // The sign is written separately because dividing -1 by 10 gives 0 and would lose it: -1 shows
    // as -0.1, and 123 as 12.3.
    const int ticks = std::abs(currentTime_);
    return std::string(" Time: ") + (currentTime_ < 0 ? "-" : "") + std::to_string(ticks / 10) + "." +
           std::to_string(ticks % 10);
}

// Starts playing from the present position, without a rewind. The typed running time is stored
// before the last two checks, so it stays in force even when they refuse.
bool BriefingPlayback::Play(std::string_view runningTimeText, Prompts& prompts)
{
    if (stepped_) {
        stepped_ = false;
        // The clock step of FastForward is taken back here, so the first Step does not subtract it
        // again.
        clock_ = std::max(0, clock_ - 1);
    }
    const std::optional<int> ticks = RunningTimeTicks(runningTimeText);
    if (!ticks) {
        prompts.ErrorBox(ConversionErrorText(runningTimeText));
        return false;
    }
    runningTime_ = *ticks;
    if (Instructions().empty()) {
        prompts.ErrorBox(NoInstructionsMessage);
        return false;
    }
    if (runningTime_ <= 0) {
        prompts.ErrorBox(ZeroRunningTimeMessage);
        return false;
    }
    running_ = true;
    return true;
}

void BriefingPlayback::Pause()
{
    running_ = false;
    CompleteZoom();
    redraw_ = true;
}

void BriefingPlayback::RewindAndStop()
{
    Pause();
    Rewind(true);
}

// Plays on with the running time already held; unlike Play, it reads no text and shows no message.
void BriefingPlayback::RewindAndPlay()
{
    Rewind(true);
    running_ = true;
}

void BriefingPlayback::AdvanceTenth()
{
    // Pausing first matters to Step, which takes back 1 instead of 2 after a fast-forward when not
    // running. Playback stays paused afterwards.
    Pause();
    for (int event = 0; event < EventsPerTick; ++event)
        Step();
}

// Carries out the instruction at next_ and sets the time to its own, skipping the wait. When
// paused the result is settled at once; when playing it animates on. After a rewind instruction
// the state stays as Rewind left it.
void BriefingPlayback::AdvanceToNextInstruction()
{
    const bool wasRunning = running_;
    Pause();
    const std::vector<BriefingInstruction>& list = Instructions();
    if (!list.empty()) {
        if (!ValidRow(next_, list))
            next_ = 0;
        const auto index = static_cast<std::size_t>(next_);
        const std::uint16_t code = list[index].Code;
        if (CarryOut(index) == Carried::Done) {
            Select(index);
            clock_ = currentTime_ = list[index].Time;
            if (!wasRunning)
                Settle();
            ShowInstruction(index);
            // After the last instruction the next press starts from the first again.
            next_ = code == EndInstructionCode || index + 1 >= list.size() ? 0 : next_ + 1;
        }
    }
    running_ = wasRunning;
}

// Carries out instructions, each settled, up to and including the next stop code, end marker or
// rewind, or to the end of the list.
void BriefingPlayback::FastForward()
{
    const bool wasRunning = running_;
    Pause();
    const std::vector<BriefingInstruction>& list = Instructions();
    if (!list.empty()) {
        // Next is the instruction still to carry out, as the clock step leaves it, so it is
        // carried out first; past the last one the page starts again.
        if (!ValidRow(next_, list)) {
            next_ = 0;
            clock_ = 1;
        }
        std::uint16_t code = 0;
        bool rewound = false;
        do {
            // next_ advances before CarryOut, so that a rewind's reset to 0 is not counted up.
            const auto index = static_cast<std::size_t>(next_++);
            code = list[index].Code;
            Select(index);
            if (CarryOut(index) == Carried::Rewound) {
                rewound = true;
                break;
            }
            clock_ = currentTime_ = list[index].Time;
            Settle();
        } while (code != FastForwardStopCode && code != EndInstructionCode && code != RewindCode &&
                 ValidRow(next_, list));
        // While playing, next_ stays behind the end marker; at 0, the next Step could carry out
        // the whole list again.
        if (!rewound && code == EndInstructionCode && !wasRunning)
            next_ = 0;
    }
    stepped_ = true;
    running_ = wasRunning;
    // Step derives the time as clock_ - 1. At time 50 the clock becomes 51; a paused Step takes it
    // to 50, and its next tick gives 51 and time 50 again.
    ++clock_;
}

void BriefingPlayback::PageShown()
{
    Pause();
    const BriefingPage* page = Page();
    runningTime_ = page ? page->RunningTime : 0;
    Rewind(true);
}

// Brings the picture up to date after an edit without losing the place. Rows may have shifted and
// tag slots hold rows, so the page is rewound and replayed up to the saved time. With times 0, 20,
// 50 and 80 at time 50, three are carried out and next_ becomes 3.
void BriefingPlayback::FollowDocument()
{
    if (seenRevision_ == document_.Revision())
        return;
    const int clock = clock_;
    const int currentTime = currentTime_;
    const bool addTick = addTick_;
    Rewind(true);
    clock_ = clock;
    currentTime_ = currentTime;
    addTick_ = addTick;
    // Before the clock's first event only the rewind's instructions are carried out.
    if (clock_ < 1)
        return;
    const std::vector<BriefingInstruction>& list = Instructions();
    for (next_ = 0; static_cast<std::size_t>(next_) < list.size(); ++next_) {
        const auto index = static_cast<std::size_t>(next_);
        // A rewind instruction on the way ends the replay at the start of the page, and the
        // restored clock is dropped.
        if (list[index].Time > currentTime_ || CarryOut(index) == Carried::Rewound)
            return;
        Settle();
        if (list[index].Time == EndTime)
            return;
    }
}

// The row for a new instruction at the current time: behind those already due, but never behind
// the last row. With times 0, 20, 50 and 9999 at time 20 it is row 2; at time 50 or later it is
// row 3.
std::size_t BriefingPlayback::InsertRow() const
{
    const std::vector<BriefingInstruction>& list = Instructions();
    if (list.empty())
        return 0;
    std::size_t row = static_cast<std::size_t>(std::max(next_, 0));
    while (row < list.size() && list[row].Time <= currentTime_)
        ++row;
    return std::min(row, list.size() - 1);
}

// Shows a given picture as it is. The targets are set to match, so neither Animate nor Settle
// pulls it back to an earlier move or zoom.
void BriefingPlayback::SetPicture(const PlaybackPicture& picture)
{
    picture_ = picture;
    zoomTarget_ = picture.Zoom;
    panTarget_ = picture.Pan;
    zoomIn_ = zoomOut_ = false;
    panRight_ = panLeft_ = panDown_ = panUp_ = false;
    redraw_ = true;
}

// The pan is worked out anew from mapTarget_, so the same map position stays centred at the other
// zoom.
void BriefingPlayback::ShowZoom(int zoom)
{
    PlaybackPicture picture = picture_;
    picture.Zoom = zoom;
    picture.Pan = {MapToPixels(mapTarget_.X, zoom, screenScale_), MapToPixels(mapTarget_.Y, zoom, screenScale_)};
    SetPicture(picture);
}

// Shows the tag of this row in full at once, in the slot its code names. Other rows change
// nothing.
void BriefingPlayback::ShowPlacedTag(std::size_t row)
{
    const std::vector<BriefingInstruction>& list = Instructions();
    if (row >= list.size() || list[row].Code < FirstTagCode || list[row].Code > LastTagCode)
        return;
    PlaybackPicture picture = picture_;
    picture.Tags[static_cast<std::size_t>(list[row].Code - FirstTagCode)] = {static_cast<int>(row), TagLength(row)};
    SetPicture(picture);
}

BriefingScene BriefingPlayback::Scene() const
{
    const BriefingPage* page = Page();
    // Without a current page the scene uses coordinate set 0.
    return {document_.Content(), Instructions(), page ? page->CoordSet : std::uint16_t{0}, picture_};
}

// Hands out the row last selected and forgets it, so each selection is reported once.
std::optional<int> BriefingPlayback::TakeSelection() { return std::exchange(selection_, std::nullopt); }

bool BriefingPlayback::TakeRedraw() { return std::exchange(redraw_, false); }

} // namespace norvik
