#pragma once

#include <QColor>
#include <QString>

#include <span>
#include <string>
#include <string_view>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QWidget;

namespace norvik {

// Replaces a box's items and sets its index again: Qt moves the index when the items
// change, and the program decides what the box shows.
void SetItems(QComboBox* box, std::span<const std::string_view> names, int index);
void SetItems(QComboBox* box, const std::vector<std::string>& names, int index);
// An index the box cannot show leaves it blank; the model keeps the value.
void ShowIndex(QComboBox* box, int index);

// A named drop-down list of fixed items.
QComboBox* MakeChoice(const QString& name, QWidget* parent);
// A spin box whose typed number applies when the typing is done (Enter, arrows, leaving).
QSpinBox* MakeSpin(const QString& name, int minimum, int maximum, QWidget* parent);
QLabel* MakeLabel(const QString& text, QWidget* parent, const QString& name = {});

// A titled group of radio buttons, one per item, NAME0, NAME1, ... in a button group whose
// ids are the item indexes.
QGroupBox* MakeRadioGroup(const QString& title, const QString& name, std::span<const std::string_view> items,
                          QButtonGroup*& buttons, QWidget* parent);
// Checks the button of the given id; an id of no button leaves none checked.
void CheckById(QButtonGroup* buttons, int id);

// Foreground and background of a control's text area.
void SetTextColours(QWidget* control, const QColor& text, const QColor& base);

} // namespace norvik
