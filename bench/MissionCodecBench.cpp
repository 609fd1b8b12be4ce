// Speed of the mission codec in memory, in file bytes per second, on a mission as large
// as the game's lists get: 16 flight groups and 1,000 objects.
#include "model/MissionFile.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace norvik;

namespace {

// The last group's waypoints reach 592 * (slot + 1). X below fits 16 bits up to 2,983 objects,
// since i = 2982 gives 32766, so a larger count would wrap.
constexpr int BenchFGs = 16;
constexpr int BenchObjects = 1000;

// Each value comes from the loop index alone, so every run measures the same mission and results
// stay comparable.
MissionContent LargeMission()
{
    MissionContent content;
    content.Header.TimeLimit = 15;
    content.Header.EndMessage1.assign("Mission complete");
    for (int i = 0; i < BenchFGs; ++i) {
        FlightGroup fg = MissionModel::TemplateFG();
        fg.Name.assign("Group " + std::to_string(i));
        fg.Cargo.assign("Supplies");
        fg.ShipType = static_cast<std::uint16_t>(1 + i % 20);
        fg.IFF = static_cast<std::uint16_t>(i % 3);
        fg.FGSize = static_cast<std::uint16_t>(1 + i % 6);
        fg.PlrPos = i == 0 ? 1 : 0;
        for (int slot = 0; slot < WaypointSlots; ++slot) {
            // Axis 0 gets negative values, axis 1 zero and axis 2 positive: group 1 at slot 2
            // holds -222, 0 and 222.
            for (int axis = 0; axis < 3; ++axis)
                fg.WP[axis][slot] = static_cast<std::int16_t>((i + 1) * (slot + 1) * (axis - 1) * 37);
            fg.WPEnabled[slot] = slot % 2 == 0 ? 1 : 0;
        }
        content.FGs.push_back(fg);
    }
    for (int i = 0; i < BenchObjects; ++i) {
        MissionObject object;
        object.Name.assign("Asteroid field " + std::to_string(i));
        object.ShipType = static_cast<std::uint16_t>(FirstObjectType + i % 10);
        object.Formation = static_cast<std::uint16_t>(i % 4);
        object.WinCond = static_cast<std::int16_t>(i % 7 == 0 ? 1 : 0);
        object.X = static_cast<std::int16_t>(i * 13 - 6000);
        object.Y = static_cast<std::int16_t>(i * -7 + 3000);
        object.Z = static_cast<std::int16_t>(i % 100);
        content.Objects.push_back(object);
    }
    return content;
}

std::vector<std::uint8_t> Encode(const MissionContent& content)
{
    return EncodeMission(content.Header, content.FGs, content.Objects);
}

void BM_DecodeMission(benchmark::State& state)
{
    // Encoded before the loop, so the timing covers decoding alone.
    const std::vector<std::uint8_t> bytes = Encode(LargeMission());
    const std::string fileName = "bench.xwi";
    for (auto _ : state) {
        MissionRead read = DecodeMission(bytes, fileName);
        // SkipWithError doesn't leave a range-based loop by itself, so the break is needed.
        if (!read.Content) {
            state.SkipWithError(read.Error.Message().c_str());
            break;
        }
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeMission);

void BM_EncodeMission(benchmark::State& state)
{
    const MissionContent content = LargeMission();
    // Set by each pass and read after the loop. The content is const, so the last size stands for
    // every pass.
    std::size_t fileBytes = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes = Encode(content);
        fileBytes = bytes.size();
        // Letting the pointer escape and then clobbering memory makes the compiler treat the
        // encoded bytes as read, so it can't drop the writes that fill the buffer.
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileBytes));
}
BENCHMARK(BM_EncodeMission);

} // namespace

BENCHMARK_MAIN();
