#include "briefing/BriefingEditor.h"

#include "app/BriefingEditorLink.h"
#include "app/ProgramParts.h"
#include "briefing/BriefingEdits.h"
#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingLists.h"
#include "briefing/BriefingMapEdits.h"
#include "briefing/BriefingPageEdits.h"
#include "briefing/BriefingPaintBox.h"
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
#include "widgets/ControlHelpers.h"
#include "widgets/GlyphToolBar.h"
#include "widgets/Latin1Text.h"
#include "widgets/QtCanvas.h"
#include "widgets/QtPrompts.h"
#include "widgets/SideColourRows.h"
#include "widgets/TextFocus.h"
#include "widgets/TypingRuns.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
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

#include <array>

namespace norvik {

namespace {

constexpr std::array<std::uint16_t, 5> IncrementTicks = {1, 5, 10, 20, 50};

std::vector<std::string> Numbered(std::size_t count)
{
    std::vector<std::string> numbers;
    for (std::size_t number = 1; number <= count; ++number)
        numbers.push_back(std::to_string(number));
    return numbers;
}

} // namespace

BriefingEditor::BriefingEditor(ProgramParts& parts, MissionSaving& missionSaving, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinMaxButtonsHint),
      parts_(parts), missionSaving_(missionSaving),
      files_(document_, parts.Document, parts.UserPrompts, parts.Commands.MissionsDirectory),
      craftList_(BriefingCraftList(parts.Model.Names.ShortNames))
{
    setObjectName(QStringLiteral("TBrfForm"));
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
    SetItems(ShipBox, craftList_, -1);

    ConnectCommands();
    ConnectPageEdits();
    ConnectStringEdits();
    ConnectSetupEdits();
    BuildPreview();
    ConnectPreview();
    QApplication::instance()->installEventFilter(this);
    typingRuns_ = std::make_unique<TypingRunEnder>(this, [this] { document_.BreakMerge(); });

    files_.OpenForMission();
    FreshBriefing();
}

BriefingEditor::~BriefingEditor()
{
    QApplication::instance()->removeEventFilter(this);
    // Controls report edits as they lose the focus while they are freed (the running-time
    // box, a tag cell being edited), after the document is gone.
    for (const QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void BriefingEditor::OpenBriefingEditor(ProgramParts& parts, MissionSaving& missionSaving, QWidget* parent)
{
    BriefingEditor window(parts, missionSaving, parent);
    window.exec();
}

void BriefingEditor::ConnectCommands()
{
    const std::pair<QToolButton*, void (BriefingEditor::*)()> commands[] = {
        {NewBrfBut, &BriefingEditor::NewBriefingFile},   {LoadBrfBut, &BriefingEditor::LoadBriefingFile},
        {SaveBrfBut, &BriefingEditor::SaveBriefingFile}, {SaveAsBrfBut, &BriefingEditor::SaveBriefingFileAs},
        {DeletePageBut, &BriefingEditor::DeletePage},    {DeleteInstrBut, &BriefingEditor::DeleteInstructionCommand},
        {DoneBut, &BriefingEditor::InsertDone},          {CancelBut, &BriefingEditor::InsertCancel},
    };
    for (const auto& [button, command] : commands)
        connect(button, &QToolButton::clicked, this, command);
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
    for (const auto& [button, code] : inserts)
        connect(button, &QToolButton::clicked, this, [this, code] { InsertCommand(code); });
}

// Ctrl+S saves the mission and then the briefing, Ctrl+A saves the mission under a new name
// (in a control being typed in it selects the text); the history keys step through the
// briefing's own history, whichever control has the focus.
bool BriefingEditor::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!key || !widget || widget->window() != this)
        return QDialog::eventFilter(watched, event);
    const auto* press = static_cast<QKeyEvent*>(event);
    const HistoryKey history = HistoryKeyOf(press);
    const bool control = (press->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    const bool save = control && (press->key() == Qt::Key_S || (press->key() == Qt::Key_A && !SelectsAllText(press)));
    if (history == HistoryKey::None && !save)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (history != HistoryKey::None) {
        StepThroughHistory(history == HistoryKey::Undo);
    } else if (press->key() == Qt::Key_S) {
        missionSaving_.SaveMission();
        SaveBriefingFile();
    } else {
        missionSaving_.SaveMissionAs();
    }
    return true;
}

void BriefingEditor::reject()
{
    if (insertMode_ != InsertMode::None)
        InsertCancel();
    else
        close();
}

void BriefingEditor::closeEvent(QCloseEvent* event)
{
    playback_->Pause();
    FollowPlayback();
    if (insertMode_ != InsertMode::None)
        InsertCancel();
    // A drag still held ends as its step, so the question sees it.
    if (dragged_ != Dragged::None) {
        dragged_ = Dragged::None;
        document_.Commit();
    }
    if (!files_.MayClose()) {
        event->ignore();
        ShowCaption();
        return;
    }
    event->accept();
}

// Showing

void BriefingEditor::FreshBriefing()
{
    xSnap_ = ySnap_ = FreshSnapStep;
    ShowIndex(XSnapBox, -1);
    ShowIndex(YSnapBox, -1);
    currentText_ = 1;
    ShowBriefing();
    PreviewPageShown();
}

void BriefingEditor::ShowBriefing()
{
    RebuildTitles();
    ShowMapFGs();
    ShowStrings();
    ShowTextEditor();
    ShowSettings();
    ShowPage();
}

void BriefingEditor::RebuildTitles()
{
    titles_ = FGTitles(document_.Content().MapFGs, craftList_);
    MapFGRows->Rebuild();
    ShowAutoBriefChoices();
}

std::vector<std::string> BriefingEditor::TextListForms() const
{
    std::vector<std::string> texts;
    for (const BriefingText& text : document_.Content().Texts)
        texts.push_back(TextListForm(text));
    return texts;
}

std::vector<std::string> BriefingEditor::TextChoices() const { return NumberedChoices(TextListForms(), 1); }

std::vector<std::string> BriefingEditor::TagChoices() const { return NumberedChoices(document_.Content().Tags, 0); }

std::vector<std::string> BriefingEditor::FGChoices() const { return NumberedChoices(titles_, 0); }

void BriefingEditor::ShowCaption()
{
    setWindowTitle(QtPrompts::MessageText(BriefingCaption(document_.Name())));
    FollowDocument();
}

void BriefingEditor::FollowDocument()
{
    const auto show = [](QToolButton* button, const char* verb, bool can, const std::string& label) {
        button->setEnabled(can);
        button->setToolTip(QString::fromLatin1(verb) + (can ? QStringLiteral(" ") + ToQt(label) : QString()));
    };
    show(UndoBrfBut, "Undo", document_.CanUndo(), document_.UndoLabel());
    show(RedoBrfBut, "Redo", document_.CanRedo(), document_.RedoLabel());
    FollowPlayback();
}

void BriefingEditor::ShowPage()
{
    const BriefingContent& content = document_.Content();
    const std::size_t current = document_.CurrentPage();
    if (current >= content.Pages.size())
        return;
    const BriefingPage& page = content.Pages[current];
    RunTimeEdit->setText(ToQt(SecondsText(page.RunningTime)));
    CheckById(PageTypeButtons, page.PageType);
    SetItems(CoordSetBox, Numbered(CoordSetChoices(document_)), page.CoordSet);
    const bool fullText = FullTextPageShown();
    MapArea->setVisible(!fullText);
    FullPageBox->setVisible(fullText);
    ShowInsertControls(insertMode_);
    PageBox->setText(QStringLiteral("  Page %1 of %2").arg(current + 1).arg(content.Pages.size()));
    ShowInstructionList();
    ShowCaption();
}

void BriefingEditor::ShowInstructionList()
{
    const QSignalBlocker blocker(InstrList);
    const std::vector<BriefingInstruction>& instructions = document_.Instructions();
    InstrList->clear();
    for (const BriefingInstruction& instruction : instructions)
        InstrList->addItem(ToQt(DisplayLine(instruction, document_.Content(), titles_)));
    const int row = document_.SelectedInstruction();
    if (ValidRow(row, InstrList->count())) {
        InstrList->setCurrentRow(row);
        InstrList->scrollToItem(InstrList->item(row));
    }
    ShowInstruction();
}

const BriefingInstruction* BriefingEditor::SelectedInstruction() const
{
    const int row = document_.SelectedInstruction();
    const std::vector<BriefingInstruction>& instructions = document_.Instructions();
    return RowAt(instructions, row);
}

bool BriefingEditor::FullTextPageShown() const
{
    constexpr std::uint16_t FullTextPage = 1;
    const std::vector<BriefingPage>& pages = document_.Content().Pages;
    return document_.CurrentPage() < pages.size() && pages[document_.CurrentPage()].PageType == FullTextPage;
}

std::uint16_t BriefingEditor::Increment() const
{
    const int index = IncrementBox->currentIndex();
    const std::uint16_t* ticks = RowAt(IncrementTicks, index);
    return ticks ? *ticks : IncrementTicks[2];
}

void BriefingEditor::ShowInstruction()
{
    const BriefingInstruction* instruction = SelectedInstruction();
    CurrentGroup->setEnabled(instruction != nullptr);
    if (!instruction)
        return;
    const bool endMarker = instruction->Code == EndMarkerCode;
    {
        const QSignalBlocker blocker(TimeSpin);
        TimeSpin->setSingleStep(Increment());
        TimeSpin->setValue(instruction->Time);
    }
    TimeSpin->setEnabled(!endMarker);
    InstrBox->setEnabled(!endMarker);
    TimeLabel->setVisible(!endMarker);
    TimeLabel->setText(QStringLiteral("Time (") + ToQt(SecondsText(instruction->Time)) + QStringLiteral(" sec)"));
    ShowIndex(InstrBox, instruction->Code);
    {
        const QSignalBlocker xBlocker(XEdit);
        const QSignalBlocker yBlocker(YEdit);
        XEdit->setText(QString::number(instruction->X));
        YEdit->setText(QString::number(instruction->Y));
    }
    ShowParameters(*instruction);
}

void BriefingEditor::ShowParameters(const BriefingInstruction& instruction)
{
    const std::uint16_t code = instruction.Code;
    bool choice = true;
    bool x = false;
    bool y = false;
    QString label;
    if (code == TitleTextCode || code == BriefingTextCode) {
        SetItems(ParamBox, TextChoices(), instruction.Arg - 1);
    } else if (code == MoveMapCode) {
        SetItems(ParamBox, FGChoices(), -1);
        x = y = true;
    } else if (code == ZoomMapCode) {
        std::vector<std::string> presets;
        for (const ZoomPreset& preset : ZoomPresets)
            presets.emplace_back(preset.Text);
        SetItems(ParamBox, presets, 0);
        x = true;
    } else if (code >= FirstBoxCode && code <= LastBoxCode) {
        SetItems(ParamBox, FGChoices(), instruction.Arg);
    } else if (code >= FirstTagCode && code <= LastTagCode) {
        SetItems(ParamBox, TagChoices(), instruction.Arg);
        x = y = true;
    } else {
        choice = false;
    }
    ParamLabel->setText(ToQt(InstructionOf(code).Label));
    ParamBox->setVisible(choice);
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
        for (std::size_t tag = 0; tag < TagCount; ++tag)
            TagGrid->item(static_cast<int>(tag), 1)->setText(ToQt(content.Tags[tag]));
    }
    const QSignalBlocker blocker(TextList);
    TextList->clear();
    for (const std::string& text : TextListForms())
        TextList->addItem(ToQt(text));
    TextList->setCurrentRow(currentText_ - 1);
}

void BriefingEditor::ShowTextEditor()
{
    const QSignalBlocker blocker(TextEditor);
    TextNumberLabel->setText(QStringLiteral("Editing Briefing Text #") + QString::number(currentText_));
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
    ShowIndex(ShipBox, fg ? fg->ShipType : -1);
    ShowIndex(IFFBox, fg ? fg->IFF : -1);
    // The name as stored, the cursor where the typing left it.
    const QString name = fg ? ToQt(fg->Name.text()) : QString();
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
    ShowIndex(TextLinesBox, TextLines(content) - 1);
    const QSignalBlocker blocker(LowResChk);
    LowResChk->setChecked(parts_.BriefingLowResMap);
}

// File commands

void BriefingEditor::NewBriefingFile()
{
    if (files_.New())
        FreshBriefing();
    ShowCaption();
}

void BriefingEditor::LoadBriefingFile()
{
    playback_->Pause();
    FollowPlayback();
    if (files_.Load())
        FreshBriefing();
    ShowCaption();
}

void BriefingEditor::SaveBriefingFile()
{
    files_.Save();
    ShowCaption();
}

void BriefingEditor::SaveBriefingFileAs()
{
    playback_->Pause();
    FollowPlayback();
    files_.SaveAs();
    ShowCaption();
}

// Page commands

void BriefingEditor::StepPage(int step)
{
    const std::size_t pages = document_.Content().Pages.size();
    if (pages == 0)
        return;
    const std::size_t current = document_.CurrentPage();
    document_.ShowPage(step < 0 ? (current + pages - 1) % pages : (current + 1) % pages);
    ShowPage();
    PreviewPageShown();
}

void BriefingEditor::AddPage(bool hint)
{
    if (hint)
        AddHintPage(document_);
    else
        AddNewPage(document_);
    ShowPage();
    PreviewPageShown();
}

void BriefingEditor::DeletePage()
{
    if (!DeleteCurrentPage(document_, parts_.UserPrompts))
        return;
    ShowPage();
    PreviewPageShown();
}

void BriefingEditor::StepThroughHistory(bool undo)
{
    if (insertMode_ != InsertMode::None)
        return;
    if (undo ? document_.Undo() : document_.Redo()) {
        ShowBriefing();
        PreviewPageShown();
    }
    FollowDocument();
}

} // namespace norvik
