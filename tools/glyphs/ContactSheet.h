#pragma once

#include "Glyphs.h"

#include <QImage>
#include <span>
#include <utility>

// Every glyph enlarged pixel for pixel, with its name below, on a light tool-bar background,
// and again at its real size on the same background, for looking the set over.
QImage contactSheet(std::span<const std::pair<const Glyph*, QImage>> rendered);
