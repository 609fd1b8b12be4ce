/*
 * Drives file drops on the main, library and briefing windows by sending Qt drag and drop events
 * straight to the widgets, then reads the result from the models, titles, lists and recorded
 * prompts. Each drop test writes its files into the test directory, builds a drag from their paths
 * and checks both what is refused and what is loaded. Questions are answered from lists filled
 * before the drop, so the answers must be in place before the event is sent. The last test reaches
 * the library window by a start-up path instead of a drop.
 */
#include "HeldLibrary.h"
#include "LibraryRecords.h"
#include "MainWindowFixture.h"
#include "app/BriefingEditorLink.h"
#include "app/FileKinds.h"
#include "briefing/BriefingDocument.h"
#include "briefing/BriefingEditor.h"
#include "briefing/NewBriefing.h"
#include "library/FGLibrary.h"
#include "library/LibraryWindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QtTest>

using namespace norvik;
using namespace norvik::testing;

namespace {

// Lets the briefing editor be built without a main window: a request to save the mission does
// nothing.
struct NoSaving : MissionSaving {
    void SaveMission() override { }
    void SaveMissionAs() override { }
};

// Keeps the order of the paths, which matters because the main window opens the first mission it
// finds in the list.
QList<QUrl> FileUrls(const std::vector<std::string>& paths)
{
    QList<QUrl> urls;
    for (const std::string& path : paths)
        urls.append(QUrl::fromLocalFile(QString::fromStdString(path)));
    return urls;
}

// A drag of the files entering the window, then moving over it, as the desktop sends them:
// whether each was accepted, with the copy cursor.
bool DragAccepted(QWidget* window, const std::vector<std::string>& paths)
{
    // The events hold only a pointer to this data, so it has to stay alive until both have been
    // sent.
    QMimeData data;
    data.setUrls(FileUrls(paths));
    const QPoint inside = window->rect().center();
    // Link is offered beside copy, so the action check at the end has more than one possible
    // answer.
    QDragEnterEvent enter(inside, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDragMoveEvent move(inside, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    // A mismatch aborts the whole run, since a single bool could not report two different answers.
    if (enter.isAccepted() != move.isAccepted())
        qFatal("the drag's enter and move were answered differently");
    return enter.isAccepted() && enter.dropAction() == Qt::CopyAction;
}

// The files dragged over the window and dropped there; whether the drop was taken.
bool Drop(QWidget* window, const std::vector<std::string>& paths)
{
    // Qt passes a drop to the widget that accepted the drag enter before it, so the drag must be
    // sent first. Its answer is ignored here; callers judge by the drop event alone.
    DragAccepted(window, paths);
    QMimeData data;
    data.setUrls(FileUrls(paths));
    QDropEvent drop(QPointF(window->rect().center()), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

// Returns the full path of a library file holding the given number of entries. The tests pick a
// count that differs from what is already loaded, so a size check shows which library is held.
std::string WriteLibrary(const TestProgram& program, const std::string& name, std::size_t entries)
{
    // Built from an iterator range, so zero bytes in the records do not cut the string short.
    const auto bytes = testfiles::ArbitraryLibraryRecords(entries);
    program.directory.Write(name, std::string(bytes.begin(), bytes.end()));
    return program.directory.File(name);
}

} // namespace

// Each slot builds its own program and window, so no state passes between tests and they can run
// in any order.
class FileDropTest : public QObject {
    Q_OBJECT
private slots:
    // Only a drag that holds a mission shows the drop as allowed; the drop opens the
    // first mission after Open's save question and names the rest.
    void theMainWindowOpensTheFirstMissionDropped()
    {
        WindowSession session;
        QVERIFY(session.window->acceptDrops());
        // The two missions hold 3 and 4 flight groups, so the row count later tells which one was
        // opened.
        const std::string first = session.program.WriteMission("FIRST.XWI", NamedFGs(3));
        const std::string second = session.program.WriteMission("second.xwi", NamedFGs(4));
        const std::string library = WriteLibrary(session.program, "LIB.XFG", 2);
        const std::string notes = session.program.directory.File("notes.txt");
        // One mission among other files is enough for the drag to be accepted; a list with none is
        // refused.
        QVERIFY(DragAccepted(session.window.get(), {notes, first}));
        QVERIFY(!DragAccepted(session.window.get(), {notes, library}));
        QVERIFY(!Drop(session.window.get(), {library}));
        QCOMPARE(session.program.model.MissionFileName, std::string("Unnamed"));

        session.Press("NewFGBut"); // a change, so Open's question comes first
        // No discards the change and lets the open go ahead.
        session.program.prompts.Answers = {Answer::No};
        QVERIFY(Drop(session.window.get(), {library, first, second}));
        QCOMPARE(session.program.prompts.Texts("ask"), std::vector<std::string>{"Save Current File?"});
        QCOMPARE(session.program.model.MissionFileName, first);
        QCOMPARE(RowCount(session.Ships()), 3);
        QVERIFY(session.window->windowTitle().contains(QStringLiteral("FIRST.XWI")));
        // The message lists the files passed over in drop order: the library that came before the
        // opened mission and the second mission after it.
        QCOMPARE(session.program.prompts.Texts("info"), std::vector<std::string>{NotOpenedMessage({library, second})});
    }

    // Yes to the save question whose save is cancelled keeps the changed mission.
    void aCancelledSaveKeepsTheMission()
    {
        WindowSession session;
        const std::string dropped = session.program.WriteMission("DROP.XWI", NamedFGs(3));
        session.Press("NewFGBut");
        session.program.prompts.Answers = {Answer::Yes};
        // An empty path stands for the save dialog being cancelled, which has to stop the open as
        // well.
        session.program.prompts.SavePaths = {std::nullopt};
        Drop(session.window.get(), {dropped});
        QCOMPARE(session.program.model.MissionFileName, std::string("Unnamed"));
        // The dropped mission has 3 groups, so 2 rows show that the edited mission is still there.
        QCOMPARE(RowCount(session.Ships()), 2);
        QVERIFY(session.program.prompts.Texts("info").empty());
    }

    // The library window takes a library file only, and loads it as Load would: the save
    // question for a changed library first.
    void theLibraryWindowLoadsADroppedLibrary()
    {
        TestProgram program;
        // Starts with one group in a library marked as changed, so that loading another has to ask
        // first.
        HoldLibrary(program.library, std::vector<FlightGroup>(1), program.directory.File("OLD.XFG"), true);
        LibraryWindow window(program.parts);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.acceptDrops());
        const std::string mission = program.directory.File("M.XWI");
        const std::string library = WriteLibrary(program, "ESCORTS.XFG", 2);
        QVERIFY(!DragAccepted(&window, {mission}));
        QVERIFY(DragAccepted(&window, {mission, library}));
        QVERIFY(!Drop(&window, {mission}));
        // The refused drop left the single held group in place.
        QCOMPARE(program.library.FGLibrary.size(), 1u);

        program.prompts.Answers = {Answer::No};
        QVERIFY(Drop(&window, {mission, library}));
        // Exactly one question: the drag and the skipped mission add none of their own.
        QCOMPARE(program.prompts.Texts("ask").size(), 1u);
        QCOMPARE(program.library.FGLibrary.size(), 2u);
        QCOMPARE(program.library.LibraryFileName, library);
        QCOMPARE(program.library.History, std::vector<std::string>{library});
        QVERIFY(window.windowTitle().contains(QStringLiteral("ESCORTS.XFG")));
        // The visible list must follow the load too, not just the library data checked above.
        QCOMPARE(window.findChild<QListView*>(QStringLiteral("LibShipList"))->model()->rowCount(), 2);
    }

    // The briefing editor takes a briefing file only, and loads it as Load would.
    void theBriefingEditorLoadsADroppedBriefing()
    {
        TestProgram program;
        program.model.MissionFGs.resize(2);
        // Declared before the editor, so it is destroyed after the editor that was given it.
        NoSaving saving;
        BriefingEditor window(program.parts, saving);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.acceptDrops());
        // A second document, separate from the editor's own, serves only to write a valid briefing
        // file to drop.
        BriefingDocument other(NewBriefingContent(program.model));
        const std::string briefing = program.directory.File("OTHER.BRF");
        QVERIFY(!other.SaveAs(briefing).Error);
        const std::string library = WriteLibrary(program, "LIB.XFG", 2);
        QVERIFY(!DragAccepted(&window, {library}));
        QVERIFY(DragAccepted(&window, {library, briefing}));
        QVERIFY(!Drop(&window, {library}));
        QVERIFY(!window.windowTitle().contains(QStringLiteral("OTHER.BRF")));

        QVERIFY(Drop(&window, {library, briefing}));
        QCOMPARE(window.windowTitle(), QStringLiteral("Briefing Editor   -   [OTHER.BRF]"));
        QCOMPARE(window.Document().Name(), briefing);
    }

    // A library named on the command line is loaded and its window opens once start-up
    // is done.
    void aLibraryOnTheCommandLineOpensTheLibraryWindow()
    {
        Program program;
        const std::string library = WriteLibrary(program, "ESCORTS.XFG", 2);
        MainWindow window(program.parts, library);
        program.libraryWindow.SetParent(&window);
        QString shownTitle;
        // Starts at a value no row count can have, so the wait below cannot end before the library
        // window has been seen.
        int shownRows = -1;
        QTimer closer;
        // A modal window can hold up the test's own code while it is open, so the timer reads the
        // title and row count from inside the event loop and then closes it. With no modal window,
        // or a different one, it returns and looks again at the next tick.
        connect(&closer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != QStringLiteral("TLibForm"))
                return;
            shownTitle = modal->windowTitle();
            shownRows = modal->findChild<QListView*>(QStringLiteral("LibShipList"))->model()->rowCount();
            modal->close();
        });
        // Must be running before start-up, since the library window may open and block before
        // StartWindow returns.
        closer.start(20);
        QVERIFY(StartWindow(window));
        // Keeps processing events for up to 10 seconds until the timer has recorded the 2 entries
        // written above.
        QTRY_COMPARE_WITH_TIMEOUT(shownRows, 2, 10000);
        QVERIFY(shownTitle.contains(QStringLiteral("ESCORTS.XFG")));
        QCOMPARE(program.library.History, std::vector<std::string>{library});
        // The library argument must not be taken for a mission, so the mission stays unnamed.
        QCOMPARE(program.model.MissionFileName, std::string("Unnamed"));
    }
};

// Creates the QApplication that the windows and sendEvent need, then runs the private slots as
// tests.
QTEST_MAIN(FileDropTest)
#include "FileDropTest.moc"
