/*
 * Hangs commands on a window as short-cut actions and keeps focused controls from taking their
 * keys. CommandKeyOverride catches the ShortcutOverride event Qt sends to a control before it
 * tries short cuts, and stops it there when a window action has the key. The actions are read at
 * each event, so later additions count too.
 */
#include "widgets/CommandKeys.h"

#include "widgets/TextFocus.h"
#include "widgets/WindowControls.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace norvik {

QList<QKeySequence> UndoKeys() { return {QKeySequence(Qt::CTRL | Qt::Key_Z)}; }

QList<QKeySequence> RedoKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
}

QAction* AddKeyCommand(QWidget* window, const QList<QKeySequence>& keys, std::function<void()> command)
{
    auto* action = new QAction(window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, [command = std::move(command)] { command(); });
    window->addAction(action);
    return action;
}

CommandKeyOverride::CommandKeyOverride(QWidget* window) : QObject(window), window_(window)
{
    FilterWindowControls(window, this);
}

bool CommandKeyOverride::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (SelectsAllText(key) || !IsWindowCommand(key))
        return QObject::eventFilter(watched, event);
    // Unclaimed, the key goes on to the window's short cut.
    event->ignore();
    return true;
}

bool CommandKeyOverride::IsWindowCommand(const QKeyEvent* key) const
{
    // Keypad keys carry an extra modifier that a short cut set without it would not match.
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    // With undo disabled, Ctrl+Z finds no action here and stays with the text box.
    for (const QAction* action : window_->actions())
        if (action->isEnabled() && action->shortcutContext() == Qt::WindowShortcut &&
            action->shortcuts().contains(pressed))
            return true;
    return false;
}

} // namespace norvik
