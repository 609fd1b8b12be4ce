/*
 * Calls endRun_ whenever the focus changes or a press lands on another control of the window, and
 * lets the press go on to its target.
 */
#include "widgets/TypingRuns.h"

#include "widgets/WindowControls.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace norvik {

TypingRunEnder::TypingRunEnder(QWidget* window, std::function<void()> endRun)
    : QObject(window), window_(window), endRun_(std::move(endRun))
{
    connect(qApp, &QApplication::focusChanged, this, [this] { endRun_(); });
    FilterWindowControls(window, this);
}

bool TypingRunEnder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        auto* target = qobject_cast<QWidget*>(watched);
        const QWidget* typedIn = QApplication::focusWidget();
        // A press on a part inside the focused control keeps the run; with nothing focused, a
        // press on any control of the window ends it.
        if (target && target->window() == window_ &&
            (!typedIn || (target != typedIn && !typedIn->isAncestorOf(target))))
            endRun_();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace norvik
