// The briefing editor's preview: the playback driven by the timer, the painted map, the
// player buttons, the view of the insert modes and the mouse editing of the map.
#include "briefing/BriefingEditor.h"

#include "app/ProgramParts.h"
#include "briefing/BriefingIcons.h"
#include "briefing/BriefingInserts.h"
#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingPageEdits.h"
#include "briefing/BriefingPlayback.h"
#include "briefing/BriefingTexts.h"
#include "briefing/BriefingTransform.h"
#include "briefing/BriefingView.h"
#include "widgets/Latin1Text.h"
#include "widgets/QtCanvas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace norvik {

namespace {

// The point size depends on the map mode, so a change of mode has to set this font anew on both
// canvases, as ShowViewOptions does.
QFont PictureFont(bool lowRes) { return QFont(QStringLiteral("MS Sans Serif"), BriefingTextPointSize(lowRes)); }

QSize ScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the window lays out as on a wide one.
    return screen ? screen->size() : QSize(1280, 1024);
}

// A 640 by 480 screen has no room for the doubled map.
constexpr int SmallScreenWidth = 640;

// Highlighted words stand out from both the yellow title and the white text on navy.
constexpr QColor HighlightColour(0, 255, 255);

// A shown text as rich text: its highlighted runs in the highlight colour, the line break
// of the box's form as a break, spaces kept.
QString RichText(const ShownText& shown, const QString& lineBreak)
{
    QString html = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    for (const TextRun& run : HighlightRuns(shown)) {
        // Escaping comes before the break replacement; the other way round, the inserted break
        // would itself be escaped and appear as text.
        QString chars = ToQt(run.Chars).toHtmlEscaped();
        // The title passes an empty break. It must not reach replace, because an empty search
        // string matches at every position.
        if (!lineBreak.isEmpty())
            chars.replace(lineBreak, QStringLiteral("<br>"));
        // Both values go into one arg call, which fills them in a single pass, so a "%1" typed in
        // a briefing text is not taken for a placeholder.
        if (run.Highlighted)
            html += QStringLiteral("<span style=\"color:%1\">%2</span>").arg(HighlightColour.name(), chars);
        else
            html += chars;
    }
    return html + QStringLiteral("</span>");
}

} // namespace

// Builds the drawing chain once. The order matters: view_ is handed the background canvas and the
// doubled icons, playback_ needs screenScale_, and ShowViewOptions at the end uses both canvases
// and the view.
void BriefingEditor::BuildPreview()
{
    const QSize screen = ScreenSize();
    screenScale_ = ScreenScaleFor(screen.width(), screen.height());
    if (screen.width() <= SmallScreenWidth)
        LowResChk->hide();
    doubledIcons_ = std::make_unique<QtCanvas>(parts_.Icons.Width() * 2, parts_.Icons.Height() * 2);
    DoubleIconSheet(parts_.Icons, *doubledIcons_);
    // Both canvases take the size the preview area has at this moment, so the area must be laid
    // out before this runs.
    const QSize area = PreviewArea->size();
    background_ = std::make_unique<QtCanvas>(area.width(), area.height());
    frame_ = std::make_unique<QtCanvas>(area.width(), area.height());
    view_ = std::make_unique<BriefingView>(*background_, IconSheets{parts_.Icons, *doubledIcons_});
    playback_ = std::make_unique<BriefingPlayback>(document_, screenScale_);
    PreviewTimer = new QTimer(this);
    PreviewTimer->setObjectName(QStringLiteral("PreviewTimer"));
    PreviewTimer->setInterval(PreviewTimerMilliseconds);
    // The paint box pulls its picture: update() on it only schedules a paint, and the frame is
    // composed when the box asks through this callback.
    PreviewArea->SetFrame([this](qreal ratio) -> const QImage& { return ComposeFrame(ratio); });
    PreviewArea->SetPointerHandler(
        [this](BriefingPaintBox::Pointer pointer, QPoint at) { PreviewPointer(pointer, at); });
    ShowViewOptions();
}

// Each player command is followed by FollowPlayback, since the playback object does not touch the
// widgets or the timer itself.
void BriefingEditor::ConnectPreview()
{
    connect(PreviewTimer, &QTimer::timeout, this, [this] {
        playback_->Step();
        FollowPlayback();
    });
    const std::pair<QToolButton*, void (BriefingPlayback::*)()> buttons[] = {
        {PauseBut, &BriefingPlayback::Pause},
        {RewindStopBut, &BriefingPlayback::RewindAndStop},
        {RewindPlayBut, &BriefingPlayback::RewindAndPlay},
        {StepBut, &BriefingPlayback::AdvanceTenth},
        {NextInstrBut, &BriefingPlayback::AdvanceToNextInstruction},
        {FFBut, &BriefingPlayback::FastForward},
    };
    // The command is copied into each lambda, because the button table is a local that is gone by
    // the time a button is clicked.
    for (const auto& [button, command] : buttons)
        connect(button, &QToolButton::clicked, this, [this, command = command] {
            ((*playback_).*command)();
            FollowPlayback();
        });
    connect(PlayBut, &QToolButton::clicked, this, [this] {
        const std::string runningTime = FromQt(RunTimeEdit->text());
        // The message takes the focus from the box while it is open: the box must not say
        // it again.
        runningTimeErrorShown_ = !RunningTimeTicks(runningTime);
        playback_->Play(runningTime, parts_.UserPrompts);
        FollowPlayback();
    });
    // clicked reports only the user's clicks, so setting a check box from code does not come
    // through here.
    connect(ShowNamesChk, &QCheckBox::clicked, this, &BriefingEditor::ShowViewOptions);
    // The choice is stored in the shared parts first, because ShowViewOptions reads it back from
    // there and not from the check box.
    connect(LowResChk, &QCheckBox::clicked, this, [this](bool checked) {
        parts_.BriefingLowResMap = checked;
        ShowViewOptions();
    });
    connect(BrfPages, &QTabWidget::currentChanged, this, &BriefingEditor::TabChosen);
    // valueChanged also fires when code sets a value, which is why ShowInsertControls blocks the
    // signals of the bars while it fills them.
    connect(HorzBar, &QScrollBar::valueChanged, this, &BriefingEditor::ViewBarsMoved);
    connect(VertBar, &QScrollBar::valueChanged, this, &BriefingEditor::ViewBarsMoved);
    connect(ZoomBar, &QSlider::valueChanged, this, &BriefingEditor::ZoomBarMoved);
}

// Brings fonts and options in line with the check boxes. The background is drawn again as well,
// since the canvas it is kept on has just got its new font.
void BriefingEditor::ShowViewOptions()
{
    const bool lowRes = parts_.BriefingLowResMap;
    background_->SetFont(PictureFont(lowRes));
    frame_->SetFont(PictureFont(lowRes));
    view_->SetOptions({screenScale_, ShowNamesChk->isChecked(), lowRes});
    RedrawPreview(true);
}

// Carries the playback's state to the labels, text boxes, selection, timer and map. Call it after
// anything that changes the playback; without it the timer would not start or stop and the labels
// would stay behind.
void BriefingEditor::FollowPlayback()
{
    // The playback catches up with the document first, so the texts read below belong to its
    // present content.
    playback_->FollowDocument();
    PlayTimeLabel->setText(ToQt(playback_->TimeText()));
    InstrNumLabel->setText(ToQt(playback_->InstructionNumberText()));
    InstrNameLabel->setText(ToQt(playback_->InstructionNameText()));
    TitleBox->setText(RichText(playback_->ShownTitle(), QString()));
    // The game breaks the line where a text has a "$".
    TextBox->setText(RichText(playback_->ShownMapText(), QStringLiteral("$")));
    // Set only when it changes, so the box keeps its scroll position while the page plays.
    const QString fullPage = RichText(playback_->ShownFullPage(), QStringLiteral("\r\n"));
    if (fullPage != shownFullPage_) {
        shownFullPage_ = fullPage;
        FullPageBox->setHtml(fullPage);
    }
    // Only a selection that the playback reports moves the document's selected row; otherwise the
    // user's own choice stays.
    if (const std::optional<int> row = playback_->TakeSelection())
        document_.SelectInstruction(*row);
    // The timer is touched only when its state differs from the playback's. Calling start() on a
    // running QTimer begins its interval again, and this method also runs from the timer's own
    // tick.
    if (playback_->Running() != PreviewTimer->isActive()) {
        if (playback_->Running())
            PreviewTimer->start();
        else
            PreviewTimer->stop();
    }
    if (playback_->TakeRedraw())
        PreviewArea->update();
}

// Used when a page comes into view. The final update is unconditional, because FollowPlayback asks
// for one only when the playback reports a change; Qt merges repeated requests into one paint.
void BriefingEditor::PreviewPageShown()
{
    playback_->PageShown();
    view_->InvalidateBackground();
    FollowPlayback();
    PreviewArea->update();
}

// Pass true when something drawn on the kept background has changed, such as a map flight group's
// place or the fonts; false composes the frame again without discarding the background.
void BriefingEditor::RedrawPreview(bool mapFGsChanged)
{
    if (mapFGsChanged)
        view_->InvalidateBackground();
    PreviewArea->update();
}

// Draws the present scene into frame_ and returns that canvas's own image, so the reference shows
// whatever the next call composes.
const QImage& BriefingEditor::ComposeFrame(qreal ratio)
{
    // The ratio changes when the window goes to a screen with another scaling. Both canvases must
    // share it, and the background drawn at the old ratio is of no more use.
    if (frame_->PixelRatio() != ratio) {
        background_->SetPixelRatio(ratio);
        frame_->SetPixelRatio(ratio);
        view_->InvalidateBackground();
    }
    view_->Compose(*frame_, playback_->Scene());
    return frame_->Image();
}

// Leaving the preview pauses it, so it does not play on behind another tab.
void BriefingEditor::TabChosen(int tab)
{
    if (tab == PreviewTab) {
        RedrawPreview(false);
        return;
    }
    playback_->Pause();
    FollowPlayback();
    if (tab == PageTab) {
        // Next may lie one past the last instruction. With 8 instructions a Next of 8 selects row
        // 7; an empty page gives an upper bound of 0 instead of -1, which keeps the clamp's limits
        // in order.
        const int next =
            std::clamp(playback_->Next(), 0, std::max(0, static_cast<int>(document_.Instructions().size()) - 1));
        document_.SelectInstruction(next);
    }
}

// Inserting on the preview

void BriefingEditor::SaveView()
{
    // Pausing first keeps a timer tick from moving the picture on while the insert controls are in
    // use.
    playback_->Pause();
    FollowPlayback();
    savedView_ = playback_->Picture();
    savedNext_ = playback_->Next();
}

// Puts back what SaveView kept, so it needs an earlier SaveView. Picture and next instruction go
// back together, as playing on from a mismatched pair would show the wrong state.
void BriefingEditor::RestoreView()
{
    playback_->SetPicture(savedView_);
    playback_->SetNext(savedNext_);
    RedrawPreview(true);
    FollowPlayback();
}

// Shows the widgets that belong to the mode and fills the bars from the present picture. The title
// and running time depend on the mode alone; the map's text, buttons and position labels also give
// way to a full text page.
void BriefingEditor::ShowInsertControls(InsertMode mode)
{
    const bool normal = mode == InsertMode::None;
    const bool fullText = FullTextPageShown(document_);
    for (QWidget* widget : {static_cast<QWidget*>(TitleBox), static_cast<QWidget*>(RunTimeArea)})
        widget->setVisible(normal);
    for (QWidget* widget : {static_cast<QWidget*>(TextBox), PlayerButtons, static_cast<QWidget*>(PlayTimeLabel),
                            static_cast<QWidget*>(InstrNumLabel), static_cast<QWidget*>(InstrNameLabel),
                            static_cast<QWidget*>(MouseXLabel), static_cast<QWidget*>(MouseYLabel)})
        widget->setVisible(normal && !fullText);
    const PlaybackPicture& picture = playback_->Picture();
    // The bars hold the negated pan: a pan of -30 puts the bar at 30. Signals are blocked because
    // setting the first bar would run ViewBarsMoved, which would store the second bar's old value
    // as the pan.
    if (mode == InsertMode::MoveMap) {
        const QSignalBlocker horizontal(HorzBar);
        const QSignalBlocker vertical(VertBar);
        HorzBar->setValue(-picture.Pan.X);
        VertBar->setValue(-picture.Pan.Y);
    }
    HorzBar->setVisible(mode == InsertMode::MoveMap);
    VertBar->setVisible(mode == InsertMode::MoveMap);
    // With its signal blocked the slider does not run ZoomBarMoved, so the label is written here.
    if (mode == InsertMode::Zoom) {
        const QSignalBlocker blocker(ZoomBar);
        ZoomBar->setValue(picture.Zoom);
        ZoomLabel->setText(QStringLiteral("Zoom: ") + QString::number(picture.Zoom));
    }
    ZoomBar->setVisible(mode == InsertMode::Zoom);
    ZoomLabel->setVisible(mode == InsertMode::Zoom);
}

void BriefingEditor::ViewBarsMoved()
{
    // Works on a copy, so that the zoom and the rest of the picture are kept when it is set back
    // with the new pan.
    PlaybackPicture picture = playback_->Picture();
    picture.Pan = {-HorzBar->value(), -VertBar->value()};
    playback_->SetPicture(picture);
    RedrawPreview(false);
}

void BriefingEditor::ZoomBarMoved(int zoom)
{
    ZoomLabel->setText(QStringLiteral("Zoom: ") + QString::number(zoom));
    playback_->ShowZoom(zoom);
    RedrawPreview(false);
}

// The view an insert would record: the present picture with the bars' values put in. Every mode
// other than Zoom takes the pan from the scroll bars.
PlaybackPicture BriefingEditor::InsertedView() const
{
    PlaybackPicture view = playback_->Picture();
    if (insertMode_ == InsertMode::Zoom)
        view.Zoom = ZoomBar->value();
    else
        view.Pan = {-HorzBar->value(), -VertBar->value()};
    return view;
}

// The mouse on the map

Point BriefingEditor::PreviewCentre() const { return PaintCentre(PreviewArea->width(), PreviewArea->height()); }

// Turns mouse events into tag placing or dragging. A drag runs from Press through Move to Release,
// with dragged_ holding what was caught in between.
void BriefingEditor::PreviewPointer(BriefingPaintBox::Pointer pointer, QPoint at)
{
    const std::size_t pageIndex = document_.CurrentPage();
    if (pageIndex >= document_.Content().Pages.size())
        return;
    const std::size_t coordSet = document_.Content().Pages[pageIndex].CoordSet;
    const MapPoint point = PreviewMapPoint(playback_->Picture(), PreviewCentre(), {at.x(), at.y()}, screenScale_);
    // In tag mode a press places the tag; moves and releases are swallowed so they cannot begin or
    // end a drag.
    if (insertMode_ == InsertMode::Tag) {
        if (pointer == BriefingPaintBox::Pointer::Press)
            PlaceTag(point);
        return;
    }
    if (insertMode_ != InsertMode::None || playback_->Running())
        return;
    const MapPoint snapped{Snap(point.X, xSnap_), Snap(point.Y, ySnap_)};
    // Map units are divided by the screen scale for display, so a value of half the scale reads
    // 0.50.
    const auto shown = [this](const char* axis, int value) {
        return QString::fromLatin1(axis) + QString::number(value / static_cast<double>(screenScale_), 'f', 2);
    };
    switch (pointer) {
    case BriefingPaintBox::Pointer::Press:
        // The press passes the raw pixel position, while the moves use the snapped map point: what
        // is hit depends on the exact place, where it lands on the grid.
        dragged_ =
            BeginMapDrag(document_, playback_->Picture(), coordSet, PreviewCentre(), {at.x(), at.y()}, screenScale_);
        return;
    case BriefingPaintBox::Pointer::Move:
        MouseXLabel->setText(shown("X = ", snapped.X));
        MouseYLabel->setText(shown("Y = ", snapped.Y));
        // Dragging a map flight group changes the background; other held things need only a new
        // frame.
        if (dragged_) {
            DragTo(document_, *dragged_, coordSet, snapped);
            RedrawPreview(dragged_->What == MapDrag::Held::MapFG);
        }
        return;
    case BriefingPaintBox::Pointer::Release:
        // A press that caught nothing has no edit to finish, so its release must not commit.
        if (!dragged_)
            return;
        dragged_.reset();
        document_.Commit();
        return;
    }
}

// The namespace is spelled out because this member hides the free function of the same name. The
// playback is then told the row the document has selected after the placing.
void BriefingEditor::PlaceTag(MapPoint point)
{
    norvik::PlaceTag(document_, point, InsertChoice->currentIndex());
    playback_->ShowPlacedTag(static_cast<std::size_t>(document_.SelectedInstruction()));
    RedrawPreview(false);
}

} // namespace norvik
