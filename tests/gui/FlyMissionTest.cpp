// "Fly this mission" through a fake game: a script that records its arguments, checks that
// the slot holds the mission's bytes, then ends as it is told (an exit code, a kill, or a
// wait for the test's word).
#include "MainWindowFixture.h"
#include "flight/FlightJournal.h"
#include "model/MissionFile.h"

#include <QCheckBox>
#include <QToolButton>

#include <filesystem>

using namespace norvik;
using namespace norvik::testing;

namespace {

const std::string GameFolderName = "X-Wing f\xC3\xBCr alle";
const std::string OwnMission = std::string("own mission\0\x01\xFF", 14);
const std::string OwnBriefing = std::string("own briefing\0\x02", 14);

// The game's folder, the fake game and DOSBox's stand-in (on PATH), each in a folder whose
// name holds a blank and letters beyond ASCII; the state folder for the journal.
struct FakeGame {
    TempDirectory root;
    std::string Folder = root.File(GameFolderName);
    std::string Slot = root.File(GameFolderName + "/MISSION/B1M1FY.XWI");
    std::string SlotBriefing = root.File(GameFolderName + "/MISSION/B1M1FY.BRF");
    std::string Program = root.File("fake games/the g\xC3\xA4me");
    std::string Record = root.File("record.txt");

    FakeGame()
    {
        root.Write(GameFolderName + "/XWING.EXE", "MZ");
        root.Write(GameFolderName + "/MISSION/B1M1FY.XWI", OwnMission);
        root.Write(GameFolderName + "/MISSION/B1M1FY.BRF", OwnBriefing);
        const std::string script = "#!/bin/sh\n"
                                   ": > \"$RECORD\"\n"
                                   "for word in \"$@\"; do printf '%s\\n' \"$word\" >> \"$RECORD\"; done\n"
                                   "if cmp -s \"$SLOT\" \"$EXPECTED\"; then echo 'slot holds ours' >> \"$RECORD\"; "
                                   "else echo 'slot differs' >> \"$RECORD\"; fi\n"
                                   "case \"$(cat \"$MODE\")\" in\n"
                                   "  crash) kill -KILL $$ ;;\n"
                                   "  wait) while [ ! -e \"$RELEASE\" ]; do sleep 0.05; done ;;\n"
                                   "esac\n"
                                   "exit \"$(cat \"$MODE.code\")\"\n";
        for (const std::string& name : {std::string("fake games/the g\xC3\xA4me"), std::string("bin/dosbox")}) {
            root.Write(name, script);
            std::filesystem::permissions(root.File(name), std::filesystem::perms::owner_all);
        }
        qputenv("RECORD", QByteArray::fromStdString(Record));
        qputenv("SLOT", QByteArray::fromStdString(Slot));
        qputenv("EXPECTED", QByteArray::fromStdString(root.File("expected.xwi")));
        qputenv("MODE", QByteArray::fromStdString(root.File("mode")));
        qputenv("RELEASE", QByteArray::fromStdString(root.File("release")));
        qputenv("XDG_STATE_HOME", QByteArray::fromStdString(root.File("state")));
        qputenv("PATH", QByteArray::fromStdString(root.File("bin")) + ":" + oldPath_);
    }
    ~FakeGame()
    {
        qputenv("PATH", oldPath_);
        qunsetenv("XDG_STATE_HOME");
    }
    FakeGame(const FakeGame&) = delete;
    FakeGame& operator=(const FakeGame&) = delete;

    // How the game ends: "exit" with the code, "crash" (killed by a signal) or "wait".
    void EndWith(const std::string& mode, int code = 0) const
    {
        root.Write("mode", mode);
        root.Write("mode.code", std::to_string(code));
    }
    void Expect(const MissionModel& model) const
    {
        const auto bytes = EncodeMission(model.Header, model.MissionFGs, model.MissionObjects);
        root.Write("expected.xwi", std::string(bytes.begin(), bytes.end()));
    }
    QStringList Recorded() const
    {
        return QString::fromUtf8(root.Read("record.txt")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool SlotHoldsItsOwnFiles() const
    {
        return root.Read(GameFolderName + "/MISSION/B1M1FY.XWI") == OwnMission &&
               root.Read(GameFolderName + "/MISSION/B1M1FY.BRF") == OwnBriefing &&
               !ReadJournal(root.File("state/norvik/flight")).Present;
    }

private:
    QByteArray oldPath_ = qgetenv("PATH");
};

FlightGroup Player()
{
    FlightGroup fg;
    fg.Name.assign("Red");
    fg.ShipType = 1;
    fg.FGSize = 2;
    fg.PlrPos = 1;
    return fg;
}

// A window over a flyable mission whose settings fly it in the fake game's slot.
struct FlightSession {
    FakeGame game;
    WindowSession session{std::vector<FlightGroup>{Player(), FlightGroup{}}};

    FlightSession()
    {
        Settings& settings = session.program.settings;
        settings.XW = game.Folder;
        settings.FlySlot = "MISSION/B1M1FY.XWI";
        settings.FlyLaunch = GameLaunch::OwnCommand;
        settings.FlyCommand = "\"" + game.Program + "\" --mission %f --folder=%d";
    }
    QToolButton* Fly() const { return session.Get<QToolButton>("FlyBtn"); }
    bool WaitForTheEnd() const
    {
        return QTest::qWaitFor([this] { return !Fly()->isChecked(); }, 30000);
    }
    QStringList Recorded() const { return game.Recorded(); }
};

} // namespace

class FlyMissionTest : public QObject {
    Q_OBJECT
private slots:
    // The slot comes back byte for byte whichever way the game ends; the mission it saw is
    // the one on screen, with the number still being typed into a spin box.
    void theSlotComesBackHoweverTheGameEnds_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("code");
        QTest::newRow("normal exit") << "exit" << 0;
        QTest::newRow("failing exit") << "exit" << 3;
        QTest::newRow("killed") << "crash" << 0;
    }
    void theSlotComesBackHoweverTheGameEnds()
    {
        QFETCH(QString, mode);
        QFETCH(int, code);
        FlightSession flight;
        flight.game.EndWith(mode.toStdString(), code);
        MissionModel expected = flight.session.program.model;
        expected.MissionFGs[0].FGSize = 5;
        flight.game.Expect(expected);

        QSpinBox* size = flight.session.Get<QSpinBox>("FGSizeSpin");
        size->setFocus();
        size->selectAll();
        QTest::keyClicks(size, QStringLiteral("5"));
        QTest::mouseClick(flight.Fly(), Qt::LeftButton);
        QVERIFY(flight.WaitForTheEnd());
        QCOMPARE(flight.Recorded(),
                 (QStringList{"--mission", QString::fromStdString(flight.game.Slot),
                              QString::fromStdString("--folder=" + flight.game.Folder), "slot holds ours"}));
        QVERIFY(flight.game.SlotHoldsItsOwnFiles());
        QCOMPARE(flight.session.program.prompts.Events, std::vector<RecordingPrompts::Event>{});
        QCOMPARE(flight.session.program.model.MissionFGs[0].FGSize, 5);
    }

    // The key flies as the button does; DOSBox gets the game's folder as C: and the game.
    void theKeyFliesInDosBox()
    {
        FlightSession flight;
        flight.session.program.settings.FlyLaunch = GameLaunch::DosBox;
        flight.game.EndWith("exit");
        flight.game.Expect(flight.session.program.model);
        QTest::keyClick(flight.session.Ships(), Qt::Key_F5);
        QVERIFY(flight.WaitForTheEnd());
        QCOMPARE(flight.Recorded(), (QStringList{"-c", QString::fromStdString("mount c \"" + flight.game.Folder + "\""),
                                                 "-c", "c:", "-c", "XWING.EXE", "-c", "exit", "slot holds ours"}));
        QVERIFY(flight.game.SlotHoldsItsOwnFiles());
    }

    // While the game runs the button shows it and the editor goes on; the slot is not
    // touched again until the game has ended.
    void theEditorGoesOnWhileTheGameRuns()
    {
        FlightSession flight;
        flight.game.EndWith("wait");
        flight.game.Expect(flight.session.program.model);
        QTest::mouseClick(flight.Fly(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(flight.Recorded().size(), 4, 30000);
        QVERIFY(flight.Fly()->isChecked());
        QCOMPARE(flight.Fly()->toolTip(), QStringLiteral("The game is running; its slot is put back when it ends"));

        TypeOver(flight.session.NameEdit(), QStringLiteral("Gold"));
        QTest::mouseClick(flight.Fly(), Qt::LeftButton);
        QVERIFY(flight.Fly()->isChecked());
        QCOMPARE(flight.session.program.prompts.Texts("info"),
                 std::vector<std::string>{"The game is still running. Its slot is put back when it ends."});
        QCOMPARE(flight.Recorded().last(), QStringLiteral("slot holds ours"));

        flight.game.root.Write("release", "");
        QVERIFY(flight.WaitForTheEnd());
        QVERIFY(flight.game.SlotHoldsItsOwnFiles());
        QCOMPARE(flight.Fly()->toolTip(), QStringLiteral("Fly this mission (F5)"));
    }

    // Closing the editor during a flight asks; ending the game puts the slot back at once.
    void closingDuringAFlightEndsTheGameOnlyWhenTheUserSaysSo()
    {
        FlightSession flight;
        flight.game.EndWith("wait");
        flight.game.Expect(flight.session.program.model);
        QTest::mouseClick(flight.Fly(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(flight.Recorded().size(), 4, 30000);
        RecordingPrompts& prompts = flight.session.program.prompts;
        prompts.Answers = {Answer::No, Answer::Yes};

        QVERIFY(!flight.session.window->close());
        QVERIFY(flight.Fly()->isChecked());
        QVERIFY(!flight.game.SlotHoldsItsOwnFiles());
        QVERIFY(flight.session.window->close());
        QVERIFY(flight.game.SlotHoldsItsOwnFiles());
        QCOMPARE(prompts.Texts("ask"), std::vector<std::string>(2, "The game is still running. End it and close "
                                                                   "Norvik? The game's own files are put back in the "
                                                                   "slot."));
    }

    void errorsOfTheCheckKeepTheGameFromStarting()
    {
        FlightSession flight;
        flight.game.EndWith("exit");
        ClickRow(flight.session.Ships(), 0);
        QTest::mouseClick(flight.session.Get<QCheckBox>("PlayerChk"), Qt::LeftButton);
        QTest::mouseClick(flight.Fly(), Qt::LeftButton);
        QVERIFY(!flight.Fly()->isChecked());
        QCOMPARE(flight.session.program.prompts.Texts("error"),
                 (std::vector<std::string>{"There are no Player Craft in this mission!",
                                           "The mission is not flown while the check reports errors."}));
        QVERIFY(!flight.game.root.Exists("record.txt"));
        QVERIFY(flight.game.SlotHoldsItsOwnFiles());
    }

    // A program that the system cannot start: the user is told and the slot is back.
    void aGameThatDoesNotStartIsToldAndTheSlotIsBack()
    {
        FlightSession flight;
        flight.game.root.Write("broken", "#!/no/such/interpreter\n");
        std::filesystem::permissions(flight.game.root.File("broken"), std::filesystem::perms::owner_all);
        flight.session.program.settings.FlyCommand = "\"" + flight.game.root.File("broken") + "\" %f";
        QTest::mouseClick(flight.Fly(), Qt::LeftButton);
        QVERIFY(flight.WaitForTheEnd());
        const std::vector<std::string> errors = flight.session.program.prompts.Texts("error");
        QCOMPARE(errors.size(), std::size_t(1));
        QVERIFY2(errors[0].starts_with("The game did not start: "), errors[0].c_str());
        QVERIFY(flight.game.SlotHoldsItsOwnFiles());
    }
};

QTEST_MAIN(FlyMissionTest)
#include "FlyMissionTest.moc"
