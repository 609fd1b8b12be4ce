#pragma once

#include <QComboBox>

namespace norvik {

// A drop-down list as the game's editors had it: the list opens below the box, shows up to
// 20 items without scrolling, and is as wide as its longest item, so no name is cut short,
// but never wider than the screen, where a longer item is elided at its end.
class ChoiceBox : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceBox(QWidget* parent);

    void showPopup() override;

    static constexpr int ItemsShownWhole = 20;
};

} // namespace norvik
