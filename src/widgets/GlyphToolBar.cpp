/*
 * Makes tool bars whose buttons show pictures from the program's resources. The artwork is
 * registered before a path into it is used, in GlyphIcon too, so an icon can be made without a
 * bar.
 */
#include "widgets/GlyphToolBar.h"

#include "widgets/Artwork.h"

#include <QToolBar>
#include <QToolButton>

namespace norvik {

QToolBar* MakeGlyphToolBar(const QString& name, QWidget* parent)
{
    RegisterArtwork();
    auto* bar = new QToolBar(name, parent);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(24, 24));
    return bar;
}

QToolButton* AddGlyphButton(QToolBar* bar, const QString& name, const QString& glyph, const QString& hint)
{
    auto* tool = new QToolButton(bar);
    tool->setObjectName(name);
    tool->setToolTip(hint);
    tool->setIcon(GlyphIcon(glyph));
    tool->setAutoRaise(true);
    // Tab reaches the button, but a click leaves the focus where it was.
    tool->setFocusPolicy(Qt::TabFocus);
    bar->addWidget(tool);
    return tool;
}

QIcon GlyphIcon(const QString& glyph)
{
    RegisterArtwork();
    return QIcon(QStringLiteral(":/glyphs/") + glyph + QStringLiteral(".png"));
}

} // namespace norvik
