#pragma once

#include "briefing/BriefingDocument.h"
#include "briefing/BriefingFileCommands.h"
#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingMapEdits.h"
#include "briefing/BriefingPaintBox.h"
#include "briefing/BriefingRecovery.h"
#include "briefing/BriefingScene.h"
#include "seams/BriefingViews.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPlainTextEdit;
class QScrollBar;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QToolBar;
class QTimer;
class QToolButton;

namespace norvik {

class BriefingPlayback;
class BriefingView;
class QtCanvas;
class TypingRunEnder;
class CoreRows;
class MissionSaving;
struct ProgramParts;

// The briefing editor: one briefing document of the open mission, edited through four
// tabs (the preview, the current page's instructions, the tags and texts, the map flight
// groups and settings), with its own undo history. Every control fills from the document
// and every user edit is one step of it; the editor shows again what the document's
// change notice names, whichever handler made the step.
class BriefingEditor : public QDialog, private BriefingViews {
    Q_OBJECT
public:
    // Reads the briefing of the open mission, or makes a new one.
    BriefingEditor(ProgramParts& parts, MissionSaving& missionSaving, QWidget* parent = nullptr);
    ~BriefingEditor() override;

    // Creates the window, shows it modally and frees it.
    static void OpenBriefingEditor(ProgramParts& parts, MissionSaving& missionSaving, QWidget* parent);

    const BriefingDocument& Document() const { return document_; }

protected:
    // Escape cancels an insert; otherwise it closes the window as its close button does,
    // with the save question.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    static constexpr int PreviewTab = 0;
    static constexpr int PageTab = 1;

    // Layout
    void BuildToolBar(QToolBar* bar);
    QWidget* BuildPreviewTab();
    QWidget* BuildPageTab();
    QWidget* BuildStringsTab();
    QWidget* BuildSetupTab();
    QWidget* BuildAutoBriefTab();
    void MakeBriefing();
    void ShowAutoBriefChoices();
    void ConnectCommands();
    void ConnectKeys();
    void ConnectPageEdits();
    void ConnectStringEdits();
    void ConnectSetupEdits();

    // What a step, an undo, a redo, a cancelled gesture, a read or a changed place changed.
    void ShowChange(const BriefingChange& change) override;
    // Showing: the whole briefing after a read or New; a page; a row.
    void ShowBriefing();
    void ShowPage();
    void ShowInstructionList();
    void ShowInstruction();
    void ShowParameters(const BriefingInstruction& instruction);
    void ShowStrings();
    void ShowTextEditor();
    void ShowMapFGs();
    void ShowSelectedMapFG();
    void ShowSettings();
    // The selected instruction and map flight group.
    void ShowPlace();
    // An edit the document refused tells no view: the control it came from shows the
    // document again.
    void EditOrShowBack(const std::function<void()>& edit, void (BriefingEditor::*show)());
    void ShowCaption();
    // The history buttons and the preview follow the document.
    void FollowDocument();
    void RebuildTitles();
    const BriefingInstruction* SelectedInstruction() const;
    std::uint16_t Increment() const;

    // Commands
    void NewBriefingFile();
    void LoadBriefingFile();
    void SaveBriefingFile();
    void SaveBriefingFileAs();
    // After a read or New: the fresh state, then everything shown.
    void FreshBriefing();
    void StepPage(int step);
    void AddPage(bool hint);
    void DeletePage();
    void StepThroughHistory(bool undo);
    void MoveInstructionCommand(bool up);
    void DeleteInstructionCommand();
    void InsertCommand(std::uint16_t code);
    void CoordinateTyped(bool isX, const QString& text);
    void Retime(int newTime);
    // The running-time box into the page; a text that is not a number is reported only
    // when the typing is done.
    void StoreRunningTime(bool typingDone);
    // The text editor's typing stored as the current text; the editor shows what is
    // stored (characters outside Latin-1 as "?", typing cut to what a text holds).
    void TextTyped();
    // A line under the tabs that tells without a message box.
    void ShowNotice(const QString& notice);

    // Insert modes
    void StartInsertMode(const BriefingInstruction& instruction);
    void InsertDone();
    void InsertCancel();
    void EndInsertMode();
    void ShowInsertControls(InsertMode mode);

    // The preview: its pictures, the playback and the timer that only steps it.
    void BuildPreview();
    void ConnectPreview();
    // After every call into the playback and every step of the document: labels, text
    // boxes, the selected row, the timer and the picture follow it.
    void FollowPlayback();
    void PreviewPageShown();
    void RedrawPreview(bool mapFGsChanged);
    const QImage& ComposeFrame(qreal ratio);
    void ShowViewOptions();
    void TabChosen(int tab);
    // The view an insert starts from, kept for "Cancel"; the preview pauses first.
    void SaveView();
    void RestoreView();
    void ViewBarsMoved();
    void ZoomBarMoved(int zoom);
    // The view the zoom bar or the scroll bars of the open insert show.
    PlaybackPicture InsertedView() const;
    // The mouse on the preview map: drags, the tag placement and the position labels.
    void PreviewPointer(BriefingPaintBox::Pointer pointer, QPoint at);
    Point PreviewCentre() const;
    void PlaceTag(MapPoint point);

    ProgramParts& parts_;
    MissionSaving& missionSaving_;
    BriefingDocument document_;
    // The briefing's recovery copy, kept while the window holds it.
    std::unique_ptr<BriefingRecovery> recovery_;
    BriefingFileCommands files_;
    std::vector<std::string> craftList_;
    std::vector<std::string> titles_;
    int xSnap_ = 1;
    int ySnap_ = 1;
    int currentText_ = 1;
    InsertMode insertMode_ = InsertMode::None;
    int screenScale_;
    std::unique_ptr<QtCanvas> doubledIcons_;
    std::unique_ptr<QtCanvas> background_;
    std::unique_ptr<QtCanvas> frame_;
    std::unique_ptr<BriefingView> view_;
    std::unique_ptr<BriefingPlayback> playback_;
    std::unique_ptr<TypingRunEnder> typingRuns_;
    QTimer* PreviewTimer;
    // The running-time box's text, not a number, was reported since it was last edited.
    bool runningTimeErrorShown_ = false;
    // The control the user is typing in while its edit is made: the notice leaves its text
    // as typed.
    const QWidget* typingIn_ = nullptr;
    // The notices shown so far, so an edit can tell whether the document took it.
    std::uint64_t noticesShown_ = 0;
    // The page the preview last started: another page, or another kind of page, starts
    // again; another coordinate set draws the map again.
    struct ShownPage {
        std::size_t Index = 0;
        std::uint16_t PageType = 0;
        std::uint16_t CoordSet = 0;
    };
    ShownPage shownPage_;
    // The text editor's editor form as last shown or typed.
    std::string editorForm_;
    // The full-page box's rich text as last set.
    QString shownFullPage_;
    PlaybackPicture savedView_;
    int savedNext_ = 0;
    std::optional<MapDrag> dragged_;

    // Tool bar
    QToolButton* NewBrfBut;
    QToolButton* LoadBrfBut;
    QToolButton* SaveBrfBut;
    QToolButton* SaveAsBrfBut;
    QToolButton* PrevPageBut;
    QLineEdit* PageBox;
    QToolButton* NextPageBut;
    QToolButton* InsTitleBut;
    QToolButton* InsClickBut;
    QToolButton* InsMoveBut;
    QToolButton* InsZoomBut;
    QToolButton* InsTextBut;
    QToolButton* InsClearTextBut;
    QToolButton* InsBoxBut;
    QToolButton* InsClearBoxesBut;
    QToolButton* InsTagBut;
    QToolButton* InsClearTagsBut;
    QToolButton* UndoBrfBut;
    QToolButton* RedoBrfBut;
    QToolBar* BrfToolBar;

    QTabWidget* BrfPages;
    // Tab "WYSIWYG"
    QLabel* TitleBox;
    QWidget* MapArea;
    BriefingPaintBox* PreviewArea;
    QScrollBar* HorzBar;
    QScrollBar* VertBar;
    QLabel* TextBox;
    QTextEdit* FullPageBox;
    QSlider* ZoomBar;
    QLabel* ZoomLabel;
    QWidget* PlayerButtons;
    QToolButton* PlayBut;
    QToolButton* PauseBut;
    QToolButton* RewindStopBut;
    QToolButton* RewindPlayBut;
    QToolButton* StepBut;
    QToolButton* NextInstrBut;
    QToolButton* FFBut;
    QLabel* PlayTimeLabel;
    QLabel* InstrNumLabel;
    QLabel* InstrNameLabel;
    QComboBox* XSnapBox;
    QComboBox* YSnapBox;
    QComboBox* CoordSetBox;
    QWidget* RunTimeArea;
    QLineEdit* RunTimeEdit;
    QCheckBox* LowResChk;
    QCheckBox* ShowNamesChk;
    QLabel* MouseXLabel;
    QLabel* MouseYLabel;
    QGroupBox* InsertGroup;
    QLabel* InsertCaption;
    QComboBox* InsertChoice;
    QToolButton* DoneBut;
    QToolButton* CancelBut;
    // Tab "Page"
    QListWidget* InstrList;
    QToolButton* InstrUpBut;
    QToolButton* InstrDownBut;
    QToolButton* DeleteInstrBut;
    QGroupBox* CurrentGroup;
    QSpinBox* TimeSpin;
    QLabel* TimeLabel;
    QComboBox* InstrBox;
    QLabel* ParamLabel;
    QComboBox* ParamBox;
    QLabel* XLabel;
    QLineEdit* XEdit;
    QLabel* YLabel;
    QLineEdit* YEdit;
    QComboBox* IncrementBox;
    QCheckBox* AdjustFollowingChk;
    QGroupBox* PageTypeGroup;
    QButtonGroup* PageTypeButtons;
    QToolButton* AddPageBut;
    QToolButton* AddHintPageBut;
    QToolButton* DeletePageBut;
    // Tab "Strings"
    QTableWidget* TagGrid;
    QLabel* TextNumberLabel;
    QPlainTextEdit* TextEditor;
    QListWidget* TextList;
    // Tab "Briefing Setup"
    CoreRows* MapFGRows;
    QListView* MapFGList;
    QToolButton* InheritBut;
    QToolButton* AddFGBut;
    QToolButton* FGUpBut;
    QToolButton* FGDownBut;
    QToolButton* DeleteFGBut;
    QComboBox* ShipBox;
    QLineEdit* NameEdit;
    QComboBox* IFFBox;
    QGroupBox* BackdropGroup;
    QButtonGroup* BackdropButtons;
    QComboBox* TextLinesBox;
    // Tab "Auto-Brief"
    QSpinBox* SecondsApartSpin;
    QCheckBox* BoxHighlightedChk;
    QComboBox* CentreFGBox;
    QComboBox* AutoZoomBox;
    QToolButton* MakeBriefingBut;
    QLabel* NoticeLabel;
};

} // namespace norvik
