// Speed of the briefing preview on the Qt canvas, offscreen: a frame composed while boxes
// and tags animate, the background rebuilt while the map zooms or pans, for a briefing of
// 32 map flight groups with names on, and the doubled icon sheet made when it opens.
#include "briefing/BriefingIcons.h"
#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingView.h"
#include "widgets/Artwork.h"
#include "widgets/QtCanvas.h"

#include <QFont>

#include <benchmark/benchmark.h>

using namespace norvik;

namespace {

constexpr int MapFGCount = 32;

BriefingContent ThirtyTwoGroups()
{
    BriefingContent content;
    for (int n = 0; n < MapFGCount; ++n) {
        BriefingMapFG fg;
        fg.Name.assign("Group " + std::to_string(n));
        fg.ShipType = static_cast<std::uint16_t>(n % 50);
        fg.IFF = static_cast<std::uint16_t>(n % 4);
        // Spread over the paint area at zoom 16 (a pixel is 5 units).
        fg.Coords[0] = {static_cast<std::int16_t>((n * 97) % 600 * 5 - 1500),
                        static_cast<std::int16_t>((n * 61) % 340 * 5 - 850), 0};
        content.MapFGs.push_back(fg);
    }
    for (int tag = 0; tag < 4; ++tag)
        content.Tags[static_cast<std::size_t>(tag)] = "Tag number " + std::to_string(tag);
    return content;
}

std::vector<BriefingInstruction> FourTags()
{
    std::vector<BriefingInstruction> tags;
    tags.reserve(4);
    for (int tag = 0; tag < 4; ++tag)
        tags.push_back({0, static_cast<std::uint16_t>(FirstTagCode + tag), static_cast<std::int16_t>(tag),
                        static_cast<std::int16_t>(-1000 + 500 * tag), static_cast<std::int16_t>(300 * tag - 400)});
    return tags;
}

PlaybackPicture FourBoxesAndTags()
{
    PlaybackPicture picture;
    for (int slot = 0; slot < 4; ++slot) {
        picture.Boxes[static_cast<std::size_t>(slot)] = {slot * 7, 8 + 3 * slot};
        picture.Tags[static_cast<std::size_t>(slot)] = {slot, 5 + slot};
    }
    return picture;
}

struct Preview {
    Preview()
    {
        const QFont font("MS Sans Serif", BriefingTextPointSize(false));
        background.SetFont(font);
        frame.SetFont(font);
        DoubleIconSheet(sheet, doubled);
        view.SetOptions({DefaultScreenScale, true, false});
    }
    BriefingScene Scene() const { return {content, instructions, 0, picture}; }
    BriefingContent content = ThirtyTwoGroups();
    std::vector<BriefingInstruction> instructions = FourTags();
    PlaybackPicture picture = FourBoxesAndTags();
    QtCanvas sheet{IconSheet()};
    QtCanvas doubled{2 * 472, 2 * 60};
    QtCanvas background{DefaultPaintWidth, DefaultPaintHeight};
    QtCanvas frame{DefaultPaintWidth, DefaultPaintHeight};
    BriefingView view{background, {sheet, doubled}};
};

// The background copied, four boxes and four tags drawn: every timer event of a page
// whose map stands still.
void BM_ComposeFrame(benchmark::State& state)
{
    Preview preview;
    preview.view.Compose(preview.frame, preview.Scene());
    for (auto _ : state) {
        preview.view.Compose(preview.frame, preview.Scene());
        benchmark::DoNotOptimize(preview.frame.Image().constBits());
    }
}
BENCHMARK(BM_ComposeFrame)->Unit(benchmark::kMicrosecond);

// Backdrop, grid, 32 names and icons: every timer event of a zoom or a pan.
void BM_RebuildBackground(benchmark::State& state)
{
    Preview preview;
    for (auto _ : state) {
        preview.view.RebuildBackground(preview.Scene());
        benchmark::DoNotOptimize(preview.background.Image().constBits());
    }
}
BENCHMARK(BM_RebuildBackground)->Unit(benchmark::kMicrosecond);

// The same in low resolution, from the doubled sheet.
void BM_RebuildBackgroundLowRes(benchmark::State& state)
{
    Preview preview;
    preview.view.SetOptions({DefaultScreenScale, true, true});
    for (auto _ : state) {
        preview.view.RebuildBackground(preview.Scene());
        benchmark::DoNotOptimize(preview.background.Image().constBits());
    }
}
BENCHMARK(BM_RebuildBackgroundLowRes)->Unit(benchmark::kMicrosecond);

// The doubled icon sheet, made once when the preview opens.
void BM_DoubleIconSheet(benchmark::State& state)
{
    const QtCanvas sheet(IconSheet());
    QtCanvas doubled(2 * sheet.Width(), 2 * sheet.Height());
    for (auto _ : state) {
        DoubleIconSheet(sheet, doubled);
        benchmark::DoNotOptimize(doubled.Image().constBits());
    }
}
BENCHMARK(BM_DoubleIconSheet)->Unit(benchmark::kMillisecond);

} // namespace
