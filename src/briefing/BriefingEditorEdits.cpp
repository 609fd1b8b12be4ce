// The briefing editor's edits: the instruction commands of tab "Page", the texts and tags,
// the map flight groups and the settings, and the insert modes.
#include "briefing/BriefingEditor.h"

#include "app/ProgramParts.h"
#include "briefing/BriefingEdits.h"
#include "briefing/BriefingInserts.h"
#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingLists.h"
#include "briefing/BriefingMapEdits.h"
#include "briefing/BriefingPageEdits.h"
#include "briefing/BriefingParameters.h"
#include "briefing/BriefingPlayback.h"
#include "briefing/BriefingTextForm.h"
#include "briefing/BriefingTexts.h"
#include "briefing/DisplayLine.h"
#include "model/MissionModel.h"
#include "model/RowIndex.h"
#include "model/Settings.h"
#include "seams/Prompts.h"
#include "widgets/ControlHelpers.h"
#include "widgets/Latin1Text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>

namespace norvik {

namespace {

// Puts the kept text in the box in place of the typed one by changing only the stretch
// where they differ, so the box keeps its scroll position, and puts the cursor at cursor.
void ShowKept(QPlainTextEdit* box, const QString& typed, const QString& kept, int cursor)
{
    // Both scans stop at the shorter length, so prefix and suffix can never overlap. With typed
    // "aaa" and kept "aa", prefix runs to 2 and suffix stays 0, so exactly one character is taken
    // out; without the bound the same letters would count for both ends.
    const qsizetype shorter = std::min(kept.size(), typed.size());
    qsizetype prefix = 0;
    while (prefix < shorter && kept[prefix] == typed[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (prefix + suffix < shorter && kept[kept.size() - 1 - suffix] == typed[typed.size() - 1 - suffix])
        ++suffix;
    // textCursor() hands out a copy: edits made through it change the text, but the visible cursor
    // moves only when setTextCursor() gives the copy back. The box counts a line break as one
    // position, as the typed text does, so indexes into typed serve as positions.
    QTextCursor edit = box->textCursor();
    edit.setPosition(static_cast<int>(prefix));
    edit.setPosition(static_cast<int>(typed.size() - suffix), QTextCursor::KeepAnchor);
    edit.insertText(kept.mid(prefix, kept.size() - suffix - prefix));
    edit.setPosition(cursor);
    box->setTextCursor(edit);
}

} // namespace

// Most controls are connected by signals that only a user's action sends (activated, textEdited,
// idClicked), so filling them from code does not come back as an edit. currentRowChanged and
// valueChanged are different: they also fire when code changes the list or the spin box.
void BriefingEditor::ConnectPageEdits()
{
    connect(InstrList, &QListWidget::currentRowChanged, this, [this](int row) {
        // An emptied list reports row -1, which names no instruction.
        if (row >= 0)
            document_.SelectInstruction(row);
    });
    connect(TimeSpin, &QSpinBox::valueChanged, this, &BriefingEditor::Retime);
    connect(IncrementBox, &QComboBox::activated, this, [this] { TimeSpin->setSingleStep(Increment()); });
    connect(InstrBox, &QComboBox::activated, this, [this](int code) {
        // The inner lambda holds code by reference, so it must run before this handler returns and
        // may not be kept for later.
        EditOrShowBack([&] { SetInstructionCode(document_, static_cast<std::uint16_t>(code)); },
                       &BriefingEditor::ShowInstruction);
    });
    connect(ParamBox, &QComboBox::activated, this, [this](int item) { ChooseParameter(document_, item); });
    connect(XEdit, &QLineEdit::textEdited, this, [this](const QString& text) { CoordinateTyped(true, text); });
    connect(YEdit, &QLineEdit::textEdited, this, [this](const QString& text) { CoordinateTyped(false, text); });
    connect(PageTypeButtons, &QButtonGroup::idClicked, this,
            [this](int type) { SetPageType(document_, static_cast<std::uint16_t>(type)); });
    connect(CoordSetBox, &QComboBox::activated, this,
            [this](int set) { SetCoordSet(document_, static_cast<std::uint16_t>(set)); });
    // Every typed number goes into the page at once, so a page change or a save that follows
    // keeps it; a text that is not a number is reported when the typing is done.
    connect(RunTimeEdit, &QLineEdit::textEdited, this, [this] {
        // A new keystroke makes the text a new one, so an error in it may be reported again.
        runningTimeErrorShown_ = false;
        StoreRunningTime(false);
    });
    connect(RunTimeEdit, &QLineEdit::editingFinished, this, [this] { StoreRunningTime(true); });
    // The item number serves as the index into SnapChoices, which holds because BuildPreviewTab
    // fills both snap boxes in that order.
    connect(XSnapBox, &QComboBox::activated, this,
            [this](int item) { xSnap_ = SnapChoices[static_cast<std::size_t>(item)].Step; });
    connect(YSnapBox, &QComboBox::activated, this,
            [this](int item) { ySnap_ = SnapChoices[static_cast<std::size_t>(item)].Step; });
}

void BriefingEditor::ConnectStringEdits()
{
    // itemChanged is also sent when code changes a cell's text, not just after typing.
    connect(TagGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Column 0 holds the row numbers; only column 1 holds tags.
        if (item->column() != 1)
            return;
        // The notice does not stop the edit: the tag is stored in either case.
        if (!FitsLatin1(item->text()))
            ShowNotice(QString::fromLatin1(OutsideLatin1Notice));
        SetTag(document_, static_cast<std::size_t>(item->row()), FromQt(item->text()));
    });
    connect(TextEditor, &QPlainTextEdit::textChanged, this, &BriefingEditor::TextTyped);
    connect(TextList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0)
            return;
        // Texts count from 1 and list rows from 0, so row 0 shows text 1.
        currentText_ = row + 1;
        ShowTextEditor();
    });
}

void BriefingEditor::ConnectSetupEdits()
{
    // The selection model exists only once the list has its model, so the tab must be built first.
    // Giving the list another model later would replace the selection model and silently drop this
    // connection.
    connect(MapFGList->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
        if (index.isValid())
            document_.SelectMapFG(index.row());
    });
    connect(InheritBut, &QToolButton::clicked, this,
            [this] { InheritFGs(document_, parts_.Model, parts_.UserPrompts); });
    connect(AddFGBut, &QToolButton::clicked, this, [this] { AddMapFG(document_, parts_.UserPrompts); });
    connect(FGUpBut, &QToolButton::clicked, this, [this] { MoveMapFG(document_, true); });
    connect(FGDownBut, &QToolButton::clicked, this, [this] { MoveMapFG(document_, false); });
    // The setting is read at the click, so a change to it counts from the next delete on.
    connect(DeleteFGBut, &QToolButton::clicked, this,
            [this] { DeleteMapFG(document_, parts_.CurrentSettings.ConfirmDeletes, parts_.UserPrompts); });
    connect(ShipBox, &QComboBox::activated, this, [this](int type) {
        EditOrShowBack([&] { SetMapFGShipType(document_, static_cast<std::uint16_t>(type)); },
                       &BriefingEditor::ShowSelectedMapFG);
    });
    connect(IFFBox, &QComboBox::activated, this, [this](int iff) {
        EditOrShowBack([&] { SetMapFGIFF(document_, static_cast<std::uint16_t>(iff)); },
                       &BriefingEditor::ShowSelectedMapFG);
    });
    connect(NameEdit, &QLineEdit::textEdited, this, [this](const QString& name) {
        if (!FitsLatin1(name))
            ShowNotice(QString::fromLatin1(OutsideLatin1Notice));
        EditOrShowBack([&] { SetMapFGName(document_, FromQt(name)); }, &BriefingEditor::ShowSelectedMapFG);
    });
    connect(BackdropButtons, &QButtonGroup::idClicked, this,
            [this](int backdrop) { SetBackdrop(document_, static_cast<std::uint16_t>(backdrop)); });
    // Item 0 reads " 1", so the number of lines is the item plus one: item 4 gives 5 lines.
    connect(TextLinesBox, &QComboBox::activated, this, [this](int item) { SetTextLines(document_, item + 1); });
}

// Instruction commands

void BriefingEditor::Retime(int newTime)
{
    // The check box and the increment are read at each change of the time, so switching either one
    // affects the next step without any further wiring.
    RetimeInstruction(document_, newTime, AdjustFollowingChk->isChecked(), Increment());
}

void BriefingEditor::CoordinateTyped(bool isX, const QString& text)
{
    // Checked at each keystroke. A text that yields no 16-bit number is reported and leaves the
    // document untouched.
    const std::optional<std::int16_t> value = TypedCoordinate(FromQt(text));
    if (!value) {
        parts_.UserPrompts.ErrorBox(NotIntegerMessage(FromQt(text)));
        ShowInstruction();
        return;
    }
    // typingIn_ names the field only while the setter runs, so a refresh set off by the store can
    // tell which box the user is typing in. The rollback restores the former value on every way
    // out, an exception included.
    const QScopedValueRollback<const QWidget*> typing(typingIn_, isX ? XEdit : YEdit);
    if (isX)
        SetInstructionX(document_, *value);
    else
        SetInstructionY(document_, *value);
}

void BriefingEditor::StoreRunningTime(bool typingDone)
{
    const QString text = RunTimeEdit->text();
    // An emptied box is no error and stores nothing, so the running time stays at the last number
    // taken.
    if (text.isEmpty())
        return;
    const std::optional<int> ticks = RunningTimeTicks(FromQt(text));
    if (!ticks) {
        // editingFinished can come twice for one text, on Enter and again when the box loses the
        // focus, for example to the error box itself. The flag keeps it to one report per typed
        // text.
        if (typingDone && !runningTimeErrorShown_) {
            parts_.UserPrompts.ErrorBox(NotFloatMessage(FromQt(text)));
            runningTimeErrorShown_ = true;
        }
        return;
    }
    const QScopedValueRollback<const QWidget*> typing(typingIn_, RunTimeEdit);
    // The clamp has to come before the cast: 70000 ticks become 65535, where the bare cast would
    // wrap round to 4464, and a negative count becomes 0.
    SetRunningTime(document_, static_cast<std::uint16_t>(std::clamp(*ticks, 0, 65535)));
}

void BriefingEditor::TextTyped()
{
    // The box is only a view: the text that counts is editorForm_. The typed text is turned into
    // that form and fitted against the form kept so far, and the box is rewritten only if the
    // result differs from what it shows.
    const QString typed = TextEditor->toPlainText();
    const FittedTyping fitted = FitTyping(editorForm_, EditorFormOfBox(typed));
    editorForm_ = fitted.Form;
    const QString kept = EditorBoxText(fitted.Form);
    if (kept != typed) {
        // ShowKept changes the text, which would send textChanged and enter this method again.
        const QSignalBlocker blocker(TextEditor);
        // The form holds one more character per line break than the box does, so the line feeds
        // before the cursor are taken off. A form cursor of 12 with two line feeds before it
        // becomes position 10 in the box.
        const std::string_view before = std::string_view(fitted.Form).substr(0, fitted.Cursor);
        const auto lineFeeds = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
        ShowKept(TextEditor, typed, kept, static_cast<int>(fitted.Cursor - lineFeeds));
    }
    // At most one notice appears for a keystroke, and a cut text comes first. The Latin-1 test
    // looks at the typed text, as the box may already show the kept one.
    if (fitted.Cut > 0)
        ShowNotice(ToQt(TextCutNotice(fitted.Cut)));
    else if (!FitsLatin1(typed))
        ShowNotice(QString::fromLatin1(OutsideLatin1Notice));
    const QScopedValueRollback<const QWidget*> typing(typingIn_, TextEditor);
    SetTextFromEditorForm(document_, static_cast<std::size_t>(currentText_), fitted.Form);
}

void BriefingEditor::MoveInstructionCommand(bool up) { MoveInstruction(document_, up); }

void BriefingEditor::DeleteInstructionCommand()
{
    DeleteInstruction(document_, parts_.CurrentSettings.ConfirmDeletes, parts_.UserPrompts);
}

// Inserting

void BriefingEditor::InsertCommand(std::uint16_t code)
{
    // A second insert may not start while one is open. The page test also covers a briefing
    // without pages, where any current page number is past the end.
    const bool onPreview = BrfPages->currentIndex() == PreviewTab;
    if (insertMode_ != InsertMode::None || document_.CurrentPage() >= document_.Content().Pages.size())
        return;
    // Only the preview refuses a full text page; from the other tabs the insert goes ahead.
    if (onPreview && FullTextPageShown(document_))
        return;
    // Saved before anything changes, so that InsertCancel can go back to this view.
    SaveView();
    const InsertPlace place = onPreview ? PreviewInsertPlace(*playback_) : PageInsertPlace(document_);
    const std::optional<BriefingInstruction> instruction =
        BeginButtonInsert(document_, code, place, parts_.UserPrompts);
    if (!instruction)
        return;
    if (onPreview)
        playback_->SetNext(static_cast<int>(place.Row));
    // An insert that needs nothing more from the user is committed here. Otherwise the edit stays
    // open until InsertDone finishes it or InsertCancel takes it back.
    if (!onPreview || InstructionOf(instruction->Code).Insert == InsertMode::None) {
        document_.Commit();
        return;
    }
    StartInsertMode(*instruction);
}

void BriefingEditor::StartInsertMode(const BriefingInstruction& instruction)
{
    // The choice list is filled only for kinds that pick an item and is hidden for the others.
    // InsertCommand comes here only from the preview, so the one tab left enabled is the current
    // one.
    const InstructionKind kind = InstructionOf(instruction.Code);
    insertMode_ = kind.Insert;
    InsertCaption->setText(ToQt(kind.InsertCaption));
    const bool chooses = ChoosesItem(kind.Insert);
    if (chooses)
        SetItems(InsertChoice, ChoiceItems(kind.Choice, document_.Content(), titles_), 0);
    InsertChoice->setVisible(chooses);
    ShowInsertControls(insertMode_);
    // With the tool bar and the other tabs off, undo, a page change or another insert cannot be
    // started from them while the edit is open.
    BrfToolBar->setEnabled(false);
    for (int tab = 0; tab < BrfPages->count(); ++tab)
        BrfPages->setTabEnabled(tab, tab == PreviewTab);
    InsertGroup->show();
}

void BriefingEditor::InsertDone()
{
    if (insertMode_ == InsertMode::None)
        return;
    // The choices are gathered before EndInsertMode, which clears the mode and changes the
    // controls they are read from.
    const InsertChoices choices{InsertedView(), screenScale_, InsertChoice->currentIndex()};
    EndInsertMode();
    FinishInsert(document_, choices);
}

void BriefingEditor::InsertCancel()
{
    if (insertMode_ == InsertMode::None)
        return;
    // The mode ends first, so whatever the cancelled edit makes the editor redraw already finds it
    // in its normal state. The view comes last, once the document is back as it was.
    EndInsertMode();
    document_.Cancel();
    RestoreView();
}

void BriefingEditor::EndInsertMode()
{
    // Cleared before ShowInsertControls below, which is handed this value and so gets None.
    insertMode_ = InsertMode::None;
    InsertGroup->hide();
    BrfToolBar->setEnabled(true);
    for (int tab = 0; tab < BrfPages->count(); ++tab)
        BrfPages->setTabEnabled(tab, true);
    ShowInsertControls(insertMode_);
}

} // namespace norvik
