// The property controls write into every selected row; only the user's edits reach the model.
#include "mainwin/MainWindow.h"

#include "app/StartUp.h"
#include "model/Coordinates.h"
#include "model/MissionDocument.h"
#include "model/MissionModel.h"
#include "seams/Prompts.h"
#include "widgets/ControlHelpers.h"
#include "widgets/Latin1Text.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <functional>
#include <memory>

namespace norvik {

namespace {

const QColor InvalidCell(255, 200, 200);

bool IsCoordinate(const QString& text) { return CoordValue(FromQt(text)).has_value(); }

// Tab and Shift+Tab walk the visible cells as in a spreadsheet (X, Y, Z, then the next
// row) and leave the grid after its last cell or before its first.
class GridTabbing : public QObject {
public:
    explicit GridTabbing(QTableWidget* grid) : QObject(grid), grid_(grid) { grid->installEventFilter(this); }

    void Step(bool forward)
    {
        const QModelIndex next = Neighbour(grid_->currentIndex(), forward);
        if (next.isValid()) {
            // The grid edits the cell that becomes current.
            grid_->setCurrentIndex(next);
            return;
        }
        // With its own walking off, the grid hands a Tab to the focus chain.
        QKeyEvent leave(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        leaving_ = true;
        QCoreApplication::sendEvent(grid_, &leave);
        leaving_ = false;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // Tabbing in lands on the first cell, Shift+Tab on the last.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                grid_->setCurrentIndex(reason == Qt::TabFocusReason ? Edge(true) : Edge(false));
            return false;
        }
        const int key = TabKey(event);
        if (leaving_ || watched != grid_ || key == 0)
            return false;
        Step(key == Qt::Key_Tab);
        return true;
    }

    // Qt::Key_Tab or Qt::Key_Backtab for a press of either, else 0.
    static int TabKey(const QEvent* event)
    {
        if (event->type() != QEvent::KeyPress)
            return 0;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier)))
            return Qt::Key_Backtab;
        return key->key() == Qt::Key_Tab ? Qt::Key_Tab : 0;
    }

private:
    int VisibleRows() const
    {
        int rows = 0;
        while (rows < grid_->rowCount() && !grid_->isRowHidden(rows))
            ++rows;
        return rows;
    }

    QModelIndex Edge(bool first) const
    {
        const int cells = VisibleRows() * grid_->columnCount();
        return cells == 0 ? QModelIndex() : CellAt(first ? 0 : cells - 1);
    }

    QModelIndex CellAt(int cell) const
    {
        return grid_->model()->index(cell / grid_->columnCount(), cell % grid_->columnCount());
    }

    QModelIndex Neighbour(const QModelIndex& current, bool forward) const
    {
        if (!current.isValid())
            return Edge(forward);
        const int cell = current.row() * grid_->columnCount() + current.column() + (forward ? 1 : -1);
        if (cell < 0 || cell >= VisibleRows() * grid_->columnCount())
            return {};
        return CellAt(cell);
    }

    QTableWidget* grid_;
    bool leaving_ = false;
};

// The waypoint cells are typed in place: every keystroke converts the text, and a text
// that is not a number writes nothing and is marked until it is mended. Leaving the cell
// with such a text reports it once.
class CoordinateCells : public QStyledItemDelegate {
public:
    using Typed = std::function<void(int row, int column, const QString& text)>;
    CoordinateCells(Typed typed, Typed left, QTableWidget* grid)
        : QStyledItemDelegate(grid), typed_(std::move(typed)), left_(std::move(left)), tabbing_(new GridTabbing(grid))
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        const int row = index.row();
        const int column = index.column();
        connect(editor, &QLineEdit::textEdited, editor, [this, editor, row, column](const QString& text) {
            QPalette palette = editor->palette();
            palette.setColor(QPalette::Base,
                             IsCoordinate(text) ? QApplication::palette().color(QPalette::Base) : InvalidCell);
            editor->setPalette(palette);
            typed_(row, column, text);
        });
        // Enter and the loss of focus that follows both finish the editing: one report.
        auto reported = std::make_shared<QString>();
        connect(editor, &QLineEdit::editingFinished, editor, [this, editor, row, column, reported] {
            const QString text = editor->text();
            if (IsCoordinate(text) || text == *reported)
                return;
            *reported = text;
            left_(row, column, text);
        });
        return editor;
    }

    // The cell keeps the typed text, marked while it is not a number; the stored value is
    // shown when the item is shown again.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QString text = static_cast<QLineEdit*>(editor)->text();
        model->setData(index, text);
        model->setData(index, IsCoordinate(text) ? QVariant() : QVariant(QBrush(InvalidCell)), Qt::BackgroundRole);
    }

    // Tab in a cell's editor finishes the cell and walks on.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        const int key = GridTabbing::TabKey(event);
        if (!editor || key == 0)
            return QStyledItemDelegate::eventFilter(object, event);
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
        tabbing_->Step(key == Qt::Key_Tab);
        return true;
    }

private:
    Typed typed_;
    Typed left_;
    GridTabbing* tabbing_;
};

} // namespace

// Every keystroke converts the cell; a text that is not a number writes nothing.
void MainWindow::TypedCoordinate(int row, int column, const QString& text)
{
    EditCoordinate(parts_.Document, row, column, FromQt(text));
}

// Reported once the cell's editor has closed, not from within its loss of focus.
void MainWindow::LeftCoordinateCell(int, int, const QString& text)
{
    QMetaObject::invokeMethod(
        this, [this, text = FromQt(text)] { parts_.UserPrompts.ErrorBox(ConversionErrorText(text)); },
        Qt::QueuedConnection);
}

std::vector<std::pair<QComboBox*, FGChoice>> MainWindow::FGChoiceBoxes() const
{
    return {
        {ShipBox, FGChoice::ShipType},   {IFFBox, FGChoice::IFF},         {StatusBox, FGChoice::Status},
        {AIBox, FGChoice::AI},           {ColorBox, FGChoice::Color},     {FormBox, FGChoice::Formation},
        {OrderBox, FGChoice::Order},     {Throttle, FGChoice::Throttle},  {Target1Box, FGChoice::Target1},
        {Target2Box, FGChoice::Target2}, {MotherBox, FGChoice::Mother},   {ArrIndexBox, FGChoice::ArrIndex},
        {ArrCondBox, FGChoice::ArrCond}, {WinCondBox, FGChoice::WinCond},
    };
}

std::vector<std::pair<QComboBox*, ObjectChoice>> MainWindow::ObjectChoiceBoxes() const
{
    return {{ShipBox, ObjectChoice::ShipType},
            {IFFBox, ObjectChoice::IFF},
            {FormBox, ObjectChoice::Formation},
            {WinCondBox, ObjectChoice::WinCond}};
}

// Each control runs its edit through the document, which tells the window what to show
// again (the lists, the counts); what is left here is the control's own look.
void MainWindow::ConnectEdits()
{
    MissionDocument& document = parts_.Document;
    const MissionModel& model = parts_.Model;
    for (const auto& [box, field] : FGChoiceBoxes()) {
        connect(box, &QComboBox::activated, this, [this, &document, &model, box = box, field = field](int index) {
            if (!model.FGMode)
                return;
            EditFGChoice(document, field, index);
            if (box == WinCondBox)
                ShowObjective(index);
        });
    }
    for (const auto& [box, field] : ObjectChoiceBoxes()) {
        connect(box, &QComboBox::activated, this, [this, &document, &model, box = box, field = field](int index) {
            if (model.FGMode)
                return;
            if (const auto refusal = ObjectChoiceRefusal(model, field, index)) {
                parts_.UserPrompts.ErrorBox(*refusal);
                // The box goes back to what the object holds.
                ShowCurrentObject();
                return;
            }
            EditObjectChoice(document, field, index);
            if (box == WinCondBox)
                ShowObjective(index);
        });
    }
    // A new side or type recolours the controls that show the current item.
    for (QComboBox* recolour : {ShipBox, IFFBox})
        connect(recolour, &QComboBox::activated, this, &MainWindow::RecolourCurrent);

    connect(ShipName->lineEdit(), &QLineEdit::textEdited, this,
            [&document](const QString& text) { EditName(document, FromQt(text)); });
    connect(ShipName, &QComboBox::activated, this,
            [this, &document](int) { EditName(document, FromQt(ShipName->currentText())); });
    connect(CargoEd, &QLineEdit::textEdited, this,
            [&document](const QString& text) { EditCargo(document, FromQt(text)); });
    connect(SpecCargEd, &QLineEdit::textEdited, this,
            [&document](const QString& text) { EditSpecialCargo(document, FromQt(text)); });

    connect(WaveSpin, &QSpinBox::valueChanged, this, [&document](int value) { EditWaves(document, value); });
    connect(FGSizeSpin, &QSpinBox::valueChanged, this, [this, &document, &model](int value) {
        EditSize(document, value);
        if (const FlightGroup* fg = model.FGMode ? CurrentFGRecord() : nullptr)
            ShowSpecialCraft(*fg);
    });
    connect(SpecShpSpin, &QSpinBox::valueChanged, this, [this, &document, &model](int value) {
        EditSpecialShip(document, value);
        if (const FlightGroup* fg = model.FGMode ? CurrentFGRecord() : nullptr)
            SpecCargEd->setVisible(SpecialCraftInGroup(*fg));
    });
    for (QSpinBox* delay : {ArrMinSpin, ArrSecSpin})
        connect(delay, &QSpinBox::valueChanged, this,
                [this, &document] { EditArrivalDelay(document, ArrMinSpin->value(), ArrSecSpin->value()); });
    connect(ArriveByHyperspaceChk, &QCheckBox::clicked, this,
            [&document](bool checked) { EditHyperspace(document, true, checked); });
    connect(DepartByHyperspaceChk, &QCheckBox::clicked, this,
            [&document](bool checked) { EditHyperspace(document, false, checked); });

    connect(PlayerChk, &QCheckBox::clicked, this, [this](bool checked) {
        PlrPosSpin->setEnabled(checked);
        PlayerPosLabel->setEnabled(checked);
        PlrPosSpin->setValue(checked ? 1 : 0);
    });
    connect(PlrPosSpin, &QSpinBox::valueChanged, this, [this, &document](int value) {
        if (value == 0) {
            const QSignalBlocker blocker(PlayerChk);
            PlayerChk->setChecked(false);
            PlrPosSpin->setEnabled(false);
            PlayerPosLabel->setEnabled(false);
        }
        EditPlayerPosition(document, value);
    });

    WPGrid->setItemDelegate(new CoordinateCells(
        [this](int row, int column, const QString& text) { TypedCoordinate(row, column, text); },
        [this](int row, int column, const QString& text) { LeftCoordinateCell(row, column, text); }, WPGrid));
    // A click or the space bar toggles a slot; the program's own filling is blocked.
    connect(WPEnabledList, &QListWidget::itemSelectionChanged, this, [this, &document] {
        std::array<bool, WaypointSlots> enabled{};
        for (int slot = 0; slot < WaypointSlots; ++slot)
            enabled[static_cast<std::size_t>(slot)] = WPEnabledList->item(slot)->isSelected();
        EditEnabledSlots(document, enabled);
    });
}

void MainWindow::ConnectMissionPageEdits()
{
    MissionDocument& document = parts_.Document;
    QLineEdit* lines[] = {Line1, Line2, Line3};
    for (int line = 0; line < 3; ++line)
        connect(lines[line], &QLineEdit::textEdited, this,
                [&document, line](const QString& text) { EditEndMessage(document, line, FromQt(text)); });
    connect(MissTime, &QSpinBox::valueChanged, this, [&document](int minutes) { EditTimeLimit(document, minutes); });
    connect(LocationButtons, &QButtonGroup::idClicked, this,
            [&document](int location) { EditLocation(document, location); });
    connect(OtherButtons, &QButtonGroup::idClicked, this,
            [&document](int endEvent) { EditEndEvent(document, endEvent); });
}

} // namespace norvik
