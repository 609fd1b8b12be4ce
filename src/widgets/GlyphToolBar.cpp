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

QToolButton* AddGlyphButton(QToolBar* bar, const QString& name, const QString& hint)
{
    auto* tool = new QToolButton(bar);
    tool->setObjectName(name);
    tool->setToolTip(hint);
    tool->setIcon(QIcon(QStringLiteral(":/glyphs/") + name + QStringLiteral(".png")));
    tool->setAutoRaise(true);
    tool->setFocusPolicy(Qt::TabFocus);
    bar->addWidget(tool);
    return tool;
}

QIcon WindowGlyph(const QString& window, const QString& name)
{
    RegisterArtwork();
    return QIcon(QStringLiteral(":/glyphs/") + window + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace norvik
