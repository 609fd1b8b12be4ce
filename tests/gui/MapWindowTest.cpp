/*
 * Drives the map window and the main window together with simulated clicks, drags, wheel turns and
 * keys, and checks that both follow one shared mission, selection and undo history. Each test
 * builds a MapSession, which writes settings and a mission file, makes both windows and opens the
 * map through the main window. Input then goes to named controls or to paint-box pixels worked out
 * from the live view, and the results are read from the model, the view state and the widgets. The
 * order matters: settings are stored before the windows exist, and the test platform's screen is
 * configured before the application object is made.
 */
#include "map/MapWindow.h"
#include "MainWindowFixture.h"
#include "map/MapGeometry.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QTimer>
#include <QWheelEvent>

using namespace norvik;
using namespace norvik::testing;

namespace {

// Flight groups spread over the map: group i at (i km, 0), its WP 1 at (i km, 1 km).
std::vector<FlightGroup> SpreadFGs(int count)
{
    // The first index of WP is the axis (0 horizontal, 1 vertical), the second the point: 0 is the
    // start and 3 is WP 1. Positions are 160 units to the km, so group 2 starts at 320.
    std::vector<FlightGroup> fgs = NamedFGs(count);
    for (int i = 0; i < count; ++i) {
        FlightGroup& fg = fgs[static_cast<std::size_t>(i)];
        fg.IFF = 1;
        fg.WPEnabled[0] = fg.WPEnabled[3] = 1;
        // The cast keeps the value only while 160 * i fits in 16 bits: group 204 lies at 32640,
        // while 205 would need 32800, above the limit of 32767.
        fg.WP[0][0] = fg.WP[0][3] = static_cast<std::int16_t>(160 * i);
        fg.WP[1][3] = 160;
    }
    return fgs;
}

// The program as it runs: the main window and the map made beside it, the map opened with
// the main window's "Map" button.
struct MapSession {
    // Members go in reverse order of declaration, so the program outlives the window, which was
    // built on its parts.
    Program program;
    std::unique_ptr<MainWindow> window;
    // A guarded pointer, because the main window's close can free the map before the session ends.
    // It then reads null, which the closing test relies on.
    QPointer<MapWindow> map;

    // The settings file holds the view-change rule the start-up puts down on the map.
    explicit MapSession(const std::vector<FlightGroup>& fgs, ViewChangeRule viewRule = ViewChangeRule::NoAdjustment)
    {
        // The rule is changed in a copy of the stored settings, so the other values stay as they
        // were. It must be on disk before the windows are made, since the start-up puts it down on
        // the map.
        Settings stored = ReadSettings(program.parts.SettingsPath);
        stored.AutoCtr = viewRule;
        WriteSettings(program.parts.SettingsPath, stored);
        window = std::make_unique<MainWindow>(program.parts, program.WriteMission("EDIT.XWI", fgs));
        map = new MapWindow(program.parts, window.get());
        if (!StartWindow(*window))
            qFatal("the window did not start");
        // Prompts recorded during the start-up are dropped, so a test sees only those its own
        // actions cause.
        program.prompts.Events.clear();
        OpenMap();
    }
    // Runs before the members are destroyed, so a map that still exists goes before the main
    // window. If it is gone already the pointer is null and the delete does nothing.
    ~MapSession() { delete map.data(); }

    // Serves for the first opening and for coming back to a map that is hidden or behind. It waits
    // for activation because later keys and focus checks need the map to be the active window.
    void OpenMap()
    {
        QTest::mouseClick(Find<QToolButton>(*window, "SpeedButton2"), Qt::LeftButton);
        if (!QTest::qWaitForWindowActive(map))
            qFatal("the map did not come up");
    }
    void BackToMainWindow()
    {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("the main window did not come back");
    }

    // Searches the map's whole widget tree by object name and type. A missing control ends the run
    // at once with its name, so callers use the result without a null check.
    template <typename Control> Control* Get(const char* name) const
    {
        auto* control = map->findChild<Control*>(QString::fromLatin1(name));
        if (!control)
            qFatal("no map control named %s", name);
        return control;
    }
    // Asked for as a plain QWidget, which is enough for sending events, reading the size and
    // grabbing the picture.
    QWidget* PaintBox() const { return Get<QWidget>("PaintBox1"); }
    void Click(const char* button) const { QTest::mouseClick(Get<QToolButton>(button), Qt::LeftButton); }
    // A key as the user types it: to the control that has the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const
    {
        // When the focus lies in the main window or nowhere, the key goes to the map itself, so a
        // test never types into the other window by mistake.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == map ? focus : map.data(), key, modifiers);
    }
    // The paint-box pixel of a world point in the current view.
    QPoint Pixel(int h, int v) const
    {
        // Reads the view as it is now. A pixel taken before a zoom or a change of centre no longer
        // stands for the same world point and has to be worked out again.
        const Point point = WorldToScreen(program.parts.MapView, h, v);
        return {point.X, point.Y};
    }
    void Drag(QPoint from, QPoint to) const
    {
        // The move goes through the midpoint first, so the map gets a move on the way and not just
        // a jump to the end. Both ends are paint-box pixels, not world units.
        QTest::mousePress(PaintBox(), Qt::LeftButton, {}, from);
        QTest::mouseMove(PaintBox(), (from + to) / 2);
        QTest::mouseMove(PaintBox(), to);
        QTest::mouseRelease(PaintBox(), Qt::LeftButton, {}, to);
    }
    const FlightGroup& FG(int index) { return program.FG(index); }
};

} // namespace

// Qt Test runs the private slots one after another in the order declared, and each builds its own
// session, so no mission or view carries over. The numbers rest on two scales: 160 units make a
// km, and the zoom is the count of pixels per km, so a pixel covers 160 / zoom units.
class MapWindowTest : public QObject {
    Q_OBJECT
private slots:
    void aDragMovesAPointAsOneStepThatTheMainWindowShowsAndCtrlZTakesBack()
    {
        MapSession session(SpreadFGs(2));
        QCOMPARE(session.map->windowTitle(), QStringLiteral("Flight Group Map"));
        session.Click("AllWPs");
        // Counted after the button click, so the difference below belongs to the drag alone,
        // although the drag sends several mouse events.
        const std::size_t steps = session.program.document.StepCount();
        // WP 1 of group 1, at (1 km, 1 km), dragged 1 km further right and up.
        session.Drag(session.Pixel(160, 160), session.Pixel(320, 320));
        QCOMPARE(session.FG(1).WP[0][3], 320);
        QCOMPARE(session.FG(1).WP[1][3], 320);
        // The start of the same group must stay put: only the point that was grabbed moves.
        QCOMPARE(session.FG(1).WP[0][0], 160);
        QCOMPARE(session.program.document.StepCount(), steps + 1);

        session.BackToMainWindow();
        // Grabbing a point of group 1 also made that group current, which is why the main window's
        // list and grid now show it.
        QCOMPARE(session.program.model.CurrentFG, 1);
        QCOMPARE(SelectedRowsOf(Find<QListView>(*session.window, "ShipList")), std::vector<int>{1});
        QTableWidget* grid = Find<QTableWidget>(*session.window, "WPGrid");
        // Grid row 3 is point 3, with the horizontal value in column 0 and the vertical in column
        // 1. The grid shows km: 320 / 160 = 2.00.
        QCOMPARE(grid->item(3, 0)->text(), QStringLiteral("2.00"));
        QCOMPARE(grid->item(3, 1)->text(), QStringLiteral("2.00"));

        session.OpenMap();
        session.Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(session.FG(1).WP[0][3], 160);
        QCOMPARE(session.FG(1).WP[1][3], 160);
        // Label5 reads the zoom. Its value shows that Ctrl+Z took back the move without also
        // working as a zoom key.
        QCOMPARE(session.Get<QLabel>("Label5")->text(), QStringLiteral("32"));
        session.Key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(session.FG(1).WP[0][3], 320);
        session.BackToMainWindow();
        QCOMPARE(grid->item(3, 0)->text(), QStringLiteral("2.00"));
    }

    void closingAndShowingAgainKeepsTheViewAndShowsEveryGroup()
    {
        MapSession session(SpreadFGs(3));
        session.Click("ZoomInBut");
        session.Click("XZ");
        // The groups all have IFF 1, so this one click empties the list's selection. That gives
        // the reopening something to restore.
        session.Click("RebIFF");
        QListView* list = session.Get<QListView>("MapList");
        QCOMPARE(SelectedRowsOf(list), std::vector<int>{});
        // Closing only hides this window: the object lives on, and so the list pointer fetched
        // above is still valid after the reopening.
        session.map->close();
        QVERIFY(!session.map->isVisible());

        session.BackToMainWindow();
        session.OpenMap();
        QCOMPARE(session.Get<QScrollBar>("ZoomBar")->value(), 48);
        QCOMPARE(session.Get<QLabel>("Label5")->text(), QStringLiteral("48"));
        QCOMPARE(session.program.parts.MapView.MapView, 1);
        QVERIFY(session.Get<QToolButton>("XZ")->isChecked());
        // Zoom and view plane survive the closing, but the hiding by side does not: showing the
        // map again selects all three rows.
        QCOMPARE(SelectedRowsOf(list), (std::vector<int>{0, 1, 2}));
    }

    void aDoubleClickZoomsOutAndTheWheelKeepsThePointUnderThePointer()
    {
        MapSession session(SpreadFGs(1));
        QScrollBar* zoom = session.Get<QScrollBar>("ZoomBar");
        // 5 km left of and below the origin, well away from the group's points, so the double
        // click hits no point.
        const QPoint empty = session.Pixel(-800, -800);
        QTest::mouseDClick(session.PaintBox(), Qt::LeftButton, {}, empty);
        QCOMPARE(zoom->value(), 16);
        // No timer may be left running after the double click, or a delayed action of the first
        // click could still follow it.
        QVERIFY(!session.Get<QTimer>("Timer1")->isActive());

        // Taken after the zoom has gone to 16, because the pixel depends on it. The wheel must
        // then keep the world point under this fixed pixel.
        const QPoint at = session.Pixel(320, 480);
        const WorldPoint before = ScreenToWorld(session.program.parts.MapView, at.x(), at.y());
        // An angle delta of 120 is one notch of a common wheel, turned away from the user. Here it
        // takes the zoom from 16 to 24.
        QWheelEvent wheel(at, session.PaintBox()->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(session.PaintBox(), &wheel);
        QCOMPARE(zoom->value(), 24);
        const WorldPoint after = ScreenToWorld(session.program.parts.MapView, at.x(), at.y());
        // The tolerance is in world units. At zoom 24 a pixel covers 160 / 24, about 6.7 units, so
        // half a unit is far less than a pixel of drift.
        QVERIFY(std::abs(after.H - before.H) < 0.5 && std::abs(after.V - before.V) < 0.5);

        // Two right clicks centre twice and do not zoom.
        QTest::mouseDClick(session.PaintBox(), Qt::RightButton, {}, at);
        QCOMPARE(zoom->value(), 24);
    }

    void theMainWindowsCloseHidesAndFreesTheMap()
    {
        MapSession session(SpreadFGs(1));
        QVERIFY(session.window->close());
        // Right after the close the map may be either hidden and waiting for its deletion or gone
        // already. Both are accepted here.
        QVERIFY(session.map.isNull() || !session.map->isVisible());
        // No event loop runs between these lines, so a deletion posted with deleteLater would stay
        // pending. This call delivers it, and the guarded pointer can then be checked for null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(session.map.isNull());
        // The link in the shared parts must be cleared along with the map, or the program would be
        // left holding a pointer to a freed window.
        QCOMPARE(session.program.parts.MapLink, nullptr);
    }

    void keysOfTheTablesActAndCtrlKeysKeepToTheirOwn()
    {
        MapSession session(SpreadFGs(1));
        QScrollBar* zoom = session.Get<QScrollBar>("ZoomBar");
        session.Key(Qt::Key_S);
        QCOMPARE(zoom->value(), 16);
        session.Key(Qt::Key_Equal);
        QCOMPARE(zoom->value(), 24);
        session.Key(Qt::Key_F2);
        QVERIFY(session.Get<QToolButton>("XZ")->isChecked());
        // The view's vertical axis is now the third coordinate, index 2, in step with the checked
        // XZ button.
        QCOMPARE(session.program.parts.MapView.AxisV, 2);
        session.Key(Qt::Key_W);
        QVERIFY(session.Get<QToolButton>("AllWPs")->isChecked());

        // Ctrl+A saves under a new name; A alone zooms to 400.
        session.program.prompts.SavePaths.push_back(session.program.directory.File("SAVED.XWI"));
        session.Key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(zoom->value(), 24);
        QVERIFY(std::filesystem::exists(session.program.directory.File("SAVED.XWI")));
        session.Key(Qt::Key_A);
        QCOMPARE(zoom->value(), 400);

        // Ctrl with Alt is no Ctrl key: S zooms and saves nothing.
        session.program.prompts.Events.clear();
        session.Key(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(zoom->value(), 16);
        QVERIFY(session.program.prompts.Events.empty());
        QVERIFY(!session.program.model.MissionChanged);
    }

    void deleteAsksFirstNamingTheMapsSelectionWhenDeletesAreConfirmed()
    {
        MapSession session(SpreadFGs(3));
        session.program.settings.ConfirmDeletes = true;
        // The first Delete is refused and must leave three groups; the second is confirmed and
        // must remove one.
        session.program.prompts.Answers = {Answer::No, Answer::Yes};
        // The question takes the focus as a dialog does; the key still acts only once.
        session.program.prompts.WhileAsking = [] {
            if (QWidget* focus = QApplication::focusWidget())
                focus->clearFocus();
        };
        // The box makes group 1 current for both windows, and it goes.
        Choose(session.Get<QComboBox>("SelectionBox"), QStringLiteral("X-W FG 1"));
        session.Key(Qt::Key_Delete);
        // One key press, one question, even though the focus was cleared while it was being asked.
        QCOMPARE(session.program.prompts.Texts("ask").size(), 1u);
        QCOMPARE(session.program.model.MissionFGs.size(), 3u);
        session.Key(Qt::Key_Delete);
        const std::string question = "Delete Current Flight Group - Are You Sure?\nX-W FG 1";
        QCOMPARE(session.program.prompts.Texts("ask"), (std::vector<std::string>{question, question}));
        QCOMPARE(session.program.model.MissionFGs.size(), 2u);
        QCOMPARE(session.FG(0).Name.text(), std::string("FG 0"));
        // The groups behind the deleted one move up: the former group 2 now has index 1.
        QCOMPARE(session.FG(1).Name.text(), std::string("FG 2"));
        QCOMPARE(session.Get<QListView>("MapList")->model()->rowCount(), 2);
    }

    // One selection for both windows: a pick on the map shows in the main window while the
    // map is still in front, and a row the main window makes current is the map's selection.
    void thePicksOfEitherWindowShowInTheOtherAtOnce()
    {
        MapSession session(SpreadFGs(3));
        QListView* shipList = Find<QListView>(*session.window, "ShipList");
        // Group 2 starts at 2 km, which is 320 units. The pixel is worked out from that, so the
        // click lands on its start point.
        QTest::mouseClick(session.PaintBox(), Qt::LeftButton, {}, session.Pixel(320, 0));
        QVERIFY(session.map->isActiveWindow());
        QCOMPARE(session.program.model.CurrentFG, 2);
        QCOMPARE(SelectedRowsOf(shipList), std::vector<int>{2});
        QCOMPARE(shipList->currentIndex().row(), 2);
        QCOMPARE(Find<QComboBox>(*session.window, "ShipName")->currentText(), QStringLiteral("FG 2"));
        QCOMPARE(session.Get<QComboBox>("SelectionBox")->currentIndex(), 2);
        // Picking a group changes no mission data, so it adds no step for Ctrl+Z to take back.
        QCOMPARE(session.program.document.StepCount(), 0u);

        ClickRow(shipList, 0);
        QCOMPARE(session.program.model.CurrentFG, 0);
        QCOMPARE(session.Get<QComboBox>("SelectionBox")->currentIndex(), 0);
        QCOMPARE(session.Get<QListView>("MapList")->currentIndex().row(), 0);

        // The map's list keeps the rows the user selected, the one clicked last current.
        QListView* mapList = session.Get<QListView>("MapList");
        ClickRow(mapList, 1);
        ClickRow(mapList, 2, Qt::ControlModifier);
        // The two lists differ on purpose: the map's list holds several rows, while the main
        // window's shows just the current one, row 2.
        QCOMPARE(SelectedRowsOf(mapList), (std::vector<int>{1, 2}));
        QCOMPARE(session.program.model.CurrentFG, 2);
        QCOMPARE(SelectedRowsOf(shipList), std::vector<int>{2});
    }

    void afterAChoiceInTheSelectionBoxTheLettersAreMapKeys()
    {
        // Names the box would search to by C and F.
        std::vector<FlightGroup> fgs = SpreadFGs(4);
        const std::uint16_t types[] = {1, 12, 13, 1};
        // The types array is read by group index, so it needs at least as many entries as
        // SpreadFGs was asked for, here four.
        for (std::size_t i = 0; i < fgs.size(); ++i)
            fgs[i].ShipType = types[i];
        MapSession session(fgs);
        QComboBox* box = session.Get<QComboBox>("SelectionBox");
        QCOMPARE(box->itemText(1), QStringLiteral("FRT FG 1"));
        QCOMPARE(box->itemText(2), QStringLiteral("CRS FG 2"));
        Choose(box, QStringLiteral("X-W FG 3"));
        // The choice hands the focus to the paint box. If the box kept it, F and C would search
        // its entries and jump to FRT or CRS.
        QCOMPARE(QApplication::focusWidget(), session.PaintBox());

        // Clicked first, so that the centre read after F comes from that key. Group 3 starts at 3
        // * 160 = 480.
        session.Click("CentreMapBtn");
        session.Key(Qt::Key_F);
        QCOMPARE(session.program.parts.MapView.CentreH, 480.0);
        session.Key(Qt::Key_C);
        QVERIFY(session.Get<QToolButton>("CurrOnly")->isChecked());
        // The letter C did not pick the entry that begins with CRS: group 3 is still chosen.
        QCOMPARE(box->currentIndex(), 3);
        session.BackToMainWindow();
        QCOMPARE(session.program.model.CurrentFG, 3);
    }

    void theReadoutOfADragBeyondTheRangeShowsWhereThePointHolds()
    {
        std::vector<FlightGroup> fgs = SpreadFGs(1);
        // 200 km to the left, near the lower end of a 16-bit coordinate, which is -32768 or
        // -204.80 km.
        fgs[0].WP[0][0] = -32000;
        MapSession session(fgs);
        session.Key(Qt::Key_S);
        for (int step = 0; step < 6; ++step)
            session.Key(Qt::Key_Minus);
        QCOMPARE(session.Get<QScrollBar>("ZoomBar")->value(), 4);
        // Brings the group to the centre of the view, so that its start and the space to its left
        // can be reached with the mouse.
        session.Key(Qt::Key_F);
        // At zoom 4 a pixel is 40 units: the left edge lies some 95 km beyond the range.
        const QPoint start = session.Pixel(-32000, 0);
        session.Drag(start, QPoint(5, start.y() - 5));
        // The horizontal value holds at the 16-bit minimum and does not wrap round to a positive
        // one. The vertical value is in range and follows freely: 5 pixels up at 40 units each is
        // 200, or 200 / 160 = 1.25 km.
        QCOMPARE(session.FG(0).WP[0][0], -32768);
        QCOMPARE(session.FG(0).WP[1][0], 200);
        // The readout gives the held position, -32768 / 160 = -204.80, not the place of the
        // pointer far beyond it.
        QCOMPARE(session.Get<QLabel>("Label1")->text(), QStringLiteral("X : -204.80"));
        QCOMPARE(session.Get<QLabel>("Label2")->text(), QStringLiteral("Y : 1.25"));
    }

    void theMapsOwnDialogIsNoNewActivationThatShowsHiddenGroups()
    {
        MapSession session(SpreadFGs(3));
        session.program.settings.ConfirmDeletes = true;
        session.program.prompts.Answers = {Answer::Yes};
        // A modal question takes the keys and the window system gives them back to the map.
        session.program.prompts.WhileAsking = [map = session.map.data()] {
            QDialog dialog(map);
            dialog.setModal(true);
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            dialog.hide();
            QApplication::setActiveWindow(map);
        };
        // Hides the three groups, since they share one side. If coming back from the question
        // counted as opening the map, both remaining rows would be selected at the end and not
        // just row 0.
        session.Click("RebIFF");
        session.Key(Qt::Key_Delete);
        QCOMPARE(session.program.model.MissionFGs.size(), 2u);
        // The group now selected shows; the other one stays hidden with its side.
        QCOMPARE(SelectedRowsOf(session.Get<QListView>("MapList")), std::vector<int>{0});
    }

    void aPlacementFromThePaletteIsOneStepThatTheMainWindowFollows()
    {
        MapSession session(SpreadFGs(1));
        session.Click("PaletOn");
        session.Key(Qt::Key_3);
        const std::size_t steps = session.program.document.StepCount();
        const int bottom = session.PaintBox()->height();
        // Slot 1 (x 16 to 31) is craft type 2, placed with the Imperial team and dragged to 1 km, -1 km.
        session.Drag(QPoint(20, bottom - 10), session.Pixel(160, -160));
        QCOMPARE(session.program.model.MissionFGs.size(), 2u);
        QCOMPARE(session.FG(1).ShipType, 2);
        QCOMPARE(session.FG(1).IFF, 2);
        QCOMPARE(session.FG(1).WP[0][0], 160);
        QCOMPARE(session.FG(1).WP[1][0], -160);
        // Making the group and dragging it into place count as one step, so the single Ctrl+Z
        // below removes the group altogether.
        QCOMPARE(session.program.document.StepCount(), steps + 1);
        QCOMPARE(session.Get<QComboBox>("SelectionBox")->currentIndex(), 1);
        QVERIFY(session.program.model.FGMode);
        QCOMPARE(session.program.model.CurrentFG, 1);
        QCOMPARE(RowCount(Find<QListView>(*session.window, "ShipList")), 2);

        session.Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(session.program.model.MissionFGs.size(), 1u);
        QCOMPARE(session.Get<QComboBox>("SelectionBox")->count(), 1);
    }

    void withCurrFGOnlyAPlacementCentresOnTheNewGroup()
    {
        MapSession session(SpreadFGs(1));
        session.Click("CurrOnly");
        session.Click("PaletOn");
        // Moves the view 5 km away first. Without this the return to the origin could not be told
        // from a view that never moved.
        QTest::mouseClick(session.PaintBox(), Qt::RightButton, {}, session.Pixel(800, 800));
        // A reference to the live state, so the checks after the placement read the new centre
        // without fetching it again.
        const MapViewState& view = session.program.parts.MapView;
        QCOMPARE(view.CentreH, 800.0);
        const int bottom = session.PaintBox()->height();
        // Pixel 4 lies in slot 0, and a click without a drag leaves the new group where it was
        // created.
        QTest::mouseClick(session.PaintBox(), Qt::LeftButton, {}, QPoint(4, bottom - 10));
        QCOMPARE(session.program.model.MissionFGs.size(), 2u);
        // The new group's Start 1 lies at the origin.
        QCOMPARE(view.CentreH, 0.0);
        QCOMPARE(view.CentreV, 0.0);
    }

    void theMapOpensWhollyOnTheScreenClearOfTheGridAndComesBackWhereTheUserLeftIt()
    {
        MapSession session(SpreadFGs(1));
        const QRect screen = session.map->screen()->availableGeometry();
        QCOMPARE(screen.size(), QSize(1280, 1024));
        const QRect frame = session.map->frameGeometry();
        // Shows that the platform really puts a frame round the window. Without one the next check
        // would say nothing about the title bar and borders.
        QVERIFY(frame.height() > session.map->height());
        QVERIFY(screen.contains(frame));
        const QWidget* grid = Find<QTableWidget>(*session.window, "WPGrid");
        // The grid's own geometry is relative to its parent, so its corner is mapped to screen
        // coordinates before it is compared with the map's frame.
        QVERIFY(!frame.intersects(QRect(grid->mapToGlobal(QPoint(0, 0)), grid->size())));

        // Where the user moved it, as a window manager moves it.
        session.map->move(40, 300);
        const QRect moved = session.map->frameGeometry();
        session.map->close();
        session.BackToMainWindow();
        // The main window is shifted as well, so a map placed anew beside it would come up
        // somewhere else than where the user left it.
        session.window->move(session.window->pos() + QPoint(30, 30));
        session.OpenMap();
        QCOMPARE(session.map->frameGeometry(), moved);
    }

    // Every button without a caption shows its glyph, on the map and in the main window.
    void everyButtonWithoutACaptionShowsAGlyph()
    {
        MapSession session(SpreadFGs(1));
        QCOMPARE(ButtonsWithoutGlyph(*session.map), QStringList());
        QCOMPARE(ButtonsWithoutGlyph(*session.window), QStringList());
    }

    void theMapsButtonsShowTheirOwnGlyphs()
    {
        MapSession session(SpreadFGs(1));
        // Both windows have buttons with these two object names, so each glyph is looked up in its
        // own window.
        for (const char* name : {"SpeedButton2", "SpeedButton4"}) {
            const QImage own = session.Get<QToolButton>(name)->icon().pixmap(24, 24).toImage();
            const QImage main = Find<QToolButton>(*session.window, name)->icon().pixmap(24, 24).toImage();
            // Checked before the comparison, because a missing picture also differs from a real
            // one and would let the next line pass.
            QVERIFY2(!own.isNull() && !main.isNull(), name);
            QVERIFY2(own != main, name);
        }
    }

    void theViewRuleChosenOnTheMapGoesToPreferencesAndComesBack()
    {
        MapSession session(SpreadFGs(1), ViewChangeRule::CentreOnCurrentFG);
        // The rule given to the session was written to the settings file, so the checked button
        // shows that the start-up read it and passed it on to the map.
        QVERIFY(session.Get<QToolButton>("LockCurr")->isChecked());
        session.Click("LockZero");
        QVERIFY(!session.Get<QToolButton>("LockCurr")->isChecked());
        QCOMPARE(session.program.settings.AutoCtr, ViewChangeRule::ZeroVerticalAxis);
        // The scripted answer must be queued before the button is clicked. This one alters
        // nothing, so the rule found afterwards is the one chosen on the map.
        session.program.dialogs.Preferences.push_back({true, [](Settings&) {}});
        session.BackToMainWindow();
        QTest::mouseClick(Find<QToolButton>(*session.window, "PrefBut"), Qt::LeftButton);
        QCOMPARE(session.program.dialogs.PreferencesShownWith.back().AutoCtr, ViewChangeRule::ZeroVerticalAxis);
        QCOMPARE(ReadSettings(session.program.parts.SettingsPath).AutoCtr, ViewChangeRule::ZeroVerticalAxis);

        // Now the other direction: the dialog changes the rule, and the map's lock buttons must
        // follow without being reopened.
        session.program.dialogs.Preferences.push_back(
            {true, [](Settings& settings) { settings.AutoCtr = ViewChangeRule::CentreMap; }});
        QTest::mouseClick(Find<QToolButton>(*session.window, "PrefBut"), Qt::LeftButton);
        QVERIFY(session.Get<QToolButton>("LockCtr")->isChecked());
        QVERIFY(!session.Get<QToolButton>("LockZero")->isChecked());
    }

    // Typing in the main window beside a shown map: the map's list shows the typed row at
    // once and alone, and the frame waits until the typing leaves the event loop idle.
    // A number being typed in the main window counts once the user presses on the map,
    // whose buttons and rows take no focus from the box.
    void aPressOnTheMapFinishesTheTypingInTheMainWindow()
    {
        MapSession session(SpreadFGs(2));
        session.BackToMainWindow();
        auto* spin = Find<QSpinBox>(*session.window, "WaveSpin");
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("7"));
        const MissionModel& model = session.program.model;
        // Looks the group up again at each call, so the two checks read the model before and after
        // the press on the map.
        const auto waves = [&model] { return model.MissionFGs[static_cast<std::size_t>(model.CurrentFG)].Waves; };
        // The typed 7 is still pending in the box. Once it is taken over it is stored as 6, one
        // less than the number shown.
        QCOMPARE(waves(), 0);
        session.Click("NamesOn");
        QCOMPARE(waves(), 6);
    }

    void aShownMapDrawsTheTypingWhenTheEventLoopIsIdle()
    {
        MapSession session(SpreadFGs(3));
        // The names must be drawn for the typing to alter the picture. The button toggles, so it
        // is clicked only when it is off.
        if (!session.Get<QToolButton>("NamesOn")->isChecked())
            session.Click("NamesOn");
        // Lets drawing that is still due happen now, so the picture taken next is a settled one to
        // compare with.
        QCoreApplication::processEvents();
        const QImage before = session.PaintBox()->grab().toImage();
        session.BackToMainWindow();
        QVERIFY(session.map->isVisible());
        QListView* list = session.Get<QListView>("MapList");
        QSignalSpy shown(list->model(), &QAbstractItemModel::dataChanged);
        QLineEdit* name = Find<QComboBox>(*session.window, "ShipName")->lineEdit();
        QTest::mouseClick(name, Qt::LeftButton);
        // Puts the cursor behind the existing name without selecting it, so the letters are
        // appended and the row's text ends with them.
        name->end(false);
        QTest::keyClicks(name, QStringLiteral("WWWW"));
        const int row = session.program.model.CurrentFG;
        QVERIFY(RowText(list, row).endsWith(QStringLiteral("WWWW")));
        // One signal for each letter typed. The first and last index of each name the same row, so
        // the rest of the list is not refreshed.
        QCOMPARE(shown.count(), 4);
        for (const QList<QVariant>& rows : shown) {
            QCOMPARE(rows[0].value<QModelIndex>().row(), row);
            QCOMPARE(rows[1].value<QModelIndex>().row(), row);
        }
        QCOMPARE(session.PaintBox()->grab().toImage(), before);

        // Runs the event loop until the picture differs, or fails after the macro's time limit.
        // The check just above shows that the frame had not been drawn during the typing.
        QTRY_VERIFY(session.PaintBox()->grab().toImage() != before);
    }

    // A hidden map draws nothing on a change made in the main window: the frame it shows
    // stays as it was until the map is shown again, and then holds the change.
    void aHiddenMapDrawsNothingUntilItIsShownAgain()
    {
        MapSession session(SpreadFGs(2));
        if (!session.Get<QToolButton>("NamesOn")->isChecked())
            session.Click("NamesOn");
        const QImage before = session.PaintBox()->grab().toImage();
        session.map->close();
        session.BackToMainWindow();
        QLineEdit* name = Find<QComboBox>(*session.window, "ShipName")->lineEdit();
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClicks(name, QStringLiteral("WWWW"));
        // Makes sure that the typing reached the mission. Otherwise an unchanged picture would
        // prove nothing.
        QVERIFY(session.program.model.MissionFGs[static_cast<std::size_t>(session.program.model.CurrentFG)]
                    .Name.text()
                    .ends_with("WWWW"));
        QCOMPARE(session.PaintBox()->grab().toImage(), before);

        session.OpenMap();
        QTRY_VERIFY(session.PaintBox()->grab().toImage() != before);
    }
};

// The map runs on a screen of 1280 × 1024 with framed windows, where it must open wholly
// visible.
int main(int argc, char* argv[])
{
    // The file object lives until main returns, so the file is there when the platform plugin
    // reads it and is removed afterwards.
    QTemporaryFile screens(QDir::tempPath() + QStringLiteral("/MapWindowTestXXXXXX.json"));
    if (!screens.open())
        return 1;
    screens.write(R"({"windowFrameMargins": true, "screens": [{"name": "Screen1280", "x": 0, "y": 0,
                      "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // The plugin opens the file by name, so the text must have left this object's buffer by then.
    screens.flush();
    // Has to be set before the QApplication is made, since its constructor loads the platform
    // plugin and reads this variable.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    MapWindowTest test;
    // The result is the exit code: zero when the tests pass, otherwise nonzero.
    return QTest::qExec(&test, argc, argv);
}

#include "MapWindowTest.moc"
