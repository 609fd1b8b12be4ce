#pragma once

#include "seams/Canvas.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>

namespace norvik {

// The Canvas that writes SVG text, for pictures of the map and the models outside the
// program. Pixel (x, y) is the unit square at (x, y); lines and outlines run through the
// pixel centres one pixel wide, dotted and dashed as the Qt canvas draws them. A copy from
// another SvgCanvas nests the source's drawing, cut to the source rectangle; a picture
// canvas made from PNG bytes is embedded once per document as a data URI. An ORed copy is
// drawn as a plain copy in the "lighten" blend, which is the OR wherever either side is
// black, as the map's field is.
class SvgCanvas : public Canvas {
public:
    // A black canvas of that size.
    SvgCanvas(int width, int height);
    // A canvas holding the PNG picture, of the picture's size (0 × 0 when the bytes are not
    // a PNG). `id` names the picture in the documents that copy from it; different pictures
    // need different ids.
    SvgCanvas(std::span<const std::uint8_t> png, const std::string& id);
    // The same picture `scale` times as large each way, each pixel a square (the icons of
    // the low-resolution briefing map); it shares the embedded picture with the canvas
    // made from the same bytes and id.
    SvgCanvas(std::span<const std::uint8_t> png, const std::string& id, int scale);

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void Polygon(std::span<const Point> corners) override;
    void TextOut(Point topLeft, std::string_view text, Rgb colour) override;
    void FillRect(Rect area, Rgb colour) override;

    // The drawing as a standalone SVG document of the canvas's size.
    std::string Document() const;

protected:
    void DrawLine(Point from, Point to) override;
    // Copies only from another SvgCanvas; any other source has nothing to give.
    void CopyPixels(Rect to, const Canvas& source, Rect from, CopyMode mode) override;

private:
    // The drawing's elements, the open path included.
    std::string Body() const;
    void ClosePath();
    // The stroke attributes of the current pen.
    std::string Stroke() const;

    int width_;
    int height_;
    std::string body_;
    // Lines drawn one after another in one pen are one path, left open while they go on.
    std::string openPath_;
    Point pathEnd_;
    Rgb pathColour_;
    PenStyle pathStyle_ = PenStyle::Solid;
    // The <image> elements of the embedded pictures, by id.
    std::map<std::string, std::string> pictures_;
};

} // namespace norvik
