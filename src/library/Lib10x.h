#pragma once

#include <QDialog>

#include <vector>

class QListView;
class QToolButton;

namespace norvik {

class CoreRows;
struct FGLibraryState;
struct MissionModel;
class LibraryCommands;

// The flight-group library window: the entries in side colours, the file commands, and
// the exchange of flight groups with the mission. The library outlives the window.
class TLibForm : public QDialog {
    Q_OBJECT
public:
    TLibForm(FGLibraryState& library, LibraryCommands& commands, MissionModel& model,
             std::vector<int> missionSelection, bool confirmDeletes, QWidget* parent = nullptr);

    // Creates the window, shows it modally and frees it.
    static void OpenLibraryWindow(FGLibraryState& library, LibraryCommands& commands, MissionModel& model,
                                  std::vector<int> missionSelection, bool confirmDeletes, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillList(int rowToSelect);
    void ShowCaption();

    void NewLibrary();
    void LoadLibrary();
    void SaveLibrary();
    void SaveLibraryAs();
    void MoveEntry(bool up);
    void DeleteEntry();
    void AddToMission();
    void GrabFromMission();

    FGLibraryState& library_;
    LibraryCommands& commands_;
    MissionModel& model_;
    std::vector<int> missionSelection_;
    bool confirmDeletes_;

    QWidget* Panel1;
    QToolButton* NewLibBut;
    QToolButton* LoadLibBut;
    QToolButton* SaveAsLibBut;
    QToolButton* SaveLibBut;
    QToolButton* LibUpBut;
    QToolButton* LibDownBut;
    QToolButton* DeleteLibFGBut;
    CoreRows* LibRows;
    QListView* LibShipList;
    QToolButton* AddBut;
    QToolButton* GrabFGBut;
};

} // namespace norvik
