#include "briefing/AutoBrief.h"

#include "briefing/BriefingDocument.h"
#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingLists.h"
#include "briefing/BriefingPlayback.h"
#include "briefing/BriefingScene.h"
#include "briefing/NewBriefing.h"
#include "model/MissionRecords.h"
#include "model/RowIndex.h"
#include "seams/Prompts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <numeric>
#include <set>
#include <string_view>
#include <utility>

namespace norvik {

namespace {

constexpr int TitleTextNumber = 1;
constexpr std::uint16_t MapPageType = 0;
constexpr std::uint16_t FullTextPageType = 1;
// The set a new page takes, for a briefing without a page to follow.
constexpr std::uint16_t NewPageCoordSet = 1;
// A boxed group's point stays this far inside the map's edges, so that its box (a just
// set box in the low-resolution map is the largest), icon and name are on it.
constexpr int BoxedGroupMargin = 28;
// A move is made at a zoom that keeps it this short, about a second and a half.
constexpr int TravelPixels = 300;
// After its return the map stays still this long before the page starts again.
constexpr int ReturnedTicks = 20;

bool Trimmed(char c) { return std::string_view(" .,;:!?'\"()").find(c) != std::string_view::npos; }

// The words of a text in lower case, the punctuation round them left out.
std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ') {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
            continue;
        }
        const auto first = std::find_if_not(word.begin(), word.end(), Trimmed);
        const auto last = std::find_if_not(word.rbegin(), word.rend(), Trimmed).base();
        if (first < last)
            words.emplace_back(first, last);
        word.clear();
    }
    return words;
}

// True when the run's words stand together in the name's words.
bool Names(const std::vector<std::string>& run, std::string_view name)
{
    const std::vector<std::string> words = Words(name);
    return !run.empty() && std::search(words.begin(), words.end(), run.begin(), run.end()) != words.end();
}

// The words of each highlighted run of the text; a line break ends a run.
std::vector<std::vector<std::string>> HighlightedRuns(const BriefingText& text)
{
    std::vector<std::vector<std::string>> runs;
    std::string run;
    const auto endRun = [&] {
        if (std::vector<std::string> words = Words(run); !words.empty())
            runs.push_back(std::move(words));
        run.clear();
    };
    for (std::size_t i = 0; i < MaxTextLength && text.Chars[i] != 0; ++i) {
        if (text.Highlight[i] && text.Chars[i] != '$')
            run += text.Chars[i];
        else
            endRun();
    }
    endRun();
    return runs;
}

bool HasText(const BriefingText& text) { return text.Chars[0] != 0; }

bool IsMapPage(const BriefingPage& page) { return page.PageType != FullTextPageType; }

// The coordinate set the briefing's map pages are laid out in: the first map page's that
// a map can show, else the first page's, else a new page's.
std::uint16_t CoordSetToFollow(const std::vector<BriefingPage>& pages)
{
    for (const bool mapPagesOnly : {true, false})
        for (const BriefingPage& page : pages)
            if ((!mapPagesOnly || IsMapPage(page)) && page.CoordSet < MaxCoordSets)
                return page.CoordSet;
    return NewPageCoordSet;
}

// The text numbers the full-text pages show, which the map page leaves to them.
std::set<int> TextsOfFullTextPages(const std::vector<BriefingPage>& pages)
{
    std::set<int> shown;
    for (const BriefingPage& page : pages)
        if (!IsMapPage(page))
            for (const BriefingInstruction& instruction : DecodePage(page))
                if (instruction.Code == TitleTextCode || instruction.Code == BriefingTextCode)
                    shown.insert(instruction.Arg);
    return shown;
}

BriefingInstruction Instruction(int time, std::uint16_t code, int arg = 0, int x = 0, int y = 0)
{
    return {static_cast<std::uint16_t>(time), code, static_cast<std::int16_t>(arg), static_cast<std::int16_t>(x),
            static_cast<std::int16_t>(y)};
}

// Where the map looks: the map point in its middle and the zoom.
struct View {
    Point Centre;
    int Zoom = RewoundZoom;
    bool operator==(const View&) const = default;
};

// Plans the map's moves of the page on the preview the choices describe.
class Camera {
public:
    explicit Camera(const AutoBriefChoices& choices)
        : scale_(choices.ScreenScale), reachX_(Reach(choices.MapWidth)), reachY_(Reach(choices.MapHeight))
    {
    }

    // The base view when it shows all the points; otherwise a view on the middle of
    // them, zoomed out from the base as far as they need (to 1 at most).
    View ViewOf(const std::vector<Point>& points, const View& base) const
    {
        if (points.empty() || Shows(base, points))
            return base;
        const auto [left, right] =
            std::minmax_element(points.begin(), points.end(), [](Point a, Point b) { return a.X < b.X; });
        const auto [top, bottom] =
            std::minmax_element(points.begin(), points.end(), [](Point a, Point b) { return a.Y < b.Y; });
        View view{{(left->X + right->X) / 2, (top->Y + bottom->Y) / 2}, base.Zoom};
        while (view.Zoom > 1 && !Shows(view, points))
            --view.Zoom;
        return view;
    }

    // The instructions that take the map from one view to the other from the time on: a
    // zoom out to where the way is short (or to the new zoom, if lower), the move, and a
    // zoom in to the new zoom, each once the one before has ended; at time 0 the zoom and
    // the move. The time the map is still again.
    int Go(const View& from, const View& to, int time, std::vector<BriefingInstruction>& instructions) const
    {
        const auto zoomTo = [&](int zoom, int events) {
            instructions.push_back(Instruction(time, ZoomMapCode, 0, zoom, zoom));
            time = After(time, events);
        };
        // At time 0 each instruction applies at once, and a zoom keeps the map's middle only
        // when the move comes after it.
        int zoom = time == 0 ? to.Zoom : std::min(from.Zoom, to.Zoom);
        while (time != 0 && zoom > 1 && PanPixels(from.Centre, to.Centre, zoom) > TravelPixels)
            --zoom;
        if (zoom != from.Zoom)
            zoomTo(zoom, ZoomEvents(from.Zoom, zoom));
        if (to.Centre != from.Centre) {
            instructions.push_back(Instruction(time, MoveMapCode, 0, to.Centre.X, to.Centre.Y));
            // Each axis moves on its own, and a shorter way may take more steps.
            time = After(time, std::max(PanEvents(Pixels(to.Centre.X, zoom) - Pixels(from.Centre.X, zoom)),
                                        PanEvents(Pixels(to.Centre.Y, zoom) - Pixels(from.Centre.Y, zoom))));
        }
        if (to.Zoom != zoom)
            zoomTo(to.Zoom, ZoomEvents(zoom, to.Zoom));
        return time;
    }

private:
    // How far from the middle of the map a point may lie, one way, and be wholly on it.
    static int Reach(int size)
    {
        const int centre = size / 2;
        return std::max(std::min(centre, size - 1 - centre) - BoxedGroupMargin, 0);
    }
    int Pixels(int units, int zoom) const { return MapToPixels(units, zoom, scale_); }
    // The longer axis of a move at the zoom, in pixels.
    int PanPixels(Point from, Point to, int zoom) const
    {
        return std::max(std::abs(Pixels(to.X, zoom) - Pixels(from.X, zoom)),
                        std::abs(Pixels(to.Y, zoom) - Pixels(from.Y, zoom)));
    }
    // The tick the next animation may start at: one that started at the time is done then.
    static int After(int time, int events)
    {
        return time == 0 ? 0 : time + (events + EventsPerTick - 1) / EventsPerTick;
    }
    bool Shows(const View& view, const std::vector<Point>& points) const
    {
        return std::all_of(points.begin(), points.end(), [&](Point point) {
            return std::abs(Pixels(point.X, view.Zoom) - Pixels(view.Centre.X, view.Zoom)) <= reachX_ &&
                   std::abs(Pixels(point.Y, view.Zoom) - Pixels(view.Centre.Y, view.Zoom)) <= reachY_;
        });
    }

    int scale_;
    int reachX_;
    int reachY_;
};

struct Refusal {
    AutoBriefProblem Problem;
    const char* Message;
    bool Error; // an error box, else an information box
};
constexpr Refusal Refusals[] = {
    {AutoBriefProblem::NoText, NoTextToDisplayMessage, false},
    {AutoBriefProblem::TooManyWords, AutoBriefTooLongMessage, true},
    {AutoBriefProblem::TooLong, AutoBriefTooSlowMessage, true},
};

Point Where(const BriefingMapFG& fg, std::uint16_t coordSet) { return {fg.Coords[coordSet].X, fg.Coords[coordSet].Y}; }

} // namespace

std::vector<std::string> BriefingCraftNames(const std::vector<std::string>& shipNames)
{
    std::vector<std::string> names = BriefingCraftList(shipNames);
    if (shipNames.size() > BWingShipType && names.size() > BWingBriefingType)
        names[BWingBriefingType] = shipNames[BWingShipType];
    return names;
}

std::vector<int> HighlightedFGs(const BriefingText& text, const BriefingContent& content, const AutoBriefNames& names)
{
    std::vector<int> found;
    for (const std::vector<std::string>& run : HighlightedRuns(text))
        for (std::size_t fg = 0; fg < content.MapFGs.size() && found.size() < BoxSlotCount; ++fg) {
            const BriefingMapFG& group = content.MapFGs[fg];
            const bool named =
                Names(run, group.Name.text()) || (fg < names.Titles.size() && Names(run, names.Titles[fg])) ||
                (group.ShipType < names.CraftNames.size() && Names(run, names.CraftNames[group.ShipType]));
            if (named && std::find(found.begin(), found.end(), static_cast<int>(fg)) == found.end())
                found.push_back(static_cast<int>(fg));
        }
    return found;
}

AutoBriefPage MakeAutoBriefPage(const BriefingContent& content, const AutoBriefNames& names,
                                const AutoBriefChoices& choices)
{
    AutoBriefPage made;
    BriefingPage& page = made.Page;
    page.PageType = MapPageType;
    page.CoordSet = CoordSetToFollow(content.Pages);
    const Camera camera(choices);
    const int ticksEach = std::max(choices.SecondsEach, 1) * 10;
    View base{{}, std::max(choices.Zoom, 1)};
    if (ValidRow(choices.CentreFG, content.MapFGs))
        base.Centre = Where(content.MapFGs[static_cast<std::size_t>(choices.CentreFG)], page.CoordSet);
    std::vector<BriefingInstruction> instructions = {Instruction(0, ZoomMapCode, 0, base.Zoom, base.Zoom),
                                                     Instruction(0, MoveMapCode, 0, base.Centre.X, base.Centre.Y)};
    if (HasText(content.Texts[TitleTextNumber - 1]))
        instructions.push_back(Instruction(0, TitleTextCode, TitleTextNumber));
    const std::set<int> leftOut = TextsOfFullTextPages(content.Pages);
    View view = base;
    int mapStill = 0;
    int time = 0;
    bool boxed = false;
    bool shown = false;
    for (int number = TitleTextNumber + 1; number <= static_cast<int>(content.Texts.size()); ++number) {
        const BriefingText& text = content.Texts[static_cast<std::size_t>(number) - 1];
        if (!HasText(text) || leftOut.contains(number) || IsHintAnnouncement(number, text))
            continue;
        time = shown ? time + ticksEach : 0;
        shown = true;
        if (boxed)
            instructions.push_back(Instruction(time, ClearBoxesCode));
        instructions.push_back(Instruction(time, BriefingTextCode, number));
        const std::vector<int> fgs = choices.BoxHighlighted ? HighlightedFGs(text, content, names) : std::vector<int>{};
        std::vector<Point> points;
        for (std::size_t box = 0; box < fgs.size(); ++box) {
            instructions.push_back(Instruction(time, static_cast<std::uint16_t>(FirstBoxCode + box), fgs[box]));
            points.push_back(Where(content.MapFGs[static_cast<std::size_t>(fgs[box])], page.CoordSet));
        }
        boxed = !fgs.empty();
        const View next = camera.ViewOf(points, base);
        mapStill = camera.Go(view, next, std::max(time, mapStill), instructions);
        view = next;
    }
    if (!shown) {
        made.Problem = AutoBriefProblem::NoText;
        return made;
    }
    // Every instruction comes before the map is still or the last text has had its time,
    // so the end bounds them all.
    int end = std::max(time + ticksEach, mapStill);
    if (view != base)
        end = camera.Go(view, base, end, instructions) + ReturnedTicks;
    if (end > EndTime) {
        made.Problem = AutoBriefProblem::TooLong;
        return made;
    }
    // In time order, ties in the order made, so a clearing goes before its boxes (by index:
    // std::stable_sort's buffer trips AddressSanitizer with GCC 12's library).
    std::vector<std::size_t> order(instructions.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::pair{instructions[a].Time, a} < std::pair{instructions[b].Time, b};
    });
    std::vector<BriefingInstruction> inTimeOrder;
    inTimeOrder.reserve(order.size());
    for (const std::size_t index : order)
        inTimeOrder.push_back(instructions[index]);
    instructions = std::move(inTimeOrder);
    instructions.push_back({EndTime, EndMarkerCode, 0, 0, 0});
    page.RunningTime = static_cast<std::uint16_t>(end);
    if (!EncodePage(instructions, page))
        made.Problem = AutoBriefProblem::TooManyWords;
    return made;
}

bool MakeAutoBriefing(BriefingDocument& document, const AutoBriefNames& names, const AutoBriefChoices& choices,
                      Prompts& prompts)
{
    if (prompts.AskBox(RewriteBriefingQuestion, AskMode::YesNo) != Answer::Yes)
        return false;
    AutoBriefPage made = MakeAutoBriefPage(document.Content(), names, choices);
    if (made.Problem != AutoBriefProblem::None) {
        const Refusal& refusal = *std::find_if(std::begin(Refusals), std::end(Refusals),
                                               [&](const Refusal& r) { return r.Problem == made.Problem; });
        if (refusal.Error)
            prompts.ErrorBox(refusal.Message);
        else
            prompts.InfoBox(refusal.Message);
        return false;
    }
    const std::vector<BriefingPage>& pages = document.Content().Pages;
    const auto firstMapPage = std::find_if(pages.begin(), pages.end(), IsMapPage);
    const std::size_t place = firstMapPage == pages.end() ? 0 : static_cast<std::size_t>(firstMapPage - pages.begin());
    document.Begin("Auto-Brief");
    for (std::size_t index = document.Content().Pages.size(); index-- > 0;)
        if (IsMapPage(document.Content().Pages[index]))
            document.ErasePage(index);
    document.InsertPage(place, std::move(made.Page));
    document.ShowPage(place);
    return document.Commit();
}

} // namespace norvik
