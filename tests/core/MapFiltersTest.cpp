/*
 * Checks how the map's filters decide which flight groups are listed, visible and in the drawing
 * range, and when a selection moves the view. Each test starts from five groups of mixed IFF, all
 * shown, held with the map's view, paint state and options in one fixture. A filter call changes
 * several of these together, so the tests compare list rows, visibility flags, current group and
 * the FirstFG to LastFG range. View moves are read back through WorldToScreen, where (385, 239) is
 * the middle.
 */
#include "map/MapFilters.h"

#include "model/MissionDocument.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace norvik {
namespace {

// WP is indexed by axis first and point second, so x and y go to point 0 of axes 0 and 1. Fields
// not set here keep the template's values.
FlightGroup Group(std::uint16_t iff, std::int16_t x = 0, std::int16_t y = 0)
{
    FlightGroup fg = MissionModel::TemplateFG();
    fg.IFF = iff;
    fg.ShipType = 1;
    fg.WP[0][0] = x;
    fg.WP[1][0] = y;
    return fg;
}

// Members are built in declaration order, so mission has to stay above document, which is
// constructed from it and through which the filters change mission.CurrentFG.
class MapFilters : public ::testing::Test {
protected:
    MapFilters()
    {
        SetPaintArea(view, 771, 479);
        // Rebel, Imperial, Rebel, Neutral, and an IFF of no side.
        mission.MissionFGs = {Group(1), Group(2), Group(1), Group(3), Group(4)};
        // Has to follow the assignment of the groups, because it gives ListSelected and FGVisible
        // one true entry per group.
        ShowAllFGs(state, mission);
    }

    MissionModel mission;
    MissionDocument document{mission};
    MapViewState view;
    MapPaintState state;
    MapPaintOptions options;
};

TEST_F(MapFilters, HidingASideDeselectsEveryRowAndLeavesTheOtherSidesOnTheMap)
{
    mission.CurrentFG = 3;
    // Groups 0 and 2 have IFF 1, so their flags fall. The selection drops from 3 to 0 although
    // group 0 is itself hidden now.
    ApplySideFilter(state, document, 1, false);
    EXPECT_EQ(state.ListSelected, std::vector<bool>(5, false));
    EXPECT_EQ(state.FGVisible, (std::vector<bool>{false, true, false, true, true}));
    EXPECT_EQ(mission.CurrentFG, 0);
    EXPECT_FALSE(state.SideShown[0]);

    // With side 2 hidden as well, bringing side 1 back selects its own rows 0 and 2 alone, leaves
    // group 1 hidden and makes the last of those rows the current group.
    ApplySideFilter(state, document, 2, false);
    ApplySideFilter(state, document, 1, true);
    EXPECT_EQ(state.ListSelected, (std::vector<bool>{true, false, true, false, false}));
    EXPECT_EQ(state.FGVisible, (std::vector<bool>{true, false, true, true, true}));
    EXPECT_EQ(mission.CurrentFG, 2);
}

TEST_F(MapFilters, AllShowsEveryGroupAndPutsEverySideDown)
{
    ApplySideFilter(state, document, 3, false);
    ApplySideFilter(state, document, 2, false);
    ShowAllFGs(state, mission);
    EXPECT_EQ(state.ListSelected, std::vector<bool>(5, true));
    EXPECT_EQ(state.FGVisible, std::vector<bool>(5, true));
    EXPECT_EQ(state.SideShown, (std::array<bool, 3>{true, true, true}));
}

TEST_F(MapFilters, ThePaletteTeamGoesRoundOnlyWhileThePaletteIsOn)
{
    struct Case {
        int team;
        int step;
        int after;
    };
    options.PaletOn = true;
    // Four teams, 0 to 3, form a ring: a step of -1 from 0 gives 3 and a step of 1 from 3 gives 0.
    for (const Case& c : {Case{0, -1, 3}, Case{3, 1, 0}, Case{1, 1, 2}, Case{2, -1, 1}}) {
        state.PaletteTeam = c.team;
        EXPECT_TRUE(StepPaletteTeam(state, options, c.step));
        EXPECT_EQ(state.PaletteTeam, c.after) << c.team << " " << c.step;
    }
    options.PaletOn = false;
    // The last case left team 1, so an unchanged 1 shows that the refused step wrote nothing.
    EXPECT_FALSE(StepPaletteTeam(state, options, 1));
    EXPECT_EQ(state.PaletteTeam, 1);
}

TEST_F(MapFilters, TheSelectionBoxNarrowsCurrFGOnlyAndCentresByTheSetting)
{
    mission.MissionFGs[3] = Group(3, 1600, -800);
    options.CurrOnly = true;
    SelectFromBox(view, state, document, options, 3, false);
    EXPECT_EQ(state.FirstFG, 3);
    EXPECT_EQ(state.LastFG, 3);
    EXPECT_FALSE(state.RangeFollowsLists);
    EXPECT_EQ(WorldToScreen(view, 0, 0), (Point{385, 239}));
    // The last argument is the centring setting: the call above left the origin in the middle,
    // this one brings the group's Start 1 there.
    SelectFromBox(view, state, document, options, 3, true);
    EXPECT_EQ(WorldToScreen(view, 1600, -800), (Point{385, 239}));
}

TEST_F(MapFilters, TheWKeyShowsAllWaypointsOrNone)
{
    struct Case {
        WaypointsShown before;
        WaypointsShown after;
    };
    // Current leads to All, not to Off, and no press leads back to Current.
    for (const Case& c :
         {Case{WaypointsShown::Off, WaypointsShown::All}, Case{WaypointsShown::Current, WaypointsShown::All},
          Case{WaypointsShown::All, WaypointsShown::Off}}) {
        options.Waypoints = c.before;
        CycleWaypoints(options);
        EXPECT_EQ(options.Waypoints, c.after);
    }
}

TEST_F(MapFilters, CurrFGOnlyDownCentresByTheSettingAndUpShowsTheWholeRange)
{
    mission.MissionFGs[1] = Group(2, -320, 480);
    mission.CurrentFG = 1;
    SetCurrOnly(view, state, mission, options, true, true);
    EXPECT_TRUE(options.CurrOnly);
    EXPECT_EQ(state.FirstFG, 1);
    EXPECT_EQ(state.LastFG, 1);
    EXPECT_EQ(WorldToScreen(view, -320, 480), (Point{385, 239}));
    SetCurrOnly(view, state, mission, options, false, true);
    EXPECT_FALSE(options.CurrOnly);
    EXPECT_EQ(state.FirstFG, 0);
    EXPECT_EQ(state.LastFG, 4);
    EXPECT_TRUE(state.RangeFollowsLists);
    EXPECT_EQ(WorldToScreen(view, -320, 480), (Point{385, 239}));
}

TEST_F(MapFilters, CentringWithoutTheSelectedGroupLeavesTheViewWhereItWas)
{
    CentreOn(view, 800, -480);
    mission.MissionFGs.clear();
    mission.CurrentFG = 0;
    CentreOnSelFG(view, mission);
    EXPECT_EQ(WorldToScreen(view, 800, -480), (Point{385, 239}));
    // A selection left beyond a shorter list does not centre either; one inside it does.
    mission.MissionFGs = {Group(1, 1600, 320)};
    // With one group the only valid index is 0, so 1 is just past the end.
    mission.CurrentFG = 1;
    CentreOnSelFG(view, mission);
    EXPECT_EQ(WorldToScreen(view, 800, -480), (Point{385, 239}));
    mission.CurrentFG = 0;
    CentreOnSelFG(view, mission);
    EXPECT_EQ(WorldToScreen(view, 1600, 320), (Point{385, 239}));
}

TEST_F(MapFilters, AListClickShowsTheSelectedRowsAndSelectsTheRowClickedLast)
{
    const std::vector<bool> rows{true, false, false, true, false};
    ClickMapList(state, document, options, 3, rows);
    EXPECT_EQ(mission.CurrentFG, 3);
    EXPECT_EQ(state.FGVisible, rows);
    EXPECT_EQ(state.ListSelected, rows);
    EXPECT_TRUE(state.RangeFollowsLists);
    // The same rows stay selected, but the range now shrinks to the clicked group and stops
    // following the list.
    options.CurrOnly = true;
    ClickMapList(state, document, options, 0, rows);
    EXPECT_EQ(state.FirstFG, 0);
    EXPECT_EQ(state.LastFG, 0);
    EXPECT_FALSE(state.RangeFollowsLists);
}

} // namespace
} // namespace norvik
