#include "RecordingPrompts.h"
#include "mainwin/M10x.h"
#include "model/MissionModel.h"

#include <QListWidget>
#include <QtTest>

using namespace norvik;

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void listsShowTheRowsInSideColours()
    {
        MissionModel model;
        NewMission(model);
        ObObject mine;
        mine.ShipType = 18;
        mine.IFF = 2;
        mine.Name.assign("Field");
        model.MissionObjects.push_back(mine);
        model.WindowTitle = "beta 2.62 - [/m/TEST.XWI]";
        RecordingPrompts prompts;
        TForm1 window(model, prompts);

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
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
