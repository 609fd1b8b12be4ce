#pragma once

#include <QColor>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>

// The shared palette and the shapes several glyphs are built from. Every glyph is drawn in
// a 24 × 24 space; outlines sit on half pixels so their one-pixel pen stays crisp.
namespace Paint {

inline const QColor Ink{47, 54, 64};
inline const QColor Paper{255, 255, 255};
inline const QColor PaperShade{214, 222, 232};
inline const QColor TextLine{128, 140, 156};
inline const QColor Folder{240, 194, 75};
inline const QColor FolderBack{214, 158, 40};
inline const QColor Disk{59, 109, 179};
inline const QColor Metal{170, 180, 192};
inline const QColor Arrow{43, 123, 214};
inline const QColor Add{47, 158, 68};
inline const QColor AddDark{28, 110, 44};
inline const QColor Danger{217, 56, 58};
inline const QColor DangerDark{150, 30, 34};
inline const QColor Steel{128, 140, 154};
inline const QColor Night{31, 53, 80};
inline const QColor Grid{68, 100, 138};
inline const QColor Route{250, 204, 60};
inline const QColor Card{204, 150, 90};
inline const QColor CardDark{150, 102, 52};

// Fills a shape with a colour and outlines it in ink.
void shape(QPainter& p, const QPolygonF& outline, const QColor& fill);
void box(QPainter& p, const QRectF& r, const QColor& fill, qreal radius = 0);
void disc(QPainter& p, QPointF centre, qreal radius, const QColor& fill, const QColor& edge = Ink);

// A thick stroke with a darker edge: drawn as the wide edge colour under the narrower fill.
void bar(QPainter& p, QPointF from, QPointF to, qreal width, const QColor& fill, const QColor& edge);

// A sheet of paper with a folded top-right corner and, optionally, lines of text.
void page(QPainter& p, const QRectF& r, bool withText);
void textLines(QPainter& p, qreal left, qreal right, qreal top, int count);

void openFolder(QPainter& p);
void floppy(QPainter& p);
void pencil(QPainter& p, QPointF tip, qreal length);
// A thick arrow pointing up, turned by the given angle (degrees, clockwise) about the centre.
void arrow(QPainter& p, qreal angle, const QColor& fill);
// Books standing on a shelf; fewer books leave room on the right for a badge.
void bookshelf(QPainter& p, int books = 4);
// The green plus in the bottom-right corner, with a white halo so it reads over any shape.
void plusBadge(QPainter& p);
// The red minus in the same corner: the shape beside it is taken away.
void minusBadge(QPainter& p);

} // namespace Paint
