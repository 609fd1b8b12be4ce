/*
 * Shows rows that stay in the core as a black list with coloured text. CoreRows fetches a row
 * through its callbacks when a view asks, SideColourRows paints and measures it, and
 * SideColourList reckons its own width and spares needless layouts. Views know only the count
 * stored at the last Rebuild, so Rebuild has to follow when the core gains or loses rows. The
 * longest text is cached in the model and sets the size of the rows, so a change to it concerns
 * the whole list.
 */
#include "widgets/SideColourRows.h"

#include "widgets/Latin1Text.h"

#include <QFontDatabase>
#include <QListView>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace norvik {

namespace {

QColor ToColour(Rgb colour) { return QColor(colour.Red, colour.Green, colour.Blue); }

} // namespace

CoreRows::CoreRows(Count count, Text text, Colour colour, QObject* parent)
    : QAbstractListModel(parent), count_(std::move(count)), text_(std::move(text)), colour_(std::move(colour))
{
}

// Gives the stored count, not count_(), because Qt requires a model's size to change only between
// the begin and end calls in Rebuild. A valid parent is a row, and rows have no children.
int CoreRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant CoreRows::data(const QModelIndex& index, int role) const
{
    const auto row = static_cast<std::size_t>(index.row());
    // A view may draw before Rebuild has told it that the core's rows are fewer.
    if (!index.isValid() || row >= count_())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return ToQt(text_(row));
    case Qt::ForegroundRole:
        return colour_ ? QVariant(ToColour(colour_(row))) : QVariant();
    case WidestTextRole:
        return WidestText();
    default:
        return {};
    }
}

void CoreRows::Rebuild()
{
    const int rows = static_cast<int>(count_());
    // Dropped before the signals below, since a view may ask for the row size while it handles
    // them.
    widest_.reset();
    // Both bounds are inclusive: going from 7 rows to 10 inserts 7 to 9, and going from 10 to 7
    // removes 7 to 9.
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    AllRowsChanged();
}

void CoreRows::AllRowsChanged()
{
    if (rows_ > 0)
        emit dataChanged(index(0), index(rows_ - 1));
}

void CoreRows::RowsChanged(const std::vector<std::size_t>& rows)
{
    bool widestChanged = false;
    // With nothing cached, no row size has been given out since the last reset, so there is
    // nothing to compare.
    if (widest_) {
        for (const std::size_t row : rows) {
            std::string text = text_(row);
            // A longer text takes over without a scan: if the widest has 20 characters and row 2
            // now has 25, row 2 becomes the widest. The loop goes on, as a later row may be longer
            // still.
            if (text.size() > widest_->Text.size()) {
                widest_ = Widest{row, std::move(text)};
                widestChanged = true;
            } else if (row == widest_->Row && text != widest_->Text) {
                // The widest row changed without growing, so another row may now be the longest.
                // Only a full scan can tell; WidestText makes it when next asked, and the
                // remaining rows need no check here.
                widest_.reset();
                widestChanged = true;
                break;
            }
        }
    }
    if (widestChanged) {
        AllRowsChanged();
        return;
    }
    // A view not yet told of new rows (Rebuild) has nothing to draw again there.
    for (const std::size_t row : rows)
        if (row < static_cast<std::size_t>(rows_))
            emit dataChanged(index(static_cast<int>(row)), index(static_cast<int>(row)));
}

// Found once per rebuild, when a view first asks for the size of its rows.
QString CoreRows::WidestText() const
{
    // Length stands for width here, which holds for a fixed-pitch font. Of equally long texts the
    // first row is kept, and an empty list gives an empty text.
    if (!widest_) {
        Widest widest{0, {}};
        for (std::size_t row = 0, rows = count_(); row < rows; ++row) {
            std::string text = text_(row);
            if (text.size() > widest.Text.size())
                widest = Widest{row, std::move(text)};
        }
        widest_ = std::move(widest);
    }
    return ToQt(widest_->Text);
}

SideColourRows::SideColourRows(int rowHeight, QObject* parent) : QStyledItemDelegate(parent), rowHeight_(rowHeight) { }

// Draws the whole row itself without the base class, so the style adds no highlight of its own
// over the side colours.
void SideColourRows::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, selected ? ToColour(SelectedRowBackground) : QColor(Qt::black));
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(Qt::white, 1, Qt::DotLine));
        // A one-pixel pen draws the right and bottom edges just outside the given size; without
        // the -1 they would fall on the neighbouring row.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
}

QSize SideColourRows::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The text starts 2 pixels in; as much again keeps its last letter off the edge.
    const int width = option.fontMetrics.horizontalAdvance(index.data(CoreRows::WidestTextRole).toString()) + 4;
    // The fixed height gives way to a taller font: with a row height of 16 and a font height of
    // 19, rows are 19 high.
    return {width, std::max(rowHeight_, option.fontMetrics.height())};
}

// Measures with the font set at the time of the call, so a new font needs another call.
// updateGeometry makes the layout ask for sizeHint again.
void SideColourList::SetWidthInCharacters(int least, int preferred)
{
    setMinimumWidth(WidthOf(least));
    preferredWidth_ = WidthOf(preferred);
    updateGeometry();
}

QSize SideColourList::sizeHint() const
{
    QSize hint = QListView::sizeHint();
    if (preferredWidth_)
        hint.setWidth(*preferredWidth_);
    return hint;
}

void SideColourList::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    // The shortcut holds only with uniform sizes; otherwise the new text could change the row's
    // own height or width.
    if (topLeft == bottomRight && uniformItemSizes())
        // Past QListView's override on purpose: it lays out every row again.
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles); // NOLINT(bugprone-parent-virtual-call)
    else
        QListView::dataChanged(topLeft, bottomRight, roles);
}

// The row text starts 2 pixels in and ends 2 pixels before the edge (SideColourRows).
int SideColourList::WidthOf(int characters) const
{
    // With an M 8 pixels wide, a scroll bar of 14 and a frame of 1, ten characters need 80 + 4 +
    // 14 + 2 = 100 pixels.
    return fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('M'))) + 4 +
           verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

SideColourList* MakeSideColourList(const QString& name, int rowHeight, CoreRows* rows, QWidget* parent)
{
    auto* list = new SideColourList(parent);
    list->setObjectName(name);
    // The view does not take ownership of the model; rows has to be kept alive by its own parent.
    list->setModel(rows);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Lets Qt measure one row for all, and is what the shortcut in SideColourList::dataChanged
    // depends on.
    list->setUniformItemSizes(true);
    // Rows differ in length; the longest one sets the scrolling width.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list->setItemDelegate(new SideColourRows(rowHeight, list));
    QPalette palette = list->palette();
    // Blackens the space below the last row too, which the delegate does not paint.
    palette.setColor(QPalette::Base, Qt::black);
    list->setPalette(palette);
    return list;
}

// Needs a list that already has a model, as there is no selection model before that.
std::vector<int> SelectedRowNumbers(const QAbstractItemView* list)
{
    // The selection is a few ranges, however many rows it holds.
    std::vector<int> rows;
    for (const QItemSelectionRange& range : list->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    // Ranges come in no promised order: 5 to 6 followed by 1 to 2 has to end as 1, 2, 5, 6.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace norvik
