#pragma once

#include "seams/Canvas.h"

namespace norvik {

// The screen scale S of a wide screen, and of the paint area at the window's design size.
constexpr int DefaultScreenScale = 160;
constexpr int DefaultPaintWidth = 611;
constexpr int DefaultPaintHeight = 353;

// S from the logical screen size: 160 on a screen wider than 1024 pixels, otherwise
// 160 / (height / 600), rounded.
int ScreenScaleFor(int screenWidth, int screenHeight);

// The zoom the map is drawn at: a stored zoom below 1 draws as 1.
int DrawnZoom(int zoom);

// Map units to pixels at the zoom: units x (2 x zoom / S), halves to even.
int MapToPixels(int units, int zoom, int screenScale);
// A pixel of one axis back to map units, given the paint area's centre and the pan on
// that axis (mouse editing).
int PixelsToMap(int pixel, int centre, int pan, int zoom, int screenScale);

// The map point at the centre of the view a pan shows (the pan's pixels back in map units,
// negated, halves to even): a Move Map to it gives that pan back.
Point PanCentre(Point pan, int zoom, int screenScale);

// The paint area's centre: half its width and height, rounded down.
Point PaintCentre(int width, int height);
// Where a map point is drawn.
Point MapPointToPixels(Point centre, Point pan, int x, int y, int zoom, int screenScale);

} // namespace norvik
