// The briefing editor's controls and their arrangement.
#include "briefing/BriefingEditor.h"

#include "briefing/BriefingEdits.h"
#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingMapEdits.h"
#include "briefing/BriefingPaintBox.h"
#include "model/NameTables.h"
#include "widgets/ControlHelpers.h"
#include "widgets/GlyphToolBar.h"
#include "widgets/Latin1Text.h"
#include "widgets/SideColourRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <string_view>

namespace norvik {

namespace {

// The shared background of the title, the text under the map and the full text page.
constexpr QColor Navy(0, 0, 128);
// Both scroll bars run from minus to plus this value, which puts their starting value of 0 in the
// middle.
constexpr int ScrollReach = 5000;
// The ends of the zoom slider. The lower one is above zero, so the slider can never hand out a
// zoom of 0.
constexpr int LeastZoom = 3;
constexpr int MostZoom = 500;
constexpr int MostTime = 100000;
constexpr int MapFGRowHeight = 13;
// The grid has a fixed number of rows, numbered 0 to 31, and the row number goes to SetTag as the
// tag's index.
constexpr int TagGridRows = 32;

constexpr std::array<std::string_view, 2> PageTypeNames = {"Icons on Map", "Full page of Text"};
constexpr std::array<std::string_view, 2> BackdropNames = {"Deep Space", "Death Star"};
// The position matters: the handler takes item plus one as the number of lines. The size also sets
// the height of TextBox, so a sixth entry would make that box taller; at a line spacing of 16
// pixels five entries give 80.
constexpr std::array<std::string_view, 5> TextLineNames = {" 1", " 2", " 3", " 4", " 5"};

// A tool button with its glyph (the main window's where it shows the same command), its
// caption kept as the button's text for screen readers and for finding it.
struct CaptionedButton {
    // A pointer to the editor's member lets a constant table say where each new button is to be
    // stored; the loops that read the table assign through it.
    QToolButton* BriefingEditor::*Member;
    const char* Name;
    const char* Glyph;
    const char* Hint;
    const char* Caption;
};

// Without a caption the hint doubles as the text, so "Undo" is both. With one, as for the previous
// page, the text and the accessible name are "<" while the hint stays "Previous page".
QToolButton* AddButton(QToolBar* bar, const char* name, const char* glyph, const char* hint,
                       const char* caption = nullptr)
{
    QToolButton* button =
        AddGlyphButton(bar, QString::fromLatin1(name), QString::fromLatin1(glyph), QString::fromLatin1(hint));
    button->setText(QString::fromLatin1(caption ? caption : hint));
    button->setAccessibleName(button->text());
    // The text is set but not drawn; the button shows its glyph alone.
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

// The parent owns the button, as it does the other controls made by these helpers, so nothing here
// is deleted by hand.
QToolButton* TextButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

QGroupBox* Group(const QString& title, const QString& name, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    return group;
}

// An index of -1 stands for no item chosen yet, for boxes whose value is shown later.
QComboBox* Choice(const char* name, std::span<const std::string_view> items, int index, QWidget* parent)
{
    QComboBox* box = MakeChoice(QString::fromLatin1(name), parent);
    SetItems(box, items, index);
    return box;
}

QLabel* Display(const char* name, const QColor& text, const QColor& base, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // A label does not paint its own background unless told to, so without this the base colour
    // below would not show.
    label->setAutoFillBackground(true);
    // palette() gives a read-only view of the label's colours, so they are changed in a copy and
    // set back.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, base);
    label->setPalette(palette);
    // The playback's texts come as rich text, for their highlighted words.
    label->setTextFormat(Qt::RichText);
    return label;
}

// The tag cells take at most the 59 characters a tag file record holds.
class TagCellEditor : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base class picks the editor by the cell's data, which is a line edit for text; any
        // other editor passes through unchanged. The limit holds back typing and pasting only, not
        // a text that code puts in the cell.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setMaxLength(static_cast<int>(MaxTagLength));
        return editor;
    }
};

} // namespace

void BriefingEditor::BuildToolBar(QToolBar* bar)
{
    // The members set here are plain pointers without a value until this has run, so anything that
    // connects or enables the buttons has to come after it.
    NewBrfBut = AddButton(bar, "NewBrfBut", "main/NewMission", "New Briefing file");
    LoadBrfBut = AddButton(bar, "LoadBrfBut", "main/Open", "Load Briefing file");
    SaveBrfBut = AddButton(bar, "SaveBrfBut", "main/Save", "Save Briefing");
    SaveAsBrfBut = AddButton(bar, "SaveAsBrfBut", "main/SaveAs", "Save As ");
    bar->addSeparator();
    UndoBrfBut = AddButton(bar, "UndoBrfBut", "main/Undo", "Undo");
    RedoBrfBut = AddButton(bar, "RedoBrfBut", "main/Redo", "Redo");
    bar->addSeparator();
    PrevPageBut = AddButton(bar, "PrevPageBut", "briefing/PreviousPage", "Previous page", "<");
    PageBox = new QLineEdit(bar);
    PageBox->setObjectName(QStringLiteral("PageBox"));
    // Read-only and out of the focus chain, the box serves as a display: it cannot be typed in and
    // takes no keys away from the other controls.
    PageBox->setReadOnly(true);
    PageBox->setFocusPolicy(Qt::NoFocus);
    // Measured for two-digit page numbers with spaces around them, so the buttons to the right
    // stay in place as the number changes.
    PageBox->setFixedWidth(PageBox->fontMetrics().horizontalAdvance(QStringLiteral("  Page 99 of 99  ")));
    SetTextColours(PageBox, Qt::white, Qt::black);
    bar->addWidget(PageBox);
    NextPageBut = AddButton(bar, "NextPageBut", "briefing/NextPage", "Next page", ">");
    bar->addSeparator();
    // The rows stand in the order of the buttons on the bar. A minus in a caption marks the button
    // that clears what its neighbour to the left inserts.
    static constexpr CaptionedButton InsertButtons[] = {
        {&BriefingEditor::InsTitleBut, "InsTitleBut", "briefing/InsertTitle", "Insert Title Text instruction", "Title"},
        {&BriefingEditor::InsClickBut, "InsClickBut", "briefing/InsertWaitForClick",
         "Insert Wait for Click instruction", "Click"},
        {&BriefingEditor::InsMoveBut, "InsMoveBut", "briefing/InsertMoveMap", "Insert Move Map instruction", "Move"},
        {&BriefingEditor::InsZoomBut, "InsZoomBut", "briefing/InsertZoom", "Insert Zoom instruction", "Zoom"},
        {&BriefingEditor::InsTextBut, "InsTextBut", "briefing/InsertText", "Insert Briefing Text instruction", "Text"},
        {&BriefingEditor::InsClearTextBut, "InsClearTextBut", "briefing/InsertClearText",
         "Insert Clear Text instruction", "-Text"},
        {&BriefingEditor::InsBoxBut, "InsBoxBut", "briefing/InsertBox", "Insert FG Box instruction", "Box"},
        {&BriefingEditor::InsClearBoxesBut, "InsClearBoxesBut", "briefing/InsertClearBoxes",
         "Insert Clear Boxes instruction", "-Boxes"},
        {&BriefingEditor::InsTagBut, "InsTagBut", "briefing/InsertTag", "Insert Map Tag instruction", "Tag"},
        {&BriefingEditor::InsClearTagsBut, "InsClearTagsBut", "briefing/InsertClearTags",
         "Insert Clear Tags instruction", "-Tags"},
    };
    for (const CaptionedButton& row : InsertButtons)
        this->*row.Member = AddButton(bar, row.Name, row.Glyph, row.Hint, row.Caption);
}

QWidget* BriefingEditor::BuildPreviewTab()
{
    // The tab holds the controls for both kinds of page and for inserting at once, stacked from
    // top to bottom. The scroll bars, the full text page, the zoom row and the insert group start
    // hidden, so the order in which they are added here decides where they appear when shown.
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("WYSIWYGTab"));
    auto* layout = new QVBoxLayout(page);

    TitleBox = Display("TitleBox", Qt::yellow, Navy, page);
    // The map stays where it is while an insert hides the title, and a long title is cut
    // rather than widening the window.
    QSizePolicy titlePolicy = TitleBox->sizePolicy();
    titlePolicy.setRetainSizeWhenHidden(true);
    titlePolicy.setHorizontalPolicy(QSizePolicy::Ignored);
    TitleBox->setSizePolicy(titlePolicy);
    layout->addWidget(TitleBox);

    // The map and its scroll bars share one parent, so they are centred as one block and can be
    // shown or hidden together.
    MapArea = new QWidget(page);
    MapArea->setObjectName(QStringLiteral("MapArea"));
    auto* mapGrid = new QGridLayout(MapArea);
    // Without margins and spacing the bars touch the edges of the map.
    mapGrid->setContentsMargins(0, 0, 0, 0);
    mapGrid->setSpacing(0);
    PreviewArea = new BriefingPaintBox(MapArea);
    PreviewArea->setObjectName(QStringLiteral("PaintBox1"));
    // The map keeps this size in pixels when the window grows; the layout centres it instead of
    // stretching it.
    PreviewArea->setFixedSize(611, 353);
    HorzBar = new QScrollBar(Qt::Horizontal, MapArea);
    HorzBar->setObjectName(QStringLiteral("HorzBar"));
    VertBar = new QScrollBar(Qt::Vertical, MapArea);
    VertBar->setObjectName(QStringLiteral("VertBar"));
    for (QScrollBar* bar : {HorzBar, VertBar}) {
        // The range includes 0, so the bars keep their starting value. Hidden bars take no room in
        // the grid, and MapArea is then just as large as the map.
        bar->setRange(-ScrollReach, ScrollReach);
        bar->hide();
    }
    mapGrid->addWidget(PreviewArea, 0, 0);
    mapGrid->addWidget(VertBar, 0, 1);
    mapGrid->addWidget(HorzBar, 1, 0);
    layout->addWidget(MapArea, 0, Qt::AlignHCenter);

    TextBox = Display("TextBox", Qt::white, Navy, page);
    // Wrapping makes the label's height depend on its width, which is why the height is fixed
    // below.
    TextBox->setWordWrap(true);
    TextBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the most lines a briefing puts under the map; a longer text is cut rather
    // than squeezing the map.
    TextBox->setFixedHeight(TextBox->fontMetrics().lineSpacing() * static_cast<int>(TextLineNames.size()));
    // The width is ignored as a wish, so a long word cannot force the window wider.
    TextBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    layout->addWidget(TextBox);

    FullPageBox = new QTextEdit(page);
    FullPageBox->setObjectName(QStringLiteral("FullPageBox"));
    FullPageBox->setReadOnly(true);
    FullPageBox->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    SetTextColours(FullPageBox, Qt::white, Navy);
    FullPageBox->hide();
    // The stretch gives the full text page all the spare height while it is shown. While it is
    // hidden, the empty stretch at the end of the tab takes that height and keeps the rows
    // together at the top.
    layout->addWidget(FullPageBox, 1);

    auto* zoomRow = new QHBoxLayout;
    ZoomLabel = MakeLabel(QString(), page, QStringLiteral("ZoomLabel"));
    ZoomBar = new QSlider(Qt::Horizontal, page);
    ZoomBar->setObjectName(QStringLiteral("ZoomBar"));
    // The range does not include the slider's starting value of 0, so setting it moves the slider
    // to 3.
    ZoomBar->setRange(LeastZoom, MostZoom);
    ZoomLabel->hide();
    ZoomBar->hide();
    zoomRow->addWidget(ZoomLabel);
    zoomRow->addWidget(ZoomBar, 1);
    layout->addLayout(zoomRow);

    auto* playerRow = new QHBoxLayout;
    PlayerButtons = MakeGlyphToolBar(QStringLiteral("PlayerButtons"), page);
    // AddButton needs a QToolBar. The cast is not checked at run time and relies on
    // MakeGlyphToolBar having made one.
    auto* player = static_cast<QToolBar*>(PlayerButtons);
    static constexpr CaptionedButton Buttons[] = {
        {&BriefingEditor::PlayBut, "PlayBut", "briefing/Play", "Play", "Play"},
        {&BriefingEditor::PauseBut, "PauseBut", "briefing/Pause", "Pause", "Pause"},
        {&BriefingEditor::RewindStopBut, "RewindStopBut", "briefing/RewindAndStop", "Rewind and Stop", "|<"},
        {&BriefingEditor::RewindPlayBut, "RewindPlayBut", "briefing/RewindAndPlay", "Rewind and Play", "|<>"},
        {&BriefingEditor::StepBut, "StepBut", "briefing/StepTenth", "Advance 0.1 seconds", ">|"},
        {&BriefingEditor::NextInstrBut, "NextInstrBut", "briefing/NextInstruction", "Advance to next Instruction",
         ">>|"},
        {&BriefingEditor::FFBut, "FFBut", "briefing/FastForward", "FF through whole Briefing", ">>"},
    };
    for (const CaptionedButton& row : Buttons)
        this->*row.Member = AddButton(player, row.Name, row.Glyph, row.Hint, row.Caption);
    playerRow->addWidget(PlayerButtons);
    PlayTimeLabel = MakeLabel(QStringLiteral(" Time: 0.0"), page, QStringLiteral("PlayTimeLabel"));
    InstrNumLabel = MakeLabel(QStringLiteral("Instruction #1 :"), page, QStringLiteral("InstrNumLabel"));
    InstrNameLabel = MakeLabel(QString(), page, QStringLiteral("InstrNameLabel"));
    playerRow->addWidget(PlayTimeLabel);
    playerRow->addWidget(InstrNumLabel);
    // This label takes the spare width, which pushes the mouse position added after it to the
    // right edge.
    playerRow->addWidget(InstrNameLabel, 1);
    // The mouse position sits at the right of the player row, so the settings row fits a
    // screen 1024 pixels wide.
    MouseXLabel = MakeLabel(QStringLiteral("X"), page, QStringLiteral("MouseXLabel"));
    MouseYLabel = MakeLabel(QStringLiteral("Y"), page, QStringLiteral("MouseYLabel"));
    for (QLabel* label : {MouseXLabel, MouseYLabel}) {
        // Wide enough for a negative number with four digits and two decimals, so the row does not
        // shift while the mouse moves over the map.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("X = -0000.00")));
        playerRow->addWidget(label);
    }
    layout->addLayout(playerRow);

    auto* settingsRow = new QHBoxLayout;
    // The names are listed in the order of SnapChoices, because the handlers use the chosen item
    // as an index into that table.
    std::vector<std::string_view> snapNames;
    snapNames.reserve(SnapChoices.size());
    for (const SnapChoice& choice : SnapChoices)
        snapNames.push_back(choice.Text);
    XSnapBox = Choice("XSnapBox", snapNames, -1, page);
    YSnapBox = Choice("YSnapBox", snapNames, -1, page);
    CoordSetBox = MakeChoice(QStringLiteral("CoordSetBox"), page);
    for (QComboBox* box : {XSnapBox, YSnapBox, CoordSetBox}) {
        // The boxes are at least three characters wide even while empty. CoordSetBox gets no items
        // here, and its width follows its contents once it is filled.
        box->setMinimumContentsLength(3);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    settingsRow->addWidget(MakeLabel(QStringLiteral("X Snap"), page));
    settingsRow->addWidget(XSnapBox);
    settingsRow->addWidget(MakeLabel(QStringLiteral("Y Snap"), page));
    settingsRow->addWidget(YSnapBox);
    settingsRow->addWidget(MakeLabel(QStringLiteral("Coordinate Set"), page));
    settingsRow->addWidget(CoordSetBox);
    // A widget of its own for the label and the field, so both can be shown or hidden in one call;
    // without margins it lines up with the rest of the row.
    RunTimeArea = new QWidget(page);
    auto* runTime = new QHBoxLayout(RunTimeArea);
    runTime->setContentsMargins(0, 0, 0, 0);
    RunTimeEdit = new QLineEdit(RunTimeArea);
    RunTimeEdit->setObjectName(QStringLiteral("RunTimeEdit"));
    RunTimeEdit->setFixedWidth(RunTimeEdit->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    runTime->addWidget(MakeLabel(QStringLiteral("Total Running Time (sec):"), RunTimeArea));
    runTime->addWidget(RunTimeEdit);
    settingsRow->addWidget(RunTimeArea);
    LowResChk = new QCheckBox(QStringLiteral("Low Res Map"), page);
    LowResChk->setObjectName(QStringLiteral("LowResChk"));
    ShowNamesChk = new QCheckBox(QStringLiteral("Show names"), page);
    ShowNamesChk->setObjectName(QStringLiteral("ShowNamesChk"));
    settingsRow->addWidget(LowResChk);
    settingsRow->addWidget(ShowNamesChk);
    // Keeps the settings at the left instead of spreading them over the width of the window.
    settingsRow->addStretch();
    layout->addLayout(settingsRow);

    // The group stays hidden until StartInsertMode shows it and EndInsertMode hides it again.
    // InsertChoice is shown or hidden on its own inside it, as not every instruction needs a
    // choice.
    InsertGroup = Group(QStringLiteral("Insert instruction"), QStringLiteral("InsertGroup"), page);
    auto* insert = new QHBoxLayout(InsertGroup);
    InsertCaption = MakeLabel(QString(), InsertGroup, QStringLiteral("InsertCaption"));
    InsertChoice = MakeChoice(QStringLiteral("InsertChoice"), InsertGroup);
    DoneBut = TextButton(QStringLiteral("DoneBut"), QStringLiteral("Done"), InsertGroup);
    CancelBut = TextButton(QStringLiteral("CancelBut"), QStringLiteral("Cancel"), InsertGroup);
    insert->addWidget(InsertCaption);
    insert->addWidget(InsertChoice, 1);
    insert->addWidget(DoneBut);
    insert->addWidget(CancelBut);
    InsertGroup->hide();
    layout->addWidget(InsertGroup);
    layout->addStretch();
    return page;
}

QWidget* BriefingEditor::BuildPageTab()
{
    // The instruction list takes the spare height; the controls for the current instruction and
    // the page commands stay below it at their own height.
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("PageTab"));
    auto* layout = new QVBoxLayout(page);

    InstrList = new QListWidget(page);
    InstrList->setObjectName(QStringLiteral("InstrList"));
    // A font of fixed pitch, so characters at the same position in different lines stand under
    // each other.
    InstrList->setFont(QFont(QStringLiteral("Courier New"), 9));
    layout->addWidget(InstrList, 1);

    auto* listButtons = new QHBoxLayout;
    InstrUpBut = TextButton(QStringLiteral("InstrUpBut"), QStringLiteral("Move Instruction up"), page);
    InstrDownBut = TextButton(QStringLiteral("InstrDownBut"), QStringLiteral("Move Instruction down"), page);
    DeleteInstrBut =
        TextButton(QStringLiteral("DeleteInstrBut"), QStringLiteral("Delete Current Instruction FG"), page);
    for (QToolButton* button : {InstrUpBut, InstrDownBut, DeleteInstrBut})
        listButtons->addWidget(button);
    listButtons->addStretch();
    layout->addLayout(listButtons);

    CurrentGroup = Group(QStringLiteral("Current Instruction"), QStringLiteral("CurrentGroup"), page);
    auto* current = new QGridLayout(CurrentGroup);
    TimeSpin = MakeSpin(QStringLiteral("TimeSpin"), 0, MostTime, CurrentGroup);
    // With the inner field read-only, the time changes only in steps, by the arrows, the keys or
    // the wheel, and no half-typed number reaches Retime. lineEdit() is protected in the spin box,
    // so the field is looked up as its child, which a spin box creates for itself.
    TimeSpin->findChild<QLineEdit*>()->setReadOnly(true);
    TimeLabel = MakeLabel(QString(), CurrentGroup, QStringLiteral("TimeLabel"));
    InstrBox = MakeChoice(QStringLiteral("InstrBox"), CurrentGroup);
    // The item's position is the instruction code: the handler passes it on as such, so the names
    // must stay in the order of the codes.
    SetItems(InstrBox, InstructionNames(), -1);
    ParamLabel = MakeLabel(QString(), CurrentGroup, QStringLiteral("ParamLabel"));
    ParamBox = MakeChoice(QStringLiteral("ParamBox"), CurrentGroup);
    XLabel = MakeLabel(QStringLiteral("X :"), CurrentGroup, QStringLiteral("XLabel"));
    XEdit = new QLineEdit(CurrentGroup);
    XEdit->setObjectName(QStringLiteral("XEdit"));
    YLabel = MakeLabel(QStringLiteral("Y :"), CurrentGroup, QStringLiteral("YLabel"));
    YEdit = new QLineEdit(CurrentGroup);
    YEdit->setObjectName(QStringLiteral("YEdit"));
    // Measured once and used for both fields, which keeps the two coordinates equally wide.
    const int numberWidth = XEdit->fontMetrics().horizontalAdvance(QStringLiteral("-0000000"));
    for (QLineEdit* edit : {XEdit, YEdit})
        edit->setFixedWidth(numberWidth);
    // The group keeps its size whichever parameters an instruction shows, so the list and
    // the buttons above it never move under the pointer.
    for (QWidget* shownByCode : std::initializer_list<QWidget*>{TimeLabel, ParamBox, XLabel, XEdit, YLabel, YEdit}) {
        // sizePolicy() returns a copy, so the change counts only when it is set back.
        QSizePolicy policy = shownByCode->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        shownByCode->setSizePolicy(policy);
    }
    // Holds the longest time the label is meant for, so the column does not change its width as
    // the time grows.
    TimeLabel->setMinimumWidth(TimeLabel->fontMetrics().horizontalAdvance(QStringLiteral("Time (9999.9 sec)")));
    // The label column gets the width of the widest parameter label of any code. Labels of 60, 140
    // and 95 pixels would give 140, so a switch to another instruction does not move the boxes
    // beside it.
    int labelWidth = 0;
    for (std::uint16_t code = 0; code < InstructionNames().size(); ++code)
        labelWidth = std::max(labelWidth, ParamLabel->fontMetrics().horizontalAdvance(ToQt(InstructionOf(code).Label)));
    ParamLabel->setMinimumWidth(labelWidth);
    // The grid has four columns: label and field, twice. Wider controls span two of them, so
    // InstrBox at column 2 covers columns 2 and 3.
    current->addWidget(TimeLabel, 0, 0);
    current->addWidget(TimeSpin, 0, 1, Qt::AlignLeft);
    current->addWidget(InstrBox, 0, 2, 1, 2);
    current->addWidget(ParamLabel, 1, 0, 1, 2);
    current->addWidget(ParamBox, 1, 2, 1, 2);
    current->addWidget(XLabel, 2, 0);
    current->addWidget(XEdit, 2, 1, Qt::AlignLeft);
    current->addWidget(YLabel, 2, 2);
    current->addWidget(YEdit, 2, 3, Qt::AlignLeft);
    // Listed in the order of TimeIncrements, since DefaultTimeIncrement is a position in that
    // table and picks the item shown first.
    std::vector<std::string_view> incrementNames;
    incrementNames.reserve(TimeIncrements.size());
    for (const TimeIncrement& increment : TimeIncrements)
        incrementNames.push_back(increment.Text);
    IncrementBox = Choice("IncrementBox", incrementNames, static_cast<int>(DefaultTimeIncrement), CurrentGroup);
    current->addWidget(MakeLabel(QStringLiteral("Time Adjust Increment (sec)"), CurrentGroup), 3, 0, 1, 2);
    current->addWidget(IncrementBox, 3, 2, Qt::AlignLeft);
    // Not connected to anything itself; Retime reads it at each change of the time.
    AdjustFollowingChk = new QCheckBox(QStringLiteral("Adjust time for all following instructions"), CurrentGroup);
    AdjustFollowingChk->setObjectName(QStringLiteral("AdjustFollowingChk"));
    current->addWidget(AdjustFollowingChk, 4, 0, 1, 4);
    // Spare width goes to the last column, so the fields before it stay next to their labels.
    current->setColumnStretch(3, 1);

    auto* lower = new QHBoxLayout;
    lower->addWidget(CurrentGroup, 1);
    // PageTypeButtons is the button group whose clicks ConnectPageEdits listens to, so this has to
    // run before that method.
    PageTypeGroup = MakeRadioGroup(QStringLiteral("Page Type"), QStringLiteral("PageTypeGroup"), PageTypeNames,
                                   PageTypeButtons, page);
    auto* pageCommands = new QVBoxLayout;
    pageCommands->addWidget(PageTypeGroup);
    AddPageBut = TextButton(QStringLiteral("AddPageBut"), QStringLiteral("Add a new Page"), page);
    AddHintPageBut = TextButton(QStringLiteral("AddHintPageBut"), QStringLiteral("Add a Hint Page"), page);
    DeletePageBut = TextButton(QStringLiteral("DeletePageBut"), QStringLiteral("Delete Current Page"), page);
    for (QToolButton* button : {AddPageBut, AddHintPageBut, DeletePageBut})
        pageCommands->addWidget(button);
    pageCommands->addStretch();
    lower->addLayout(pageCommands);
    layout->addLayout(lower);
    return page;
}

QWidget* BriefingEditor::BuildStringsTab()
{
    // Two columns side by side: the tags keep their width and the texts take what is left, as only
    // they are added with a stretch.
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("StringsTab"));
    auto* layout = new QHBoxLayout(page);

    auto* tags = new QVBoxLayout;
    tags->addWidget(MakeLabel(QStringLiteral("Map Tags"), page));
    TagGrid = new QTableWidget(TagGridRows, 2, page);
    TagGrid->setObjectName(QStringLiteral("TagGrid"));
    TagGrid->horizontalHeader()->hide();
    TagGrid->verticalHeader()->hide();
    TagGrid->setColumnWidth(0, 20);
    // Only a starting width: the last column is stretched to fill the grid by the setting below.
    TagGrid->setColumnWidth(1, 200);
    TagGrid->horizontalHeader()->setStretchLastSection(true);
    // A table does not take ownership of a delegate, so the grid is made its parent and deletes
    // it. The delegate serves column 1 alone, as column 0 is not edited.
    TagGrid->setItemDelegateForColumn(1, new TagCellEditor(TagGrid));
    TagGrid->verticalHeader()->setDefaultSectionSize(21);
    for (int row = 0; row < TagGridRows; ++row) {
        // Enabled but neither selectable nor editable, so the number looks normal and cannot be
        // changed.
        auto* number = new QTableWidgetItem(QString::number(row));
        number->setFlags(Qt::ItemIsEnabled);
        TagGrid->setItem(row, 0, number);
        // An empty item is put in each tag cell, so code that later sets a tag's text finds an
        // item there instead of null.
        TagGrid->setItem(row, 1, new QTableWidgetItem);
    }
    tags->addWidget(TagGrid, 1);
    layout->addLayout(tags);

    auto* texts = new QVBoxLayout;
    texts->addWidget(MakeLabel(QStringLiteral("Enclose words in [ ] brackets here to highlight in briefing"), page));
    TextNumberLabel = MakeLabel(QString(), page, QStringLiteral("TextNumberLabel"));
    texts->addWidget(TextNumberLabel);
    // The editor and the list below it have the same stretch and so share the spare height.
    TextEditor = new QPlainTextEdit(page);
    TextEditor->setObjectName(QStringLiteral("TextEditor"));
    texts->addWidget(TextEditor, 1);
    texts->addWidget(MakeLabel(QStringLiteral("Briefing Texts  (edit above)"), page));
    TextList = new QListWidget(page);
    TextList->setObjectName(QStringLiteral("TextList"));
    texts->addWidget(TextList, 1);
    layout->addLayout(texts, 1);
    return page;
}

QWidget* BriefingEditor::BuildSetupTab()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("SetupTab"));
    auto* layout = new QHBoxLayout(page);

    QGroupBox* fgs = Group(QStringLiteral("Flight Groups shown in Map"), QStringLiteral("MapFGGroup"), page);
    auto* fgLayout = new QVBoxLayout(fgs);
    // The lambdas below keep a reference to this very vector, not a copy. Its contents may change
    // freely, but Content() has to go on returning the same object for as long as the rows exist.
    const std::vector<BriefingMapFG>& mapFGs = document_.Content().MapFGs;
    // The rows hold no data of their own: the count, the title and the colour are fetched when
    // asked for. titles_ is a separate list and can be shorter for a moment; with four flight
    // groups and three titles, row 3 shows an empty text instead of reading past the end. The
    // colour needs no such test, as the count comes from the same vector.
    MapFGRows =
        new CoreRows([&mapFGs] { return mapFGs.size(); },
                     [this](std::size_t row) { return row < titles_.size() ? titles_[row] : std::string(); },
                     [&mapFGs](std::size_t row) { return FGColour(mapFGs[row].IFF, mapFGs[row].ShipType); }, this);
    // This gives the list its model, which ConnectSetupEdits needs in order to reach the selection
    // model.
    MapFGList = MakeSideColourList(QStringLiteral("MapFGList"), MapFGRowHeight, MapFGRows, fgs);
    MapFGList->setSelectionMode(QAbstractItemView::SingleSelection);
    fgLayout->addWidget(MapFGList, 1);
    InheritBut = TextButton(QStringLiteral("InheritBut"), QStringLiteral("Inherit FGs from mission"), fgs);
    AddFGBut = TextButton(QStringLiteral("AddFGBut"), QStringLiteral("Add FG"), fgs);
    FGUpBut = TextButton(QStringLiteral("FGUpBut"), QStringLiteral("Move FG up"), fgs);
    FGDownBut = TextButton(QStringLiteral("FGDownBut"), QStringLiteral("Move FG down"), fgs);
    DeleteFGBut = TextButton(QStringLiteral("DeleteFGBut"), QStringLiteral("Delete Current FG"), fgs);
    auto* fgButtons = new QHBoxLayout;
    for (QToolButton* button : {InheritBut, AddFGBut, FGUpBut, FGDownBut, DeleteFGBut})
        fgButtons->addWidget(button);
    fgButtons->addStretch();
    fgLayout->addLayout(fgButtons);
    // Left empty here; since its size follows its contents, it widens when the ship names are put
    // in.
    ShipBox = MakeChoice(QStringLiteral("ShipBox"), fgs);
    NameEdit = new QLineEdit(fgs);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    // The limit applies to what is typed, so a name of 16 characters is the longest the handler
    // passes on from the keyboard.
    NameEdit->setMaxLength(16);
    // The position in IFFNames is the value stored: the handler passes the chosen item on as the
    // IFF, so the order may not change.
    IFFBox = Choice("IFFBox", IFFNames, -1, fgs);
    ShipBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    IFFBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Eighteen of a very wide letter leave room for 16 characters and the frame, so a full name is
    // seen without scrolling.
    NameEdit->setFixedWidth(NameEdit->fontMetrics().horizontalAdvance(QString(18, QLatin1Char('W'))));
    auto* fgFields = new QFormLayout;
    // Keeps the boxes at the widths set above; some platform styles would otherwise stretch them
    // across the group.
    fgFields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    fgFields->addRow(QStringLiteral("Ship"), ShipBox);
    fgFields->addRow(QStringLiteral("Name"), NameEdit);
    fgFields->addRow(QStringLiteral("IFF"), IFFBox);
    fgLayout->addLayout(fgFields);
    layout->addWidget(fgs, 1);

    auto* settings = new QVBoxLayout;
    // BackdropButtons is what ConnectSetupEdits connects to, so the tab has to be built before
    // that method runs.
    BackdropGroup = MakeRadioGroup(QStringLiteral("Map Backdrop"), QStringLiteral("BackdropGroup"), BackdropNames,
                                   BackdropButtons, page);
    settings->addWidget(BackdropGroup);
    settings->addWidget(MakeLabel(QStringLiteral("Lines of text below map"), page));
    TextLinesBox = Choice("TextLinesBox", TextLineNames, -1, page);
    settings->addWidget(TextLinesBox);
    // Takes up the height left below the settings, so they stay at the top beside the taller
    // flight group list.
    settings->addStretch();
    layout->addLayout(settings);
    return page;
}

} // namespace norvik
