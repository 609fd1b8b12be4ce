// Speed of the drawing surface the map composes its frames on, offscreen: the pieces a
// full redraw and a drag frame are made of, at the map's opening size and at 3840 × 2160.
#include "widgets/Artwork.h"
#include "widgets/QtCanvas.h"
#include "wireframe/CraftMarkers.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace norvik;

namespace {

constexpr int OpeningWidth = 771, OpeningHeight = 479;

// Where the n-th of many items lands, spread over the canvas.
Point Spread(int n, const Canvas& canvas) { return {(n * 97) % canvas.Width(), (n * 61) % canvas.Height()}; }

// 500 objects: a mirrored OR copy of an icon each.
void BM_MirroredIcons(benchmark::State& state)
{
    const QtCanvas sheet(IconSheet());
    QtCanvas map(OpeningWidth, OpeningHeight);
    for (auto _ : state) {
        for (int n = 0; n < 500; ++n) {
            const Point at = Spread(n, map);
            const int column = 18 + n % 7;
            map.CopyRect({at.X + 7, at.Y - 10, at.X - 9, at.Y + 10}, sheet, {column * 19, 40, column * 19 + 16, 60},
                         CopyMode::Or);
        }
        benchmark::DoNotOptimize(map.Image().constBits());
    }
}
BENCHMARK(BM_MirroredIcons)->Unit(benchmark::kMicrosecond);

// 16 flight groups' lines in the three pen styles and a grid of 40 lines.
void BM_Lines(benchmark::State& state)
{
    QtCanvas map(OpeningWidth, OpeningHeight);
    const PenStyle styles[] = {PenStyle::Solid, PenStyle::Dotted, PenStyle::Dotted, PenStyle::Dashed};
    for (auto _ : state) {
        map.SetPenStyle(PenStyle::Solid);
        map.SetPenColour({45, 27, 24});
        for (int k = 0; k < 20; ++k) {
            map.MoveTo({k * 38, 0});
            map.LineTo({k * 38, OpeningHeight});
            map.MoveTo({0, k * 24});
            map.LineTo({OpeningWidth, k * 24});
        }
        map.SetPenColour({149, 255, 149});
        for (int group = 0; group < 16; ++group) {
            map.MoveTo(Spread(group * 5, map));
            for (int leg = 0; leg < 4; ++leg) {
                map.SetPenStyle(styles[leg]);
                map.LineTo(Spread(group * 5 + leg + 1, map));
            }
        }
        benchmark::DoNotOptimize(map.Image().constBits());
    }
}
BENCHMARK(BM_Lines)->Unit(benchmark::kMicrosecond);

// The labels of 16 groups with seven points each and of 500 objects.
void BM_Labels(benchmark::State& state)
{
    QtCanvas map(OpeningWidth, OpeningHeight);
    for (auto _ : state) {
        for (int n = 0; n < 16 * 7 + 500; ++n)
            map.TextOut(Spread(n, map), "   Red 1", {149, 255, 149});
        benchmark::DoNotOptimize(map.Image().constBits());
    }
}
BENCHMARK(BM_Labels)->Unit(benchmark::kMicrosecond);

// The saved background copied back under a drag frame, and the frame onto the window's
// picture.
void BM_WholeFrameCopy(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const QtCanvas back(width, height);
    QtCanvas map(width, height);
    for (auto _ : state) {
        map.CopyRect({0, 0, width, height}, back, {0, 0, width, height}, CopyMode::Copy);
        benchmark::DoNotOptimize(map.Image().constBits());
    }
}
BENCHMARK(BM_WholeFrameCopy)->Args({OpeningWidth, OpeningHeight})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);

// 16 large ships, the six types in turn, as wireframes at the zoom (the map opens at 32; at
// 1000 a Star Destroyer is 1600 pixels long and reaches far past the canvas).
void BM_LargeShipWireframes(benchmark::State& state)
{
    const QtCanvas sheet(IconSheet());
    QtCanvas map(OpeningWidth, OpeningHeight);
    const MarkerScene scene{sheet, 0, int(state.range(0)), {}};
    std::vector<FlightGroup> ships(16);
    for (std::size_t n = 0; n < ships.size(); ++n) {
        ships[n].ShipType = static_cast<std::uint16_t>(11 + n % 6);
        ships[n].WPEnabled[3] = 1;
        ships[n].WP[0][3] = static_cast<std::int16_t>(n * 40);
    }
    for (auto _ : state) {
        for (std::size_t n = 0; n < ships.size(); ++n)
            DrawFGMarker(ships[n], 1, Spread(int(n) * 7, map), scene, map);
        benchmark::DoNotOptimize(map.Image().constBits());
    }
}
BENCHMARK(BM_LargeShipWireframes)->Arg(32)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
