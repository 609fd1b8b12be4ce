// Speed of the main window on the largest missions the format allows, offscreen: opening
// a mission (the window built, the file read, shown and painted), one click on a row, the
// map's showing, a keystroke in the name box with the map never shown, hidden or shown, and
// the Problems page's lint of a mission whose every flight group has a fault.
#include "LargeMissions.h"
#include "TestProgram.h"
#include "app/RecoveryKeeper.h"
#include "mainwin/MainWindow.h"
#include "map/MapWindow.h"
#include "model/MissionFile.h"
#include "model/MissionRecovery.h"
#include "widgets/Artwork.h"
#include "widgets/QtCanvas.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>

using namespace norvik;

namespace {

using bench::Mission;
using bench::SizesOf;

// The program with the real icon sheet, so that the map draws its icons.
struct BenchProgram : TestProgram {
    QtCanvas iconSheet{IconSheet()};
    ProgramParts drawingParts{model,   document, settings,  commands,          prompts,
                              dialogs, library,  iconSheet, parts.SettingsPath};
};

std::string WriteMission(const TestProgram& program, bench::MissionSizes sizes)
{
    const std::vector<std::uint8_t> bytes =
        EncodeMission({}, bench::LargeFGs(sizes.FGs), bench::LargeObjects(sizes.Objects));
    program.directory.Write("BENCH.XWI", std::string(bytes.begin(), bytes.end()));
    return program.directory.File("BENCH.XWI");
}

// The window built over the program, shown, started up and painted in full.
std::unique_ptr<MainWindow> OpenWindow(BenchProgram& program, const std::optional<std::string>& path)
{
    auto window = std::make_unique<MainWindow>(program.drawingParts, path);
    QSignalSpy finished(window.get(), &MainWindow::StartUpFinished);
    window->show();
    if (!finished.wait(60000) || !QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    window->repaint();
    program.prompts.Events.clear();
    return window;
}

double Seconds(std::chrono::steady_clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

void BM_OpenMission(benchmark::State& state, Mission mission)
{
    BenchProgram program;
    program.WriteSettingsWith(StartUpAction::BlankMission);
    std::optional<std::string> path;
    if (mission != Mission::Blank)
        path = WriteMission(program, SizesOf(mission));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<MainWindow> window = OpenWindow(program, path);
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
    BenchProgram program;
    program.WriteSettingsWith(StartUpAction::BlankMission);
    std::unique_ptr<MainWindow> window = OpenWindow(program, WriteMission(program, SizesOf(mission)));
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

template <typename Control> Control* Find(QWidget& window, const char* name)
{
    return window.findChild<Control*>(QString::fromLatin1(name));
}

// The "Lint" button on the Problems page and the page's paint, over 65,535 flight groups
// that each aim at a group beyond the list, so that every group has its row.
void BM_LintButton(benchmark::State& state)
{
    BenchProgram program;
    program.WriteSettingsWith(StartUpAction::BlankMission);
    std::vector<FlightGroup> fgs = bench::LargeFGs(bench::MostItems);
    for (FlightGroup& fg : fgs)
        fg.Target1 = -2;
    const std::vector<std::uint8_t> bytes = EncodeMission({}, fgs, {});
    program.directory.Write("BENCH.XWI", std::string(bytes.begin(), bytes.end()));
    std::unique_ptr<MainWindow> window = OpenWindow(program, program.directory.File("BENCH.XWI"));
    auto* pages = window ? Find<QTabWidget>(*window, "FGPages") : nullptr;
    auto* button = window ? Find<QPushButton>(*window, "LintBtn") : nullptr;
    auto* list = window ? Find<QAbstractItemView>(*window, "ProblemsList") : nullptr;
    if (!pages || !button || !list) {
        state.SkipWithError("the window did not start");
        return;
    }
    pages->setCurrentIndex(pages->count() - 1);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(button, Qt::LeftButton);
        window->repaint();
        const auto end = std::chrono::steady_clock::now();
        if (list->model()->rowCount() != bench::MostItems) {
            state.SkipWithError("the list does not show a row per group");
            break;
        }
        state.SetIterationTime(Seconds(end - start));
    }
}
BENCHMARK(BM_LintButton)->UseManualTime()->Unit(benchmark::kMillisecond);

// Runs the events until the window is the active one, as after a click that brings it up.
bool BecameActive(QWidget& window)
{
    for (int round = 0; round < 100000 && !window.isActiveWindow(); ++round)
        QCoreApplication::processEvents();
    return window.isActiveWindow();
}

// The main window over a mission, with the map made beside it as the program makes it.
struct MapSession {
    BenchProgram program;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<MapWindow> map;

    explicit MapSession(Mission mission)
    {
        program.WriteSettingsWith(StartUpAction::BlankMission);
        window = OpenWindow(program, WriteMission(program, SizesOf(mission)));
        if (window)
            map = std::make_unique<MapWindow>(program.drawingParts, window.get());
    }
    // The main window's "Map" button, and the map's frame on the screen.
    bool ShowMap()
    {
        QTest::mouseClick(Find<QToolButton>(*window, "SpeedButton2"), Qt::LeftButton);
        if (!BecameActive(*map))
            return false;
        map->repaint();
        return true;
    }
    bool BackToMainWindow()
    {
        window->activateWindow();
        return BecameActive(*window);
    }
};

// The map brought up from the main window: the first time, and again after it was closed.
void BM_ShowMap(benchmark::State& state, Mission mission, bool again)
{
    MapSession session(mission);
    if (!session.window || (again && !session.ShowMap())) {
        state.SkipWithError("the window did not start");
        return;
    }
    for (auto _ : state) {
        if (again)
            session.map->close();
        else
            session.map = std::make_unique<MapWindow>(session.program.drawingParts, session.window.get());
        const bool back = session.BackToMainWindow();
        const auto start = std::chrono::steady_clock::now();
        const bool shown = back && session.ShowMap();
        const auto end = std::chrono::steady_clock::now();
        if (!shown) {
            state.SkipWithError("the map did not come up");
            break;
        }
        state.SetIterationTime(Seconds(end - start));
    }
}
BENCHMARK_CAPTURE(BM_ShowMap, BlankFirst, Mission::Blank, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowMap, BlankAgain, Mission::Blank, true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowMap, ObjectsMostFirst, Mission::ManyObjects, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowMap, ObjectsMostAgain, Mission::ManyObjects, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowMap, FGsMostFirst, Mission::ManyFGs, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowMap, FGsMostAgain, Mission::ManyFGs, true)->UseManualTime()->Unit(benchmark::kMillisecond);

enum class MapShown { Never, Hidden, Shown };

// The recovery copies kept as the program keeps them, in the bench's own folder.
struct RecoveryRunning {
    RecoveryKeeper keeper;
    MissionRecovery mission;
    RecoveryRunning(TestProgram& program)
        : keeper(program.directory.File("recovery"), 1), mission(program.document, keeper)
    {
    }
};

// A letter typed at the end of the current group's name and taken back in turn, in the main
// window, with the paint it causes there and, with the map shown, on the map.
// With recovery, the copies are kept meanwhile (written a few seconds after the typing, and
// every few seconds while it goes on).
void BM_NameKeystroke(benchmark::State& state, Mission mission, MapShown map, bool recovery)
{
    MapSession session(mission);
    std::optional<RecoveryRunning> copies;
    if (recovery) {
        copies.emplace(session.program);
        // A change the typing does not take back, so the mission stays unsaved throughout.
        MissionDocument& document = session.program.document;
        document.Begin("Change Name", "Other");
        document.ChangeFG(document.Model().MissionFGs.size() - 1).Name.assign("Kept");
        document.Commit();
    }
    if (!session.window || (map != MapShown::Never && !session.ShowMap())) {
        state.SkipWithError("the window or the map did not come up");
        return;
    }
    if (map == MapShown::Hidden)
        session.map->close();
    auto* name = Find<QComboBox>(*session.window, "ShipName");
    if (!session.BackToMainWindow() || !name || !name->lineEdit()) {
        state.SkipWithError("the main window did not come back");
        return;
    }
    QLineEdit* edit = name->lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->end(false);
    const QString before = edit->text();
    bool typed = false;
    // The key's handling alone, before any paint, and what waits for the idle event loop.
    double keySeconds = 0;
    double idleSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(edit, typed ? Qt::Key_Backspace : Qt::Key_A);
        const auto handled = std::chrono::steady_clock::now();
        session.window->repaint();
        if (map == MapShown::Shown)
            session.map->repaint();
        const auto end = std::chrono::steady_clock::now();
        // The map's frame waits for the idle event loop; typing does not wait for it.
        QCoreApplication::processEvents();
        idleSeconds += Seconds(std::chrono::steady_clock::now() - end);
        keySeconds += Seconds(handled - start);
        typed = !typed;
        if (typed && edit->text() == before) {
            state.SkipWithError("the keystroke did not reach the name");
            break;
        }
        state.SetIterationTime(Seconds(end - start));
    }
    if (copies) {
        copies->keeper.WaitForWorker();
        state.counters["copy_written"] = benchmark::Counter(session.program.directory.Exists("recovery") ? 1 : 0);
    }
    const double iterations = std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["key_ms"] = benchmark::Counter(1000 * keySeconds / iterations);
    state.counters["idle_ms"] = benchmark::Counter(1000 * idleSeconds / iterations);
}
// Each mission with the map never shown, hidden and shown.
const bool NameKeystrokesRegistered = [] {
    const std::pair<const char*, Mission> missions[] = {
        {"OneFG", Mission::OneFG}, {"ObjectsMost", Mission::ManyObjects}, {"FGsMost", Mission::ManyFGs}};
    const std::pair<const char*, MapShown> maps[] = {
        {"NoMap", MapShown::Never}, {"MapHidden", MapShown::Hidden}, {"MapShown", MapShown::Shown}};
    for (const auto& [missionName, mission] : missions)
        for (const auto& [mapName, map] : maps)
            benchmark::RegisterBenchmark((std::string("BM_NameKeystroke/") + missionName + mapName).c_str(),
                                         BM_NameKeystroke, mission, map, false)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    // The largest mission while its recovery copy is kept; at least seven seconds of typing,
    // so copies are taken during it.
    benchmark::RegisterBenchmark("BM_NameKeystroke/FGsMostNoMapRecovery", BM_NameKeystroke, Mission::ManyFGs,
                                 MapShown::Never, true)
        ->UseManualTime()
        ->MinTime(7)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
