#pragma once

#include "library/FGLibrary.h"

#include <QDialog>

class QListView;
class QToolButton;

namespace norvik {

class CoreRows;
struct ProgramParts;

// The flight-group library window: the entries in side colours, the file commands, and
// the exchange of flight groups with the mission. The library outlives the window.
// It shows what the library tells it and nothing else.
class LibraryWindow : public QDialog, public LibraryViews {
    Q_OBJECT
public:
    // The library and the mission come from the program; the mission is edited through its
    // document, so that the main window shows what an added flight group changed and can
    // undo it.
    explicit LibraryWindow(ProgramParts& parts, QWidget* parent = nullptr);
    ~LibraryWindow() override;

    void ShowChange(const LibraryChange& change) override;

    // Creates the window, shows it modally and frees it.
    static void OpenLibraryWindow(ProgramParts& parts, QWidget* parent);

protected:
    // Activation shows the library's name again, whoever set it.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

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

    ProgramParts& parts_;
    const FGLibraryState& library_;
    LibraryCommands commands_;
    // The list is being filled: its current row is the library's already.
    bool filling_ = false;

    QWidget* LibraryToolBar;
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
