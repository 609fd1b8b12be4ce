/*
 * Works three small dialogs as a user would and checks their texts and answers: the start-up
 * choice, the directory browser and the about box. Tests of texts alone build the box directly and
 * read its children by object name. Tests of an answer first queue the user's part with WhenShown
 * and then make the blocking call. The queued part runs in the dialog's own event loop, works the
 * controls and closes the dialog, which lets the call return. A flag shared with the test shows
 * afterwards that the part was reached.
 */
#include "TempDirectory.h"
#include "dialogs/AboutBox.h"
#include "dialogs/DirectoryBrowser.h"
#include "dialogs/StartChoiceDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>

using namespace norvik;

namespace {

// Searches the whole tree below the dialog for both type and object name. A missing control ends
// the program, so callers use the result unchecked.
template <typename T> T* Control(QWidget* dialog, const char* name)
{
    T* control = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!control)
        qFatal("no control %s", name);
    return control;
}

// Runs the user's part once the modal dialog is up and active.
void WhenShown(std::function<void(QWidget*)> user, bool& ran)
{
    // The zero timer cannot fire before an event loop runs, so the part waits for the dialog's
    // modal loop; this is why WhenShown is called before the blocking call. The function is moved
    // into the timer, but the flag is held by reference and must outlive the dialog.
    QTimer::singleShot(0, [user = std::move(user), &ran] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Set after the checks above, so it stays false when no modal dialog came up or it did not
        // become active.
        ran = true;
        user(dialog);
    });
}

// Gives an absolute path with the platform's separators, the form in which the browser's label is
// compared.
QString Native(const std::string& path)
{
    return QDir::toNativeSeparators(QDir(QString::fromStdString(path)).absolutePath());
}

} // namespace

class SmallDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void choiceBoxShowsItsTexts()
    {
        StartChoiceDialog box(QStringLiteral("beta 2.62"));
        QCOMPARE(box.windowTitle(), QStringLiteral("StartUp"));
        QCOMPARE(Control<QLabel>(&box, "ProductName")->text(), QStringLiteral("Norvik "));
        QVERIFY(Control<QLabel>(&box, "ProductName")->font().bold());
        QCOMPARE(Control<QLabel>(&box, "VersionLab")->text(), QStringLiteral("beta 2.62"));
        QGroupBox* radio = Control<QGroupBox>(&box, "StartUpRadio");
        QCOMPARE(radio->title(), QStringLiteral("Choose Action:"));
        QStringList items;
        // The buttons come in the order they were added to the group, so a position in this list
        // is also the item number that the answer test uses.
        for (QRadioButton* button : radio->findChildren<QRadioButton*>())
            items.append(button->text());
        QCOMPARE(items, (QStringList{"Load Existing Mission", "Create New Mission", "Load Last Used File"}));
        QVERIFY(radio->findChildren<QRadioButton*>().at(0)->isChecked());
        QCOMPARE(Control<QPushButton>(&box, "OKButton")->text(), QStringLiteral("OK"));
        QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void choiceBoxAnswersItsItemOrNothing_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("pressOk");
        QTest::addColumn<int>("answer");
        // An item of -1 leaves the selection as the dialog opened; an answer of -1 stands for no
        // choice at all.
        QTest::newRow("as it opens") << -1 << true << 0;
        QTest::newRow("Load Existing Mission") << 0 << true << 0;
        QTest::newRow("Create New Mission") << 1 << true << 1;
        QTest::newRow("Load Last Used File") << 2 << true << 2;
        // The last item is selected before Esc, so the empty answer shows that a selection is
        // dropped when the box is not confirmed.
        QTest::newRow("Esc") << 2 << false << -1;
    }
    void choiceBoxAnswersItsItemOrNothing()
    {
        QFETCH(int, item);
        QFETCH(bool, pressOk);
        QFETCH(int, answer);
        bool ran = false;
        WhenShown(
            [&](QWidget* box) {
                if (item >= 0) {
                    QRadioButton* button =
                        Control<QGroupBox>(box, "StartUpRadio")->findChildren<QRadioButton*>().at(item);
                    // Aims at the round indicator near the left edge rather than at the middle of
                    // the button, which may lie beyond its text.
                    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
                }
                if (pressOk)
                    QTest::mouseClick(Control<QPushButton>(box, "OKButton"), Qt::LeftButton);
                else
                    QTest::keyClick(box, Qt::Key_Escape);
            },
            ran);
        // Blocks until the queued part has pressed OK or Esc.
        const std::optional<int> chosen = StartChoiceDialog::Choose(QStringLiteral("beta 2.62"));
        QVERIFY(ran);
        // The fallback of -1 cannot be mistaken for an item, as those run from 0 to 2.
        QCOMPARE(chosen.value_or(-1), answer);
    }

    void browserFollowsTheDirectoryAndTheDrive()
    {
        TempDirectory directory;
        // The file is there for its folder: the tree needs a subdirectory to click on.
        directory.Write("Missions/keep.txt", "");
        const QString start = Native(directory.Path());
        const QString missions = Native(directory.File("Missions"));
        bool ran = false;
        // Filled in by the user's part, because the final directory depends on how many drives the
        // machine has, and compared once Browse has returned.
        QString expected;
        WhenShown(
            [&](QWidget* browser) {
                QCOMPARE(browser->windowTitle(), QStringLiteral("Browse"));
                QLabel* label = Control<QLabel>(browser, "Label1");
                QCOMPARE(label->text(), start);
                QComboBox* drives = Control<QComboBox>(browser, "DriveComboBox1");
                QCOMPARE(drives->currentText(), QStorageInfo(start).rootPath());

                // A click on a directory of the tree shows it in the label.
                auto* tree = Control<QTreeView>(browser, "DirectoryListBox1");
                auto* files = qobject_cast<QFileSystemModel*>(tree->model());
                // The file system model reads directories in the background, so the row may have
                // no rectangle yet; clicking before it has one would miss. The model is asked with
                // forward slashes, hence the conversion back from the native form.
                QTRY_VERIFY(!tree->visualRect(files->index(QDir::fromNativeSeparators(missions))).isEmpty());
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                                  tree->visualRect(files->index(QDir::fromNativeSeparators(missions))).center());
                QCOMPARE(label->text(), missions);

                // Choosing another drive shows its root; with a single drive the key
                // changes nothing.
                drives->setFocus();
                // Picks the key that leads away from the current drive. With three drives, End
                // goes from index 0 to 2, and Home goes from 1 or 2 to 0. With one drive the index
                // is 0 and End stays there.
                QTest::keyClick(drives, drives->currentIndex() == 0 ? Qt::Key_End : Qt::Key_Home);
                expected = missions;
                if (drives->count() > 1) {
                    // Read after the key press, so this is the newly chosen drive, and it replaces
                    // the clicked folder as the expected answer.
                    expected = QDir::toNativeSeparators(drives->currentText());
                    QCOMPARE(label->text(), expected);
                }
                QTest::mouseClick(Control<QPushButton>(browser, "OkBtn"), Qt::LeftButton);
            },
            ran);
        const std::optional<QString> chosen = DirectoryBrowser::Browse(nullptr, start);
        QVERIFY(ran);
        QCOMPARE(chosen.value_or(QString()), expected);
    }

    // The keys start in the tree, whose top row is the drive's root even when the drive
    // has no folder; the drive box offers no pseudo file system.
    void browserStartsInTheTreeOnTheDrivesRoot()
    {
        TempDirectory directory;
        bool ran = false;
        WhenShown(
            [&](QWidget* browser) {
                auto* tree = Control<QTreeView>(browser, "DirectoryListBox1");
                QCOMPARE(QApplication::focusWidget(), tree);
                auto* files = qobject_cast<QFileSystemModel*>(tree->model());
                const QString root = QStorageInfo(QString::fromStdString(directory.Path())).rootPath();
                const QModelIndex rootRow = files->index(root);
                // The view is rooted one level above the drive's root, because a tree view does
                // not show its root index as a row.
                QCOMPARE(tree->rootIndex(), rootRow.parent());
                QTRY_VERIFY(!tree->visualRect(rootRow).isEmpty());
                // At that level the other drives would be siblings of the root, so they must be
                // hidden. If the root is row 0 of three, rows 1 and 2 are hidden and row 0 is not.
                for (int row = 0; row < files->rowCount(tree->rootIndex()); ++row)
                    QCOMPARE(tree->isRowHidden(row, tree->rootIndex()), row != rootRow.row());
                QComboBox* drives = Control<QComboBox>(browser, "DriveComboBox1");
                // Compared by prefix, so mounts below these directories are ruled out as well.
                for (int item = 0; item < drives->count(); ++item)
                    for (const char* machine : {"/proc", "/sys", "/dev", "/run/user"})
                        QVERIFY(!drives->itemText(item).startsWith(QLatin1String(machine)));
                // Closes the dialog so that Browse returns; its answer does not matter here.
                QTest::keyClick(browser, Qt::Key_Escape);
            },
            ran);
        DirectoryBrowser::Browse(nullptr, QString::fromStdString(directory.Path()));
        QVERIFY(ran);
    }

    // A start that does not exist leaves the browser in the current directory.
    void browserClosedWithoutOkAnswersNothing()
    {
        bool ran = false;
        WhenShown(
            [](QWidget* browser) {
                QCOMPARE(Control<QLabel>(browser, "Label1")->text(), QDir::toNativeSeparators(QDir::currentPath()));
                QTest::keyClick(browser, Qt::Key_Escape);
            },
            ran);
        // Esc gives an empty optional, which differs from an optional holding an empty path.
        QCOMPARE(DirectoryBrowser::Browse(nullptr, QStringLiteral("/no/such/directory")), std::optional<QString>());
        QVERIFY(ran);
    }

    void aboutBoxShowsPictureNameAndVersion()
    {
        AboutBox about(QStringLiteral("beta 2.62"));
        QCOMPARE(about.windowTitle(), QStringLiteral("About"));
        QTabWidget* pages = Control<QTabWidget>(&about, "Notebook");
        QCOMPARE(pages->tabText(0), QStringLiteral("Version"));
        // The search starts at the first page instead of the dialog, so the test also fails if the
        // label sits on another page.
        QLabel* name = Control<QLabel>(pages->widget(0), "ProductName");
        QCOMPARE(name->text(), QStringLiteral("Norvik"));
        QVERIFY(name->font().bold());
        QCOMPARE(Control<QLabel>(pages->widget(0), "VersionLab")->text(), QStringLiteral("beta 2.62"));
        // The size is that of the picture itself, not of the label around it.
        QCOMPARE(Control<QLabel>(pages->widget(0), "ProgramIcon")->pixmap().size(), QSize(35, 35));
    }
};

QTEST_MAIN(SmallDialogsTest)
#include "SmallDialogsTest.moc"
