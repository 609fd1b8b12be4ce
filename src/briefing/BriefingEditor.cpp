/*
 * Runs the briefing editor window: it fills the controls from one briefing document and sends user
 * commands to that document or to the file commands working on it. Data goes round in one
 * direction, as a command changes the document, the document reports a BriefingChange, and
 * ShowChange redraws what the notice names. The Show methods are layered, with the page showing
 * its instruction list, the list showing the selected place and the place showing the single
 * instruction, so a wider one covers the narrower. Titles built from the map flight groups feed
 * the lists, so they are rebuilt before anything that prints them. Playback is paused before
 * loading, saving under a new name or closing.
 */
#include "briefing/BriefingEditor.h"

#include "app/BriefingEditorLink.h"
#include "app/FileKinds.h"
#include "app/ProgramParts.h"
#include "briefing/BriefingEdits.h"
#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingLists.h"
#include "briefing/BriefingMapEdits.h"
#include "briefing/BriefingPageEdits.h"
#include "briefing/BriefingPaintBox.h"
#include "briefing/BriefingParameters.h"
#include "briefing/BriefingPlayback.h"
#include "briefing/BriefingTextForm.h"
#include "briefing/BriefingTexts.h"
#include "briefing/BriefingView.h"
#include "briefing/DisplayLine.h"
#include "briefing/NewBriefing.h"
#include "model/MissionCommands.h"
#include "model/MissionDocument.h"
#include "model/MissionModel.h"
#include "model/RowIndex.h"
#include "model/Settings.h"
#include "widgets/CommandKeys.h"
#include "widgets/ControlHelpers.h"
#include "widgets/FileDrags.h"
#include "widgets/GlyphToolBar.h"
#include "widgets/HistoryButtons.h"
#include "widgets/Latin1Text.h"
#include "widgets/OutsideChangeWatcher.h"
#include "widgets/QtCanvas.h"
#include "widgets/QtPrompts.h"
#include "widgets/RecentFilesMenu.h"
#include "widgets/SideColourRows.h"
#include "widgets/TypingRuns.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace norvik {

namespace {

// Labels for a choice counted from 1: a count of 3 gives "1", "2", "3", and a count of 0 gives an
// empty list.
std::vector<std::string> Numbered(std::size_t count)
{
    std::vector<std::string> numbers;
    for (std::size_t number = 1; number <= count; ++number)
        numbers.push_back(std::to_string(number));
    return numbers;
}

} // namespace

// The order matters: the tabs are built first, because the Connect methods use their controls, and
// the briefing is opened last, when there is something to show it in. The file commands hold on to
// document_, which is declared before them and so exists when they are made.
BriefingEditor::BriefingEditor(ProgramParts& parts, MissionSaving& missionSaving, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinMaxButtonsHint),
      parts_(parts), missionSaving_(missionSaving),
      files_(document_, parts.Document, parts.UserPrompts, parts.Commands.MissionsDirectory),
      craftList_(BriefingCraftList(parts.Model.Names.ShortNames))
{
    setObjectName(QStringLiteral("TBrfForm"));
    setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    BrfToolBar = MakeGlyphToolBar(QStringLiteral("BrfToolBar"), this);
    BuildToolBar(BrfToolBar);
    layout->addWidget(BrfToolBar);
    BrfPages = new QTabWidget(this);
    BrfPages->setObjectName(QStringLiteral("BrfPages"));
    BrfPages->addTab(BuildPreviewTab(), QStringLiteral("WYSIWYG"));
    BrfPages->addTab(BuildPageTab(), QStringLiteral("Page"));
    BrfPages->addTab(BuildStringsTab(), QStringLiteral("Strings"));
    BrfPages->addTab(BuildSetupTab(), QStringLiteral("Briefing Setup"));
    BrfPages->addTab(BuildAutoBriefTab(), QStringLiteral("Auto-Brief"));
    layout->addWidget(BrfPages, 1);
    NoticeLabel = MakeLabel(QString(), this, QStringLiteral("NoticeLabel"));
    // The window keeps its size when a notice comes.
    QSizePolicy noticePolicy = NoticeLabel->sizePolicy();
    noticePolicy.setRetainSizeWhenHidden(true);
    NoticeLabel->setSizePolicy(noticePolicy);
    NoticeLabel->hide();
    layout->addWidget(NoticeLabel);
    // The craft names stay the same for the life of the window, so the box is filled once here; -1
    // leaves no craft shown until a map flight group is selected.
    SetItems(ShipBox, craftList_, -1);

    ConnectCommands();
    ConnectPageEdits();
    ConnectStringEdits();
    ConnectSetupEdits();
    BuildPreview();
    ConnectPreview();
    ConnectKeys();
    typingRuns_ = std::make_unique<TypingRunEnder>(this, [this] { document_.BreakMerge(); });

    // Without a recovery store in the program parts, recovery_ stays null and the window works
    // without a recovery copy.
    if (parts_.Recovery)
        recovery_ = std::make_unique<BriefingRecovery>(document_, *parts_.Recovery);
    // The exchange takes the recovered copy out of the program parts, so it is opened once; the
    // next editor window finds nothing there and opens the mission's briefing.
    if (const std::optional<RecoveryCopy> recovered = std::exchange(parts_.RecoveredBriefing, std::nullopt))
        files_.OpenRecovered(*recovered);
    else
        files_.OpenForMission();
    // The path is asked for through a function instead of being passed as a value, so the watcher
    // sees the present file after a load or a save under another name. The window owns the watcher
    // as its parent.
    new OutsideChangeWatcher(
        this, [this] { return files_.Watch().Path(); }, [this] { files_.LookForOutsideChange(); });
    // The window joins the document's views only after the briefing is opened, so that opening
    // sends it no notice and FreshBriefing has to fill the controls directly.
    document_.AddViews(*this);
    FreshBriefing();
}

// The child controls are freed by the QWidget base class, after this class's own members.
// Connections to lambdas are cut too, because they were made with this window as their receiver.
BriefingEditor::~BriefingEditor()
{
    // Controls report edits as they lose the focus while they are freed (the running-time
    // box, a tag cell being edited), after the document is gone.
    for (const QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
    document_.RemoveViews(*this);
}

// exec() returns only when the window is closed, and the window lives on the stack until then.
// Both references are kept, not copied, so their objects must outlast the call.
void BriefingEditor::OpenBriefingEditor(ProgramParts& parts, MissionSaving& missionSaving, QWidget* parent)
{
    BriefingEditor window(parts, missionSaving, parent);
    window.exec();
}

void BriefingEditor::ConnectCommands()
{
    // The table copies the button pointers as they are now, so the tool bar and the tabs must
    // already have been built.
    const std::pair<QToolButton*, void (BriefingEditor::*)()> commands[] = {
        {NewBrfBut, &BriefingEditor::NewBriefingFile},   {LoadBrfBut, &BriefingEditor::LoadBriefingFile},
        {SaveBrfBut, &BriefingEditor::SaveBriefingFile}, {SaveAsBrfBut, &BriefingEditor::SaveBriefingFileAs},
        {DeletePageBut, &BriefingEditor::DeletePage},    {DeleteInstrBut, &BriefingEditor::DeleteInstructionCommand},
        {DoneBut, &BriefingEditor::InsertDone},          {CancelBut, &BriefingEditor::InsertCancel},
    };
    for (const auto& [button, command] : commands)
        connect(button, &QToolButton::clicked, this, command);
    AttachRecentFilesMenu(
        LoadBrfBut, parts_.Model.Names.BriefingHistory,
        [this](const std::string& path) {
            // Pause changes only the playback; FollowPlayback then brings the timer, the labels
            // and the picture into line with it. The pair belongs together wherever playback is
            // stopped.
            playback_->Pause();
            FollowPlayback();
            files_.LoadRecent(path);
        },
        [this] { parts_.Document.ClearBriefingHistory(); });
    connect(PrevPageBut, &QToolButton::clicked, this, [this] { StepPage(-1); });
    connect(NextPageBut, &QToolButton::clicked, this, [this] { StepPage(1); });
    connect(AddPageBut, &QToolButton::clicked, this, [this] { AddPage(false); });
    connect(AddHintPageBut, &QToolButton::clicked, this, [this] { AddPage(true); });
    connect(UndoBrfBut, &QToolButton::clicked, this, [this] { StepThroughHistory(true); });
    connect(RedoBrfBut, &QToolButton::clicked, this, [this] { StepThroughHistory(false); });
    connect(InstrUpBut, &QToolButton::clicked, this, [this] { MoveInstructionCommand(true); });
    connect(InstrDownBut, &QToolButton::clicked, this, [this] { MoveInstructionCommand(false); });

    const std::pair<QToolButton*, std::uint16_t> inserts[] = {
        {InsTitleBut, TitleTextCode},     {InsClickBut, WaitForClickCode},    {InsMoveBut, MoveMapCode},
        {InsZoomBut, ZoomMapCode},        {InsTextBut, BriefingTextCode},     {InsClearTextBut, ClearTextCode},
        {InsBoxBut, FirstBoxCode},        {InsClearBoxesBut, ClearBoxesCode}, {InsTagBut, FirstTagCode},
        {InsClearTagsBut, ClearTagsCode},
    };
    // The code is copied into each lambda under its own name: a structured binding cannot be
    // captured directly in C++17, and the table is gone by the time a button is clicked.
    for (const auto& [button, code] : inserts)
        connect(button, &QToolButton::clicked, this, [this, code = code] { InsertCommand(code); });
}

// Ctrl+S saves the mission and then the briefing, Ctrl+A saves the mission under a new name
// (in a control being typed in it selects the text); the history keys step through the
// briefing's own history, whichever control has the focus.
void BriefingEditor::ConnectKeys()
{
    // The standard key lists come from the platform and can hold several shortcuts for one
    // command, so each command is paired with a list instead of a single key.
    const std::pair<QList<QKeySequence>, std::function<void()>> commands[] = {
        {QKeySequence::keyBindings(QKeySequence::Save),
         [this] {
             missionSaving_.SaveMission();
             SaveBriefingFile();
         }},
        {{QKeySequence(Qt::CTRL | Qt::Key_A)}, [this] { missionSaving_.SaveMissionAs(); }},
        {UndoKeys(), [this] { StepThroughHistory(true); }},
        {RedoKeys(), [this] { StepThroughHistory(false); }},
    };
    for (const auto& [keys, command] : commands)
        AddKeyCommand(this, keys, command);
    new CommandKeyOverride(this);
}

// Goes through close() instead of QDialog::reject(), which would hide the window without asking
// about unsaved work. With an insert open, the first Escape ends the insert and a second one
// closes the window.
void BriefingEditor::reject()
{
    if (insertMode_ != InsertMode::None)
        InsertCancel();
    else
        close();
}

// Does not pass the event on to QDialog, whose own handler calls reject(); here that would call
// close() again. Accepting the event hides the window, which ends exec() in OpenBriefingEditor.
void BriefingEditor::closeEvent(QCloseEvent* event)
{
    playback_->Pause();
    FollowPlayback();
    if (insertMode_ != InsertMode::None)
        InsertCancel();
    // A drag still held ends as its step, so the question sees it.
    if (dragged_) {
        // The drag is forgotten before the commit, so showing code that the commit's notice runs
        // no longer finds a drag held.
        dragged_.reset();
        document_.Commit();
    }
    // When the user decides to stay, the window remains open, but the insert is already cancelled
    // and the drag already committed; neither comes back.
    if (!files_.MayClose()) {
        event->ignore();
        return;
    }
    event->accept();
}

// Showing

void BriefingEditor::ShowChange(const BriefingChange& change)
{
    // Counted before anything else, the early return included, because EditOrShowBack takes an
    // unchanged count to mean that the document refused the edit.
    ++noticesShown_;
    if (change.Replaced) {
        FreshBriefing();
        return;
    }
    // The titles come from the map flight groups and appear in the instruction lines and parameter
    // choices, so they are rebuilt before the instructions are shown further down.
    const bool mapFGs = change.MapFGs || change.MapFGList;
    if (mapFGs) {
        RebuildTitles();
        ShowMapFGs();
    }
    if (change.Texts || change.Tags)
        ShowStrings();
    // Setting the editor's text again would throw the cursor to the start, so the box is left
    // alone while its own typing is being stored.
    if (change.Texts && typingIn_ != TextEditor)
        ShowTextEditor();
    if (change.Settings)
        ShowSettings();
    const std::vector<BriefingPage>& pages = document_.Content().Pages;
    const std::size_t current = document_.CurrentPage();
    const bool hasPage = current < pages.size();
    // Both comparisons are made before ShowPage, which overwrites shownPage_ with the current
    // page. Stepping from page index 0 to 1 finds 1 against the remembered 0 and counts as another
    // page; asked after ShowPage, it would find 1 against 1. hasPage comes first to keep the index
    // within the list.
    const bool anotherPage =
        hasPage && (change.PageList || current != shownPage_.Index || pages[current].PageType != shownPage_.PageType);
    const bool anotherSet = hasPage && pages[current].CoordSet != shownPage_.CoordSet;
    // Only the widest display needed runs, since ShowPage includes the instruction list and the
    // list includes the place.
    if (anotherPage || change.Pages)
        ShowPage();
    else if (change.Instructions || mapFGs || change.Texts || change.Tags)
        ShowInstructionList();
    else if (change.Place)
        ShowPlace();
    // Another page starts the preview from its beginning; a change to the groups, the settings or
    // the coordinate set of the same page only draws the map again.
    if (anotherPage)
        PreviewPageShown();
    else if (mapFGs || change.Settings || anotherSet)
        RedrawPreview(true);
    // A notice that merely moves the selection leaves the playback display as it is. With a
    // history change, ShowCaption already ends in FollowPlayback, so it is not called twice.
    BriefingChange besidesPlace = change;
    besidesPlace.Place = false;
    if (change.History)
        ShowCaption();
    else if (besidesPlace.Any())
        FollowPlayback();
}

// Tells a refused edit by the notice count. If the count is 7 before the edit and still 7 after
// it, no view was told, and show puts the stored value back; if it is 8, ShowChange has already
// updated the controls.
void BriefingEditor::EditOrShowBack(const std::function<void()>& edit, void (BriefingEditor::*show)())
{
    const std::uint64_t before = noticesShown_;
    edit();
    if (noticesShown_ == before)
        (this->*show)();
}

void BriefingEditor::FreshBriefing()
{
    xSnap_ = ySnap_ = FreshSnapStep;
    ShowIndex(XSnapBox, -1);
    ShowIndex(YSnapBox, -1);
    // Set before ShowBriefing, which uses it to pick the selected row and the text in the editor;
    // a number left from the previous briefing would select the wrong text.
    currentText_ = 1;
    ShowBriefing();
    PreviewPageShown();
    ShowCaption();
}

// The titles come first because the instruction lines shown by ShowPage are written with them.
void BriefingEditor::ShowBriefing()
{
    RebuildTitles();
    ShowMapFGs();
    ShowStrings();
    ShowTextEditor();
    ShowSettings();
    ShowPage();
}

// Refills the flight group rows and the Auto-Brief choices from the same titles, so the lists
// agree. ShowChange and ShowBriefing follow it with ShowMapFGs, which selects the row again.
void BriefingEditor::RebuildTitles()
{
    titles_ = FGTitles(document_.Content().MapFGs, craftList_);
    MapFGRows->Rebuild();
    ShowAutoBriefChoices();
}

// Also refreshes the history buttons and the playback display, through FollowDocument.
void BriefingEditor::ShowCaption()
{
    setWindowTitle(QtPrompts::MessageText(BriefingCaption(document_.Name())));
    FollowDocument();
}

void BriefingEditor::FollowDocument()
{
    ShowHistoryButtons(UndoBrfBut, RedoBrfBut, document_);
    FollowPlayback();
}

void BriefingEditor::ShowPage()
{
    const BriefingContent& content = document_.Content();
    const std::size_t current = document_.CurrentPage();
    // With no current page there is nothing to show, and shownPage_ keeps its last value.
    if (current >= content.Pages.size())
        return;
    const BriefingPage& page = content.Pages[current];
    // Remembered for ShowChange, which compares the next notice with it.
    shownPage_ = {current, page.PageType, page.CoordSet};
    if (typingIn_ != RunTimeEdit)
        RunTimeEdit->setText(ToQt(SecondsText(page.RunningTime)));
    CheckById(PageTypeButtons, page.PageType);
    // Coordinate sets are stored from 0 but labelled from 1, so a stored 0 selects the row that
    // reads "1".
    SetItems(CoordSetBox, Numbered(CoordSetChoices(document_)), page.CoordSet);
    // The map and the full-page box take turns: exactly one of them is visible, by the kind of
    // page.
    const bool fullText = FullTextPageShown(document_);
    MapArea->setVisible(!fullText);
    FullPageBox->setVisible(fullText);
    ShowInsertControls(insertMode_);
    PageBox->setText(QStringLiteral("  Page %1 of %2").arg(current + 1).arg(content.Pages.size()));
    ShowInstructionList();
}

void BriefingEditor::ShowInstructionList()
{
    // Clearing and refilling would otherwise report row changes as if the user had made them. The
    // clearing also loses the selected row, which is why ShowPlace runs at the end.
    const QSignalBlocker blocker(InstrList);
    const std::vector<BriefingInstruction>& instructions = document_.Instructions();
    InstrList->clear();
    for (const BriefingInstruction& instruction : instructions)
        InstrList->addItem(ToQt(DisplayLine(instruction, document_.Content(), titles_)));
    ShowPlace();
}

void BriefingEditor::ShowPlace()
{
    {
        // Needed for calls that come straight from ShowChange. Under ShowInstructionList the
        // signals are blocked already, and this blocker puts back that blocked state when its
        // scope ends.
        const QSignalBlocker blocker(InstrList);
        const int row = document_.SelectedInstruction();
        if (ValidRow(row, InstrList->count())) {
            InstrList->setCurrentRow(row);
            InstrList->scrollToItem(InstrList->item(row));
        }
    }
    ShowInstruction();
    ShowMapFGs();
}

// Gives null when no valid row is selected. The pointer leads into the document's own list, so it
// must not be kept across an edit.
const BriefingInstruction* BriefingEditor::SelectedInstruction() const
{
    const int row = document_.SelectedInstruction();
    const std::vector<BriefingInstruction>& instructions = document_.Instructions();
    return RowAt(instructions, row);
}

std::uint16_t BriefingEditor::Increment() const
{
    const int index = IncrementBox->currentIndex();
    const TimeIncrement* increment = RowAt(TimeIncrements, index);
    // With no row chosen in the box, the default increment stands in, so there is always a step to
    // use.
    return (increment ? *increment : TimeIncrements[DefaultTimeIncrement]).Ticks;
}

void BriefingEditor::ShowInstruction()
{
    const BriefingInstruction* instruction = SelectedInstruction();
    // Without a selected instruction the group is disabled and its fields keep their last
    // contents.
    CurrentGroup->setEnabled(instruction != nullptr);
    if (!instruction)
        return;
    // The end marker's time and kind are closed to editing, and its time label is hidden.
    const bool endMarker = instruction->Code == EndMarkerCode;
    {
        // Without the blocker, setting the value would look like the user retiming the
        // instruction.
        const QSignalBlocker blocker(TimeSpin);
        TimeSpin->setSingleStep(Increment());
        TimeSpin->setValue(instruction->Time);
    }
    TimeSpin->setEnabled(!endMarker);
    InstrBox->setEnabled(!endMarker);
    TimeLabel->setVisible(!endMarker);
    TimeLabel->setText(QStringLiteral("Time (") + ToQt(SecondsText(instruction->Time)) + QStringLiteral(" sec)"));
    // The instruction's code is used directly as the row in InstrBox, so the order of that box's
    // items has to follow the codes.
    ShowIndex(InstrBox, instruction->Code);
    // The box being typed in keeps what was typed ("-", a leading zero).
    for (const auto& [edit, value] : {std::pair{XEdit, instruction->X}, std::pair{YEdit, instruction->Y}}) {
        const QSignalBlocker blocker(edit);
        if (typingIn_ != edit)
            edit->setText(QString::number(value));
    }
    ShowParameters(*instruction);
}

void BriefingEditor::ShowParameters(const BriefingInstruction& instruction)
{
    const InstructionKind kind = InstructionOf(instruction.Code);
    // The choices depend on the instruction and on the briefing's content and titles, so they are
    // made anew each time and titles_ must be up to date.
    const ParameterBox box = ParameterBoxOf(instruction, document_.Content(), titles_);
    SetItems(ParamBox, box.Items, box.Shown);
    ParamLabel->setText(ToQt(kind.Label));
    ParamBox->setVisible(kind.Choice != ParamChoice::None);
    const bool x = HasCoordinates(kind.Params);
    // A kind with coordinates whose Y follows X shows the X field alone; a kind without
    // coordinates shows neither field.
    const bool y = x && !kind.YFollowsX;
    // The casts give both entries one type; a label and a line edit pointer together would not
    // form a list the loop can deduce.
    for (QWidget* widget : {static_cast<QWidget*>(XLabel), static_cast<QWidget*>(XEdit)})
        widget->setVisible(x);
    for (QWidget* widget : {static_cast<QWidget*>(YLabel), static_cast<QWidget*>(YEdit)})
        widget->setVisible(y);
}

void BriefingEditor::ShowStrings()
{
    const BriefingContent& content = document_.Content();
    {
        const QSignalBlocker blocker(TagGrid);
        // Writes into cells that must already exist in column 1, one row for each tag, because
        // item() returns null for a cell that was never set.
        for (std::size_t tag = 0; tag < TagCount; ++tag)
            TagGrid->item(static_cast<int>(tag), 1)->setText(ToQt(content.Tags[tag]));
    }
    const QSignalBlocker blocker(TextList);
    TextList->clear();
    for (const std::string& text : TextListForms(content))
        TextList->addItem(ToQt(text));
    // Texts are numbered from 1 and rows from 0, so text 1 is row 0.
    TextList->setCurrentRow(currentText_ - 1);
}

void BriefingEditor::ShowTextEditor()
{
    const QSignalBlocker blocker(TextEditor);
    TextNumberLabel->setText(QStringLiteral("Editing Briefing Text #") + QString::number(currentText_));
    // currentText_ must lie between 1 and the number of texts, as the index is one less. The form
    // is kept in editorForm_ as well as shown.
    editorForm_ = TextToEditorForm(document_.Content().Texts[static_cast<std::size_t>(currentText_ - 1)], true);
    TextEditor->setPlainText(EditorBoxText(editorForm_));
}

void BriefingEditor::ShowNotice(const QString& notice)
{
    NoticeLabel->setText(notice);
    NoticeLabel->show();
}

void BriefingEditor::ShowMapFGs()
{
    // Clearing first leaves nothing selected when the document's row is not a valid one.
    MapFGList->clearSelection();
    const int row = document_.SelectedMapFG();
    if (ValidRow(row, MapFGRows->rowCount()))
        MapFGList->selectionModel()->setCurrentIndex(MapFGRows->index(row), QItemSelectionModel::ClearAndSelect);
    ShowSelectedMapFG();
}

void BriefingEditor::ShowSelectedMapFG()
{
    const std::vector<BriefingMapFG>& mapFGs = document_.Content().MapFGs;
    const int row = document_.SelectedMapFG();
    const BriefingMapFG* fg = RowAt(mapFGs, row);
    // With no group selected, -1 empties both boxes and the name below becomes empty too.
    ShowIndex(ShipBox, fg ? fg->ShipType : -1);
    ShowIndex(IFFBox, fg ? fg->IFF : -1);
    // The name as stored, the cursor where the typing left it.
    const QString name = fg ? ToQt(fg->Name.text()) : QString();
    // An equal name is not set again, because setText moves the cursor to the end. When it must be
    // set, the old cursor position is put back, and Qt limits it to the length of the new text.
    if (NameEdit->text() != name) {
        const QSignalBlocker blocker(NameEdit);
        const int cursor = NameEdit->cursorPosition();
        NameEdit->setText(name);
        NameEdit->setCursorPosition(cursor);
    }
}

void BriefingEditor::ShowSettings()
{
    const BriefingContent& content = document_.Content();
    CheckById(BackdropButtons, content.Settings.MapSettings[BackdropWord]);
    // The rows start at one line, so a briefing with 4 text lines shows row 3.
    ShowIndex(TextLinesBox, TextLines(content) - 1);
    const QSignalBlocker blocker(LowResChk);
    // This setting belongs to the program parts, not to the briefing, so undo and loading a
    // briefing do not carry it.
    LowResChk->setChecked(parts_.BriefingLowResMap);
}

// File commands

void BriefingEditor::NewBriefingFile() { files_.New(); }

// Playback stops first, so the preview does not go on stepping through the old briefing while the
// load is under way.
void BriefingEditor::LoadBriefingFile()
{
    playback_->Pause();
    FollowPlayback();
    files_.Load();
}

void BriefingEditor::dragEnterEvent(QDragEnterEvent* event)
{
    AnswerDrag(event, FirstOfKind(DraggedFiles(event->mimeData()), FileKind::Briefing).has_value());
}

void BriefingEditor::dragMoveEvent(QDragMoveEvent* event)
{
    AnswerDrag(event, FirstOfKind(DraggedFiles(event->mimeData()), FileKind::Briefing).has_value());
}

void BriefingEditor::dropEvent(QDropEvent* event)
{
    // If several files are dropped, the first briefing among them is loaded and the rest are
    // passed over.
    const std::optional<std::string> briefing = FirstOfKind(DraggedFiles(event->mimeData()), FileKind::Briefing);
    AnswerDrag(event, briefing.has_value());
    if (!briefing)
        return;
    playback_->Pause();
    FollowPlayback();
    files_.LoadFrom(*briefing);
}

void BriefingEditor::SaveBriefingFile() { files_.Save(); }

void BriefingEditor::SaveBriefingFileAs()
{
    playback_->Pause();
    FollowPlayback();
    files_.SaveAs();
}

// Page commands

void BriefingEditor::StepPage(int step) { norvik::StepPage(document_, step); }

// Nothing is shown from here: the document's change notice brings the new page into the window.
void BriefingEditor::AddPage(bool hint)
{
    if (hint)
        AddHintPage(document_);
    else
        AddNewPage(document_);
}

void BriefingEditor::DeletePage() { DeleteCurrentPage(document_, parts_.UserPrompts); }

void BriefingEditor::StepThroughHistory(bool undo)
{
    // An open insert keeps a saved view and position for cancelling, so the history stays still
    // until the insert is done or cancelled.
    if (insertMode_ != InsertMode::None)
        return;
    // The preview starts the page again after an undo or a redo, whatever it changed.
    if (undo ? document_.Undo() : document_.Redo())
        PreviewPageShown();
}

} // namespace norvik
