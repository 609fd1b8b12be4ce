/*
 * Builds the windows' named controls and sets their state from the program. The Make functions
 * give each control a parent, which deletes it, and an object name to find it by, a label only
 * when one is given. Filling or setting a combo box blocks its signals, so showing a value does
 * not come back as a user's choice; CheckById blocks none.
 */
#include "widgets/ControlHelpers.h"

#include "model/RowIndex.h"
#include "widgets/ChoiceBox.h"
#include "widgets/Latin1Text.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace norvik {

namespace {

template <typename Names> void ReplaceItems(QComboBox* box, const Names& names, int index)
{
    // ShowIndex blocks again; its blocker puts back the blocked state it found, so signals stay
    // off until this one ends.
    const QSignalBlocker blocker(box);
    QStringList items;
    items.reserve(static_cast<qsizetype>(names.size()));
    for (const auto& name : names)
        items.append(ToQt(name));
    box->clear();
    box->addItems(items);
    ShowIndex(box, index);
}

} // namespace

void SetItems(QComboBox* box, std::span<const std::string_view> names, int index) { ReplaceItems(box, names, index); }

void SetItems(QComboBox* box, const std::vector<std::string>& names, int index) { ReplaceItems(box, names, index); }

void ShowIndex(QComboBox* box, int index)
{
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(ValidRow(index, box->count()) ? index : -1);
}

QComboBox* MakeChoice(const QString& name, QWidget* parent)
{
    auto* box = new ChoiceBox(parent);
    box->setObjectName(name);
    // The width comes from the length below and not from the items, so a long name does not widen
    // the window.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(8);
    return box;
}

QSpinBox* MakeSpin(const QString& name, int minimum, int maximum, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(minimum, maximum);
    // Typing 120 gives one change to 120, not changes to 1, 12 and 120.
    spin->setKeyboardTracking(false);
    return spin;
}

QLabel* MakeLabel(const QString& text, QWidget* parent, const QString& name)
{
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QGroupBox* MakeRadioGroup(const QString& title, const QString& name, std::span<const std::string_view> items,
                          QButtonGroup*& buttons, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    auto* layout = new QVBoxLayout(group);
    buttons = new QButtonGroup(group);
    int id = 0;
    for (const std::string_view item : items) {
        auto* radio = new QRadioButton(ToQt(item), group);
        radio->setObjectName(name + QString::number(id));
        buttons->addButton(radio, id++);
        layout->addWidget(radio);
    }
    return group;
}

void CheckById(QButtonGroup* buttons, int id)
{
    // An exclusive group does not let its checked button be unchecked, so an id of no button would
    // leave the old one on.
    buttons->setExclusive(false);
    for (QAbstractButton* button : buttons->buttons())
        button->setChecked(buttons->id(button) == id);
    buttons->setExclusive(true);
}

void SetTextColours(QWidget* control, const QColor& text, const QColor& base)
{
    // Starting from the control's own palette keeps its other roles. Text and Base serve edit
    // fields, ButtonText and Button serve buttons, and WindowText serves labels.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Button, base);
    control->setPalette(palette);
}

} // namespace norvik
