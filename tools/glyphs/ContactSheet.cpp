/*
 * Lays the rendered glyphs out as a grid of six columns, in the order given, and repeats them at
 * their own size in one row underneath.
 */
#include "ContactSheet.h"

#include <QPainter>

#include <algorithm>

QImage contactSheet(std::span<const std::pair<const Glyph*, QImage>> rendered)
{
    const int scale = 3, cell = 24 * scale, columns = 6, labelHeight = 16, gap = 12;
    const int rows = int((rendered.size() + columns - 1) / columns);
    const int pitchX = cell + 2 * gap, pitchY = cell + labelHeight + gap;
    // The real-size row takes 26 pixels a glyph and never wraps, so from 22 glyphs on it sets the
    // width: 22 * 26 + 24 = 596 against 6 * 96 = 576 for the grid.
    const int width = std::max(columns * pitchX, int(rendered.size()) * 26 + 2 * gap);
    QImage sheet(width, rows * pitchY + 24 + 2 * gap, QImage::Format_ARGB32);
    sheet.fill(QColor(240, 240, 240));
    QPainter p(&sheet);
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        const auto& [glyph, image] = rendered[i];
        const int x = int(i % columns) * pitchX + gap, y = int(i / columns) * pitchY + gap;
        p.drawImage(QRect(x, y, cell, cell), image);
        p.drawText(QRect(x - gap, y + cell, cell + 2 * gap, labelHeight), Qt::AlignCenter, glyph->name);
        // The real size, as a tool bar row along the bottom.
        p.drawImage(QPoint(gap + int(i) * 26, rows * pitchY + gap), image);
    }
    return sheet;
}
