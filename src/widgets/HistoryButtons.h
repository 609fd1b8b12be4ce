#pragma once

#include <string>

class QToolButton;

namespace norvik {

// An undo or redo button names the step it would take back or do again ("Undo Change
// Name"), and is greyed with the bare verb when there is none.
void ShowHistoryButton(QToolButton* button, const char* verb, bool can, const std::string& label);

// Both buttons of a history: a document or an undo history, with CanUndo, UndoLabel,
// CanRedo and RedoLabel.
template <typename History> void ShowHistoryButtons(QToolButton* undo, QToolButton* redo, const History& history)
{
    ShowHistoryButton(undo, "Undo", history.CanUndo(), history.UndoLabel());
    ShowHistoryButton(redo, "Redo", history.CanRedo(), history.RedoLabel());
}

} // namespace norvik
