#include "briefing/AutoBrief.h"

#include "briefing/BriefingDocument.h"
#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingScene.h"
#include "seams/Prompts.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace norvik {

namespace {

constexpr int TitleTextNumber = 1;
constexpr std::uint16_t MapPageType = 0;

std::string Folded(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::string folded(text);
    for (char& c : folded)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

bool HasText(const BriefingText& text) { return text.Chars[0] != 0; }

// The highlighted runs of the text, a line break ending a run, trimmed and folded.
std::vector<std::string> HighlightedRuns(const BriefingText& text)
{
    std::vector<std::string> runs;
    std::string run;
    const auto endRun = [&] {
        if (!Folded(run).empty())
            runs.push_back(Folded(run));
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

// The map flight groups the text highlights, in the order it names them, at most one
// for each box.
std::vector<int> HighlightedFGs(const BriefingText& text, const BriefingContent& content,
                                const std::vector<std::string>& titles)
{
    std::vector<int> found;
    for (const std::string& run : HighlightedRuns(text))
        for (std::size_t fg = 0; fg < content.MapFGs.size() && found.size() < BoxSlotCount; ++fg) {
            const bool named = Folded(content.MapFGs[fg].Name.text()) == run ||
                               (fg < titles.size() && Folded(titles[fg]) == run);
            if (named && std::find(found.begin(), found.end(), static_cast<int>(fg)) == found.end())
                found.push_back(static_cast<int>(fg));
        }
    return found;
}

TCommandObject Instruction(int time, std::uint16_t code, int arg = 0, int x = 0, int y = 0)
{
    return {static_cast<std::uint16_t>(std::clamp(time, 0, int{MaxInstructionTime})), code,
            static_cast<std::int16_t>(arg), static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

} // namespace

std::optional<TPageObject> AutoBriefPage(const BriefingContent& content, const std::vector<std::string>& titles,
                                         const AutoBriefChoices& choices, bool& tooLong)
{
    tooLong = false;
    const int ticksApart = std::max(choices.SecondsApart, 1) * 10;
    std::vector<TCommandObject> instructions = {Instruction(0, ZoomMapCode, 0, choices.Zoom, choices.Zoom)};
    MapCoords centre;
    if (choices.CentreFG >= 0 && static_cast<std::size_t>(choices.CentreFG) < content.MapFGs.size())
        centre = content.MapFGs[static_cast<std::size_t>(choices.CentreFG)].Coords[0];
    instructions.push_back(Instruction(0, MoveMapCode, 0, centre.X, centre.Y));
    if (HasText(content.Texts[TitleTextNumber - 1]))
        instructions.push_back(Instruction(0, TitleTextCode, TitleTextNumber));
    int shown = 0;
    bool boxed = false;
    for (std::size_t slot = TitleTextNumber; slot < content.Texts.size(); ++slot) {
        const BriefingText& text = content.Texts[slot];
        if (!HasText(text))
            continue;
        const int time = shown * ticksApart;
        if (boxed)
            instructions.push_back(Instruction(time, ClearBoxesCode));
        instructions.push_back(Instruction(time, BriefingTextCode, static_cast<int>(slot) + 1));
        const std::vector<int> fgs =
            choices.BoxHighlighted ? HighlightedFGs(text, content, titles) : std::vector<int>{};
        for (std::size_t box = 0; box < fgs.size(); ++box)
            instructions.push_back(Instruction(time, static_cast<std::uint16_t>(FirstBoxCode + box), fgs[box]));
        boxed = !fgs.empty();
        ++shown;
    }
    if (shown == 0)
        return std::nullopt;
    instructions.push_back({EndTime, EndMarkerCode, 0, 0, 0});
    TPageObject page;
    page.RunningTime = static_cast<std::uint16_t>(std::min(shown * ticksApart, 0xFFFF));
    page.PageType = MapPageType;
    if (!EncodePage(instructions, page)) {
        tooLong = true;
        return std::nullopt;
    }
    return page;
}

bool MakeAutoBriefing(BriefingDocument& document, const std::vector<std::string>& titles,
                      const AutoBriefChoices& choices, Prompts& prompts)
{
    if (prompts.AskBox(RewriteBriefingQuestion, AskMode::YesNo) != Answer::Yes)
        return false;
    bool tooLong = false;
    std::optional<TPageObject> page = AutoBriefPage(document.Content(), titles, choices, tooLong);
    if (!page) {
        if (tooLong)
            prompts.ErrorBox(AutoBriefTooLongMessage);
        else
            prompts.InfoBox(NoTextToDisplayMessage);
        return false;
    }
    document.Begin("Auto-Brief");
    for (std::size_t index = document.Content().Pages.size(); index-- > 0;)
        document.ErasePage(index);
    document.InsertPage(0, std::move(*page));
    document.ShowPage(0);
    return document.Commit();
}

} // namespace norvik
