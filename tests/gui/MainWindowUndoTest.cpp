// Undo and redo in the main window and the library window, by key and by button, and the
// save question that follows the history.
#include "MainWindowFixture.h"

#include "library/FGLibrary.h"
#include "library/LibraryWindow.h"

#include <QTimer>
#include <QtTest>

#include <functional>

using namespace norvik;
using namespace norvik::testing;

namespace {

// Keys go where the focus is, or to the window when no control has it.
QWidget* KeyTarget(const WindowSession& session)
{
    // Focus belongs to the whole application, so the focused control may sit in another window or
    // be null. Either way the key then goes to the session's own window.
    QWidget* focused = QApplication::focusWidget();
    return focused && focused->window() == session.window.get() ? focused : session.window.get();
}

// Group names in mission order, so one comparison checks count, order and content together.
std::vector<std::string> Names(const MissionModel& model)
{
    std::vector<std::string> names;
    for (const FlightGroup& fg : model.MissionFGs)
        names.push_back(fg.Name.text());
    return names;
}

// Looks the button up by object name among the window's descendants. The result isn't checked, so
// the name must belong to a QToolButton in that very window.
void PressIn(const QWidget& window, const char* name)
{
    QTest::mouseClick(window.findChild<QToolButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

} // namespace

// Qt Test runs each private slot as a test. Every slot builds its own sessions, so no undo history
// carries over from one to the next.
class MainWindowUndoTest : public QObject {
    Q_OBJECT
private slots:
    // Each gesture, then undo and redo by button and by key: the mission, the list rows,
    // the shown item and the button hints follow.
    void undoAndRedoEveryKindOfStep()
    {
        // The label is the step's name as the button hints show it after "Undo " or "Redo ". A
        // gesture must amount to one step, because a single undo is expected to restore the
        // mission.
        struct Case {
            const char* label;
            std::function<void(WindowSession&)> gesture;
        };
        const Case cases[] = {
            {"Change A.I.", [](WindowSession& s) { Choose(s.Get<QComboBox>("AIBox"), QStringLiteral("Ace")); }},
            {"Change Name", [](WindowSession& s) { TypeOver(s.NameEdit(), QStringLiteral("Rogue")); }},
            {"Paste FG",
             [](WindowSession& s) {
                 // Copies the current row first, so that the paste has a group to insert. The hint
                 // checked later names the paste, not the copy.
                 QTest::keyClick(s.Ships(), Qt::Key_C);
                 s.Press("PasteBtn");
             }},
            {"Delete FG", [](WindowSession& s) { s.Press("DeleteBut"); }},
            {"Add FGs to Mission",
             [](WindowSession& s) {
                 // The mission step is made from inside the library window, yet it is undone later
                 // from the main window.
                 WithLibraryWindow(s, [](LibraryWindow& library) {
                     auto* list = library.findChild<QListView*>(QStringLiteral("LibShipList"));
                     ClickRow(list, 0);
                     PressIn(library, "AddBut");
                 });
             }},
        };
        for (const Case& c : cases) {
            // A fresh session for each pairing of gesture and input way gives ten runs, each
            // starting with nothing to undo.
            for (const bool byKey : {false, true}) {
                WindowSession session(NamedFGs(3));
                // Gives the library a row 0 for the "Add FGs to Mission" gesture to click. The
                // other gestures don't use it.
                session.program.library.FGLibrary = NamedFGs(1);
                // The middle of three rows, so a selection that falls back to the first or last
                // row after undo would be noticed.
                ClickRow(session.Ships(), 1);
                // A copy, taken after the row click and before the gesture. The reference named
                // model further down follows the live mission instead.
                const MissionModel before = session.program.model;
                c.gesture(session);
                const MissionModel after = session.program.model;
                auto* undo = session.Get<QToolButton>("UndoBtn");
                auto* redo = session.Get<QToolButton>("RedoBtn");
                QVERIFY2(undo->isEnabled(), c.label);
                QCOMPARE(undo->toolTip(), QStringLiteral("Undo ") + QString::fromLatin1(c.label));
                QVERIFY(!redo->isEnabled());

                // The gestures can leave the focus in different places, so KeyTarget is asked
                // again right before the key is sent.
                if (byKey)
                    QTest::keyClick(KeyTarget(session), Qt::Key_Z, Qt::ControlModifier);
                else
                    session.Press("UndoBtn");
                const MissionModel& model = session.program.model;
                QVERIFY2(model.MissionFGs == before.MissionFGs, c.label);
                QCOMPARE(RowCount(session.Ships()), 3);
                // Checks the current index, the highlighted row and the name box separately, since
                // each could lag behind the restored groups.
                QCOMPARE(model.CurrentFG, 1);
                QCOMPARE(SelectedRowsOf(session.Ships()), std::vector<int>{1});
                QCOMPARE(session.NameEdit()->text(), QStringLiteral("FG 1"));
                QCOMPARE(redo->toolTip(), QStringLiteral("Redo ") + QString::fromLatin1(c.label));
                // The undone gesture was the only edit, so the mission must count as unchanged
                // again. After the redo below it must count as changed.
                QVERIFY(!MissionCountsChanged(model));

                if (byKey)
                    QTest::keyClick(KeyTarget(session), Qt::Key_Y, Qt::ControlModifier);
                else
                    session.Press("RedoBtn");
                QVERIFY2(model.MissionFGs == after.MissionFGs, c.label);
                // The expected row count comes from the snapshot, since some gestures alter the
                // number of groups and others only edit one.
                QCOMPARE(RowCount(session.Ships()), static_cast<int>(after.MissionFGs.size()));
                QVERIFY(MissionCountsChanged(model));
            }
        }
    }

    // Typing a name is one step, and the window claims Ctrl+Z before the text box.
    void aRunOfTypingIsOneStep()
    {
        WindowSession session(NamedFGs(2));
        ClickRow(session.Ships(), 0);
        QLineEdit* name = session.NameEdit();
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Blue"));
        QCOMPARE(session.program.FG(0).Name.text(), std::string("Blue"));
        // Four keys were typed, so undo by single letters would leave "Blu" here. One Ctrl+Z has
        // to bring back "FG 0" in both the mission and the text box.
        QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(session.program.FG(0).Name.text(), std::string("FG 0"));
        QCOMPARE(name->text(), QStringLiteral("FG 0"));
        // Nothing may be left to undo, which shows that neither selecting the row nor the separate
        // letters added steps.
        QVERIFY(!session.Get<QToolButton>("UndoBtn")->isEnabled());
        QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(session.program.FG(0).Name.text(), std::string("Blue"));
    }

    // The save question is asked exactly when the mission differs from its file.
    void theSaveQuestionFollowsTheHistory()
    {
        WindowSession session(NamedFGs(2));
        ClickRow(session.Ships(), 0);
        Choose(session.Get<QComboBox>("AIBox"), QStringLiteral("Ace"));
        session.Press("SaveBtn");
        Choose(session.Get<QComboBox>("AIBox"), QStringLiteral("Rookie"));
        // Goes back from "Rookie" to "Ace", the value that was saved. The history still holds the
        // first edit, so having undoable steps must not by itself count as a change.
        session.Press("UndoBtn");
        QVERIFY(!MissionCountsChanged(session.program.model));
        QVERIFY(session.window->close());
        // No answer was queued for this close, and the prompt record must stay empty.
        QVERIFY(session.program.prompts.Texts("ask").empty());
    }

    void undoingPastTheSaveAsksAgain()
    {
        WindowSession session(NamedFGs(2));
        ClickRow(session.Ships(), 0);
        Choose(session.Get<QComboBox>("AIBox"), QStringLiteral("Ace"));
        session.Press("SaveBtn");
        // The file holds "Ace", but this returns the mission to its state before that edit. An
        // undone mission can therefore differ from its file even with no steps left to undo.
        session.Press("UndoBtn");
        // Queued before close(), because the question is asked while that call runs.
        session.program.prompts.Answers = {Answer::No};
        QVERIFY(session.window->close());
        QCOMPARE(session.program.prompts.Texts("ask"),
                 std::vector<std::string>{"Current Mission has been changed. Save it?"});
    }

    // The library's own edits undo in its window, apart from the mission's history.
    void theLibraryUndoesItsOwnEdits()
    {
        WindowSession session(NamedFGs(3));
        session.program.library.FGLibrary = NamedFGs(2);
        ClickRow(session.Ships(), 2);
        // A failing check in here returns from the lambda only, so the mission checks after it
        // still run.
        WithLibraryWindow(session, [&](LibraryWindow& library) {
            auto* list = library.findChild<QListView*>(QStringLiteral("LibShipList"));
            // Row counts from here: two groups plus the grabbed one make 3, the delete leaves 2,
            // Ctrl+Z gives 3, and the button undoes the grab for 2. Redo then brings back 3.
            PressIn(library, "GrabFGBut");
            ClickRow(list, 0);
            PressIn(library, "DeleteLibFGBut");
            QCOMPARE(RowCount(list), 2);
            QTest::keyClick(&library, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(RowCount(list), 3);
            QCOMPARE(list->currentIndex().row(), 0);
            PressIn(library, "UndoLibBut");
            QCOMPARE(RowCount(list), 2);
            QVERIFY(!session.program.library.LibraryChanged());
            QVERIFY(!library.findChild<QToolButton*>(QStringLiteral("UndoLibBut"))->isEnabled());
            PressIn(library, "RedoLibBut");
            QCOMPARE(RowCount(list), 3);
        });
        // The extra parentheses keep the preprocessor from splitting the braced list at its
        // commas. The names prove that the library's edits and undos left the mission alone.
        QCOMPARE(Names(session.program.model), (std::vector<std::string>{"FG 0", "FG 1", "FG 2"}));
        QVERIFY(!session.Get<QToolButton>("UndoBtn")->isEnabled());
    }
};

QTEST_MAIN(MainWindowUndoTest)
#include "MainWindowUndoTest.moc"
