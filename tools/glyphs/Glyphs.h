#pragma once

#include <QPainter>
#include <span>

// One tool-bar glyph: the resource name the windows ask for and how it is drawn.
struct Glyph {
    const char* name;
    void (*draw)(QPainter&);
};

// Every glyph in tool-bar order: the main window's, then the flight-group library window's.
std::span<const Glyph> allGlyphs();
