#include "briefing/AutoBrief.h"

#include "briefing/BriefingDocument.h"
#include "briefing/BriefingLists.h"
#include "briefing/BriefingPlayback.h"
#include "briefing/BriefingTexts.h"
#include "briefing/NewBriefing.h"

#include "BriefingSamples.h"
#include "RecordingPrompts.h"

#include "model/MissionModel.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace norvik {
namespace {

// Four groups: two rebels near the map's middle and two TIE craft far off to one side.
MissionModel SmallMission()
{
    MissionModel mission;
    struct Group {
        const char* Name;
        std::uint16_t Craft;
        int X, Y;
    };
    for (const Group& group : {Group{"Red 1", 1, 800, 0}, Group{"Gold", 2, -1600, 0}, Group{"Alpha", 4, 8000, -4800},
                               Group{"Beta", 6, 9600, -4800}}) {
        FlightGroup fg = MissionModel::TemplateFG();
        fg.Name.assign(group.Name);
        fg.ShipType = group.Craft;
        fg.WP[0][0] = static_cast<std::int16_t>(group.X);
        fg.WP[1][0] = static_cast<std::int16_t>(group.Y);
        mission.MissionFGs.push_back(fg);
    }
    return mission;
}

// A new briefing of the small mission with a hint page added: a map page, a full page of
// text and the hint page, all on coordinate set 1 (shown "2"). Set 0 is moved far away,
// so a page drawn on it shows none of the groups where set 1 has them.
struct AutoBriefed {
    AutoBriefed()
    {
        BriefingContent content = NewBriefingContent(mission);
        content.Pages.push_back(HintPage());
        for (BriefingMapFG& fg : content.MapFGs)
            fg.Coords[0] = {static_cast<std::int16_t>(fg.Coords[1].X + 16000), fg.Coords[1].Y, 0};
        content.Texts[0] = EditorFormToText("Operation Hammer");
        content.Texts[1] = EditorFormToText("Shown by the full pages");
        document.Replace(content, "A.brf");
    }
    void Write(int number, const std::string& editorForm)
    {
        BriefingContent content = document.Content();
        content.Texts[static_cast<std::size_t>(number) - 1] = EditorFormToText(editorForm);
        document.Replace(content, "A.brf");
    }
    bool Make(AutoBriefChoices choices = {})
    {
        prompts.Answers.push_back(Answer::Yes);
        return MakeAutoBriefing(document, names, choices, prompts);
    }
    // The texts the made page shows under the map, by number.
    std::vector<int> TextsShown() const
    {
        std::vector<int> shown;
        for (const BriefingInstruction& instruction : document.Instructions())
            if (instruction.Code == BriefingTextCode)
                shown.push_back(instruction.Arg);
        return shown;
    }
    MissionModel mission = SmallMission();
    BriefingDocument document;
    NameLists lists;
    std::vector<std::string> titles = FGTitles(NewBriefingContent(mission).MapFGs, BriefingCraftList(lists.ShortNames));
    std::vector<std::string> craftNames = BriefingCraftNames(lists.ShipNames);
    AutoBriefNames names{titles, craftNames};
    RecordingPrompts prompts;
};

TEST(AutoBrief, ReplacesTheMapPagesAndLeavesTheFullTextPagesTheirTexts)
{
    AutoBriefed briefed;
    briefed.Write(3, "Meet [Red 1]");
    briefed.Write(5, "Then go home");
    const std::vector<BriefingPage> before = briefed.document.Content().Pages;
    ASSERT_TRUE(briefed.Make());
    EXPECT_EQ(briefed.prompts.Texts("ask"), std::vector<std::string>{RewriteBriefingQuestion});

    const std::vector<BriefingPage>& pages = briefed.document.Content().Pages;
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[1], before[1]);
    EXPECT_EQ(pages[2], before[2]);
    EXPECT_EQ(briefed.document.CurrentPage(), 0u);
    EXPECT_EQ(pages[0].PageType, 0);
    // The page follows the map page it replaces onto set 1, where the groups were placed.
    EXPECT_EQ(pages[0].CoordSet, 1);
    EXPECT_EQ(briefed.document.Instructions()[1], At(0, 15, 0, 800, 0));
    // Text 1 is its title; texts 2, 10 and 11 stay with the full-text pages that show them.
    EXPECT_EQ(briefed.document.Instructions()[2], At(0, 11, 1));
    EXPECT_EQ(briefed.TextsShown(), (std::vector<int>{3, 5}));

    EXPECT_TRUE(briefed.document.Undo());
    EXPECT_EQ(briefed.document.Content().Pages, before);
}

TEST(AutoBrief, LeavesTheHintAnnouncementToAHintPageStillToCome)
{
    // A new briefing has no hint page yet, but its texts 10 and 11 are written for one.
    AutoBriefed briefed;
    BriefingContent content = briefed.document.Content();
    content.Pages.pop_back();
    briefed.document.Replace(content, "A.brf");
    briefed.Write(3, "Meet [Red 1]");
    ASSERT_TRUE(briefed.Make());
    EXPECT_EQ(briefed.TextsShown(), (std::vector<int>{3}));

    // Once the user rewrites them they are texts like any other.
    briefed.Write(11, "Watch the TIEs");
    ASSERT_TRUE(briefed.Make());
    EXPECT_EQ(briefed.TextsShown(), (std::vector<int>{3, 11}));
}

TEST(AutoBrief, TakesTheCoordinateSetOfTheFirstMapPage)
{
    struct Case {
        std::vector<std::pair<std::uint16_t, std::uint16_t>> Pages; // type and set of each page
        std::uint16_t Expected;
    };
    const Case cases[] = {
        {{{1, 1}, {0, 0}, {0, 1}}, 0},
        {{{0, 7}, {0, 2}}, 2}, // a set no map can show is passed over
        {{{1, 0}, {1, 1}}, 0}, // no map page: the first page's
        {{}, 1}, // no page at all: a new page's
    };
    AutoBriefed briefed;
    briefed.Write(3, "Text");
    for (const Case& c : cases) {
        BriefingContent content = briefed.document.Content();
        content.Pages.clear();
        for (const auto& [type, set] : c.Pages) {
            BriefingPage page = HintPage();
            page.PageType = type;
            page.CoordSet = set;
            content.Pages.push_back(page);
        }
        const AutoBriefPage made = MakeAutoBriefPage(content, briefed.names, {});
        EXPECT_EQ(made.Problem, AutoBriefProblem::None);
        EXPECT_EQ(made.Page.CoordSet, c.Expected) << c.Pages.size() << " pages";
    }
}

TEST(AutoBrief, AHighlightedWordBoxesTheGroupsWhoseNameTitleOrCraftItNames)
{
    AutoBriefed briefed;
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"[Red 1] and [gold]", {0, 1}},
        {"[GOLD] and [red 1]", {1, 0}}, // in the order the text names them
        {"the [X-W Red 1]", {0}}, // the title, as the lists show it
        {"[T/B]", {3}}, // the craft of the title
        {"[TIE]", {2, 3}}, // a word of the craft names "TIE Fighter", "TIE Bomber"
        {"[tie fighter]s", {2}}, // the craft name
        {"[Y-wing]", {1}}, //
        {"[Red], [Beta!]", {0, 3}}, // a word of a name; punctuation round it is no part of it
        {"[Red$1]", {0}}, // a line break ends a run; a group is boxed once
        {"[TIE] [X-wing] [Y-wing]", {2, 3, 0, 1}},
        {"[Gold] [TIE] [Red 1]", {1, 2, 3, 0}},
        {"[Beta] [TIE] [Gold] [Red 1]", {3, 2, 1, 0}},
        {"[TIE] [Y-wing] [Red 1] [Gold]", {2, 3, 1, 0}},
        {"[Gold Red] [wing] [T] [Red 2] Alpha", {}},
    };
    for (const auto& [editorForm, expected] : cases)
        EXPECT_EQ(HighlightedFGs(EditorFormToText(editorForm), briefed.document.Content(), briefed.names), expected)
            << editorForm;
    // Only four boxes: a fifth group named is left out.
    BriefingContent five = briefed.document.Content();
    five.MapFGs.push_back(MapFGAt("Red 2", 0, 0));
    EXPECT_EQ(HighlightedFGs(EditorFormToText("[Red] [TIE] [Y-W]"), five, briefed.names),
              (std::vector<int>{0, 4, 2, 3}));
}

// Three texts of which only the first boxes: the boxes go with the second text and none
// come back with the third; the map never moves, its group being in view.
TEST(AutoBrief, ClearsTheBoxesOnceWhenOnlyTheFirstTextBoxes)
{
    AutoBriefed briefed;
    briefed.Write(3, "Meet [Red 1]");
    briefed.Write(4, "Fly on");
    briefed.Write(6, "Go home");
    ASSERT_TRUE(briefed.Make({5, true, 0, 48}));
    EXPECT_EQ(briefed.document.Instructions(),
              (std::vector<BriefingInstruction>{At(0, 16, 0, 48, 48), At(0, 15, 0, 800, 0), At(0, 11, 1), At(0, 12, 3),
                                                At(0, 22, 0), At(50, 21), At(50, 12, 4), At(100, 12, 6),
                                                At(EndTime, EndMarkerCode)}));
    // The page ends as long after the last text as the texts are apart.
    EXPECT_EQ(briefed.document.Content().Pages[0].RunningTime, 150);

    BriefingPlayback playback(briefed.document);
    ASSERT_TRUE(playback.Play("15", briefed.prompts));
    for (const int time : {50, 100}) {
        while (playback.CurrentTime() < time)
            playback.Step();
        EXPECT_EQ(playback.Picture().Boxes, PlaybackPicture{}.Boxes) << time;
    }
    EXPECT_EQ(playback.MapText(), "Go home");
}

// Played as the window plays it, the map glides (a zoom or a move, one at a time), shows
// every boxed group once it has stopped, and comes back to where it began, after the last
// text too; the page then ends a moment after the map is back.
TEST(AutoBrief, TheMapGoesToEveryBoxedGroupAndComesBack)
{
    struct Case {
        std::vector<std::string> Texts; // texts 3 on, 7 seconds apart
        std::vector<std::vector<int>> BoxedOnMap; // just before the next text, or the end
    };
    const Case cases[] = {
        {{"Meet [Red 1] and [Gold]", "Watch the [TIE] fighters", "Then go home"}, {{0, 1}, {2, 3}, {}}},
        {{"Take off", "Watch the [TIE] fighters"}, {{}, {2, 3}}},
    };
    for (const Case& c : cases) {
        AutoBriefed briefed;
        for (std::size_t text = 0; text < c.Texts.size(); ++text)
            briefed.Write(static_cast<int>(text) + 3, c.Texts[text]);
        ASSERT_TRUE(briefed.Make());
        const int lastText = 70 * static_cast<int>(c.Texts.size() - 1);
        const int running = briefed.document.Content().Pages[0].RunningTime;
        const bool lastBoxes = !c.BoxedOnMap.back().empty();
        if (lastBoxes) {
            EXPECT_GT(running, lastText + 70);
            EXPECT_LE(running, lastText + 70 + 80);
        } else
            EXPECT_EQ(running, lastText + 70);

        BriefingPlayback playback(briefed.document);
        ASSERT_TRUE(playback.Play(std::to_string(running / 10.0), briefed.prompts));
        const Point centre = PaintCentre(DefaultPaintWidth, DefaultPaintHeight);
        const auto onMap = [&](const PlaybackPicture& picture, int fg) {
            const MapCoords& at = briefed.document.Content().MapFGs[static_cast<std::size_t>(fg)].Coords[1];
            const Point pixel = MapPointToPixels(centre, picture.Pan, at.X, at.Y, picture.Zoom, DefaultScreenScale);
            return pixel.X >= 20 && pixel.X < DefaultPaintWidth - 20 && pixel.Y >= 20 &&
                   pixel.Y < DefaultPaintHeight - 20;
        };
        std::vector<std::vector<int>> boxedOnMap;
        PlaybackPicture before = playback.Picture();
        while (playback.CurrentTime() < running - 1) {
            playback.Step();
            const PlaybackPicture& now = playback.Picture();
            // A zoom carries the pan with it; else the map moves a step at a time.
            if (now.Zoom == before.Zoom) {
                EXPECT_LE(std::abs(now.Pan.X - before.Pan.X), 10) << "at " << playback.CurrentTime();
                EXPECT_LE(std::abs(now.Pan.Y - before.Pan.Y), 10) << "at " << playback.CurrentTime();
            }
            const int time = playback.CurrentTime();
            if (time % 70 == 69 && time <= lastText + 69) {
                std::vector<int> shown;
                for (const BoxSlot& box : now.Boxes)
                    if (box.MapFG >= 0 && onMap(now, box.MapFG))
                        shown.push_back(box.MapFG);
                if (boxedOnMap.size() == static_cast<std::size_t>(time / 70))
                    boxedOnMap.push_back(shown);
            }
            before = now;
        }
        EXPECT_EQ(boxedOnMap, c.BoxedOnMap) << c.Texts.back();
        // Back at zoom 32 on Red 1, as the page began before its first text.
        EXPECT_EQ(playback.Picture().Zoom, 32) << c.Texts.back();
        EXPECT_EQ(playback.Picture().Pan, (Point{-320, 0})) << c.Texts.back();
    }
}

TEST(AutoBrief, SaysWhyWhenItMakesNothing)
{
    struct Case {
        std::vector<std::pair<int, std::string>> Texts;
        AutoBriefChoices Choices;
        std::string Kind;
        std::string Message;
    };
    std::vector<std::pair<int, std::string>> boxingAll;
    for (int number = 3; number <= 32; ++number)
        if (number != 10 && number != 11)
            boxingAll.emplace_back(number, "[Red 1] [Gold] [Alpha] [Beta]");
    const Case cases[] = {
        {{}, {}, "info", NoTextToDisplayMessage}, // the only texts are the full pages' and the title
        {boxingAll, {}, "error", AutoBriefTooLongMessage},
        {{{3, "A"}, {4, "B"}}, {500, false, 0, 32}, "error", AutoBriefTooSlowMessage},
    };
    for (const Case& c : cases) {
        AutoBriefed briefed;
        for (const auto& [number, text] : c.Texts)
            briefed.Write(number, text);
        EXPECT_FALSE(briefed.Make(c.Choices));
        EXPECT_EQ(briefed.prompts.Texts(c.Kind), std::vector<std::string>{c.Message});
        EXPECT_EQ(briefed.document.Content().Pages.size(), 3u);
        EXPECT_FALSE(briefed.document.CanUndo());
    }
    AutoBriefed refused;
    refused.Write(3, "A");
    refused.prompts.Answers.push_back(Answer::No);
    EXPECT_FALSE(MakeAutoBriefing(refused.document, refused.names, {}, refused.prompts));
    EXPECT_EQ(refused.document.Content().Pages.size(), 3u);
}

} // namespace
} // namespace norvik
