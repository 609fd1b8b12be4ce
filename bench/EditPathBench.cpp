// One edit through the edit path with its undo step, and one undo, on a mission of 32,767
// objects: the history keeps only what a step touched, so neither grows with the mission.
// And the recovery copy of the largest mission, split as the program splits it.
#include "LargeMissions.h"
#include "model/MissionDocument.h"
#include "model/MissionRecovery.h"
#include "model/PropertyEdits.h"
#include "model/RecoveryCopies.h"

#include <benchmark/benchmark.h>

using namespace norvik;

namespace {

constexpr std::size_t BenchObjects = 32767;

struct LargeMission {
    MissionModel model;
    MissionDocument document{model};

    LargeMission()
    {
        model.MissionFGs.assign(16, MissionModel::TemplateFG());
        model.MissionObjects.assign(BenchObjects, MissionObject{});
        model.FGMode = false;
        model.CurrentObject = 1000;
        model.SelectedObjects = {1000};
        RebuildFGNames(model);
    }
};

// Choosing another IFF for the selected object: one undo step each time.
void EditWithItsStep(benchmark::State& state)
{
    LargeMission mission;
    int side = 0;
    for (auto _ : state) {
        side = (side + 1) % 4;
        benchmark::DoNotOptimize(EditObjectChoice(mission.document, ObjectChoice::IFF, side));
    }
    state.counters["history bytes"] = static_cast<double>(mission.document.HistoryBytes());
}
BENCHMARK(EditWithItsStep)->Unit(benchmark::kMicrosecond);

// An undo, with the redo that puts the edit back outside the timing.
void Undo(benchmark::State& state)
{
    LargeMission mission;
    EditObjectChoice(mission.document, ObjectChoice::IFF, 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(mission.document.Undo());
        state.PauseTiming();
        mission.document.Redo();
        state.ResumeTiming();
    }
}
BENCHMARK(Undo)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

// The recovery copy of a mission of 65,535 flight groups, in its two halves: what the
// window's thread does when a copy is due (the snapshot of the lists) and what the worker
// does with it (the encoding, the bytes Save writes).
struct CopiedMission {
    MissionModel model;
    MissionDocument document{model};
    RecoveryCopies rules{[] { return std::int64_t{0}; }};
    MissionRecovery recovery{document, rules};

    CopiedMission()
    {
        model.MissionFGs = bench::LargeFGs(bench::MostItems);
        RebuildFGNames(model);
    }
};

void RecoverySnapshotOnTheWindowsThread(benchmark::State& state)
{
    CopiedMission mission;
    for (auto _ : state)
        benchmark::DoNotOptimize(mission.recovery.Snapshot());
}
BENCHMARK(RecoverySnapshotOnTheWindowsThread)->Unit(benchmark::kMillisecond);

void RecoveryEncodingOnTheWorker(benchmark::State& state)
{
    CopiedMission mission;
    const std::function<RecoveryCopy()> take = mission.recovery.Snapshot();
    for (auto _ : state)
        benchmark::DoNotOptimize(take());
}
BENCHMARK(RecoveryEncodingOnTheWorker)->Unit(benchmark::kMillisecond);
