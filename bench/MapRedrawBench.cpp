// Speed of the map's frames on the real Qt canvas, offscreen, for a heavy mission: 16 flight
// groups with all seven points on, one of each large ship among them near the middle, 500
// objects, names, distances and grid on, at zoom 300. A full redraw and a drag frame, at the
// map's opening size and at 3840 × 2160.
#include "map/MapPaintBox.h"
#include "map/MapPainting.h"
#include "model/MissionModel.h"
#include "widgets/Artwork.h"
#include "widgets/QtCanvas.h"


#include <benchmark/benchmark.h>

#include <memory>

using namespace norvik;

namespace {

constexpr int FlightGroups = 16;
constexpr int Objects = 500;
constexpr int FirstLargeShip = 11;
constexpr int LargeShips = 6;
constexpr std::uint16_t ObjectTypes[] = {18, 22, 23, 24, 26, 34, 49};

// A spread of n values over -span..span.
std::int16_t Spread(int n, int prime, int span)
{
    return static_cast<std::int16_t>((n * prime) % (2 * span + 1) - span);
}

MissionModel HeavyMission()
{
    MissionModel mission;
    mission.MissionFGs.resize(FlightGroups);
    for (int i = 0; i < FlightGroups; ++i) {
        FGObject& fg = mission.MissionFGs[static_cast<std::size_t>(i)];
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
        ObObject& object = mission.MissionObjects[static_cast<std::size_t>(j)];
        object.Name.assign("Mine " + std::to_string(j));
        object.ShipType = ObjectTypes[j % std::size(ObjectTypes)];
        object.IFF = static_cast<std::uint16_t>(j % 4);
        object.X = Spread(j, 97, 200);
        object.Y = Spread(j, 61, 120);
        object.Z = Spread(j, 43, 120);
    }
    return mission;
}

// The map at one paint-box size, ready to paint.
struct HeavyMap {
    MissionModel mission = HeavyMission();
    MapViewState view;
    MapPaintState state;
    MapPaintOptions options;
    QtCanvas icons{IconSheet()};
    QtCanvas palette{PaletteShownWidth + 1, PaletteHeight};
    QtCanvas mapBuffer;
    QtCanvas backBuffer;
    QtCanvas paintBox;
    MapPainter painter{mission, view, state, options, icons, palette};

    HeavyMap(int width, int height) : mapBuffer(width, height), backBuffer(width, height), paintBox(width, height)
    {
        SetPaintArea(view, width + ScrollBoxBorder, height + ScrollBoxBorder);
        ApplyZoom(view, 300);
        state.MapReady = true;
        state.FGVisible.assign(FlightGroups, true);
        state.ListSelected.assign(FlightGroups, true);
        state.LastFG = FlightGroups - 1;
        state.SelFG = 3;
        state.SelObject = 7;
        options.Waypoints = WaypointsShown::All;
        options.NamesOn = true;
        options.ShowDistances = true;
        options.GridOn = true;
        for (QtCanvas* buffer : {&mapBuffer, &backBuffer})
            buffer->SetFont(MapTextFont());
        BuildPalette(palette, icons, 0);
    }
};

void BM_FullRedraw(benchmark::State& state)
{
    HeavyMap map(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        map.painter.Redraw(map.mapBuffer, map.paintBox);
        benchmark::DoNotOptimize(map.paintBox.Image().constBits());
    }
}
BENCHMARK(BM_FullRedraw)->Args({769, 477})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);

void BM_DragFrame(benchmark::State& state)
{
    HeavyMap map(int(state.range(0)), int(state.range(1)));
    map.painter.DrawBase(map.backBuffer);
    map.painter.DrawOthers(map.backBuffer);
    for (auto _ : state) {
        map.painter.RedrawSelection(map.backBuffer, map.mapBuffer, map.paintBox);
        benchmark::DoNotOptimize(map.paintBox.Image().constBits());
    }
}
BENCHMARK(BM_DragFrame)->Args({769, 477})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);

} // namespace
