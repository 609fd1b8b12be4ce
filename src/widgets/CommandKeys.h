#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QKeyEvent;
class QWidget;

namespace norvik {

// The history's keys in every window: Ctrl+Z takes a step back, Ctrl+Y and Ctrl+Shift+Z do
// it again. The desktop's own lists for undo and redo add other keys on some systems.
QList<QKeySequence> UndoKeys();
QList<QKeySequence> RedoKeys();

// An action of the window that runs the command on its keys wherever the focus is in the
// window, while the window is the active one.
QAction* AddKeyCommand(QWidget* window, const QList<QKeySequence>& keys, std::function<void()> command);

// Qt offers every key to the focused control before the window's short cuts, and a text
// box, spin box, editable drop-down list or grid cell claims the keys of its own editing:
// Ctrl+Z would undo its typing and the window's undo would never run. This piece stands in
// front of the window's controls and leaves the keys of the window's enabled actions to
// them. A control being typed in keeps Ctrl+A, which selects its text.
class CommandKeyOverride : public QObject {
public:
    explicit CommandKeyOverride(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsWindowCommand(const QKeyEvent* key) const;

    QWidget* window_;
};

} // namespace norvik
