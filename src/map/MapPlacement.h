#pragma once

#include "seams/Canvas.h"

namespace norvik {

struct WindowSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const WindowSize&) const = default;
};

// Where the map window opens. Every rectangle is a window's frame (or a part of one) in
// screen pixels. The map lies wholly on the screen: beside the main window where the screen
// has room for it (right, left, below, above); else over the main window but clear of the
// part the main window keeps clear (its waypoint grid, empty for none); failing both at its
// size, the same places with the map shortened or narrowed to the room, down to three
// quarters of its size and never below its least size; else at the main window's top right,
// as much of it as the screen holds.
Rect MapWindowPlace(const Rect& screen, const Rect& mainWindow, const Rect& keepClear, WindowSize size,
                    WindowSize least);

} // namespace norvik
