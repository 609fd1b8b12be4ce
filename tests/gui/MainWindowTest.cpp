#include "MainWindowFixture.h"

#include <QListWidget>
#include <QtTest>

#include <filesystem>

using namespace norvik;
using namespace norvik::testing;

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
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
