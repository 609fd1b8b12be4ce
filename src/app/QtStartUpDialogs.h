#pragma once

#include "app/StartUpDialogs.h"

#include <string>
#include <vector>

class QWidget;

namespace norvik {

class Prompts;

// Preferences and the start-up choice box as real modal dialogs over the main window.
class QtStartUpDialogs : public StartUpDialogs {
public:
    QtStartUpDialogs(const std::vector<std::string>& shipNames, Prompts& prompts);
    void SetParent(QWidget* parent);

    bool ShowPreferences(Settings& settings) override;
    std::optional<int> ShowStartUpChoice() override;

private:
    const std::vector<std::string>& shipNames_;
    Prompts& prompts_;
    QWidget* parent_ = nullptr;
};

} // namespace norvik
