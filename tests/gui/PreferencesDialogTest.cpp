/*
 * Drives the Preferences dialog with simulated clicks and keys, and checks what its controls show
 * and what lands in the Settings object it was given. The tables pair control names with captions
 * and Settings members, so one loop can check a whole kind of control. A test builds the settings,
 * a prompts double with scripted browse answers and the dialog over both, then opens it and waits
 * until it is active, because the controls are loaded at that moment. Edits stay in the controls
 * until OK; comparing whole Settings objects afterwards catches a field that changed by mistake as
 * well as one that did not change.
 */
#include "dialogs/PreferencesDialog.h"
#include "RecordingPrompts.h"
#include "TempDirectory.h"
#include "app/StartUp.h"
#include "model/NameTables.h"
#include "model/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <iterator>

using namespace norvik;

// Lets a whole Settings object be a column of a QtTest data table. The macro must stand at global
// scope and before the first addColumn<Settings>.
Q_DECLARE_METATYPE(norvik::Settings)

namespace {

// Ties a check box to its setting. The member pointer lets one loop read or flip the field in
// whichever Settings object is at hand.
struct CheckCase {
    const char* Name;
    const char* Caption;
    bool Settings::*Field;
};
// The hidden boxes come last.
const CheckCase Checks[] = {
    {"ConfDeletesChk", "Confirm before deleting", &Settings::ConfirmDeletes},
    {"Centering", "Centre Map to new selections", &Settings::Centre},
    {"GhostMapChk", "'Ghost' Names on Map", &Settings::GhostText},
    {"LimitShrinkChk", "Minimum wireframe size", &Settings::LimitShrink},
    {"NamesOnChk", "Names on", &Settings::DefaultName},
    {"DefaultPalletOnChk", "Palette on", &Settings::DefaultPallet},
    {"DefaultOptionsOnChk", "Options on", &Settings::DefaultOptions},
    {"DefaultFGListOnChk", "FG List on", &Settings::DefaultFGList},
    {"DefaultHypOnChk", "Link Hyperspace point", &Settings::DefaultHyp},
    {"ConfMapCloseChk", "Confirm Map Close", &Settings::ConfirmClose},
    {"DefaultWPtimesChk", "WP times on", &Settings::DefaultWPtime},
    {"DefaultWPdistancesChk", "WP distances on", &Settings::DefaultWPdist},
};
// Index in Checks of the first box that must be hidden: rows 0 to 8 are shown, rows 9 to 11 are
// not. A row added or removed before this point has to move the number too.
constexpr int FirstHiddenCheck = 9;

// Ties a radio group to its setting. Items stand in button order, since a button's position is the
// number compared with the setting.
struct RadioCase {
    const char* Name;
    const char* Caption;
    QStringList Items;
    // The choice settings have different enum types, so no single member pointer type would fit
    // them all; Get yields a value that compares with the button's position.
    ChoiceField Field;
};
// Captions are compared exactly, so the blank at the end of "Default WPs " counts.
const RadioCase Radios[] = {
    {"OpenWithRadio",
     "Open program with:",
     {"Choice Box", "Blank Mission", "Open File Dialogue", "Last Used File"},
     ChoiceOf<&Settings::OpenProgWith>},
    {"Win95Radio", "X-Wing Version", {"DOS", "Windows 95"}, ChoiceOf<&Settings::XWVersion>},
    {"AutoCtrGrp",
     "When changing View:",
     {"Centre Map", "Centre on current FG", "Zero vertical axis", "No Adjustment"},
     ChoiceOf<&Settings::AutoCtr>},
    {"WPsDefaultRadio", "Default WPs ", {"WPs off", "All WPs on", "Curr WPs only"}, ChoiceOf<&Settings::DefaultWPs>},
    {"FlyLaunchRadio", "Start the game with:", {"DOSBox", "Own command line"}, ChoiceOf<&Settings::FlyLaunch>},
};

// A directory setting with the label that shows it and the button that browses for it.
struct DirectoryCase {
    const char* Label;
    const char* Button;
    std::string Settings::*Field;
};
// The three rows of the Directories page. Settings::XW is also shown and browsed for on the Game
// page, through controls that are not listed here.
const DirectoryCase Directories[] = {
    {"StartDirLab", "StartDirBrwsBut", &Settings::Missions},
    {"XvTDirLab", "XvTBrwsBut", &Settings::XW},
    {"ProgDirLab", "ProgDirBrwsBut", &Settings::NORVIK},
};

// The position in this list is the value of Settings::DefaultShip: 4 is "TIE Fighter" and 18 is
// "B-Wing".
const std::vector<std::string> ShipList = ToStrings(BuiltInShipNames);

// Every setting away from its default, so that a control left at its own default shows.
Settings Changed()
{
    Settings settings;
    settings.Missions = "/games/missions";
    settings.XW = "/games/xwing";
    settings.NORVIK = "/opt/n\xC3\xB8rvik"; // the file system's own bytes, not Latin-1
    // Flipping against the default works whichever way a box starts, and a new row in Checks is
    // covered without a change here.
    for (const CheckCase& check : Checks)
        settings.*check.Field = !(settings.*check.Field);
    settings.OpenProgWith = StartUpAction::OpenFileDialog;
    settings.XWVersion = GameEdition::Dos;
    settings.AutoCtr = ViewChangeRule::CentreOnCurrentFG;
    settings.DefaultWPs = OpeningWaypoints::Current;
    // The loading test expects these two numbers to show as "B-Wing" and "Top Ace"; 4 is the last
    // of the five AI levels, so one step up gives 3.
    settings.DefaultShip = 18;
    settings.DefaultAI = 4;
    settings.FlySlot = "MISSION/B1M1FY.XWI";
    settings.FlyLaunch = GameLaunch::OwnCommand;
    settings.FlyCommand = "wine \"%d/XWING95.EXE\" --fly %f";
    return settings;
}

// Finds a control by object name at any depth below the dialog. A missing name or a wrong type
// ends the whole test program through qFatal, so callers use the result without a null check.
template <typename T> T* Control(QWidget* dialog, const char* name)
{
    T* control = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!control)
        qFatal("no control %s", name);
    return control;
}

// Position of the checked button within its group, counted in findChildren order, which is also
// the order of RadioCase::Items. Returns -1 when no button is checked, as happens when the stored
// value has no button.
int CheckedItem(QWidget* dialog, const char* group)
{
    const QList<QRadioButton*> buttons = Control<QGroupBox>(dialog, group)->findChildren<QRadioButton*>();
    for (int item = 0; item < buttons.size(); ++item)
        if (buttons[item]->isChecked())
            return item;
    return -1;
}

// A click on the box or button itself, not on the empty rest of its row.
void Tick(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); }

// Brings a page to the front by clicking its tab, as a user would. This has to come before a click
// on a control of that page; a title that matches no tab leaves the page as it is.
void ShowPage(QWidget* dialog, const QString& title)
{
    QTabBar* tabs = Control<QTabWidget>(dialog, "Notebook")->tabBar();
    for (int tab = 0; tab < tabs->count(); ++tab)
        if (tabs->tabText(tab) == title)
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
}

// The real browser takes the activation away from Preferences, and the window system
// gives it back when the browser closes; this double does the same around the scripted
// answer.
class ModalBrowsePrompts : public RecordingPrompts {
public:
    std::optional<std::string> BrowseDirectory(const std::string& startDirectory) override
    {
        // Taken before the browser opens, because afterwards the active window is the browser
        // itself.
        QWidget* preferences = QApplication::activeWindow();
        QDialog browser;
        // The timer fires inside the event loop of exec, so the browser is accepted only once it
        // has really become active and Preferences has lost the activation.
        QTimer::singleShot(0, &browser, [&browser] {
            if (QTest::qWaitForWindowActive(&browser))
                browser.accept();
        });
        browser.exec();
        // This only asks the window system for the activation, which may arrive later; tests that
        // need it wait for the dialog to be active again.
        if (preferences)
            preferences->activateWindow();
        return RecordingPrompts::BrowseDirectory(startDirectory);
    }
};

} // namespace

// Each slot builds its own settings, prompts and dialog, so the tests share no changing state and
// can run in any order.
class PreferencesDialogTest : public QObject {
    Q_OBJECT

    static void Open(PreferencesDialog& dialog)
    {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }

private slots:
    void controlsCarryTheirCaptionsAndItems()
    {
        Settings settings;
        RecordingPrompts prompts;
        PreferencesDialog dialog(settings, ShipList, prompts);
        Open(dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
        QTabWidget* pages = Control<QTabWidget>(&dialog, "Notebook");
        QCOMPARE(pages->count(), 4);
        // Joining the four titles checks their texts and their order in one comparison.
        QCOMPARE(pages->tabText(0) + pages->tabText(1) + pages->tabText(2) + pages->tabText(3),
                 QStringLiteral("OptionsDirectoriesMapGame"));
        QCOMPARE(QApplication::focusWidget(), Control<QPushButton>(&dialog, "OKButton"));

        for (int check = 0; check < int(std::size(Checks)); ++check) {
            QCheckBox* box = Control<QCheckBox>(&dialog, Checks[check].Name);
            QCOMPARE(box->text(), QString::fromLatin1(Checks[check].Caption));
            // isHidden tells whether the box itself was hidden. isVisible would also be false for
            // an ordinary box on a page that is not in front.
            QCOMPARE(box->isHidden(), check >= FirstHiddenCheck);
        }
        // This box has no row in Checks, so its caption, closing blank included, and its hidden
        // state are checked separately.
        QCOMPARE(Control<QCheckBox>(&dialog, "InvertYCheck")->text(), QStringLiteral("Invert Y axis in X-Y view "));
        QVERIFY(Control<QCheckBox>(&dialog, "InvertYCheck")->isHidden());

        for (const RadioCase& radio : Radios) {
            QGroupBox* group = Control<QGroupBox>(&dialog, radio.Name);
            QCOMPARE(group->title(), QString::fromLatin1(radio.Caption));
            QStringList items;
            for (QRadioButton* button : group->findChildren<QRadioButton*>())
                items.append(button->text());
            QCOMPARE(items, radio.Items);
        }

        QComboBox* ships = Control<QComboBox>(&dialog, "DefaultShipBox");
        QCOMPARE(ships->count(), int(ShipList.size()));
        QCOMPARE(ships->itemText(4), QStringLiteral("TIE Fighter"));
        QComboBox* ai = Control<QComboBox>(&dialog, "DefaultAIBox");
        QCOMPARE(ai->count(), 5);
        QCOMPARE(ai->itemText(0) + ai->itemText(4), QStringLiteral("RookieTop Ace"));
        for (const DirectoryCase& directory : Directories)
            QCOMPARE(Control<QPushButton>(&dialog, directory.Button)->text(), QStringLiteral("Browse"));
    }

    void firstActivationLoadsEveryControl()
    {
        Settings settings = Changed();
        // The dialog works on settings itself, so a copy is needed to show at the end that loading
        // defined directories changes nothing.
        const Settings stored = settings;
        RecordingPrompts prompts;
        PreferencesDialog dialog(settings, ShipList, prompts);
        Open(dialog);
        for (const CheckCase& check : Checks)
            QCOMPARE(Control<QCheckBox>(&dialog, check.Name)->isChecked(), stored.*check.Field);
        for (const RadioCase& radio : Radios)
            QCOMPARE(CheckedItem(&dialog, radio.Name), radio.Field.Get(stored));
        QCOMPARE(Control<QComboBox>(&dialog, "DefaultShipBox")->currentText(), QStringLiteral("B-Wing"));
        QCOMPARE(Control<QComboBox>(&dialog, "DefaultAIBox")->currentText(), QStringLiteral("Top Ace"));
        // fromStdString reads the bytes as UTF-8, so this also covers the directory with the
        // non-ASCII letter.
        for (const DirectoryCase& directory : Directories)
            QCOMPARE(Control<QLabel>(&dialog, directory.Label)->text(),
                     QString::fromStdString(stored.*directory.Field));
        QCOMPARE(settings, stored);
    }

    // A first run: the labels keep "Undefined" while the settings hold the drive root.
    void undefinedDirectoriesBecomeTheDriveRootInMemory()
    {
        Settings settings;
        // One defined directory among two undefined ones: it must stay while the others are
        // replaced.
        settings.XW = "/games/xwing";
        RecordingPrompts prompts;
        PreferencesDialog dialog(settings, ShipList, prompts);
        Open(dialog);
        QCOMPARE(Control<QLabel>(&dialog, "StartDirLab")->text(), QStringLiteral("Undefined"));
        QCOMPARE(settings.Missions, DriveRootStandIn(false));
        QCOMPARE(settings.XW, std::string("/games/xwing"));
        QCOMPARE(settings.NORVIK, DriveRootStandIn(false));
        // Closing without OK does not take the replacement back.
        dialog.close();
        QCOMPARE(settings.NORVIK, DriveRootStandIn(false));
    }

    // In the first-run row, activation replaces the undefined directories in memory, yet after OK
    // the settings must equal Settings{} again: the labels still hold the old text, and OK stores
    // what they show.
    void okWithoutChangesStoresEveryValue_data()
    {
        QTest::addColumn<Settings>("start");
        QTest::newRow("first run") << Settings{};
        QTest::newRow("every setting changed") << Changed();
    }
    void okWithoutChangesStoresEveryValue()
    {
        QFETCH(Settings, start);
        Settings settings = start;
        RecordingPrompts prompts;
        PreferencesDialog dialog(settings, ShipList, prompts);
        Open(dialog);
        QTest::mouseClick(Control<QPushButton>(&dialog, "OKButton"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(settings, start);
    }

    // The same edits, then OK, Esc or the window's close.
    void onlyOkStoresTheEdits_data()
    {
        // The number picks the branch that closes the dialog: 0 clicks OK, 1 presses Esc, and 2
        // calls close.
        QTest::addColumn<int>("closing");
        QTest::addColumn<bool>("stored");
        QTest::newRow("OK") << 0 << true;
        QTest::newRow("Esc") << 1 << false;
        QTest::newRow("system menu") << 2 << false;
    }
    void onlyOkStoresTheEdits()
    {
        QFETCH(int, closing);
        QFETCH(bool, stored);
        Settings settings = Changed();
        const Settings before = settings;
        RecordingPrompts prompts;
        PreferencesDialog dialog(settings, ShipList, prompts);
        Open(dialog);
        Tick(Control<QCheckBox>(&dialog, "ConfDeletesChk"));
        // Button 3 is "Last Used File". The Options page is in front when the dialog opens, so no
        // page change is needed yet.
        Tick(Control<QGroupBox>(&dialog, "OpenWithRadio")->findChildren<QRadioButton*>().at(3));
        QComboBox* ai = Control<QComboBox>(&dialog, "DefaultAIBox");
        ai->setFocus();
        // One step up from AI level 4 gives 3, the value expected below.
        QTest::keyClick(ai, Qt::Key_Up);
        ShowPage(&dialog, QStringLiteral("Map"));
        Tick(Control<QCheckBox>(&dialog, "DefaultHypOnChk"));
        Tick(Control<QGroupBox>(&dialog, "AutoCtrGrp")->findChildren<QRadioButton*>().at(0));

        if (closing == 0)
            QTest::mouseClick(Control<QPushButton>(&dialog, "OKButton"), Qt::LeftButton);
        else if (closing == 1)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result() == QDialog::Accepted, stored);

        // Built from the copy taken before the dialog opened, with just the five edited fields
        // changed, so a stray write to another field fails the comparison too.
        Settings edited = before;
        edited.ConfirmDeletes = !before.ConfirmDeletes;
        edited.OpenProgWith = StartUpAction::LastUsedFile;
        edited.DefaultAI = 3;
        edited.DefaultHyp = !before.DefaultHyp;
        edited.AutoCtr = ViewChangeRule::CentreMap;
        QCOMPARE(settings, stored ? edited : before);
    }

    void aTickSurvivesTheBrowserAndTheLabelTakesTheDirectory()
    {
        Settings settings = Changed();
        ModalBrowsePrompts prompts;
        // Answers are used in order: the first browse picks a directory, the second is cancelled.
        prompts.BrowsePaths = {std::string("/games/other"), std::nullopt};
        PreferencesDialog dialog(settings, ShipList, prompts);
        Open(dialog);
        ShowPage(&dialog, QStringLiteral("Map"));
        QCheckBox* ghost = Control<QCheckBox>(&dialog, "GhostMapChk");
        Tick(ghost);
        ShowPage(&dialog, QStringLiteral("Directories"));
        QTest::mouseClick(Control<QPushButton>(&dialog, "XvTBrwsBut"), Qt::LeftButton);
        // The dialog is now activated a second time. If that loaded the controls again, the tick
        // made on the Map page would be lost, which the next check would show.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(ghost->isChecked(), !Changed().GhostText);
        QCOMPARE(Control<QLabel>(&dialog, "XvTDirLab")->text(), QStringLiteral("/games/other"));
        // The label already shows the new directory, but the setting keeps the old one until OK.
        QCOMPARE(settings.XW, std::string("/games/xwing"));

        // A browser closed without OK leaves its label alone.
        QTest::mouseClick(Control<QPushButton>(&dialog, "ProgDirBrwsBut"), Qt::LeftButton);
        QCOMPARE(Control<QLabel>(&dialog, "ProgDirLab")->text(), QStringLiteral("/opt/n\u00F8rvik"));
        // The browser starts from the directory held for that button, passed on as the original
        // bytes rather than the text of the label.
        QCOMPARE(prompts.Texts("browse"), (std::vector<std::string>{"/games/xwing", Changed().NORVIK}));

        QTest::mouseClick(Control<QPushButton>(&dialog, "OKButton"), Qt::LeftButton);
        QCOMPARE(settings.XW, std::string("/games/other"));
        QCOMPARE(settings.GhostText, !Changed().GhostText);
    }

    // First run: after browsing for one directory the other two labels show what their
    // settings now hold, so OK stores three directories and Preferences does not come back.
    void browsingOnAFirstRunShowsTheOtherDirectoriesAsHeld()
    {
        Settings settings;
        RecordingPrompts prompts;
        prompts.BrowsePaths = {std::string("/games/missions")};
        PreferencesDialog dialog(settings, ShipList, prompts);
        Open(dialog);
        ShowPage(&dialog, QStringLiteral("Directories"));
        QTest::mouseClick(Control<QPushButton>(&dialog, "StartDirBrwsBut"), Qt::LeftButton);
        const QString home = QString::fromStdString(DriveRootStandIn(false));
        QCOMPARE(Control<QLabel>(&dialog, "StartDirLab")->text(), QStringLiteral("/games/missions"));
        // Both labels read "Undefined" before the browse. Had they kept that text, OK would have
        // written it over the drive root in the settings.
        QCOMPARE(Control<QLabel>(&dialog, "XvTDirLab")->text(), home);
        QCOMPARE(Control<QLabel>(&dialog, "ProgDirLab")->text(), home);
        QTest::mouseClick(Control<QPushButton>(&dialog, "OKButton"), Qt::LeftButton);
        QCOMPARE(settings.Missions, std::string("/games/missions"));
        QCOMPARE(settings.XW, DriveRootStandIn(false));
        QCOMPARE(settings.NORVIK, DriveRootStandIn(false));
    }

    // The replacement happens on the button, whatever the dialog's result.
    void theOtherGamesTreeBrowsesFromTheDriveRoot()
    {
        Settings settings = Changed();
        settings.Missions = "C:\\Games\\BalanceOfPower\\Missions";
        RecordingPrompts prompts;
        // The browse is cancelled, so whatever changes in the settings comes from pressing the
        // button and not from an answer.
        prompts.BrowsePaths = {std::nullopt};
        PreferencesDialog dialog(settings, ShipList, prompts);
        Open(dialog);
        ShowPage(&dialog, QStringLiteral("Directories"));
        QTest::mouseClick(Control<QPushButton>(&dialog, "StartDirBrwsBut"), Qt::LeftButton);
        QCOMPARE(prompts.Texts("browse"), std::vector<std::string>{DriveRootStandIn(true)});
        // The label keeps the old path although the setting behind it has already been replaced.
        QCOMPARE(Control<QLabel>(&dialog, "StartDirLab")->text(),
                 QStringLiteral("C:\\Games\\BalanceOfPower\\Missions"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Esc drops edits in the controls, but the replacement was written straight to the
        // settings and stays.
        QCOMPARE(settings.Missions, DriveRootStandIn(true));
    }

    // The game page offers the game folder's missions, upper case kept, those of its folders
    // too; browsing there changes the X-wing directory and the list follows.
    void theGamePageChoosesASlotOfTheGameFolderAndHowToStart()
    {
        TempDirectory game;
        // Of these five files three must be offered: the .BRF and the .EXE are left out, while
        // "tour2.xwi" counts despite its lower-case ending.
        for (const char* file : {"B1M1FY.XWI", "B1M1FY.BRF", "MISSION/HISTORY1.XWI", "MISSION/tour2.xwi", "XWING.EXE"})
            game.Write(file, "x");
        Settings settings = Changed();
        // With no slot stored and no missions found in the old folder, the box starts empty, so
        // the items seen later come from the browse.
        settings.FlySlot.clear();
        ModalBrowsePrompts prompts;
        prompts.BrowsePaths = {game.Path()};
        PreferencesDialog dialog(settings, ShipList, prompts);
        Open(dialog);
        ShowPage(&dialog, QStringLiteral("Game"));
        QLabel* folder = Control<QLabel>(&dialog, "GameDirLab");
        QComboBox* slot = Control<QComboBox>(&dialog, "FlySlotBox");
        QCOMPARE(folder->text(), QStringLiteral("/games/xwing"));
        QCOMPARE(slot->count(), 0);

        QTest::mouseClick(Control<QPushButton>(&dialog, "GameDirBrwsBut"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(folder->text(), QString::fromStdString(game.Path()));
        // The Game and Directories pages show the same setting, so a browse on one has to update
        // the label on the other.
        QCOMPARE(Control<QLabel>(&dialog, "XvTDirLab")->text(), QString::fromStdString(game.Path()));
        QStringList offered;
        for (int item = 0; item < slot->count(); ++item)
            offered << slot->itemText(item);
        QCOMPARE(offered, (QStringList{"B1M1FY.XWI", "MISSION/HISTORY1.XWI", "MISSION/tour2.xwi"}));

        slot->setFocus();
        // Nothing is selected after the browse, so the first Down goes from -1 to item 0 and the
        // second to item 1, "MISSION/HISTORY1.XWI".
        QTest::keyClick(slot, Qt::Key_Down);
        QTest::keyClick(slot, Qt::Key_Down);
        Tick(Control<QGroupBox>(&dialog, "FlyLaunchRadio")->findChildren<QRadioButton*>().at(0));
        QLineEdit* command = Control<QLineEdit>(&dialog, "FlyCommandEd");
        QCOMPARE(command->text(), QString::fromStdString(Changed().FlyCommand));
        // keyClicks types into the text that is there, so the old command has to go first.
        command->clear();
        QTest::keyClicks(command, QStringLiteral("dosbox-x %f"));
        QTest::mouseClick(Control<QPushButton>(&dialog, "OKButton"), Qt::LeftButton);

        // The fields not named here must come through OK as Changed() set them.
        Settings expected = Changed();
        expected.XW = game.Path();
        expected.FlySlot = "MISSION/HISTORY1.XWI";
        expected.FlyLaunch = GameLaunch::DosBox;
        expected.FlyCommand = "dosbox-x %f";
        QCOMPARE(settings, expected);
    }

    void anIndexNoControlCanShowIsKept()
    {
        Settings settings = Changed();
        // Four values without a matching item: 7 is past the four buttons, -2 is negative, 40 is
        // past the ship names, and 5 is one past the last AI level, 4.
        settings.OpenProgWith = static_cast<StartUpAction>(7);
        settings.AutoCtr = static_cast<ViewChangeRule>(-2);
        settings.DefaultShip = 40;
        settings.DefaultAI = 5;
        const Settings start = settings;
        RecordingPrompts prompts;
        PreferencesDialog dialog(settings, ShipList, prompts);
        Open(dialog);
        QCOMPARE(CheckedItem(&dialog, "OpenWithRadio"), -1);
        QCOMPARE(CheckedItem(&dialog, "AutoCtrGrp"), -1);
        QCOMPARE(Control<QComboBox>(&dialog, "DefaultShipBox")->currentIndex(), -1);
        QCOMPARE(Control<QComboBox>(&dialog, "DefaultAIBox")->currentIndex(), -1);
        QTest::mouseClick(Control<QPushButton>(&dialog, "OKButton"), Qt::LeftButton);
        // A control with nothing selected must leave its setting alone on OK; storing its -1 would
        // destroy the value that was there.
        QCOMPARE(settings, start);
    }
};

// Supplies main with a QApplication, which widgets need. The .moc include has to follow because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PreferencesDialogTest)
#include "PreferencesDialogTest.moc"
