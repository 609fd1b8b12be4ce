#include "briefing/BriefingMapEdits.h"

#include "briefing/BriefingDocument.h"
#include "briefing/BriefingTransform.h"

#include "BriefingSamples.h"

#include <gtest/gtest.h>

namespace norvik {
namespace {

// The sample's flight groups at zoom 16 and scale 160 (a map unit is a fifth of a pixel)
// about the centre (300, 170): Red at (332, 170), Gold at (300, 170), Tower at (268, 186);
// the tag of row 0 begins at (140, 10).
constexpr Point Centre{300, 170};

PlaybackPicture ShowingTag(bool shown)
{
    PlaybackPicture picture;
    picture.Zoom = 16;
    if (shown)
        picture.Tags[0] = {0, 4};
    return picture;
}

TEST(BriefingMapEdits, APressHoldsTheFlightGroupUnderItElseTheShownTagThatBeginsThere)
{
    using Held = MapDrag::Held;
    const struct {
        Point Pixel;
        bool TagShown;
        std::optional<Held> What;
        std::size_t Row;
    } cases[] = {
        {{332, 170}, true, Held::MapFG, 0},
        {{345, 183}, true, Held::MapFG, 0},
        {{348, 170}, true, std::nullopt, 0},
        {{268, 186}, true, Held::MapFG, 2},
        // A tag's middle, its start and a point well below it.
        {{160, 10}, true, Held::Tag, 0},
        {{140, 10}, true, Held::Tag, 0},
        {{160, 100}, true, std::nullopt, 0},
        // Tags are picked about the point 20 pixels left of the mouse: the end of its text
        // still holds it, a point just left of it no longer does.
        {{195, 10}, true, Held::Tag, 0},
        {{110, 10}, true, std::nullopt, 0},
        // A tag not yet shown is not there to pick.
        {{160, 10}, false, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        BriefingDocument document(OnePage({At(0, FirstTagCode, 0, -800, -800)}));
        const std::optional<MapDrag> drag =
            BeginMapDrag(document, ShowingTag(c.TagShown), 0, Centre, c.Pixel, DefaultScreenScale);
        EXPECT_EQ(drag.has_value(), c.What.has_value()) << c.Pixel.X << ", " << c.Pixel.Y;
        EXPECT_EQ(document.InGesture(), c.What.has_value());
        if (drag && c.What) {
            EXPECT_EQ(drag->What, *c.What) << c.Pixel.X << ", " << c.Pixel.Y;
            EXPECT_EQ(drag->Row, c.Row) << c.Pixel.X << ", " << c.Pixel.Y;
        }
    }
}

TEST(BriefingMapEdits, ADragIsOneStepThatMovesWhatItHolds)
{
    BriefingDocument document(OnePage({At(0, FirstTagCode, 0, -800, -800)}));
    const PlaybackPicture picture = ShowingTag(true);
    std::optional<MapDrag> drag = BeginMapDrag(document, picture, 1, Centre, {300, 170}, DefaultScreenScale);
    ASSERT_TRUE(drag);
    for (const MapPoint point : {MapPoint{10, 10}, MapPoint{40, -60}})
        DragTo(document, *drag, 1, point);
    ASSERT_TRUE(document.Commit());
    EXPECT_EQ(document.Content().MapFGs[1].Coords[1], (MapCoords{40, -60, 0}));
    EXPECT_EQ(document.Content().MapFGs[1].Coords[0], (MapCoords{0, 0, 0}));
    EXPECT_EQ(document.UndoLabel(), "Drag FG on map");

    drag = BeginMapDrag(document, picture, 1, Centre, {160, 10}, DefaultScreenScale);
    ASSERT_TRUE(drag);
    DragTo(document, *drag, 1, {-500, 300});
    ASSERT_TRUE(document.Commit());
    EXPECT_EQ(document.Instructions()[0], At(0, FirstTagCode, 0, -500, 300));
    EXPECT_EQ(document.UndoLabel(), "Drag Tag on map");
    ASSERT_TRUE(document.Undo());
    ASSERT_TRUE(document.Undo());
    EXPECT_FALSE(document.Changed());
}

TEST(BriefingMapEdits, APixelOfThePreviewIsThePointOnTheMapAtItsZoomAndPan)
{
    PlaybackPicture picture;
    picture.Zoom = 32;
    picture.Pan = {-40, 20};
    const MapPoint point = PreviewMapPoint(picture, Centre, {300, 170}, DefaultScreenScale);
    EXPECT_EQ(point.X, 100);
    EXPECT_EQ(point.Y, -50);
}

} // namespace
} // namespace norvik
