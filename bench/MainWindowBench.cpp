// Speed of the main window on the largest missions the format allows, offscreen: opening
// a mission (the window built, the file read, shown and painted) and one click on a row.
#include "TestProgram.h"
#include "mainwin/M10x.h"
#include "model/MissionFile.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QtTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

using namespace norvik;

namespace {

constexpr int MostItems = 65535;
constexpr int TypicalFGs = 16;

enum class Mission { Blank, ManyObjects, ManyFGs };

struct Sizes {
    int FGs;
    int Objects;
};

Sizes SizesOf(Mission mission)
{
    switch (mission) {
    case Mission::ManyObjects: return {TypicalFGs, MostItems};
    case Mission::ManyFGs: return {MostItems, 0};
    case Mission::Blank: break;
    }
    return {0, 0};
}

// Rows of every side, with names and objectives, so that each row draws in full.
std::string WriteMission(const TestProgram& program, Sizes sizes)
{
    std::vector<FGObject> fgs(static_cast<std::size_t>(sizes.FGs));
    for (int i = 0; i < sizes.FGs; ++i) {
        FGObject& fg = fgs[static_cast<std::size_t>(i)];
        fg.Name.assign("Group " + std::to_string(i));
        fg.ShipType = static_cast<std::uint16_t>(1 + i % 20);
        fg.IFF = static_cast<std::uint16_t>(i % 4);
        fg.WinCond = static_cast<std::int16_t>(i % 3);
        fg.PlrPos = i == 0 ? 1 : 0;
    }
    std::vector<ObObject> objects(static_cast<std::size_t>(sizes.Objects));
    for (int i = 0; i < sizes.Objects; ++i) {
        ObObject& object = objects[static_cast<std::size_t>(i)];
        object.Name.assign("Asteroid field " + std::to_string(i));
        object.ShipType = static_cast<std::uint16_t>(FirstObjectType + i % 10);
        object.IFF = static_cast<std::uint16_t>(i % 3);
        object.X = static_cast<std::int16_t>(i % 4000);
    }
    const std::vector<std::uint8_t> bytes = EncodeMission({}, fgs, objects);
    program.directory.Write("BENCH.XWI", std::string(bytes.begin(), bytes.end()));
    return program.directory.File("BENCH.XWI");
}

// The window built over the program, shown, started up and painted in full.
std::unique_ptr<TForm1> OpenWindow(TestProgram& program, const std::optional<std::string>& path)
{
    auto window = std::make_unique<TForm1>(program.parts, path);
    QSignalSpy finished(window.get(), &TForm1::StartUpFinished);
    window->show();
    if (!finished.wait(60000) || !QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    window->repaint();
    program.prompts.Events.clear();
    return window;
}

double Seconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

void BM_OpenMission(benchmark::State& state, Mission mission)
{
    TestProgram program;
    program.WriteSettingsWith(1);
    std::optional<std::string> path;
    if (mission != Mission::Blank)
        path = WriteMission(program, SizesOf(mission));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<TForm1> window = OpenWindow(program, path);
        const auto end = std::chrono::steady_clock::now();
        if (!window) {
            state.SkipWithError("the window did not start");
            break;
        }
        state.SetIterationTime(Seconds(end - start));
    }
}
BENCHMARK_CAPTURE(BM_OpenMission, Blank, Mission::Blank)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenMission, ObjectsMost, Mission::ManyObjects)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenMission, FGsMost, Mission::ManyFGs)->UseManualTime()->Unit(benchmark::kMillisecond);

// A click on one of two rows in the middle of the list, in turn, and the paint it causes.
void BM_ClickRow(benchmark::State& state, Mission mission, const char* listName)
{
    TestProgram program;
    program.WriteSettingsWith(1);
    std::unique_ptr<TForm1> window = OpenWindow(program, WriteMission(program, SizesOf(mission)));
    auto* list = window ? window->findChild<QAbstractItemView*>(QString::fromLatin1(listName)) : nullptr;
    if (!list) {
        state.SkipWithError("the window did not start");
        return;
    }
    const int middle = list->model()->rowCount() / 2;
    list->scrollTo(list->model()->index(middle + 1, 0), QAbstractItemView::PositionAtCenter);
    QCoreApplication::processEvents();
    int row = middle;
    for (auto _ : state) {
        const QPoint point = list->visualRect(list->model()->index(row, 0)).center();
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
        window->repaint();
        const auto end = std::chrono::steady_clock::now();
        if (list->currentIndex().row() != row) {
            state.SkipWithError("the click missed the row");
            break;
        }
        state.SetIterationTime(Seconds(end - start));
        row = row == middle ? middle + 2 : middle;
    }
}
BENCHMARK_CAPTURE(BM_ClickRow, ShipList, Mission::ManyFGs, "ShipList")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClickRow, ObjectList, Mission::ManyObjects, "ObjectList")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
