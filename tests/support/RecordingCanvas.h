#pragma once

#include "seams/Canvas.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace norvik {

// The Canvas double of the tests: draws nothing and records every drawing call in order,
// with the pen and brush it was drawn in, so a test asserts exact vertices, texts and
// colours. A copy is recorded as the surface would do it, after the source was cut to the
// part inside it.
class RecordingCanvas : public Canvas {
public:
    struct Line {
        Point From;
        Point To;
        Rgb Colour;
        PenStyle Style = PenStyle::Solid;
        bool operator==(const Line&) const = default;
    };
    struct Shape {
        std::vector<Point> Corners;
        Rgb Pen;
        PenStyle Style = PenStyle::Solid;
        std::optional<Rgb> Brush;
        bool operator==(const Shape&) const = default;
    };
    struct Text {
        Point TopLeft;
        std::string Characters;
        Rgb Colour;
        bool operator==(const Text&) const = default;
    };
    struct Fill {
        Rect Area;
        Rgb Colour;
        bool operator==(const Fill&) const = default;
    };
    struct Copy {
        Rect To;
        const Canvas* Source = nullptr;
        Rect From;
        CopyMode Mode = CopyMode::Copy;
        bool operator==(const Copy&) const = default;
    };
    using Call = std::variant<Line, Shape, Text, Fill, Copy>;

    RecordingCanvas(int width, int height) : width_(width), height_(height) { }

    std::vector<Call> Calls;

    // The calls of one kind, in order.
    template <typename Kind> std::vector<Kind> All() const
    {
        std::vector<Kind> found;
        for (const Call& call : Calls)
            if (const Kind* kind = std::get_if<Kind>(&call))
                found.push_back(*kind);
        return found;
    }

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void Polygon(std::span<const Point> corners) override
    {
        Calls.emplace_back(std::in_place_type<Shape>, Shape{std::vector<Point>(corners.begin(), corners.end()),
                                                            PenColour(), CurrentPenStyle(), Brush()});
    }
    void TextOut(Point topLeft, std::string_view text, Rgb colour) override
    {
        Calls.emplace_back(std::in_place_type<Text>, Text{topLeft, std::string(text), colour});
    }
    void FillRect(Rect area, Rgb colour) override { Calls.emplace_back(std::in_place_type<Fill>, Fill{area, colour}); }

protected:
    void DrawLine(Point from, Point to) override
    {
        Calls.emplace_back(std::in_place_type<Line>, Line{from, to, PenColour(), CurrentPenStyle()});
    }
    void CopyPixels(Rect to, const Canvas& source, Rect from, CopyMode mode) override
    {
        Calls.emplace_back(std::in_place_type<Copy>, Copy{to, &source, from, mode});
    }

private:
    int width_;
    int height_;
};

} // namespace norvik
