#pragma once

#include "model/Sides.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAbstractItemView;

namespace norvik {

// The background of a selected row: dark enough that every side colour stays readable on
// it (contrast 4.5:1 at least), and blue so that the row stands out from the black ones.
inline constexpr Rgb SelectedRowBackground{0, 0, 88};

// Rows that the core holds, seen through a list model: a row's text and colour are read
// from the core when the row is drawn, so a list of any length fills at once.
class CoreRows : public QAbstractListModel {
    Q_OBJECT
public:
    using Count = std::function<std::size_t()>;
    using Text = std::function<std::string(std::size_t row)>;
    using Colour = std::function<Rgb(std::size_t row)>;

    // The longest row text, whichever row is asked; the list is as wide as that row.
    static constexpr int WidestTextRole = Qt::UserRole;

    // Without a colour function the rows take the view's text colour.
    CoreRows(Count count, Text text, Colour colour, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // After the core's rows changed: the rows past the old end are added, those past the
    // new end removed, and the others drawn again. A view thus keeps its selection by row
    // number.
    void Rebuild();
    // After the core changed these rows in place (in order), the count unchanged: only they
    // are drawn again, unless the widest row changed, which lays the whole list out again.
    void RowsChanged(const std::vector<std::size_t>& rows);

private:
    QString WidestText() const;
    void AllRowsChanged();

    Count count_;
    Text text_;
    Colour colour_;
    int rows_ = 0;
    struct Widest {
        std::size_t Row;
        std::string Text;
    };
    mutable std::optional<Widest> widest_;
};

// Draws the rows of the flight-group and object lists: black (SelectedRowBackground when
// selected), the row text in its side colour, 2 pixels from the left edge, at a fixed
// row height.
class SideColourRows : public QStyledItemDelegate {
    Q_OBJECT
public:
    SideColourRows(int rowHeight, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Every row has the size of the widest one.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int rowHeight_;
};

// A list whose width is reckoned in characters of its fixed-pitch font.
class SideColourList : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;

    // At least `least` characters of a row are in view beside the scroll bar, and the
    // list prefers `preferred`.
    void SetWidthInCharacters(int least, int preferred);
    QSize sizeHint() const override;

protected:
    // Every row has the widest row's size (CoreRows tells of a new widest row by a change
    // of all rows), so one row's new text is drawn again without laying out every row.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles = {}) override;

private:
    int WidthOf(int characters) const;

    std::optional<int> preferredWidth_;
};

// A list of the rows in this look, multi-selection, fixed-pitch text.
SideColourList* MakeSideColourList(const QString& name, int rowHeight, CoreRows* rows, QWidget* parent);

// The selected row numbers, in list order.
std::vector<int> SelectedRowNumbers(const QAbstractItemView* list);

} // namespace norvik
