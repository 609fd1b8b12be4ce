// Draws the icon sheet: each icon's mask tinted with the side colour of its row.
//   make_icons FILE [--sheet SHEET]

#include "Icons.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>

namespace {

// A pitch of 19 leaves 3 black pixels between 16-pixel columns; rows touch, with no gap.
constexpr int IconWidth = 16, IconHeight = 20, Pitch = 19;
// Indexed by sheet row, so the count must match the 3 rows that sheet() and contactSheet() loop
// over.
const QColor SideColours[] = {{0, 255, 0}, {255, 0, 0}, {0, 128, 255}};

// Draws one icon untinted on black. Smoothed edges blend into the black and so become intermediate
// grey levels, which sheet() carries over into the tint.
QImage mask(const Icon& icon)
{
    QImage image(IconWidth, IconHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    icon.draw(p);
    return image;
}

QImage sheet()
{
    const std::span<const Icon> icons = allIcons();
    // The last column has no gap after it: 25 icons give 24 * 19 + 16 = 472 pixels by 60. The
    // subtraction is unsigned, so the icon list must not be empty.
    QImage image(int(icons.size() - 1) * Pitch + IconWidth, 3 * IconHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (std::size_t column = 0; column < icons.size(); ++column) {
        // Each mask is drawn once and reused for the three rows.
        const QImage shape = mask(icons[column]);
        for (int row = 0; row < 3; ++row)
            for (int y = 0; y < IconHeight; ++y)
                for (int x = 0; x < IconWidth; ++x) {
                    const int level = qGray(shape.pixel(x, y));
                    const QColor& side = SideColours[row];
                    // Scales the side colour by the grey level. Level 170 on (0, 128, 255) gives
                    // (0, 85, 170); black stays black and white gives the full colour.
                    image.setPixel(
                        int(column) * Pitch + x, row * IconHeight + y,
                        qRgb(side.red() * level / 255, side.green() * level / 255, side.blue() * level / 255));
                }
    }
    return image;
}

// Every icon enlarged, nine to a line, with its number and name; then the sheet itself at
// its real size and doubled, as the map shows it.
QImage contactSheet(const QImage& icons)
{
    const int scale = 5, columns = 9, cellW = IconWidth * scale + 24, cellH = IconHeight * scale + 16;
    // Rounds up so a part-filled line still gets its space: 25 icons in 9 columns take 3 lines.
    const int count = int(allIcons().size()), lines = (count + columns - 1) / columns;
    // The width fits the wider of the enlarged cells and the doubled sheet: 9 * 104 = 936 against
    // 944, plus 10 for margins. The height adds three icon heights, one for the plain sheet and
    // two for the doubled one.
    QImage out(std::max(columns * cellW, icons.width() * 2) + 10, 3 * lines * cellH + icons.height() * 3 + 40,
               QImage::Format_RGB32);
    out.fill(QColor(24, 24, 24));
    QPainter p(&out);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < count; ++i) {
            const int x = 5 + (i % columns) * cellW, y = 5 + (row * lines + i / columns) * cellH;
            p.fillRect(x, y, IconWidth * scale, IconHeight * scale, Qt::black);
            // Cuts the icon back out of the finished sheet, so the offsets must follow the same
            // pitch and row height as sheet().
            p.drawImage(QRect(x, y, IconWidth * scale, IconHeight * scale),
                        icons.copy(i * Pitch, row * IconHeight, IconWidth, IconHeight));
            p.setPen(QColor(200, 200, 200));
            // Shown numbers start at 1, while the list index starts at 0.
            p.drawText(QRect(x - 6, y + IconHeight * scale, cellW, 14), Qt::AlignCenter,
                       QString("%1 %2").arg(i + 1).arg(allIcons()[std::size_t(i)].name));
        }
    const int y = 10 + 3 * lines * cellH;
    p.drawImage(QPoint(5, y), icons);
    p.drawImage(QRect(5, y + icons.height() + 10, icons.width() * 2, icons.height() * 2), icons);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    // Text on the contact sheet needs a platform, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && !(args.size() == 4 && args[2] == "--sheet")) {
        std::fprintf(stderr, "usage: make_icons FILE [--sheet SHEET]\n");
        return 2;
    }
    const QImage icons = sheet();
    if (!icons.save(args[1])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    // The size test comes first, so args[3] is read only when it exists.
    if (args.size() == 4 && !contactSheet(icons).save(args[3])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
