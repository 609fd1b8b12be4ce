/*
 * Provides the building blocks that the glyphs are put together from, starting with filled and
 * outlined primitives and going on to whole objects and badges made of them. The primitives set
 * pen and brush themselves and leave them set, so code that calls QPainter directly after one of
 * them has to choose its own. Objects that move or turn the sheet save and restore the painter, so
 * their callers keep their coordinates.
 */
#include "Paint.h"

#include <QPainterPath>

namespace Paint {

namespace {

QPen inkPen(const QColor& c = Ink, qreal width = 1.0)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

void shape(QPainter& p, const QPolygonF& outline, const QColor& fill)
{
    p.setPen(inkPen());
    p.setBrush(fill);
    p.drawPolygon(outline);
}

void box(QPainter& p, const QRectF& r, const QColor& fill, qreal radius)
{
    p.setPen(inkPen());
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

void disc(QPainter& p, QPointF centre, qreal radius, const QColor& fill, const QColor& edge)
{
    p.setPen(inkPen(edge));
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
}

void bar(QPainter& p, QPointF from, QPointF to, qreal width, const QColor& fill, const QColor& edge)
{
    p.setPen(inkPen(edge, width + 2));
    p.drawLine(from, to);
    p.setPen(inkPen(fill, width));
    p.drawLine(from, to);
}

void textLines(QPainter& p, qreal left, qreal right, qreal top, int count)
{
    p.setPen(QPen(TextLine, 1.0, Qt::SolidLine, Qt::FlatCap));
    // Lines are 3 units apart. Between 9 and 20 the even ones run the full width and the odd ones
    // end at 20 - 11 / 3, about 16.3. A count of zero draws nothing.
    for (int i = 0; i < count; ++i) {
        // Every other line stops short, like the end of a paragraph.
        const qreal end = i % 2 == 1 ? right - (right - left) / 3 : right;
        const qreal y = top + 3 * i;
        p.drawLine(QPointF(left, y), QPointF(end, y));
    }
}

void page(QPainter& p, const QRectF& r, bool withText)
{
    // The text starts 3 units below the fold, and the count is rounded down to what fits: a page
    // 15 high gets int((15 - 5 - 2) / 3) = 2 lines. The outline skips the top right corner, and
    // the shaded triangle then fills in the turned-down part.
    const qreal fold = 5;
    const QPointF corner(r.right() - fold, r.top());
    shape(p, QPolygonF({r.topLeft(), corner, QPointF(r.right(), r.top() + fold), r.bottomRight(), r.bottomLeft()}),
          Paper);
    shape(p, QPolygonF({corner, QPointF(corner.x(), r.top() + fold), QPointF(r.right(), r.top() + fold)}), PaperShade);
    if (withText)
        textLines(p, r.left() + 2.5, r.right() - 2.5, r.top() + fold + 3, int((r.height() - fold - 2) / 3));
}

void openFolder(QPainter& p)
{
    shape(p, QPolygonF({{1.5, 4.5}, {8.5, 4.5}, {10.5, 6.5}, {19.5, 6.5}, {19.5, 19.5}, {1.5, 19.5}}), FolderBack);
    shape(p, QPolygonF({{5.5, 9.5}, {22.5, 9.5}, {19.5, 19.5}, {1.5, 19.5}}), Folder);
}

void floppy(QPainter& p)
{
    shape(p, QPolygonF({{2.5, 2.5}, {18.5, 2.5}, {21.5, 5.5}, {21.5, 21.5}, {2.5, 21.5}}), Disk);
    box(p, QRectF(6.5, 2.5, 10, 6), Metal);
    p.fillRect(QRectF(13, 4, 2, 3), Ink);
    box(p, QRectF(5.5, 12.5, 13, 9), Paper);
    textLines(p, 7.5, 16.5, 15.5, 2);
}

void pencil(QPainter& p, QPointF tip, qreal length)
{
    // The pencil is drawn along the x axis with its tip at the origin, and the transform puts it
    // in place. The wood takes the first 5 units and the red end the last 3, so `length` has to be
    // more than 8 for a yellow body to remain between them.
    p.save();
    p.translate(tip);
    p.rotate(-45); // the body runs from the tip up and to the right
    const qreal half = 2.5;
    shape(p, QPolygonF({{0, 0}, {5, -half}, {5, half}}), QColor(240, 210, 160));
    shape(p, QPolygonF({{0, 0}, {2, -1}, {2, 1}}), Ink);
    shape(p, QPolygonF({{5, -half}, {length - 3, -half}, {length - 3, half}, {5, half}}), Route);
    shape(p, QPolygonF({{length - 3, -half}, {length, -half}, {length, half}, {length - 3, half}}), Danger);
    p.restore();
}

void arrow(QPainter& p, qreal angle, const QColor& fill)
{
    p.save();
    p.translate(12, 12);
    p.rotate(angle);
    p.translate(-12, -12);
    shape(p, QPolygonF({{12, 2}, {21, 11}, {15.5, 11}, {15.5, 21.5}, {8.5, 21.5}, {8.5, 11}, {3, 11}}), fill);
    p.restore();
}

void bookshelf(QPainter& p, int books)
{
    struct Book {
        qreal left, top, width;
        QColor colour;
    };
    // Each book starts where the one before it ends, 2.5 + 4 = 6.5 for the second, so the spines
    // touch. `books` may be at most 4, the number of entries here.
    static const Book shelf[] = {
        {2.5, 6.5, 4, Danger},
        {6.5, 3.5, 5, Disk},
        {11.5, 7.5, 4, Add},
        {15.5, 5.5, 5, Folder},
    };
    // The shelf line below is 2 wide and centred on 21.5, so its upper edge meets the books
    // exactly here.
    const qreal bottom = 20.5;
    for (int i = 0; i < books; ++i) {
        const Book& b = shelf[i];
        const QRectF spine(b.left, b.top, b.width, bottom - b.top);
        box(p, spine, b.colour);
        p.setPen(QPen(Paper, 1.0, Qt::SolidLine, Qt::FlatCap));
        for (qreal y : {spine.top() + 3, spine.bottom() - 3})
            p.drawLine(QPointF(spine.left() + 1, y), QPointF(spine.right() - 1, y));
    }
    p.setPen(inkPen(Ink, 2));
    p.drawLine(QPointF(1, 21.5), QPointF(23, 21.5));
}

void plusBadge(QPainter& p)
{
    const QPointF c(18, 18);
    const qreal arm = 4, half = 1.5;
    QPainterPath plus;
    // The two rectangles overlap in the middle. The winding fill counts that square as inside, and
    // simplified then merges them into a single outline; otherwise the pen would draw their edges
    // across the plus.
    plus.setFillRule(Qt::WindingFill);
    plus.addRect(QRectF(c.x() - arm, c.y() - half, 2 * arm, 2 * half));
    plus.addRect(QRectF(c.x() - half, c.y() - arm, 2 * half, 2 * arm));
    plus = plus.simplified();
    p.setBrush(Qt::NoBrush);
    // The white pen reaches 2 units to either side of the outline. The green fill and its thin
    // edge then cover the inner part, which leaves about 1.5 units of halo outside.
    p.setPen(QPen(Paper, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(plus);
    p.setPen(QPen(AddDark, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Add);
    p.drawPath(plus);
}

void minusBadge(QPainter& p)
{
    // With its halo the bar spans x from 12 to 24, the same width that plusBadge takes up.
    const QRectF bar(13.5, 16.5, 9, 3.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Paper, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(bar);
    p.setPen(QPen(DangerDark, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Danger);
    p.drawRect(bar);
}

} // namespace Paint
