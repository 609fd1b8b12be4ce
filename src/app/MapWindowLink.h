#pragma once

#include "model/Settings.h"

namespace norvik {

// The map window as the main window and the start-up see it, so that neither knows the
// window itself.
class MapWindowLink {
public:
    virtual ~MapWindowLink() = default;

    // The "Map" button: the map comes up beside the main window, which stays usable.
    virtual void ShowMap() = 0;
    // Puts down the view-change button of the rule (LockCtr, LockCurr or LockZero; none for
    // any other rule): at start-up and after Preferences.
    virtual void ShowViewRule(ViewChangeRule rule) = 0;
    // The main window closes: the map hides and is freed.
    virtual void CloseWithMainWindow() = 0;
};

} // namespace norvik
