// The property controls of the main window, driven as a user would: each edit reaches
// every selected row, and nothing the window puts into a control is written back.
#include "MainWindowFixture.h"

#include "model/NameTables.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

using namespace norvik;
using namespace norvik::testing;

namespace {

using EditSession = WindowSession;

// One gesture on a list: a click on a row, or a key, each with its modifiers.
struct ListStep {
    int ClickedRow; // -1: the key
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};
ListStep Click(int row, Qt::KeyboardModifiers modifiers = {}) { return {row, Qt::Key_unknown, modifiers}; }
ListStep Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { return {-1, key, modifiers}; }

// Row 0 counts as a click too, so the test is for zero or more; -1 is left for keys, which go to
// the list widget and start from its current row.
void Perform(QListView* list, const std::vector<ListStep>& steps)
{
    for (const ListStep& step : steps) {
        if (step.ClickedRow >= 0)
            ClickRow(list, step.ClickedRow, step.Modifiers);
        else
            QTest::keyClick(list, step.Key, step.Modifiers);
    }
}

// Takes its ends in either order and returns the rows rising: RowsFromTo(39, 30) and
// RowsFromTo(30, 39) both give 30 to 39. Shift+Page Up needs that, as its current row lies above
// the clicked one.
std::vector<int> RowsFromTo(int first, int last)
{
    std::vector<int> rows;
    for (int row = std::min(first, last); row <= std::max(first, last); ++row)
        rows.push_back(row);
    return rows;
}

} // namespace

class MainWindowEditTest : public QObject {
    Q_OBJECT
private slots:
    void aChoiceGoesToEverySelectedRowAndThePlayerPositionToTheCurrentOnly()
    {
        EditSession session(NamedFGs(3));
        ClickRow(session.Ships(), 0);
        ClickRow(session.Ships(), 2, Qt::ControlModifier);
        // The second click leaves rows 0 and 2 selected with row 2 current. "Ace" is stored as 3
        // in both; row 1 keeps its 2.
        Choose(session.Get<QComboBox>("AIBox"), QStringLiteral("Ace"));

        Program& program = session.program;
        QCOMPARE(program.FG(0).AI, 3);
        QCOMPARE(program.FG(1).AI, 2);
        QCOMPARE(program.FG(2).AI, 3);
        QVERIFY(program.model.FGChanged);

        // The same two rows are still selected, yet the player position goes to the current row 2
        // alone and row 0 has to keep its 0.
        QTest::mouseClick(session.Get<QCheckBox>("PlayerChk"), Qt::LeftButton);
        QCOMPARE(program.FG(2).PlrPos, 1);
        TypeInSpin(session.Get<QSpinBox>("PlrPosSpin"), 3);
        QCOMPARE(program.FG(2).PlrPos, 3);
        QCOMPARE(program.FG(0).PlrPos, 0);
        QVERIFY(RowText(session.Ships(), 2).startsWith(QStringLiteral("> ")));

        TypeInSpin(session.Get<QSpinBox>("PlrPosSpin"), 0);
        QCOMPARE(program.FG(2).PlrPos, 0);
        QVERIFY(!session.Get<QCheckBox>("PlayerChk")->isChecked());
        QVERIFY(!session.Get<QSpinBox>("PlrPosSpin")->isEnabled());
    }

    // However the rows are selected, the core holds the rows the list highlights before the
    // next edit or command: a choice reaches exactly those rows, and the library grab takes
    // them all.
    void everyWayOfSelectingReachesTheEditsAndTheLibrary()
    {
        constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
        constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
        constexpr int Rows = 40;
        struct Case {
            const char* name;
            bool objects;
            std::vector<ListStep> steps;
            // Empty: the rows from the first clicked one to the list's current row, as far as
            // the page keys reach by the list's height.
            std::vector<int> highlighted;
        };
        // In two cases the current row is not among the highlighted ones: Ctrl+Down twice from row
        // 1 ends on row 3 with {1} selected, and a Ctrl click on row 2 takes it out of {1, 2, 3}
        // while making it current. The edits must go by the selection there, not by the current
        // row.
        const Case cases[] = {
            {"Shift+Down", false, {Click(1), Press(Qt::Key_Down, Shift)}, {1, 2}},
            {"Shift+Down three times",
             false,
             {Click(1), Press(Qt::Key_Down, Shift), Press(Qt::Key_Down, Shift), Press(Qt::Key_Down, Shift)},
             {1, 2, 3, 4}},
            {"Shift+Up", false, {Click(2), Press(Qt::Key_Up, Shift)}, {1, 2}},
            {"Shift+End", false, {Click(1), Press(Qt::Key_End, Shift)}, RowsFromTo(1, Rows - 1)},
            {"Shift+Home", false, {Click(5), Press(Qt::Key_Home, Shift)}, RowsFromTo(0, 5)},
            {"Shift+Page Down", false, {Click(0), Press(Qt::Key_PageDown, Shift)}, {}},
            {"Shift+Page Up", false, {Click(Rows - 1), Press(Qt::Key_PageUp, Shift)}, {}},
            {"Ctrl+Down moves the current row alone",
             false,
             {Click(1), Press(Qt::Key_Down, Ctrl), Press(Qt::Key_Down, Ctrl)},
             {1}},
            {"Ctrl+click takes a row out",
             false,
             {Click(1), Press(Qt::Key_Down, Shift), Press(Qt::Key_Down, Shift), Click(2, Ctrl)},
             {1, 3}},
            {"Down", false, {Click(1), Press(Qt::Key_Down)}, {2}},
            {"End", false, {Click(1), Press(Qt::Key_End)}, {Rows - 1}},
            {"Home", false, {Click(3), Press(Qt::Key_Home)}, {0}},
            {"Page Down near the end", false, {Click(Rows - 3), Press(Qt::Key_PageDown)}, {Rows - 1}},
            {"Shift+click", false, {Click(1), Click(3, Shift)}, {1, 2, 3}},
            {"Ctrl+click", false, {Click(1), Click(4, Ctrl)}, {1, 4}},
            {"objects, Shift+Down", true, {Click(1), Press(Qt::Key_Down, Shift)}, {1, 2}},
            {"objects, Shift+End", true, {Click(2), Press(Qt::Key_End, Shift)}, RowsFromTo(2, Rows - 1)},
            {"objects, Shift+Up twice",
             true,
             {Click(3), Press(Qt::Key_Up, Shift), Press(Qt::Key_Up, Shift)},
             {1, 2, 3}},
        };
        for (const Case& c : cases) {
            std::vector<MissionObject> objects(Rows);
            for (int i = 0; i < Rows; ++i)
                objects[static_cast<std::size_t>(i)].Name.assign("Field " + std::to_string(i));
            EditSession session(NamedFGs(Rows), objects);
            const MissionModel& model = session.program.model;
            QListView* list = c.objects ? session.Objects() : session.Ships();
            Perform(list, c.steps);

            const int current = list->currentIndex().row();
            std::vector<int> highlighted = c.highlighted;
            if (highlighted.empty()) {
                // The expected range is worked out from where the page key landed, so this first
                // makes sure that it went more than two rows; otherwise a key that did nothing
                // would give a one-row range and pass.
                QVERIFY2(std::abs(current - c.steps.front().ClickedRow) > 2, c.name);
                highlighted = RowsFromTo(c.steps.front().ClickedRow, current);
            }
            QVERIFY2(SelectedRowsOf(list) == highlighted, c.name);
            QVERIFY2((c.objects ? model.SelectedObjects : model.SelectedFGs) == highlighted, c.name);
            QVERIFY2((c.objects ? model.CurrentObject : model.CurrentFG) == current, c.name);

            const auto isHighlighted = [&](int row) {
                return std::find(highlighted.begin(), highlighted.end(), row) != highlighted.end();
            };
            if (c.objects) {
                Choose(session.Get<QComboBox>("IFFBox"), QStringLiteral("Neutral"));
                // Goes through the whole list so that an edit reaching one row too many fails as
                // well: 3 is "Neutral", 0 the side the objects started with.
                for (int row = 0; row < Rows; ++row)
                    QVERIFY2(session.program.Object(row).IFF == (isHighlighted(row) ? 3 : 0), c.name);
                continue;
            }
            // Read before the choice, since row 0 may be among the highlighted rows. It stands for
            // the other rows too, as the groups start with the same AI.
            const int untouched = session.program.FG(0).AI;
            Choose(session.Get<QComboBox>("AIBox"), QStringLiteral("Top Ace"));
            for (int row = 0; row < Rows; ++row)
                QVERIFY2(session.program.FG(row).AI == (isHighlighted(row) ? 4 : untouched), c.name);

            // The button copies the selected groups into the library in row order. The session is
            // new, so the library holds nothing else and can be compared as a whole.
            session.Press("SpeedButton4");
            std::vector<std::string> grabbed;
            for (const FlightGroup& fg : session.program.library.FGLibrary)
                grabbed.push_back(fg.Name.text());
            std::vector<std::string> expected;
            expected.reserve(highlighted.size());
            for (const int row : highlighted)
                expected.push_back("FG " + std::to_string(row));
            QVERIFY2(grabbed == expected, c.name);
        }
    }

    // A keystroke shows its own row again, in the list and in the choosers, and the rows
    // keep the width of the widest one as it grows and shrinks back.
    void aKeystrokeShowsItsRowAndTheWidestRowSetsTheWidth()
    {
        std::vector<FlightGroup> fgs = NamedFGs(3);
        // Row 2 has the longest name and so sets the width. One letter more in row 1 does not
        // change it: "FG 1x" is still shorter than "FG 2 longest".
        fgs[2].Name.assign("FG 2 longest");
        EditSession session(fgs);
        QListView* ships = session.Ships();
        ClickRow(ships, 1);
        // The width is asked of row 0, whose text does not change, because the rows share one
        // width.
        const int width = ships->sizeHintForIndex(RowIndex(ships, 0)).width();
        QSignalSpy shown(ships->model(), &QAbstractItemModel::dataChanged);
        QSignalSpy named(session.Get<QComboBox>("T1")->model(), &QAbstractItemModel::dataChanged);
        QLineEdit* name = session.NameEdit();
        name->end(false);
        QTest::keyClick(name, Qt::Key_X);
        // One signal whose first and last index are both row 1 means that just this row is shown
        // again; a wider range would include rows that did not change. In the chooser the same
        // group is item 2, behind the entry for none.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown[0][0].value<QModelIndex>().row(), 1);
        QCOMPARE(shown[0][1].value<QModelIndex>().row(), 1);
        QCOMPARE(named.count(), 1);
        QCOMPARE(named[0][0].value<QModelIndex>().row(), 2);
        QVERIFY(RowText(ships, 1).endsWith(QStringLiteral("FG 1x")));
        QVERIFY(session.Get<QComboBox>("T1")->itemText(2).endsWith(QStringLiteral("FG 1x")));
        QCOMPARE(ships->sizeHintForIndex(RowIndex(ships, 0)).width(), width);

        // Nine letters more make "FG 1xABCDEFGHI", 14 characters: longer than the 12 of "FG 2
        // longest" and still within the 15 a name can hold.
        QTest::keyClicks(name, QStringLiteral("ABCDEFGHI"));
        QVERIFY(ships->sizeHintForIndex(RowIndex(ships, 0)).width() > width);
        // One undo takes back the whole run of typing, the x included, so "FG 2 longest" is the
        // widest row again and the old width has to return.
        session.Press("UndoBtn");
        QVERIFY(RowText(ships, 1).endsWith(QStringLiteral("FG 1")));
        QCOMPARE(ships->sizeHintForIndex(RowIndex(ships, 0)).width(), width);
    }

    void showingAnotherRowWritesNothingIntoTheSelectedRows()
    {
        std::vector<FlightGroup> fgs = NamedFGs(2);
        fgs[0].ArrHyp = 0;
        fgs[0].FGSize = 2;
        fgs[1].ArrHyp = 1;
        fgs[1].FGSize = 5;
        fgs[1].ArrDelay = 23;
        fgs[1].Cargo.assign("Food");
        EditSession session(fgs);
        const std::vector<FlightGroup> before = session.program.model.MissionFGs;
        // The clicks show group 0, then 1, then 0 again: the third takes row 0 out of the
        // selection but makes it current, the fourth puts it back. Filling the controls changes
        // their values; if that counted as an edit, the third click would write the size 2 of
        // group 0 into the selected group 1.
        ClickRow(session.Ships(), 0);
        ClickRow(session.Ships(), 1, Qt::ControlModifier);
        ClickRow(session.Ships(), 0, Qt::ControlModifier);
        ClickRow(session.Ships(), 0, Qt::ControlModifier);
        QCOMPARE(session.program.model.CurrentFG, 0);
        QCOMPARE(SelectedRowsOf(session.Ships()), (std::vector<int>{0, 1}));

        QVERIFY(session.program.model.MissionFGs == before);
        QVERIFY(!MissionCountsChanged(session.program.model));
    }

    void namesAndCargoKeepFifteenCharacters()
    {
        EditSession session(NamedFGs(2), {MissionObject{}, MissionObject{}});
        ClickRow(session.Ships(), 0);
        ClickRow(session.Ships(), 1, Qt::ControlModifier);
        // Two limits apply to these 20 letters: the box takes 19, up to S, and the flight group
        // stores 15, up to O.
        TypeOver(session.NameEdit(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        QCOMPARE(session.NameEdit()->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
        for (int fg = 0; fg < 2; ++fg) {
            QCOMPARE(session.program.FG(fg).Name.text(), std::string("ABCDEFGHIJKLMNO"));
            std::uint8_t record[FGRecordBytes];
            EncodeFGRecord(session.program.FG(fg), record);
            // The encoded name takes bytes 0 to 14, so byte 15 has to be the closing zero even for
            // a name of full length.
            QCOMPARE(record[15], std::uint8_t{0});
        }
        QVERIFY(RowText(session.Ships(), 0).endsWith(QStringLiteral("ABCDEFGHIJKLMNO")));
        // The box shows what is stored, also while the typed text begins a suggestion.
        TypeOver(session.NameEdit(), QStringLiteral("Gol"));
        // "Gol" is the beginning of the suggestion "Gold". A completion written into the box would
        // store a name that was not typed.
        QCOMPARE(session.NameEdit()->text(), QStringLiteral("Gol"));
        QCOMPARE(session.program.FG(0).Name.text(), std::string("Gol"));
        Choose(session.Get<QComboBox>("ShipName"), QStringLiteral("Gold"));
        QCOMPARE(session.program.FG(1).Name.text(), std::string("Gold"));
        // Puts a long name back so that the last check can tell whether typing an object name also
        // reached the flight groups.
        TypeOver(session.NameEdit(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));

        TypeOver(session.Get<QLineEdit>("CargoEd"), QStringLiteral("Medical supplies X"));
        QCOMPARE(session.program.FG(0).Cargo.text(), std::string("Medical supplie"));
        QCOMPARE(session.program.FG(1).Cargo.text(), std::string("Medical supplie"));
        // A shorter text leaves nothing of the longer one.
        TypeOver(session.Get<QLineEdit>("SpecCargEd"), QStringLiteral("Spies"));
        QCOMPARE(session.program.FG(1).SpecCargo.text(), std::string("Spies"));

        ClickRow(session.Objects(), 0);
        ClickRow(session.Objects(), 1, Qt::ControlModifier);
        const QString longName(52, QLatin1Char('n'));
        TypeOver(session.NameEdit(), longName);
        // The same box takes 49 characters once an object is shown, not 19, and the objects store
        // that many; the last three of the 52 are dropped.
        QCOMPARE(session.NameEdit()->text(), longName.left(49));
        QCOMPARE(session.program.Object(0).Name.text(), std::string(49, 'n'));
        QCOMPARE(session.program.Object(1).Name.text(), std::string(49, 'n'));
        QCOMPARE(session.program.FG(1).Name.text(), std::string("ABCDEFGHIJKLMNO"));
    }

    void theFlightGroupChoosersStoreThePositionLessOne()
    {
        EditSession session(NamedFGs(3));
        auto* t1 = session.Get<QComboBox>("T1");
        QCOMPARE(t1->count(), 4);
        QCOMPARE(t1->itemText(0), QStringLiteral("----"));
        struct Case {
            QComboBox* box;
            int item;
            std::int16_t FlightGroup::*field;
            std::int16_t stored;
        };
        // Item 0 is "----" and stores -1; item n stores n - 1, so item 2 is the group in row 1. No
        // row is clicked first: the window starts with row 0 as the one being edited.
        const Case cases[] = {
            {t1, 2, &FlightGroup::Target1, 1},
            {t1, 0, &FlightGroup::Target1, -1},
            {session.Get<QComboBox>("T2"), 3, &FlightGroup::Target2, 2},
            {session.Get<QComboBox>("MotherBox"), 1, &FlightGroup::Mother, 0},
            {session.Get<QComboBox>("ArrIndexBox"), 3, &FlightGroup::ArrIndex, 2},
        };
        for (const Case& c : cases) {
            Choose(c.box, c.box->itemText(c.item));
            QCOMPARE(session.program.FG(0).*c.field, c.stored);
        }
    }

    void theArrivalDelayComesFromBothSpins()
    {
        std::vector<FlightGroup> fgs = NamedFGs(1);
        fgs[0].FGSize = 3;
        EditSession session(fgs);
        auto* atStart = session.Get<QLabel>("TotalatStartLab");
        QCOMPARE(atStart->text(), QStringLiteral("(3 at 30 sec)"));
        struct Case {
            int minutes;
            int seconds;
            std::int16_t code;
        };
        // Whole minutes are stored as they are: 2:00 gives 2. Below a minute the code is 20 plus
        // the seconds divided by six and rounded down: 36 gives 26, and so does 40.
        const Case cases[] = {{2, 0, 2}, {0, 36, 26}, {1, 0, 1}, {0, 40, 26}};
        for (const Case& c : cases) {
            TypeInSpin(session.Get<QSpinBox>("ArrMinSpin"), c.minutes);
            TypeInSpin(session.Get<QSpinBox>("ArrSecSpin"), c.seconds);
            QCOMPARE(session.program.FG(0).ArrDelay, c.code);
        }
        // Up steps six seconds.
        QTest::keyClick(session.Get<QSpinBox>("ArrSecSpin"), Qt::Key_Up);
        // Six seconds more give the next code, 27, whether the spin showed 36 or 40 before. The
        // delay is then past 30 seconds, so none of the three craft counts as present at that
        // time.
        QCOMPARE(session.program.FG(0).ArrDelay, 27);
        QCOMPARE(atStart->text(), QStringLiteral("(0 at 30 sec)"));
    }

    void theSpecialCraftFollowsTheGroupSize()
    {
        std::vector<FlightGroup> fgs = NamedFGs(1);
        fgs[0].FGSize = 4;
        fgs[0].SpecShip = 3;
        EditSession session(fgs);
        auto* size = session.Get<QSpinBox>("FGSizeSpin");
        auto* special = session.Get<QSpinBox>("SpecShpSpin");
        auto* cargo = session.Get<QLineEdit>("SpecCargEd");
        QCOMPARE(special->value(), 4);
        QVERIFY(cargo->isVisible());
        struct Case {
            int size;
            int specShip;
            int shown;
            bool cargoVisible;
        };
        // SpecShip counts from 0 and the spin from 1, so 3 shows as 4. The cargo box is visible
        // while SpecShip is below the size: 3 is below 4 but not below 3. SpecShip may equal the
        // size but not exceed it, so size 2 brings it down to 2.
        const Case cases[] = {{4, 3, 4, true}, {5, 3, 4, true}, {3, 3, 4, false}, {2, 2, 3, false}};
        for (const Case& c : cases) {
            TypeInSpin(size, c.size);
            QCOMPARE(session.program.FG(0).FGSize, c.size);
            QCOMPARE(session.program.FG(0).SpecShip, c.specShip);
            QCOMPARE(special->value(), c.shown);
            QCOMPARE(cargo->isVisible(), c.cargoVisible);
        }
        QCOMPARE(session.Get<QLabel>("TotalFGsLab")->text(), QStringLiteral("2 Craft"));

        // Arrows only: typing is refused, Down brings the special craft into the group.
        special->setFocus();
        // The spin shows 3 for a group of two, one past its end. Down gives 2, stored as 1, which
        // is the second craft of two, and the cargo box comes back.
        QTest::keyClicks(special, QStringLiteral("1"));
        QCOMPARE(special->value(), 3);
        QTest::keyClick(special, Qt::Key_Down);
        QCOMPARE(session.program.FG(0).SpecShip, 1);
        QVERIFY(cargo->isVisible());
    }

    void waypointCellsConvertKilometresOnEveryKeystroke()
    {
        EditSession session(NamedFGs(3));
        ClickRow(session.Ships(), 0);
        ClickRow(session.Ships(), 2, Qt::ControlModifier);
        // Grid rows are waypoints and columns are axes, while WP has the axis first: cell (3, 1)
        // is WP[1][3].
        QLineEdit* editor = OpenCell(session.Grid(), 3, 1);
        QVERIFY(editor);
        struct Case {
            const char* typed;
            std::int16_t stored;
        };
        // Typed one after the other into the same cell: "abc" keeps the value before it.
        const Case cases[] = {{"-", 0},    {"-5", -800}, {"-5.5", -880}, {"1.234", 197},
                              {"0.01", 2}, {"0.5", 80},  {"abc", 80}};
        // A kilometre is 160 stored units, rounded to the nearest: 1.234 * 160 = 197.44 gives 197,
        // and 0.01 * 160 = 1.6 gives 2. A lone minus sign may be the start of a number, so it
        // stores 0 without an error.
        for (const Case& c : cases) {
            TypeOver(editor, QString::fromLatin1(c.typed));
            QCOMPARE(session.program.FG(0).WP[1][3], c.stored);
            QCOMPARE(session.program.FG(2).WP[1][3], c.stored);
            QCOMPARE(session.program.FG(1).WP[1][3], 0);
        }
        QCOMPARE(session.program.prompts.Texts("error"), std::vector<std::string>{});

        // Leaving the cell still invalid reports it once, and the cell stays marked.
        QTest::keyClick(editor, Qt::Key_Return);
        OpenCell(session.Grid(), 0, 0);
        // The message may come later through the event loop, so it is awaited; the events
        // processed afterwards would bring a second one if both the Return and the change of cell
        // reported it.
        QTRY_COMPARE(session.program.prompts.Texts("error"),
                     std::vector<std::string>{"'abc' is not a valid floating point value"});
        QCoreApplication::processEvents();
        QCOMPARE(session.program.prompts.Texts("error").size(), 1u);
        QTableWidgetItem* cell = session.Grid()->item(3, 1);
        QCOMPARE(cell->text(), QStringLiteral("abc"));
        QCOMPARE(cell->background().color(), QColor(255, 200, 200));

        // Shown again, the cell holds the stored value with two decimals.
        ClickRow(session.Ships(), 1);
        ClickRow(session.Ships(), 2);
        // The stored 80 units are 0.50 km. The text "abc" did not get into the model, so it is
        // gone once another row has been shown and the cell is filled again.
        QCOMPARE(session.Grid()->item(3, 1)->text(), QStringLiteral("0.50"));
        editor = OpenCell(session.Grid(), 3, 0);
        TypeOver(editor, QStringLiteral("1.234"));
        ClickRow(session.Ships(), 1);
        ClickRow(session.Ships(), 2);
        // 1.234 was stored as 197 units, which is 1.23125 km and shows as 1.23.
        QCOMPARE(session.Grid()->item(3, 0)->text(), QStringLiteral("1.23"));
    }

    void theEnableListCopiesAllSevenSlotsIntoTheSelectedRows()
    {
        std::vector<FlightGroup> fgs = NamedFGs(3);
        fgs[0].WPEnabled = {1, 0, 0, 0, 0, 0, 0};
        fgs[1].WPEnabled = {1, 0, 0, 1, 1, 0, 0};
        EditSession session(fgs);
        ClickRow(session.Ships(), 0);
        ClickRow(session.Ships(), 1, Qt::ControlModifier);
        auto* enabled = session.Get<QListWidget>("WPEnabledList");
        QCOMPARE(SelectedRowsOf(enabled), (std::vector<int>{0, 3, 4}));

        // The list shows the slots of the current row 1. The click takes slot 0 out and leaves {3,
        // 4}, and this whole set goes to both rows: row 0 loses slot 0 and also gains 3 and 4,
        // which it did not have.
        ClickRow(enabled, 0);
        const std::array<std::int16_t, WaypointSlots> expected{0, 0, 0, 1, 1, 0, 0};
        QCOMPARE(session.program.FG(0).WPEnabled, expected);
        QCOMPARE(session.program.FG(1).WPEnabled, expected);
        QCOMPARE(session.program.FG(2).WPEnabled, fgs[2].WPEnabled);
        QVERIFY(session.program.model.FGChanged);

        // The space bar toggles the focused slot as a click does.
        enabled->setCurrentRow(6, QItemSelectionModel::NoUpdate);
        // NoUpdate moved the focus to slot 6 without selecting it, so it is the space bar that
        // turns the slot on.
        QTest::keyClick(enabled, Qt::Key_Space);
        QCOMPARE(session.program.FG(0).WPEnabled[6], 1);
        QCOMPARE(session.program.FG(1).WPEnabled[6], 1);
    }

    void theObjectListSwitchesTheSharedControlsToObjects()
    {
        std::vector<FlightGroup> fgs = NamedFGs(2);
        std::vector<MissionObject> objects(2);
        objects[1].Name.assign("Field");
        objects[1].X = 160;
        EditSession session(fgs, objects);
        const char* fgOnly[] = {"GroupBox14",  "GroupBox6",   "GroupBox11", "StatusBox",  "AIBox",
                                "ColorBox",    "WaveSpin",    "PlayerChk",  "PlrPosSpin", "WPEnabledList",
                                "ArrHypRadio", "DepHypRadio", "MotherBox"};
        QTableWidget* grid = session.Grid();
        const int fullHeight = grid->height();
        ClickRow(session.Ships(), 1);

        ClickRow(session.Objects(), 1);
        for (const char* name : fgOnly)
            QVERIFY2(!Find<QWidget>(*session.window, name)->isVisible(), name);
        // An object has one position, so row 0 of the grid stays, the other waypoint rows are
        // hidden and the grid shrinks with them.
        QVERIFY(!grid->isRowHidden(0));
        for (int row = 1; row < WaypointSlots; ++row)
            QVERIFY(grid->isRowHidden(row));
        QVERIFY(grid->height() < fullHeight / 2);
        QCOMPARE(session.Get<QComboBox>("ShipBox")->currentText(), QStringLiteral("Mine 1"));
        QCOMPARE(session.NameEdit()->text(), QStringLiteral("Field"));
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("1.00"));

        // Edits go to every selected object.
        ClickRow(session.Objects(), 0, Qt::ControlModifier);
        Choose(session.Get<QComboBox>("ShipBox"), QStringLiteral("Satellite"));
        QLineEdit* z = OpenCell(grid, 0, 2);
        TypeOver(z, QStringLiteral("2"));
        Choose(session.Get<QComboBox>("WinCondBox"), QStringLiteral("Must be destroyed"));
        for (int object = 0; object < 2; ++object) {
            QCOMPARE(session.program.Object(object).Z, 320);
            QCOMPARE(session.program.Object(object).WinCond, 1);
            // For objects the stored type is the drop-down's index plus 18, so index 0 stands for
            // type 18.
            QCOMPARE(session.program.Object(object).ShipType, 18 + session.Get<QComboBox>("ShipBox")->currentIndex());
        }
        QVERIFY(session.program.model.ObjectChanged);
        QVERIFY(!session.program.model.FGChanged);
        // The grid is shared with the flight groups. The 2 went into column 2 of row 0, so this
        // checks that the selected flight group did not get the 320 as well.
        QCOMPARE(session.program.FG(1).WP[2][0], 0);

        // Back on the same flight-group row, the controls show the flight group again.
        ClickRow(session.Ships(), 1);
        // Row 1 was already the current flight group, so the click changes no current row in that
        // list; the return to flight groups has to come from the click itself.
        for (const char* name : fgOnly)
            QVERIFY2(Find<QWidget>(*session.window, name)->isVisible(), name);
        QCOMPARE(grid->height(), fullHeight);
        QCOMPARE(session.NameEdit()->text(), QStringLiteral("FG 1"));
        QCOMPARE(session.Get<QComboBox>("ShipBox")->currentText(), QStringLiteral("X-wing"));
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("0.00"));
    }

    void aNewSideOrTypeRecoloursAndCountsAsAChange()
    {
        EditSession session(NamedFGs(2));
        ClickRow(session.Ships(), 1);
        Choose(session.Get<QComboBox>("IFFBox"), QStringLiteral("Imperial"));
        QCOMPARE(session.program.FG(1).IFF, 2);
        QVERIFY(session.program.model.FGChanged);
        QCOMPARE(RowColour(session.Ships(), 1), QColor(255, 0, 0));
        QCOMPARE(session.Get<QComboBox>("ShipName")->palette().color(QPalette::Text), QColor(255, 0, 0));

        Choose(session.Get<QComboBox>("WinCondBox"), session.Get<QComboBox>("WinCondBox")->itemText(1));
        QCOMPARE(session.program.FG(1).WinCond, 1);
        QCOMPARE(session.Get<QComboBox>("WinCondBox")->palette().color(QPalette::Button), QColor(125, 2, 85));
        QVERIFY(RowText(session.Ships(), 1).contains(QStringLiteral("  --  ")));

        // Another flight group selected: the edit becomes a mission change.
        ClickRow(session.Ships(), 0);
        // The edit of group 1 is first held as FGChanged, and leaving the group turns it into
        // MissionChanged. Group 0 has no win condition set, so the box goes back to the window's
        // plain base colour.
        QVERIFY(session.program.model.MissionChanged);
        QCOMPARE(session.Get<QComboBox>("WinCondBox")->palette().color(QPalette::Button),
                 session.window->palette().color(QPalette::Base));
    }

    void theHyperspaceBoxesAreIndependent()
    {
        std::vector<FlightGroup> fgs = NamedFGs(1);
        fgs[0].ArrHyp = 0;
        fgs[0].DepHyp = 0;
        EditSession session(fgs);
        auto* arrive = session.Get<QCheckBox>("ArrHypRadio");
        auto* depart = session.Get<QCheckBox>("DepHypRadio");
        // Both names end in Radio, yet these are check boxes: setting one must not clear the
        // other, and each writes 1 or 0 to its own field.
        QTest::mouseClick(arrive, Qt::LeftButton);
        QTest::mouseClick(depart, Qt::LeftButton);
        QVERIFY(arrive->isChecked() && depart->isChecked());
        QCOMPARE(session.program.FG(0).ArrHyp, 1);
        QCOMPARE(session.program.FG(0).DepHyp, 1);
        QTest::mouseClick(arrive, Qt::LeftButton);
        QCOMPARE(session.program.FG(0).ArrHyp, 0);
        QCOMPARE(session.program.FG(0).DepHyp, 1);
    }

    void theMissionPageEditsTheHeader()
    {
        EditSession session(NamedFGs(1));
        Program& program = session.program;
        session.Get<QTabWidget>("FGPages")->setCurrentIndex(1);
        TypeOver(session.Get<QLineEdit>("Line2"), QStringLiteral("Well done"));
        QCOMPARE(program.model.Header.EndMessage2.text(), std::string("Well done"));
        QVERIFY(program.model.MissionChanged);

        program.model.MissionChanged = false;
        QTest::mouseClick(session.Get<QRadioButton>("LocationGroup1"), Qt::LeftButton);
        QCOMPARE(program.model.Header.Location, 1);
        QVERIFY(program.model.MissionChanged);
        // The wording of the end events depends on the location: the same button reads "Clear
        // Laser Towers" at location 1 and "Captured" at location 0.
        QCOMPARE(session.Get<QRadioButton>("OtherGroup1")->text(), QStringLiteral("Clear Laser Towers"));
        QTest::mouseClick(session.Get<QRadioButton>("LocationGroup0"), Qt::LeftButton);
        QCOMPARE(session.Get<QRadioButton>("OtherGroup1")->text(), QStringLiteral("Captured"));

        program.model.MissionChanged = false;
        QTest::mouseClick(session.Get<QRadioButton>("OtherGroup5"), Qt::LeftButton);
        QCOMPARE(program.model.Header.EndEvent, 5);
        QVERIFY(program.model.MissionChanged);

        TypeInSpin(session.Get<QSpinBox>("MissTime"), 45);
        QCOMPARE(program.model.Header.TimeLimit, 45);
    }
};

QTEST_MAIN(MainWindowEditTest)
#include "MainWindowEditTest.moc"
