#pragma once

class QObject;
class QWidget;

namespace norvik {

// Installs the filter on the window, on every control the window holds each time it is
// shown, and on each control of the window as it takes the focus (a grid cell's editor is
// made then): the filter sees the window's events at the control before the control does,
// and never those of another window. It lives as long as the filter.
void FilterWindowControls(QWidget* window, QObject* filter);

} // namespace norvik
