#pragma once

#include "model/Sides.h"

#include <QStyledItemDelegate>

#include <string>
#include <vector>

class QListWidget;

namespace norvik {

// Draws the rows of the flight-group and object lists: black (or the highlight colour when
// selected), the row text in its side colour, 2 pixels from the left edge, at a fixed
// row height.
class SideColourRows : public QStyledItemDelegate {
    Q_OBJECT
public:
    SideColourRows(int rowHeight, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int rowHeight_;
};

// A list in this look, multi-selection, fixed-pitch text.
QListWidget* MakeSideColourList(const QString& name, int rowHeight, QWidget* parent);

// Appends a row: the game's text, drawn in its side colour.
void AddSideColourRow(QListWidget* list, const std::string& text, Rgb colour);

// The selected row numbers, in list order.
std::vector<int> SelectedRowNumbers(const QListWidget* list);

} // namespace norvik
