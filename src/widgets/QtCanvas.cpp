#include "widgets/QtCanvas.h"

#include "widgets/Latin1Text.h"

#include <QPen>
#include <QPolygon>
#include <QTransform>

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

} // namespace

QtCanvas::QtCanvas(int width, int height) : image_(width, height, QImage::Format_RGB32)
{
    image_.fill(Qt::black);
    painter_.begin(&image_);
}

QtCanvas::QtCanvas(const QImage& picture) : image_(picture.convertToFormat(QImage::Format_RGB32))
{
    painter_.begin(&image_);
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
    // A cosmetic one-pixel pen with flat ends leaves out the end point of a line, and the
    // gaps of dotted and dashed lines stay transparent.
    QPen pen(ToQColor(PenColour()), 0, ToQtStyle(CurrentPenStyle()), Qt::FlatCap, Qt::MiterJoin);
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

void QtCanvas::DrawLine(Point from, Point to)
{
    UsePen();
    painter_.drawLine(from.X, from.Y, to.X, to.Y);
}

void QtCanvas::Polygon(std::span<const Point> corners)
{
    UsePen();
    if (const std::optional<Rgb> brush = Brush())
        painter_.setBrush(ToQColor(*brush));
    else
        painter_.setBrush(Qt::NoBrush);
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(corners.size()));
    for (const Point& corner : corners)
        polygon.append(QPoint(corner.X, corner.Y));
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
    const QRect part(QPoint(from.Left, from.Top), QPoint(from.Right - 1, from.Bottom - 1));
    painter_.setCompositionMode(mode == CopyMode::Or ? QPainter::RasterOp_SourceOrDestination
                                                     : QPainter::CompositionMode_Source);
    if (to.Right < to.Left) {
        // x -> to.Left - x turns source column 0 onto column to.Left - 1.
        painter_.setTransform(QTransform(-1, 0, 0, 1, to.Left, 0));
        painter_.drawImage(QPoint(0, to.Top), picture, part);
        painter_.resetTransform();
    } else {
        painter_.drawImage(QPoint(to.Left, to.Top), picture, part);
    }
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace norvik
