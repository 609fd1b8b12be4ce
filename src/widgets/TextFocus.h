#pragma once

class QKeyEvent;
class QWidget;

namespace norvik {

// The control takes typed text now: a text box or spin box that is not read-only, an
// editable drop-down list, or the editor of a grid cell being edited (itself a text box).
bool EditsText(const QWidget* control);

// Ctrl+A while the focused control takes typed text: it selects that text, as on every
// desktop, and no window takes it as Save As.
bool SelectsAllText(const QKeyEvent* key);

} // namespace norvik
