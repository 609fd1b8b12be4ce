/*
 * Builds an SVG drawing as text, one element appended per drawing call, so the order of calls is
 * the stacking order. Joined lines gather in an open path, which must be closed before another
 * element is appended. Pictures are kept apart from the body and referred to by id; a copy takes
 * over the source's pictures along with its body. Document puts the pictures first and the body
 * after them, inside a root element that carries the shared defaults.
 */
#include "svg/SvgCanvas.h"

#include "model/Latin1.h"
#include "svg/Base64.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace norvik {

namespace {

constexpr Rgb Black{0, 0, 0};

// The map's text: "MS Sans Serif" of 8 points, 11 pixels high; its top lies 9 pixels above
// the baseline.
constexpr int TextAscent = 9;
// Names with spaces are in single quotes because Attribute puts double quotes around the whole
// list.
constexpr const char* TextFont = "'MS Sans Serif', 'Microsoft Sans Serif', Arial, sans-serif";
constexpr int TextSize = 11;

// The dash patterns of Qt's one-pixel dotted and dashed pens.
const char* DashArray(PenStyle style)
{
    switch (style) {
    case PenStyle::Dotted:
        return "1 2";
    case PenStyle::Dashed:
        return "4 2";
    case PenStyle::Solid:
        break;
    }
    // A solid pen has no pattern, and Stroke then leaves the dash attribute out.
    return nullptr;
}

std::string Colour(Rgb colour)
{
    // Seven characters, the number sign and six hex digits, plus the terminating zero.
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", colour.Red, colour.Green, colour.Blue);
    return text.data();
}

// A pixel's centre on one axis.
std::string Centre(int pixel) { return std::to_string(pixel) + ".5"; }

std::string CentrePair(Point point) { return Centre(point.X) + " " + Centre(point.Y); }

std::string Attribute(const char* name, const std::string& value)
{
    // The value is written as it stands, so it must already be fit for a double-quoted XML
    // attribute.
    return std::string(" ") + name + "=\"" + value + "\"";
}

// The text as XML character data; control characters, which XML cannot hold, show as the
// replacement character.
std::string Escaped(std::string_view latin1)
{
    std::string escaped;
    for (const char byte : latin1) {
        switch (byte) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            // Where char is signed, bytes from 0x80 up are negative; without the cast accented
            // letters would count as control characters.
            if (static_cast<unsigned char>(byte) < 0x20)
                escaped += "\xef\xbf\xbd";
            else
                escaped += Latin1ToUtf8(std::string_view(&byte, 1));
        }
    }
    return escaped;
}

std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // Widened before the shift, so a first byte of 0x80 or more doesn't run into the sign bit of
    // int.
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
           bytes[at + 3];
}

// The width and height of the PNG's header chunk, or nothing for other bytes.
std::array<int, 2> PngSize(std::span<const std::uint8_t> png)
{
    constexpr std::uint8_t Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // The compared bytes fill offsets 0 to 15, width and height follow at 16 and 20, so 24 bytes
    // are the least that hold both.
    if (png.size() < 24 || !std::equal(std::begin(Signature), std::end(Signature), png.begin()))
        return {0, 0};
    const std::uint32_t width = BigEndian(png, 16);
    const std::uint32_t height = BigEndian(png, 20);
    constexpr std::uint32_t Largest = 1 << 16;
    // The limit also keeps the casts to int in range; a larger picture is treated like bytes that
    // are no PNG.
    if (width > Largest || height > Largest)
        return {0, 0};
    return {static_cast<int>(width), static_cast<int>(height)};
}

} // namespace

// The background is an ordinary rectangle, first in the body, so everything drawn later lies over
// it.
SvgCanvas::SvgCanvas(int width, int height) : width_(width), height_(height) { FillRect({0, 0, width, height}, Black); }

SvgCanvas::SvgCanvas(std::span<const std::uint8_t> png, const std::string& id)
{
    const std::array<int, 2> size = PngSize(png);
    width_ = size[0];
    height_ = size[1];
    if (width_ == 0)
        return;
    // The image data goes into the table by id and the body only refers to it, so copying the body
    // many times doesn't repeat the data.
    pictures_[id] = "<image" + Attribute("id", id) + " x=\"0\" y=\"0\"" + Attribute("width", std::to_string(width_)) +
                    Attribute("height", std::to_string(height_)) + Attribute("image-rendering", "optimizeSpeed") +
                    Attribute("xlink:href", "data:image/png;base64," + Base64(png)) + "/>\n";
    body_ = "<use xlink:href=\"#" + id + "\"/>\n";
}

SvgCanvas::SvgCanvas(std::span<const std::uint8_t> png, const std::string& id, int scale) : SvgCanvas(png, id)
{
    if (width_ == 0)
        return;
    // Only the canvas size and the reference are scaled; the stored image keeps its own size. At
    // scale 2 a 16 × 20 picture gives a 32 × 40 canvas.
    width_ *= scale;
    height_ *= scale;
    body_ = "<use xlink:href=\"#" + id + "\"" + Attribute("transform", "scale(" + std::to_string(scale) + ")") + "/>\n";
}

std::string SvgCanvas::Stroke() const
{
    std::string stroke = Attribute("stroke", Colour(PenColour()));
    if (const char* dashes = DashArray(CurrentPenStyle()))
        stroke += Attribute("stroke-dasharray", dashes);
    return stroke;
}

void SvgCanvas::ClosePath()
{
    // The open path still lacks its closing quote and tag end. Each method that appends an element
    // calls this first, or the earlier lines would end up on top of it.
    if (openPath_.empty())
        return;
    body_ += openPath_ + "\"/>\n";
    openPath_.clear();
}

// Ends the open path in the returned text only, so the drawing can be read in the middle of a run
// of lines and the path still goes on afterwards.
std::string SvgCanvas::Body() const { return openPath_.empty() ? body_ : body_ + openPath_ + "\"/>\n"; }

void SvgCanvas::DrawLine(Point from, Point to)
{
    // A line joins the path only if it starts where the last one ended, in the same colour and
    // style. From (0, 0) to (5, 0) and on to (5, 5) gives one path, M0.5 0.5 L5.5 0.5 L5.5 5.5.
    const bool goesOn =
        !openPath_.empty() && from == pathEnd_ && PenColour() == pathColour_ && CurrentPenStyle() == pathStyle_;
    if (!goesOn) {
        ClosePath();
        openPath_ = "<path" + Stroke() + " d=\"M" + CentrePair(from);
        pathColour_ = PenColour();
        pathStyle_ = CurrentPenStyle();
    }
    openPath_ += " L" + CentrePair(to);
    pathEnd_ = to;
}

void SvgCanvas::Polygon(std::span<const Point> corners)
{
    ClosePath();
    std::string points;
    for (const Point& corner : corners)
        points += (points.empty() ? "" : " ") + Centre(corner.X) + "," + Centre(corner.Y);
    const std::optional<Rgb> brush = Brush();
    body_ += "<polygon" + Attribute("points", points) + Stroke() + Attribute("fill", brush ? Colour(*brush) : "none") +
             "/>\n";
}

void SvgCanvas::TextOut(Point topLeft, std::string_view text, Rgb colour)
{
    ClosePath();
    // SVG places text by its baseline, so a top at 10 is written as y 19.
    body_ += "<text" + Attribute("x", std::to_string(topLeft.X)) +
             Attribute("y", std::to_string(topLeft.Y + TextAscent)) + Attribute("fill", Colour(colour)) + ">" +
             Escaped(text) + "</text>\n";
}

void SvgCanvas::FillRect(Rect area, Rgb colour)
{
    // An empty area leaves the open path alone, so lines before and after it can still join.
    if (area.Right <= area.Left || area.Bottom <= area.Top)
        return;
    ClosePath();
    body_ += "<rect" + Attribute("x", std::to_string(area.Left)) + Attribute("y", std::to_string(area.Top)) +
             Attribute("width", std::to_string(area.Right - area.Left)) +
             Attribute("height", std::to_string(area.Bottom - area.Top)) + Attribute("fill", Colour(colour)) + "/>\n";
}

void SvgCanvas::CopyPixels(Rect to, const Canvas& source, Rect from, CopyMode mode)
{
    const auto* drawing = dynamic_cast<const SvgCanvas*>(&source);
    if (drawing == nullptr)
        return;
    ClosePath();
    // An id already present keeps its entry, which is why one picture is embedded once. The
    // source's table includes what it took from its own sources, so nested copies find their
    // pictures too.
    pictures_.insert(drawing->pictures_.begin(), drawing->pictures_.end());
    const int width = from.Right - from.Left;
    const int height = from.Bottom - from.Top;
    // The viewport needs its left edge, which is to.Right when mirrored. The matrix below maps x
    // to from.Left + from.Right - x: with from 4..20, column 4 (4 to 5) lands on 19 to 20, still
    // inside the view box.
    const bool mirrored = to.Right < to.Left;
    // A nested viewport cuts the source to the rectangle.
    body_ += "<svg" + Attribute("x", std::to_string(mirrored ? to.Right : to.Left)) +
             Attribute("y", std::to_string(to.Top)) + Attribute("width", std::to_string(width)) +
             Attribute("height", std::to_string(height)) +
             Attribute("viewBox", std::to_string(from.Left) + " " + std::to_string(from.Top) + " " +
                                      std::to_string(width) + " " + std::to_string(height));
    if (mode == CopyMode::Or)
        body_ += Attribute("style", "mix-blend-mode:lighten");
    body_ += ">\n";
    // Source column from.Left lands on the rightmost column.
    if (mirrored)
        body_ += "<g" + Attribute("transform", "matrix(-1 0 0 1 " + std::to_string(from.Left + from.Right) + " 0)") +
                 ">\n" + drawing->Body() + "</g>\n";
    else
        body_ += drawing->Body();
    body_ += "</svg>\n";
}

std::string SvgCanvas::Document() const
{
    const std::string width = std::to_string(width_);
    const std::string height = std::to_string(height_);
    // Elements inherit these defaults: without fill "none" the line paths would be filled black,
    // and without "preserve" runs of spaces in texts would collapse.
    std::string document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\"" +
        Attribute("width", width) + Attribute("height", height) + Attribute("viewBox", "0 0 " + width + " " + height) +
        Attribute("xml:space", "preserve") + Attribute("fill", "none") + Attribute("stroke-width", "1") +
        Attribute("font-family", TextFont) + Attribute("font-size", std::to_string(TextSize)) + ">\n";
    if (!pictures_.empty()) {
        document += "<defs>\n";
        for (const auto& [id, image] : pictures_)
            document += image;
        document += "</defs>\n";
    }
    return document + Body() + "</svg>\n";
}

} // namespace norvik
