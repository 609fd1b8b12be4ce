#pragma once

#include "seams/Canvas.h"
#include "widgets/LabelGlyphs.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStaticText>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace norvik {

// How a canvas lays out its texts: from the layout of their bytes and pairs of bytes, or
// each text as a whole, the plain way, which draws the same pixels at many times the cost.
enum class TextLayout { ByPairs, Whole };

// The Canvas on a QImage. One painter stays open on the image for the canvas's life, so
// drawing costs no set-up per call; the image is read (shown, or copied from by another
// QtCanvas) in place, and a copy of it taken with Image() shares the pixels until the
// canvas draws again. Its size and every coordinate drawn are in points; its image holds
// `ratio` pixels to the point, for screens of high density.
class QtCanvas : public Canvas {
public:
    // A black canvas of that size.
    QtCanvas(int width, int height, qreal ratio = 1);
    // A canvas holding the picture, e.g. the icon sheet.
    explicit QtCanvas(const QImage& picture);
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    Rect Kept() const override { return kept_.value_or(Rect{0, 0, Width(), Height()}); }
    // Only these pixels are kept: drawing wholly outside them may be left out.
    void Keep(Rect kept) { kept_ = kept; }
    const QImage& Image() const { return image_; }
    void SetFont(const QFont& font);
    qreal PixelRatio() const { return image_.devicePixelRatio(); }
    // Starts afresh, black, at that many pixels to the point; the size in points stays.
    void SetPixelRatio(qreal ratio);
    void SetTextLayout(TextLayout layout) { textLayout_ = layout; }

    void Polygon(std::span<const Point> corners) override;
    void TextOut(Point topLeft, std::string_view text, Rgb colour) override;
    void FillRect(Rect area, Rgb colour) override;

protected:
    void DrawLine(Point from, Point to) override;
    // Copies only from another QtCanvas; any other source has no pixels to give.
    void CopyPixels(Rect to, const Canvas& source, Rect from, CopyMode mode) override;

private:
    void Begin(QImage image);
    void UsePen();
    void UseTextPen(Rgb colour);
    const QStaticText& Laid(std::string_view text);

    // A map frame writes the same few hundred labels again and again; each is laid out once.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, QStaticText, TextHash, std::equal_to<>> laidTexts_;
    TextLayout textLayout_ = TextLayout::ByPairs;
    // The pen last handed to the painter: the map sets the same one thousands of times a frame.
    struct PainterPen {
        bool ForText = false;
        Rgb Colour{};
        PenStyle Style = PenStyle::Solid;
        bool operator==(const PainterPen&) const = default;
    };
    std::optional<PainterPen> painterPen_;
    // For the painter's font, made at the first text.
    std::optional<LabelGlyphs> labelGlyphs_;
    QGlyphRun glyphRun_;

    std::optional<Rect> kept_;
    int width_;
    int height_;
    QImage image_;
    QPainter painter_;
};

} // namespace norvik
