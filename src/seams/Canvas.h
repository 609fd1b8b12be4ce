#pragma once

#include "seams/Rgb.h"

#include <optional>
#include <span>
#include <string_view>

namespace norvik {

struct Point {
    int X = 0;
    int Y = 0;
    bool operator==(const Point&) const = default;
};

// Edges in pixels; Right and Bottom lie one past the last column and row.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const Rect&) const = default;
};

enum class PenStyle { Solid, Dotted, Dashed };
// Plain source copy, or the source ORed onto the destination.
enum class CopyMode { Copy, Or };

// The drawing surface of the map, the craft markers and the briefing preview, in integer
// pixels. The base class keeps the pen, the brush and the pen position, and the one rule
// every surface shares: which pixels a rectangle copy takes.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The part whose pixels are kept: what lies wholly outside it need not be drawn.
    virtual Rect Kept() const { return {0, 0, Width(), Height()}; }

    void SetPenColour(Rgb colour) { penColour_ = colour; }
    void SetPenStyle(PenStyle style) { penStyle_ = style; }
    // A solid brush of the colour, or none: polygons are then only outlined.
    void SetBrush(Rgb colour) { brush_ = colour; }
    void ClearBrush() { brush_.reset(); }
    Rgb PenColour() const { return penColour_; }
    PenStyle CurrentPenStyle() const { return penStyle_; }
    std::optional<Rgb> Brush() const { return brush_; }
    Point PenPosition() const { return penPosition_; }

    void MoveTo(Point to) { penPosition_ = to; }
    // A line in the pen from the pen position up to, not including, the end point, which
    // becomes the pen position.
    void LineTo(Point to);
    // Closed outline in the pen, filled with the brush if there is one.
    virtual void Polygon(std::span<const Point> corners) = 0;
    // Single-byte (Latin-1) text with its top-left corner at the point, on a transparent
    // background.
    virtual void TextOut(Point topLeft, std::string_view text, Rgb colour) = 0;
    virtual void FillRect(Rect area, Rgb colour) = 0;

    // Copies the source rectangle `from` to `to`, which has its size. When to.Right lies
    // left of to.Left the picture is mirrored left to right over the columns to.Right ..
    // to.Left - 1 (source column from.Left lands on to.Left - 1). Only the part of `from`
    // inside the source canvas is copied, to where it would have gone; nothing outside.
    void CopyRect(Rect to, const Canvas& source, Rect from, CopyMode mode);

protected:
    virtual void DrawLine(Point from, Point to) = 0;
    // `from` lies inside the source and is not empty; `to` is mirrored as for CopyRect.
    virtual void CopyPixels(Rect to, const Canvas& source, Rect from, CopyMode mode) = 0;

private:
    Rgb penColour_{};
    PenStyle penStyle_ = PenStyle::Solid;
    std::optional<Rgb> brush_;
    Point penPosition_;
};

} // namespace norvik
