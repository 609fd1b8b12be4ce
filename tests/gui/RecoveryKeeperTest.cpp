// The recovery copy kept while the user types in the real main window: written by the worker
// a few seconds after the typing, removed by the Save button, kept by a logout and removed
// by a clean end; and a briefing recovered at start-up, opened by the main window in the
// briefing editor.
#include "FileHelpers.h"
#include "MainWindowFixture.h"

#include "app/RecoveryKeeper.h"
#include "briefing/BriefingEditor.h"
#include "briefing/BriefingEditorOpener.h"
#include "briefing/BriefingFile.h"
#include "briefing/BriefingRecovery.h"
#include "model/MissionRecovery.h"
#include "model/RecoveryFile.h"

#include <QtTest>

#include <memory>

using namespace norvik;
using namespace norvik::testing;

namespace {

constexpr long Process = 77;
constexpr int CopyWait = 3 * RecoverySchedule::Longest;
// No process has this id (above the largest the system gives).
constexpr long GoneProcess = 999999999;

// The keeper over the session's mission, as the program sets it up.
struct Keeping {
    Keeping(WindowSession& session, const std::string& folder)
        : keeper(folder, Process), mission(session.program.document, keeper)
    {
    }
    RecoveryKeeper keeper;
    MissionRecovery mission;
};

std::optional<RecoveryCopy> CopyIn(const std::string& folder, const char* kind = MissionRecoveryKind)
{
    const std::string path = JoinPath(folder, RecoveryFileName(kind, Process));
    if (!FileExists(path))
        return std::nullopt;
    return DecodeRecoveryCopy(testfiles::ReadBytes(path));
}

void TypeIntoName(WindowSession& session, const QString& text)
{
    QTest::mouseClick(session.NameEdit(), Qt::LeftButton);
    session.NameEdit()->end(false);
    QTest::keyClicks(session.NameEdit(), text);
}

} // namespace

class RecoveryKeeperTest : public QObject {
    Q_OBJECT
private slots:
    void theTypedNameReachesTheCopyAndSaveRemovesIt()
    {
        WindowSession session(NamedFGs(2));
        const std::string folder = session.program.directory.File("recovery");
        Keeping keeping(session, folder);
        TypeIntoName(session, QStringLiteral("X"));
        QVERIFY(!CopyIn(folder)); // not on the keystroke itself
        QTRY_VERIFY_WITH_TIMEOUT(CopyIn(folder).has_value(), CopyWait);
        const RecoveryCopy copy = *CopyIn(folder);
        QCOMPARE(copy.FilePath, session.program.directory.File("EDIT.XWI"));
        const MissionRead read = DecodeMission(copy.Bytes, copy.FilePath);
        QVERIFY(read.Content);
        QCOMPARE(read.Content->FGs.at(0).Name.text(), std::string("FG 0X"));

        session.Press("SaveBtn");
        QCOMPARE(testfiles::ReadBytes(session.program.directory.File("EDIT.XWI")), copy.Bytes);
        QTRY_VERIFY_WITH_TIMEOUT(!CopyIn(folder).has_value(), CopyWait);
    }

    void aLogoutKeepsTheCopyAndACleanEndRemovesIt()
    {
        WindowSession session(NamedFGs(1));
        const std::string folder = session.program.directory.File("recovery");
        auto keeping = std::make_unique<Keeping>(session, folder);
        TypeIntoName(session, QStringLiteral("Y"));
        keeping->keeper.CopyEverythingAndKeep();
        QVERIFY(CopyIn(folder));
        QCOMPARE(DecodeMission(CopyIn(folder)->Bytes, "").Content->FGs.at(0).Name.text(), std::string("FG 0Y"));
        keeping.reset();
        QVERIFY(CopyIn(folder));

        keeping = std::make_unique<Keeping>(session, folder);
        keeping.reset();
        QVERIFY(!CopyIn(folder));
    }

    void aBriefingRecoveredAtStartUpOpensInTheEditorAndANoRemovesItsCopy()
    {
        Program program;
        const std::string folder = program.directory.File("recovery");
        RecoveryKeeper keeper(folder, Process);
        program.parts.RecoveryFolder = folder;
        program.parts.Recovery = &keeper;
        const std::string path = program.directory.File("LOST.BRF");
        BriefingContent content;
        content.Pages.emplace_back();
        content.Tags[0] = "Recovered tag";
        const RecoveryCopy left{BriefingRecoveryKind, path, 0, EncodeBriefing(content)};
        QCOMPARE(WriteRecoveryCopy(folder, GoneProcess, left), std::nullopt);
        program.prompts.Choices = {"Recover"};
        BriefingEditorOpener briefingEditor(program.parts);
        program.parts.BriefingLink = &briefingEditor;

        // The editor runs modally in an event loop of its own: what it shows is looked at from
        // there, once this program's copy of the recovered briefing is written, and it is closed
        // with a No to its question.
        struct Seen {
            std::string Name;
            std::string Tag;
            bool Changed = false;
            bool LeftCopyTaken = false;
        };
        std::optional<Seen> seen;
        QTimer looking;
        connect(&looking, &QTimer::timeout, this, [&] {
            auto* editor = qobject_cast<BriefingEditor*>(QApplication::activeModalWidget());
            if (!editor || seen || !CopyIn(folder, BriefingRecoveryKind))
                return;
            seen = Seen{editor->Document().Name(), editor->Document().Content().Tags[0], editor->Document().Changed(),
                        !FileExists(JoinPath(folder, RecoveryFileName(BriefingRecoveryKind, GoneProcess)))};
            program.prompts.Answers = {Answer::No};
            editor->close();
        });
        looking.start(50);
        MainWindow window(program.parts, std::nullopt);
        QVERIFY(StartWindow(window));
        QTRY_VERIFY_WITH_TIMEOUT(seen.has_value(), CopyWait);
        QCOMPARE(seen->Name, path);
        QCOMPARE(seen->Tag, std::string("Recovered tag"));
        QVERIFY(seen->Changed);
        QVERIFY(seen->LeftCopyTaken);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTRY_VERIFY_WITH_TIMEOUT(!CopyIn(folder, BriefingRecoveryKind).has_value(), CopyWait);
        QVERIFY(!FileExists(path));
        QCOMPARE(program.prompts.Texts("ask"), std::vector<std::string>{"The Briefing has been changed. Save it?"});
    }
};

QTEST_MAIN(RecoveryKeeperTest)
#include "RecoveryKeeperTest.moc"
