// Typing in the main window as a user does: a number typed into a spin box and not yet
// confirmed counts for whatever comes next, the waypoint grid is walked with Tab, and
// messages quote what was typed.
#include "MainWindowFixture.h"

#include "library/FGLibrary.h"
#include "model/NameTables.h"

#include <QTabBar>
#include <QtTest>

#include <functional>

using namespace norvik;
using namespace norvik::testing;

namespace {

// Types digits over a spin box's text and leaves the focus in it: no Enter, no Tab.
void TypeWithoutEnter(QSpinBox* spin, int value)
{
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
}

void ClickTab(QTabWidget* pages, int index)
{
    QTabBar* bar = pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

MissionContent Saved(const std::string& path)
{
    const MissionRead read = LoadMissionFile(path);
    if (!read.Content)
        qFatal("%s", read.Error.Message().c_str());
    return *read.Content;
}

QWidget* Focused() { return QApplication::focusWidget(); }

} // namespace

class MainWindowTypingTest : public QObject {
    Q_OBJECT
private slots:
    // Each command that follows the typing, and the field it must find typed.
    void aTypedNumberCountsForTheNextCommand()
    {
        struct Case {
            const char* name;
            const char* spin;
            int typed;
            std::function<void(WindowSession&)> command;
            std::function<int(const WindowSession&)> stored;
        };
        const auto size = [](const WindowSession& s) { return int(s.program.model.MissionFGs[0].FGSize); };
        const auto waves = [](const WindowSession& s) { return s.program.model.MissionFGs[0].Waves + 1; };
        const auto savedSize = [](const WindowSession& s) {
            return int(Saved(s.program.directory.File("EDIT.XWI")).FGs[0].FGSize);
        };
        const Case cases[] = {
            {"Save button", "FGSizeSpin", 5, [](WindowSession& s) { s.Press("SaveBtn"); }, savedSize},
            {"Ctrl+S", "FGSizeSpin", 6,
             [](WindowSession&) { QTest::keyClick(Focused(), Qt::Key_S, Qt::ControlModifier); }, savedSize},
            {"page tab", "WaveSpin", 7, [](WindowSession& s) { ClickTab(s.Get<QTabWidget>("FGPages"), 1); }, waves},
            {"New FG", "FGSizeSpin", 3, [](WindowSession& s) { s.Press("NewFGBut"); }, size},
            {"list row", "WaveSpin", 9, [](WindowSession& s) { ClickRow(s.Ships(), 1); }, waves},
            {"library grab", "WaveSpin", 4, [](WindowSession& s) { s.Press("SpeedButton4"); },
             [](const WindowSession& s) { return s.program.library.FGLibrary.at(0).Waves + 1; }},
        };
        for (const Case& c : cases) {
            WindowSession session(NamedFGs(2));
            ClickRow(session.Ships(), 0);
            TypeWithoutEnter(session.Get<QSpinBox>(c.spin), c.typed);
            c.command(session);
            QVERIFY2(c.stored(session) == c.typed, c.name);
        }
    }

    void aTypedNumberIsOfferedForSavingOnClose()
    {
        for (const char* spin : {"WaveSpin", "MissTime"}) {
            WindowSession session(NamedFGs(1));
            if (std::string(spin) == "MissTime")
                ClickTab(session.Get<QTabWidget>("FGPages"), 1);
            TypeWithoutEnter(session.Get<QSpinBox>(spin), 7);
            session.program.prompts.Answers = {Answer::No};
            QVERIFY(session.window->close());
            QCOMPARE(session.program.prompts.Texts("ask"),
                     std::vector<std::string>{"Current Mission has been changed. Save it?"});
        }
    }

    // Passing through 1 on the way to 12 must not pull the special craft into the group,
    // also when a click inside the box (its text or its arrows' frame) comes between the
    // digits: the box's own clicks are part of its typing.
    void onlyTheFinishedNumberIsWritten()
    {
        for (const bool clickInside : {false, true}) {
            std::vector<FlightGroup> fgs = NamedFGs(1);
            fgs[0].FGSize = 4;
            fgs[0].SpecShip = 3;
            WindowSession session(fgs);
            auto* spin = session.Get<QSpinBox>("FGSizeSpin");
            TypeWithoutEnter(spin, 1);
            if (clickInside) {
                auto* text = spin->findChild<QLineEdit*>();
                QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(text->width() - 2, text->height() / 2));
                QCOMPARE(Focused(), static_cast<QWidget*>(spin));
            }
            QTest::keyClicks(Focused(), QStringLiteral("2"));
            session.Press("SaveBtn");
            QCOMPARE(session.program.FG(0).FGSize, 12);
            QCOMPARE(session.program.FG(0).SpecShip, 3);
            QCOMPARE(int(Saved(session.program.directory.File("EDIT.XWI")).FGs[0].SpecShip), 3);
        }
    }

    void tabWalksTheWaypointCellsAndThenLeaves()
    {
        WindowSession session(NamedFGs(1));
        QTableWidget* grid = session.Grid();
        QLineEdit* editor = OpenCell(grid, 0, 0);
        QVERIFY(editor);
        // X, Tab, Y, Tab, Z, Tab lands in the next row's X.
        const char* typed[] = {"1", "2", "3", "4"};
        for (const char* text : typed) {
            QTest::keyClicks(Focused(), QString::fromLatin1(text));
            QTest::keyClick(Focused(), Qt::Key_Tab);
        }
        const FlightGroup& fg = session.program.FG(0);
        QCOMPARE(fg.WP[0][0], 160);
        QCOMPARE(fg.WP[1][0], 320);
        QCOMPARE(fg.WP[2][0], 480);
        QCOMPARE(fg.WP[0][1], 640);
        QCOMPARE(grid->currentIndex(), grid->model()->index(1, 1));
        QVERIFY(grid->isAncestorOf(Focused()));

        // Shift+Tab walks back; from the first cell it leaves the grid.
        for (int step = 0; step < 4; ++step)
            QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(grid->currentIndex(), grid->model()->index(0, 0));
        QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(Focused() != grid && !grid->isAncestorOf(Focused()));

        // After the last cell of the seventh row the next control takes the focus.
        OpenCell(grid, 6, 1);
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(grid->currentIndex(), grid->model()->index(6, 2));
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QVERIFY(Focused() != grid && !grid->isAncestorOf(Focused()));
    }

    void anObjectHasOneRowOfCells()
    {
        WindowSession session(NamedFGs(1), {MissionObject{}});
        ClickRow(session.Objects(), 0);
        QTableWidget* grid = session.Grid();
        OpenCell(grid, 0, 1);
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QTest::keyClicks(Focused(), QStringLiteral("2"));
        QCOMPARE(session.program.Object(0).Z, 320);
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QVERIFY(Focused() != grid && !grid->isAncestorOf(Focused()));
    }

    // A character outside Latin-1 is held as "?", and the message shows what is held.
    void messagesQuoteTheTypedCharacters()
    {
        const std::pair<QString, std::string> cases[] = {{QStringLiteral("\u00e9"), "\u00e9"},
                                                         {QStringLiteral("\u20ac"), "?"}};
        for (const auto& [typed, shown] : cases) {
            WindowSession session(NamedFGs(1));
            QLineEdit* editor = OpenCell(session.Grid(), 0, 0);
            // A character beyond ASCII comes as the text of a key, as a keyboard layout gives it.
            QTest::sendKeyEvent(QTest::Press, editor, Qt::Key_unknown, typed, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, editor, Qt::Key_unknown, typed, Qt::NoModifier);
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_COMPARE(session.program.prompts.Texts("error"),
                         std::vector<std::string>{"'" + shown + "' is not a valid floating point value"});
        }
    }

    // An open drop-down list shows up to 20 items whole, none cut short.
    void dropDownListsShowTheirItemsWhole()
    {
        std::vector<FlightGroup> fgs = NamedFGs(6);
        fgs[0].Name.assign("Unnamed Leader");
        fgs[0].PlrPos = 1;
        fgs[0].AI = 2;
        WindowSession session(fgs);
        for (const char* name : {"IFFBox", "AIBox", "T1", "ShipBox", "OrderBox", "FormBox"}) {
            auto* box = session.Get<QComboBox>(name);
            box->showPopup();
            QAbstractItemView* view = box->view();
            QVERIFY(QTest::qWaitForWindowExposed(view->window()));
            const int shown = std::min(box->count(), 20);
            int widest = 0;
            for (int row = 0; row < box->count(); ++row)
                widest = std::max(widest, view->fontMetrics().horizontalAdvance(box->itemText(row)));
            for (int row = 0; row < shown; ++row) {
                const QRect item = view->visualRect(view->model()->index(row, 0));
                QVERIFY2(view->viewport()->rect().contains(item),
                         qPrintable(QStringLiteral("%1 row %2").arg(name).arg(row)));
            }
            QVERIFY2(view->viewport()->width() >= widest + 4, name);
            box->hidePopup();
        }
    }

    void anObjectWithoutObjectiveKeepsTheFormationsTheFileHolds()
    {
        WindowSession session(NamedFGs(1), {MissionObject{}});
        ClickRow(session.Objects(), 0);
        Choose(session.Get<QComboBox>("FormBox"), QStringLiteral("5"));
        QCOMPARE(session.program.prompts.Texts("error"),
                 std::vector<std::string>{"An object without an objective can only have the formation "
                                          "\"Flat\", \"On Edge\", \"Broadside\" or \"Scattered\"."});
        QCOMPARE(session.program.Object(0).Formation, 0);
        QCOMPARE(session.Get<QComboBox>("FormBox")->currentText(), QStringLiteral("Flat"));
        QVERIFY(!MissionCountsChanged(session.program.model));

        Choose(session.Get<QComboBox>("WinCondBox"), QStringLiteral("Must be destroyed"));
        Choose(session.Get<QComboBox>("FormBox"), QStringLiteral("5"));
        QCOMPARE(session.program.Object(0).Formation, 5);
        Choose(session.Get<QComboBox>("WinCondBox"), QStringLiteral("----"));
        QCOMPARE(session.program.Object(0).WinCond, 1);
        QCOMPARE(session.program.prompts.Texts("error").size(), 2u);
    }
};

QTEST_MAIN(MainWindowTypingTest)
#include "MainWindowTypingTest.moc"
