// Tool bar, keys, start-up, activation and close of the main window.
#include "mainwin/M10x.h"

#include "app/Prompts.h"
#include "app/SpinTyping.h"
#include "app/StartUp.h"
#include "dialogs/Abt10x.h"
#include "library/FGLibrary.h"
#include "library/Lib10x.h"
#include "mainwin/ListOperations.h"
#include "model/MissionCheck.h"
#include "model/MissionCommands.h"
#include "model/MissionModel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListView>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace norvik {

void TForm1::ConnectCommands()
{
    parts_.Commands.MissionShown = [this] { ShowMission(); };
    const std::pair<QToolButton*, void (TForm1::*)()> commands[] = {
        {NewMissionBut, &TForm1::NewMissionCommand}, {LoadBtn, &TForm1::OpenCommand},
        {SaveAsBtn, &TForm1::SaveAsCommand},         {SaveBtn, &TForm1::SaveCommand},
        {NewFGBut, &TForm1::NewFGCommand},           {NewObBtn, &TForm1::NewObjectCommand},
        {DeleteBut, &TForm1::DeleteCommand},         {CopyBtn, &TForm1::CopyCommand},
        {PasteBtn, &TForm1::PasteCommand},           {ErrBtn, &TForm1::ErrorCheckCommand},
        {PrefBut, &TForm1::PreferencesCommand},      {AboutBtn, &TForm1::AboutCommand},
        {LibShowBut, &TForm1::LibraryCommand},       {SpeedButton4, &TForm1::GrabIntoLibraryCommand},
    };
    for (const auto& [button, command] : commands)
        connect(button, &QToolButton::clicked, this, command);
    connect(UpBtn, &QToolButton::clicked, this, [this] { MoveCommand(true); });
    connect(DownBtn, &QToolButton::clicked, this, [this] { MoveCommand(false); });
    // The map and briefing windows are not part of this program yet.
    for (QToolButton* later : {SpeedButton2, BrfBtn})
        later->setEnabled(false);

    // A click, or the keys that move the current row.
    connect(ShipList, &QAbstractItemView::pressed, this, [this] { ShipListClick(); });
    connect(ShipList->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ShipListClick(); });
    connect(ObjectList, &QAbstractItemView::pressed, this, [this] { ObjectListClick(); });
    connect(ObjectList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ObjectListClick(); });
    connect(FGPages, &QTabWidget::tabBarClicked, this, [this] {
        const bool changed = parts_.Model.FGChanged;
        if (parts_.Model.FGMode)
            ShowCurrentFG();
        parts_.Model.FGChanged = changed;
    });

    // The window sees its keys before any text box does.
    QApplication::instance()->installEventFilter(this);
}

void TForm1::OpenCommand()
{
    // A mission that was read is already on screen (MissionShown); a save offered before
    // the dialog may have renamed the old one.
    parts_.Commands.OpenCommand();
    ShowTitle();
}

void TForm1::SaveCommand()
{
    parts_.Commands.SaveCommand();
    ShowTitle();
}

void TForm1::SaveAsCommand()
{
    parts_.Commands.SaveAsCommand();
    ShowTitle();
}

void TForm1::NewMissionCommand()
{
    if (norvik::NewMissionCommand(parts_.Model, parts_.Commands))
        ShowMission();
    else
        ShowTitle();
}

// After a command that changed a list: rebuild it, show the current item and select its
// row, alone or besides the rows that the rebuild kept.
void TForm1::ShowAfterListCommand(bool selectAlone)
{
    MissionModel& model = parts_.Model;
    if (model.FGMode) {
        if (!model.MissionFGs.empty() && model.CurrentFG >= static_cast<int>(model.MissionFGs.size()))
            model.CurrentFG = static_cast<int>(model.MissionFGs.size()) - 1;
        RebuildFGList();
        SelectRow(ShipList, model.CurrentFG, selectAlone);
        ShowCurrentFG();
    } else {
        RebuildObjectList();
        SelectRow(ObjectList, model.CurrentObject, selectAlone);
        ShowCurrentObject();
    }
    UpdateStatusLabels();
}

void TForm1::NewFGCommand()
{
    if (!AddNewFG(parts_.Model, parts_.UserPrompts))
        return;
    SwitchToFGMode();
    ShowAfterListCommand(true);
    parts_.Model.FGChanged = true;
    ShipList->setFocus();
}

void TForm1::NewObjectCommand()
{
    AddNewObject(parts_.Model);
    SwitchToObjectMode();
    ShowAfterListCommand(true);
    parts_.Model.ObjectChanged = true;
    ObjectList->setFocus();
}

void TForm1::DeleteCommand()
{
    if (norvik::DeleteCommand(parts_.Model, parts_.UserPrompts, parts_.CurrentSettings.ConfirmDeletes))
        ShowAfterListCommand(false);
}

void TForm1::CopyCommand() { norvik::CopyCommand(parts_.Model); }

void TForm1::PasteCommand()
{
    MissionModel& model = parts_.Model;
    const bool intoEmptyList = model.FGMode ? model.MissionFGs.empty() : model.MissionObjects.empty();
    if (!norvik::PasteCommand(model, parts_.UserPrompts))
        return;
    if (intoEmptyList) {
        // A list without a current item gets one: the pasted row, selected and shown.
        (model.FGMode ? model.CurrentFG : model.CurrentObject) = 0;
        ShowAfterListCommand(true);
        return;
    }
    if (model.FGMode)
        RebuildFGList();
    else
        RebuildObjectList();
    // The counts of flight groups and craft have grown.
    UpdateStatusLabels();
}

void TForm1::MoveCommand(bool up)
{
    QListView* list = parts_.Model.FGMode ? ShipList : ObjectList;
    const int focused = list->currentIndex().row();
    if (up ? MoveUp(parts_.Model, focused) : MoveDown(parts_.Model, focused))
        ShowAfterListCommand(true);
}

void TForm1::LibraryCommand()
{
    LibraryCommands commands(parts_.Library, parts_.UserPrompts, parts_.CurrentSettings);
    TLibForm::OpenLibraryWindow(parts_.Library, commands, parts_.Model, SelectedFGRows(),
                                parts_.CurrentSettings.ConfirmDeletes, this);
    // Flight groups added from the library join the list.
    RebuildFGList();
    UpdateStatusLabels();
}

void TForm1::GrabIntoLibraryCommand()
{
    LibraryCommands(parts_.Library, parts_.UserPrompts, parts_.CurrentSettings)
        .GrabIntoLibrary(parts_.Model, SelectedFGRows());
}

void TForm1::ErrorCheckCommand()
{
    parts_.UserPrompts.ProblemShown = false;
    norvik::ErrorCheckCommand(parts_.Model, parts_.UserPrompts);
}

void TForm1::PreferencesCommand()
{
    LoadSettings(parts_, true);
}

void TForm1::AboutCommand() { TAboutBox::ShowAbout(QString::fromLatin1(ProgramVersion), this); }

// Ctrl+S, Ctrl+O, Ctrl+A and Ctrl+N, with no other modifier, wherever the focus is.
void (TForm1::*TForm1::WindowCommand(const QKeyEvent* key) const)()
{
    static constexpr std::pair<int, void (TForm1::*)()> commands[] = {
        {Qt::Key_S, &TForm1::SaveCommand},
        {Qt::Key_O, &TForm1::OpenCommand},
        {Qt::Key_A, &TForm1::SaveAsCommand},
        {Qt::Key_N, &TForm1::NewMissionCommand},
    };
    if (key->modifiers() != Qt::ControlModifier)
        return nullptr;
    for (const auto& [code, command] : commands)
        if (key->key() == code)
            return command;
    return nullptr;
}

// C copies, V pastes, Insert adds and Delete deletes, in the two lists only.
bool TForm1::ListKey(QListView* list, QKeyEvent* key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int command = key->key();
    if (command != Qt::Key_C && command != Qt::Key_V && command != Qt::Key_Insert && command != Qt::Key_Delete)
        return false;
    // A command key acts on the list it was typed in; other keys (Tab among them) leave
    // the mode alone.
    if ((list == ShipList) != parts_.Model.FGMode) {
        if (list == ShipList)
            ShipListClick();
        else
            ObjectListClick();
    }
    switch (command) {
    case Qt::Key_C:
        CopyCommand();
        break;
    case Qt::Key_V:
        PasteCommand();
        break;
    case Qt::Key_Insert:
        if (list == ShipList)
            NewFGCommand();
        else
            NewObjectCommand();
        break;
    default:
        DeleteCommand();
        break;
    }
    return true;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!key)
        return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || !startUpDone_)
        return QMainWindow::eventFilter(watched, event);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const auto command = WindowCommand(keyEvent);
    if (event->type() == QEvent::ShortcutOverride) {
        // Claimed here so that no text box takes Ctrl+A as its own.
        if (command)
            event->accept();
        return command != nullptr;
    }
    if (command) {
        FinishSpinTyping();
        (this->*command)();
        return true;
    }
    if (watched == ShipList || watched == ObjectList)
        return ListKey(static_cast<QListView*>(watched), keyEvent);
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    BeginStartUp();
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && startUpDone_)
        LaterActivation();
}

void TForm1::BeginStartUp()
{
    if (startUpBegun_)
        return;
    startUpBegun_ = true;
    QTimer::singleShot(0, this, &TForm1::RunStartUp);
}

void TForm1::RunStartUp()
{
    const int shownBefore = missionsShown_;
    StartUp(parts_, commandLineFile_);
    // A mission read during the start-up is on screen already; the blank one is not.
    if (missionsShown_ == shownBefore)
        ShowMission();
    FGPages->setFocus();
    startUpDone_ = true;
    emit StartUpFinished();
}

// Coming back from another window: show the current item again, keeping the change flags,
// so that what the other window changed appears.
void TForm1::LaterActivation()
{
    MissionModel& model = parts_.Model;
    const bool fgChanged = model.FGChanged;
    const bool objectChanged = model.ObjectChanged;
    if (model.FGMode)
        ShowCurrentFG();
    else
        ShowCurrentObject();
    model.FGChanged = fgChanged;
    model.ObjectChanged = objectChanged;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    FinishSpinTyping();
    if (!startUpDone_ || ShutDown(parts_))
        event->accept();
    else
        event->ignore();
}

} // namespace norvik
