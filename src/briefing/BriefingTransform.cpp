/*
 * Maps briefing coordinates to preview pixels and back. Both directions use the factor 2 x zoom /
 * screen scale, so a change to it belongs in all of them.
 */
#include "briefing/BriefingTransform.h"

#include "model/Rounding.h"

#include <algorithm>

namespace norvik {

int ScreenScaleFor(int screenWidth, int screenHeight)
{
    constexpr int WideScreen = 1024;
    constexpr double DesignHeight = 600;
    if (screenWidth > WideScreen || screenHeight <= 0)
        return DefaultScreenScale;
    // A 1024 by 768 screen gives 160 / 1.28 = 125.
    return RoundHalfEven(DefaultScreenScale / (screenHeight / DesignHeight));
}

// PixelsToMap and PanCentre divide by this value, so the floor of 1 also rules out a division by
// zero.
int DrawnZoom(int zoom) { return std::max(zoom, 1); }

int MapToPixels(int units, int zoom, int screenScale)
{
    // Zoom 16 at scale 160 gives 0.2 pixels a unit, so 100 units become 20 pixels.
    return RoundHalfEven(units * (2.0 * DrawnZoom(zoom) / screenScale));
}

int PixelsToMap(int pixel, int centre, int pan, int zoom, int screenScale)
{
    return RoundHalfEven((pixel - centre - pan) / (2.0 * DrawnZoom(zoom)) * screenScale);
}

Point PanCentre(Point pan, int zoom, int screenScale)
{
    const auto centre = [&](int pixels) {
        return RoundHalfEven(-pixels * static_cast<double>(screenScale) / (2.0 * DrawnZoom(zoom)));
    };
    return {centre(pan.X), centre(pan.Y)};
}

Point PaintCentre(int width, int height) { return {width / 2, height / 2}; }

Point MapPointToPixels(Point centre, Point pan, int x, int y, int zoom, int screenScale)
{
    return {centre.X + pan.X + MapToPixels(x, zoom, screenScale), centre.Y + pan.Y + MapToPixels(y, zoom, screenScale)};
}

} // namespace norvik
