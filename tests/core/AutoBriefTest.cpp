#include "briefing/AutoBrief.h"

#include "briefing/BriefingDocument.h"
#include "briefing/BriefingPlayback.h"
#include "briefing/BriefingTexts.h"
#include "briefing/NewBriefing.h"

#include "BriefingSamples.h"
#include "RecordingPrompts.h"

#include "model/MissionModel.h"

#include <gtest/gtest.h>

namespace norvik {
namespace {

MissionModel SmallMission()
{
    MissionModel mission;
    for (const auto& [name, x] : {std::pair{"Red 1", 800}, std::pair{"Gold", -1600}}) {
        FGObject fg = MissionModel::TemplateFG();
        fg.Name.assign(name);
        fg.WP[0][0] = static_cast<std::int16_t>(x);
        mission.MissionFGs.push_back(fg);
    }
    return mission;
}

struct AutoBriefed {
    AutoBriefed()
    {
        BriefingContent content = NewBriefingContent(SmallMission());
        content.Texts = std::vector<BriefingText>(TextCount);
        content.Texts[0] = EditorFormToText("Operation");
        content.Texts[1] = EditorFormToText("Meet [Red 1] and [X-W GOLD]");
        content.Texts[3] = EditorFormToText("Then go [home]");
        document.Replace(content, "A.brf");
    }
    bool Make(AutoBriefChoices choices = {})
    {
        prompts.Answers.push_back(Answer::Yes);
        return MakeAutoBriefing(document, titles, choices, prompts);
    }
    BriefingDocument document;
    std::vector<std::string> titles = {"X-W Red 1", "X-W Gold"};
    RecordingPrompts prompts;
};

TEST(AutoBrief, MakesOneMapPageOfTheTextsWithTheirHighlightedGroupsBoxed)
{
    AutoBriefed briefed;
    ASSERT_TRUE(briefed.Make({5, true, 1, 48}));
    EXPECT_EQ(briefed.prompts.Texts("ask"), std::vector<std::string>{RewriteBriefingQuestion});
    const BriefingContent& content = briefed.document.Content();
    ASSERT_EQ(content.Pages.size(), 1u);
    EXPECT_EQ(content.Pages[0].RunningTime, 100);
    EXPECT_EQ(content.Pages[0].PageType, 0);
    EXPECT_EQ(briefed.document.Instructions(),
              (std::vector<TCommandObject>{At(0, 16, 0, 48, 48), At(0, 15, 0, -1600, 0), At(0, 11, 1), At(0, 12, 2),
                                           At(0, 22, 0), At(0, 23, 1), At(50, 21), At(50, 12, 4),
                                           At(EndTime, EndMarkerCode)}));

    // Played, it begins centred on Gold and shows the boxes only with their text.
    BriefingPlayback playback(briefed.document);
    EXPECT_EQ(playback.Picture().Zoom, 48);
    EXPECT_EQ(playback.Picture().Pan, (Point{960, 0}));
    ASSERT_TRUE(playback.Play("10", briefed.prompts));
    while (playback.CurrentTime() < 50)
        playback.Step();
    EXPECT_EQ(playback.MapText(), "Then go home");
    EXPECT_EQ(playback.Picture().Boxes[0].MapFG, -1);

    EXPECT_TRUE(briefed.document.Undo());
    EXPECT_EQ(briefed.document.Content().Pages.size(), 2u);
}

TEST(AutoBrief, LeavesBoxesOutWhenNotAskedAndAsksFirst)
{
    AutoBriefed briefed;
    ASSERT_TRUE(briefed.Make({7, false, -1, 32}));
    EXPECT_EQ(briefed.document.Instructions()[1], At(0, 15, 0, 0, 0));
    EXPECT_EQ(briefed.document.Instructions()[4], At(70, 12, 4));

    briefed.prompts.Answers.push_back(Answer::No);
    EXPECT_FALSE(MakeAutoBriefing(briefed.document, briefed.titles, {}, briefed.prompts));
    EXPECT_EQ(briefed.document.Content().Pages[0].RunningTime, 140);
}

TEST(AutoBrief, SaysSoWhenThereIsNoTextToShow)
{
    AutoBriefed briefed;
    BriefingContent content = briefed.document.Content();
    content.Texts[1] = {};
    content.Texts[3] = {};
    briefed.document.Replace(content, "A.brf");
    EXPECT_FALSE(briefed.Make());
    EXPECT_EQ(briefed.prompts.Texts("info"), std::vector<std::string>{NoTextToDisplayMessage});
    EXPECT_EQ(briefed.document.Content().Pages.size(), 2u);
    EXPECT_FALSE(briefed.document.CanUndo());
}

TEST(AutoBrief, RefusesTextsThatOverfillAPage)
{
    AutoBriefed briefed;
    BriefingContent content = briefed.document.Content();
    for (std::size_t slot = 1; slot < TextCount; ++slot)
        content.Texts[slot] = EditorFormToText("[Red 1] [Gold] [A] [B]");
    content.MapFGs.push_back(MapFGAt("A", 0, 0));
    content.MapFGs.push_back(MapFGAt("B", 0, 0));
    briefed.document.Replace(content, "A.brf");
    EXPECT_FALSE(briefed.Make());
    EXPECT_EQ(briefed.prompts.Texts("error"), std::vector<std::string>{AutoBriefTooLongMessage});
    EXPECT_EQ(briefed.document.Content().Pages.size(), 2u);
}

} // namespace
} // namespace norvik
