#include "widgets/QtCanvas.h"

#include "widgets/Latin1Text.h"

#include <QLineF>
#include <QPen>
#include <QPolygon>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>

#include <cstdlib>
#include <vector>

namespace norvik {

namespace {

QColor ToQColor(Rgb colour) { return QColor(colour.Red, colour.Green, colour.Blue); }

Qt::PenStyle ToQtStyle(PenStyle style)
{
    switch (style) {
    case PenStyle::Dotted:
        return Qt::DotLine;
    case PenStyle::Dashed:
        return Qt::DashLine;
    case PenStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

QImage BlackImage(int width, int height, qreal ratio)
{
    QImage image(qCeil(width * ratio), qCeil(height * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    return image;
}

} // namespace

QtCanvas::QtCanvas(int width, int height, qreal ratio) : width_(width), height_(height)
{
    Begin(BlackImage(width, height, ratio));
}

QtCanvas::QtCanvas(const QImage& picture) : width_(picture.width()), height_(picture.height())
{
    Begin(picture.convertToFormat(QImage::Format_RGB32));
}

void QtCanvas::Begin(QImage image)
{
    const QFont font = painter_.isActive() ? painter_.font() : QFont();
    if (painter_.isActive())
        painter_.end();
    image_ = std::move(image);
    painter_.begin(&image_);
    painter_.setFont(font);
    painterPen_.reset();
}

void QtCanvas::SetPixelRatio(qreal ratio)
{
    if (ratio == PixelRatio())
        return;
    Begin(BlackImage(width_, height_, ratio));
    // Texts laid out for the old pixels are laid out again for the new.
    laidTexts_.clear();
}

namespace {

// Labels laid out and kept; more distinct texts than this start the store afresh.
constexpr std::size_t MostLaidTexts = 8192;

} // namespace

void QtCanvas::SetFont(const QFont& font)
{
    painter_.setFont(font);
    laidTexts_.clear();
    labelGlyphs_.reset();
}

const QStaticText& QtCanvas::Laid(std::string_view text)
{
    if (const auto found = laidTexts_.find(text); found != laidTexts_.end())
        return found->second;
    if (laidTexts_.size() >= MostLaidTexts)
        laidTexts_.clear();
    QStaticText laid(ToQt(text));
    laid.setTextFormat(Qt::PlainText);
    laid.prepare(QTransform(), painter_.font());
    return laidTexts_.emplace(std::string(text), std::move(laid)).first->second;
}

void QtCanvas::UsePen()
{
    const PainterPen wanted{false, PenColour(), CurrentPenStyle()};
    if (painterPen_ == wanted)
        return;
    painterPen_ = wanted;
    // A pen one point wide with flat ends leaves out the end point of a line, and the gaps of
    // dotted and dashed lines stay transparent. At one pixel to the point the cosmetic pen
    // draws the same pixels, faster.
    const qreal width = PixelRatio() == 1 ? 0 : 1;
    QPen pen(ToQColor(PenColour()), width, ToQtStyle(CurrentPenStyle()), Qt::FlatCap, Qt::MiterJoin);
    painter_.setPen(pen);
}

void QtCanvas::UseTextPen(Rgb colour)
{
    const PainterPen wanted{true, colour, PenStyle::Solid};
    if (painterPen_ == wanted)
        return;
    painterPen_ = wanted;
    painter_.setPen(ToQColor(colour));
}

namespace {

// The middle of the point's pixel when a point covers several pixels.
QPointF Middle(Point point) { return {point.X + 0.5, point.Y + 0.5}; }

} // namespace

void QtCanvas::DrawLine(Point from, Point to)
{
    UsePen();
    if (PixelRatio() == 1) {
        painter_.drawLine(from.X, from.Y, to.X, to.Y);
        return;
    }
    // The one-pixel line covers its run between the two points' edges, the pixel at its lower
    // end in and the one at its upper end out, a pixel thick across: the wide line lies the
    // same way, in the middle of its points across the run.
    const bool across = std::abs(to.X - from.X) >= std::abs(to.Y - from.Y);
    const QPointF middle = across ? QPointF(0, 0.5) : QPointF(0.5, 0);
    const QLineF line(QPointF(from.X, from.Y) + middle, QPointF(to.X, to.Y) + middle);
    painter_.drawLine(line);
}

void QtCanvas::Polygon(std::span<const Point> corners)
{
    UsePen();
    if (const std::optional<Rgb> brush = Brush())
        painter_.setBrush(ToQColor(*brush));
    else
        painter_.setBrush(Qt::NoBrush);
    if (PixelRatio() == 1) {
        QPolygon polygon;
        polygon.reserve(static_cast<qsizetype>(corners.size()));
        for (const Point& corner : corners)
            polygon.append(QPoint(corner.X, corner.Y));
        painter_.drawPolygon(polygon);
        return;
    }
    // The outline runs through the middles of the corner points, so it covers them whole.
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(corners.size()));
    for (const Point& corner : corners)
        polygon.append(Middle(corner));
    painter_.drawPolygon(polygon);
}

void QtCanvas::TextOut(Point topLeft, std::string_view text, Rgb colour)
{
    if (text.empty())
        return;
    UseTextPen(colour);
    if (textLayout_ == TextLayout::ByPairs) {
        if (!labelGlyphs_)
            labelGlyphs_.emplace(painter_.font());
        // Glyphs wholly off the kept part are left out; a text placed glyph by glyph is one line.
        const int reach = labelGlyphs_->Reach();
        const Rect kept = Kept();
        if (labelGlyphs_->Place(text, kept.Left - topLeft.X - reach, kept.Right - topLeft.X + reach, glyphRun_)) {
            if (!glyphRun_.glyphIndexes().isEmpty() && topLeft.Y <= kept.Bottom + reach &&
                topLeft.Y >= kept.Top - reach)
                painter_.drawGlyphRun(QPointF(topLeft.X, topLeft.Y), glyphRun_);
            return;
        }
    }
    painter_.drawStaticText(QPoint(topLeft.X, topLeft.Y), Laid(text));
}

void QtCanvas::FillRect(Rect area, Rgb colour)
{
    painter_.fillRect(QRect(QPoint(area.Left, area.Top), QPoint(area.Right - 1, area.Bottom - 1)), ToQColor(colour));
}

void QtCanvas::CopyPixels(Rect to, const Canvas& source, Rect from, CopyMode mode)
{
    const auto* pictureCanvas = dynamic_cast<const QtCanvas*>(&source);
    if (pictureCanvas == nullptr)
        return;
    const QImage& picture = pictureCanvas->Image();
    // The part in the source's pixels; a source of fewer pixels to the point, such as the
    // icon sheet, is widened by whole pixels, without smoothing its pixel art.
    const qreal sourceRatio = pictureCanvas->PixelRatio();
    const QRectF part(from.Left * sourceRatio, from.Top * sourceRatio, (from.Right - from.Left) * sourceRatio,
                      (from.Bottom - from.Top) * sourceRatio);
    // Placed in this canvas's own pixels, so a copy between buffers of one density is a plain
    // copy of pixels rather than a scaled drawing.
    const qreal ratio = PixelRatio();
    const QSizeF size((from.Right - from.Left) * ratio, (from.Bottom - from.Top) * ratio);
    const bool mirrored = to.Right < to.Left;
    // x -> to.Left - x turns source column 0 onto column to.Left - 1.
    const QTransform turn = mirrored ? QTransform(-1, 0, 0, 1, to.Left, 0) : QTransform();
    painter_.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio) * turn);
    painter_.setCompositionMode(mode == CopyMode::Or ? QPainter::RasterOp_SourceOrDestination
                                                     : QPainter::CompositionMode_Source);
    painter_.drawImage(QRectF(QPointF(mirrored ? 0 : to.Left * ratio, to.Top * ratio), size), picture, part);
    painter_.resetTransform();
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace norvik
