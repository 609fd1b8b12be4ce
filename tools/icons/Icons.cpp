#include "Icons.h"

#include <QPainterPath>
#include <QtMath>

namespace {

// Mask levels: outlines and lights, hull, shadowed parts.
const QColor Bright(255, 255, 255);
const QColor Hull(170, 170, 170);
const QColor Shade(95, 95, 95);

void fill(QPainter& p, const QPolygonF& outline, const QColor& inside, const QColor& edge = Bright)
{
    p.setPen(QPen(edge, 1));
    p.setBrush(inside);
    p.drawPolygon(outline);
}

void disc(QPainter& p, QPointF centre, qreal radius, const QColor& inside, const QColor& edge = Bright)
{
    p.setPen(QPen(edge, 1));
    p.setBrush(inside);
    p.drawEllipse(centre, radius, radius);
}

void stroke(QPainter& p, QPointF from, QPointF to, qreal width = 1, const QColor& colour = Bright)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
}

void dot(QPainter& p, QPointF at, const QColor& colour = Bright)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(at, QSizeF(1, 1)));
}

// The craft of the TIE family, seen from the front: a cockpit ball on a strut between the
// two wings.
void tieCore(QPainter& p, qreal radius)
{
    stroke(p, {3, 10}, {13, 10}, 2, Hull);
    disc(p, {8, 10}, radius, Shade);
    disc(p, {8, 10}, radius * 0.45, Bright, Bright);
}

void xWing(QPainter& p)
{
    // From above, nose up: a long fuselage, four wings spread at the back, a cannon on
    // each wing tip.
    fill(p, QPolygonF({{3.5, 11.5}, {6.5, 10.5}, {6.5, 14.5}, {1.5, 16.5}, {1.5, 13.5}}), Hull);
    fill(p, QPolygonF({{12.5, 11.5}, {9.5, 10.5}, {9.5, 14.5}, {14.5, 16.5}, {14.5, 13.5}}), Hull);
    fill(p, QPolygonF({{8, 0.5}, {9.5, 5}, {9.5, 18.5}, {6.5, 18.5}, {6.5, 5}}), Hull);
    stroke(p, {1.5, 5}, {1.5, 16.5});
    stroke(p, {14.5, 5}, {14.5, 16.5});
    dot(p, {7.5, 6});
    dot(p, {7.5, 7}, Shade);
}

void yWing(QPainter& p)
{
    // From above: a round cockpit in front, a cross-bar, two long engine nacelles.
    stroke(p, {8, 5}, {8, 12}, 2, Hull);
    stroke(p, {3, 11}, {13, 11}, 2, Hull);
    fill(p, QPolygonF({{2, 7}, {4, 7}, {4.5, 19}, {1.5, 19}}), Hull);
    fill(p, QPolygonF({{12, 7}, {14, 7}, {14.5, 19}, {11.5, 19}}), Hull);
    disc(p, {8, 4.5}, 3, Hull);
    dot(p, {7.5, 3.5});
    dot(p, {2.5, 18});
    dot(p, {12.5, 18});
}

void aWing(QPainter& p)
{
    // From above: a small wedge with an engine pod on each back corner.
    fill(p, QPolygonF({{8, 3}, {12.5, 14}, {12.5, 17}, {3.5, 17}, {3.5, 14}}), Hull);
    fill(p, QPolygonF({{2, 11}, {4, 11}, {4, 18.5}, {2, 18.5}}), Shade);
    fill(p, QPolygonF({{12, 11}, {14, 11}, {14, 18.5}, {12, 18.5}}), Shade);
    disc(p, {8, 11}, 1.6, Bright, Bright);
}

void tieFighter(QPainter& p)
{
    // From the front: two flat six-sided wings, upright.
    for (qreal side : {0.0, 12.0}) {
        fill(p,
             QPolygonF({{side + 2, 1.5},
                        {side + 3.5, 4},
                        {side + 3.5, 16},
                        {side + 2, 18.5},
                        {side + 0.5, 16},
                        {side + 0.5, 4}}),
             Shade);
    }
    tieCore(p, 3);
}

void tieInterceptor(QPainter& p)
{
    // From the front: wings bent into daggers whose points reach in towards the ball.
    for (const qreal sign : {-1.0, 1.0}) {
        const auto at = [sign](qreal x, qreal y) { return QPointF(8 + sign * x, y); };
        p.setPen(QPen(Bright, 1.3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({at(3.5, 0.5), at(6.5, 5), at(6.5, 15), at(3.5, 19.5)}));
        stroke(p, at(6.5, 5), at(4.5, 8), 1, Hull);
        stroke(p, at(6.5, 15), at(4.5, 12), 1, Hull);
    }
    tieCore(p, 2.6);
}

void tieBomber(QPainter& p)
{
    // From the front: bent wings around two pods side by side, cockpit and bomb bay.
    for (const qreal sign : {-1.0, 1.0}) {
        const auto at = [sign](qreal x, qreal y) { return QPointF(8 + sign * x, y); };
        fill(p, QPolygonF({at(5, 1.5), at(7.5, 6), at(7.5, 14), at(5, 18.5), at(6, 14), at(6, 6)}), Shade);
    }
    stroke(p, {2, 10}, {14, 10}, 1.5, Hull);
    disc(p, {6, 10}, 2.5, Hull);
    disc(p, {10.5, 10}, 2.2, Shade);
    dot(p, {5.5, 9.5});
}

void gunboat(QPainter& p)
{
    // From the front: a stubby body with four wings like an X, guns at the lower tips.
    stroke(p, {8, 10}, {2, 18}, 2, Hull);
    stroke(p, {8, 10}, {14, 18}, 2, Hull);
    stroke(p, {8, 10}, {3, 3}, 1.5, Hull);
    stroke(p, {8, 10}, {13, 3}, 1.5, Hull);
    disc(p, {8, 10}, 3, Shade);
    dot(p, {1.5, 18});
    dot(p, {13.5, 18});
    dot(p, {7.5, 9.5});
}

void transport(QPainter& p)
{
    // From above: a narrow bow with its window on a boxy cargo hull, side fins and three
    // engines.
    fill(p, QPolygonF({{6, 1.5}, {10, 1.5}, {11, 5.5}, {5, 5.5}}), Hull);
    fill(p, QPolygonF({{4.5, 5.5}, {11.5, 5.5}, {12.5, 7}, {12.5, 15.5}, {3.5, 15.5}, {3.5, 7}}), Hull);
    fill(p, QPolygonF({{3.5, 9}, {1, 12.5}, {1, 15}, {3.5, 15}}), Shade);
    fill(p, QPolygonF({{12.5, 9}, {15, 12.5}, {15, 15}, {12.5, 15}}), Shade);
    for (qreal x : {4.5, 7.0, 9.5})
        fill(p, QPolygonF({{x, 15.5}, {x + 2, 15.5}, {x + 2, 18.5}, {x, 18.5}}), Shade);
    stroke(p, {6.5, 3}, {9.5, 3});
    stroke(p, {4.5, 10.5}, {11.5, 10.5}, 1, Shade);
}

void shuttle(QPainter& p)
{
    // From the front: the tall upper fin and the two wings folded down, an upside-down Y.
    fill(p, QPolygonF({{8, 0.5}, {9.5, 9}, {6.5, 9}}), Hull);
    fill(p, QPolygonF({{4.5, 9}, {11.5, 9}, {11, 13}, {5, 13}}), Shade);
    stroke(p, {5.5, 12}, {1.5, 19.5}, 1.8);
    stroke(p, {10.5, 12}, {14.5, 19.5}, 1.8);
    stroke(p, {6.5, 11}, {9.5, 11});
}

void tug(QPainter& p)
{
    // From above: a round body with two claws reaching forward.
    p.setPen(QPen(Bright, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{6, 11}, {3, 7}, {3, 3}, {6, 1.5}}));
    p.drawPolyline(QPolygonF({{10, 11}, {13, 7}, {13, 3}, {10, 1.5}}));
    disc(p, {8, 13}, 4, Hull);
    disc(p, {8, 13}, 1.5, Bright, Bright);
    fill(p, QPolygonF({{6, 17}, {10, 17}, {9.5, 19.5}, {6.5, 19.5}}), Shade);
}

void container(QPainter& p)
{
    // A crate in perspective: front, top and side faces, the front braced.
    const QPolygonF front({{1.5, 7.5}, {10.5, 7.5}, {10.5, 18.5}, {1.5, 18.5}});
    fill(p, QPolygonF({{1.5, 7.5}, {5.5, 2.5}, {14.5, 2.5}, {10.5, 7.5}}), Hull);
    fill(p, QPolygonF({{10.5, 7.5}, {14.5, 2.5}, {14.5, 13.5}, {10.5, 18.5}}), Shade);
    fill(p, front, Shade);
    stroke(p, {1.5, 7.5}, {10.5, 18.5}, 1, Hull);
    stroke(p, {10.5, 7.5}, {1.5, 18.5}, 1, Hull);
}

void freighter(QPainter& p)
{
    // From above: a long bulk hull of cargo sections, the bridge at the bow, two engines.
    fill(p, QPolygonF({{5.5, 1.5}, {10.5, 1.5}, {12.5, 5}, {12.5, 16}, {3.5, 16}, {3.5, 5}}), Hull);
    for (qreal y : {6.5, 9.5, 12.5})
        stroke(p, {4, y}, {12, y}, 1, Shade);
    fill(p, QPolygonF({{6.5, 2.5}, {9.5, 2.5}, {9.5, 4.5}, {6.5, 4.5}}), Bright);
    disc(p, {5.5, 17.5}, 1.6, Shade);
    disc(p, {10.5, 17.5}, 1.6, Shade);
}

void calamariCruiser(QPainter& p)
{
    // From above: a long rounded organic hull with pods along its flanks.
    QPainterPath hull;
    hull.moveTo(8, 0.5);
    hull.cubicTo(13.5, 1.5, 14, 9, 13, 15);
    hull.cubicTo(12.5, 18.5, 10, 19.5, 8, 19.5);
    hull.cubicTo(6, 19.5, 3.5, 18.5, 3, 15);
    hull.cubicTo(2, 9, 2.5, 1.5, 8, 0.5);
    p.setPen(QPen(Bright, 1));
    p.setBrush(Hull);
    p.drawPath(hull);
    for (qreal y : {6.0, 10.0, 14.0}) {
        disc(p, {3.5, y}, 1.3, Shade, Shade);
        disc(p, {12.5, y}, 1.3, Shade, Shade);
    }
    stroke(p, {8, 3}, {8, 17}, 1, Shade);
}

void nebulonFrigate(QPainter& p)
{
    // From the side, bow up: the tall forward hull, the thin spar, the engine block.
    fill(p, QPolygonF({{3.5, 1.5}, {12.5, 1.5}, {12.5, 4}, {10, 8}, {6, 8}, {3.5, 4}}), Hull);
    stroke(p, {8, 8}, {8, 13.5}, 1.5);
    fill(p, QPolygonF({{4.5, 13.5}, {11.5, 13.5}, {12.5, 18.5}, {3.5, 18.5}}), Hull);
    stroke(p, {4.5, 16}, {11.5, 16}, 1, Shade);
    stroke(p, {5, 3}, {11, 3}, 1, Shade);
}

void corellianCorvette(QPainter& p)
{
    // From above, bow up: the hammerhead bow, a long neck, the wide block of engines.
    fill(p, QPolygonF({{2.5, 1.5}, {13.5, 1.5}, {12.5, 3.5}, {3.5, 3.5}}), Hull);
    fill(p, QPolygonF({{6.5, 3.5}, {9.5, 3.5}, {9.5, 11}, {6.5, 11}}), Shade);
    fill(p, QPolygonF({{4, 11}, {12, 11}, {14.5, 14}, {14.5, 17.5}, {1.5, 17.5}, {1.5, 14}}), Hull);
    for (qreal x = 2; x <= 13.5; x += 2)
        dot(p, {x, 18.5});
}

void starDestroyer(QPainter& p)
{
    // From above, bow up: the long dagger with its ridge and the bridge tower at the back.
    fill(p, QPolygonF({{8, 0.5}, {15, 18.5}, {1, 18.5}}), Shade);
    stroke(p, {8, 4}, {8, 15}, 1, Hull);
    fill(p, QPolygonF({{6, 13.5}, {10, 13.5}, {10, 16.5}, {6, 16.5}}), Hull);
    stroke(p, {5, 14.5}, {11, 14.5});
}

void tieAdvanced(QPainter& p)
{
    // From above: a cockpit ball on a long rear hull, wings bent like brackets.
    for (const qreal sign : {-1.0, 1.0}) {
        const auto at = [sign](qreal x, qreal y) { return QPointF(8 + sign * x, y); };
        fill(p, QPolygonF({at(4.5, 1.5), at(7, 5.5), at(7, 14.5), at(4.5, 18.5), at(5, 14), at(5, 6)}), Hull);
    }
    fill(p, QPolygonF({{6.5, 10}, {9.5, 10}, {9, 17}, {7, 17}}), Shade);
    stroke(p, {3, 9}, {13, 9}, 1.5, Hull);
    disc(p, {8, 8.5}, 2.7, Shade);
    disc(p, {8, 8.5}, 1.2, Bright, Bright);
}

void bWing(QPainter& p)
{
    // From the front: the long upright wing, the cockpit at its top, the crossed foils.
    fill(p, QPolygonF({{7, 4}, {9, 4}, {9.5, 19.5}, {6.5, 19.5}}), Hull);
    stroke(p, {1.5, 12}, {14.5, 12}, 1.5);
    disc(p, {8, 3}, 2.5, Shade);
    dot(p, {1, 11});
    dot(p, {14, 11});
    dot(p, {7.5, 2.5});
}

void mine(QPainter& p)
{
    // A ball with spikes.
    for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(45.0 * i + 22.5);
        stroke(p, QPointF(8 + qCos(a) * 3.5, 10 + qSin(a) * 3.5), QPointF(8 + qCos(a) * 7, 10 + qSin(a) * 7), 1.3);
    }
    disc(p, {8, 10}, 3.5, Shade);
    dot(p, {6.5, 8.5});
}

void satellite(QPainter& p)
{
    // A body between two ruled solar panels, a dish on top.
    for (qreal left : {0.5, 10.5}) {
        fill(p, QPolygonF({{left, 8.5}, {left + 5, 8.5}, {left + 5, 14.5}, {left, 14.5}}), Shade);
        stroke(p, {left + 2.5, 8.5}, {left + 2.5, 14.5}, 1, Hull);
    }
    fill(p, QPolygonF({{6, 8}, {10, 8}, {10, 15}, {6, 15}}), Hull);
    stroke(p, {8, 8}, {8, 4}, 1);
    p.setPen(QPen(Bright, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(5, 1, 6, 4), 180 * 16, 180 * 16);
}

void navBuoy(QPainter& p)
{
    // A beacon on a mast, sending rings of signal from its light.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Hull, 1));
    p.drawArc(QRectF(4, 3, 8, 8), 35 * 16, 110 * 16);
    p.drawArc(QRectF(1.5, 0.5, 13, 13), 45 * 16, 90 * 16);
    stroke(p, {8, 8}, {8, 15}, 1.5, Hull);
    fill(p, QPolygonF({{8, 12.5}, {11.5, 16}, {8, 19.5}, {4.5, 16}}), Shade);
    disc(p, {8, 7}, 1.5, Bright, Bright);
}

void probe(QPainter& p)
{
    // A droid head with its eye, arms hanging below.
    for (qreal x : {4.0, 6.5, 9.5, 12.0})
        stroke(p, {8 + (x - 8) * 0.5, 8}, {x, 19}, 1, Hull);
    disc(p, {8, 6}, 4, Shade);
    disc(p, {8, 5.5}, 1.3, Bright, Bright);
}

void asteroid(QPainter& p)
{
    // A lumpy rock with craters.
    fill(p, QPolygonF({{6, 2.5}, {11, 3.5}, {14.5, 8}, {13.5, 14}, {10, 17.5}, {4.5, 16.5}, {1.5, 11}, {2.5, 5}}),
         Hull);
    disc(p, {6, 8}, 1.5, Shade, Shade);
    disc(p, {10.5, 12}, 2, Shade, Shade);
    disc(p, {5.5, 13}, 1, Shade, Shade);
}

void planet(QPainter& p)
{
    // A shaded globe with a ring round it.
    disc(p, {8, 10}, 6, Hull);
    QPainterPath shadow;
    shadow.addEllipse(QPointF(8, 10), 6, 6);
    QPainterPath lit;
    lit.addEllipse(QPointF(5.5, 8), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(Shade);
    p.drawPath(shadow.subtracted(lit));
    p.setPen(QPen(Bright, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(0.5, 8, 15, 4.5));
}

void deathStar(QPainter& p)
{
    // A battle station: a globe with its dish and the trench along its equator.
    disc(p, {8, 10}, 7, Shade);
    stroke(p, {1, 10.5}, {15, 10.5}, 1, Bright);
    disc(p, {10.5, 6.5}, 2, Hull);
    dot(p, {10, 6});
}

const Icon Icons[] = {
    {"X-wing", xWing},
    {"Y-wing", yWing},
    {"A-wing", aWing},
    {"TIE Fighter", tieFighter},
    {"TIE Interceptor", tieInterceptor},
    {"TIE Bomber", tieBomber},
    {"Gunboat", gunboat},
    {"Transport", transport},
    {"Shuttle", shuttle},
    {"Tug", tug},
    {"Container", container},
    {"Freighter", freighter},
    {"Calamari Cruiser", calamariCruiser},
    {"Nebulon B Frigate", nebulonFrigate},
    {"Corellian Corvette", corellianCorvette},
    {"Imperial Star Destroyer", starDestroyer},
    {"TIE Advanced", tieAdvanced},
    {"B-Wing", bWing},
    {"Mine", mine},
    {"Satellite", satellite},
    {"Nav Buoy", navBuoy},
    {"Probe", probe},
    {"Asteroid", asteroid},
    {"Planet", planet},
    {"Death Star", deathStar},
};

} // namespace

std::span<const Icon> allIcons() { return Icons; }
