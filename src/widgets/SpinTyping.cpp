/*
 * Makes a spin box take in half-typed text before something else reads its value, either on a
 * mouse press elsewhere or when FinishSpinTyping is called.
 */
#include "widgets/SpinTyping.h"

#include "widgets/WindowControls.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace norvik {

namespace {

// The focus may lie on a child of the spin box, such as its text field, so the search climbs
// through the parents.
QAbstractSpinBox* FocusedSpin()
{
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
            return spin;
    return nullptr;
}

} // namespace

SpinTypingFinisher::SpinTypingFinisher(QWidget* window) : QObject(window) { FilterWindowControls(window, this); }

bool SpinTypingFinisher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        QAbstractSpinBox* spin = FocusedSpin();
        auto* target = qobject_cast<QWidget*>(watched);
        // The box's own arrows and text are its typing.
        if (spin && target && target != spin && !spin->isAncestorOf(target))
            spin->interpretText();
    }
    // The press still goes on to its target, which then finds the value up to date.
    return QObject::eventFilter(watched, event);
}

void FinishSpinTyping()
{
    if (QAbstractSpinBox* spin = FocusedSpin())
        spin->interpretText();
}

} // namespace norvik
