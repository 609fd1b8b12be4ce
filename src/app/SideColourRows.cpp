/*
 * Gives list widgets a black look with each row's text in its own colour. MakeSideColourList
 * installs the delegate, AddSideColourRow stores text and colour in the item, and paint reads both
 * back through the item's data roles.
 */
#include "app/SideColourRows.h"

#include "app/Latin1Text.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QPainter>

#include <algorithm>

namespace norvik {

namespace {
// A percentage for QColor::darker: 300 divides the brightness by three, so a value of 240 becomes
// 80.
constexpr int SelectedDarkening = 300;
}

SideColourRows::SideColourRows(int rowHeight, QObject* parent) : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}

void SideColourRows::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    // A dark highlight keeps the side colours readable on a selected row.
    painter->fillRect(option.rect, selected ? option.palette.highlight().color().darker(SelectedDarkening)
                                            : QColor(Qt::black));
    // This is the brush AddSideColourRow sets with setForeground; the colour travels only through
    // this role.
    painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(Qt::white, 1, Qt::DotLine));
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so both
        // shrink by one to stay inside the row.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
}

QSize SideColourRows::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The width must come from the text, since it sets the scrolling range. The height is at least
    // rowHeight_: with 14 asked for and a font 17 high, the row is 17.
    const QSize text = QStyledItemDelegate::sizeHint(option, index);
    return {text.width(), std::max(rowHeight_, option.fontMetrics.height())};
}

QListWidget* MakeSideColourList(const QString& name, int rowHeight, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Rows differ in length; the longest one sets the scrolling width.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A view does not own its delegate; the list as parent frees it.
    list->setItemDelegate(new SideColourRows(rowHeight, list));
    QPalette palette = list->palette();
    // Blackens the area no row covers, which the delegate does not paint.
    palette.setColor(QPalette::Base, Qt::black);
    list->setPalette(palette);
    return list;
}

void AddSideColourRow(QListWidget* list, const std::string& text, Rgb colour)
{
    // Constructing the item with the list appends it and gives the list ownership.
    auto* item = new QListWidgetItem(ToQt(text), list);
    item->setForeground(QColor(colour.Red, colour.Green, colour.Blue));
}

std::vector<int> SelectedRowNumbers(const QListWidget* list)
{
    std::vector<int> rows;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            rows.push_back(row);
    return rows;
}

} // namespace norvik
