#pragma once

#include "app/MapWindowLink.h"
#include "map/MapKeys.h"
#include "map/MapPainting.h"
#include "map/MapTool.h"
#include "seams/MissionViews.h"
#include "widgets/QtCanvas.h"

#include <QWidget>

#include <memory>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListView;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolButton;

namespace norvik {

class CoreRows;
class MapPaintBox;
struct ProgramParts;

// The flight-group map: the mission's groups and objects in one of three flat views, zoomed
// and scrolled, edited by dragging and placing. Created with the main window and kept for
// the whole run; closing it only hides it. It edits through the mission's document and shows
// what every step changed; its selection is the document's current item, which the main
// window shows too.
class MapWindow : public QWidget, public MissionViews, public MapWindowLink {
    Q_OBJECT
public:
    // mainWindow: brought to the front by "Back to Main edit window"; the map opens beside it.
    MapWindow(ProgramParts& parts, QWidget* mainWindow);
    ~MapWindow() override;

    void ShowChange(const MissionChange& change) override;

    void ShowMap() override;
    void ShowViewRule(ViewChangeRule rule) override;
    void CloseWithMainWindow() override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout
    void BuildControls();
    QWidget* BuildToolArea();
    QWidget* BuildMapArea();
    QWidget* BuildListPanel(QWidget* parent);
    QWidget* BuildOptionsPanel(QWidget* parent);
    // A speed button with its caption as text, or with a glyph.
    QToolButton* SpeedButton(const char* name, const char* hint, const char* caption, bool checkable);
    QToolButton* GlyphSpeedButton(const char* name, const char* glyph, const char* hint, bool checkable);
    void PlacePanels();

    // Connections
    void ConnectControls();
    void ConnectPaintBox();
    void ConnectKeys();

    // Painting
    void Redraw();
    void RedrawSelection();
    void RedrawWhenIdle();
    // The background of a drag: everything but the selection.
    void DrawBackBuffer();
    void MakeBuffers();
    void SetPaletteTeam(int team);
    void ReadSwitches();

    // View
    void SyncScrollBars();
    void SetZoomBar(int position);
    void ZoomBarChanged(int position);
    void ChangeView(int mapView);
    void PutViewDown(int mapView);
    void ViewRuleClicked(QToolButton* clicked);
    void CentreOnOrigin();
    void CentreOnSelFG();
    // Placing and deleting apply the "Curr FG only" rule, its centring included.
    void CentreWithCurrOnly();
    void ShowView();
    void PaintAreaResized();

    // Pointer
    void PaintBoxPressed(const PointerState& pointer);
    void PaintBoxDoubleClicked(const PointerState& pointer);
    void PaintBoxMoved(const PointerState& pointer);
    void PaintBoxReleased();
    void PaintBoxWheeled(QPointF at, int steps);
    void ZoomTimerTick();
    void ShowReadout(double px, double py);

    // Lists and filters
    void FollowFGList();
    void ListsFromVisibility();
    void FillLists();
    void ShowListSelection();
    void ShowSelectionBox();
    void MapListChanged();
    void SelectionBoxChosen(int index);
    void SideFilterClicked(int side, bool down);
    void AllClicked();
    void CurrOnlyClicked(bool down);
    void DeleteSelectedFG();

    // Keys
    void RunKeyAction(const MapKeyAction& action);

    // Life
    void PlaceBesideMainWindow();
    void KeepFrameOnScreen();
    void Activated();
    void FirstActivation();
    void ApplyDefaults();
    void Deactivated();
    void FocusWindowChanged();

    ProgramParts& parts_;
    QWidget* mainWindow_;
    MapViewState& view_;
    MapPaintState state_;
    MapPaintOptions options_;
    MapTool tool_;
    QtCanvas paletteStrip_;
    std::unique_ptr<QtCanvas> mapBuffer_;
    std::unique_ptr<QtCanvas> backBuffer_;
    // A frame is drawn in bands on several threads, then put together on the map buffer. The
    // bands, made after their threads, go before them.
    std::unique_ptr<BandThreads> bandThreads_;
    std::vector<std::unique_ptr<QtCanvas>> bands_;
    std::vector<Canvas*> bandCanvases_;
    MapPainter painter_;
    bool firstActivationDone_ = false;
    bool shownOnce_ = false;
    // A change or a frame came while the map was hidden.
    bool frameStale_ = false;
    // A frame waits for the event loop to be idle (RedrawWhenIdle).
    bool frameQueued_ = false;
    bool fillingLists_ = false;
    // While a key the map acted on goes on to the focused control.
    bool forwardingKey_ = false;
    // The history's keys, which wait for the map to be ready.
    std::vector<QAction*> historyKeys_;
    // A modal dialog of the map's own (a question, a message, a file dialog) is open: the
    // map is not left, so its return is no new activation.
    bool awayInDialog_ = false;
    CoreRows* MapListRows;

    // The controls, under their names.
    QFrame* MapFrame;
    MapPaintBox* MapPaintArea;
    QScrollBar* ZoomBar;
    QLabel* ZoomCaption;
    QLabel* ZoomValueLabel;
    QToolButton* ZoomInBut;
    QToolButton* ZoomOutBut;
    QToolButton* One16ZoomBut;
    QToolButton* Zoom400Btn;
    QScrollBar* XScroll;
    QScrollBar* YScroll;
    QToolButton* CentreMapBtn;
    QToolButton* CtrFGBtn;
    QToolButton* LockCtr;
    QToolButton* LockCurr;
    QToolButton* LockZero;
    QToolButton* XY;
    QToolButton* XZ;
    QToolButton* YZ;
    QGroupBox* XSnapRadios;
    QGroupBox* YSnapRadios;
    QButtonGroup* XSnapButtons;
    QButtonGroup* YSnapButtons;
    QLabel* XReadoutCaption;
    QLabel* YReadoutCaption;
    QToolButton* WPsOFF;
    QToolButton* AllWPs;
    QToolButton* CurrWPs;
    QToolButton* NamesOn;
    QToolButton* CurrOnly;
    QToolButton* LockBtn;
    QToolButton* LockX;
    QToolButton* LockY;
    QToolButton* ShowObs;
    QToolButton* PaletOn;
    QToolButton* TeamDownBtn;
    QToolButton* TeamUpBtn;
    QToolButton* BackToMainBtn;
    QToolButton* ShowFGList;
    QToolButton* ShowOptions;
    QToolButton* RebIFF;
    QToolButton* ImpIFF;
    QToolButton* BluIFF;
    QPushButton* AllIFF;
    QLabel* CurrentCaption;
    QComboBox* SelectionBox;
    QListView* MapList;
    QWidget* ListPanel;
    QWidget* OptionsPanel;
    QCheckBox* WPsOn;
    QCheckBox* ShowHyp;
    QCheckBox* ShowTime;
    QCheckBox* ShowDistances;
    QTimer* ZoomRepeatTimer;
};

} // namespace norvik
