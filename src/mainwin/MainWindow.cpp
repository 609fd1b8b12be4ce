#include "mainwin/MainWindow.h"

#include "app/StartUp.h"
#include "flight/GameRunner.h"
#include "mainwin/ProblemsPanel.h"
#include "model/ArrivalDelay.h"
#include "model/Coordinates.h"
#include "model/MissionCommands.h"
#include "model/MissionDocument.h"
#include "model/MissionModel.h"
#include "model/NameTables.h"
#include "model/RowClicks.h"
#include "model/RowIndex.h"
#include "model/RowTexts.h"
#include "model/Sides.h"
#include "widgets/ControlHelpers.h"
#include "widgets/HistoryButtons.h"
#include "widgets/Latin1Text.h"
#include "widgets/OutsideChangeWatcher.h"
#include "widgets/QtPrompts.h"
#include "widgets/SideColourRows.h"
#include "widgets/SpinTyping.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace norvik {

namespace {

const QColor ObjectivePurple(125, 2, 85);
constexpr int FGNameBoxChars = 19;
constexpr int ObjectNameBoxChars = 49;

// The window's own changes to a list's rows, selection or current row are no clicks: the
// list's selection model stays silent meanwhile, and the list is drawn again afterwards.
class QuietList {
public:
    explicit QuietList(QAbstractItemView* list) : list_(list), blocker_(list->selectionModel()) { }
    ~QuietList() { list_->viewport()->update(); }
    QuietList(const QuietList&) = delete;
    QuietList& operator=(const QuietList&) = delete;

private:
    QAbstractItemView* list_;
    QSignalBlocker blocker_;
};

} // namespace

MainWindow::MainWindow(ProgramParts& parts, std::optional<std::string> commandLineFile, QWidget* parent)
    : QMainWindow(parent), parts_(parts), commandLineFile_(std::move(commandLineFile))
{
    setObjectName(QStringLiteral("TForm1"));
    setAcceptDrops(true);
    const MissionModel& rows = parts_.Model;
    ShipRows = new CoreRows(
        [&rows] { return rows.MissionFGs.size(); },
        [&rows](std::size_t row) { return FGRowText(rows.MissionFGs[row], rows.Names.ShortNames); },
        [&rows](std::size_t row) { return FGColour(rows.MissionFGs[row].IFF, rows.MissionFGs[row].ShipType); }, this);
    ObjectRows = new CoreRows([&rows] { return rows.MissionObjects.size(); },
                              [&rows](std::size_t row) { return ObjectRowText(rows.MissionObjects[row]); },
                              [&rows](std::size_t row) { return IFFColour(rows.MissionObjects[row].IFF); }, this);
    FGNameRows = new CoreRows([&rows] { return rows.Names.FGNames.size(); },
                              [&rows](std::size_t row) { return rows.Names.FGNames[row]; }, nullptr, this);
    BuildToolBar();
    FGPages = new QTabWidget(this);
    FGPages->setObjectName(QStringLiteral("FGPages"));
    FGPages->addTab(BuildFGsPage(), QStringLiteral("FGs"));
    FGPages->addTab(BuildMissionPage(), QStringLiteral("Mission"));
    setCentralWidget(FGPages);
    Problems = new ProblemsPanel(parts_, FGPages);
    FGPages->addTab(Problems, QStringLiteral("Problems"));
    connect(Problems, &ProblemsPanel::ItemChosen, this, [this] { FGPages->setCurrentIndex(0); });
    // As large as the controls like to be, within the screen, and centred on it.
    const QRect screenArea = screen()->availableGeometry();
    resize(sizeHint().boundedTo(screenArea.size()).expandedTo(minimumSizeHint()));
    move(screenArea.center() - rect().center());

    SetItems(IFFBox, IFFNames, 0);
    SetItems(StatusBox, StatusNames, 0);
    SetItems(AIBox, AINames, 0);
    SetItems(ColorBox, ColorNames, 0);
    SetItems(OrderBox, OrderNames, 0);
    SetItems(Throttle, ThrottleNames, 0);
    SetItems(ArrCondBox, ArrCondNames, 0);
    for (QComboBox* chooser : {Target1Box, Target2Box, MotherBox, ArrIndexBox}) {
        chooser->setModel(FGNameRows);
        // A mission may name thousands of flight groups; the drop-down lays them out at once.
        static_cast<QListView*>(chooser->view())->setUniformItemSizes(true);
    }

    SwitchToFGMode();
    ConnectEdits();
    ConnectMissionPageEdits();
    flight_ = new GameRunner(parts_.UserPrompts, FlightFolder(), this);
    connect(flight_, &GameRunner::RunningChanged, this, &MainWindow::ShowFlightRunning);
    FlyBtn->setCheckable(true);
    ConnectCommands();
    new SpinTypingFinisher(this);
    new OutsideChangeWatcher(
        this, [this] { return parts_.Commands.Watch.Path(); },
        [this] {
            if (startUpDone_)
                parts_.Commands.LookForOutsideChange();
        });
    parts_.Document.AddViews(*this);
    ShowMission();
    ShowHistory();
}

MainWindow::~MainWindow()
{
    parts_.Document.RemoveViews(*this);
    // A window destroyed while shown is closed on the way, which moves the focus out of a
    // text box; neither its controls nor the application may report that to a window that
    // is half gone.
    QApplication::instance()->disconnect(this);
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

// Whatever window made the step, the lists, the current item, the mission page and the
// tool bar show what it changed.
void MainWindow::ShowChange(const MissionChange& change)
{
    if (change.Replaced) {
        ShowMission();
    } else {
        if (change.FGList)
            RebuildFGList(change.Names);
        else if (change.FGRows)
            ShowFGRows(change.ChangedFGs, change.Names);
        if (change.ObjectList)
            RebuildObjectList();
        else if (change.ObjectRows)
            ShowObjectRows(change.ChangedObjects);
        if (change.Header)
            ShowMissionPage();
        if (change.Place)
            ShowPlace();
        // Adding up every group's craft waits for a step that changes the sums.
        if (change.CraftCounts)
            UpdateStatusLabels();
        else if (change.Place)
            ShowCurrentNumber();
    }
    if (change.History || change.Replaced)
        ShowHistory();
    ShowTitle();
    Problems->FollowChange(change);
}

void MainWindow::RebuildFGList(bool namesChanged)
{
    {
        const QuietList quiet(ShipList);
        ShipRows->Rebuild();
    }
    // The choosers' items follow FGNames; they keep their item index.
    if (namesChanged) {
        FGNameRows->Rebuild();
        ShowFGChoosers();
    }
}

void MainWindow::RebuildObjectList()
{
    const QuietList quiet(ObjectList);
    ObjectRows->Rebuild();
}

// Rows changed in place: only they are read and drawn again, in the list and in the
// choosers, whose rows follow "----". The selection stays as it is.
void MainWindow::ShowFGRows(const std::vector<std::size_t>& rows, bool namesChanged)
{
    ShipRows->RowsChanged(rows);
    if (namesChanged) {
        FGNameRows->RowsChanged(ChooserRows(rows));
        ShowFGChoosers();
    }
}

void MainWindow::ShowObjectRows(const std::vector<std::size_t>& rows) { ObjectRows->RowsChanged(rows); }

// The list shows the model's selection and current row; the window's own change is no
// click.
void MainWindow::MirrorSelection(QListView* list, const RowSelection& rows, int current)
{
    const bool sameRows = SelectedRowNumbers(list) == rows;
    const bool sameCurrent = list->currentIndex().row() == current;
    if (sameRows && sameCurrent)
        return;
    const QuietList quiet(list);
    QAbstractItemModel* items = list->model();
    if (!sameRows) {
        QItemSelection selection;
        for (std::size_t first = 0; first < rows.size();) {
            std::size_t last = first;
            while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
                ++last;
            selection.select(items->index(rows[first], 0), items->index(rows[last], 0));
            first = last + 1;
        }
        list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
    if (!sameCurrent && ValidRow(current, items->rowCount())) {
        list->selectionModel()->setCurrentIndex(items->index(current, 0), QItemSelectionModel::NoUpdate);
        list->scrollTo(items->index(current, 0));
    }
}

// After a step: the mode's controls, both lists' selection and the current item, the
// change flags as they are.
void MainWindow::ShowPlace()
{
    const MissionModel& model = parts_.Model;
    if (model.FGMode != controlsInFGMode_) {
        if (model.FGMode)
            SwitchToFGMode();
        else
            SwitchToObjectMode();
    }
    MirrorSelection(ShipList, model.SelectedFGs, model.CurrentFG);
    MirrorSelection(ObjectList, model.SelectedObjects, model.CurrentObject);
    ShowCurrentItem();
}

void MainWindow::ShowCurrentItem()
{
    if (parts_.Model.FGMode)
        ShowCurrentFG();
    else
        ShowCurrentObject();
}

// The buttons name the step they would take back or do again.
void MainWindow::ShowHistory() { ShowHistoryButtons(UndoBtn, RedoBtn, parts_.Document); }

// The four choosers name flight groups by position, with "----" first.
void MainWindow::ShowFGChoosers()
{
    const FlightGroup* fg = CurrentFGRecord();
    const std::pair<QComboBox*, FGChoice> choosers[] = {{Target1Box, FGChoice::Target1},
                                                        {Target2Box, FGChoice::Target2},
                                                        {MotherBox, FGChoice::Mother},
                                                        {ArrIndexBox, FGChoice::ArrIndex}};
    for (const auto& [box, choice] : choosers)
        ShowIndex(box, fg ? FGChoiceItem(*fg, choice) : -1);
}

// The special craft's number, and its cargo box while the craft is in the group.
void MainWindow::ShowSpecialCraft(const FlightGroup& fg)
{
    {
        const QSignalBlocker blocker(SpecShpSpin);
        SpecShpSpin->setValue(SpecialShipNumber(fg));
    }
    SpecCargEd->setVisible(SpecialCraftInGroup(fg));
}

void MainWindow::ShowObjective(int winCond)
{
    if (winCond != 0)
        SetTextColours(WinCondBox, Qt::white, ObjectivePurple);
    else
        SetTextColours(WinCondBox, Qt::black, palette().color(QPalette::Base));
}

void MainWindow::ShowWaypoints(const FlightGroup& fg)
{
    const QSignalBlocker gridBlocker(WPGrid);
    const QSignalBlocker listBlocker(WPEnabledList);
    for (int axis = 0; axis < 3; ++axis)
        for (int slot = 0; slot < WaypointSlots; ++slot)
            WPGrid->setItem(slot, axis, new QTableWidgetItem(ToQt(CoordText(fg.WP[axis][slot]))));
    for (int slot = 0; slot < WaypointSlots; ++slot)
        WPEnabledList->item(slot)->setSelected(fg.WPEnabled[slot] != 0);
}

const FlightGroup* MainWindow::CurrentFGRecord() const
{
    const MissionModel& model = parts_.Model;
    return RowAt(model.MissionFGs, model.CurrentFG);
}

const MissionObject* MainWindow::CurrentObjectRecord() const
{
    const MissionModel& model = parts_.Model;
    return RowAt(model.MissionObjects, model.CurrentObject);
}

// The current item's side colour in the controls that show its type, name and size.
void MainWindow::RecolourCurrent()
{
    std::optional<Rgb> colour;
    if (parts_.Model.FGMode) {
        if (const FlightGroup* fg = CurrentFGRecord())
            colour = FGColour(fg->IFF, fg->ShipType);
    } else if (const MissionObject* object = CurrentObjectRecord()) {
        colour = IFFColour(object->IFF);
    }
    if (!colour)
        return;
    for (QWidget* control :
         {static_cast<QWidget*>(ShipBox), static_cast<QWidget*>(ShipName), static_cast<QWidget*>(FGSizeSpin)})
        SetTextColours(control, QColor(colour->Red, colour->Green, colour->Blue), Qt::black);
}

void MainWindow::ShowTitle() { setWindowTitle(QtPrompts::MessageText(parts_.Model.WindowTitle)); }

// With no flight group (or no object) the shared controls show nothing rather than the
// item that was shown last: empty texts and choices, the spins at their least values,
// nothing ticked.
void MainWindow::ShowNoItem()
{
    for (QWidget* control :
         {static_cast<QWidget*>(ShipBox), static_cast<QWidget*>(ShipName), static_cast<QWidget*>(FGSizeSpin)})
        SetTextColours(control, Qt::white, Qt::black);
    {
        const QSignalBlocker nameBlocker(ShipName);
        ShipName->setEditText(QString());
    }
    CargoEd->clear();
    SpecCargEd->clear();
    for (QComboBox* box : {ShipBox, StatusBox, AIBox, IFFBox, ColorBox, FormBox, WinCondBox, OrderBox, Throttle,
                           ArrCondBox, Target1Box, Target2Box, MotherBox, ArrIndexBox})
        ShowIndex(box, -1);
    ShowObjective(0);
    for (QSpinBox* spin : {PlrPosSpin, FGSizeSpin, SpecShpSpin, WaveSpin, ArrMinSpin, ArrSecSpin}) {
        const QSignalBlocker blocker(spin);
        spin->setValue(spin->minimum());
    }
    for (QCheckBox* box : {PlayerChk, ArriveByHyperspaceChk, DepartByHyperspaceChk}) {
        const QSignalBlocker blocker(box);
        box->setChecked(false);
    }
    PlrPosSpin->setEnabled(false);
    PlayerPosLabel->setEnabled(false);
    const QSignalBlocker gridBlocker(WPGrid);
    const QSignalBlocker listBlocker(WPEnabledList);
    for (int axis = 0; axis < 3; ++axis)
        for (int slot = 0; slot < WaypointSlots; ++slot)
            WPGrid->setItem(slot, axis, new QTableWidgetItem);
    WPEnabledList->clearSelection();
}

void MainWindow::ShowCurrentFG()
{
    parts_.Document.SetControlsLive(false);
    ShowFGChoosers();
    if (const FlightGroup* current = CurrentFGRecord()) {
        const FlightGroup& fg = *current;
        RecolourCurrent();
        {
            const QSignalBlocker nameBlocker(ShipName);
            ShipName->setEditText(ToQt(fg.Name.text()));
        }
        CargoEd->setText(ToQt(fg.Cargo.text()));
        SpecCargEd->setText(ToQt(fg.SpecCargo.text()));
        const QSignalBlocker spins[] = {QSignalBlocker(PlrPosSpin),
                                        QSignalBlocker(FGSizeSpin),
                                        QSignalBlocker(SpecShpSpin),
                                        QSignalBlocker(WaveSpin),
                                        QSignalBlocker(ArrMinSpin),
                                        QSignalBlocker(ArrSecSpin),
                                        QSignalBlocker(PlayerChk),
                                        QSignalBlocker(ArriveByHyperspaceChk),
                                        QSignalBlocker(DepartByHyperspaceChk)};
        PlrPosSpin->setValue(fg.PlrPos);
        FGSizeSpin->setValue(fg.FGSize);
        WaveSpin->setValue(WaveCount(fg));
        ShowSpecialCraft(fg);
        for (const auto& [box, choice] : FGChoiceBoxes())
            ShowIndex(box, FGChoiceItem(fg, choice));
        ShowObjective(fg.WinCond);
        PlayerChk->setChecked(fg.PlrPos != 0);
        PlrPosSpin->setEnabled(fg.PlrPos != 0);
        PlayerPosLabel->setEnabled(fg.PlrPos != 0);
        ArriveByHyperspaceChk->setChecked(fg.ArrHyp != 0);
        DepartByHyperspaceChk->setChecked(fg.DepHyp != 0);
        const DelayTime delay = ArrDelayText(fg.ArrDelay);
        ArrMinSpin->setValue(delay.Minutes);
        ArrSecSpin->setValue(delay.Seconds);
        ShowWaypoints(fg);
    } else {
        ShowNoItem();
    }
    parts_.Document.SetControlsLive(true);
}

void MainWindow::ShowCurrentObject()
{
    parts_.Document.SetControlsLive(false);
    if (const MissionObject* current = CurrentObjectRecord()) {
        const MissionObject& object = *current;
        RecolourCurrent();
        {
            const QSignalBlocker nameBlocker(ShipName);
            ShipName->setEditText(ToQt(object.Name.text()));
        }
        {
            const QSignalBlocker sizeBlocker(FGSizeSpin);
            FGSizeSpin->setValue(object.FGSize);
        }
        for (const auto& [box, choice] : ObjectChoiceBoxes())
            ShowIndex(box, ObjectChoiceItem(object, choice));
        ShowObjective(object.WinCond);
        const QSignalBlocker gridBlocker(WPGrid);
        const std::int16_t position[] = {object.X, object.Y, object.Z};
        for (int axis = 0; axis < 3; ++axis)
            WPGrid->setItem(0, axis, new QTableWidgetItem(ToQt(CoordText(position[axis]))));
    } else {
        ShowNoItem();
    }
    parts_.Document.SetControlsLive(true);
}

void MainWindow::UpdateStatusLabels()
{
    const MissionModel& model = parts_.Model;
    ShowCurrentNumber();
    TotalFGsLab->setText(QStringLiteral("%1 Craft").arg(TotalCraft(model)));
    TotalatStartLab->setText(QStringLiteral("(%1 at 30 sec)").arg(CraftAtStart(model)));
}

// Selecting another row changes no count, so a click shows the current number alone
// instead of adding up every flight group.
void MainWindow::ShowCurrentNumber()
{
    const MissionModel& model = parts_.Model;
    FGInfo->setText(QStringLiteral("Flight Group #%1 of %2").arg(model.CurrentFG + 1).arg(model.MissionFGs.size()));
}

// The controls keep their places while hidden, so that nothing moves between the modes.
void MainWindow::ShowFGOnlyControls(bool visible)
{
    for (QWidget* control : std::initializer_list<QWidget*>{OrderGroup,
                                                            CargoGroup,
                                                            ArrivalGroup,
                                                            StatusBox,
                                                            StatusLabel,
                                                            AIBox,
                                                            AILabel,
                                                            ColorBox,
                                                            ColorLabel,
                                                            WavesLabel,
                                                            WaveSpin,
                                                            PlayerChk,
                                                            PlayerPosLabel,
                                                            PlrPosSpin,
                                                            EnabledLabel,
                                                            WPEnabledList,
                                                            ArriveByHyperspaceChk,
                                                            DepartByHyperspaceChk,
                                                            MotherLabel,
                                                            MotherBox,
                                                            HyperspaceFrame}) {
        QSizePolicy policy = control->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        control->setSizePolicy(policy);
        control->setVisible(visible);
    }
}

// The name box offers the flight-group names in flight-group mode; an object's name is
// longer.
void MainWindow::SetNameBox(const std::vector<std::string>& suggestions, int maxLength)
{
    const QSignalBlocker blocker(ShipName);
    SetItems(ShipName, suggestions, -1);
    ShipName->lineEdit()->setMaxLength(maxLength);
}

// Flight-group mode shows the controls only flight groups have, and the full grid. The
// caller shows the current flight group afterwards.
void MainWindow::SwitchToFGMode()
{
    const MissionModel& model = parts_.Model;
    ShowFGOnlyControls(true);
    SetItems(ShipBox, model.Names.ShipNames, -1);
    SetItems(WinCondBox, Objectives, -1);
    SetItems(FormBox, FGFormations, -1);
    SetNameBox(model.Names.FGNameSuggestions, FGNameBoxChars);
    SetGridRows(WaypointSlots);
    controlsInFGMode_ = true;
}

void MainWindow::SwitchToObjectMode()
{
    ShowFGOnlyControls(false);
    SetItems(ShipBox, ObjectTypes(), -1);
    SetItems(WinCondBox, ObjectObjectives, -1);
    SetItems(FormBox, ObjectFormations(), -1);
    SetNameBox({}, ObjectNameBoxChars);
    SetGridRows(1);
    controlsInFGMode_ = false;
}

// A click or a key that moves the list's current row: the core's rules decide the mode
// and the current item, and the window shows them (ShowChange).
void MainWindow::ShipListClick()
{
    ClickFGRow(parts_.Document, ShipList->currentIndex().row(), SelectedRowNumbers(ShipList));
}

void MainWindow::ObjectListClick()
{
    ClickObjectRow(parts_.Document, ObjectList->currentIndex().row(), SelectedRowNumbers(ObjectList));
}

// Qt reports one gesture in up to two steps, the current row and the selection, in either
// order (Shift+Down moves the current row first); the core takes every step that shows it
// something it does not hold yet, so it has the whole gesture before anything else runs.
void MainWindow::FollowList(QListView* list)
{
    const MissionModel& model = parts_.Model;
    const bool flightGroups = list == ShipList;
    const bool held = model.FGMode == flightGroups &&
                      (flightGroups ? model.CurrentFG : model.CurrentObject) == list->currentIndex().row() &&
                      (flightGroups ? model.SelectedFGs : model.SelectedObjects) == SelectedRowNumbers(list);
    if (held)
        return;
    if (flightGroups)
        ShipListClick();
    else
        ObjectListClick();
}

void MainWindow::ShowMissionPage()
{
    const MissionHeader& header = parts_.Model.Header;
    const QSignalBlocker blockers[] = {QSignalBlocker(Line1),           QSignalBlocker(Line2),
                                       QSignalBlocker(Line3),           QSignalBlocker(MissTime),
                                       QSignalBlocker(LocationButtons), QSignalBlocker(OtherButtons)};
    Line1->setText(ToQt(header.EndMessage1.text()));
    Line2->setText(ToQt(header.EndMessage2.text()));
    Line3->setText(ToQt(header.EndMessage3.text()));
    // A time limit the box cannot show stays in the model as it is.
    MissTime->setValue(std::clamp<int>(header.TimeLimit, 0, 99));
    CheckById(LocationButtons, header.Location);
    CheckById(OtherButtons, header.EndEvent);
    OtherButtons->button(1)->setText(ToQt(EndEventName(header.Location, 1)));
}

// The whole mission after a read or New Mission: the lists, the mission page and the
// model's place (flight group 0 current and selected).
void MainWindow::ShowMission()
{
    ShowTitle();
    RebuildFGList(true);
    RebuildObjectList();
    ShowMissionPage();
    // Both lists get their current row: tabbing into a list without one would make its
    // first row current, as if it had been clicked.
    SwitchToFGMode();
    ShowPlace();
    UpdateStatusLabels();
}

} // namespace norvik
