#pragma once

#include <QDialog>


class QListView;
class QToolButton;

namespace norvik {

class CoreRows;
struct FGLibraryState;
class LibraryCommands;
class MissionDocument;

// The flight-group library window: the entries in side colours, the file commands, and
// the exchange of flight groups with the mission. The library outlives the window.
class TLibForm : public QDialog {
    Q_OBJECT
public:
    // The mission is edited through its document, so that the main window shows what an
    // added flight group changed and can undo it.
    TLibForm(FGLibraryState& library, LibraryCommands& commands, MissionDocument& document, bool confirmDeletes,
             QWidget* parent = nullptr);

    // Creates the window, shows it modally and frees it.
    static void OpenLibraryWindow(FGLibraryState& library, LibraryCommands& commands, MissionDocument& document,
                                  bool confirmDeletes, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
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
    void StepThroughHistory(bool undo);
    void ShowHistory();

    FGLibraryState& library_;
    LibraryCommands& commands_;
    MissionDocument& document_;
    bool confirmDeletes_;

    QWidget* Panel1;
    QToolButton* NewLibBut;
    QToolButton* LoadLibBut;
    QToolButton* SaveAsLibBut;
    QToolButton* SaveLibBut;
    QToolButton* LibUpBut;
    QToolButton* LibDownBut;
    QToolButton* DeleteLibFGBut;
    QToolButton* UndoLibBut;
    QToolButton* RedoLibBut;
    CoreRows* LibRows;
    QListView* LibShipList;
    QToolButton* AddBut;
    QToolButton* GrabFGBut;
};

} // namespace norvik
