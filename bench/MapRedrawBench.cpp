// Speed of the map's frames on the real Qt canvas, offscreen. A heavy mission: 16 flight
// groups with all seven points on, one of each large ship among them near the middle, 500
// objects, names, distances and grid on, at zoom 300; a full redraw and a drag frame, at the
// map's opening size and at 3840 × 2160, at one and at two pixels to the point. And the largest missions the format
// allows, in the map's opening view and size, against a blank mission.
#include "LargeMissions.h"
#include "map/MapPaintBox.h"
#include "map/MapPainting.h"
#include "model/MissionModel.h"
#include "widgets/Artwork.h"
#include "widgets/QtCanvas.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

using namespace norvik;
using bench::Spread;

namespace {

constexpr int FlightGroups = 16;
constexpr int Objects = 500;
constexpr int FirstLargeShip = 11;
constexpr int LargeShips = 6;
constexpr std::uint16_t ObjectTypes[] = {18, 22, 23, 24, 26, 34, 49};

MissionModel HeavyMission()
{
    MissionModel mission;
    mission.MissionFGs.resize(FlightGroups);
    for (int i = 0; i < FlightGroups; ++i) {
        FlightGroup& fg = mission.MissionFGs[static_cast<std::size_t>(i)];
        fg.Name.assign("Red " + std::to_string(i + 1));
        fg.IFF = static_cast<std::uint16_t>(i % 4);
        const bool large = i >= FlightGroups - LargeShips;
        fg.ShipType = static_cast<std::uint16_t>(large ? FirstLargeShip + (i - (FlightGroups - LargeShips)) : 1 + i);
        fg.PlrPos = i == 0 ? 1 : 0;
        for (std::size_t k = 0; k < 7; ++k) {
            fg.WPEnabled[k] = 1;
            // The large ships lie near the middle, the others over the whole view.
            const int span = large && k == 0 ? 40 : 190;
            fg.WP[0][k] = Spread(i * 7 + static_cast<int>(k) + 1, 53, span);
            fg.WP[1][k] = Spread(i * 7 + static_cast<int>(k) + 1, 31, span * 3 / 5);
            fg.WP[2][k] = Spread(i * 7 + static_cast<int>(k) + 1, 17, span / 2);
        }
    }
    mission.MissionObjects.resize(Objects);
    for (int j = 0; j < Objects; ++j) {
        MissionObject& object = mission.MissionObjects[static_cast<std::size_t>(j)];
        object.Name.assign("Mine " + std::to_string(j));
        object.ShipType = ObjectTypes[j % std::size(ObjectTypes)];
        object.IFF = static_cast<std::uint16_t>(j % 4);
        object.X = Spread(j, 97, 200);
        object.Y = Spread(j, 61, 120);
        object.Z = Spread(j, 43, 120);
    }
    return mission;
}

// The map of a mission at one paint-box size, ready to paint.
struct HeavyMap {
    MissionModel mission;
    MapViewState view;
    MapPaintState state;
    MapPaintOptions options;
    QtCanvas icons{IconSheet()};
    QtCanvas palette{PaletteShownWidth + 1, PaletteHeight};
    QtCanvas mapBuffer;
    QtCanvas backBuffer;
    QtCanvas paintBox;
    MapPainter painter{mission, view, state, options, icons, palette};

    HeavyMap(MissionModel drawn, int width, int height, int zoom, qreal ratio = 1)
        : mission(std::move(drawn)), mapBuffer(width, height, ratio), backBuffer(width, height, ratio),
          paintBox(width, height, ratio)
    {
        SetPaintArea(view, width + ScrollBoxBorder, height + ScrollBoxBorder);
        ApplyZoom(view, zoom);
        const int groups = static_cast<int>(mission.MissionFGs.size());
        state.MapReady = true;
        state.FGVisible.assign(mission.MissionFGs.size(), true);
        state.ListSelected.assign(mission.MissionFGs.size(), true);
        state.LastFG = groups - 1;
        mission.CurrentFG = std::min(3, groups - 1);
        mission.CurrentObject = std::min(7, static_cast<int>(mission.MissionObjects.size()) - 1);
        options.Waypoints = WaypointsShown::All;
        options.NamesOn = true;
        options.ShowDistances = true;
        options.GridOn = true;
        for (QtCanvas* buffer : {&mapBuffer, &backBuffer})
            buffer->SetFont(MapTextFont());
        BuildPalette(palette, icons, 0);
    }
    HeavyMap(int width, int height, qreal ratio) : HeavyMap(HeavyMission(), width, height, 300, ratio) { }
};

// The map's opening size and a 4K screen, each at one and at two pixels to the point.
void ScreenSizes(benchmark::internal::Benchmark* bench)
{
    bench->Args({769, 477, 1})->Args({769, 477, 2})->Args({3840, 2160, 1})->Args({1920, 1080, 2});
}

void BM_FullRedraw(benchmark::State& state)
{
    HeavyMap map(int(state.range(0)), int(state.range(1)), qreal(state.range(2)));
    for (auto _ : state) {
        map.painter.Redraw(map.mapBuffer, map.paintBox);
        benchmark::DoNotOptimize(map.paintBox.Image().constBits());
    }
}
BENCHMARK(BM_FullRedraw)->Apply(ScreenSizes)->Unit(benchmark::kMicrosecond);

void BM_DragFrame(benchmark::State& state)
{
    HeavyMap map(int(state.range(0)), int(state.range(1)), qreal(state.range(2)));
    map.painter.DrawBase(map.backBuffer);
    map.painter.DrawOthers(map.backBuffer);
    for (auto _ : state) {
        map.painter.RedrawSelection(map.backBuffer, map.mapBuffer, map.paintBox);
        benchmark::DoNotOptimize(map.paintBox.Image().constBits());
    }
}
BENCHMARK(BM_DragFrame)->Apply(ScreenSizes)->Unit(benchmark::kMicrosecond);

// The map's opening size and zoom.
constexpr int OpeningWidth = 769;
constexpr int OpeningHeight = 477;
constexpr int OpeningZoom = 32;

MissionModel LargeMission(bench::Mission kind)
{
    const bench::MissionSizes sizes = bench::SizesOf(kind);
    MissionModel mission;
    mission.MissionFGs = bench::LargeFGs(sizes.FGs);
    mission.MissionObjects = bench::LargeObjects(sizes.Objects);
    return mission;
}

// The largest missions as the map opens on them: names and grid on, the waypoints as given.
std::unique_ptr<HeavyMap> LargeMap(bench::Mission kind, WaypointsShown waypoints, qreal ratio)
{
    auto map = std::make_unique<HeavyMap>(LargeMission(kind), OpeningWidth, OpeningHeight, OpeningZoom, ratio);
    map->options.Waypoints = waypoints;
    map->options.ShowDistances = false;
    map->mission.CurrentFG = 0;
    map->mission.CurrentObject = map->mission.MissionObjects.empty() ? -1 : 0;
    return map;
}

// How a frame is drawn: in bands on threads, as the map window draws; on one thread; or the
// plain way, every group drawn and every label laid out whole, on one thread.
enum FrameWay { InBands, OneThread, Plain };

void BM_LargeFrame(benchmark::State& state, bench::Mission kind, WaypointsShown waypoints)
{
    const qreal ratio = qreal(state.range(1));
    const std::unique_ptr<HeavyMap> map = LargeMap(kind, waypoints, ratio);
    const auto way = static_cast<FrameWay>(state.range(0));
    if (way == Plain) {
        map->mapBuffer.SetTextLayout(TextLayout::Whole);
        map->painter.SetPassingOver(false);
    }
    const int bands = way != InBands ? 1 : FrameBands(OpeningWidth, OpeningHeight, std::thread::hardware_concurrency());
    // The bands go before their threads.
    BandThreads threads(bands);
    std::vector<std::unique_ptr<QtCanvas>> bandCanvases;
    std::vector<Canvas*> bandPointers;
    for (int i = 0; bands > 1 && i < bands; ++i) {
        bandCanvases.push_back(std::make_unique<QtCanvas>(OpeningWidth, OpeningHeight, ratio));
        bandCanvases.back()->SetFont(MapTextFont());
        bandCanvases.back()->Keep(BandRows(OpeningWidth, OpeningHeight, i, bands));
        bandPointers.push_back(bandCanvases.back().get());
    }
    for (auto _ : state) {
        if (bandPointers.empty())
            map->painter.Redraw(map->mapBuffer, map->paintBox);
        else
            map->painter.Redraw(bandPointers, threads, map->mapBuffer, map->paintBox);
        benchmark::DoNotOptimize(map->paintBox.Image().constBits());
    }
    state.counters["bands"] = bands;
}
BENCHMARK_CAPTURE(BM_LargeFrame, Blank, bench::Mission::Blank, WaypointsShown::Off)
    ->ArgsProduct({{InBands, OneThread, Plain}, {1, 2}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargeFrame, FGsMost, bench::Mission::ManyFGs, WaypointsShown::Off)
    ->ArgsProduct({{InBands, OneThread, Plain}, {1, 2}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargeFrame, FGsMostAllWPs, bench::Mission::ManyFGs, WaypointsShown::All)
    ->ArgsProduct({{InBands, OneThread, Plain}, {1, 2}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargeFrame, ObjectsMost, bench::Mission::ManyObjects, WaypointsShown::Off)
    ->ArgsProduct({{InBands, OneThread, Plain}, {1, 2}})
    ->Unit(benchmark::kMillisecond);

void BM_LargeDrag(benchmark::State& state, bench::Mission kind)
{
    const std::unique_ptr<HeavyMap> map = LargeMap(kind, WaypointsShown::Off, qreal(state.range(0)));
    map->painter.DrawBase(map->backBuffer);
    map->painter.DrawOthers(map->backBuffer);
    for (auto _ : state) {
        map->painter.RedrawSelection(map->backBuffer, map->mapBuffer, map->paintBox);
        benchmark::DoNotOptimize(map->paintBox.Image().constBits());
    }
}
BENCHMARK_CAPTURE(BM_LargeDrag, Blank, bench::Mission::Blank)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargeDrag, FGsMost, bench::Mission::ManyFGs)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargeDrag, ObjectsMost, bench::Mission::ManyObjects)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

} // namespace
