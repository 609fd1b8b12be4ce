/*
 * Shows the settings in four tabbed pages and writes them back when the user presses OK. The page
 * functions build the controls from the tables in PrefControls and record each bound control with
 * its Settings member in a list of bindings. The first showing loads the controls through those
 * lists, and OK stores through the same lists, so a new table entry needs no extra load or store
 * code. Directories live in their labels until OK, and the Game page mirrors the X-wing
 * directory's label.
 */
#include "dialogs/PreferencesDialog.h"

#include "dialogs/PrefControls.h"
#include "flight/GameSlots.h"
#include "model/MissionCommands.h"
#include "model/NameTables.h"
#include "seams/Prompts.h"
#include "widgets/ControlHelpers.h"
#include "widgets/Latin1Text.h"
#include "widgets/QtPrompts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace norvik {

namespace {

constexpr int DesignedWidth = 477;
constexpr int DesignedHeight = 377;

// A directory label shows the path as the file system names it and keeps the setting's
// bytes as they were, so OK gives back exactly what was loaded or browsed.
constexpr const char* DirectoryBytes = "directoryBytes";

void ShowDirectory(QLabel* label, const std::string& directory)
{
    // The bytes travel in a property beside the text, because turning the shown text back into a
    // path might not give the same bytes.
    label->setProperty(DirectoryBytes, QByteArray::fromStdString(directory));
    label->setText(QtPrompts::PathToQt(directory));
}

// A label that was never filled has no such property and gives an empty string.
std::string ShownDirectory(const QLabel* label) { return label->property(DirectoryBytes).toByteArray().toStdString(); }

} // namespace

// Keeps references to the settings and the prompts, so both must outlive the dialog. The controls
// hold no settings yet; those are loaded at the first showing.
PreferencesDialog::PreferencesDialog(Settings& settings, const std::vector<std::string>& shipNames, Prompts& prompts,
                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      settings_(settings), prompts_(prompts), OKButton(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("TPrefForm"));
    setWindowTitle(QStringLiteral("Preferences"));

    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("Notebook"));
    // The pages are made without a parent, and the tab widget takes ownership of each as it is
    // added.
    pages->addTab(OptionsPage(shipNames), QStringLiteral("Options"));
    pages->addTab(DirectoriesPage(), QStringLiteral("Directories"));
    pages->addTab(MapPage(), QStringLiteral("Map"));
    pages->addTab(GamePage(), QStringLiteral("Game"));

    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &PreferencesDialog::OKButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(OKButton, 0, Qt::AlignRight);
    resize(DesignedWidth, DesignedHeight);
    OKButton->setFocus();
}

bool PreferencesDialog::Edit(Settings& settings, const std::vector<std::string>& shipNames, Prompts& prompts,
                             QWidget* parent)
{
    PreferencesDialog dialog(settings, shipNames, prompts, parent);
    // True means that OK was pressed and the settings were stored. After false the settings may
    // still differ from before, since the first showing replaces undefined directories in them.
    return dialog.exec() == QDialog::Accepted;
}

QWidget* PreferencesDialog::OptionsPage(const std::vector<std::string>& shipNames)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("OptionsPage"));
    auto* layout = new QGridLayout(page);

    auto* checks = new QVBoxLayout;
    AddChecks(page, checks, OptionsChecks);
    layout->addLayout(checks, 0, 0, 1, 2);
    layout->addWidget(RadioGroup(OpenWithSetting), 1, 0);

    auto* defaultFG = new QGroupBox(QStringLiteral("Default New FG"), page);
    auto* form = new QFormLayout(defaultFG);
    const std::vector<std::string> aiNames = ToStrings(AINames);
    // Runs parallel to DefaultFGLists, entry 0 for ships and entry 1 for A.I. levels. A list added
    // to that table needs an entry here too, or the loop reads past the end.
    const std::vector<std::string>* listItems[] = {&shipNames, &aiNames};
    for (std::size_t list = 0; list < DefaultFGLists.size(); ++list) {
        const ListSetting& setting = DefaultFGLists[list];
        QComboBox* box = MakeChoice(ToQt(setting.Name), defaultFG);
        SetItems(box, *listItems[list], -1);
        form->addRow(ToQt(setting.Label), box);
        // Remembers which member the box edits; its index is set later by LoadPrefControls.
        lists_.push_back({box, setting.Field});
    }
    layout->addWidget(defaultFG, 1, 1, Qt::AlignTop);
    layout->addWidget(RadioGroup(VersionSetting), 2, 0);
    layout->setRowStretch(3, 1);
    return page;
}

QWidget* PreferencesDialog::DirectoriesPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DirectoriesPage"));
    auto* layout = new QGridLayout(page);
    // Each setting takes two rows, a heading and then the label with its button. Three settings
    // fill rows 0 to 5, which leaves row 6 to take up the spare height.
    int row = 0;
    for (const DirectorySetting& setting : DirectorySettings) {
        layout->addWidget(new QLabel(ToQt(setting.Heading), page), row++, 0, 1, 2);
        auto* label = new QLabel(page);
        label->setObjectName(ToQt(setting.Label));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // A long path must not widen the dialog.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto* button = new QPushButton(QStringLiteral("Browse"), page);
        button->setObjectName(ToQt(setting.Button));
        layout->addWidget(label, row, 0);
        layout->addWidget(button, row++, 1);
        const DirectoryBinding binding{label, setting.Field};
        directories_.push_back(binding);
        // The binding is captured by value, so the handler stays valid when a later push_back
        // moves the list's elements.
        connect(button, &QPushButton::clicked, this, [this, binding] { BrowseForDirectory(binding); });
    }
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(row, 1);
    return page;
}

QWidget* PreferencesDialog::MapPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("MapPage"));
    auto* left = new QVBoxLayout;
    // The boxes get the page as parent directly, because this layout is not attached to the page
    // until the end.
    AddChecks(page, left, MapChecks);
    for (const RadioGroupSetting& setting : MapRadioGroups)
        left->addWidget(RadioGroup(setting));
    left->addStretch();

    auto* mapState = new QGroupBox(QStringLiteral("Default Map state"), page);
    auto* stateChecks = new QVBoxLayout(mapState);
    AddChecks(mapState, stateChecks, MapStateChecks);
    auto* right = new QVBoxLayout;
    right->addWidget(mapState);
    // Carried through unchanged; not offered to the user.
    AddChecks(page, right, HiddenMapChecks, false);
    right->addStretch();

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left);
    layout->addLayout(right);
    return page;
}

QWidget* PreferencesDialog::GamePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("GamePage"));
    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("The game's folder (your X-wing directory):"), page), 0, 0, 1, 2);
    // Only a mirror of the X-wing label on the Directories page: it has no binding of its own, and
    // OK never reads it.
    GameDirLab = new QLabel(page);
    GameDirLab->setObjectName(QStringLiteral("GameDirLab"));
    GameDirLab->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    GameDirLab->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* browse = new QPushButton(QStringLiteral("Browse"), page);
    browse->setObjectName(QStringLiteral("GameDirBrwsBut"));
    // The binding is looked up at the click, so this button changes the same label as the one on
    // the Directories page.
    connect(browse, &QPushButton::clicked, this, [this] { BrowseForDirectory(GameFolderBinding()); });
    layout->addWidget(GameDirLab, 1, 0);
    layout->addWidget(browse, 1, 1);

    layout->addWidget(new QLabel(ToQt(SlotSetting.Label), page), 2, 0, 1, 2);
    FlySlotBox = MakeChoice(ToQt(SlotSetting.Name), page);
    layout->addWidget(FlySlotBox, 3, 0, 1, 2);
    layout->addWidget(RadioGroup(LaunchSetting), 4, 0, 1, 2);
    layout->addWidget(new QLabel(ToQt(CommandSetting.Label), page), 5, 0, 1, 2);
    FlyCommandEd = new QLineEdit(page);
    FlyCommandEd->setObjectName(ToQt(CommandSetting.Name));
    // Placeholder text shows only while the field is empty and is not part of its text, so an
    // untouched field stores an empty command.
    FlyCommandEd->setPlaceholderText(QStringLiteral("wine %d/XWING95.EXE"));
    layout->addWidget(FlyCommandEd, 6, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(7, 1);
    return page;
}

const PreferencesDialog::DirectoryBinding& PreferencesDialog::GameFolderBinding() const
{
    // Searches by member, so the order of the table does not matter. The result is used without a
    // test for the end, so DirectoriesPage must have run and its table must hold an entry for
    // Settings::XW.
    return *std::find_if(directories_.begin(), directories_.end(),
                         [](const DirectoryBinding& binding) { return binding.Field == &Settings::XW; });
}

// Copies the X-wing label to the Game page and lists that folder's slots again with the given slot
// selected. It reads the label, not the settings, so a folder just browsed counts before OK.
void PreferencesDialog::ShowGameFolder(const std::string& slot)
{
    const std::string folder = ShownDirectory(GameFolderBinding().Label);
    GameDirLab->setText(GameFolderBinding().Label->text());
    std::vector<std::string> found = folder == UndefinedDirectory ? std::vector<std::string>() : ListGameSlots(folder);
    // A slot the folder lacks is put first, so the choice is not lost. With A and B found and C
    // wanted, the box lists C, A, B and selects C. An empty slot is not added.
    if (!slot.empty() && std::find(found.begin(), found.end(), slot) == found.end())
        found.insert(found.begin(), slot);
    FlySlotBox->clear();
    for (const std::string& entry : found)
        FlySlotBox->addItem(QtPrompts::PathToQt(entry), QByteArray::fromStdString(entry));
    FlySlotBox->setCurrentIndex(FlySlotBox->findData(QByteArray::fromStdString(slot)));
}

std::string PreferencesDialog::ShownSlot() const
{
    // An index of -1 means that no slot is selected, which is stored as an empty string.
    return FlySlotBox->currentIndex() < 0 ? std::string() : FlySlotBox->currentData().toByteArray().toStdString();
}

void PreferencesDialog::AddChecks(QWidget* owner, QBoxLayout* layout, std::span<const CheckBoxSetting> checks,
                                  bool shown)
{
    for (const CheckBoxSetting& setting : checks) {
        auto* box = new QCheckBox(ToQt(setting.Caption), owner);
        box->setObjectName(ToQt(setting.Name));
        // Hiding a box explicitly keeps it hidden when its page is shown, yet it can still be
        // loaded and stored.
        box->setVisible(shown);
        layout->addWidget(box);
        // A box without a member gets no binding, so loading and storing pass it by.
        if (setting.Field)
            checks_.push_back({box, setting.Field});
    }
}

QGroupBox* PreferencesDialog::RadioGroup(const RadioGroupSetting& setting)
{
    // MakeRadioGroup fills this in. The button group is kept because it gives the checked item's
    // number, while the returned box is what goes into the layout.
    QButtonGroup* group = nullptr;
    QGroupBox* box = MakeRadioGroup(ToQt(setting.Caption), ToQt(setting.Name), setting.Items, group, nullptr);
    radios_.push_back({group, setting.Field});
    return box;
}

// Only the first showing loads (it comes before the user can touch anything, where the
// window system may activate the dialog later): coming back from the directory browser
// keeps the user's changes.
void PreferencesDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        LoadPrefControls();
    }
}

void PreferencesDialog::LoadPrefControls()
{
    // The labels come first, because ShowGameFolder below reads the X-wing directory from its
    // label.
    for (const DirectoryBinding& directory : directories_)
        ShowDirectory(directory.Label, settings_.*directory.Field);
    for (const CheckBinding& check : checks_)
        check.Box->setChecked(settings_.*check.Field);
    // An index outside a group shows no choice at all.
    for (const RadioBinding& radio : radios_)
        CheckById(radio.Group, radio.Field.Get(settings_));
    for (const ListBinding& list : lists_)
        list.Box->setCurrentIndex(settings_.*list.Field);
    ShowGameFolder(settings_.*SlotSetting.Field);
    FlyCommandEd->setText(QtPrompts::PathToQt(settings_.*CommandSetting.Field));
    // Runs last on purpose: the labels already show "Undefined" while the settings now hold a
    // drive root. BrowseForDirectory relies on that difference to fill in such labels.
    ReplaceUndefinedDirectories(settings_);
}

void PreferencesDialog::StorePrefControls()
{
    // Before loading, the controls hold only their starting state, and storing that would
    // overwrite the real settings.
    if (!loaded_)
        return;
    for (const DirectoryBinding& directory : directories_)
        settings_.*directory.Field = ShownDirectory(directory.Label);
    for (const CheckBinding& check : checks_)
        settings_.*check.Field = check.Box->isChecked();
    // checkedId is -1 when no button is checked, and then the old number is written back
    // unchanged.
    for (const RadioBinding& radio : radios_)
        radio.Field.Set(settings_, IndexToStore(radio.Group->checkedId(), radio.Field.Get(settings_)));
    for (const ListBinding& list : lists_)
        settings_.*list.Field = IndexToStore(list.Box->currentIndex(), settings_.*list.Field);
    settings_.*SlotSetting.Field = ShownSlot();
    settings_.*CommandSetting.Field = QtPrompts::PathFromQt(FlyCommandEd->text());
}

// Asks for a directory, starting from the one in the settings. The chosen path goes only into the
// label and reaches the settings on OK; a cancelled browse leaves the label's path as it was,
// unless it is "Undefined".
void PreferencesDialog::BrowseForDirectory(const DirectoryBinding& directory)
{
    ReplaceBalanceOfPower(settings_.*directory.Field);
    if (const std::optional<std::string> chosen = prompts_.BrowseDirectory(settings_.*directory.Field))
        ShowDirectory(directory.Label, *chosen);
    // Coming back from the browser, a label still showing "Undefined" shows what its setting
    // now holds, so OK stores a directory and Preferences does not open again at the next
    // start. The other controls keep what the user set.
    for (const DirectoryBinding& other : directories_)
        if (ShownDirectory(other.Label) == UndefinedDirectory)
            ShowDirectory(other.Label, settings_.*other.Field);
    // The folder may have changed, so its slots are listed again. The slot now selected is passed
    // back in, which keeps a choice the user has made but not yet stored.
    ShowGameFolder(ShownSlot());
}

void PreferencesDialog::OKButtonClick()
{
    // Stores before accept, because accept ends the dialog and Edit's caller may then read the
    // settings.
    StorePrefControls();
    accept();
}

} // namespace norvik
