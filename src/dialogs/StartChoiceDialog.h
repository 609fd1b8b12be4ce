#pragma once

#include <QDialog>

#include <optional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

namespace norvik {

// What to open at start-up: an existing mission, a new one, or the last used file.
class StartChoiceDialog : public QDialog {
    Q_OBJECT
public:
    StartChoiceDialog(const QString& version, QWidget* parent = nullptr);

    // The chosen item of ActionChoices (0 "Load Existing Mission", 1 "Create New Mission",
    // 2 "Load Last Used File").
    int ChosenIndex() const;

    // Shows the box modally: the chosen item, or nothing when it was not closed with OK.
    static std::optional<int> Choose(const QString& version, QWidget* parent = nullptr);

private:
    QLabel* ProductName;
    QLabel* VersionLab;
    QGroupBox* ActionChoices;
    QButtonGroup* choices_;
    QPushButton* OKButton;
};

} // namespace norvik
