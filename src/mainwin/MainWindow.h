#pragma once

#include "model/PropertyEdits.h"
#include "seams/MissionViews.h"

#include <QMainWindow>

#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace norvik {

class CoreRows;
class GameRunner;
class ProblemsPanel;
struct ProgramParts;

// The main window: the mission's flight groups and objects as two lists in side colours,
// the shared property controls of the current item, the mission page and the tool bar.
// Its first paint starts the start-up, its close the shut-down. It edits through the
// mission's document and shows what every step changed, whichever window made it.
class MainWindow : public QMainWindow, public MissionViews {
    Q_OBJECT
public:
    MainWindow(ProgramParts& parts, std::optional<std::string> commandLineFile, QWidget* parent = nullptr);
    ~MainWindow() override;

    void ShowChange(const MissionChange& change) override;

    void RebuildFGList(bool namesChanged);
    void RebuildObjectList();
    void ShowFGRows(const std::vector<std::size_t>& rows, bool namesChanged);
    void ShowObjectRows(const std::vector<std::size_t>& rows);
    void ShowCurrentFG();
    void ShowCurrentObject();
    void UpdateStatusLabels();
    // The whole mission after a read or New Mission: lists, mission page, flight group 0.
    void ShowMission();

    bool StartUpDone() const { return startUpDone_; }

signals:
    void StartUpFinished();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The lists' keys.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout
    void BuildToolBar();
    QWidget* BuildFGsPage();
    QWidget* BuildMissionPage();
    QWidget* BuildFlightGroupBox();
    QWidget* BuildCraftBox();
    QWidget* BuildOrderBox();
    QWidget* BuildArrivalBox();
    QWidget* BuildCargoBox();
    QWidget* BuildWaypointArea();
    QWidget* BuildListsArea();

    // Showing
    void ShipListClick();
    void ObjectListClick();
    // The list's selection or current row changed: the core follows it.
    void FollowList(QListView* list);
    void ShowFGOnlyControls(bool visible);
    void SetNameBox(const std::vector<std::string>& suggestions, int maxLength);
    void SwitchToFGMode();
    void SwitchToObjectMode();
    // The controls, lists and selection as the model's mode, rows and current item stand.
    void ShowPlace();
    void ShowCurrentItem();
    void MirrorSelection(QListView* list, const RowSelection& rows, int current);
    void ShowHistory();
    void ShowFGChoosers();
    void ShowWaypoints(const FlightGroup& fg);
    void ShowSpecialCraft(const FlightGroup& fg);
    void ShowObjective(int winCond);
    void RecolourCurrent();
    void ShowNoItem();
    const FlightGroup* CurrentFGRecord() const;
    const MissionObject* CurrentObjectRecord() const;
    void ShowTitle();
    void SetGridRows(int rows);
    void ShowMissionPage();
    void ShowCurrentNumber();

    // Editing
    // The drop-down lists and the field each of them edits and shows.
    std::vector<std::pair<QComboBox*, FGChoice>> FGChoiceBoxes() const;
    std::vector<std::pair<QComboBox*, ObjectChoice>> ObjectChoiceBoxes() const;
    void ConnectEdits();
    void ConnectMissionPageEdits();
    void TypedCoordinate(int row, int column, const QString& text);
    void LeftCoordinateCell(int row, int column, const QString& text);

    // Commands
    void ConnectCommands();
    void OpenCommand();
    void SaveCommand();
    void SaveAsCommand();
    void NewMissionCommand();
    void NewFGCommand();
    void NewObjectCommand();
    void DeleteCommand();
    void CopyCommand();
    void PasteCommand();
    void MoveCommand(bool up);
    void UndoCommand();
    void RedoCommand();
    void ErrorCheckCommand();
    void PreferencesCommand();
    void MapCommand();
    void AboutCommand();
    void LibraryCommand();
    void BriefingCommand();
    void GrabIntoLibraryCommand();
    void FlyCommand();
    void ShowFlightRunning(bool running);
    void ConnectKeys();

    // Start-up: queued on the event loop after the window's first paint, so that the window
    // is on screen before a long read; once, because every dialog it opens activates this
    // window again when it closes.
    void BeginStartUp();
    void RunStartUp();
    void LaterActivation();

    ProgramParts& parts_;
    std::optional<std::string> commandLineFile_;
    bool startUpBegun_ = false;
    bool startUpDone_ = false;
    // The mode the shared controls are set up for.
    bool controlsInFGMode_ = false;
    // The actions of the window's keys.
    std::vector<QAction*> keyCommands_;
    // Starts the game for a flight and puts the slot back when it ends.
    GameRunner* flight_;

    // The lists read the model's rows; FGNameRows serves the four flight-group choosers.
    CoreRows* ShipRows;
    CoreRows* ObjectRows;
    CoreRows* FGNameRows;

    // Tool bar
    QToolButton* NewMissionBut;
    QToolButton* LoadBtn;
    QToolButton* SaveAsBtn;
    QToolButton* SaveBtn;
    QToolButton* UpBtn;
    QToolButton* DownBtn;
    QToolButton* NewFGBut;
    QToolButton* NewObBtn;
    QToolButton* DeleteBut;
    QToolButton* CopyBtn;
    QToolButton* PasteBtn;
    QToolButton* ErrBtn;
    QToolButton* PrefBut;
    QToolButton* MapBtn;
    QToolButton* BrfBtn;
    QToolButton* LibShowBut;
    QToolButton* GrabIntoLibraryBtn;
    QToolButton* AboutBtn;
    QToolButton* UndoBtn;
    QToolButton* RedoBtn;
    QToolButton* FlyBtn;

    QTabWidget* FGPages;
    // The lint's findings, beside the mission check.
    ProblemsPanel* Problems;
    // Page "FGs"
    QListView* ShipList;
    QListView* ObjectList;
    QCheckBox* PlayerChk;
    QLabel* PlayerPosLabel;
    QSpinBox* PlrPosSpin;
    QLabel* FGInfo;
    QLabel* TotalFGsLab;
    QLabel* TotalatStartLab;
    QGroupBox* FGGroup;
    QSpinBox* WaveSpin;
    QLabel* WavesLabel;
    QSpinBox* FGSizeSpin;
    QComboBox* ShipBox;
    QComboBox* ShipName;
    QGroupBox* HyperspaceFrame;
    QCheckBox* ArriveByHyperspaceChk;
    QCheckBox* DepartByHyperspaceChk;
    QLabel* MotherLabel;
    QComboBox* MotherBox;
    QComboBox* WinCondBox;
    QGroupBox* CraftGroup;
    QLabel* StatusLabel;
    QComboBox* StatusBox;
    QLabel* AILabel;
    QComboBox* AIBox;
    QComboBox* IFFBox;
    QLabel* ColorLabel;
    QComboBox* ColorBox;
    QComboBox* FormBox;
    QGroupBox* OrderGroup;
    QComboBox* OrderBox;
    QComboBox* Target1Box;
    QComboBox* Target2Box;
    QComboBox* Throttle;
    QGroupBox* ArrivalGroup;
    QSpinBox* ArrMinSpin;
    QSpinBox* ArrSecSpin;
    QComboBox* ArrIndexBox;
    QComboBox* ArrCondBox;
    QGroupBox* CargoGroup;
    QLineEdit* CargoEd;
    QLineEdit* SpecCargEd;
    QLabel* SpecCargoLabel;
    QSpinBox* SpecShpSpin;
    QTableWidget* WPGrid;
    QLabel* EnabledLabel;
    QListWidget* WPEnabledList;
    // Page "Mission"
    QLineEdit* Line1;
    QLineEdit* Line2;
    QLineEdit* Line3;
    QSpinBox* MissTime;
    QGroupBox* LocationGroup;
    QButtonGroup* LocationButtons;
    QGroupBox* OtherGroup;
    QButtonGroup* OtherButtons;
};

} // namespace norvik
