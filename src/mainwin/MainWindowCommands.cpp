// Tool bar, keys, start-up, activation and close of the main window.
#include "mainwin/MainWindow.h"

#include "app/BriefingEditorLink.h"
#include "app/FileKinds.h"
#include "app/LibraryWindowLink.h"
#include "app/MapWindowLink.h"
#include "app/StartUp.h"
#include "dialogs/AboutBox.h"
#include "flight/GameRunner.h"
#include "library/FGLibrary.h"
#include "mainwin/ProblemsPanel.h"
#include "model/ListOperations.h"
#include "model/MissionCheck.h"
#include "model/MissionCommands.h"
#include "model/MissionDocument.h"
#include "model/MissionModel.h"
#include "model/RecentFiles.h"
#include "seams/Prompts.h"
#include "widgets/CommandKeys.h"
#include "widgets/ControlHelpers.h"
#include "widgets/FileDrags.h"
#include "widgets/RecentFilesMenu.h"
#include "widgets/SpinTyping.h"
#include "widgets/TypingRuns.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QListView>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace norvik {

void MainWindow::ConnectCommands()
{
    const std::pair<QToolButton*, void (MainWindow::*)()> commands[] = {
        {NewMissionBut, &MainWindow::NewMissionCommand},
        {LoadBtn, &MainWindow::OpenCommand},
        {SaveAsBtn, &MainWindow::SaveAsCommand},
        {SaveBtn, &MainWindow::SaveCommand},
        {UndoBtn, &MainWindow::UndoCommand},
        {RedoBtn, &MainWindow::RedoCommand},
        {NewFGBut, &MainWindow::NewFGCommand},
        {NewObBtn, &MainWindow::NewObjectCommand},
        {DeleteBut, &MainWindow::DeleteCommand},
        {CopyBtn, &MainWindow::CopyCommand},
        {PasteBtn, &MainWindow::PasteCommand},
        {ErrBtn, &MainWindow::ErrorCheckCommand},
        {PrefBut, &MainWindow::PreferencesCommand},
        {AboutBtn, &MainWindow::AboutCommand},
        {LibShowBut, &MainWindow::LibraryCommand},
        {GrabIntoLibraryBtn, &MainWindow::GrabIntoLibraryCommand},
        {BrfBtn, &MainWindow::BriefingCommand},
        {MapBtn, &MainWindow::MapCommand},
        {FlyBtn, &MainWindow::FlyCommand},
    };
    for (const auto& [button, command] : commands)
        connect(button, &QToolButton::clicked, this, command);
    AttachRecentFilesMenu(
        LoadBtn, parts_.Model.Names.MissionHistory,
        [this](const std::string& path) {
            OpenRecentMission(parts_.Commands, parts_.Document, path, parts_.UserPrompts);
            ShowTitle();
        },
        [this] { parts_.Document.ClearMissionHistory(); });
    connect(UpBtn, &QToolButton::clicked, this, [this] { MoveCommand(true); });
    connect(DownBtn, &QToolButton::clicked, this, [this] { MoveCommand(false); });

    // A click counts even on the row that is current already; every other way of selecting
    // (the mouse and the keys, with Shift or Ctrl) shows in the list's selection model.
    connect(ShipList, &QAbstractItemView::pressed, this, [this] { ShipListClick(); });
    connect(ObjectList, &QAbstractItemView::pressed, this, [this] { ObjectListClick(); });
    for (QListView* list : {ShipList, ObjectList}) {
        QItemSelectionModel* selection = list->selectionModel();
        connect(selection, &QItemSelectionModel::selectionChanged, this, [this, list] { FollowList(list); });
        connect(selection, &QItemSelectionModel::currentRowChanged, this, [this, list] { FollowList(list); });
    }
    // The page shown decides which choosers the current flight group fills.
    connect(FGPages, &QTabWidget::tabBarClicked, this, [this] {
        if (parts_.Model.FGMode)
            ShowCurrentFG();
    });
    new TypingRunEnder(this, [&document = parts_.Document] { document.BreakMerge(); });
    ConnectKeys();
}

// The window's keys, wherever the focus is: Ctrl+S, Ctrl+O, Ctrl+A and Ctrl+N, and the
// history's keys; Ctrl+A in a control being typed in selects its text. None of them acts
// before the start-up is done.
void MainWindow::ConnectKeys()
{
    const std::pair<QList<QKeySequence>, void (MainWindow::*)()> windowCommands[] = {
        {QKeySequence::keyBindings(QKeySequence::Save), &MainWindow::SaveCommand},
        {QKeySequence::keyBindings(QKeySequence::Open), &MainWindow::OpenCommand},
        {{QKeySequence(Qt::CTRL | Qt::Key_A)}, &MainWindow::SaveAsCommand},
        {QKeySequence::keyBindings(QKeySequence::New), &MainWindow::NewMissionCommand},
        {UndoKeys(), &MainWindow::UndoCommand},
        {RedoKeys(), &MainWindow::RedoCommand},
        {{QKeySequence(Qt::Key_F5)}, &MainWindow::FlyCommand},
    };
    for (const auto& [keys, command] : windowCommands)
        keyCommands_.push_back(AddKeyCommand(this, keys, [this, command = command] {
            FinishSpinTyping();
            (this->*command)();
        }));
    new CommandKeyOverride(this);

    for (QAction* command : keyCommands_)
        command->setEnabled(false);
    // The lists' own keys are those they receive, as their arrows are: not short cuts of
    // the window, so each list filters its own.
    ShipList->installEventFilter(this);
    ObjectList->installEventFilter(this);
}

// In the two lists, with or without Shift: C copies, V pastes, Insert adds and Delete
// deletes. A key acts on the list it was typed in; other keys (Tab among them) leave the
// mode alone.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* list = qobject_cast<QListView*>(watched);
    if (event->type() != QEvent::KeyPress || !startUpDone_ || (list != ShipList && list != ObjectList))
        return QMainWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const std::pair<int, void (MainWindow::*)()> listCommands[] = {
        {Qt::Key_C, &MainWindow::CopyCommand},
        {Qt::Key_V, &MainWindow::PasteCommand},
        {Qt::Key_Insert, list == ShipList ? &MainWindow::NewFGCommand : &MainWindow::NewObjectCommand},
        {Qt::Key_Delete, &MainWindow::DeleteCommand},
    };
    const auto command = std::find_if(std::begin(listCommands), std::end(listCommands),
                                      [key](const auto& entry) { return entry.first == key->key(); });
    if (command == std::end(listCommands))
        return false;
    if ((list == ShipList) != parts_.Model.FGMode) {
        if (list == ShipList)
            ShipListClick();
        else
            ObjectListClick();
    }
    (this->*command->second)();
    return true;
}

// The title, the lists and the buttons follow through ShowChange; a read mission is on
// screen before its backup is checked.
void MainWindow::OpenCommand()
{
    parts_.Commands.OpenCommand();
    ShowTitle();
}

void MainWindow::SaveCommand()
{
    parts_.Commands.SaveCommand();
    ShowTitle();
}

void MainWindow::SaveAsCommand()
{
    parts_.Commands.SaveAsCommand();
    ShowTitle();
}

void MainWindow::NewMissionCommand()
{
    norvik::NewMissionCommand(parts_.Document, parts_.Commands);
    ShowTitle();
}

void MainWindow::NewFGCommand()
{
    if (AddNewFG(parts_.Document, parts_.UserPrompts))
        ShipList->setFocus();
}

void MainWindow::NewObjectCommand()
{
    AddNewObject(parts_.Document, parts_.UserPrompts);
    ObjectList->setFocus();
}

void MainWindow::DeleteCommand()
{
    norvik::DeleteCommand(parts_.Document, parts_.UserPrompts, parts_.CurrentSettings.ConfirmDeletes);
}

void MainWindow::CopyCommand() { norvik::CopyCommand(parts_.Document); }

void MainWindow::PasteCommand() { norvik::PasteCommand(parts_.Document, parts_.UserPrompts); }

void MainWindow::MoveCommand(bool up)
{
    QListView* list = parts_.Model.FGMode ? ShipList : ObjectList;
    const int focused = list->currentIndex().row();
    if (up)
        MoveUp(parts_.Document, focused);
    else
        MoveDown(parts_.Document, focused);
}

void MainWindow::UndoCommand() { parts_.Document.Undo(); }

void MainWindow::RedoCommand() { parts_.Document.Redo(); }

void MainWindow::LibraryCommand()
{
    if (parts_.LibraryLink)
        parts_.LibraryLink->OpenLibraryWindow();
}

void MainWindow::BriefingCommand()
{
    struct WindowSaving final : MissionSaving {
        explicit WindowSaving(MainWindow& window) : window_(window) { }
        void SaveMission() override { window_.SaveCommand(); }
        void SaveMissionAs() override { window_.SaveAsCommand(); }
        MainWindow& window_;
    };
    if (!parts_.BriefingLink)
        return;
    WindowSaving saving(*this);
    parts_.BriefingLink->OpenBriefingEditor(saving);
    // The briefing beside the mission may have been saved.
    Problems->Lint();
}

void MainWindow::GrabIntoLibraryCommand()
{
    LibraryCommands(parts_.Library, parts_.UserPrompts, parts_.CurrentSettings).GrabIntoLibrary(parts_.Model);
}

// The mission as it stands, the typed number of a spin box included (the key finishes the
// typing, and so does a press on the button).
void MainWindow::FlyCommand()
{
    flight_->Fly(parts_.Model, parts_.CurrentSettings);
    // A refused flight leaves the button as the click toggled it.
    ShowFlightRunning(flight_->Running());
}

void MainWindow::ShowFlightRunning(bool running)
{
    FlyBtn->setChecked(running);
    FlyBtn->setToolTip(running ? QStringLiteral("The game is running; its slot is put back when it ends")
                               : QStringLiteral("Fly this mission (F5)"));
}

void MainWindow::ErrorCheckCommand()
{
    parts_.UserPrompts.ProblemShown = false;
    norvik::ErrorCheckCommand(parts_.Model, parts_.UserPrompts);
    Problems->Lint();
}

void MainWindow::PreferencesCommand() { EditPreferences(parts_); }

// The waypoint grid shows the current group before the map takes it as its selection.
void MainWindow::MapCommand()
{
    FinishSpinTyping();
    ShowCurrentItem();
    if (parts_.MapLink)
        parts_.MapLink->ShowMap();
}

void MainWindow::AboutCommand() { AboutBox::ShowAbout(QString::fromLatin1(ProgramVersion), this); }

void MainWindow::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    BeginStartUp();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && startUpDone_)
        LaterActivation();
}

void MainWindow::BeginStartUp()
{
    if (startUpBegun_)
        return;
    startUpBegun_ = true;
    QTimer::singleShot(0, this, &MainWindow::RunStartUp);
}

void MainWindow::RunStartUp()
{
    const WindowAfterStartUp then = StartUp(parts_, commandLineFile_);
    FGPages->setFocus();
    startUpDone_ = true;
    for (QAction* command : keyCommands_)
        command->setEnabled(true);
    emit StartUpFinished();
    // The window opens modally, so only once start-up has finished.
    const std::pair<WindowAfterStartUp, void (MainWindow::*)()> windowCommands[] = {
        {WindowAfterStartUp::BriefingEditor, &MainWindow::BriefingCommand},
        {WindowAfterStartUp::LibraryWindow, &MainWindow::LibraryCommand},
    };
    for (const auto& [window, command] : windowCommands)
        if (window == then)
            QTimer::singleShot(0, this, command);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    AnswerDrag(event, startUpDone_ && PlanMissionDrop(DraggedFiles(event->mimeData())).Mission);
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    AnswerDrag(event, startUpDone_ && PlanMissionDrop(DraggedFiles(event->mimeData())).Mission);
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const std::vector<std::string> files = DraggedFiles(event->mimeData());
    AnswerDrag(event, startUpDone_ && PlanMissionDrop(files).Mission);
    if (!event->isAccepted())
        return;
    FinishSpinTyping();
    OpenMissionDrop(parts_.Commands, parts_.UserPrompts, files);
    ShowTitle();
}

// Coming back from another window: the current item and the title again, so that what the
// other window changed appears.
void MainWindow::LaterActivation()
{
    ShowCurrentItem();
    ShowTitle();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    FinishSpinTyping();
    if (startUpDone_ && !ShutDown(parts_)) {
        event->ignore();
        return;
    }
    if (flight_->Running()) {
        if (parts_.UserPrompts.AskBox("The game is still running. End it and close Norvik? The game's own files "
                                      "are put back in the slot.",
                                      AskMode::YesNo) != Answer::Yes) {
            event->ignore();
            return;
        }
        flight_->EndGame();
    }
    event->accept();
    if (parts_.MapLink)
        parts_.MapLink->CloseWithMainWindow();
}

} // namespace norvik
