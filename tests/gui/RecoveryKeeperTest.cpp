// The recovery copy kept while the user types in the real main window: written by the worker
// a few seconds after the typing, removed by the Save button, kept by a logout and removed
// by a clean end.
#include "FileHelpers.h"
#include "MainWindowFixture.h"

#include "app/RecoveryKeeper.h"
#include "model/MissionRecovery.h"
#include "model/RecoveryFile.h"

#include <QtTest>

#include <memory>

using namespace norvik;
using namespace norvik::testing;

namespace {

constexpr long Process = 77;
constexpr int CopyWait = 3 * RecoverySchedule::Longest;

// The keeper over the session's mission, as the program sets it up.
struct Keeping {
    Keeping(WindowSession& session, const std::string& folder)
        : keeper(folder, Process), mission(session.program.document, keeper)
    {
        keeper.Watch(mission);
    }
    RecoveryKeeper keeper;
    MissionRecovery mission;
};

std::optional<RecoveryCopy> CopyIn(const std::string& folder)
{
    const std::string path = JoinPath(folder, RecoveryFileName(MissionRecoveryKind, Process));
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
};

QTEST_MAIN(RecoveryKeeperTest)
#include "RecoveryKeeperTest.moc"
