#include "TempDirectory.h"
#include "dialogs/PromptDialogWindows.h"
#include "dialogs/TimedNotice.h"
#include "widgets/QtPrompts.h"

#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <functional>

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
        QtPrompts prompts(PromptDialogWindows());
        const std::optional<std::string> chosen = prompts.BrowseDirectory(named);
        QVERIFY(chosen);
        QCOMPARE(*chosen, named);
        QCOMPARE(QtPrompts::PathToQt(*chosen).right(5), QStringLiteral("/M\u00FCll"));
    }

    // The notice is 8 pixels per character, has no button, ignores Esc and closes by itself.
    // A recent file is offered as soon as part of its name is typed, and picking it opens it.
    void theOpenDialogOffersTheRecentFiles()
    {
        TempDirectory directory;
        directory.Write("B1M1FY.XWI", "x");
        directory.Write("other/B2M3GW.XWI", "x");
        const std::string recent = directory.File("other/B2M3GW.XWI");
        QStringList offered;
        QStringList folders;
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            folders = dialog->history();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QTest::keyClicks(name, QStringLiteral("b2m"));
            QAbstractItemModel* matches = name->completer()->completionModel();
            for (int row = 0; row < matches->rowCount(); ++row)
                offered.append(matches->index(row, 0).data().toString());
            name->setText(QString::fromStdString(recent));
            QTest::keyClick(name, Qt::Key_Return);
            if (dialog->isVisible())
                dialog->reject();
        });
        QtPrompts prompts(PromptDialogWindows());
        const auto chosen = prompts.OpenFileDialog({"Original X-Wing files|*.xwi", "", directory.Path(), {recent}});
        QVERIFY(folders.contains(QString::fromStdString(directory.File("other"))));
        QCOMPARE(offered, QStringList{QString::fromStdString(recent)});
        QCOMPARE(chosen, std::optional<std::string>(recent));
    }

    // Each dialog is owned by the window the user asked from, the active one, even when the
    // prompts were made for the main window; that window is active again afterwards. A
    // dialog asked right after another one, before the window system has made any window
    // active again, goes over the same window.
    void eachDialogBelongsToTheWindowItWasAskedFrom()
    {
        const FileDialogRequest missions{"Original X-Wing files|*.xwi", "xwi", "", {}};
        struct Case {
            const char* name;
            std::size_t dialogs;
            std::function<void(QtPrompts&)> ask;
        };
        const Case cases[] = {
            {"information", 1, [](QtPrompts& p) { p.InfoBox("Done."); }},
            {"error", 1, [](QtPrompts& p) { p.ErrorBox("Cannot write."); }},
            {"warning", 1, [](QtPrompts& p) { p.WarningBox("Already 16 Flight Groups"); }},
            {"question", 1, [](QtPrompts& p) { p.AskBox("Delete this Flight Group?", AskMode::YesNo); }},
            {"notice", 1, [](QtPrompts& p) { p.TimedNotice(100, "354 bytes written."); }},
            {"open dialog", 1, [&](QtPrompts& p) { p.OpenFileDialog(missions); }},
            {"save dialog", 1, [&](QtPrompts& p) { p.SaveFileDialog(missions); }},
            {"directory browser", 1, [](QtPrompts& p) { p.BrowseDirectory(QDir::tempPath().toStdString()); }},
            {"a notice right after a dialog", 2,
             [&](QtPrompts& p) {
                 p.SaveFileDialog(missions);
                 p.TimedNotice(100, "650 bytes written.");
             }},
        };
        QWidget main;
        main.setObjectName(QStringLiteral("main"));
        // A window of its own beside the main one, as the map is.
        QWidget map(&main, Qt::Window);
        map.setObjectName(QStringLiteral("map"));
        main.show();
        map.show();
        QVERIFY(QTest::qWaitForWindowExposed(&map));
        QtPrompts prompts(PromptDialogWindows(), &main);
        for (const Case& c : cases) {
            map.activateWindow();
            QVERIFY2(QTest::qWaitForWindowActive(&map), c.name);
            // Each dialog's owner as it shows; all but the notice are then closed.
            std::vector<QWidget*> owners;
            QPointer<QWidget> seen;
            QTimer watcher;
            connect(&watcher, &QTimer::timeout, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                if (!dialog || dialog == seen)
                    return;
                seen = dialog;
                owners.push_back(dialog->parentWidget());
                if (!qobject_cast<TimedNoticeBox*>(dialog))
                    static_cast<QDialog*>(dialog)->reject();
            });
            watcher.start(20);
            c.ask(prompts);
            watcher.stop();
            QVERIFY2(owners == std::vector<QWidget*>(c.dialogs, &map), c.name);
            QVERIFY2(QTest::qWaitForWindowActive(&map), c.name);
            QVERIFY2(QApplication::activeWindow() == &map, c.name);
        }
    }

    // With none of the program's windows active, a dialog goes over the given window.
    void withNoActiveWindowTheDialogGoesOverTheGivenOne()
    {
        QWidget main;
        QtPrompts prompts(PromptDialogWindows(), &main);
        QVERIFY(!QApplication::activeWindow());
        QPointer<QWidget> owner;
        QTimer::singleShot(20, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                owner = box->parentWidget();
                box->reject();
            }
        });
        prompts.InfoBox("Done.");
        QCOMPARE(owner.data(), &main);
    }

    void timedNoticeClosesItselfWithoutAButton_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("forty letters") << QString(40, QLatin1Char('x'));
        QTest::newRow("the check's notice") << QStringLiteral("Seems Ok.");
        QTest::newRow("wide letters") << QString(12, QLatin1Char('W'));
    }
    void timedNoticeClosesItselfWithoutAButton()
    {
        QFETCH(QString, text);
        bool sawNotice = false;
        QTimer::singleShot(50, [&] {
            auto* notice = qobject_cast<TimedNoticeBox*>(QApplication::activeModalWidget());
            QVERIFY(notice);
            sawNotice = true;
            QCOMPARE(notice->windowTitle(), QStringLiteral("Information"));
            // At least 8 pixels a character, and the text clear of both edges.
            QVERIFY(notice->width() >= 8 * text.size());
            auto* label = notice->findChild<QLabel*>(QStringLiteral("Label1"));
            const int drawn = label->fontMetrics().horizontalAdvance(text);
            const int left = label->x() + (label->width() - drawn) / 2;
            QVERIFY(left >= 12);
            QVERIFY(notice->width() - (left + drawn) >= 12);
            QCOMPARE(label->text(), text);
            QVERIFY(notice->findChildren<QPushButton*>().isEmpty());
            QVERIFY(!(notice->windowFlags() & Qt::WindowCloseButtonHint));
            QTest::keyClick(notice, Qt::Key_Escape);
            notice->close();
            QVERIFY(notice->isVisible());
        });
        TimedNoticeBox::ShowNotice(nullptr, 300, text);
        QVERIFY(sawNotice);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(PromptsWindowTest)
#include "PromptsWindowTest.moc"
