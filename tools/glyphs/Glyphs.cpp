/*
 * Draws the tool-bar icons as vector shapes and lists them in one table that pairs a name with a
 * drawing function. A glyph is painted from back to front: a body, often from a helper shared by
 * several glyphs, then details, then a plus or minus badge whose halo has to cover what lies
 * beneath. The functions leave their pen and brush set on the painter, and a few leave a mirrored
 * transform too, so each step sets the state it needs. Callers walk the table through allGlyphs,
 * call a glyph's draw and name the result with glyphPath.
 */
#include "Glyphs.h"

#include "Paint.h"

#include <QPainterPath>
#include <QtMath>

using namespace Paint;

namespace {

void newPage(QPainter& p) { page(p, QRectF(4.5, 1.5, 15, 21), false); }

void saveAs(QPainter& p)
{
    // The disk goes down first so that the pencil lies over its lower right part: from its tip at
    // (11, 22) the pencil runs 16 units at 45 degrees, to about (22.3, 10.7).
    floppy(p);
    pencil(p, {11, 22}, 16);
}

void moveUp(QPainter& p) { arrow(p, 0, Arrow); }
void moveDown(QPainter& p) { arrow(p, 180, Arrow); }

// A starfighter seen from above, nose up, in the top-left 18 x 18.
void starfighter(QPainter& p)
{
    // The hull is mirrored about x = 9, so a point moved on one side needs its partner moved on
    // the other: 16.5 pairs with 1.5. The function fly turns the craft about (9, 9) and relies on
    // it staying in this place.
    shape(p,
          QPolygonF({{9, 1.5},
                     {10.5, 7},
                     {16.5, 12},
                     {16.5, 14.5},
                     {11, 13},
                     {11.5, 16.5},
                     {6.5, 16.5},
                     {7, 13},
                     {1.5, 14.5},
                     {1.5, 12},
                     {7.5, 7}}),
          Metal);
    disc(p, {9, 8.5}, 1.5, Disk);
}

void newFlightGroup(QPainter& p)
{
    // The badge reaches from 14 to 22 both ways and overlaps the craft's right wing, so it has to
    // be drawn last.
    starfighter(p);
    plusBadge(p);
}

void fly(QPainter& p)
{
    // The starfighter climbing to the top right, its engines' trails behind it.
    p.setPen(QPen(Route, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2.5, 17.5), QPointF(7, 13));
    p.drawLine(QPointF(6.5, 21.5), QPointF(10, 18));
    p.drawLine(QPointF(1.5, 22.5), QPointF(3.5, 20.5));
    // Transforms act on the points in reverse order of these calls: (9, 9) goes to the origin, the
    // craft turns 45 degrees clockwise, then it moves to (14, 10). The nose at (9, 1.5) becomes
    // (0, -7.5), then (5.3, -5.3), and ends near (19.3, 4.7).
    p.save();
    p.translate(14, 10);
    p.rotate(45);
    p.translate(-9, -9);
    starfighter(p);
    p.restore();
}

// A space mine: a ball with eight spikes reaching from its rim to `spikeTo`.
void spikedMine(QPainter& p, QPointF c, qreal radius, qreal spikeTo)
{
    // The spikes start on the rim, where their round caps reach one unit inwards; the ball is
    // drawn afterwards to cover that. For newObject the first spike runs from (15, 9.5) to (18,
    // 9.5).
    p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(45.0 * i);
        p.drawLine(c + QPointF(qCos(a), qSin(a)) * radius, c + QPointF(qCos(a), qSin(a)) * spikeTo);
    }
    disc(p, c, radius, Steel);
    disc(p, c + QPointF(-2, -2), 1.5, Paper, Paper);
}

void newObject(QPainter& p)
{
    spikedMine(p, {9.5, 9.5}, 5.5, 8.5);
    plusBadge(p);
}

void remove(QPainter& p)
{
    const QPointF a(5.5, 5.5), b(18.5, 18.5), c(18.5, 5.5), d(5.5, 18.5);
    // Both dark strokes are laid down before either red one. Finishing one diagonal before
    // starting the other would run the second one's dark edge across the first at the crossing.
    // The widths 6 and 4 leave an edge of one unit on each side.
    p.setPen(QPen(DangerDark, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.drawLine(c, d);
    p.setPen(QPen(Danger, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.drawLine(c, d);
}

void copy(QPainter& p)
{
    page(p, QRectF(2.5, 1.5, 12, 15), true);
    page(p, QRectF(9.5, 7.5, 12, 15), true);
}

void paste(QPainter& p)
{
    box(p, QRectF(2.5, 3.5, 14, 18), Card, 1.5);
    box(p, QRectF(6.5, 1.5, 6, 4), Metal, 1);
    page(p, QRectF(9.5, 8.5, 12, 14), true);
}

void check(QPainter& p)
{
    QPainterPath shield;
    // The outline runs clockwise from the top point, and the left half mirrors the right about x =
    // 12: 20.5 pairs with 3.5, 18 with 6. Change the control points in pairs to keep the shield
    // even.
    shield.moveTo(12, 1.5);
    shield.cubicTo(15, 3.5, 18, 4.5, 20.5, 4.5);
    shield.cubicTo(20.5, 13, 18, 18.5, 12, 22.5);
    shield.cubicTo(6, 18.5, 3.5, 13, 3.5, 4.5);
    shield.cubicTo(6, 4.5, 9, 3.5, 12, 1.5);
    p.setPen(QPen(AddDark, 1.0));
    p.setBrush(Add);
    p.drawPath(shield);
    p.setPen(QPen(Paper, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{8, 11.5}, {11, 14.5}, {16, 8.5}}));
}

void preferences(QPainter& p)
{
    // A gear of eight teeth around a hole.
    const QPointF c(12, 12);
    const qreal outer = 10, inner = 7.5;
    QPolygonF rim;
    for (int i = 0; i < 8; ++i) {
        const qreal tooth = 45.0 * i;
        // Each tooth adds four points, from the root up to the tip and down again. Tooth 0 spans
        // -15 to 15 degrees and tooth 1 starts at 30, so the straight line from 15 to 30 degrees
        // forms the gap between them.
        for (auto [offset, radius] : {std::pair{-15.0, inner}, {-9.0, outer}, {9.0, outer}, {15.0, inner}}) {
            const qreal a = qDegreesToRadians(tooth + offset);
            rim << c + QPointF(qCos(a), qSin(a)) * radius;
        }
    }
    // The polygon is added open, so closeSubpath joins the last tooth to the first. The path keeps
    // Qt's default odd-even fill, which is what turns the circle inside the rim into a hole; a
    // winding fill could paint it over.
    QPainterPath gear;
    gear.addPolygon(rim);
    gear.closeSubpath();
    gear.addEllipse(c, 3, 3);
    p.setPen(QPen(Ink, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Steel);
    p.drawPath(gear);
}

void map(QPainter& p)
{
    box(p, QRectF(1.5, 1.5, 21, 21), Night, 1.5);
    p.setPen(QPen(Grid, 1.0));
    // The lines fall at 6.5, 11.5, 16.5 and 21.5, on half pixels to suit the one-unit pen.
    for (qreal v = 6.5; v < 22; v += 5) {
        p.drawLine(QPointF(v, 2.5), QPointF(v, 21.5));
        p.drawLine(QPointF(2.5, v), QPointF(21.5, v));
    }
    const QPolygonF route({{5, 18.5}, {9.5, 11}, {15, 14.5}, {18.5, 6.5}});
    p.setPen(QPen(Route, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(route);
    // The loop stops one point early because the end of the route gets its own larger red marker
    // below. The discs come after the line so that they cover its corners.
    for (int i = 0; i + 1 < route.size(); ++i)
        disc(p, route[i], 1.5, Route, Route);
    disc(p, route.back(), 2.5, Danger, Paper);
}

void briefing(QPainter& p)
{
    box(p, QRectF(1.5, 2.5, 21, 15), Steel, 1.5);
    box(p, QRectF(3.5, 4.5, 17, 11), Night);
    p.setPen(QPen(Paper, 1.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(5.5, 7.5), QPointF(18.5, 7.5));
    p.setPen(QPen(Route, 1.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(5.5, 10.5), QPointF(16, 10.5));
    p.drawLine(QPointF(5.5, 13.5), QPointF(12, 13.5));
    shape(p, QPolygonF({{9.5, 17.5}, {14.5, 17.5}, {15.5, 20.5}, {8.5, 20.5}}), Steel);
    box(p, QRectF(6.5, 20.5, 11, 2), Steel, 1);
}

void library(QPainter& p) { bookshelf(p); }

void addToLibrary(QPainter& p)
{
    // An open carton with a green arrow going into it.
    shape(p, QPolygonF({{4.5, 11.5}, {19.5, 11.5}, {19.5, 14.5}, {4.5, 14.5}}), CardDark);
    shape(p, QPolygonF({{4.5, 11.5}, {1.5, 8.5}, {1.5, 11.5}, {4.5, 14.5}}), Card);
    shape(p, QPolygonF({{19.5, 11.5}, {22.5, 8.5}, {22.5, 11.5}, {19.5, 14.5}}), Card);
    // The tip reaches down to y = 17, but the front panel drawn next starts at 14.5 and hides the
    // last 2.5 units. That order makes the arrow seem to go into the carton instead of lying on
    // it.
    shape(p, QPolygonF({{12, 17}, {17.5, 10}, {14.5, 10}, {14.5, 1.5}, {9.5, 1.5}, {9.5, 10}, {6.5, 10}}), Add);
    shape(p, QPolygonF({{4.5, 14.5}, {19.5, 14.5}, {19.5, 22.5}, {4.5, 22.5}}), Card);
}

void about(QPainter& p)
{
    disc(p, {12, 12}, 10, Arrow);
    // Without a pen the dot and the stem keep their exact size and get no ink edge; disc has just
    // left an ink pen on the painter.
    p.setPen(Qt::NoPen);
    p.setBrush(Paper);
    p.drawEllipse(QPointF(12, 6.5), 1.75, 1.75);
    p.drawRoundedRect(QRectF(10.5, 9.5, 3, 9), 1, 1);
}

void newLibrary(QPainter& p)
{
    // Three books end at x = 15.5, which leaves the right of the shelf to the badge.
    bookshelf(p, 3);
    plusBadge(p);
}

// A curved arrow that turns back to the left, as a step taken back.
void turnBack(QPainter& p)
{
    // The same path is stroked twice, 5 wide in ink and then 3 wide in blue, which leaves an ink
    // edge of one unit. Its left end at (8.5, 8) lies inside the arrowhead, so the head has to be
    // drawn last to hide it.
    QPainterPath path;
    path.moveTo(18, 20);
    path.cubicTo(22, 13.5, 18.5, 8, 12, 8);
    path.lineTo(8.5, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(Arrow, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    shape(p, QPolygonF({{1.5, 8}, {9.5, 1.5}, {9.5, 14.5}}), Arrow);
}

void undo(QPainter& p) { turnBack(p); }

void redo(QPainter& p)
{
    // Mirrors the sheet, x becoming 24 - x, so the arrow's tip moves from 1.5 to 22.5. The
    // transform is still on the painter when the function returns, so a caller that goes on
    // drawing with it must save and restore around the call.
    p.translate(24, 0);
    p.scale(-1, 1);
    turnBack(p);
}

// The map window's glyphs.

void magnifier(QPainter& p, bool plus)
{
    // The handle starts at (15, 15), about 7.1 units from the lens centre and so just inside its
    // radius of 7.5. Drawing the lens second hides that end and makes the two join cleanly.
    p.setPen(QPen(Ink, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    disc(p, {10, 10}, 7.5, Paper);
    p.setPen(QPen(Arrow, 2.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(6, 10), QPointF(14, 10));
    if (plus)
        p.drawLine(QPointF(10, 6), QPointF(10, 14));
}

void zoomIn(QPainter& p) { magnifier(p, true); }
void zoomOut(QPainter& p) { magnifier(p, false); }

// A patch of the night sky with its kilometre grid.
void sky(QPainter& p)
{
    box(p, QRectF(1.5, 1.5, 21, 21), Night, 1.5);
    p.setPen(QPen(Grid, 1.0));
    // The step of 5.5 gives lines at 6.5, 12 and 17.5, so the middle pair crosses at the sheet's
    // centre, where centreMap and centreOnFlightGroup put their crosshair.
    for (qreal v = 6.5; v < 22; v += 5.5) {
        p.drawLine(QPointF(v, 2.5), QPointF(v, 21.5));
        p.drawLine(QPointF(2.5, v), QPointF(21.5, v));
    }
}

void crosshair(QPainter& p, const QColor& colour)
{
    // The four arms stop 3 units short of (12, 12), and flat caps keep them from growing into that
    // gap. Callers draw their disc or craft there afterwards.
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(12, 3), QPointF(12, 9));
    p.drawLine(QPointF(12, 15), QPointF(12, 21));
    p.drawLine(QPointF(3, 12), QPointF(9, 12));
    p.drawLine(QPointF(15, 12), QPointF(21, 12));
}

// A small craft seen from above, nose up, centred on the point.
void craft(QPainter& p, QPointF c, qreal size, const QColor& fill)
{
    // The outline is written for a craft 10 units wide, and `size` is the wing span in sheet
    // units. With size 9 the scale is 0.9: the wings reach 4.5 to each side, the nose 4.5 up and
    // the tail corners 4.05 down.
    const qreal s = size / 10;
    shape(p,
          QPolygonF({c + QPointF(0, -5 * s), c + QPointF(1.5 * s, -1 * s), c + QPointF(5 * s, 2.5 * s),
                     c + QPointF(5 * s, 4.5 * s), c + QPointF(0, 3 * s), c + QPointF(-5 * s, 4.5 * s),
                     c + QPointF(-5 * s, 2.5 * s), c + QPointF(-1.5 * s, -1 * s)}),
          fill);
}

void centreMap(QPainter& p)
{
    sky(p);
    crosshair(p, Route);
    disc(p, {12, 12}, 2, Route, Route);
}

void centreOnFlightGroup(QPainter& p)
{
    sky(p);
    crosshair(p, Route);
    craft(p, {12, 12.5}, 9, Metal);
}

// The view-change rules: what the map does when the view changes.
void ruleCentre(QPainter& p)
{
    crosshair(p, Ink);
    disc(p, {12, 12}, 3, Route, Ink);
}

void ruleCurrent(QPainter& p)
{
    crosshair(p, Ink);
    craft(p, {12, 12.5}, 11, Metal);
}

void ruleZero(QPainter& p)
{
    // The line covers y from 10.75 to 13.25, and the two arrow tips stop at 10 and 14, so they
    // point at it without running into it.
    p.setPen(QPen(Ink, 2.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(2, 12), QPointF(22, 12));
    shape(p, QPolygonF({{12, 10}, {7.5, 3.5}, {16.5, 3.5}}), Arrow);
    shape(p, QPolygonF({{12, 14}, {7.5, 20.5}, {16.5, 20.5}}), Arrow);
}

void flightGroupList(QPainter& p)
{
    box(p, QRectF(2.5, 1.5, 19, 21), Night, 1);
    const QColor sides[] = {QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 128, 255), QColor(0, 255, 0)};
    // The rows lie at y = 5.5, 10, 14.5 and 19; the odd ones end at 15 instead of 19 so that they
    // read as names of different lengths.
    for (int row = 0; row < 4; ++row) {
        p.setPen(QPen(sides[row], 2, Qt::SolidLine, Qt::FlatCap));
        const qreal y = 5.5 + row * 4.5;
        p.drawLine(QPointF(5, y), QPointF(row % 2 ? 15 : 19, y));
    }
}

void teamDown(QPainter& p) { arrow(p, 270, Arrow); }
void teamUp(QPainter& p) { arrow(p, 90, Arrow); }

void teamPalette(QPainter& p)
{
    // Green, red and blue here are the same values that rebelCraft, imperialCraft and neutralCraft
    // use, and the first three rows of flightGroupList. Change them together to keep the map
    // glyphs consistent.
    box(p, QRectF(1.5, 6.5, 21, 11), Night, 1);
    craft(p, {6, 12}, 7, QColor(0, 255, 0));
    craft(p, {12, 12}, 7, QColor(255, 0, 0));
    craft(p, {18, 12}, 7, QColor(0, 128, 255));
}

void options(QPainter& p)
{
    // The first element spells out std::pair so that the type of the list can be deduced; the
    // others convert to it. The pen is set anew on each pass because box leaves its own thin one
    // behind. A knob at 15.5 covers x from 13.5 to 17.5.
    for (const auto& [y, knob] : {std::pair{6.5, 15.5}, {12.5, 7.5}, {18.5, 12.5}}) {
        p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, y), QPointF(21, y));
        box(p, QRectF(knob - 2, y - 3, 4, 6), Metal, 1);
    }
}

void rebelCraft(QPainter& p) { craft(p, {12, 12}, 19, QColor(0, 255, 0)); }
void imperialCraft(QPainter& p) { craft(p, {12, 12}, 19, QColor(255, 0, 0)); }
void neutralCraft(QPainter& p) { craft(p, {12, 12}, 19, QColor(0, 128, 255)); }

void objects(QPainter& p) { spikedMine(p, {12, 12}, 6, 10); }

void padlock(QPainter& p)
{
    p.setPen(QPen(Ink, 3.5, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is the upper half of the
    // ellipse. It ends at y = 2.5 + 13 / 2 = 9, where the two straight legs take over; they run to
    // 11, beneath the body that starts at 10.5 and is drawn over them.
    p.drawArc(QRectF(6.5, 2.5, 11, 13), 0, 180 * 16);
    p.drawLine(QPointF(6.5, 9), QPointF(6.5, 11));
    p.drawLine(QPointF(17.5, 9), QPointF(17.5, 11));
    box(p, QRectF(3.5, 10.5, 17, 11), Route, 1.5);
    disc(p, {12, 15}, 1.5, Ink, Ink);
}

void backToMainWindow(QPainter& p)
{
    box(p, QRectF(6.5, 2.5, 16, 17), Paper, 1);
    box(p, QRectF(6.5, 2.5, 16, 4), Disk, 1);
    textLines(p, 9, 20, 9.5, 3);
    // Drawn last, because the arrow reaches to x = 14 and has to lie over the window and its lines
    // of text.
    shape(p, QPolygonF({{1, 15}, {7, 9.5}, {7, 12.5}, {14, 12.5}, {14, 17.5}, {7, 17.5}, {7, 20.5}}), Arrow);
}

// The briefing window's glyphs: the insert buttons show what the instruction puts on the
// briefing screen (navy, as the game's), the page and player buttons the usual media shapes.

const QColor BriefingNavy{24, 34, 128};
const QColor TitleYellow{255, 222, 40};
const QColor TagCyan{60, 220, 235};

// The briefing screen: a navy panel with a steel rim.
void screen(QPainter& p, const QRectF& r = QRectF(1.5, 2.5, 21, 19)) { box(p, r, BriefingNavy, 1.5); }

void briefingTitle(QPainter& p)
{
    screen(p);
    // A bold yellow "T" for the title line.
    shape(
        p,
        QPolygonF({{5.5, 5.5}, {18.5, 5.5}, {18.5, 9}, {13.75, 9}, {13.75, 18.5}, {10.25, 18.5}, {10.25, 9}, {5.5, 9}}),
        TitleYellow);
}

// Lines of briefing text in white with one word highlighted, as the game shows them.
void briefingLines(QPainter& p, qreal right)
{
    screen(p);
    const auto line = [&](qreal from, qreal to, qreal y, const QColor& colour) {
        p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(from, y), QPointF(to, y));
    };
    // The second row leaves a gap from 9 to 10.5 for the space before the highlighted word.
    // `right` has to stay above 11.5, or that word would run backwards. With 16.5, as in
    // clearText, the rows end at 16.5, 15.5 and 12.5.
    line(4.5, right, 7, Paper);
    line(4.5, 9, 11, Paper);
    line(10.5, right - 1, 11, TagCyan);
    line(4.5, right - 4, 15, Paper);
}

void briefingText(QPainter& p) { briefingLines(p, 19.5); }

void clearText(QPainter& p)
{
    briefingLines(p, 16.5);
    minusBadge(p);
}

void waitForClick(QPainter& p)
{
    // The mouse pointer with the rays of a click at its tip.
    p.setPen(QPen(Ink, 1.5, Qt::SolidLine, Qt::RoundCap));
    const QPointF tip(9, 8);
    // Each ray is drawn from 0.55 to 1.15 times its vector, which leaves a gap at the tip: the
    // left one runs from (6.25, 8) to (3.25, 8). The diagonals use 3.5 because that gives a length
    // of about 4.95, close to the 5 of the straight rays.
    for (const QPointF ray : {QPointF(-5, 0), QPointF(-3.5, -3.5), QPointF(0, -5), QPointF(3.5, -3.5)})
        p.drawLine(tip + ray * 0.55, tip + ray * 1.15);
    shape(p, QPolygonF({{9, 8}, {9, 22}, {12.5, 18.5}, {15, 23}, {17.5, 21.5}, {15, 17.5}, {19.5, 17}}), Paper);
}

// A patch of the briefing map.
void briefingMap(QPainter& p)
{
    screen(p, QRectF(1.5, 1.5, 21, 21));
    p.setPen(QPen(Grid, 1.0));
    for (qreal v = 7.5; v < 22; v += 6) {
        p.drawLine(QPointF(v, 2.5), QPointF(v, 21.5));
        p.drawLine(QPointF(2.5, v), QPointF(21.5, v));
    }
}

void moveMap(QPainter& p)
{
    briefingMap(p);
    // Four arrowheads about the centre: the map pans.
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Saving and restoring inside the loop makes each turn start from the untouched sheet;
        // otherwise the shifts and rotations would add up. The tip at (0, -9) lands on (12, 3) for
        // quarter 0 and on (21, 12) for quarter 1.
        p.save();
        p.translate(12, 12);
        p.rotate(90.0 * quarter);
        shape(p, QPolygonF({{0, -9}, {4, -4.5}, {-4, -4.5}}), TitleYellow);
        p.restore();
    }
    disc(p, {12, 12}, 2, TitleYellow, Ink);
}

void zoomMap(QPainter& p)
{
    p.setPen(QPen(Ink, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    disc(p, {10, 10}, 7.5, BriefingNavy);
    // At this size the wing corners lie about 6.4 units from the lens centre, inside its radius of
    // 7.5.
    craft(p, {10, 10.5}, 9, TitleYellow);
}

// A craft on the map in the box the briefing puts round a flight group.
void boxedCraft(QPainter& p, qreal right)
{
    briefingMap(p);
    // `right` places craft and box together: the craft's x is also the middle of the 13-unit box.
    // With 22 the craft is at 12 and the box spans 5.5 to 18.5; with 17 they move to 9.5 and 3 to
    // 16, away from the minus badge.
    craft(p, {right / 2 + 1, 11.5}, 9, QColor(0, 255, 0));
    // The craft has left its green brush on the painter. Without this line the rectangle would be
    // filled and hide the craft.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Paper, 1.5));
    p.drawRect(QRectF(right / 2 - 5.5, 5, 13, 13));
}

void boxFlightGroup(QPainter& p) { boxedCraft(p, 22); }

void clearBoxes(QPainter& p)
{
    boxedCraft(p, 17);
    minusBadge(p);
}

// A luggage tag: the label the briefing writes on its map.
void tag(QPainter& p, qreal shift)
{
    // The tag turns 35 degrees anticlockwise about (12, 12) and is then moved up and left by
    // `shift`. The shift is called first, so it applies last and follows the sheet's axes, not the
    // tag's. The restore matters to clearTags, which draws its badge in plain sheet coordinates
    // afterwards.
    p.save();
    p.translate(-shift, -shift);
    p.translate(12, 12);
    p.rotate(-35);
    p.translate(-12, -12);
    shape(p, QPolygonF({{2.5, 12}, {7, 7.5}, {21.5, 7.5}, {21.5, 16.5}, {7, 16.5}}), TagCyan);
    disc(p, {7, 12}, 1.5, Paper);
    p.setPen(QPen(BriefingNavy, 1.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(11, 12), QPointF(19, 12));
    p.restore();
}

void mapTag(QPainter& p) { tag(p, 0); }

void clearTags(QPainter& p)
{
    tag(p, 2.5);
    minusBadge(p);
}

// A page with a small arrow turned towards the page that comes before or after.
void turnPage(QPainter& p, bool forward)
{
    // The backward version is the forward one mirrored, so the arrow's tip goes from 22.5 to 1.5
    // and the fold moves to the top left. As in redo, the mirror stays on the painter after the
    // return.
    if (!forward) {
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    page(p, QRectF(2.5, 1.5, 14, 19), true);
    shape(p, QPolygonF({{22.5, 16.5}, {15.5, 10}, {15.5, 14}, {10.5, 14}, {10.5, 19}, {15.5, 19}, {15.5, 23}}), Arrow);
}

void previousPage(QPainter& p) { turnPage(p, false); }
void nextPage(QPainter& p) { turnPage(p, true); }

// The player's shapes: triangles pointing right or left and upright bars, in one row.
void playTriangle(QPainter& p, qreal left, qreal right, const QColor& fill = Arrow)
{
    // The point lies at `right`, halfway down the row, so the triangle points right as long as
    // `right` is the larger value.
    shape(p, QPolygonF({{left, 4.5}, {right, 12}, {left, 19.5}}), fill);
}

// Top and height match playTriangle, 4.5 to 19.5, so bars and triangles line up when they stand
// side by side.
void playerBar(QPainter& p, qreal left, qreal width = 3) { box(p, QRectF(left, 4.5, width, 15), Ink); }

void play(QPainter& p) { playTriangle(p, 6.5, 19.5, Add); }

void pause(QPainter& p)
{
    box(p, QRectF(6.5, 4.5, 4, 15), Steel);
    box(p, QRectF(13.5, 4.5, 4, 15), Steel);
}

void rewindAndStop(QPainter& p)
{
    playerBar(p, 3.5);
    shape(p, QPolygonF({{20.5, 4.5}, {7.5, 12}, {20.5, 19.5}}), Arrow);
}

void rewindAndPlay(QPainter& p)
{
    // The narrower bar makes room for both triangles: it ends at 4, the blue one runs from its tip
    // at 4.5 to 11.5, and the green one from 13 to 22.5.
    playerBar(p, 1.5, 2.5);
    shape(p, QPolygonF({{11.5, 4.5}, {4.5, 12}, {11.5, 19.5}}), Arrow);
    playTriangle(p, 13, 22.5, Add);
}

void advanceTenth(QPainter& p)
{
    playTriangle(p, 5.5, 16);
    playerBar(p, 17);
}

void advanceToNextInstruction(QPainter& p)
{
    // The first tip touches the base of the second triangle at 9.5, and the bar follows one unit
    // after the second tip. The bar is what sets this glyph apart from fastForward.
    playTriangle(p, 1.5, 9.5);
    playTriangle(p, 9.5, 17.5);
    playerBar(p, 18.5);
}

void fastForward(QPainter& p)
{
    playTriangle(p, 2.5, 12);
    playTriangle(p, 12, 21.5);
}

// Names have to be unique, since glyphPath builds the path from the name alone. One function may
// serve several names: newFlightGroup also draws library/AddToMission. The order of the entries is
// the order allGlyphs hands out, so a new glyph belongs at its place in its window's group.
constexpr Glyph glyphs[] = {
    {"main/NewMission", newPage},
    {"main/Open", Paint::openFolder},
    {"main/SaveAs", saveAs},
    {"main/Save", floppy},
    {"main/MoveUp", moveUp},
    {"main/MoveDown", moveDown},
    {"main/NewFlightGroup", newFlightGroup},
    {"main/NewObject", newObject},
    {"main/Delete", remove},
    {"main/Copy", copy},
    {"main/Paste", paste},
    {"main/ErrorCheck", check},
    {"main/Preferences", preferences},
    {"main/Map", map},
    {"main/Briefings", briefing},
    {"main/Library", library},
    {"main/AddToLibrary", addToLibrary},
    {"main/About", about},
    {"main/Undo", undo},
    {"main/Redo", redo},
    {"main/Fly", fly},
    {"library/NewLibrary", newLibrary},
    {"library/Open", Paint::openFolder},
    {"library/Save", floppy},
    {"library/SaveAs", saveAs},
    {"library/MoveUp", moveUp},
    {"library/MoveDown", moveDown},
    {"library/Delete", remove},
    {"library/AddToMission", newFlightGroup},
    {"library/AddFromMission", addToLibrary},
    {"library/Undo", undo},
    {"library/Redo", redo},
    {"map/ZoomIn", zoomIn},
    {"map/ZoomOut", zoomOut},
    {"map/CentreMap", centreMap},
    {"map/CentreOnFlightGroup", centreOnFlightGroup},
    {"map/ViewRuleCentre", ruleCentre},
    {"map/ViewRuleCurrent", ruleCurrent},
    {"map/ViewRuleZero", ruleZero},
    {"map/LockStart", padlock},
    {"map/FlightGroupList", flightGroupList},
    {"map/TeamDown", teamDown},
    {"map/TeamPalette", teamPalette},
    {"map/TeamUp", teamUp},
    {"map/Options", options},
    {"map/RebelCraft", rebelCraft},
    {"map/ImperialCraft", imperialCraft},
    {"map/NeutralCraft", neutralCraft},
    {"map/Objects", objects},
    {"map/BackToMain", backToMainWindow},
    {"briefing/PreviousPage", previousPage},
    {"briefing/NextPage", nextPage},
    {"briefing/InsertTitle", briefingTitle},
    {"briefing/InsertWaitForClick", waitForClick},
    {"briefing/InsertMoveMap", moveMap},
    {"briefing/InsertZoom", zoomMap},
    {"briefing/InsertText", briefingText},
    {"briefing/InsertClearText", clearText},
    {"briefing/InsertBox", boxFlightGroup},
    {"briefing/InsertClearBoxes", clearBoxes},
    {"briefing/InsertTag", mapTag},
    {"briefing/InsertClearTags", clearTags},
    {"briefing/Play", play},
    {"briefing/Pause", pause},
    {"briefing/RewindAndStop", rewindAndStop},
    {"briefing/RewindAndPlay", rewindAndPlay},
    {"briefing/StepTenth", advanceTenth},
    {"briefing/NextInstruction", advanceToNextInstruction},
    {"briefing/FastForward", fastForward},
};

} // namespace

// The span points into the static table and copies nothing, so it stays valid for the whole run of
// the program.
std::span<const Glyph> allGlyphs() { return glyphs; }

// "main/Open" becomes "main/Open.png". The name is read as Latin-1, one character a byte, so keep
// names to plain ASCII.
QString glyphPath(const Glyph& glyph) { return QString::fromLatin1(glyph.name) + QStringLiteral(".png"); }
