#pragma once

#include <QPainter>
#include <QString>
#include <span>

// One tool-bar glyph: the resource name the windows ask for and how it is drawn. A window
// with glyphs of its own keeps them in a folder of its name (":/glyphs/Map10xy/...").
struct Glyph {
    const char* name;
    void (*draw)(QPainter&);
    const char* window = nullptr;
};

// The resource path below ":/glyphs/": "NAME.png" or "WINDOW/NAME.png".
QString glyphPath(const Glyph& glyph);

// Every glyph in tool-bar order: the main window's, the flight-group library window's, then
// the map window's, then the briefing window's.
std::span<const Glyph> allGlyphs();
