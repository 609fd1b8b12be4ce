// The map window's controls and their arrangement.
#include "map/MapWindow.h"

#include "map/MapPaintBox.h"
#include "widgets/ControlHelpers.h"
#include "widgets/GlyphToolBar.h"
#include "widgets/SideColourRows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <string_view>

namespace norvik {

namespace {

// Both snap groups in BuildOptionsPanel are built from this one list, so a text added or moved
// here changes X and Y alike.
constexpr std::array<std::string_view, 4> SnapItems{"Off", "0.1 km", "0.2 km", "0.5 km"};
constexpr int ListPanelWidth = 99;
constexpr int OptionsPanelWidth = 89;
constexpr int OptionsPanelTop = 3;
constexpr int ZoomTimerMs = 60;
constexpr int SelectionBoxRows = 39;
constexpr int ZoomButtonSize = 25;
constexpr int SmallButtonSize = 19;
constexpr int GlyphSize = 16;
constexpr int GlyphButtonSize = 21;
constexpr int SmallGlyphSize = 13;
constexpr int ReadoutWidth = 100;

// The new layout has no parent until addLayout hands it to the row, which then owns it. The
// returned pointer is only for filling it.
QVBoxLayout* Column(QHBoxLayout* row)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    row->addLayout(column);
    return column;
}

QHBoxLayout* Row(QBoxLayout* column)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(1);
    column->addLayout(row);
    return row;
}

// A new bar stands at 0 and setRange moves that into the given range. The two map bars therefore
// start at 0, the middle of their ranges, while the zoom bar needs its own setValue.
QScrollBar* MakeScrollBar(const QString& name, Qt::Orientation orientation, int minimum, int maximum, int small,
                          int large, QWidget* parent)
{
    auto* bar = new QScrollBar(orientation, parent);
    bar->setObjectName(name);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(small);
    bar->setPageStep(large);
    return bar;
}

QFrame* Bevel(QWidget* parent, QFrame::Shadow shadow)
{
    auto* bevel = new QFrame(parent);
    bevel->setFrameStyle(QFrame::Panel | shadow);
    return bevel;
}

// A panel that lies over the map's edge while shown, in the window's colours.
QFrame* MakeRaisedPanel(const QString& name, QWidget* parent)
{
    QFrame* panel = Bevel(parent, QFrame::Raised);
    panel->setObjectName(name);
    // A child widget does not paint its own background by default, so without this the map would
    // show through the panel between its controls.
    panel->setAutoFillBackground(true);
    return panel;
}

} // namespace

// Makes the plain button that GlyphSpeedButton builds on. A null caption leaves the text unset.
// The sizes are starting values, and callers that need others set them afterwards.
QToolButton* MapWindow::SpeedButton(const char* name, const char* hint, const char* caption, bool checkable)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromLatin1(hint));
    if (caption)
        button->setText(QString::fromLatin1(caption));
    button->setIconSize(QSize(GlyphSize, GlyphSize));
    button->setCheckable(checkable);
    // Speed buttons never take the focus, so the keys stay with the map and the lists.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The fixed 21 pixel square leaves a small margin round the 16 pixel glyph. Smaller or larger
// buttons override both sizes after this returns, so such calls must stay below the creation.
QToolButton* MapWindow::GlyphSpeedButton(const char* name, const char* glyph, const char* hint, bool checkable)
{
    QToolButton* button = SpeedButton(name, hint, nullptr, checkable);
    button->setIcon(GlyphIcon(QString::fromLatin1(glyph)));
    button->setFixedSize(GlyphButtonSize, GlyphButtonSize);
    return button;
}

// Builds the tool area above the map area. MapListRows is used as a model by both halves but is
// not created by either, so it has to exist before this runs.
void MapWindow::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    // The tool bar keeps its arrangement when the window grows; the map takes the room.
    layout->addWidget(BuildToolArea(), 0, Qt::AlignLeft);
    layout->addWidget(BuildMapArea(), 1);
    // The timer is only prepared here, not started. Once running it ticks every 60 ms, about 16
    // times a second.
    ZoomRepeatTimer = new QTimer(this);
    ZoomRepeatTimer->setObjectName(QStringLiteral("Timer1"));
    ZoomRepeatTimer->setInterval(ZoomTimerMs);
}

// Fills one horizontal row with columns and framed panels from left to right. SpeedButton makes
// the buttons as children of the window; because the row is already installed on the area, adding
// a button to a nested layout moves it to the area as its parent.
QWidget* MapWindow::BuildToolArea()
{
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("ToolArea"));
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);

    QVBoxLayout* views = Column(row);
    XY = SpeedButton("XY", "", "X-Y", true);
    XZ = SpeedButton("XZ", "", "X-Z", true);
    YZ = SpeedButton("YZ", "", "Y-Z", true);
    // A button group is exclusive by default, so checking one view releases the other two. After
    // the first setChecked below, a click can't leave all three off.
    auto* viewGroup = new QButtonGroup(this);
    for (QToolButton* button : {XY, XZ, YZ}) {
        viewGroup->addButton(button);
        views->addWidget(button);
    }
    XY->setChecked(true);

    QVBoxLayout* waypoints = Column(row);
    WPsOFF = SpeedButton("WPsOFF", "", "WPs off", true);
    AllWPs = SpeedButton("AllWPs", "", "All WPs", true);
    CurrWPs = SpeedButton("CurrWPs", "", "Curr WPs", true);
    auto* waypointGroup = new QButtonGroup(this);
    for (QToolButton* button : {WPsOFF, AllWPs, CurrWPs}) {
        waypointGroup->addButton(button);
        // Tool buttons keep a fixed width by default. Preferred lets them widen to the column, so
        // buttons with captions of different length line up.
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        waypoints->addWidget(button);
    }
    WPsOFF->setChecked(true);

    QVBoxLayout* display = Column(row);
    NamesOn = SpeedButton("NamesOn", "", "Names on", true);
    NamesOn->setChecked(true);
    CurrOnly = SpeedButton("CurrOnly", "", "Curr FG only", true);
    // No button group joins these two, so each is switched on its own, unlike the views and
    // waypoint buttons.
    for (QToolButton* button : {NamesOn, CurrOnly}) {
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        display->addWidget(button);
    }
    QHBoxLayout* locks = Row(display);
    LockBtn = GlyphSpeedButton("LockBtn", "map/LockStart", "Lock Start 1 waypoint", true);
    LockX = SpeedButton("LockX", "Lock current X coordinate", "X", true);
    LockY = SpeedButton("LockY", "Lock current Y coordinate", "Y", true);
    for (QToolButton* button : {LockBtn, LockX, LockY})
        locks->addWidget(button);

    QVBoxLayout* centring = Column(row);
    QHBoxLayout* centres = Row(centring);
    CentreMapBtn = GlyphSpeedButton("CentreMapBtn", "map/CentreMap", "Center Map", false);
    CtrFGBtn = GlyphSpeedButton("CtrFGBtn", "map/CentreOnFlightGroup", "Center on Current FG", false);
    // The stretches at both ends share the spare width, which keeps these two buttons centred
    // above the wider row of five.
    centres->addStretch();
    centres->addWidget(CentreMapBtn);
    centres->addWidget(CtrFGBtn);
    centres->addStretch();
    QHBoxLayout* panels = Row(centring);
    ShowFGList = GlyphSpeedButton("ShowFGList", "map/FlightGroupList", "FG List ", true);
    // The object name differs from the member here and for TeamUpBtn, so a lookup by object name
    // must use the SpeedButton names.
    TeamDownBtn = GlyphSpeedButton("SpeedButton3", "map/TeamDown", "Decrease Team In Palette", false);
    PaletOn = GlyphSpeedButton("PaletOn", "map/TeamPalette", "Team Palette", true);
    TeamUpBtn = GlyphSpeedButton("SpeedButton4", "map/TeamUp", "Increase Team in Palette", false);
    ShowOptions = GlyphSpeedButton("ShowOptions", "map/Options", "Options", true);
    for (QToolButton* button : {ShowFGList, TeamDownBtn, PaletOn, TeamUpBtn, ShowOptions})
        panels->addWidget(button);

    QVBoxLayout* selection = Column(row);
    QHBoxLayout* current = Row(selection);
    CurrentCaption = MakeLabel(QStringLiteral("Curr:"), area, QStringLiteral("Label4"));
    SelectionBox = MakeChoice(QStringLiteral("SelectionBox"), area);
    // BuildListPanel gives the same model to MapList, so the box and the list show the same rows
    // and a change to the model reaches both.
    SelectionBox->setModel(MapListRows);
    SelectionBox->setMaxVisibleItems(SelectionBoxRows);
    // The width is worked out from ten characters plus an icon and not from the longest row, so a
    // long name can't push the tool bar wider.
    SelectionBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    SelectionBox->setMinimumContentsLength(10);
    current->addWidget(CurrentCaption);
    current->addWidget(SelectionBox, 1);
    QFrame* readout = Bevel(area, QFrame::Sunken);
    auto* readoutRow = new QHBoxLayout(readout);
    readoutRow->setContentsMargins(4, 1, 4, 1);
    XReadoutCaption = MakeLabel(QStringLiteral("X:"), readout, QStringLiteral("Label1"));
    YReadoutCaption = MakeLabel(QStringLiteral("Y:"), readout, QStringLiteral("Label2"));
    for (QLabel* label : {XReadoutCaption, YReadoutCaption}) {
        // Half of 100 gives each label at least 50 pixels, so the frame does not shrink when the
        // coordinates are short.
        label->setMinimumWidth(ReadoutWidth / 2);
        readoutRow->addWidget(label);
    }
    selection->addWidget(readout);

    QFrame* sides = Bevel(area, QFrame::Raised);
    sides->setObjectName(QStringLiteral("SidePanel"));
    auto* sideColumn = new QVBoxLayout(sides);
    sideColumn->setContentsMargins(2, 2, 2, 2);
    sideColumn->setSpacing(1);
    QHBoxLayout* sideRow = Row(sideColumn);
    RebIFF = GlyphSpeedButton("RebIFF", "map/RebelCraft", "Show Rebel craft", true);
    ImpIFF = GlyphSpeedButton("ImpIFF", "map/ImperialCraft", "Show Imperial craft", true);
    BluIFF = GlyphSpeedButton("BluIFF", "map/NeutralCraft", "Show Neutral craft", true);
    ShowObs = GlyphSpeedButton("ShowObs", "map/Objects", "Show Objects", true);
    for (QToolButton* button : {RebIFF, ImpIFF, BluIFF, ShowObs}) {
        button->setChecked(true);
        // These replace the 21 and 16 pixel sizes set by GlyphSpeedButton with 19 and 13.
        button->setFixedSize(SmallButtonSize, SmallButtonSize);
        button->setIconSize(QSize(SmallGlyphSize, SmallGlyphSize));
        sideRow->addWidget(button);
    }
    AllIFF = new QPushButton(QStringLiteral("All"), sides);
    AllIFF->setObjectName(QStringLiteral("AllIFF"));
    sideColumn->addWidget(AllIFF);
    row->addWidget(sides);

    BackToMainBtn = GlyphSpeedButton("SpeedButton2", "map/BackToMain", "Back to Main edit window", false);
    BackToMainBtn->setIconSize(QSize(24, 24));
    BackToMainBtn->setFixedSize(ZoomButtonSize + 4, ZoomButtonSize + 4);
    row->addWidget(BackToMainBtn);

    QVBoxLayout* zoom = Column(row);
    QHBoxLayout* zoomRow = Row(zoom);
    ZoomCaption = MakeLabel(QStringLiteral("zoom:"), area, QStringLiteral("Label3"));
    // This text and the ZoomBar value set further down are separate starting values. Change both
    // together, or the label and the bar disagree at the start.
    ZoomValueLabel = MakeLabel(QStringLiteral("32"), area, QStringLiteral("Label5"));
    // Room for four digits is reserved in the label's own font, so the buttons to its right don't
    // shift as the number grows from two digits to more.
    ZoomValueLabel->setMinimumWidth(ZoomValueLabel->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    Zoom400Btn = SpeedButton("SpeedButton1", "", "400", false);
    ZoomInBut = GlyphSpeedButton("ZoomInBut", "map/ZoomIn", "", false);
    ZoomOutBut = GlyphSpeedButton("ZoomOutBut", "map/ZoomOut", "", false);
    One16ZoomBut = SpeedButton("One16ZoomBut", "", "16", false);
    QFont captionFont = Zoom400Btn->font();
    // The two buttons with a number as caption get a 9 pixel font so that three digits fit into a
    // 25 pixel square. The copy keeps the rest of the button's font.
    captionFont.setPixelSize(9);
    for (QToolButton* button : {Zoom400Btn, ZoomInBut, ZoomOutBut, One16ZoomBut}) {
        button->setFixedSize(ZoomButtonSize, ZoomButtonSize);
        button->setIconSize(QSize(ZoomButtonSize - 6, ZoomButtonSize - 6));
    }
    Zoom400Btn->setFont(captionFont);
    One16ZoomBut->setFont(captionFont);
    zoomRow->addWidget(ZoomCaption);
    zoomRow->addWidget(ZoomValueLabel);
    for (QToolButton* button : {Zoom400Btn, ZoomInBut, ZoomOutBut, One16ZoomBut})
        zoomRow->addWidget(button);
    QFrame* rules = Bevel(area, QFrame::Raised);
    rules->setObjectName(QStringLiteral("ViewRulePanel"));
    auto* ruleRow = new QHBoxLayout(rules);
    ruleRow->setContentsMargins(2, 2, 2, 2);
    ruleRow->setSpacing(1);
    LockCtr = GlyphSpeedButton("LockCtr", "map/ViewRuleCentre", "Centre Map when change View", true);
    LockCurr = GlyphSpeedButton("LockCurr", "map/ViewRuleCurrent", "Centre on Current FG when change View", true);
    LockZero = GlyphSpeedButton("LockZero", "map/ViewRuleZero", "Zero Y axis when change view", true);
    // No button group is made for these three, so the buttons themselves don't exclude one
    // another. They start unchecked.
    for (QToolButton* button : {LockCtr, LockCurr, LockZero}) {
        button->setFixedSize(SmallButtonSize, SmallButtonSize);
        button->setIconSize(QSize(SmallGlyphSize, SmallGlyphSize));
        ruleRow->addWidget(button);
    }
    zoomRow->addSpacing(3);
    zoomRow->addWidget(rules);
    ZoomBar = MakeScrollBar(QStringLiteral("ZoomBar"), Qt::Horizontal, MinMapZoom, MaxMapZoom, 1, 16, area);
    ZoomBar->setValue(32);
    zoom->addWidget(ZoomBar);
    // Takes up spare width at the right end, so the columns stay packed to the left.
    row->addStretch();
    return area;
}

// Puts the frame and its two scroll bars in a grid, leaving the corner where the bars meet empty.
// The list and options panels are children of the frame but in no layout, so PlacePanels has to
// position them.
QWidget* MapWindow::BuildMapArea()
{
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    MapFrame = new QFrame(area);
    MapFrame->setObjectName(QStringLiteral("ScrollBox1"));
    MapFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The line is drawn on both sides, so left and right together take ScrollBoxBorder pixels; an
    // odd value loses one to the integer division.
    MapFrame->setLineWidth(ScrollBoxBorder / 2);
    auto* inside = new QVBoxLayout(MapFrame);
    inside->setContentsMargins(0, 0, 0, 0);
    MapPaintArea = new MapPaintBox(MapFrame);
    inside->addWidget(MapPaintArea);
    XScroll = MakeScrollBar(QStringLiteral("XScroll"), Qt::Horizontal, -6100, 6100, 50, 100, area);
    YScroll = MakeScrollBar(QStringLiteral("YScroll"), Qt::Vertical, -6300, 6300, 50, 100, area);
    grid->addWidget(MapFrame, 0, 0);
    grid->addWidget(YScroll, 0, 1);
    grid->addWidget(XScroll, 1, 0);
    // The panels are created after MapPaintArea because later siblings stack on top. Created
    // earlier, they would lie hidden beneath the map.
    ListPanel = BuildListPanel(MapFrame);
    OptionsPanel = BuildOptionsPanel(MapFrame);
    return area;
}

QWidget* MapWindow::BuildListPanel(QWidget* parent)
{
    auto* panel = MakeRaisedPanel(QStringLiteral("ListPanel"), parent);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(1, 1, 1, 1);
    MapList = MakeSideColourList(QStringLiteral("MapList"), 13, MapListRows, panel);
    MapList->setFont(font());
    layout->addWidget(MapList);
    // Child widgets appear together with their parent unless hidden explicitly, so this keeps the
    // panel closed when the window is first shown.
    panel->hide();
    return panel;
}

QWidget* MapWindow::BuildOptionsPanel(QWidget* parent)
{
    auto* panel = MakeRaisedPanel(QStringLiteral("OptionsPanel"), parent);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(1);
    XSnapRadios =
        MakeRadioGroup(QStringLiteral("X Snap"), QStringLiteral("XSnapRadios"), SnapItems, XSnapButtons, panel);
    YSnapRadios =
        MakeRadioGroup(QStringLiteral("Y Snap"), QStringLiteral("YSnapRadios"), SnapItems, YSnapButtons, panel);
    for (QGroupBox* group : {XSnapRadios, YSnapRadios}) {
        // This relies on MakeRadioGroup having installed a layout on the group, since layout() is
        // null otherwise.
        group->layout()->setContentsMargins(4, 2, 2, 2);
        group->layout()->setSpacing(0);
        layout->addWidget(group);
    }
    CheckById(XSnapButtons, 0);
    CheckById(YSnapButtons, 0);
    // The pointer to member lets one loop both create a box and store it in the window's field.
    // The order of the table is the order on the panel, and the fields can be used only after the
    // loop.
    struct Check {
        QCheckBox* MapWindow::*Member;
        const char* Name;
        const char* Caption;
    };
    static constexpr Check checks[] = {
        {&MapWindow::WPsOn, "WPsOn", "Link wps 1-3"},
        {&MapWindow::ShowHyp, "ShowHyp", "Link Hyperpt"},
        {&MapWindow::ShowTime, "ShowTime", "WP times"},
        {&MapWindow::ShowDistances, "ShowDistances", "WP distances"},
    };
    for (const Check& check : checks) {
        auto* box = new QCheckBox(QString::fromLatin1(check.Caption), panel);
        box->setObjectName(QString::fromLatin1(check.Name));
        layout->addWidget(box);
        this->*check.Member = box;
    }
    WPsOn->setChecked(true);
    ShowHyp->setChecked(true);
    ShowTime->setChecked(true);
    // Hidden widgets drop out of the layout's size, so both boxes must be hidden before the panel
    // is measured below. They keep their state: ShowTime stays checked, ShowDistances unchecked.
    ShowTime->hide();
    ShowDistances->hide();
    // The constant is a lower limit: a hint of 70 gives 89, a hint of 120 gives 120, so larger
    // fonts don't cut off the captions.
    panel->setFixedWidth(std::max(OptionsPanelWidth, panel->sizeHint().width()));
    panel->setFixedHeight(panel->sizeHint().height());
    panel->hide();
    return panel;
}

// The panels lie over the map's left and right edges.
void MapWindow::PlacePanels()
{
    // The contents rectangle leaves out the frame's line, so the panels don't cover it. No layout
    // follows the frame for them, so this must run again after it changes size.
    const QRect inside = MapFrame->contentsRect();
    ListPanel->setGeometry(inside.left(), inside.top(), ListPanelWidth, inside.height());
    // QRect::right() is the last pixel inside, hence the + 1. With left 1, width 400 and a panel
    // of 89, right is 400 and the panel starts at 310, covering 310 to 398 and leaving a gap of
    // two pixels.
    OptionsPanel->move(inside.right() + 1 - OptionsPanel->width() - 2, inside.top() + OptionsPanelTop);
}

} // namespace norvik
