#include "widgets/ChoiceBox.h"

#include <QAbstractItemView>
#include <QLayout>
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
    view()->setTextElideMode(Qt::ElideRight);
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
    const QScreen* screen = this->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const int wanted = widest + TextMargin + scrollBar + 2 * list->frameWidth();
    list->setMinimumWidth(screen ? std::min(wanted, room.width()) : wanted);
    QComboBox::showPopup();

    // The box sizes its list before the list has laid out its rows in their own font, which
    // can leave the last row or two behind a scroll bar: grow the list to hold them.
    const int shown = std::min(count(), ItemsShownWhole);
    int rowsHeight = 0;
    for (int row = 0; row < shown; ++row)
        rowsHeight += list->sizeHintForRow(row);
    QWidget* popup = list->window();
    QRect geometry = popup->geometry();
    const int missing = rowsHeight - list->viewport()->height();
    if (missing > 0)
        geometry.setHeight(geometry.height() + missing);
    if (screen) {
        // The list's frame comes on top of its width.
        if (geometry.width() > room.width()) {
            list->setMinimumWidth(list->minimumWidth() - (geometry.width() - room.width()));
            if (QLayout* layout = popup->layout())
                layout->activate();
            geometry.setWidth(room.width());
        }
        if (geometry.right() > room.right())
            geometry.moveRight(room.right());
        if (geometry.left() < room.left())
            geometry.moveLeft(room.left());
        if (geometry.bottom() > room.bottom())
            geometry.moveBottom(room.bottom());
    }
    if (geometry != popup->geometry())
        popup->setGeometry(geometry);
}

} // namespace norvik
