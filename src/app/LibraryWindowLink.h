#pragma once

namespace norvik {

// The flight-group library window as the main window sees it, so that it never knows the
// window.
class LibraryWindowLink {
public:
    virtual ~LibraryWindowLink() = default;
    // The "FG Library page" button: the library window opens modally for the open mission.
    virtual void OpenLibraryWindow() = 0;
};

} // namespace norvik
