#pragma once

#include <QObject>

class QWidget;

namespace norvik {

// A spin box applies a typed number when the typing is done (Enter, arrows, leaving it), so
// that passing through 1 on the way to 16 writes nothing. Whatever the user does next must
// see the number typed so far: a tool button, a page tab or a row of another window takes
// no focus from the box, so a mouse press anywhere else first finishes the typing. Each
// window whose presses must finish it (the one with the spin boxes and those shown beside
// it) has a finisher that watches its own controls, before they see the press.
class SpinTypingFinisher : public QObject {
public:
    explicit SpinTypingFinisher(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Applies the number typed into the focused spin box, if one has the focus: for the
// commands of keys and for closing a window.
void FinishSpinTyping();

} // namespace norvik
