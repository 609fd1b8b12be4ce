#include "MainWindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QtTest>

#include <filesystem>

using namespace norvik;
using namespace norvik::testing;

namespace {

// The named control that has the focus: a cell editor or a spin's text belongs to its box.
QString FocusedControl()
{
    QWidget* widget = QApplication::focusWidget();
    while (widget && (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"))))
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

// The controls that Tab (or Shift+Tab) visits from the start until it comes back to it.
QStringList FocusRound(QWidget* start, Qt::Key key)
{
    start->setFocus();
    const QString first = FocusedControl();
    QStringList visited{first};
    for (int step = 0; step < 100; ++step) {
        QTest::keyClick(QApplication::focusWidget(), key);
        const QString control = FocusedControl();
        if (control == first)
            return visited;
        if (control != visited.last())
            visited << control;
    }
    return visited << QStringLiteral("(no way back)");
}

QStringList TabRound(QWidget* start) { return FocusRound(start, Qt::Key_Tab); }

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
        FGObject player;
        player.FGSize = 2;
        player.PlrPos = 1;
        WindowSession session(std::vector<FGObject>{player, FGObject{}}, {ObObject{}});
        const QStringList toolBar = {"NewMissionBut", "LoadBtn",  "SaveAsBtn", "SaveBtn",      "UpBtn",
                                     "DownBtn",       "NewFGBut", "NewObBtn",  "DeleteBut",    "CopyBtn",
                                     "PasteBtn",      "ErrBtn",   "PrefBut",   "LibShowBut",   "SpeedButton4",
                                     "AboutBtn",      "FGPages"};
        const QStringList fgsPage = {
            "ShipList",  "ObjectList", "PlayerChk",  "PlrPosSpin", "WaveSpin",    "FGSizeSpin", "ShipBox",
            "ShipName",  "ArrHypRadio", "DepHypRadio", "MotherBox", "WinCondBox", "StatusBox",  "AIBox",
            "IFFBox",    "ColorBox",   "FormBox",    "OrderBox",   "T1",          "T2",         "Throttle",
            "ArrMinSpin", "ArrSecSpin", "ArrIndexBox", "ArrCondBox", "CargoEd",    "SpecCargEd", "SpecShpSpin",
            "WPGrid",    "WPEnabledList"};
        // Tabbing through the lists and out of an open waypoint cell leaves the mode and
        // the keyboard free.
        QCOMPARE(TabRound(session.Ships()), fgsPage + toolBar);
        QVERIFY(session.program.model.FGMode);
        QCOMPARE(BacktabRound(session.Ships()).first(), QStringLiteral("FGPages"));

        session.Get<QTabWidget>("FGPages")->setCurrentIndex(1);
        const QStringList missionPage = {"Line1", "Line2", "Line3", "MissTime", "LocationGroup0", "OtherGroup0"};
        QCOMPARE(TabRound(session.Get<QLineEdit>("Line1")), missionPage + toolBar);
    }

    void listsShowTheRowsInSideColours()
    {
        Program program;
        TForm1 window(program.parts, std::nullopt);
        ObObject mine;
        mine.ShipType = 18;
        mine.IFF = 2;
        mine.Name.assign("Field");
        NewMission(program.model);
        program.model.MissionObjects.push_back(mine);
        program.model.WindowTitle = "beta 2.62 - [/m/TEST.XWI]";
        window.ShowMission();

        QCOMPARE(window.windowTitle(), QStringLiteral("beta 2.62 - [/m/TEST.XWI]"));
        auto* ships = window.findChild<QListWidget*>(QStringLiteral("ShipList"));
        auto* objects = window.findChild<QListWidget*>(QStringLiteral("ObjectList"));
        QVERIFY(ships && objects);
        QCOMPARE(ships->count(), 1);
        QCOMPARE(ships->item(0)->text(), QStringLiteral("> 1    x    [ 1 ]  X-W  Unnamed"));
        QCOMPARE(ships->item(0)->foreground().color(), QColor(0, 255, 0));
        QCOMPARE(objects->count(), 1);
        QCOMPARE(objects->item(0)->text(), QStringLiteral("  [ 1 ]  Mine 1  Field"));
        QCOMPARE(objects->item(0)->foreground().color(), QColor(255, 0, 0));
    }

    void startUpRunsOnceAndTheCommandLineWins()
    {
        Program program(0); // the choice box would open, but the command line comes first
        const std::string path = program.WriteMission("B1M1FY.XWI", 3);
        TForm1 window(program.parts, path);
        QCOMPARE(window.windowTitle(), QStringLiteral("Norvik beta 2.62"));
        QVERIFY(!window.StartUpDone());
        QVERIFY(StartWindow(window));

        QCOMPARE(program.dialogs.ChoicesShown, 0);
        QCOMPARE(window.findChild<QListWidget*>(QStringLiteral("ShipList"))->count(), 3);
        QCOMPARE(window.windowTitle().toStdString(), TitleAfterRead(path));

        window.activateWindow();
        QCoreApplication::processEvents();
        QVERIFY(program.dialogs.PreferencesShownWith.empty());
        QCOMPARE(program.model.MissionFGs.size(), 3u);
    }

    // A file name with letters beyond ASCII reads in the title as the file system names it.
    void theTitleNamesTheFileAsTheFileSystemDoes()
    {
        Program program;
        const std::string path = program.WriteMission("M\xC3\x9CNCHEN.XWI", 1); // "MÜNCHEN.XWI" in UTF-8
        TForm1 window(program.parts, path);
        QVERIFY(StartWindow(window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Norvik beta 2.62 - (M\u00DCNCHEN.XWI)"));
    }

    void closeQuestionsKeepAMissionTheUserWantsSaved()
    {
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
            TForm1 window(program.parts, std::nullopt);
            QVERIFY(StartWindow(window));
            program.model.MissionChanged = true;
            program.prompts.Answers = {c.answer};
            if (c.savePath)
                program.prompts.SavePaths = {program.directory.File(*c.savePath)};
            program.prompts.Answers.push_back(Answer::Yes); // in case Save As asks to overwrite

            QCOMPARE(window.close(), c.closes);
            QCOMPARE(program.prompts.Texts("ask").front(), std::string("Current Mission has been changed. Save it?"));
            QVERIFY2(std::filesystem::exists(program.directory.File("XHistory.txt")), c.name);
            if (c.savePath)
                QVERIFY(std::filesystem::exists(program.directory.File(*c.savePath)));
        }
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
