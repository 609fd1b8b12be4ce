#pragma once

#include <QPainter>
#include <span>

// One icon of the sheet: what it shows and how it is drawn. Each drawing is a mask in a
// 16 × 20 space, white and greys on black; the sheet tints it with its row's side colour.
struct Icon {
    const char* name;
    void (*draw)(QPainter&);
};

// The sheet's columns in order: craft types 1 to 18, then the object icons 19 to 25.
std::span<const Icon> allIcons();
