/*
 * Keeps one event filter installed on a window and its controls, covering them again at each show
 * and adding a control that later takes the focus.
 */
#include "widgets/WindowControls.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace norvik {

namespace {

class ControlsOnShow : public QObject {
public:
    ControlsOnShow(QWidget* window, QObject* filter) : QObject(filter), window_(window), filter_(filter)
    {
        window->installEventFilter(this);
        Cover();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show)
            Cover();
        return QObject::eventFilter(watched, event);
    }

private:
    void Cover()
    {
        // Qt moves a filter that is installed again on the same object instead of calling it
        // twice, so repeated shows do not double the events.
        window_->installEventFilter(filter_);
        for (QWidget* control : window_->findChildren<QWidget*>())
            control->installEventFilter(filter_);
    }

    QWidget* window_;
    QObject* filter_;
};

} // namespace

void FilterWindowControls(QWidget* window, QObject* filter)
{
    // The filter owns this object as its parent and frees it.
    new ControlsOnShow(window, filter);
    QObject::connect(qApp, &QApplication::focusChanged, filter, [window, filter](QWidget*, QWidget* now) {
        if (now && now->window() == window)
            now->installEventFilter(filter);
    });
}

} // namespace norvik
