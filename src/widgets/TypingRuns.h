#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace norvik {

// Typing in one control is one undo step until another control is used. A focus change
// ends the run, and so does a press on any control of the window other than the one being
// typed in, since tool buttons and tabs take no focus. It is the window's child; a window
// whose endRun works on its own members frees it before them.
class TypingRunEnder : public QObject {
public:
    TypingRunEnder(QWidget* window, std::function<void()> endRun);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void()> endRun_;
};

} // namespace norvik
