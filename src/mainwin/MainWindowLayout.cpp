// The main window's controls and their arrangement.
#include "mainwin/MainWindow.h"

#include "model/NameTables.h"
#include "widgets/ChoiceBox.h"
#include "widgets/ControlHelpers.h"
#include "widgets/GlyphToolBar.h"
#include "widgets/Latin1Text.h"
#include "widgets/SideColourRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvik {

namespace {

// Row heights in pixels, handed to MakeSideColourList for the craft list and the object list, so
// each list can be made denser without touching the other.
constexpr int ShipListRowHeight = 13;
constexpr int ObjectListRowHeight = 16;
// The waypoint area draws one slot in two separate widgets, so both take their row height from
// SlotRowHeight, which is 18 + 4 = 22 pixels. Changing the height of one widget alone would make
// the rows drift apart further down.
constexpr int EnabledRowHeight = 18;
// A grid row and its enable-list row stand side by side.
constexpr int SlotRowHeight = EnabledRowHeight + 4;
// The most characters the ship name, the cargo and the special cargo accept. Qt's line edits
// refuse typing beyond it, and ShipName also reserves this width on screen.
constexpr int NameChars = 19;
// The most characters one completion message line accepts.
constexpr int MessageChars = 64;
// The lists show at least a row with a long name, "   1    x    [ 4 ]  CRV  Medical Frigate",
// which lets the window fit a 1024 by 768 screen; they like to show its objective as well,
// "  --  Special survive  ", with room for more waves.
constexpr int LeastListChars = 42;
constexpr int ListChars = 64;

// Makes a titled frame whose object name can be used to find it in the widget tree. The parent
// owns the group, so callers keep plain pointers and delete nothing.
QGroupBox* MakeGroup(const QString& title, const QString& name, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    return group;
}

} // namespace

// Builds the bar from a table: the loop makes one button per row, in table order, and stores it in
// the MainWindow field that the row points to. A new button needs a field and a row here, and its
// place in the table is its place on the bar.
void MainWindow::BuildToolBar()
{
    // Member is a pointer to a data member, not to a button, so the table can be constant and
    // shared while the buttons belong to one window. Name is given separately because it need not
    // match the field: MapBtn is named "SpeedButton2".
    struct Button {
        QToolButton* MainWindow::*Member;
        const char* Name;
        const char* Glyph;
        const char* Hint;
        bool SpaceBefore;
    };
    // The texts stay plain literals because a QString could not stand in this constexpr table; the
    // loop converts them when it makes the buttons.
    static constexpr Button buttons[] = {
        {&MainWindow::NewMissionBut, "NewMissionBut", "main/NewMission", "New Mission", false},
        {&MainWindow::LoadBtn, "LoadBtn", "main/Open", "Load Mission", false},
        {&MainWindow::SaveAsBtn, "SaveAsBtn", "main/SaveAs", "Save As ", false},
        {&MainWindow::SaveBtn, "SaveBtn", "main/Save", "Save", false},
        {&MainWindow::UndoBtn, "UndoBtn", "main/Undo", "Undo", true},
        {&MainWindow::RedoBtn, "RedoBtn", "main/Redo", "Redo", false},
        {&MainWindow::UpBtn, "UpBtn", "main/MoveUp", "Move FG Up", true},
        {&MainWindow::DownBtn, "DownBtn", "main/MoveDown", "Move FG Down", false},
        {&MainWindow::NewFGBut, "NewFGBut", "main/NewFlightGroup", "New FG", true},
        {&MainWindow::NewObBtn, "NewObBtn", "main/NewObject", "New Object", false},
        {&MainWindow::DeleteBut, "DeleteBut", "main/Delete", "Delete FG or Object", false},
        {&MainWindow::CopyBtn, "CopyBtn", "main/Copy", "Copy FG or Object", false},
        {&MainWindow::PasteBtn, "PasteBtn", "main/Paste", "Paste FG or Object", false},
        {&MainWindow::ErrBtn, "ErrBtn", "main/ErrorCheck", "Error Check", true},
        {&MainWindow::PrefBut, "PrefBut", "main/Preferences", "Preferences", false},
        {&MainWindow::MapBtn, "SpeedButton2", "main/Map", "Map", false},
        {&MainWindow::BrfBtn, "BrfBtn", "main/Briefings", "Briefings", false},
        {&MainWindow::FlyBtn, "FlyBtn", "main/Fly", "Fly this mission (F5)", false},
        {&MainWindow::LibShowBut, "LibShowBut", "main/Library", "FG Library page", false},
        {&MainWindow::GrabIntoLibraryBtn, "SpeedButton4", "main/AddToLibrary", "Add selected FGs to current library",
         false},
        {&MainWindow::AboutBtn, "AboutBtn", "main/About", "", true},
    };
    QToolBar* bar = MakeGlyphToolBar(QStringLiteral("Panel1"), this);
    for (const Button& button : buttons) {
        // The separator goes in before the button, so SpaceBefore opens a new group: Undo starts
        // one, and Redo follows it directly.
        if (button.SpaceBefore)
            bar->addSeparator();
        // An empty widget that expands sideways takes the bar's spare width and pushes AboutBtn to
        // the far end. The button's separator was added just before, so it stays with the buttons
        // on the left.
        if (button.Member == &MainWindow::AboutBtn) {
            auto* spacer = new QWidget(bar);
            spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            bar->addWidget(spacer);
        }
        QToolButton* tool = AddGlyphButton(bar, QString::fromLatin1(button.Name), QString::fromLatin1(button.Glyph),
                                           QString::fromLatin1(button.Hint));
        // The dot binds tighter than ->*, so this reads the member pointer from the row first and
        // then assigns that field of this window.
        this->*button.Member = tool;
    }
    addToolBar(Qt::TopToolBarArea, bar);
}

// Builds the left side of the flight group page: the craft list, the object list and the player's
// controls below them. It fills the fields and returns the area without placing it; BuildFGsPage
// does that.
QWidget* MainWindow::BuildListsArea()
{
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    SideColourList* ships = MakeSideColourList(QStringLiteral("ShipList"), ShipListRowHeight, ShipRows, area);
    // The least width comes first and the liked width second, in characters rather than pixels, so
    // the list follows its font.
    ships->SetWidthInCharacters(LeastListChars, ListChars);
    ShipList = ships;
    ObjectList = MakeSideColourList(QStringLiteral("ObjectList"), ObjectListRowHeight, ObjectRows, area);
    layout->addWidget(MakeLabel(QStringLiteral("Craft"), area));
    // The stretch factors 3 here and 2 for ObjectList share the height between the lists: of 500
    // pixels to divide, about 300 go to the craft and 200 to the objects.
    layout->addWidget(ShipList, 3);
    layout->addWidget(MakeLabel(QStringLiteral("Objects"), area));
    layout->addWidget(ObjectList, 2);

    auto* player = new QHBoxLayout;
    PlayerChk = new QCheckBox(QStringLiteral("Player's craft"), area);
    PlayerChk->setObjectName(QStringLiteral("PlayerChk"));
    PlayerPosLabel = MakeLabel(QStringLiteral("Player pos:"), area, QStringLiteral("Label48"));
    PlrPosSpin = MakeSpin(QStringLiteral("PlrPosSpin"), 0, 100, area);
    player->addWidget(PlayerChk);
    player->addStretch();
    player->addWidget(PlayerPosLabel);
    player->addWidget(PlrPosSpin);
    layout->addLayout(player);
    return area;
}

// Builds the box for the selected flight group's main values. Its first row reads as a phrase:
// with 2 and 3 in the spins it says "2 waves of: 3", followed by the ship's type and name. The two
// frames below share the same five grid columns.
QWidget* MainWindow::BuildFlightGroupBox()
{
    FGGroup = MakeGroup(QString(), QStringLiteral("FGGroup"), this);
    auto* layout = new QGridLayout(FGGroup);
    WaveSpin = MakeSpin(QStringLiteral("WaveSpin"), 1, 1000, FGGroup);
    WavesLabel = MakeLabel(QStringLiteral("waves of:"), FGGroup);
    FGSizeSpin = MakeSpin(QStringLiteral("FGSizeSpin"), 1, 16, FGGroup);
    ShipBox = MakeChoice(QStringLiteral("ShipBox"), FGGroup);
    // The box must become editable before the calls that follow: a QComboBox has no line edit
    // until then, so lineEdit() would return null and setting a completer would have no effect.
    ShipName = new ChoiceBox(FGGroup);
    ShipName->setObjectName(QStringLiteral("ShipName"));
    ShipName->setEditable(true);
    // Without this, pressing Enter on a typed name would add it to the box's list of choices.
    ShipName->setInsertPolicy(QComboBox::NoInsert);
    // What the box shows is what is stored: no completion adds letters to a typed name.
    ShipName->setCompleter(nullptr);
    ShipName->lineEdit()->setMaxLength(NameChars);
    ShipName->setMinimumContentsLength(NameChars);
    // The casts give the braced list one element type, since the three pointers differ in type and
    // the compiler would not settle on a common base by itself.
    for (QWidget* black :
         {static_cast<QWidget*>(FGSizeSpin), static_cast<QWidget*>(ShipBox), static_cast<QWidget*>(ShipName)})
        SetTextColours(black, Qt::white, Qt::black);

    layout->addWidget(WaveSpin, 0, 0);
    layout->addWidget(WavesLabel, 0, 1);
    layout->addWidget(FGSizeSpin, 0, 2);
    layout->addWidget(ShipBox, 0, 3);
    layout->addWidget(ShipName, 0, 4);

    // The hyperspace frame covers columns 0 to 2 and the objective frame columns 3 and 4, so
    // together they are as wide as the row above. A column added to that row needs these spans
    // adjusted.
    HyperspaceFrame = MakeGroup(QString(), QStringLiteral("HyperspaceFrame"), FGGroup);
    auto* hyperspace = new QGridLayout(HyperspaceFrame);
    ArriveByHyperspaceChk = new QCheckBox(QStringLiteral("Arrive by Hyperspace"), HyperspaceFrame);
    ArriveByHyperspaceChk->setObjectName(QStringLiteral("ArrHypRadio"));
    DepartByHyperspaceChk = new QCheckBox(QStringLiteral("Depart by Hyperspace"), HyperspaceFrame);
    DepartByHyperspaceChk->setObjectName(QStringLiteral("DepHypRadio"));
    MotherLabel = MakeLabel(QStringLiteral("Mothership"), HyperspaceFrame);
    MotherBox = MakeChoice(QStringLiteral("MotherBox"), HyperspaceFrame);
    hyperspace->addWidget(ArriveByHyperspaceChk, 0, 0);
    hyperspace->addWidget(DepartByHyperspaceChk, 1, 0);
    hyperspace->addWidget(MotherLabel, 0, 1);
    hyperspace->addWidget(MotherBox, 1, 1);
    layout->addWidget(HyperspaceFrame, 1, 0, 1, 3);

    auto* objective = MakeGroup(QString(), QStringLiteral("ObjectiveFrame"), FGGroup);
    auto* objectiveLayout = new QVBoxLayout(objective);
    WinCondBox = MakeChoice(QStringLiteral("WinCondBox"), objective);
    // Makes Qt fill the widget's background from its palette before the box paints itself.
    WinCondBox->setAutoFillBackground(true);
    objectiveLayout->addWidget(MakeLabel(QStringLiteral("Objective:"), objective));
    objectiveLayout->addWidget(WinCondBox);
    layout->addWidget(objective, 1, 3, 1, 2);
    return FGGroup;
}

// Builds the craft box as label and choice pairs, one per grid row. The status, A.I. and color
// labels are kept in fields so that other methods can reach them, while the "IFF" and "Form"
// labels are made in place and belong to the group alone.
QWidget* MainWindow::BuildCraftBox()
{
    CraftGroup = MakeGroup(QStringLiteral("Craft"), QStringLiteral("GroupBox4"), this);
    auto* layout = new QGridLayout(CraftGroup);
    StatusLabel = MakeLabel(QStringLiteral("Status"), CraftGroup);
    StatusBox = MakeChoice(QStringLiteral("StatusBox"), CraftGroup);
    AILabel = MakeLabel(QStringLiteral("A.I."), CraftGroup);
    AIBox = MakeChoice(QStringLiteral("AIBox"), CraftGroup);
    IFFBox = MakeChoice(QStringLiteral("IFFBox"), CraftGroup);
    ColorLabel = MakeLabel(QStringLiteral("Color"), CraftGroup);
    ColorBox = MakeChoice(QStringLiteral("ColorBox"), CraftGroup);
    FormBox = MakeChoice(QStringLiteral("FormBox"), CraftGroup);
    layout->addWidget(StatusLabel, 0, 0);
    layout->addWidget(StatusBox, 0, 1);
    layout->addWidget(AILabel, 1, 0);
    layout->addWidget(AIBox, 1, 1);
    layout->addWidget(MakeLabel(QStringLiteral("IFF"), CraftGroup), 2, 0);
    layout->addWidget(IFFBox, 2, 1);
    layout->addWidget(ColorLabel, 3, 0);
    layout->addWidget(ColorBox, 3, 1);
    layout->addWidget(MakeLabel(QStringLiteral("Form"), CraftGroup), 4, 0);
    layout->addWidget(FormBox, 4, 1);
    return CraftGroup;
}

// Builds the order box: the order across both columns, then its two targets and one more choice.
// That last box, Throttle, serves two meanings, as its label says, so its content has to be read
// together with the chosen order.
QWidget* MainWindow::BuildOrderBox()
{
    OrderGroup = MakeGroup(QStringLiteral("Order"), QStringLiteral("GroupBox14"), this);
    auto* layout = new QGridLayout(OrderGroup);
    OrderBox = MakeChoice(QStringLiteral("OrderBox"), OrderGroup);
    // Reserves room for about twenty characters, so the box's width does not depend on short
    // entries alone.
    OrderBox->setMinimumContentsLength(20);
    Target1Box = MakeChoice(QStringLiteral("T1"), OrderGroup);
    Target2Box = MakeChoice(QStringLiteral("T2"), OrderGroup);
    Throttle = MakeChoice(QStringLiteral("Throttle"), OrderGroup);
    layout->addWidget(OrderBox, 0, 0, 1, 2);
    layout->addWidget(MakeLabel(QStringLiteral("Primary Target"), OrderGroup), 1, 0);
    layout->addWidget(Target1Box, 1, 1);
    layout->addWidget(MakeLabel(QStringLiteral("Secondary Target"), OrderGroup), 2, 0);
    layout->addWidget(Target2Box, 2, 1);
    layout->addWidget(MakeLabel(QStringLiteral("Dock time (min)\nor Throttle"), OrderGroup), 3, 0);
    layout->addWidget(Throttle, 3, 1);
    return OrderGroup;
}

// Builds the arrival box, laid out to be read as a sentence: "FG arrives 2 mins 30 sec. after",
// then the ArrIndexBox and ArrCondBox choices, each on a row of its own.
QWidget* MainWindow::BuildArrivalBox()
{
    ArrivalGroup = MakeGroup(QStringLiteral("Arrival"), QStringLiteral("GroupBox11"), this);
    auto* layout = new QGridLayout(ArrivalGroup);
    ArrMinSpin = MakeSpin(QStringLiteral("ArrMinSpin"), 0, 99, ArrivalGroup);
    ArrSecSpin = MakeSpin(QStringLiteral("ArrSecSpin"), 0, 1000, ArrivalGroup);
    // The arrows move in sixes, as in 0, 6, 12, and the last step from 996 stops at the upper
    // limit of 1000. The step rules the arrows and does not round a typed number.
    ArrSecSpin->setSingleStep(6);
    ArrIndexBox = MakeChoice(QStringLiteral("ArrIndexBox"), ArrivalGroup);
    ArrCondBox = MakeChoice(QStringLiteral("ArrCondBox"), ArrivalGroup);
    layout->addWidget(MakeLabel(QStringLiteral("FG arrives"), ArrivalGroup), 0, 0);
    layout->addWidget(ArrMinSpin, 0, 1);
    layout->addWidget(MakeLabel(QStringLiteral("mins"), ArrivalGroup), 0, 2);
    layout->addWidget(ArrSecSpin, 0, 3);
    layout->addWidget(MakeLabel(QStringLiteral("sec. after"), ArrivalGroup), 0, 4);
    // Spans five columns because the row above is made of five pieces; the same holds for the row
    // below.
    layout->addWidget(ArrIndexBox, 1, 0, 1, 5);
    layout->addWidget(ArrCondBox, 2, 0, 1, 5);
    return ArrivalGroup;
}

// Builds the cargo box with the default cargo and the special craft's cargo and number. Both texts
// share the length limit of the ship name.
QWidget* MainWindow::BuildCargoBox()
{
    CargoGroup = MakeGroup(QStringLiteral("Cargo"), QStringLiteral("GroupBox6"), this);
    auto* layout = new QGridLayout(CargoGroup);
    CargoEd = new QLineEdit(CargoGroup);
    CargoEd->setObjectName(QStringLiteral("CargoEd"));
    CargoEd->setMaxLength(NameChars);
    SpecCargEd = new QLineEdit(CargoGroup);
    SpecCargEd->setObjectName(QStringLiteral("SpecCargEd"));
    SpecCargEd->setMaxLength(NameChars);
    SpecCargoLabel = MakeLabel(QStringLiteral("Special:   (Special Ship not in FG)"), CargoGroup);
    // The range runs past the 16 craft that FGSizeSpin allows, so the number can lie outside the
    // group, such as 7 in a group of 4; SpecCargoLabel has words for that case. The inner line
    // edit is looked up as a child because QAbstractSpinBox keeps its own accessor protected.
    SpecShpSpin = MakeSpin(QStringLiteral("SpecShpSpin"), 1, 100, CargoGroup);
    // Arrows only: the special craft is stepped, not typed.
    SpecShpSpin->findChild<QLineEdit*>()->setReadOnly(true);
    layout->addWidget(MakeLabel(QStringLiteral("Default:"), CargoGroup), 0, 0);
    layout->addWidget(CargoEd, 0, 1);
    layout->addWidget(SpecCargoLabel, 1, 0, 1, 2);
    layout->addWidget(SpecCargEd, 2, 1);
    layout->addWidget(MakeLabel(QStringLiteral("Special\nShip#:"), CargoGroup), 2, 2);
    layout->addWidget(SpecShpSpin, 2, 3);
    return CargoGroup;
}

// Builds the coordinate grid with one row per waypoint slot, and beside it the list that enables
// the slots. The two are separate widgets without scroll bars, kept level by equal row heights and
// by fixed heights computed from them.
QWidget* MainWindow::BuildWaypointArea()
{
    auto* area = new QWidget(this);
    auto* layout = new QGridLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    WPGrid = new QTableWidget(WaypointSlots, 3, area);
    WPGrid->setObjectName(QStringLiteral("WPGrid"));
    WPGrid->setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
    WPGrid->verticalHeader()->setVisible(false);
    WPGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The minimum equals the default height, so a grid row cannot end up lower than the list row
    // beside it.
    WPGrid->verticalHeader()->setMinimumSectionSize(SlotRowHeight);
    WPGrid->verticalHeader()->setDefaultSectionSize(SlotRowHeight);
    // SetGridRows makes the grid exactly as high as its visible rows, so there is nothing to
    // scroll to, and a bar would take room from the cells.
    WPGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WPGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Leaves 64 pixels for each of the three coordinates, 192 in all; the stretched header shares
    // out any further width.
    WPGrid->setMinimumWidth(3 * 64);
    WPGrid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Tab moves on to the next control instead of walking through the cells.
    WPGrid->setTabKeyNavigation(false);

    EnabledLabel = MakeLabel(QStringLiteral("Enabled"), area);
    WPEnabledList = new QListWidget(area);
    WPEnabledList->setObjectName(QStringLiteral("WPEnabledList"));
    // In this mode a plain click switches one row and leaves the others as they are, so the
    // selection works as a set of on and off marks for the slots.
    WPEnabledList->setSelectionMode(QAbstractItemView::MultiSelection);
    WPEnabledList->setUniformItemSizes(true);
    WPEnabledList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const std::string_view slot : WPSlotNames)
        WPEnabledList->addItem(ToQt(slot));
    // Each item asks for the grid's row height instead of the one its font would give. The width
    // of 80 fits inside the list's fixed 96.
    for (int row = 0; row < WPEnabledList->count(); ++row)
        WPEnabledList->item(row)->setSizeHint(QSize(80, SlotRowHeight));
    // Starts with every slot shown. The call needs WPGrid to exist already and gives it its fixed
    // height.
    SetGridRows(WaypointSlots);
    // Seven slots give 7 * 22 = 154 pixels, plus the frame at top and bottom: 156 with a frame one
    // pixel wide.
    WPEnabledList->setFixedHeight(WaypointSlots * SlotRowHeight + 2 * WPEnabledList->frameWidth());
    WPEnabledList->setFixedWidth(96);

    // The grid spans both layout rows, so its header stands beside the "Enabled" label and its
    // slots beside the list. The bottom and top alignments keep label and list together.
    layout->addWidget(WPGrid, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(EnabledLabel, 0, 1, Qt::AlignBottom);
    layout->addWidget(WPEnabledList, 1, 1, Qt::AlignTop);
    return area;
}

// The grid shows its first rows only: all seven slots for a flight group, one position for
// an object.
void MainWindow::SetGridRows(int rows)
{
    // Rows are hidden, not removed, so their cells survive a switch: with rows at 1, slot 0 stays
    // and slots 1 to 6 disappear until a later call shows them again.
    for (int slot = 0; slot < WaypointSlots; ++slot)
        WPGrid->setRowHidden(slot, slot >= rows);
    // The header's size hint is used because its real height is not settled before the window is
    // laid out. With a 24 pixel header and a one pixel frame, one row gives 24 + 22 + 2 = 48 and
    // seven give 180.
    WPGrid->setFixedHeight(WPGrid->horizontalHeader()->sizeHint().height() + rows * SlotRowHeight +
                           2 * WPGrid->frameWidth());
}

// Joins the parts made by the other builders into one page. They create their boxes as children of
// the main window, and the layouts move them under the page. FGPages must exist before the call,
// and the finished page is returned, not added as a tab here.
QWidget* MainWindow::BuildFGsPage()
{
    auto* page = new QWidget(FGPages);
    page->setObjectName(QStringLiteral("FGsPage"));
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(BuildListsArea(), 5);

    auto* right = new QVBoxLayout;
    auto* status = new QHBoxLayout;
    // The three status labels start empty and are kept in fields, so their text can be set later.
    FGInfo = MakeLabel(QString(), page, QStringLiteral("FGInfo"));
    TotalFGsLab = MakeLabel(QString(), page, QStringLiteral("TotalFGsLab"));
    TotalatStartLab = MakeLabel(QString(), page, QStringLiteral("TotalatStartLab"));
    status->addWidget(FGInfo);
    status->addStretch();
    status->addWidget(TotalFGsLab);
    status->addWidget(TotalatStartLab);
    right->addLayout(status);
    right->addWidget(BuildFlightGroupBox());

    auto* boxes = new QGridLayout;
    boxes->addWidget(BuildCraftBox(), 0, 0);
    boxes->addWidget(BuildOrderBox(), 0, 1);
    boxes->addWidget(BuildArrivalBox(), 1, 0);
    boxes->addWidget(BuildCargoBox(), 1, 1);
    right->addLayout(boxes);
    right->addWidget(BuildWaypointArea());
    // Takes the spare height below the waypoints, so the boxes stay together at the top.
    right->addStretch();
    layout->addLayout(right, 6);
    // Tight spacing, so the whole page fits a 1024 by 768 screen.
    for (QLayout* part : page->findChildren<QLayout*>()) {
        // The loop has to come last: it reaches the layouts below the page, including those of the
        // builders, once they have been joined to it. It replaces margins set earlier, so a box
        // that needs its own must get them after this point.
        part->setSpacing(4);
        part->setContentsMargins(6, 4, 6, 4);
    }
    return page;
}

// Builds the page for values of the whole mission: three message lines, the time limit and two
// groups of radio buttons. Like BuildFGsPage it needs FGPages and leaves adding the page to its
// caller.
QWidget* MainWindow::BuildMissionPage()
{
    auto* page = new QWidget(FGPages);
    page->setObjectName(QStringLiteral("MissionPage"));
    auto* layout = new QVBoxLayout(page);

    auto* messages = MakeGroup(QStringLiteral("Completion Messages"), QStringLiteral("MessagesGroup"), page);
    auto* messageLayout = new QVBoxLayout(messages);
    // Holds the addresses of the three fields, so one loop can both make and store the lines: with
    // i at 0 the edit is named "Line1" and stored in Line1.
    QLineEdit** lines[] = {&Line1, &Line2, &Line3};
    for (int i = 0; i < 3; ++i) {
        auto* line = new QLineEdit(messages);
        line->setObjectName(QStringLiteral("Line%1").arg(i + 1));
        line->setMaxLength(MessageChars);
        line->setFont(QFont(QStringLiteral("Monospace")));
        SetTextColours(line, Qt::white, QColor(0, 0, 128));
        messageLayout->addWidget(line);
        *lines[i] = line;
    }
    layout->addWidget(messages);

    auto* time = MakeGroup(QStringLiteral("Mission Time Limit"), QStringLiteral("TimeGroup"), page);
    auto* timeLayout = new QHBoxLayout(time);
    MissTime = MakeSpin(QStringLiteral("MissTime"), 0, 99, time);
    timeLayout->addWidget(MissTime);
    timeLayout->addWidget(MakeLabel(QStringLiteral("Minutes"), time));

    LocationGroup = MakeRadioGroup(QStringLiteral("Mission Location"), QStringLiteral("LocationGroup"), LocationNames,
                                   LocationButtons, page);
    OtherGroup =
        MakeRadioGroup(QStringLiteral("Other"), QStringLiteral("OtherGroup"), EndEventNames, OtherButtons, page);

    auto* row = new QHBoxLayout;
    // Aligned to the top, each group keeps its own height instead of growing to match the tallest
    // one.
    for (QGroupBox* group : {time, LocationGroup, OtherGroup})
        row->addWidget(group, 0, Qt::AlignTop);
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    return page;
}

} // namespace norvik
