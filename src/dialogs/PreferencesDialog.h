#pragma once

#include "dialogs/PrefControls.h"
#include "model/Settings.h"

#include <QDialog>

#include <span>
#include <string>
#include <vector>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace norvik {

class Prompts;

// The settings on three pages. The controls take the settings when the dialog is first
// activated and give them back only on OK; the caller writes the file.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    PreferencesDialog(Settings& settings, const std::vector<std::string>& shipNames, Prompts& prompts,
                      QWidget* parent = nullptr);

    // Shows the dialog modally; true when it was closed with OK.
    static bool Edit(Settings& settings, const std::vector<std::string>& shipNames, Prompts& prompts,
                     QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct CheckBinding {
        QCheckBox* Box;
        bool Settings::*Field;
    };
    struct RadioBinding {
        QButtonGroup* Group;
        ChoiceField Field;
    };
    struct ListBinding {
        QComboBox* Box;
        int Settings::*Field;
    };
    struct DirectoryBinding {
        QLabel* Label;
        std::string Settings::*Field;
    };

    QWidget* OptionsPage(const std::vector<std::string>& shipNames);
    QWidget* DirectoriesPage();
    QWidget* MapPage();
    QWidget* GamePage();
    void AddChecks(QWidget* owner, QBoxLayout* layout, std::span<const CheckBoxSetting> checks, bool shown = true);
    QGroupBox* RadioGroup(const RadioGroupSetting& setting);

    void LoadPrefControls();
    void StorePrefControls();
    void BrowseForDirectory(const DirectoryBinding& directory);
    const DirectoryBinding& GameFolderBinding() const;
    // The game page's folder as the X-wing directory's label shows it, and the slots found
    // there, the given one chosen (kept in the list even when the folder lacks it).
    void ShowGameFolder(const std::string& slot);
    std::string ShownSlot() const;
    void OKButtonClick();

    Settings& settings_;
    Prompts& prompts_;
    bool loaded_ = false;
    std::vector<CheckBinding> checks_;
    std::vector<RadioBinding> radios_;
    std::vector<ListBinding> lists_;
    std::vector<DirectoryBinding> directories_;
    QPushButton* OKButton;
    QLabel* GameDirLab = nullptr;
    QComboBox* FlySlotBox = nullptr;
    QLineEdit* FlyCommandEd = nullptr;
};

} // namespace norvik
