// Speed of the lint on the largest missions: 65,535 flight groups that refer to each other,
// or 16 groups and 65,535 objects; and of the briefing's lint with as many map flight groups
// as a briefing file holds, each matched against the 65,535 groups.
#include "LargeMissions.h"
#include "briefing/BriefingFile.h"
#include "lint/BriefingLint.h"
#include "lint/MissionLint.h"

#include <benchmark/benchmark.h>

using namespace norvik;
using namespace norvik::bench;

namespace {

// Builds on the shared large lists, which leave targets and arrival links unset, by chaining each
// group to its neighbours so the lint has references to follow.
MissionModel LargeMission(Mission mission)
{
    const MissionSizes sizes = SizesOf(mission);
    MissionModel model;
    model.MissionFGs = LargeFGs(sizes.FGs);
    const auto count = static_cast<int>(model.MissionFGs.size());
    for (int i = 0; i < count; ++i) {
        FlightGroup& fg = model.MissionFGs[static_cast<std::size_t>(i)];
        // The modulo closes the ring: with 16 groups, group 15 targets group 0. Indices above
        // 32767 wrap to negative in the cast, so 40000 is stored as -25536.
        fg.Target1 = static_cast<std::int16_t>((i + 1) % count);
        fg.ArrCond = i % 2 == 0 ? 0 : 2;
        // Group 0 gets -1 here, but its even index has already given it arrival condition 0; odd
        // groups pair condition 2 with the group before them.
        fg.ArrIndex = static_cast<std::int16_t>(i - 1);
    }
    model.MissionObjects = LargeObjects(sizes.Objects);
    return model;
}

void LintOfMission(benchmark::State& state, Mission mission)
{
    const MissionModel model = LargeMission(mission);
    for (auto _ : state)
        benchmark::DoNotOptimize(LintMission(model));
    // Counted after the loop, when the iterations are complete; the ManyObjects run counts 16 +
    // 65,535 = 65,551 items a pass.
    state.SetItemsProcessed(state.iterations() *
                            static_cast<long long>(model.MissionFGs.size() + model.MissionObjects.size()));
}

void LintOfBriefing(benchmark::State& state)
{
    const MissionModel model = LargeMission(Mission::ManyFGs);
    BriefingContent briefing;
    // Indexes the mission's groups unchecked, so MaxMapFGs must not exceed their number.
    for (std::size_t i = 0; i < MaxMapFGs; ++i) {
        BriefingMapFG fg;
        fg.Name.assign(model.MissionFGs[i].Name.text());
        // The B-wing has a different type number in a briefing, so it is translated while other
        // types carry over unchanged.
        fg.ShipType = model.MissionFGs[i].ShipType == BWingShipType ? BWingBriefingType : model.MissionFGs[i].ShipType;
        briefing.MapFGs.push_back(fg);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(LintBriefing(briefing, &model));
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(briefing.MapFGs.size()));
}

} // namespace

BENCHMARK_CAPTURE(LintOfMission, ManyFGs, Mission::ManyFGs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LintOfMission, ManyObjects, Mission::ManyObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(LintOfBriefing)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
