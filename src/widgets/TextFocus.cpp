/*
 * Decides by run-time type whether a control accepts typing, and uses that answer to tell a
 * select-all key meant for the focused text from one the window may take.
 */
#include "widgets/TextFocus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace norvik {

bool EditsText(const QWidget* control)
{
    // qobject_cast gives null for a null control, so with nothing focused every test fails and the
    // answer is false.
    if (const auto* line = qobject_cast<const QLineEdit*>(control))
        return !line->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control))
        return !spin->isReadOnly();
    if (const auto* box = qobject_cast<const QComboBox*>(control))
        return box->isEditable();
    if (const auto* text = qobject_cast<const QTextEdit*>(control))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return !plain->isReadOnly();
    return false;
}

bool SelectsAllText(const QKeyEvent* key)
{
    return key->matches(QKeySequence::SelectAll) && EditsText(QApplication::focusWidget());
}

} // namespace norvik
