#include "TestProgram.h"
#include "library/FGLibrary.h"
#include "library/Lib10x.h"
#include "model/MissionCheck.h"

#include <QListWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace norvik;

namespace {

std::vector<FGObject> NamedFGs(int count)
{
    std::vector<FGObject> fgs(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        fgs[static_cast<std::size_t>(i)].Name.assign("FG " + std::to_string(i));
    return fgs;
}

// The library window over a test program, shown without a modal loop so the test can
// press its buttons.
struct LibraryWindow {
    TestProgram program;
    LibraryCommands commands{program.library, program.prompts, program.settings};
    std::unique_ptr<TLibForm> window;

    void Open(std::vector<int> missionSelection, bool confirmDeletes = false)
    {
        window = std::make_unique<TLibForm>(program.library, commands, program.model, std::move(missionSelection),
                                            confirmDeletes);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    QListWidget* List() const { return window->findChild<QListWidget*>(QStringLiteral("LibShipList")); }
    void Press(const char* name) const
    {
        QTest::mouseClick(window->findChild<QToolButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < List()->count(); ++row)
            rows.append(List()->item(row)->text().trimmed());
        return rows;
    }
};

} // namespace

class LibraryWindowTest : public QObject {
    Q_OBJECT
private slots:
    void grabTakesTheSelectedRowsInOrder()
    {
        LibraryWindow library;
        library.program.model.MissionFGs = NamedFGs(4);
        library.Open({1, 3});
        QCOMPARE(library.window->windowTitle(), QStringLiteral("Flight Group Library - [none]"));
        library.Press("GrabFGBut");
        QCOMPARE(library.program.library.FGLibrary.size(), 2u);
        QCOMPARE(library.program.library.FGLibrary[0].Name.text(), std::string("FG 1"));
        QCOMPARE(library.program.library.FGLibrary[1].Name.text(), std::string("FG 3"));
        QCOMPARE(library.List()->count(), 2);
        QVERIFY(library.Rows().at(0).endsWith(QStringLiteral("FG 1")));
        QVERIFY(library.program.library.LibraryChanged);
    }

    void addingThreeToFifteenMakesEighteen()
    {
        LibraryWindow library;
        library.program.model.MissionFGs = NamedFGs(15);
        library.program.library.FGLibrary = NamedFGs(3);
        library.Open({});
        library.List()->selectAll();
        library.Press("AddBut");
        QCOMPARE(library.program.model.MissionFGs.size(), 18u);
        QVERIFY(library.program.model.MissionChanged);
        QVERIFY(!library.program.library.LibraryChanged);
        const std::vector<std::string> problems = MissionProblems(library.program.model);
        QCOMPARE(problems.front(), std::string("There are more than 16 Flight Groups in this mission."));
    }

    void deleteAsksOnlyWhenConfirmDeletesIsOn()
    {
        for (const bool confirm : {true, false}) {
            LibraryWindow library;
            library.program.library.FGLibrary = NamedFGs(2);
            library.program.prompts.Answers = {Answer::Yes};
            library.Open({}, confirm);
            library.List()->setCurrentRow(0);
            library.Press("DeleteLibFGBut");
            QCOMPARE(library.program.prompts.Texts("ask").size(), confirm ? 1u : 0u);
            QCOMPARE(library.Rows().size(), 1);
            QVERIFY(library.Rows().at(0).endsWith(QStringLiteral("FG 1")));
        }
    }

    void deletingTheLastEntryGivesTheToolBarTheFocus()
    {
        LibraryWindow library;
        library.program.library.FGLibrary = NamedFGs(1);
        library.Open({});
        library.window->activateWindow();
        library.List()->setFocus();
        library.List()->setCurrentRow(0);
        library.Press("DeleteLibFGBut");
        QCOMPARE(library.List()->count(), 0);
        QVERIFY(library.program.library.LibraryChanged);
        QCOMPARE(QApplication::focusWidget(), library.window->findChild<QToolBar*>(QStringLiteral("Panel1")));
    }
};

QTEST_MAIN(LibraryWindowTest)
#include "LibraryWindowTest.moc"
