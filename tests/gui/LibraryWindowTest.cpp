/*
 * Drives the flight group library's window and compares its list, selection, buttons, caption and
 * questions with the state of the library behind it. Tests reach the window in two ways:
 * LibraryWindowSession builds one over a test program, while WithLibraryWindow hands the one
 * opened from the main window to a callback. Answers and file paths are scripted into the
 * program's prompts before the step that needs them, and the recorded texts are read afterwards.
 * Entries are recognised by the names NamedFGs gives them, counted from "FG 0", so a row's text
 * tells which entry stands there.
 */
#include "MainWindowFixture.h"
#include "MenuGestures.h"
#include "WindowActivation.h"

#include "FileHelpers.h"
#include "HeldLibrary.h"
#include "LibraryRecords.h"
#include "library/FGLibrary.h"
#include "library/LibraryWindow.h"
#include "model/Sides.h"

#include <QImage>
#include <QListView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <filesystem>
#include <functional>

using namespace norvik;
using namespace norvik::testing;

namespace {

// The library window over a test program, shown without a modal loop so the test can
// press its buttons.
struct LibraryWindowSession {
    // Declared before the window because members are destroyed in reverse order: the window, built
    // from program.parts, goes first.
    TestProgram program;
    // Empty until Open. A test may reset it and call Open again; the program, with its library and
    // prompts, stays as it was. The helpers below dereference it, so they need an open window.
    std::unique_ptr<LibraryWindow> window;

    // The mission's selected flight groups are those the grab takes.
    void Open(std::vector<int> missionSelection, bool confirmDeletes = false)
    {
        // The selection and the setting are in place before the window is built, so it meets them
        // from its first moment.
        program.model.SelectedFGs = std::move(missionSelection);
        program.settings.ConfirmDeletes = confirmDeletes;
        window = std::make_unique<LibraryWindow>(program.parts);
        window->show();
        // Clicks and grabs need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    QListView* List() const { return window->findChild<QListView*>(QStringLiteral("LibShipList")); }
    void Press(const char* name) const
    {
        // The name is the button's object name. It must exist in the window, as findChild gives
        // null for an unknown one.
        QTest::mouseClick(window->findChild<QToolButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    // The rows' texts from top to bottom. Tests compare them with endsWith because the name closes
    // the text; trimming keeps blanks at the end from spoiling that.
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < RowCount(List()); ++row)
            rows.append(RowText(List(), row).trimmed());
        return rows;
    }
    QString Caption() const { return window->windowTitle(); }
};

// The same lookup as in the session above, for windows that WithLibraryWindow passes to a
// callback.
QListView* ListOf(const LibraryWindow& window) { return window.findChild<QListView*>(QStringLiteral("LibShipList")); }

void PressIn(const LibraryWindow& window, const char* name)
{
    QTest::mouseClick(window.findChild<QToolButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

// Whether some pixel of the area has exactly the colour.
bool HasColour(const QImage& image, const QRect& area, QColor colour)
{
    // QRect's right() and bottom() are the last pixels inside, hence <=: an area 10 wide from x =
    // 0 ends at 9. The match is exact, so blended pixels at the edge of a letter do not count and
    // one pixel of the pure colour is enough.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// The colour gets full opacity, which takes part in QColor's comparison as well.
QColor ColourOf(Rgb colour) { return QColor(colour.Red, colour.Green, colour.Blue); }

} // namespace

// QTest runs each private slot as a test. Each one builds its own session, so no library, answer
// or recorded question passes from one test to the next.
class LibraryWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The window shows what the library tells it: a step, an undo and a chosen row made
    // without it reach its list, its selection and its Undo button.
    void theWindowFollowsTheLibraryAlone()
    {
        LibraryWindowSession library;
        library.program.model.MissionFGs = NamedFGs(3);
        library.Open({0, 2});
        // A second set of commands over the same library and prompts: it changes the library
        // without going through the window, which can only learn of it from the library.
        LibraryCommands elsewhere(library.program.library, library.program.prompts, library.program.settings);
        auto* undo = library.window->findChild<QToolButton*>(QStringLiteral("UndoLibBut"));
        QVERIFY(!undo->isEnabled());

        // Flight groups 0 and 2 are selected, so the library receives FG 0 as row 0 and FG 2 as
        // row 1.
        elsewhere.GrabIntoLibrary(library.program.model);
        QCOMPARE(RowCount(library.List()), 2);
        QVERIFY(library.Rows().at(1).endsWith(QStringLiteral("FG 2")));
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->toolTip(), QStringLiteral("Undo Add FGs to Library"));

        // FG 0 moves below FG 2, and the selection goes with the moved entry to row 1.
        elsewhere.MoveEntryDown(0);
        QVERIFY(library.Rows().at(0).endsWith(QStringLiteral("FG 2")));
        QCOMPARE(library.List()->currentIndex().row(), 1);
        QCOMPARE(SelectedRowsOf(library.List()), std::vector<int>{1});

        // The current row travels both ways: from the library to the list here, and from a click
        // in the list to the library next.
        library.program.library.SelectRow(0);
        QCOMPARE(library.List()->currentIndex().row(), 0);
        ClickRow(library.List(), 1);
        QCOMPARE(library.program.library.CurrentRow(), 1);

        // Two steps empty the library, first the move and then the grab. The rows chosen in
        // between made no step of their own, or Undo would still be enabled.
        elsewhere.Undo();
        elsewhere.Undo();
        QCOMPARE(RowCount(library.List()), 0);
        QVERIFY(!undo->isEnabled());
    }

    void grabTakesTheSelectedRowsInOrder()
    {
        LibraryWindowSession library;
        library.program.model.MissionFGs = NamedFGs(4);
        library.Open({1, 3});
        QCOMPARE(library.window->windowTitle(), QStringLiteral("Flight Group Library - [none]"));
        library.Press("GrabFGBut");
        QCOMPARE(library.program.library.FGLibrary.size(), 2u);
        QCOMPARE(library.program.library.FGLibrary[0].Name.text(), std::string("FG 1"));
        QCOMPARE(library.program.library.FGLibrary[1].Name.text(), std::string("FG 3"));
        QCOMPARE(RowCount(library.List()), 2);
        QVERIFY(library.Rows().at(0).endsWith(QStringLiteral("FG 1")));
        // A grab counts as an unsaved change of the library.
        QVERIFY(library.program.library.LibraryChanged());
    }

    void theMainWindowsButtonsGrabAndOpenTheLibrary()
    {
        WindowSession session(NamedFGs(5));
        FGLibraryState& library = session.program.library;
        ClickRow(session.Ships(), 1);
        // Ctrl adds row 3 to the selected row 1, so the main window's button grabs FG 1 and FG 3.
        ClickRow(session.Ships(), 3, Qt::ControlModifier);
        session.Press("SpeedButton4");
        QCOMPARE(library.FGLibrary.size(), 2u);
        QCOMPARE(library.FGLibrary[1].Name.text(), std::string("FG 3"));
        QVERIFY(library.LibraryChanged());

        WithLibraryWindow(session, [&](LibraryWindow& window) {
            QCOMPARE(window.windowTitle(), QStringLiteral("Flight Group Library - [none]"));
            QCOMPARE(RowCount(ListOf(window)), 2);
            // The mission's selection is still the same, so the second grab appends both groups
            // again: FG 1, FG 3, FG 1, FG 3. Duplicates are kept.
            PressIn(window, "GrabFGBut");
            QCOMPARE(RowCount(ListOf(window)), 4);
            // Rows 0 and 3 are FG 1 from the first grab and FG 3 from the second.
            ClickRow(ListOf(window), 0);
            ClickRow(ListOf(window), 3, Qt::ControlModifier);
            PressIn(window, "AddBut");
        });
        // The two entries go behind the mission's five, as rows 5 and 6. The library keeps its
        // four, since adding copies them.
        QCOMPARE(session.program.model.MissionFGs.size(), 7u);
        QCOMPARE(RowCount(session.Ships()), 7);
        QVERIFY(RowText(session.Ships(), 5).endsWith(QStringLiteral("FG 1")));
        QVERIFY(RowText(session.Ships(), 6).endsWith(QStringLiteral("FG 3")));
        QCOMPARE(library.FGLibrary.size(), 4u);

        // Closing the program offers the changed library first.
        session.program.prompts.Events.clear();
        // The added groups changed the mission too, so a second No is ready after the one for the
        // library. The events were cleared above, which makes front() the first question of the
        // close.
        session.program.prompts.Answers = {Answer::No, Answer::No};
        QVERIFY(session.window->close());
        QCOMPARE(session.program.prompts.Texts("ask").front(),
                 std::string("FG Library file has been changed. Save it?"));
    }

    void everyLibraryButtonShowsAGlyph()
    {
        WindowSession session;
        WithLibraryWindow(session, [](LibraryWindow& window) { QCOMPARE(ButtonsWithoutGlyph(window), QStringList()); });
    }

    // The rows chosen with the keys are those added; Ctrl+A in the list (the library knows no
    // Save As key) selects every entry.
    void theKeysChooseTheEntriesAddedToTheMission()
    {
        WindowSession session(NamedFGs(2));
        session.program.library.FGLibrary = NamedFGs(5);
        WithLibraryWindow(session, [&](LibraryWindow& window) {
            QListView* list = ListOf(window);
            // Row 1, stretched by Shift+Down to row 2, adds FG 1 and FG 2 behind the mission's own
            // FG 0 and FG 1. Ctrl+A then adds all five entries: 2 + 2 + 5 = 9 names.
            ClickRow(list, 1);
            QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
            PressIn(window, "AddBut");
            QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(SelectedRowsOf(list), (std::vector<int>{0, 1, 2, 3, 4}));
            PressIn(window, "AddBut");
        });
        std::vector<std::string> names;
        for (const FlightGroup& fg : session.program.model.MissionFGs)
            names.push_back(fg.Name.text());
        QCOMPARE(names,
                 (std::vector<std::string>{"FG 0", "FG 1", "FG 1", "FG 2", "FG 0", "FG 1", "FG 2", "FG 3", "FG 4"}));
        // No prompt of any kind appeared, so Ctrl+A did not act as a Save As key here.
        QVERIFY(session.program.prompts.Events.empty());
    }

    void addingThreeToFifteenMakesEighteen()
    {
        std::vector<FlightGroup> fgs = NamedFGs(15);
        // A player craft keeps the check from reporting that there is none, so the number of
        // flight groups is the one error left.
        fgs[0].PlrPos = 1;
        WindowSession session(fgs);
        session.program.library.FGLibrary = NamedFGs(3);
        WithLibraryWindow(session, [&](LibraryWindow& window) {
            ClickRow(ListOf(window), 0);
            ClickRow(ListOf(window), 2, Qt::ShiftModifier);
            PressIn(window, "AddBut");
        });
        // The add is not stopped at the limit: 15 + 3 = 18 groups go in, and the check behind
        // ErrBtn reports that there are more than 16.
        QCOMPARE(session.program.model.MissionFGs.size(), 18u);
        QCOMPARE(RowCount(session.Ships()), 18);
        QVERIFY(session.program.model.MissionChanged);
        // Taking entries out to the mission leaves the library itself unchanged.
        QVERIFY(!session.program.library.LibraryChanged());
        session.Press("ErrBtn");
        QCOMPARE(session.program.prompts.Texts("error"),
                 std::vector<std::string>{"There are more than 16 Flight Groups in this mission."});
    }

    void deleteAsksOnlyWhenConfirmDeletesIsOn()
    {
        struct Case {
            bool confirm;
            // Empty where no question is expected; then no answer is scripted either.
            std::optional<Answer> answer;
            QStringList left;
        };
        const Case cases[] = {
            {true, Answer::Yes, {QStringLiteral("FG 1")}},
            {true, Answer::No, {QStringLiteral("FG 0"), QStringLiteral("FG 1")}},
            {false, std::nullopt, {QStringLiteral("FG 1")}},
        };
        // A fresh session for each case, so the entries, the recorded questions and the changed
        // mark start anew.
        for (const Case& c : cases) {
            LibraryWindowSession library;
            library.program.library.FGLibrary = NamedFGs(2);
            if (c.answer)
                library.program.prompts.Answers = {*c.answer};
            library.Open({}, c.confirm);
            ClickRow(library.List(), 0);
            library.Press("DeleteLibFGBut");
            QCOMPARE(library.program.prompts.Texts("ask"),
                     c.confirm ? std::vector<std::string>{"Delete Current Library Entry - Are You Sure?"}
                               : std::vector<std::string>{});
            // A wrong count ends the test here, which keeps the loop below within the rows.
            QCOMPARE(library.Rows().size(), c.left.size());
            for (int row = 0; row < c.left.size(); ++row)
                QVERIFY(library.Rows().at(row).endsWith(c.left.at(row)));
            // The library counts as changed exactly when the entry went, which leaves one of the
            // two; a refused deletion leaves no mark.
            QCOMPARE(library.program.library.LibraryChanged(), c.left.size() == 1);
        }
    }

    void deletingTheLastEntryGivesTheToolBarTheFocus()
    {
        LibraryWindowSession library;
        library.program.library.FGLibrary = NamedFGs(2);
        library.Open({});
        // QApplication knows a focus widget only while one of its windows is active, so the focus
        // checks below need this first.
        library.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(library.window.get()));
        QWidget* toolBar = library.window->findChild<QToolBar*>(QStringLiteral("Panel1"));
        ClickRow(library.List(), 1);
        QCOMPARE(QApplication::focusWidget(), library.List());

        // The buttons leave the focus in the list while it has rows.
        library.Press("LibUpBut");
        // The entry moved up and the selection went with it, so the next deletion takes FG 1 and
        // leaves FG 0.
        QVERIFY(library.Rows().at(0).endsWith(QStringLiteral("FG 1")));
        QCOMPARE(library.List()->currentIndex().row(), 0);
        library.Press("DeleteLibFGBut");
        QCOMPARE(RowCount(library.List()), 1);
        QCOMPARE(QApplication::focusWidget(), library.List());

        // No click comes before this one: after a deletion the remaining entry is the current one,
        // ready for the next.
        library.Press("DeleteLibFGBut");
        QCOMPARE(RowCount(library.List()), 0);
        QVERIFY(library.program.library.LibraryChanged());
        // With no row left the focus goes to the tool bar.
        QCOMPARE(QApplication::focusWidget(), toolBar);
    }

    // The history keys act wherever the focus is in the window; the buttons name the step.
    void theHistoryKeysAndButtonsStepThroughTheLibrary()
    {
        LibraryWindowSession library;
        library.program.library.FGLibrary = NamedFGs(2);
        library.Open({});
        library.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(library.window.get()));
        auto* undo = library.window->findChild<QToolButton*>(QStringLiteral("UndoLibBut"));
        auto* redo = library.window->findChild<QToolButton*>(QStringLiteral("RedoLibBut"));
        QVERIFY(!undo->isEnabled());
        // Without a step to take back, the tool tip is the bare word; with one, the step's name
        // follows it.
        QCOMPARE(undo->toolTip(), QStringLiteral("Undo"));

        ClickRow(library.List(), 0);
        library.Press("DeleteLibFGBut");
        QCOMPARE(library.Rows().size(), 1);
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->toolTip(), QStringLiteral("Undo Delete Entry"));
        QVERIFY(!redo->isEnabled());
        QCOMPARE(redo->toolTip(), QStringLiteral("Redo"));

        // The key to press and the number of rows expected after it.
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int rows;
        };
        // The entries build on one another, so their order matters. The deletion left one row:
        // Ctrl+Z brings back two, Ctrl+Y deletes again, Ctrl+Z brings back two, and Ctrl+Shift+Z
        // redoes just as Ctrl+Y does.
        const Key keys[] = {{Qt::Key_Z, Qt::ControlModifier, 2},
                            {Qt::Key_Y, Qt::ControlModifier, 1},
                            {Qt::Key_Z, Qt::ControlModifier, 2},
                            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 1}};
        for (const Key& k : keys) {
            QTest::keyClick(library.List(), k.key, k.modifiers);
            QCOMPARE(library.Rows().size(), k.rows);
        }
        // The loop ended on a redo, so one more undo is needed before the Redo button has a step
        // to name and to take.
        QTest::keyClick(library.List(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(redo->toolTip(), QStringLiteral("Redo Delete Entry"));
        library.Press("RedoLibBut");
        QCOMPARE(library.Rows().size(), 1);
    }

    // Another program writes the library's file; the library, and what it knows of its file,
    // outlive the window.
    void aLibraryChangedElsewhereIsToldWhenTheWindowIsActiveAgain()
    {
        LibraryWindowSession library;
        const TempDirectory& dir = library.program.directory;
        RecordingPrompts& prompts = library.program.prompts;
        const std::string path = dir.File("ships.xfg");
        testfiles::WriteBytes(path, testfiles::ArbitraryLibraryRecords(3));
        // A second window to take the activation, so that the library window can lose it and gain
        // it again.
        QWidget other;
        other.show();
        const auto activate = [&library] {
            library.window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(library.window.get()));
        };
        const auto comeBack = [&](const std::function<void()>& elsewhere) {
            norvik::testing::ComeBackAfter(other, *library.window, elsewhere);
        };
        const std::string changed = "ships.xfg was changed by another program. Reload it?";
        library.Open({});
        activate();
        prompts.OpenPaths = {path};
        library.Press("LoadLibBut");
        QCOMPARE(RowCount(library.List()), 3);

        // Yes reloads the file: the three rows become the two that the other program wrote.
        prompts.Answers = {Answer::Yes};
        comeBack([&] { testfiles::WriteBytes(path, testfiles::ArbitraryLibraryRecords(2)); });
        QCOMPARE(prompts.Texts("ask"), std::vector<std::string>{changed});
        QCOMPARE(RowCount(library.List()), 2);

        // Changed while no library window is open: told when the next one is active.
        library.window.reset();
        // The library still holds two entries while the file now has four records, so a reload or
        // an overwrite would show in the checks below.
        testfiles::WriteBytes(path, testfiles::ArbitraryLibraryRecords(4));
        const auto theirs = testfiles::ReadBytes(path);
        prompts.Events.clear();
        // The first No refuses the reload when the window becomes active, the second refuses to
        // replace the file when saving.
        prompts.Answers = {Answer::No, Answer::No};
        library.Open({});
        activate();
        library.Press("SaveLibBut");
        QCOMPARE(prompts.Texts("ask"),
                 (std::vector<std::string>{
                     changed, "ships.xfg was changed by another program since Norvik read it. Replace it?"}));
        // Both refusals leave things as they were: two entries in the library, the other program's
        // bytes in the file.
        QCOMPARE(RowCount(library.List()), 2);
        QCOMPARE(testfiles::ReadBytes(path), theirs);

        // A deleted file brings a message and no question, so no answer is scripted.
        comeBack([&] { std::filesystem::remove(path); });
        QCOMPARE(prompts.Texts("info"),
                 std::vector<std::string>{
                     "ships.xfg was deleted by another program. What Norvik shows is kept; saving writes it again."});
    }

    // The Load button's drop-down holds the library history, newest first with each folder: a
    // chosen library loads after the save question, a gone one is greyed and leaves the list
    // when chosen, and "Clear list" empties it.
    void theRecentLibrariesLoadFromTheLoadButtonsDropDown()
    {
        LibraryWindowSession library;
        TestProgram& program = library.program;
        const std::string path = program.directory.File("ESCORTS.XFG");
        const std::string gone = program.directory.File("GONE.xfg");
        testfiles::WriteBytes(path, testfiles::ArbitraryLibraryRecords(3));
        // One entry, no file and unsaved changes: the last is what brings up the save question at
        // each load.
        HoldLibrary(program.library, NamedFGs(1), NoLibraryFile, true);
        program.library.History = {gone, path};
        library.Open({});
        auto* load = library.window->findChild<QToolButton*>(QStringLiteral("LoadLibBut"));
        const QString top = QString::fromStdString(program.directory.Path());

        WithDropDown(*load, [&](QMenu& menu) {
            QCOMPARE(menu.objectName(), QStringLiteral("LoadLibButRecent"));
            // An entry is the file's name, three blanks and its folder; a file that is gone has a
            // note behind that.
            QCOMPARE(EntryTexts(menu), (QStringList{"GONE.xfg   " + top + "   (no longer exists)",
                                                    "ESCORTS.XFG   " + top, "Clear list"}));
            QVERIFY(Greyed(Entry(menu, 0)));
            QVERIFY(!Greyed(Entry(menu, 1)));
            // The save question comes before the missing file is noticed, so the greyed entry
            // needs an answer too.
            program.prompts.Answers = {Answer::No};
            ClickEntry(menu, Entry(menu, 0));
        });
        QCOMPARE(program.library.History, std::vector<std::string>{path});
        QCOMPARE(program.prompts.Texts("error"),
                 std::vector<std::string>{gone + " no longer exists; it was taken off the recent files."});
        // The failed load leaves the held library in place.
        QCOMPARE(RowCount(library.List()), 1);

        WithDropDown(*load, [&](QMenu& menu) {
            program.prompts.Answers = {Answer::No};
            // With the gone file off the list, ESCORTS.XFG has moved up to entry 0.
            ClickEntry(menu, Entry(menu, 0));
        });
        // Two questions in all, one from each drop-down. The No to the second drops the unsaved
        // entry and lets the load go on.
        QCOMPARE(program.prompts.Texts("ask"),
                 (std::vector<std::string>(2, "FG Library file has been changed. Save it?")));
        QCOMPARE(library.Caption(), QStringLiteral("Flight Group Library - [ESCORTS.XFG]"));
        QCOMPARE(RowCount(library.List()), 3);
        // The path came from the menu, so no file dialog was asked for.
        QVERIFY(program.prompts.OpenRequests.empty());

        WithDropDown(*load, [&](QMenu& menu) {
            // One library is left in the history, which puts "Clear list" at entry 1.
            QVERIFY(Entry(menu, 1)->isEnabled());
            ClickEntry(menu, Entry(menu, 1));
        });
        QVERIFY(program.library.History.empty());
        // With an empty history "Clear list" stands alone and cannot be chosen.
        WithDropDown(*load, [&](QMenu& menu) {
            QCOMPARE(EntryTexts(menu), QStringList{"Clear list"});
            QVERIFY(!Entry(menu, 0)->isEnabled());
        });
    }

    void theCaptionFollowsTheFileAfterEveryCommandAndActivation()
    {
        LibraryWindowSession library;
        const TempDirectory& dir = library.program.directory;
        library.program.settings.NORVIK = dir.Path();
        testfiles::WriteBytes(dir.File("ships.xfg"), testfiles::ArbitraryLibraryRecords(3));
        // Set directly rather than by a command, so the library does not count as changed and the
        // load below asks nothing.
        library.program.library.FGLibrary = NamedFGs(2);
        library.Open({});
        library.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(library.window.get()));
        ClickRow(library.List(), 1);

        library.program.prompts.OpenPaths = {dir.File("ships.xfg")};
        library.Press("LoadLibBut");
        QCOMPARE(library.Caption(), QStringLiteral("Flight Group Library - [ships.xfg]"));
        QCOMPARE(RowCount(library.List()), 3);
        // Row 1 was current before the load and still is, as the new list is long enough to have
        // it.
        QCOMPARE(library.List()->currentIndex().row(), 1);

        library.program.prompts.SavePaths = {dir.File("copy.xfg")};
        library.Press("SaveAsLibBut");
        QCOMPARE(library.Caption(), QStringLiteral("Flight Group Library - [copy.xfg]"));
        QCOMPARE(testfiles::ReadBytes(dir.File("copy.xfg")), testfiles::ArbitraryLibraryRecords(3));

        // Activation shows the name the library has now.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // The name is set behind the window's back, while another window is active; the caption
        // has to catch up when the library window is activated.
        library.program.library.LibraryFileName = dir.File("elsewhere.xfg");
        library.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(library.window.get()));
        QCOMPARE(library.Caption(), QStringLiteral("Flight Group Library - [elsewhere.xfg]"));

        ClickRow(library.List(), 0);
        QCOMPARE(QApplication::focusWidget(), library.List());
        // New empties the list while it has the focus, so the focus passes to the tool bar, as
        // after deleting the last entry.
        library.Press("NewLibBut");
        QCOMPARE(library.Caption(), QStringLiteral("Flight Group Library - [none]"));
        QCOMPARE(RowCount(library.List()), 0);
        QCOMPARE(QApplication::focusWidget(), library.window->findChild<QToolBar*>(QStringLiteral("Panel1")));
        // Neither the load, the save under a new name nor New met unsaved changes, so none of them
        // asked.
        QCOMPARE(library.program.prompts.Texts("ask"), std::vector<std::string>{});
    }

    void rowsShowTheSidesInTwoColumns()
    {
        LibraryWindowSession library;
        // Enough rows to fill the first column and run on into the second.
        std::vector<FlightGroup> entries = NamedFGs(60);
        // The sides repeat as 1, 2, 3, 1 and so on, so the three rows checked below each have a
        // different one.
        for (std::size_t i = 0; i < entries.size(); ++i)
            entries[i].IFF = static_cast<std::uint16_t>(1 + i % 3);
        library.program.library.FGLibrary = entries;
        library.Open({});
        QListView* list = library.List();
        // Makes row 1 the one selected row among the three, which the background check below
        // relies on.
        ClickRow(list, 1);
        const QImage image = list->viewport()->grab().toImage();
        for (int row = 0; row < 3; ++row) {
            const FlightGroup& entry = entries[static_cast<std::size_t>(row)];
            const QRect rect = RowRect(list, row);
            QVERIFY(HasColour(image, rect, ColourOf(FGColour(entry.IFF, entry.ShipType))));
            // Read just inside the right edge at half the row's height, to meet the background
            // rather than the text. It must be black for rows 0 and 2 and any other colour for the
            // selected row 1.
            const QColor background = image.pixelColor(rect.right() - 1, rect.center().y());
            QCOMPARE(background == QColor(Qt::black), row != 1);
        }
        // The rows run down the first column and on into the second, half the width across.
        const int half = list->viewport()->width() / 2;
        // Counts the rows that start at the left edge, which gives the first row of the second
        // column: with 25 rows in the first column it would stop at 25.
        int second = 0;
        while (second < RowCount(list) && RowRect(list, second).left() == 0)
            ++second;
        // More than one row proves that they run downwards, and a value below the row count proves
        // that a second column exists, so the two checks after it ask about a real row.
        QVERIFY(second > 1 && second < RowCount(list));
        QCOMPARE(RowRect(list, second).left(), half);
        QCOMPARE(RowRect(list, second).top(), RowRect(list, 0).top());
    }
};

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is
// defined in a source file, so the moc output has to be included after it.
QTEST_MAIN(LibraryWindowTest)
#include "LibraryWindowTest.moc"
