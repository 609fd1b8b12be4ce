#include "TempDirectory.h"
#include "app/QtPrompts.h"
#include "dialogs/Timed10x.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <filesystem>

using namespace norvik;

class PromptsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void filtersTakeQtsForm()
    {
        QCOMPARE(QtPrompts::QtFilter("Original X-Wing files|*.xwi"), QStringLiteral("Original X-Wing files (*.xwi)"));
        QCOMPARE(QtPrompts::QtFilter("Briefings|*.brf;*.BRF"), QStringLiteral("Briefings (*.brf *.BRF)"));
    }

    // A directory whose name is not plain ASCII reaches the core as the file system names it.
    void browsedDirectoryIsTheFileSystemsName()
    {
        TempDirectory directory;
        const std::string named = directory.Path() + "/M\xC3\xBCll"; // as a UTF-8 system names it
        QVERIFY(std::filesystem::create_directory(named));
        QTimer::singleShot(0, [] {
            QWidget* browser = QApplication::activeModalWidget();
            QVERIFY(browser && QTest::qWaitForWindowActive(browser));
            QTest::mouseClick(browser->findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
        });
        QtPrompts prompts;
        const std::optional<std::string> chosen = prompts.BrowseDirectory(named);
        QVERIFY(chosen);
        QCOMPARE(*chosen, named);
        QCOMPARE(QtPrompts::PathToQt(*chosen).right(5), QStringLiteral("/M\u00FCll"));
    }

    // The notice is 8 pixels per character, has no button, ignores Esc and closes by itself.
    void timedNoticeClosesItselfWithoutAButton()
    {
        const QString text(40, QLatin1Char('x'));
        bool sawNotice = false;
        QTimer::singleShot(50, [&] {
            auto* notice = qobject_cast<TTimeForm*>(QApplication::activeModalWidget());
            QVERIFY(notice);
            sawNotice = true;
            QCOMPARE(notice->windowTitle(), QStringLiteral("Information"));
            QCOMPARE(notice->width(), 320);
            QCOMPARE(notice->findChild<QLabel*>(QStringLiteral("Label1"))->text(), text);
            QVERIFY(notice->findChildren<QPushButton*>().isEmpty());
            QVERIFY(!(notice->windowFlags() & Qt::WindowCloseButtonHint));
            QTest::keyClick(notice, Qt::Key_Escape);
            notice->close();
            QVERIFY(notice->isVisible());
        });
        TTimeForm::ShowNotice(nullptr, 300, text);
        QVERIFY(sawNotice);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(PromptsWindowTest)
#include "PromptsWindowTest.moc"
