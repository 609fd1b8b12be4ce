// The map window's handlers: controls, pointer, lists and keys.
#include "map/MapWindow.h"

#include "app/ProgramParts.h"
#include "map/MapFilters.h"
#include "map/MapPaintBox.h"
#include "model/MissionCommands.h"
#include "model/MissionDocument.h"
#include "model/MissionModel.h"
#include "model/Settings.h"
#include "widgets/CommandKeys.h"
#include "widgets/ControlHelpers.h"
#include "widgets/Latin1Text.h"
#include "widgets/SideColourRows.h"
#include "widgets/TextFocus.h"
#include "widgets/WindowControls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace norvik {

namespace {

// The keys the map knows beside letters and main-keyboard digits, by the codes its key
// tables use.
struct KeyCode {
    int QtKey;
    int Code;
};
constexpr KeyCode KeyCodes[] = {
    {Qt::Key_Return, MapKeyCode::Enter},
    {Qt::Key_Enter, MapKeyCode::Enter},
    {Qt::Key_Space, MapKeyCode::Space},
    {Qt::Key_Delete, MapKeyCode::Delete},
    {Qt::Key_F1, MapKeyCode::F1},
    {Qt::Key_F2, MapKeyCode::F2},
    {Qt::Key_F3, MapKeyCode::F3},
    {Qt::Key_Equal, MapKeyCode::EqualsPlus},
    {Qt::Key_Plus, MapKeyCode::EqualsPlus},
    {Qt::Key_Minus, MapKeyCode::Minus},
    {Qt::Key_Underscore, MapKeyCode::Minus},
};

// 0 for a key the tables do not name; the keypad's keys have codes of their own, apart
// from Enter.
int MapKeyCodeOf(const QKeyEvent* key)
{
    const int qtKey = key->key();
    const bool keypad = key->modifiers().testFlag(Qt::KeypadModifier);
    if (!keypad && ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)))
        return qtKey;
    const KeyCode* entry =
        std::find_if(std::begin(KeyCodes), std::end(KeyCodes), [qtKey](const KeyCode& k) { return k.QtKey == qtKey; });
    if (entry == std::end(KeyCodes) || (keypad && entry->Code != MapKeyCode::Enter))
        return 0;
    return entry->Code;
}

KeyModifiers ModifiersOf(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier)};
}

// Of a group where all may be up, the clicked button going down puts the others up.
void AtMostOneDown(QToolButton* clicked, std::initializer_list<QToolButton*> group)
{
    if (!clicked->isChecked())
        return;
    for (QToolButton* other : group)
        if (other != clicked)
            other->setChecked(false);
}

} // namespace

void MapWindow::ConnectControls()
{
    connect(ZoomBar, &QScrollBar::valueChanged, this, &MapWindow::ZoomBarChanged);
    connect(ZoomInBut, &QToolButton::clicked, this, [this] { SetZoomBar(ZoomInStep(view_.MapZoom)); });
    connect(ZoomOutBut, &QToolButton::clicked, this, [this] { SetZoomBar(ZoomOutStep(view_.MapZoom)); });
    connect(One16ZoomBut, &QToolButton::clicked, this, [this] { SetZoomBar(16); });
    connect(Zoom400Btn, &QToolButton::clicked, this, [this] { SetZoomBar(400); });
    connect(XScroll, &QScrollBar::valueChanged, this, [this](int position) {
        ApplyXScroll(view_, position);
        Redraw();
    });
    connect(YScroll, &QScrollBar::valueChanged, this, [this](int position) {
        ApplyYScroll(view_, position);
        Redraw();
    });
    connect(CentreMapBtn, &QToolButton::clicked, this, &MapWindow::CentreOnOrigin);
    connect(CtrFGBtn, &QToolButton::clicked, this, &MapWindow::CentreOnSelFG);
    for (QToolButton* rule : {LockCtr, LockCurr, LockZero})
        connect(rule, &QToolButton::clicked, this, [this, rule] { ViewRuleClicked(rule); });
    const QToolButton* views[] = {XY, XZ, YZ};
    for (int view = 0; view < 3; ++view)
        connect(views[view], &QToolButton::clicked, this, [this, view] { ChangeView(view); });
    connect(XSnapButtons, &QButtonGroup::idClicked, this, [this](int item) { view_.SnapH = SnapStep(item); });
    connect(YSnapButtons, &QButtonGroup::idClicked, this, [this](int item) { view_.SnapV = SnapStep(item); });

    // The display switches only repaint.
    for (QToolButton* button : {WPsOFF, AllWPs, CurrWPs, NamesOn, LockBtn, ShowObs, PaletOn})
        connect(button, &QToolButton::clicked, this, &MapWindow::Redraw);
    for (QCheckBox* box : {WPsOn, ShowHyp, ShowDistances})
        connect(box, &QCheckBox::clicked, this, &MapWindow::Redraw);
    connect(CurrOnly, &QToolButton::clicked, this, &MapWindow::CurrOnlyClicked);
    for (QToolButton* lock : {LockX, LockY})
        connect(lock, &QToolButton::clicked, this, [this, lock] {
            AtMostOneDown(lock, {LockX, LockY});
            ReadSwitches();
        });
    connect(ShowFGList, &QToolButton::toggled, ListPanel, &QWidget::setVisible);
    connect(ShowOptions, &QToolButton::toggled, OptionsPanel, &QWidget::setVisible);
    const std::pair<QToolButton*, int> teamSteps[] = {{TeamDownBtn, -1}, {TeamUpBtn, 1}};
    for (const auto& [button, step] : teamSteps)
        connect(button, &QToolButton::clicked, this, [this, step = step] {
            ReadSwitches();
            if (StepPaletteTeam(state_, options_, step))
                SetPaletteTeam(state_.PaletteTeam);
        });
    connect(BackToMainBtn, &QToolButton::clicked, this, [this] {
        if (!mainWindow_)
            return;
        mainWindow_->raise();
        mainWindow_->activateWindow();
    });
    const std::pair<QToolButton*, int> sides[] = {{RebIFF, 1}, {ImpIFF, 2}, {BluIFF, 3}};
    for (const auto& [button, side] : sides)
        connect(button, &QToolButton::clicked, this, [this, side = side](bool down) { SideFilterClicked(side, down); });
    connect(AllIFF, &QPushButton::clicked, this, &MapWindow::AllClicked);
    connect(SelectionBox, &QComboBox::activated, this, &MapWindow::SelectionBoxChosen);
    connect(MapList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MapWindow::MapListChanged);
    connect(ZoomRepeatTimer, &QTimer::timeout, this, &MapWindow::ZoomTimerTick);
}

void MapWindow::ConnectPaintBox()
{
    connect(MapPaintArea, &MapPaintBox::Pressed, this, &MapWindow::PaintBoxPressed);
    connect(MapPaintArea, &MapPaintBox::DoubleClicked, this, &MapWindow::PaintBoxDoubleClicked);
    connect(MapPaintArea, &MapPaintBox::Moved, this, &MapWindow::PaintBoxMoved);
    connect(MapPaintArea, &MapPaintBox::Released, this, &MapWindow::PaintBoxReleased);
    connect(MapPaintArea, &MapPaintBox::Wheeled, this, &MapWindow::PaintBoxWheeled);
    connect(MapPaintArea, &MapPaintBox::Resized, this, &MapWindow::PaintAreaResized);
}

void MapWindow::PaintBoxPressed(const PointerState& pointer)
{
    if (!state_.MapReady)
        return;
    ReadSwitches();
    switch (tool_.Press(pointer)) {
    case MapPress::Centred:
        ShowView();
        break;
    case MapPress::Placed:
        ListsFromVisibility();
        CentreWithCurrOnly();
        DrawBackBuffer();
        RedrawSelection();
        break;
    case MapPress::Picked:
        ShowSelectionBox();
        DrawBackBuffer();
        RedrawSelection();
        break;
    case MapPress::ZoomTimer:
        ZoomRepeatTimer->start();
        break;
    case MapPress::Nothing:
        break;
    }
}

// The second press of a double-click has picked already; it zooms instead of starting the
// held-button zoom.
void MapWindow::PaintBoxDoubleClicked(const PointerState&)
{
    if (!state_.MapReady)
        return;
    ZoomRepeatTimer->stop();
    SetZoomBar(DoubleClickZoom(ZoomBar->value()));
}

void MapWindow::PaintBoxMoved(const PointerState& pointer)
{
    if (!state_.MapReady)
        return;
    if (tool_.Move(pointer))
        RedrawSelection();
    ShowReadout(pointer.X, pointer.Y);
}

void MapWindow::PaintBoxReleased()
{
    ZoomRepeatTimer->stop();
    const bool dragged = tool_.Dragging();
    tool_.Release();
    // A full frame of 65,535 objects takes long, and the drag drew every frame it made: the
    // one its step's notice asked for would be the same picture.
    if (dragged)
        frameQueued_ = false;
}

void MapWindow::PaintBoxWheeled(QPointF at, int steps)
{
    if (!state_.MapReady)
        return;
    int zoom = view_.MapZoom;
    for (int step = 0; step < std::abs(steps); ++step)
        zoom = steps > 0 ? ZoomInStep(zoom) : ZoomOutStep(zoom);
    ZoomAt(view_, zoom, at.x(), at.y());
    SetZoomBar(zoom);
}

void MapWindow::ZoomTimerTick()
{
    if (const std::optional<int> position = tool_.ZoomTick(ZoomBar->value()))
        SetZoomBar(*position);
}

void MapWindow::ShowReadout(double px, double py)
{
    const Readout readout = CoordinateReadout(view_, px, py);
    XReadoutCaption->setText(ToQt(readout.Across));
    YReadoutCaption->setText(ToQt(readout.Up));
}

// After the mission's list of flight groups changed: new groups show, the range stays inside
// the list.
void MapWindow::FollowFGList()
{
    const MissionModel& mission = parts_.Model;
    const std::size_t count = mission.MissionFGs.size();
    if (state_.FGVisible.size() < count)
        state_.FGVisible.resize(count, true);
    const int last = static_cast<int>(count) - 1;
    state_.LastFG = state_.RangeFollowsLists ? last : std::min(state_.LastFG, last);
    if (state_.ListSelected.size() != count)
        ListsFromVisibility();
    else
        FillLists();
}

// The list's rows selected by the groups' visibility, which stays with the list positions.
void MapWindow::ListsFromVisibility()
{
    const std::size_t count = parts_.Model.MissionFGs.size();
    if (state_.FGVisible.size() < count)
        state_.FGVisible.resize(count, true);
    state_.ListSelected.assign(state_.FGVisible.begin(), state_.FGVisible.begin() + static_cast<std::ptrdiff_t>(count));
    FillLists();
}

void MapWindow::FillLists()
{
    fillingLists_ = true;
    {
        // The box and the list show the same rows, read from the mission when drawn.
        const QSignalBlocker muted(SelectionBox);
        MapListRows->Rebuild();
    }
    ShowSelectionBox();
    ShowListSelection();
    fillingLists_ = false;
}

void MapWindow::ShowListSelection()
{
    const QSignalBlocker muted(MapList->selectionModel());
    QAbstractItemModel* rows = MapList->model();
    QItemSelection selection;
    const int count = std::min(rows->rowCount(), static_cast<int>(state_.ListSelected.size()));
    // One range per run of selected rows.
    for (int first = 0; first < count; ++first) {
        if (!state_.ListSelected[static_cast<std::size_t>(first)])
            continue;
        int last = first;
        while (last + 1 < count && state_.ListSelected[static_cast<std::size_t>(last) + 1])
            ++last;
        selection.select(rows->index(first, 0), rows->index(last, 0));
        first = last;
    }
    MapList->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    const int current = parts_.Model.CurrentFG;
    if (current < rows->rowCount())
        MapList->selectionModel()->setCurrentIndex(rows->index(current, 0), QItemSelectionModel::NoUpdate);
    MapList->viewport()->update();
}

void MapWindow::ShowSelectionBox()
{
    const QSignalBlocker muted(SelectionBox);
    ShowIndex(SelectionBox, parts_.Model.CurrentFG);
}

void MapWindow::MapListChanged()
{
    const int row = MapList->currentIndex().row();
    if (fillingLists_ || row < 0)
        return;
    const int count = MapList->model()->rowCount();
    std::vector<bool> selected(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        selected[static_cast<std::size_t>(i)] = MapList->selectionModel()->isRowSelected(i);
    ReadSwitches();
    ClickMapList(state_, parts_.Document, options_, row, selected);
    ShowSelectionBox();
    Redraw();
}

void MapWindow::SelectionBoxChosen(int index)
{
    if (index < 0)
        return;
    ReadSwitches();
    SelectFromBox(view_, state_, parts_.Document, options_, index, parts_.CurrentSettings.Centre);
    ShowView();
    // The keys go back to the map, so its letters act there and do not search the box.
    MapPaintArea->setFocus(Qt::OtherFocusReason);
}

void MapWindow::SideFilterClicked(int side, bool down)
{
    ApplySideFilter(state_, parts_.Document, side, down);
    ShowListSelection();
    ShowSelectionBox();
    Redraw();
}

void MapWindow::AllClicked()
{
    for (QToolButton* side : {RebIFF, ImpIFF, BluIFF})
        side->setChecked(true);
    ShowAllFGs(state_, parts_.Model);
    ShowListSelection();
    Redraw();
}

void MapWindow::CurrOnlyClicked(bool down)
{
    SetCurrOnly(view_, state_, parts_.Model, options_, down, parts_.CurrentSettings.Centre);
    ShowView();
}

void MapWindow::DeleteSelectedFG()
{
    ReadSwitches();
    if (!tool_.DeleteSelectedFG(parts_.CurrentSettings.ConfirmDeletes))
        return;
    ListsFromVisibility();
    CentreWithCurrOnly();
    Redraw();
}

void MapWindow::RunKeyAction(const MapKeyAction& action)
{
    switch (action.Action) {
    case MapAction::SetPaletteTeam:
        SetPaletteTeam(action.Value);
        break;
    case MapAction::TogglePalette:
        PaletOn->click();
        break;
    case MapAction::Save:
        parts_.Commands.SaveCommand();
        break;
    case MapAction::SaveAs:
        parts_.Commands.SaveAsCommand();
        break;
    case MapAction::ToggleWireframes:
        options_.Markers.WireframesOff = !options_.Markers.WireframesOff;
        Redraw();
        break;
    case MapAction::ToggleGrid:
        options_.GridOn = !options_.GridOn;
        Redraw();
        break;
    case MapAction::CentreOnOrigin:
        CentreOnOrigin();
        break;
    case MapAction::ShowAll:
        AllClicked();
        break;
    case MapAction::SetView:
        PutViewDown(action.Value);
        break;
    case MapAction::ZoomTo:
        SetZoomBar(action.Value);
        break;
    case MapAction::ToggleCurrOnly:
        CurrOnly->click();
        break;
    case MapAction::CentreOnSelFG:
        CentreOnSelFG();
        break;
    case MapAction::ToggleLinkHyp:
        ShowHyp->click();
        break;
    case MapAction::ToggleLockStart1:
        LockBtn->click();
        break;
    case MapAction::ToggleNames:
        NamesOn->click();
        break;
    case MapAction::CycleWaypoints:
        (AllWPs->isChecked() ? WPsOFF : AllWPs)->setChecked(true);
        Redraw();
        break;
    case MapAction::KeyZoomIn:
        SetZoomBar(KeyZoomInStep(view_.MapZoom));
        break;
    case MapAction::KeyZoomOut:
        SetZoomBar(KeyZoomOutStep(view_.MapZoom));
        break;
    case MapAction::ZoomIn:
        SetZoomBar(ZoomInStep(view_.MapZoom));
        break;
    case MapAction::ZoomOut:
        SetZoomBar(ZoomOutStep(view_.MapZoom));
        break;
    case MapAction::DeleteSelectedFG:
        DeleteSelectedFG();
        break;
    }
}

// The history's keys are the map's alone, wherever the focus is in the window. The keys of
// the map's tables act and then go on to the focused control too, which a short cut cannot
// do: the window filters the keys of its focused control, and its own while no control has
// the focus.
void MapWindow::ConnectKeys()
{
    historyKeys_ = {AddKeyCommand(this, UndoKeys(), [this] { parts_.Document.Undo(); }),
                    AddKeyCommand(this, RedoKeys(), [this] { parts_.Document.Redo(); })};
    for (QAction* key : historyKeys_)
        key->setEnabled(false);
    new CommandKeyOverride(this);
    FilterWindowControls(this, this);
}

// The map sees each key once, at the control that has the focus, before that control does;
// the control then gets it too.
bool MapWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || forwardingKey_ || !state_.MapReady)
        return QWidget::eventFilter(watched, event);
    QWidget* focus = QApplication::focusWidget();
    if (watched != (focus && focus->window() == this ? focus : static_cast<QWidget*>(this)))
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape && tool_.Dragging()) {
        tool_.Cancel();
        Redraw();
        return true;
    }
    if (SelectsAllText(key))
        return QWidget::eventFilter(watched, event);
    const int code = MapKeyCodeOf(key);
    const MapKeyResult result = code ? MapKeyLookup(code, ModifiersOf(key)) : MapKeyResult{};
    if (!result.Action)
        return QWidget::eventFilter(watched, event);
    // An action may open a dialog that moves the focus; the key then goes on to the control
    // that had it, once, and is not seen again on its way up as a key of the map.
    const QPointer<QWidget> receiver = static_cast<QWidget*>(watched);
    RunKeyAction(*result.Action);
    if (result.PassToFocus && receiver) {
        forwardingKey_ = true;
        QCoreApplication::sendEvent(receiver, event);
        forwardingKey_ = false;
    }
    // Taken here, so it does not go up from the control to the window once more.
    event->accept();
    return true;
}

} // namespace norvik
