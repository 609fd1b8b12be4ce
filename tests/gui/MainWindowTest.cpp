/*
 * Runs the main window over a temporary directory and checks what the user would see: focus order,
 * row texts and colours, sizes, the start-up and the questions on closing. Most tests take a
 * started window from WindowSession, while those that must act before or during the start-up build
 * a Program and a MainWindow themselves. Each builds its own program, so no mission, settings or
 * scripted answer carries over from one test to the next. Gestures go to the real controls, and
 * the results are read back from the widgets, the model or the directory.
 */
#include "MainWindowFixture.h"

#include "model/Sides.h"
#include "widgets/SideColourRows.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include <cmath>
#include <filesystem>
#include <set>
#include <tuple>

using namespace norvik;
using namespace norvik::testing;

namespace {

// The named control that has the focus: a cell editor or a spin's text belongs to its box.
QString FocusedControl()
{
    // Climbs from the focused widget to the nearest ancestor with a name of its own. Names
    // beginning with "qt_" are those Qt gives to inner parts, such as the line edit within a spin
    // box, so they are passed over like empty ones. Without focus, or without a named ancestor,
    // the result is an empty string.
    QWidget* widget = QApplication::focusWidget();
    while (widget && (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"))))
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

// The controls that Tab (or Shift+Tab) visits from the start until it comes back to it.
QStringList FocusRound(QWidget* start, Qt::Key key)
{
    // Focus only moves in an active window, so the session must have been started before this is
    // called.
    start->setFocus();
    const QString first = FocusedControl();
    QStringList visited{first};
    // The limit ends the round when Tab gets caught in a loop that never meets the start again.
    for (int step = 0; step < 100; ++step) {
        // The key goes to whatever holds the focus at this moment, so an open cell editor gets it
        // just as a user's key press would.
        QTest::keyClick(QApplication::focusWidget(), key);
        const QString control = FocusedControl();
        if (control == first)
            return visited;
        // Several stops within one control, such as the cells of a grid, count as one visit. Only
        // neighbours are merged: a control met again later is listed twice and fails the
        // comparison.
        if (control != visited.last())
            visited << control;
    }
    // The extra entry matches no control name, so the comparison fails and prints the path taken.
    return visited << QStringLiteral("(no way back)");
}

// The contrast ratio of two colours by their relative luminance, as the accessibility
// guidelines for the web define them.
double Luminance(Rgb colour)
{
    // Undoes the sRGB curve: channel 0 gives 0 and 255 gives 1. Pure green therefore has a
    // luminance of 0.7152, and white has 1.
    const auto linear = [](std::uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.Red) + 0.7152 * linear(colour.Green) + 0.0722 * linear(colour.Blue);
}

// The order of the arguments does not matter. The result runs from 1 for equal colours to 21 for
// black and white; pure green on black gives 0.7652 / 0.05, about 15.3.
double Contrast(Rgb first, Rgb second)
{
    const double lighter = std::max(Luminance(first), Luminance(second));
    const double darker = std::min(Luminance(first), Luminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

// Counts the paints of one window.
class PaintCount : public QObject {
public:
    // The filter sits on the window alone, so paints of its child widgets are not counted.
    explicit PaintCount(QWidget* window) : window_(window) { window->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Paint)
            ++Count;
        // Returning false passes the event on, so the window still paints as usual.
        return false;
    }

private:
    QWidget* window_;
};

QStringList TabRound(QWidget* start) { return FocusRound(start, Qt::Key_Tab); }

// Leaves out the start itself, so the first entry is the control just before it in the Tab order.
QStringList BacktabRound(QWidget* start)
{
    QStringList round = FocusRound(start, Qt::Key_Backtab);
    round.removeFirst();
    return round;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void tabReachesEveryControlInReadingOrder()
    {
        FlightGroup player;
        player.FGSize = 2;
        player.PlrPos = 1;
        WindowSession session(std::vector<FlightGroup>{player, FlightGroup{}}, {MissionObject{}});
        // The round starts on a page, so the tool bar follows the page's last control, and the
        // tabs of FGPages close the round before the page begins again.
        const QStringList toolBar = {"NewMissionBut", "LoadBtn",    "SaveAsBtn",    "SaveBtn",      "UpBtn",
                                     "DownBtn",       "NewFGBut",   "NewObBtn",     "DeleteBut",    "CopyBtn",
                                     "PasteBtn",      "ErrBtn",     "PrefBut",      "SpeedButton2", "BrfBtn",
                                     "FlyBtn",        "LibShowBut", "SpeedButton4", "AboutBtn",     "FGPages"};
        const QStringList fgsPage = {"ShipList",   "ObjectList", "PlayerChk",   "PlrPosSpin",  "WaveSpin",
                                     "FGSizeSpin", "ShipBox",    "ShipName",    "ArrHypRadio", "DepHypRadio",
                                     "MotherBox",  "WinCondBox", "StatusBox",   "AIBox",       "IFFBox",
                                     "ColorBox",   "FormBox",    "OrderBox",    "T1",          "T2",
                                     "Throttle",   "ArrMinSpin", "ArrSecSpin",  "ArrIndexBox", "ArrCondBox",
                                     "CargoEd",    "SpecCargEd", "SpecShpSpin", "WPGrid",      "WPEnabledList"};
        // Tabbing through the lists and out of an open waypoint cell leaves the mode and
        // the keyboard free.
        QCOMPARE(TabRound(session.Ships()), fgsPage + toolBar);
        QVERIFY(session.program.model.FGMode);
        QCOMPARE(BacktabRound(session.Ships()).first(), QStringLiteral("FGPages"));

        // The other page hides the flight group controls, so the round now holds this page's
        // controls and the same tool bar.
        session.Get<QTabWidget>("FGPages")->setCurrentIndex(1);
        const QStringList missionPage = {"Line1", "Line2", "Line3", "MissTime", "LocationGroup0", "OtherGroup0"};
        QCOMPARE(TabRound(session.Get<QLineEdit>("Line1")), missionPage + toolBar);
    }

    void listsShowTheRowsInSideColours()
    {
        // The window is never shown and its start-up does not run. The test fills the model by
        // hand and calls ShowMission, so the lists show just this content.
        Program program;
        MainWindow window(program.parts, std::nullopt);
        MissionObject mine;
        mine.ShipType = 18;
        mine.IFF = 2;
        mine.Name.assign("Field");
        NewMission(program.model);
        program.model.MissionObjects.push_back(mine);
        program.model.WindowTitle = "beta 2.62 - [/m/TEST.XWI]";
        window.ShowMission();

        QCOMPARE(window.windowTitle(), QStringLiteral("beta 2.62 - [/m/TEST.XWI]"));
        auto* ships = window.findChild<QListView*>(QStringLiteral("ShipList"));
        auto* objects = window.findChild<QListView*>(QStringLiteral("ObjectList"));
        QVERIFY(ships && objects);
        QCOMPARE(RowCount(ships), 1);
        QCOMPARE(RowText(ships, 0), QStringLiteral("> 1    x    [ 1 ]  X-W  Unnamed"));
        QCOMPARE(RowColour(ships, 0), QColor(0, 255, 0));
        QCOMPARE(RowCount(objects), 1);
        QCOMPARE(RowText(objects, 0), QStringLiteral("  [ 1 ]  Mine 1  Field"));
        QCOMPARE(RowColour(objects, 0), QColor(255, 0, 0));
    }

    // Every colour a flight group, an object or a library entry can have stays readable on a
    // selected row, and the selected row stands out from the black ones.
    void aSelectedRowKeepsEverySideColourReadable()
    {
        // The set folds equal colours together: 6 object colours and 6 x 40 flight group colours
        // come down to three.
        std::set<std::tuple<int, int, int>> colours;
        for (unsigned iff = 0; iff < 6; ++iff) {
            const Rgb object = IFFColour(iff);
            colours.insert({object.Red, object.Green, object.Blue});
            for (unsigned type = 0; type < 40; ++type) {
                const Rgb fg = FGColour(iff, type);
                colours.insert({fg.Red, fg.Green, fg.Blue});
            }
        }
        // Fixes the number of distinct colours, so a new side colour is noticed here as well as in
        // the contrast check.
        QCOMPARE(colours.size(), 3u);
        for (const auto& [red, green, blue] : colours) {
            const Rgb colour{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                             static_cast<std::uint8_t>(blue)};
            // 4.5 is the least contrast the web guidelines ask for normal text at their AA level.
            QVERIFY2(Contrast(colour, SelectedRowBackground) >= 4.5,
                     qPrintable(QStringLiteral("%1, %2, %3").arg(red).arg(green).arg(blue)));
        }

        WindowSession session(NamedFGs(2));
        ClickRow(session.Ships(), 1);
        const QImage image = session.Ships()->viewport()->grab().toImage();
        // Samples near the right end of the row at half its height, to meet the background and not
        // a letter. The image was taken after the click, so row 1 is already selected in it.
        const auto background = [&](int row) {
            const QRect rect = RowRect(session.Ships(), row);
            return image.pixelColor(rect.right() - 1, rect.center().y());
        };
        const Rgb selected = SelectedRowBackground;
        QCOMPARE(background(1), QColor(selected.Red, selected.Green, selected.Blue));
        QCOMPARE(background(0), QColor(Qt::black));
        QVERIFY(background(1) != background(0));
    }

    // Every row is as wide as the widest, so a long row scrolls into view in full, also
    // once an edit has made another row the widest.
    void everyRowIsAsWideAsTheWidest()
    {
        std::vector<FlightGroup> fgs = NamedFGs(3);
        // The objective is added to the row's text, which makes row 2 wider than the two others.
        fgs[2].WinCond = 1;
        WindowSession session(fgs);
        QListView* ships = session.Ships();
        const auto textWidth = [ships](int row) { return ships->fontMetrics().horizontalAdvance(RowText(ships, row)); };
        QVERIFY(RowRect(ships, 0).width() > textWidth(2));

        ClickRow(ships, 0);
        Choose(session.Get<QComboBox>("WinCondBox"), session.Get<QComboBox>("WinCondBox")->itemText(2));
        TypeOver(session.NameEdit(), QStringLiteral("ABCDEFGHIJKLMNO"));
        // Makes sure the edit really turned row 0 into the widest; otherwise the check on row 1
        // would prove nothing.
        QVERIFY(textWidth(0) > textWidth(2));
        QVERIFY(RowRect(ships, 1).width() > textWidth(0));
    }

    // The flight-group choosers are refilled when the names change, not on every click.
    void aClickShowsTheChoicesWithoutRefillingTheChoosers()
    {
        std::vector<FlightGroup> fgs = NamedFGs(3);
        // Targets count flight groups from 0, while the chooser's entry 0 stands for no group.
        // Group 0 is thus entry 1, and group 1 is entry 2, as the renaming below shows.
        fgs[2].Target1 = 0;
        WindowSession session(fgs);
        auto* t1 = session.Get<QComboBox>("T1");
        // Attached after the start-up, so the first filling of the chooser is not counted.
        QSignalSpy refilled(t1->model(), &QAbstractItemModel::dataChanged);
        ClickRow(session.Ships(), 2);
        QCOMPARE(t1->currentText(), QStringLiteral("X-W FG 0"));
        ClickRow(session.Ships(), 1);
        QCOMPARE(t1->currentIndex(), 0);
        QCOMPARE(refilled.count(), 0);

        // Row 1 is still selected, so typing renames group 1. The chooser's text follows without
        // Enter, and the chosen entry stays where it was.
        TypeOver(session.NameEdit(), QStringLiteral("Gold"));
        QCOMPARE(t1->itemText(2), QStringLiteral("X-W Gold"));
        QCOMPARE(t1->currentIndex(), 0);
    }

    // The window fits a 1024 by 768 screen. At the size it likes, which fits a 1280 by
    // 1024 screen, a whole row with its objective is in view; the lists and the waypoint
    // grid grow with the window.
    void theWindowFitsTheScreenAndItsListsGrowWithIt()
    {
        std::vector<FlightGroup> fgs = NamedFGs(2);
        // The row shows this value plus one: 11 reads as 12.
        fgs[1].Waves = 11;
        fgs[1].FGSize = 4;
        fgs[1].ShipType = 15;
        fgs[1].WinCond = 6;
        fgs[1].PlrPos = 1;
        fgs[1].Name.assign("Medical Frigate");
        WindowSession session(fgs);
        MainWindow& window = *session.window;
        QListView* ships = session.Ships();
        QCOMPARE(RowText(ships, 1), QStringLiteral("> 12  x    [ 4 ]  CRV  Medical Frigate  --  Special survive  "));
        // Room for the window's frame and a panel of the desktop.
        const QSize frame(16, 64);
        // With the frame taken off, the smallest size must fit 1008 by 704 and the preferred size
        // 1264 by 960.
        QVERIFY(window.minimumSizeHint().width() <= 1024 - frame.width());
        QVERIFY(window.minimumSizeHint().height() <= 768 - frame.height());
        QVERIFY(window.sizeHint().width() <= 1280 - frame.width());
        QVERIFY(window.sizeHint().height() <= 1024 - frame.height());

        window.resize(window.sizeHint());
        // The window system may apply a new size later, so the check is repeated until it holds or
        // times out.
        QTRY_COMPARE(window.size(), window.sizeHint());
        QVERIFY(ships->viewport()->width() > ships->fontMetrics().horizontalAdvance(RowText(ships, 1)));
        QVERIFY(!ships->horizontalScrollBar()->isVisible());

        // The order matters: before[0] is the ship list, before[1] the object list and before[2]
        // the waypoint grid.
        const QWidget* parts[] = {ships, session.Objects(), session.Grid()};
        std::vector<QSize> before;
        for (const QWidget* part : parts)
            before.push_back(part->size());
        window.resize(window.sizeHint() + QSize(300, 200));
        QTRY_VERIFY(ships->width() > before[0].width());
        QVERIFY(ships->height() > before[0].height());
        QVERIFY(session.Objects()->height() > before[1].height());
        QVERIFY(session.Grid()->width() > before[2].width());
    }

    void startUpRunsOnceAndTheCommandLineWins()
    {
        Program program(StartUpAction::ChoiceBox); // the choice box would open, but the command line comes first
        const std::string path = program.WriteMission("B1M1FY.XWI", 3);
        MainWindow window(program.parts, path);
        // Building the window does not read the mission: until the event loop runs the start-up,
        // the title names no file.
        QCOMPARE(window.windowTitle(), QStringLiteral("Norvik beta 2.62"));
        QVERIFY(!window.StartUpDone());
        QVERIFY(StartWindow(window));

        QCOMPARE(program.dialogs.ChoicesShown, 0);
        QCOMPARE(RowCount(window.findChild<QListView*>(QStringLiteral("ShipList"))), 3);
        QCOMPARE(window.windowTitle().toStdString(), TitleAfterRead(path));

        // Activates the window again and lets waiting events run; a second start-up would show up
        // in the checks that follow.
        window.activateWindow();
        QCoreApplication::processEvents();
        QVERIFY(program.dialogs.PreferencesShownWith.empty());
        QCOMPARE(program.model.MissionFGs.size(), 3u);
    }

    // The window is on screen before the start-up reads a mission, and the mission fills
    // each list once.
    void theWindowIsPaintedBeforeTheStartUpReadsTheFile()
    {
        Program program;
        // Without a settings file the start-up asks for the preferences first. That scripted
        // dialog gives the test a moment between showing the window and reading the mission.
        std::filesystem::remove(program.parts.SettingsPath);
        const std::string path = program.WriteMission("B1M1FY.XWI", 3);
        MainWindow window(program.parts, path);
        auto* ships = window.findChild<QListView*>(QStringLiteral("ShipList"));
        const PaintCount paints(&window);
        int paintsBeforeStartUp = 0;
        // Runs inside StartWindow, notes the paints so far and points all three directories at the
        // temporary one.
        program.dialogs.Preferences.push_back({true, [&](Settings& settings) {
                                                   paintsBeforeStartUp = paints.Count;
                                                   settings.Missions = settings.XW = settings.NORVIK =
                                                       program.directory.Path();
                                               }});
        QSignalSpy filled(ships->model(), &QAbstractItemModel::dataChanged);
        QVERIFY(StartWindow(window));
        QVERIFY(paintsBeforeStartUp > 0);
        QCOMPARE(RowCount(ships), 3);
        // One signal covers all three rows; filling them row by row, or twice, would raise the
        // count.
        QCOMPARE(filled.count(), 1);
    }

    // A file name with letters beyond ASCII reads in the title as the file system names it.
    void theTitleNamesTheFileAsTheFileSystemDoes()
    {
        Program program;
        // The escape \x9C ends at the N, which is no hexadecimal digit, so the bytes come out as
        // meant.
        const std::string path = program.WriteMission("M\xC3\x9CNCHEN.XWI", 1); // "MÜNCHEN.XWI" in UTF-8
        MainWindow window(program.parts, path);
        QVERIFY(StartWindow(window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Norvik beta 2.62 - (M\u00DCNCHEN.XWI)"));
    }

    void closeQuestionsKeepAMissionTheUserWantsSaved()
    {
        // An empty savePath leaves the save dialog without a scripted path, which stands for
        // cancelling it.
        struct Case {
            const char* name;
            Answer answer;
            std::optional<std::string> savePath;
            bool closes;
        };
        const Case cases[] = {
            {"Cancel", Answer::Cancel, std::nullopt, false},
            {"Yes, save dialog cancelled", Answer::Yes, std::nullopt, false},
            {"Yes, saved", Answer::Yes, std::string("SAVED.XWI"), true},
            {"No", Answer::No, std::nullopt, true},
        };
        for (const Case& c : cases) {
            Program program;
            MainWindow window(program.parts, std::nullopt);
            QVERIFY(StartWindow(window));
            program.model.MissionChanged = true;
            program.prompts.Answers = {c.answer};
            if (c.savePath)
                program.prompts.SavePaths = {program.directory.File(*c.savePath)};
            program.prompts.Answers.push_back(Answer::Yes); // in case Save As asks to overwrite

            // close() returns false when the window refuses the close event, which is how a kept
            // mission shows.
            QCOMPARE(window.close(), c.closes);
            QCOMPARE(program.prompts.Texts("ask").front(), std::string("Current Mission has been changed. Save it?"));
            // The history file must exist in all four cases, also where the window stays open.
            QVERIFY2(std::filesystem::exists(program.directory.File("XHistory.txt")), c.name);
            if (c.savePath)
                QVERIFY(std::filesystem::exists(program.directory.File(*c.savePath)));
        }
    }
};

// Supplies a main() with a QApplication that runs the private slots as tests. The moc file is
// included because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
