// Draws the tool-bar glyphs and the resource file that lists them.
//   make_glyphs ASSETS_DIR [--sheet FILE]

#include "ContactSheet.h"
#include "Glyphs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

// The drawing starts on a fully transparent 24 × 24 image, so whatever the glyph leaves unpainted
// stays see-through in the saved file.
QImage render(const Glyph& glyph)
{
    QImage image(24, 24, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so this has to come before any painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    glyph.draw(p);
    return image;
}

// Writes one entry per glyph and returns false if the file cannot be opened. The file paths are
// relative to the resource file, so their glyphs/ prefix must match the folder main saves into;
// the alias leaves it out because the resource prefix already supplies it.
bool writeResourceFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/glyphs\">\n";
    for (const Glyph& glyph : allGlyphs())
        out << "    <file alias=\"" << glyphPath(glyph) << "\">glyphs/" << glyphPath(glyph) << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Text on the contact sheet needs a platform, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is picked during construction, so the variable has to be set before this line.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts as an argument: 2 means the folder alone, 4 means the folder, the
    // switch and its file.
    if (args.size() != 2 && !(args.size() == 4 && args[2] == "--sheet")) {
        std::fprintf(stderr, "usage: make_glyphs ASSETS_DIR [--sheet FILE]\n");
        return 2;
    }
    const QDir assets(args[1]);
    if (!assets.mkpath("glyphs")) {
        std::fprintf(stderr, "cannot create %s/glyphs\n", qPrintable(assets.path()));
        return 1;
    }

    // Holds the glyphs' addresses, not copies, so the glyphs must stay alive until the contact
    // sheet is drawn.
    std::vector<std::pair<const Glyph*, QImage>> rendered;
    for (const Glyph& glyph : allGlyphs()) {
        rendered.emplace_back(&glyph, render(glyph));
        const QString path = assets.filePath(QStringLiteral("glyphs/") + glyphPath(glyph));
        // A glyph path may contain folders of its own, which save() would not create.
        if (!QDir().mkpath(QFileInfo(path).path())) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(QFileInfo(path).path()));
            return 1;
        }
        if (!rendered.back().second.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    // Comes after the loop, so a failed image leaves the previous list untouched.
    if (!writeResourceFile(assets.filePath("glyphs.qrc"))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(assets.filePath("glyphs.qrc")));
        return 1;
    }
    if (args.size() == 4 && !contactSheet(rendered).save(args[3])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
