// One edit through the edit path with its undo step, and one undo, on a mission of 32,767
// objects: the history keeps only what a step touched, so neither grows with the mission.
#include "model/MissionDocument.h"
#include "model/PropertyEdits.h"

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
