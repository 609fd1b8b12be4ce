#pragma once

#include <QIcon>
#include <QString>

class QToolBar;
class QToolButton;
class QWidget;

namespace norvik {

// A fixed tool bar of glyph buttons, as the program's windows have at their top.
QToolBar* MakeGlyphToolBar(const QString& name, QWidget* parent);

// A button of the object name showing the glyph, with its hint.
QToolButton* AddGlyphButton(QToolBar* bar, const QString& name, const QString& glyph, const QString& hint);

// The glyph ":/glyphs/WINDOW/ROLE.png", named by the window that shows it first and by what
// its button does ("main/Map", "map/BackToMain"); other windows may show it too.
QIcon GlyphIcon(const QString& glyph);

} // namespace norvik
