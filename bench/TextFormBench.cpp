// Speed of the text form on the largest missions the format allows (65,535 flight groups,
// or 16 groups and 65,535 objects), in file bytes per second: export to JSON text, and
// import of that text back to the file; and diff of two such missions one field apart.
#include "LargeMissions.h"

#include "cli/DocumentDiff.h"
#include "cli/JsonValue.h"
#include "cli/TextForm.h"
#include "model/MissionFile.h"

#include <benchmark/benchmark.h>

using namespace norvik;
using namespace norvik::bench;

namespace {

// The mission case fixes both record counts, and the header keeps its default values.
std::vector<std::uint8_t> LargeFile(Mission mission)
{
    const MissionSizes sizes = SizesOf(mission);
    return EncodeMission({}, LargeFGs(sizes.FGs), LargeObjects(sizes.Objects));
}

void BM_ExportMission(benchmark::State& state)
{
    // The range holds the enum value that Arg registered as an int, so it is cast back here.
    const std::vector<std::uint8_t> file = LargeFile(static_cast<Mission>(state.range(0)));
    for (auto _ : state) {
        // Each pass times both steps, building the document and turning it into text.
        std::string text = JsonText(*ExportFile(FileKind::Mission, file, "bench").Document);
        benchmark::DoNotOptimize(text);
    }
    // Counts bytes of the encoded mission file, not of the longer or shorter JSON text. Import
    // does the same, so the two rates can be compared.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_ExportMission)
    ->Arg(static_cast<int>(Mission::ManyFGs))
    ->Arg(static_cast<int>(Mission::ManyObjects))
    ->Unit(benchmark::kMillisecond);

void BM_ImportMission(benchmark::State& state)
{
    const std::vector<std::uint8_t> file = LargeFile(static_cast<Mission>(state.range(0)));
    // Made once outside the loop, so the import timing includes no export work.
    const std::string text = JsonText(*ExportFile(FileKind::Mission, file, "bench").Document);
    for (auto _ : state) {
        // Parsing the text is part of the measured time, along with building the import result.
        Imported imported = ImportDocument(ParseJson(text));
        benchmark::DoNotOptimize(imported);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_ImportMission)
    ->Arg(static_cast<int>(Mission::ManyFGs))
    ->Arg(static_cast<int>(Mission::ManyObjects))
    ->Unit(benchmark::kMillisecond);

void BM_DiffMissions(benchmark::State& state)
{
    const MissionSizes sizes = SizesOf(static_cast<Mission>(state.range(0)));
    std::vector<FlightGroup> fgs = LargeFGs(sizes.FGs);
    const std::vector<MissionObject> objects = LargeObjects(sizes.Objects);
    // Must be built before the group is edited below, because both documents come from the same
    // list.
    const JsonValue before = *ExportFile(FileKind::Mission, EncodeMission({}, fgs, objects), "a").Document;
    // The edit sits halfway down the list: index 32767 of 65,535 groups, or 8 of 16.
    fgs[fgs.size() / 2].FGSize = 3;
    const JsonValue after = *ExportFile(FileKind::Mission, EncodeMission({}, fgs, objects), "b").Document;
    for (auto _ : state) {
        // Only the comparison is timed. No byte count is set, so this benchmark reports time
        // without a rate.
        std::vector<std::string> lines = DiffDocuments(before, after);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_DiffMissions)
    ->Arg(static_cast<int>(Mission::ManyFGs))
    ->Arg(static_cast<int>(Mission::ManyObjects))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
