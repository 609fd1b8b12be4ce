// The map window's life, painting and view.
#include "map/MapWindow.h"

#include "app/ProgramParts.h"
#include "map/MapFilters.h"
#include "map/MapOpening.h"
#include "map/MapPaintBox.h"
#include "map/MapPlacement.h"
#include "model/MissionDocument.h"
#include "model/MissionModel.h"
#include "model/RowIndex.h"
#include "model/Settings.h"
#include "widgets/SideColourRows.h"
#include "widgets/SpinTyping.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <thread>
#include <utility>

namespace norvik {

namespace {

// The ZoomBar's position when the map first shows.
constexpr int StartZoom = 32;

Rect RectOf(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// The frame the window system puts round a window; none before it first shows.
QMargins FrameOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

} // namespace

MapWindow::MapWindow(ProgramParts& parts, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Window), parts_(parts), mainWindow_(mainWindow), view_(parts.MapView),
      tool_(parts.Document, parts.MapView, state_, options_, parts.UserPrompts),
      paletteStrip_(PaletteStripWidth, PaletteHeight),
      painter_(parts.Model, parts.MapView, state_, options_, parts.Icons, paletteStrip_)
{
    setObjectName(QStringLiteral("TMapForm"));
    setWindowTitle(QStringLiteral("Flight Group Map"));
    setFont(MapTextFont());
    const MissionModel& mission = parts_.Model;
    MapListRows = new CoreRows(
        [&mission] { return mission.Names.FGNames.empty() ? std::size_t{0} : mission.Names.FGNames.size() - 1; },
        [&mission](std::size_t row) { return mission.Names.FGNames[row + 1]; },
        [&mission](std::size_t row) {
            return row < mission.MissionFGs.size()
                       ? FGColour(mission.MissionFGs[row].IFF, mission.MissionFGs[row].ShipType)
                       : Rgb{255, 255, 255};
        },
        this);
    BuildControls();
    resize(sizeHint());
    ConnectControls();
    ConnectPaintBox();

    options_.GridOn = true;
    options_.Markers.WireframesOff = false;
    state_.SelIsFG = true;
    SetMapView(view_, 0);
    FollowFGList();
    ShowAllFGs(state_, mission);
    ShowListSelection();
    BuildPalette(paletteStrip_, parts_.Icons, state_.PaletteTeam);

    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MapWindow::FocusWindowChanged);
    parts_.Document.AddViews(*this);
    parts_.MapLink = this;
    ConnectKeys();
    // A press on the map finishes a number being typed in the main window's spin boxes.
    new SpinTypingFinisher(this);
}

MapWindow::~MapWindow()
{
    parts_.Document.RemoveViews(*this);
    if (parts_.MapLink == this)
        parts_.MapLink = nullptr;
    MapPaintArea->ForgetFrame();
}

// Buffers at the paint box's size and density; the scroll box around it is the view's paint area, so
// the middle and the offsets follow it and the world point at the middle stays there.
void MapWindow::MakeBuffers()
{
    const QSize size = MapPaintArea->size();
    const qreal ratio = MapPaintArea->devicePixelRatioF();
    MapPaintArea->ForgetFrame();
    mapBuffer_ = std::make_unique<QtCanvas>(size.width(), size.height(), ratio);
    backBuffer_ = std::make_unique<QtCanvas>(size.width(), size.height(), ratio);
    for (QtCanvas* buffer : {mapBuffer_.get(), backBuffer_.get()})
        buffer->SetFont(MapTextFont());
    const int bands = FrameBands(size.width(), size.height(), std::thread::hardware_concurrency());
    bands_.clear();
    bandCanvases_.clear();
    if (bands > 1 && (!bandThreads_ || bandThreads_->Bands() != bands))
        bandThreads_ = std::make_unique<BandThreads>(bands);
    for (int i = 0; bands > 1 && i < bands; ++i) {
        bands_.push_back(std::make_unique<QtCanvas>(size.width(), size.height(), ratio));
        bands_.back()->SetFont(MapTextFont());
        bands_.back()->Keep(BandRows(size.width(), size.height(), i, bands));
        bandCanvases_.push_back(bands_.back().get());
    }
    SetPaintArea(view_, size.width() + ScrollBoxBorder, size.height() + ScrollBoxBorder);
}

void MapWindow::PaintAreaResized()
{
    PlacePanels();
    if (tool_.Dragging())
        tool_.Release();
    MakeBuffers();
    ShowView();
}

// The settings the painting reads may have changed in Preferences since the last frame.
void MapWindow::ReadSwitches()
{
    const Settings& settings = parts_.CurrentSettings;
    options_.GhostText = settings.GhostText;
    options_.Markers.LimitShrink = settings.LimitShrink;
    options_.Markers.XWVersion = settings.XWVersion;
    options_.Waypoints = AllWPs->isChecked()    ? WaypointsShown::All
                         : CurrWPs->isChecked() ? WaypointsShown::Current
                                                : WaypointsShown::Off;
    options_.NamesOn = NamesOn->isChecked();
    options_.CurrOnly = CurrOnly->isChecked();
    options_.LockStart1 = LockBtn->isChecked();
    options_.ShowObs = ShowObs->isChecked();
    options_.PaletOn = PaletOn->isChecked();
    options_.WPsOn = WPsOn->isChecked();
    options_.ShowHyp = ShowHyp->isChecked();
    options_.ShowDistances = ShowDistances->isChecked();
    tool_.LockX = LockX->isChecked();
    tool_.LockY = LockY->isChecked();
}

void MapWindow::Redraw()
{
    if (!mapBuffer_)
        return;
    // This frame shows whatever a waiting one was asked for.
    frameQueued_ = false;
    // A hidden map draws nothing; its next showing draws the frame once.
    if (!isVisible()) {
        frameStale_ = true;
        return;
    }
    frameStale_ = false;
    // A view change during a drag (a double-click's zoom) draws the background again.
    if (tool_.Dragging()) {
        DrawBackBuffer();
        RedrawSelection();
        return;
    }
    ReadSwitches();
    if (bandCanvases_.empty())
        painter_.Redraw(*mapBuffer_, *MapPaintArea);
    else
        painter_.Redraw(bandCanvases_, *bandThreads_, *mapBuffer_, *MapPaintArea);
}

void MapWindow::RedrawSelection()
{
    if (!mapBuffer_ || !isVisible())
        return;
    painter_.RedrawSelection(*backBuffer_, *mapBuffer_, *MapPaintArea);
}

void MapWindow::DrawBackBuffer()
{
    if (!backBuffer_)
        return;
    ReadSwitches();
    painter_.DrawBase(*backBuffer_);
    painter_.DrawOthers(*backBuffer_);
}

void MapWindow::SetPaletteTeam(int team)
{
    state_.PaletteTeam = team;
    BuildPalette(paletteStrip_, parts_.Icons, team);
    Redraw();
}

void MapWindow::SyncScrollBars()
{
    const ScrollPositions positions = ScrollBarPositions(view_);
    const QSignalBlocker mutedX(XScroll);
    const QSignalBlocker mutedY(YScroll);
    XScroll->setValue(positions.X);
    YScroll->setValue(positions.Y);
}

// After the view moved: the bars, then the frame.
void MapWindow::ShowView()
{
    SyncScrollBars();
    Redraw();
}

// Every way of zooming sets the bar; its change handler does the rest.
void MapWindow::SetZoomBar(int position) { ZoomBar->setValue(std::clamp(position, MinMapZoom, MaxMapZoom)); }

void MapWindow::ZoomBarChanged(int position)
{
    ApplyZoom(view_, position);
    ZoomValueLabel->setText(QString::number(view_.MapZoom));
    Redraw();
    SyncScrollBars();
}

void MapWindow::ChangeView(int mapView)
{
    std::optional<std::array<int, 3>> start1;
    const MissionModel& mission = parts_.Model;
    if (const FlightGroup* fg = RowAt(mission.MissionFGs, mission.CurrentFG)) {
        start1 = std::array<int, 3>{fg->WP[0][0], fg->WP[1][0], fg->WP[2][0]};
    }
    norvik::ChangeView(view_, mapView, parts_.CurrentSettings.AutoCtr, start1);
    ShowView();
}

void MapWindow::PutViewDown(int mapView)
{
    QToolButton* buttons[] = {XY, XZ, YZ};
    buttons[mapView]->setChecked(true);
    ChangeView(mapView);
}

void MapWindow::ShowViewRule(ViewChangeRule rule)
{
    const std::pair<QToolButton*, ViewChangeRule> buttons[] = {{LockCtr, ViewChangeRule::CentreMap},
                                                               {LockCurr, ViewChangeRule::CentreOnCurrentFG},
                                                               {LockZero, ViewChangeRule::ZeroVerticalAxis}};
    for (const auto& [button, buttonRule] : buttons)
        button->setChecked(buttonRule == rule);
}

// The rule buttons: at most one down; the rule is kept in memory until Preferences writes it.
void MapWindow::ViewRuleClicked(QToolButton* clicked)
{
    if (clicked->isChecked())
        for (QToolButton* other : {LockCtr, LockCurr, LockZero})
            if (other != clicked)
                other->setChecked(false);
    parts_.CurrentSettings.AutoCtr =
        AutoCtrFromButtons(LockCtr->isChecked(), LockCurr->isChecked(), LockZero->isChecked());
}

void MapWindow::CentreOnOrigin()
{
    CentreOn(view_, 0, 0);
    ShowView();
}

void MapWindow::CentreOnSelFG()
{
    norvik::CentreOnSelFG(view_, parts_.Model);
    ShowView();
}

void MapWindow::CentreWithCurrOnly()
{
    if (!options_.CurrOnly || !parts_.CurrentSettings.Centre)
        return;
    norvik::CentreOnSelFG(view_, parts_.Model);
    SyncScrollBars();
}

// The "Map" button. The first showing places the map; afterwards it comes back where the
// user left it.
void MapWindow::ShowMap()
{
    if (!shownOnce_ && mainWindow_) {
        shownOnce_ = true;
        PlaceBesideMainWindow();
    }
    show();
    raise();
    activateWindow();
}

// Wholly on the screen, beside the main window where there is room, else clear of its
// waypoint grid, which shows the coordinates the map edits.
void MapWindow::PlaceBesideMainWindow()
{
    // Not yet framed, the map counts with the frame the same window system gave the main window.
    QMargins frame = FrameOf(*this);
    if (frame.isNull())
        frame = FrameOf(*mainWindow_);
    const QSize framing(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize wanted = size() + framing;
    const QSize least = minimumSizeHint() + framing;
    Rect keepClear;
    if (const auto* grid = mainWindow_->findChild<const QWidget*>(QStringLiteral("WPGrid")); grid && grid->isVisible())
        keepClear = RectOf(QRect(grid->mapToGlobal(QPoint(0, 0)), grid->size()));
    const Rect place =
        MapWindowPlace(RectOf(mainWindow_->screen()->availableGeometry()), RectOf(mainWindow_->frameGeometry()),
                       keepClear, {wanted.width(), wanted.height()}, {least.width(), least.height()});
    resize(place.Right - place.Left - framing.width(), place.Bottom - place.Top - framing.height());
    move(place.Left, place.Top);
}

// The frame the window system put round the map may differ from the one it was placed
// with; the map still lies wholly on the screen.
void MapWindow::KeepFrameOnScreen()
{
    const QRect area = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    const int left = std::max(area.left(), std::min(frame.left(), area.left() + area.width() - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.top() + area.height() - frame.height()));
    if (left != frame.left() || top != frame.top())
        move(left, top);
}

void MapWindow::CloseWithMainWindow()
{
    parts_.MapLink = nullptr;
    hide();
    deleteLater();
}

// The activation that follows a showing catches up and draws the frame; this serves a
// showing without one.
void MapWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (frameStale_)
        QTimer::singleShot(0, this, [this] {
            if (!frameStale_)
                return;
            FollowFGList();
            Redraw();
        });
}

// Closing only hides: every state of the map stays for the next showing.
void MapWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}

void MapWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow()) {
        if (!std::exchange(awayInDialog_, false))
            Activated();
    } else if (QApplication::activeModalWidget() && isVisible()) {
        awayInDialog_ = true;
    } else {
        Deactivated();
    }
}

// A dialog the map opened was closed and another window, not the map, took the keys: the
// user left the map after all.
void MapWindow::FocusWindowChanged()
{
    const QWindow* focus = QGuiApplication::focusWindow();
    if (!awayInDialog_ || !focus || focus == windowHandle() || QApplication::activeModalWidget())
        return;
    awayInDialog_ = false;
    Deactivated();
}

void MapWindow::Activated()
{
    const bool first = !firstActivationDone_;
    if (first)
        FirstActivation();
    const MissionModel& mission = parts_.Model;
    const int last = static_cast<int>(mission.MissionFGs.size()) - 1;
    state_.LastFG = state_.RangeFollowsLists ? last : std::min(state_.LastFG, last);
    ShowAllFGs(state_, mission);
    state_.SideShown = {RebIFF->isChecked(), ImpIFF->isChecked(), BluIFF->isChecked()};
    FillLists();
    if (first)
        ApplyDefaults();
    Redraw();
}

void MapWindow::FirstActivation()
{
    // Marked first: a dialog the first activation opens activates the window again.
    firstActivationDone_ = true;
    view_ = MapViewState{};
    MakeBuffers();
    PlacePanels();
    {
        const QSignalBlocker muted(ZoomBar);
        ZoomBar->setValue(StartZoom);
    }
    ZoomValueLabel->setText(QString::number(StartZoom));
    XSnapButtons->button(0)->setChecked(true);
    YSnapButtons->button(0)->setChecked(true);
    state_.FirstFG = 0;
    state_.RangeFollowsLists = true;
    CurrOnly->setChecked(false);
    WPsOFF->setChecked(true);
    XY->setChecked(true);
    state_.MapReady = true;
    for (QAction* key : historyKeys_)
        key->setEnabled(true);
    SyncScrollBars();
    MapPaintArea->setFocus();
    KeepFrameOnScreen();
}

// The settings' defaults for the map's switches, once, before the first frame.
void MapWindow::ApplyDefaults()
{
    const Settings& settings = parts_.CurrentSettings;
    const MapPaintOptions opening = OpeningOptions(settings);
    if (opening.Waypoints == WaypointsShown::All)
        AllWPs->setChecked(true);
    else if (opening.Waypoints == WaypointsShown::Current)
        CurrWPs->setChecked(true);
    NamesOn->setChecked(opening.NamesOn);
    ShowTime->setChecked(settings.DefaultWPtime);
    ShowDistances->setChecked(opening.ShowDistances);
    PaletOn->setChecked(opening.PaletOn);
    ShowFGList->setChecked(settings.DefaultFGList);
    ShowHyp->setChecked(opening.ShowHyp);
    ShowOptions->setChecked(settings.DefaultOptions);
}

// Leaving the map leaves the main window's flight-group list with the current group as its
// only row.
void MapWindow::Deactivated()
{
    const MissionModel& mission = parts_.Model;
    if (!state_.MapReady || tool_.Dragging() || mission.MissionFGs.empty())
        return;
    parts_.Document.MakeCurrentFG(std::clamp(mission.CurrentFG, 0, static_cast<int>(mission.MissionFGs.size()) - 1));
}

void MapWindow::ShowChange(const MissionChange& change)
{
    // Hidden, the map only notes that it is behind: the activation of its next showing fills
    // its lists and draws.
    if (!isVisible()) {
        frameStale_ = frameStale_ || change.Any();
        return;
    }
    if (change.Replaced || change.FGList)
        FollowFGList();
    else if (change.FGRows)
        MapListRows->RowsChanged(change.ChangedFGs);
    if (change.Place) {
        ShowSelectionBox();
        ShowListSelection();
    }
    // A full frame of 65,535 objects takes long: the step that asked for it ends first.
    if (change.Replaced || change.FGList || change.FGRows || change.ObjectList || change.ObjectRows || change.Place)
        RedrawWhenIdle();
}

// A frame takes long on a large mission: the step that asked for it, and any others of the
// same burst of typing, end first, and one frame shows them all.
void MapWindow::RedrawWhenIdle()
{
    if (frameQueued_)
        return;
    frameQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        if (frameQueued_)
            Redraw();
    });
}

} // namespace norvik
