/*
 * Builds the content a new briefing starts with and the pages that can be appended to one. Pages
 * are written as raw instruction words and go through PageOf, which sets the fields they share.
 * The same table of default texts fills a new briefing and later tells whether its hint texts are
 * unchanged.
 */
#include "briefing/NewBriefing.h"

#include "briefing/BriefingEdits.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace norvik {

namespace {

constexpr std::uint16_t MapPageType = 0;
constexpr std::uint16_t TextPageType = 1;

// The two blocks differ in three words: the third and sixth hold 12 and 114 here and the reverse
// in TextLayout, and the last is 1 here and 0 there.
constexpr LayoutBlock MapLayout = {0, 0, 12, 212, 1, 114, 0, 138, 212, 1,   0,   0, 0,
                                   0, 0, 0,  0,   0, 0,   0, 12,  0,   114, 212, 1};
constexpr LayoutBlock TextLayout = {0, 0, 114, 212, 1, 12, 0, 138, 212, 1,   0,   0, 0,
                                    0, 0, 0,   0,   0, 0,  0, 12,  0,   114, 212, 0};

constexpr std::pair<std::size_t, std::string_view> DefaultTexts[] = {
    {10, ">MISSION COMPLETION HINTS"},
    {11, "$>STRATEGY AND TACTICS$>FOR COMPLETING THIS MISSION$>ARE AVAILABLE.$$$>DO NOT READ IF YOU WISH TO$>"
         "DISCOVER THESE FOR YOURSELF!$$$>CLICK ON THE BLACK PAGE NUMBER$>BOX TO SEE THE HINT(S)."},
};

// Reads as time, code, parameter: title text 1 at time 0, text 2 at time 0, then the end pair
// 9999, 41.
constexpr std::initializer_list<std::uint16_t> TitleAndTextWords = {0, 11, 1, 0, 12, 2, 9999, 41};

BriefingPage PageOf(std::uint16_t runningTime, std::uint16_t pageType, std::initializer_list<std::uint16_t> words)
{
    BriefingPage page;
    page.RunningTime = runningTime;
    page.CoordSet = 1;
    page.PageType = pageType;
    // The copy has no bounds check, so the words must fit the page's array.
    std::copy(words.begin(), words.end(), page.Words.begin());
    page.WordCount = static_cast<std::uint16_t>(words.size());
    return page;
}

void AppendPage(BriefingDocument& document, const char* label, BriefingPage page)
{
    // Taken before the insertion, the count is the row the new page will have, so ShowPage selects
    // that page.
    const std::size_t index = document.Content().Pages.size();
    document.Begin(label);
    document.InsertPage(index, std::move(page));
    document.ShowPage(index);
    document.Commit();
}

} // namespace

BriefingPage NewPage() { return PageOf(1, TextPageType, TitleAndTextWords); }

BriefingPage HintPage()
{
    return PageOf(1, TextPageType, {0, 11, 10, 0, 12, 11, 400, 1, 400, 10, 400, 11, 10, 400, 12, 2, 9999, 41});
}

BriefingContent NewBriefingContent(const MissionModel& mission)
{
    BriefingContent content;
    content.Settings.FormatCode = 2;
    content.Settings.CoordSetCount = 2;
    content.Settings.LayoutBlocks = {MapLayout, TextLayout};
    content.MapFGs = MapFGsFromMission(mission);
    content.Pages = {PageOf(300, MapPageType, TitleAndTextWords), NewPage()};
    // Numbers count from 1, so texts 10 and 11 go to rows 9 and 10. No terminator is copied; the
    // zeros already in the slot end the text.
    for (const auto& [number, text] : DefaultTexts)
        std::copy(text.begin(), text.end(), content.Texts[number - 1].Chars.begin());
    return content;
}

void NewBriefing(BriefingDocument& document, const MissionModel& mission)
{
    document.Replace(NewBriefingContent(mission), UnnamedBriefing);
}

bool IsHintAnnouncement(int number, const BriefingText& text)
{
    // The zero after the text is required too, so a text that merely begins with the announcement
    // does not match. Numbers other than 10 and 11 give false.
    for (const auto& [defaultNumber, defaultText] : DefaultTexts)
        if (static_cast<std::size_t>(number) == defaultNumber)
            return std::string_view(text.Chars.data(), defaultText.size()) == defaultText &&
                   text.Chars[defaultText.size()] == 0;
    return false;
}

void AddNewPage(BriefingDocument& document) { AppendPage(document, "Add a new Page", NewPage()); }

void AddHintPage(BriefingDocument& document) { AppendPage(document, "Add a Hint Page", HintPage()); }

} // namespace norvik
