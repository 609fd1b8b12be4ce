#pragma once

#include <QIcon>
#include <QString>

class QToolBar;
class QToolButton;
class QWidget;

namespace norvik {

// A fixed tool bar of glyph buttons, as the program's windows have at their top.
QToolBar* MakeGlyphToolBar(const QString& name, QWidget* parent);

// A button showing the glyph ":/glyphs/NAME.png", with its hint.
QToolButton* AddGlyphButton(QToolBar* bar, const QString& name, const QString& hint);

// The glyph ":/glyphs/WINDOW/NAME.png" of a window with glyphs of its own, so that buttons of
// one name in two windows show each window's picture.
QIcon WindowGlyph(const QString& window, const QString& name);

} // namespace norvik
