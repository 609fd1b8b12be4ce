/*
 * Checks where MapWindowPlace puts the map window, given the screen, the main window, that
 * window's waypoint grid, the map's frame size and the least size it may have. A table covers the
 * choice of side and the fallbacks, and two further calls pin down when the height may be cut.
 * Each result is compared as a whole rectangle, and the table's results are also tested against
 * the screen and the grid with Inside and Overlap.
 */
#include "map/MapPlacement.h"

#include <gtest/gtest.h>

namespace norvik {
namespace {

// Shared edges count as inside, so a map that fills the whole screen passes.
bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

// Strict comparisons treat Right and Bottom as exclusive, so rectangles that only touch do not
// overlap. An empty grid of zeros never overlaps a place whose Left is 0 or more.
bool Overlap(const Rect& a, const Rect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The map's frame at its opening size, and the least the map window can be.
constexpr WindowSize MapFrame{791, 587};
constexpr WindowSize LeastFrame{780, 200};
constexpr Rect Screen1280{0, 0, 1280, 1024};
// The main window maximised on that screen, with its waypoint grid where it shows there.
constexpr Rect MaximisedMain{0, 0, 1280, 1024};
constexpr Rect MaximisedGrid{597, 528, 1160, 702};

TEST(MapWindowPlace, BesideTheMainWindowWhereThereIsRoomElseClearOfItsGridAndAlwaysOnTheScreen)
{
    struct Case {
        const char* what;
        Rect screen;
        Rect main;
        Rect grid;
        Rect place;
        bool clearOfGrid = true;
    };
    // The gap to the main window or its grid is 8: a main window ending at 460 gives 460 + 8 =
    // 468, and 468 + 791 = 1259. Shortening happens only over the maximised window, where 528 - 8
    // = 520 rows are left of 587.
    const Case cases[] = {
        {"right of the main window, level with its top", Screen1280, {0, 40, 460, 700}, {}, {468, 40, 1259, 627}},
        {"level with its top as far as the screen allows", Screen1280, {0, 600, 460, 1000}, {}, {468, 437, 1259, 1024}},
        {"left of a main window at the right", Screen1280, {800, 100, 1280, 900}, {}, {1, 100, 792, 687}},
        {"below a short wide main window", Screen1280, {100, 0, 1200, 300}, {}, {100, 308, 891, 895}},
        {"above a main window at the bottom", Screen1280, {100, 600, 1200, 1024}, {}, {100, 5, 891, 592}},
        {"over a wide main window, above its grid",
         Screen1280,
         {0, 0, 1280, 800},
         {300, 620, 900, 790},
         {300, 25, 1091, 612}},
        {"over a maximised main window, shortened to the room above its grid",
         Screen1280,
         MaximisedMain,
         MaximisedGrid,
         {489, 0, 1280, 520}},
        {"on a screen too small to keep the grid clear, at the main window's top right",
         {0, 0, 800, 600},
         {0, 0, 800, 600},
         {370, 300, 700, 520},
         {9, 0, 800, 587},
         false},
        {"on a screen smaller than the map, as much as it holds",
         {0, 0, 640, 480},
         {0, 0, 640, 480},
         {},
         {0, 0, 640, 480}},
        {"on a second screen", {1280, 0, 2560, 1024}, {1300, 100, 1700, 800}, {}, {1708, 100, 2499, 687}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Rect place = MapWindowPlace(c.screen, c.main, c.grid, MapFrame, LeastFrame);
        EXPECT_EQ(place, c.place);
        EXPECT_TRUE(Inside(place, c.screen));
        if (c.clearOfGrid) {
            EXPECT_FALSE(Overlap(place, c.grid));
        }
    }
}

TEST(MapWindowPlace, NeverShortensBelowThreeQuartersOrTheLeastSize)
{
    // Above the grid 400 rows are free: less than three quarters of 587.
    const Rect grid{597, 408, 1160, 702};
    // The free height is 408 - 8 = 400 and three quarters of 587 is 440.25, so the map keeps its
    // full height and covers part of the grid.
    const Rect place = MapWindowPlace(Screen1280, MaximisedMain, grid, MapFrame, LeastFrame);
    EXPECT_EQ(place, (Rect{489, 0, 1280, 587}));
    // A least size above three quarters counts.
    const Rect tall = MapWindowPlace(Screen1280, MaximisedMain, MaximisedGrid, MapFrame, {780, 540});
    EXPECT_EQ(tall, (Rect{489, 0, 1280, 587}));
}

} // namespace
} // namespace norvik
