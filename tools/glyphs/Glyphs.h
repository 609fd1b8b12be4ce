#pragma once

#include <QPainter>
#include <QString>
#include <span>

// One tool-bar glyph: the name the windows ask for, "WINDOW/ROLE" (the window whose tool
// bar draws it first, then what its button does), and how it is drawn.
struct Glyph {
    const char* name;
    void (*draw)(QPainter&);
};

// The resource path below ":/glyphs/": "WINDOW/ROLE.png".
QString glyphPath(const Glyph& glyph);

// Every glyph in tool-bar order: the main window's, the flight-group library window's, then
// the map window's, then the briefing window's.
std::span<const Glyph> allGlyphs();
