/*
 * Runs the mission check on small missions built in memory and compares the messages it shows,
 * word for word and in order. CheckMission reports through the prompts, and RecordingPrompts keeps
 * each box as an event that the tests read back. ErrorCheckCommand wraps the check for the user
 * and adds a short notice when there is nothing to report.
 */
#include "model/MissionCheck.h"
#include "RecordingPrompts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace norvik {
namespace {

const char* const TooMany = "There are more than 16 Flight Groups in this mission.";
const char* const TwoPlayers = "There is more than one Player Craft!";
const char* const NoPlayer = "There are no Player Craft in this mission!";
const char* const NotFlyable = "Non flyable ship chosen for Player.";

// A plrPos of 0 means that no player flies in the group. Other values count its craft from 1, so
// position 2 in a group of two is the last valid one.
FlightGroup Craft(std::uint16_t shipType, std::uint16_t size = 1, std::uint16_t plrPos = 0)
{
    FlightGroup fg = MissionModel::TemplateFG();
    fg.ShipType = shipType;
    fg.FGSize = size;
    fg.PlrPos = plrPos;
    return fg;
}

MissionModel Mission(std::vector<FlightGroup> fgs)
{
    MissionModel model;
    model.MissionFGs = std::move(fgs);
    return model;
}

// The first group holds the player and the others are copies of one craft without a player. The
// total must be at least 1, or the resize would drop the player too.
std::vector<FlightGroup> PlayerAndOthers(std::size_t total)
{
    std::vector<FlightGroup> fgs{Craft(1, 1, 1)};
    fgs.resize(total, Craft(4, 2));
    return fgs;
}

TEST(MissionCheck, ReportsEachProblemInItsOwnErrorBox)
{
    struct Case {
        const char* name;
        // Each mission is built by a function, so it is made only when its case runs.
        std::function<MissionModel()> mission;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"new mission",
         [] {
             MissionModel m;
             NewMission(m);
             return m;
         },
         {}},
        {"16 groups", [] { return Mission(PlayerAndOthers(16)); }, {}},
        {"17 groups", [] { return Mission(PlayerAndOthers(17)); }, {TooMany}},
        {"17 groups, no player", [] { return Mission(std::vector<FlightGroup>(17, Craft(1))); }, {TooMany, NoPlayer}},
        {"position beyond the group",
         [] {
             // Type 4 is not flyable either, as the TIE Fighter case shows, but a position outside
             // the group is the only thing reported.
             return Mission({Craft(4, 2), Craft(4, 2, 3)});
         },
         {"Player position is 3, but there are only 2 ship(s) in the Player's Flight Group!"}},
        {"last craft of the group", [] { return Mission({Craft(2, 2, 2)}); }, {}},
        {"TIE Fighter", [] { return Mission({Craft(4, 1, 1)}); }, {NotFlyable}},
        {"TIE Advanced", [] { return Mission({Craft(17, 1, 1)}); }, {NotFlyable}},
        {"None", [] { return Mission({Craft(0, 1, 1)}); }, {NotFlyable}},
        {"A-wing", [] { return Mission({Craft(3, 1, 1)}); }, {}},
        {"B-Wing", [] { return Mission({Craft(18, 1, 1)}); }, {}},
        {"two players",
         [] {
             // With two players neither the craft type nor the position is reported, although type
             // 4 is not flyable and position 2 does not fit a group of one.
             return Mission({Craft(4, 1, 1), Craft(4, 1, 2)});
         },
         {TwoPlayers}},
        {"two players in 17 groups",
         [] {
             auto fgs = PlayerAndOthers(17);
             fgs[16].PlrPos = 9;
             return Mission(fgs);
         },
         {TooMany, TwoPlayers}},
        {"no flight group", [] { return Mission({}); }, {NoPlayer}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MissionModel model = c.mission();
        RecordingPrompts prompts;
        CheckMission(model, prompts);
        EXPECT_EQ(prompts.Texts("error"), c.messages);
        // Counting every event as well makes sure that no notice or question came along with the
        // errors.
        EXPECT_EQ(prompts.Events.size(), c.messages.size());
        EXPECT_EQ(prompts.ProblemShown, !c.messages.empty());
    }
}

TEST(MissionCheck, ErrorCheckSaysSeemsOkOnlyWhenNothingWasFound)
{
    MissionModel model;
    NewMission(model);
    RecordingPrompts prompts;
    prompts.ProblemShown = true; // left over from an earlier box: the check starts afresh
    ErrorCheckCommand(model, prompts);
    EXPECT_EQ(prompts.Events, (std::vector<RecordingPrompts::Event>{{"notice", "Seems Ok."}}));
    EXPECT_EQ(prompts.NoticeMilliseconds, std::vector<int>{800});

    model.MissionFGs[0].ShipType = 7;
    // Fresh prompts keep the first run's notice out of this list, so the single error also shows
    // that "Seems Ok." was not said.
    RecordingPrompts problem;
    ErrorCheckCommand(model, problem);
    EXPECT_EQ(problem.Events, (std::vector<RecordingPrompts::Event>{{"error", NotFlyable}}));
    EXPECT_TRUE(problem.ProblemShown);
}

} // namespace
} // namespace norvik
