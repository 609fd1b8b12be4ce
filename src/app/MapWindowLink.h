#pragma once

namespace norvik {

// The map window as the main window and the start-up see it, so that neither knows the
// window itself.
class MapWindowLink {
public:
    virtual ~MapWindowLink() = default;

    // The "Map" button: the map comes up beside the main window, which stays usable.
    virtual void ShowMap() = 0;
    // Puts down the view-change button of the rule (0 LockCtr, 1 LockCurr, 2 LockZero, none
    // for any other value): at start-up and after Preferences.
    virtual void ShowViewRule(int autoCtr) = 0;
    // The main window closes: the map hides and is freed.
    virtual void CloseWithMainWindow() = 0;
};

} // namespace norvik
