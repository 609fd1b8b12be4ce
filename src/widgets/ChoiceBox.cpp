#include "widgets/ChoiceBox.h"

#include <QAbstractItemView>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace norvik {

namespace {

// Some styles open the list over the box, centred on the chosen item, and cut it at the
// screen's edge; a plain drop-down keeps every item in view.
class DropDownStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

constexpr int TextMargin = 12;

} // namespace

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent)
{
    auto* style = new DropDownStyle;
    style->setParent(this);
    setStyle(style);
    setMaxVisibleItems(ItemsShownWhole);
    view()->setTextElideMode(Qt::ElideNone);
}

// Measured when the list opens, not when it is filled: a list of every flight group can be
// refilled at each keystroke of a name.
void ChoiceBox::showPopup()
{
    QAbstractItemView* list = view();
    int widest = 0;
    const QFontMetrics metrics = list->fontMetrics();
    for (int row = 0; row < count(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(row)));
    const int scrollBar = count() > ItemsShownWhole ? list->verticalScrollBar()->sizeHint().width() : 0;
    list->setMinimumWidth(widest + TextMargin + scrollBar + 2 * list->frameWidth());
    QComboBox::showPopup();

    // The box sizes its list before the list has laid out its rows in their own font, which
    // can leave the last row or two behind a scroll bar: grow the list to hold them.
    const int shown = std::min(count(), ItemsShownWhole);
    int rowsHeight = 0;
    for (int row = 0; row < shown; ++row)
        rowsHeight += list->sizeHintForRow(row);
    QWidget* popup = list->window();
    const int missing = rowsHeight - list->viewport()->height();
    if (missing <= 0)
        return;
    QRect geometry = popup->geometry();
    geometry.setHeight(geometry.height() + missing);
    if (const QScreen* screen = popup->screen(); screen && geometry.bottom() > screen->availableGeometry().bottom())
        geometry.moveBottom(screen->availableGeometry().bottom());
    popup->setGeometry(geometry);
}

} // namespace norvik
