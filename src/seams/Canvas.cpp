/*
 * Does the drawing steps that are the same on every surface, moving the pen along a line and
 * clipping a copy to its source, then leaves the output to the virtual DrawLine and CopyPixels.
 */
#include "seams/Canvas.h"

#include <algorithm>

namespace norvik {

void Canvas::LineTo(Point to)
{
    DrawLine(penPosition_, to);
    penPosition_ = to;
}

void Canvas::CopyRect(Rect to, const Canvas& source, Rect from, CopyMode mode)
{
    const Rect inside{std::max(from.Left, 0), std::max(from.Top, 0), std::min(from.Right, source.Width()),
                      std::min(from.Bottom, source.Height())};
    if (inside.Left >= inside.Right || inside.Top >= inside.Bottom)
        return;
    // Each column keeps the place it had in the whole copy.
    const int cutLeft = inside.Left - from.Left;
    const int width = inside.Right - inside.Left;
    const int top = to.Top + inside.Top - from.Top;
    const int bottom = top + inside.Bottom - inside.Top;
    // Mirrored, the cut counts leftwards: from -3..7 onto Left 20, Right 10 becomes 0..7 onto 17,
    // 10.
    const Rect target = to.Right < to.Left ? Rect{to.Left - cutLeft, top, to.Left - cutLeft - width, bottom}
                                           : Rect{to.Left + cutLeft, top, to.Left + cutLeft + width, bottom};
    CopyPixels(target, source, inside, mode);
}

} // namespace norvik
