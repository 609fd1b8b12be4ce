/*
 * Turns points of a ship model into pen moves on a canvas, for one of three flat map views.
 * FGCourse reduces the line from Start 1 to WP 1 to the sines and cosines of heading and climb;
 * state.Turn holds such a course, and PlotModelVertex reads it for each vertex. A vertex is
 * scaled, pitched about its sideways axis, then turned to the heading through the table row of the
 * view, so one view differs from another in its row alone.
 */
#include "wireframe/WireframeProjection.h"

#include "model/Rounding.h"

#include <cmath>
#include <cstdint>

namespace norvik {

namespace {

constexpr std::size_t Start1Slot = 0;
constexpr std::size_t WP1Slot = 3;

enum class Factor { Zero, One, HeadSin, HeadCos };

// SX = MarkerX + AcrossF × F − AcrossA × a; SY = MarkerY − (UpF × F + UpA × a + UpU × U).
struct ViewRow {
    Factor AcrossF;
    Factor AcrossA;
    Factor UpF;
    Factor UpA;
    Factor UpU;
};
// X-Y, X-Z, Y-Z. The Y-Z row is not the X-Y row turned: its sideways term has the other sign.
constexpr ViewRow ViewRows[] = {
    {Factor::HeadSin, Factor::HeadCos, Factor::HeadCos, Factor::HeadSin, Factor::Zero},
    {Factor::HeadSin, Factor::HeadCos, Factor::Zero, Factor::Zero, Factor::One},
    {Factor::HeadCos, Factor::HeadSin, Factor::Zero, Factor::Zero, Factor::One},
};

double ValueOf(Factor factor, const Course& course)
{
    switch (factor) {
    case Factor::Zero:
        return 0;
    case Factor::One:
        return 1;
    case Factor::HeadSin:
        return course.HeadSin;
    case Factor::HeadCos:
        return course.HeadCos;
    }
    return 0;
}

// Widened before subtracting, so the far ends of the range keep their distance: 32767 − (−32768)
// gives 65535.
double AxisDifference(const FlightGroup& fg, std::size_t axis)
{
    return static_cast<std::int32_t>(fg.WP[axis][WP1Slot]) - static_cast<std::int32_t>(fg.WP[axis][Start1Slot]);
}

} // namespace

Course FGCourse(const FlightGroup& fg)
{
    double dx = 0;
    double dy = 1;
    double dz = 0;
    if (fg.WPEnabled[WP1Slot] != 0) {
        dx = AxisDifference(fg, 0);
        dy = AxisDifference(fg, 1);
        dz = AxisDifference(fg, 2);
        // With no distance in the X-Y plane, lengthXY would be 0 and the heading a division by
        // zero.
        if (dx == 0 && dy == 0) {
            dx = 1;
            dy = 1;
            if (dz == 0)
                dz = 1;
        }
    }
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double lengthXY = std::sqrt(dx * dx + dy * dy);
    // A difference of (3, 4, 12) has the lengths 13 and 5: heading sine 0.6 and cosine 0.8, pitch
    // cosine 5/13 and sine 12/13.
    return {dx / lengthXY, dy / lengthXY, lengthXY / length, dz / length};
}

void PlotModelVertex(WireframeState& state, double x, double y, double z, bool penDown)
{
    const double a = x * state.WireScale;
    const double b = (y + state.ModelOffsetY) * state.WireScale;
    const double c = (z + state.ModelOffsetZ) * state.WireScale;
    const Course& course = state.Turn;
    const double forward = course.PitchCos * b - course.PitchSin * c;
    const double up = course.PitchSin * b + course.PitchCos * c;
    // MapView is the index itself, so it has to be 0, 1 or 2.
    const ViewRow& row = ViewRows[state.MapView];
    const Point to{
        RoundHalfEven(state.Marker.X + ValueOf(row.AcrossF, course) * forward - ValueOf(row.AcrossA, course) * a),
        RoundHalfEven(state.Marker.Y - (ValueOf(row.UpF, course) * forward + ValueOf(row.UpA, course) * a +
                                        ValueOf(row.UpU, course) * up))};
    if (penDown)
        state.WireCanvas.LineTo(to);
    else
        state.WireCanvas.MoveTo(to);
}

} // namespace norvik
