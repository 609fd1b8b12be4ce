// The main window's "Problems" page: the lint's rows for the mission and the briefing
// beside it, and the double-click that selects the flight group or object of a row.
#include "MainWindowFixture.h"
#include "briefing/BriefingFile.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>

using namespace norvik;
using namespace norvik::testing;

namespace {

constexpr int ProblemsPage = 2;

void ShowPage(const WindowSession& session, int page)
{
    QTabBar* tabs = session.Get<QTabWidget>("FGPages")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
}

// A double-click as the mouse gives it: a click, then the second press that makes it double.
void DoubleClickRow(QListView* list, int row)
{
    list->scrollTo(RowIndex(list, row));
    const QPoint at = RowRect(list, row).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Three flight groups, the second aiming at a tenth that is not there, and an object held
// at the east end of the map.
WindowSession FaultyMission()
{
    std::vector<FlightGroup> fgs = NamedFGs(3);
    fgs[1].Target1 = 9;
    MissionObject far;
    far.Name.assign("Far");
    far.X = 32767;
    return WindowSession(fgs, {far});
}

// A briefing beside the mission whose one map group matches nothing in it.
void WriteStrayBriefing(const WindowSession& session)
{
    BriefingContent briefing;
    BriefingMapFG stray;
    stray.Name.assign("Stray");
    briefing.MapFGs = {stray};
    const std::vector<std::uint8_t> bytes = EncodeBriefing(briefing);
    session.program.directory.Write("EDIT.BRF", std::string(bytes.begin(), bytes.end()));
}

} // namespace

class ProblemsListTest : public QObject {
    Q_OBJECT
private slots:
    void aDoubleClickSelectsTheItemOfARow()
    {
        WindowSession session = FaultyMission();
        WriteStrayBriefing(session);
        auto* list = session.Get<QListView>("ProblemsList");
        ShowPage(session, ProblemsPage);
        QTRY_COMPARE(RowCount(list), 3);
        QCOMPARE(
            RowText(list, 0),
            QStringLiteral("FG 2 \"FG 1\": primary target FG 10 does not exist (the mission has 3 flight groups)"));
        QCOMPARE(RowText(list, 1), QStringLiteral("object 1 \"Far\": lies beyond the map's range (X 204.79 km)"));
        QCOMPARE(RowText(list, 2), QStringLiteral("briefing map FG 0 \"Stray\": matches no flight group or object of "
                                                  "the mission by name and craft"));
        QCOMPARE(session.Get<QLabel>("ProblemsSummary")->text(), QStringLiteral("3 problems found"));
        const MissionModel& model = session.program.model;

        DoubleClickRow(list, 0);
        QCOMPARE(session.Get<QTabWidget>("FGPages")->currentIndex(), 0);
        QVERIFY(model.FGMode);
        QCOMPARE(model.CurrentFG, 1);
        QCOMPARE(SelectedRowsOf(session.Ships()), std::vector<int>{1});
        QCOMPARE(session.NameEdit()->text(), QStringLiteral("FG 1"));

        ShowPage(session, ProblemsPage);
        DoubleClickRow(list, 1);
        QCOMPARE(session.Get<QTabWidget>("FGPages")->currentIndex(), 0);
        QVERIFY(!model.FGMode);
        QCOMPARE(model.CurrentObject, 0);
        QCOMPARE(SelectedRowsOf(session.Objects()), std::vector<int>{0});

        // A briefing row has no item in the lists: the page stays.
        ShowPage(session, ProblemsPage);
        DoubleClickRow(list, 2);
        QCOMPARE(session.Get<QTabWidget>("FGPages")->currentIndex(), ProblemsPage);
        QVERIFY(!model.FGMode);
    }

    void theRowsFollowTheMissionsSteps()
    {
        WindowSession session = FaultyMission();
        auto* list = session.Get<QListView>("ProblemsList");
        ShowPage(session, ProblemsPage);
        QTRY_COMPARE(RowCount(list), 2);

        // Deleting the faulty group while the page is hidden: shown again, it lints again.
        DoubleClickRow(list, 0);
        session.Press("DeleteBut");
        QCOMPARE(session.program.model.MissionFGs.size(), std::size_t{2});
        ShowPage(session, ProblemsPage);
        QCOMPARE(RowCount(list), 1);
        QVERIFY(RowText(list, 0).startsWith(QStringLiteral("object 1 \"Far\"")));
        QCOMPARE(session.Get<QLabel>("ProblemsSummary")->text(), QStringLiteral("1 problem found"));

        // While it is shown, a step brings a lint a moment later; a double-click before it
        // finds the rows again and selects nothing.
        session.Press("UndoBtn");
        QCOMPARE(RowCount(list), 1);
        DoubleClickRow(list, 0);
        QCOMPARE(session.Get<QTabWidget>("FGPages")->currentIndex(), ProblemsPage);
        QCOMPARE(RowCount(list), 2);
        QVERIFY(RowText(list, 0).startsWith(QStringLiteral("FG 2 \"FG 1\"")));
        session.Press("DeleteBut");
        QTRY_COMPARE(RowCount(list), 1);
        session.Press("UndoBtn");
        QTRY_COMPARE(RowCount(list), 2);

        // The button lints at once: the briefing written meanwhile is read.
        WriteStrayBriefing(session);
        QTest::mouseClick(session.Get<QPushButton>("LintBtn"), Qt::LeftButton);
        QCOMPARE(RowCount(list), 3);
    }
};

QTEST_MAIN(ProblemsListTest)
#include "ProblemsListTest.moc"
