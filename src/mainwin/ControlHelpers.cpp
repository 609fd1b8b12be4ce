/*
 * Fills, creates and colours Qt controls. Both SetItems overloads go through ReplaceItems, which
 * ends in ShowIndex, so a list is replaced and its choice set without the box's signals reaching
 * the program.
 */
#include "mainwin/ControlHelpers.h"

#include "app/Latin1Text.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

namespace norvik {

namespace {

template <typename Names>
void ReplaceItems(QComboBox* box, const Names& names, int index)
{
    // Clearing and refilling move the current index; unblocked, listeners would take that for a
    // choice by the user.
    const QSignalBlocker blocker(box);
    QStringList items;
    items.reserve(static_cast<qsizetype>(names.size()));
    for (const auto& name : names)
        items.append(ToQt(std::string(name)));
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
    // An index outside the list, such as 5 in a box of 5 items, shows no choice instead of a wrong
    // one.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

QComboBox* MakeChoice(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    // Sizes the box by the minimum length set below, so long item names do not widen it.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(8);
    return box;
}

QSpinBox* MakeSpin(const QString& name, int minimum, int maximum, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(minimum, maximum);
    // Typing 120 reports the value once when the entry is finished, not 1, 12 and 120 in turn.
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

void SetTextColours(QWidget* control, const QColor& text, const QColor& base)
{
    QPalette palette = control->palette();
    // Different kinds of control paint with different palette roles, so text and background are
    // each set for several.
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Button, base);
    control->setPalette(palette);
}

} // namespace norvik
