/*
 * Shows the flight-group library in a modal window and passes the user's actions to
 * LibraryCommands. Data flows one way round: a button, key or drop runs a command, the command
 * changes the library, and the library reports back through ShowChange, which refills the list or
 * refreshes the caption and history buttons. Most handlers therefore ignore what their command
 * returns. The window is registered as a view of the library from the end of its constructor until
 * its destructor, and filling_ keeps the list's own refills from being taken for the user's
 * choices.
 */
#include "library/LibraryWindow.h"

#include "app/FileKinds.h"
#include "app/ProgramParts.h"
#include "model/Settings.h"

#include "library/FGLibrary.h"
#include "model/MissionDocument.h"
#include "model/MissionModel.h"
#include "model/RowIndex.h"
#include "model/RowTexts.h"
#include "model/Sides.h"
#include "widgets/CommandKeys.h"
#include "widgets/ControlHelpers.h"
#include "widgets/FileDrags.h"
#include "widgets/GlyphToolBar.h"
#include "widgets/HistoryButtons.h"
#include "widgets/Latin1Text.h"
#include "widgets/OutsideChangeWatcher.h"
#include "widgets/QtPrompts.h"
#include "widgets/RecentFilesMenu.h"
#include "widgets/SideColourRows.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace norvik {

namespace {
// The least height of a row in pixels; a taller font raises it in eventFilter.
constexpr int RowHeight = 13;
} // namespace

LibraryWindow::LibraryWindow(ProgramParts& parts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      parts_(parts), library_(parts.Library), commands_(parts.Library, parts.UserPrompts, parts.CurrentSettings)
{
    setObjectName(QStringLiteral("TLibForm"));
    setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    QToolBar* bar = MakeGlyphToolBar(QStringLiteral("Panel1"), this);
    LibraryToolBar = bar;
    NewLibBut = AddGlyphButton(bar, QStringLiteral("NewLibBut"), QStringLiteral("library/NewLibrary"),
                               QStringLiteral("New FG Library"));
    LoadLibBut = AddGlyphButton(bar, QStringLiteral("LoadLibBut"), QStringLiteral("library/Open"),
                                QStringLiteral("Load FG Library"));
    SaveAsLibBut = AddGlyphButton(bar, QStringLiteral("SaveAsLibBut"), QStringLiteral("library/SaveAs"),
                                  QStringLiteral("Save As FG Library"));
    SaveLibBut = AddGlyphButton(bar, QStringLiteral("SaveLibBut"), QStringLiteral("library/Save"),
                                QStringLiteral("Save FG Library"));
    bar->addSeparator();
    LibUpBut = AddGlyphButton(bar, QStringLiteral("LibUpBut"), QStringLiteral("library/MoveUp"), QString());
    LibDownBut = AddGlyphButton(bar, QStringLiteral("LibDownBut"), QStringLiteral("library/MoveDown"), QString());
    bar->addSeparator();
    DeleteLibFGBut = AddGlyphButton(bar, QStringLiteral("DeleteLibFGBut"), QStringLiteral("library/Delete"),
                                    QStringLiteral("Delete current Library FG"));
    bar->addSeparator();
    UndoLibBut =
        AddGlyphButton(bar, QStringLiteral("UndoLibBut"), QStringLiteral("library/Undo"), QStringLiteral("Undo"));
    RedoLibBut =
        AddGlyphButton(bar, QStringLiteral("RedoLibBut"), QStringLiteral("library/Redo"), QStringLiteral("Redo"));
    // Reached by Tab but never by a click, so a button press leaves the focus in the list.
    LibraryToolBar->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(bar);

    // The row functions below capture what these references refer to, not the constructor's
    // locals, so they stay valid after it returns. They read the library's own vector at each call
    // and need no new binding when its contents are replaced.
    const std::vector<FlightGroup>& entries = library_.FGLibrary;
    const std::vector<std::string>& shortNames = parts_.Model.Names.ShortNames;
    LibRows =
        new CoreRows([&entries] { return entries.size(); },
                     [&entries, &shortNames](std::size_t row) { return FGRowText(entries[row], shortNames); },
                     [&entries](std::size_t row) { return FGColour(entries[row].IFF, entries[row].ShipType); }, this);
    LibShipList = MakeSideColourList(QStringLiteral("LibShipList"), RowHeight, LibRows, this);
    // Two columns: the rows run down the first and on into the second.
    LibShipList->setFlow(QListView::TopToBottom);
    // Wrapping starts the second column when the first is full, and Adjust lays the rows out again
    // whenever the list is resized.
    LibShipList->setWrapping(true);
    LibShipList->setResizeMode(QListView::Adjust);
    // The viewport is watched rather than the list, because its width is the room the two columns
    // really share.
    LibShipList->viewport()->installEventFilter(this);
    layout->addWidget(LibShipList, 1);

    auto* exchange = new QHBoxLayout;
    auto* exchangeBar = MakeGlyphToolBar(QStringLiteral("ExchangeBar"), this);
    AddBut = AddGlyphButton(exchangeBar, QStringLiteral("AddBut"), QStringLiteral("library/AddToMission"),
                            QStringLiteral("Add Library selections to Mission"));
    exchange->addWidget(exchangeBar);
    exchange->addWidget(new QLabel(QStringLiteral("Add FGs to Mission"), this));
    exchange->addSpacing(24);
    auto* grabBar = MakeGlyphToolBar(QStringLiteral("GrabBar"), this);
    GrabFGBut = AddGlyphButton(grabBar, QStringLiteral("GrabFGBut"), QStringLiteral("library/AddFromMission"),
                               QStringLiteral("Save selected FGs in Mission to Library"));
    exchange->addWidget(grabBar);
    exchange->addWidget(new QLabel(QStringLiteral("Grab FGs from Mission"), this));
    exchange->addStretch();
    layout->addLayout(exchange);

    connect(NewLibBut, &QToolButton::clicked, this, &LibraryWindow::NewLibrary);
    connect(LoadLibBut, &QToolButton::clicked, this, &LibraryWindow::LoadLibrary);
    // library_ is a const reference, so clearing the history goes through parts_.Library, as do
    // the other direct changes made in this window.
    AttachRecentFilesMenu(
        LoadLibBut, library_.History, [this](const std::string& path) { commands_.LoadRecentLibrary(path); },
        [this] { parts_.Library.ClearHistory(); });
    connect(SaveAsLibBut, &QToolButton::clicked, this, &LibraryWindow::SaveLibraryAs);
    connect(SaveLibBut, &QToolButton::clicked, this, &LibraryWindow::SaveLibrary);
    connect(LibUpBut, &QToolButton::clicked, this, [this] { MoveEntry(true); });
    connect(LibDownBut, &QToolButton::clicked, this, [this] { MoveEntry(false); });
    connect(DeleteLibFGBut, &QToolButton::clicked, this, &LibraryWindow::DeleteEntry);
    connect(AddBut, &QToolButton::clicked, this, &LibraryWindow::AddToMission);
    connect(GrabFGBut, &QToolButton::clicked, this, &LibraryWindow::GrabFromMission);
    connect(UndoLibBut, &QToolButton::clicked, this, [this] { StepThroughHistory(true); });
    connect(RedoLibBut, &QToolButton::clicked, this, [this] { StepThroughHistory(false); });
    // The history's keys, wherever the focus is in the window.
    AddKeyCommand(this, UndoKeys(), [this] { StepThroughHistory(true); });
    AddKeyCommand(this, RedoKeys(), [this] { StepThroughHistory(false); });
    // The path is asked for through a function, not handed over once, since loading or saving
    // under another name changes which file is watched.
    new OutsideChangeWatcher(
        this, [this] { return library_.Watch.Path(); }, [this] { commands_.LookForOutsideChange(); });

    // A row the user makes current is passed on to the library, with -1 when no row is current.
    // During a refill the signal is ignored: the list is then only catching up with the library,
    // and passing its passing states on would overwrite the library's current row.
    connect(LibShipList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!filling_)
                    parts_.Library.SelectRow(current.row());
            });

    resize(769, 554);
    // Registered only now that the list, buttons and connections exist, because ShowChange uses
    // them and SelectRow below may already lead to it.
    parts_.Library.AddViews(*this);
    // The library opens with no entry current.
    parts_.Library.SelectRow(-1);
    // Filled and captioned directly, so the first display does not depend on SelectRow having
    // reported a change.
    FillList(-1);
    ShowCaption();
}

// The library outlives the window, so it must forget this view before the view is gone.
LibraryWindow::~LibraryWindow() { parts_.Library.RemoveViews(*this); }

// Entries that moved or changed are shown afresh with the current one alone selected; a
// current row the user chose is already in the list, beside any rows selected with it.
void LibraryWindow::ShowChange(const LibraryChange& change)
{
    // A click on row 4 sets the library's row to 4; the list already stands there, so nothing is
    // refilled and a multiple selection survives. If an undo moves the library's row to 2 while
    // the list is on 4, the rows differ and the list is filled again.
    if (change.Replaced || change.Entries || change.EntryList ||
        (change.Place && LibShipList->currentIndex().row() != library_.CurrentRow()))
        FillList(library_.CurrentRow());
    if (change.Replaced || change.History)
        ShowCaption();
}

void LibraryWindow::OpenLibraryWindow(ProgramParts& parts, QWidget* parent)
{
    // The window lives on the stack, so its destructor takes it off the library's views as soon as
    // exec returns.
    LibraryWindow window(parts, parent);
    window.exec();
}

void LibraryWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Qt sends ActivationChange on losing activation as well as on gaining it; only the gain
    // refreshes the caption.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ShowCaption();
}

// Each column takes half the list's width, so there are always two.
bool LibraryWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LibShipList->viewport() && event->type() == QEvent::Resize) {
        // A viewport 401 pixels wide gives cells of 200, as the division rounds down and two cells
        // still fit side by side. With a font 16 pixels high the rows are 16 high instead of 13.
        const int rowHeight = std::max(RowHeight, LibShipList->fontMetrics().height());
        LibShipList->setGridSize(QSize(LibShipList->viewport()->width() / 2, rowHeight));
    }
    // The resize is only observed: it still goes on to the base class and the viewport.
    return QDialog::eventFilter(watched, event);
}

// The caption and the history buttons follow the library's history.
void LibraryWindow::ShowCaption()
{
    setWindowTitle(QtPrompts::MessageText(LibraryCaption(library_)));
    ShowHistory();
}

void LibraryWindow::ShowHistory() { ShowHistoryButtons(UndoLibBut, RedoLibBut, library_); }

void LibraryWindow::StepThroughHistory(bool undo)
{
    // The row to select that these return is not needed here, because ShowChange has the list
    // follow the library's current row.
    if (undo)
        commands_.Undo();
    else
        commands_.Redo();
}

// The list shows the library's entries afresh, with no row selected but the one asked for.
void LibraryWindow::FillList(int rowToSelect)
{
    // The guard must stand before Rebuild, since rebuilding and selecting can both change the
    // list's current row. It restores the earlier value on leaving, however the function ends.
    const QScopedValueRollback<bool> filling(filling_, true);
    LibRows->Rebuild();
    LibShipList->clearSelection();
    // The row is checked against the rebuilt list, so -1 or a row that no longer exists leaves
    // nothing selected.
    if (ValidRow(rowToSelect, LibRows->rowCount()))
        LibShipList->selectionModel()->setCurrentIndex(LibRows->index(rowToSelect),
                                                       QItemSelectionModel::ClearAndSelect);
}

void LibraryWindow::NewLibrary()
{
    commands_.NewLibraryFile();
    LibraryToolBar->setFocus();
}

void LibraryWindow::LoadLibrary() { commands_.LoadLibraryFile(); }

void LibraryWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag is welcome as soon as one library file is among the dragged files; other files beside
    // it do not matter.
    AnswerDrag(event, FirstOfKind(DraggedFiles(event->mimeData()), FileKind::Library).has_value());
}

void LibraryWindow::dragMoveEvent(QDragMoveEvent* event)
{
    // The same test as on entering, so the answer does not change while the drag moves over the
    // window.
    AnswerDrag(event, FirstOfKind(DraggedFiles(event->mimeData()), FileKind::Library).has_value());
}

void LibraryWindow::dropEvent(QDropEvent* event)
{
    // Of several library files dropped together only the first is loaded.
    const std::optional<std::string> library = FirstOfKind(DraggedFiles(event->mimeData()), FileKind::Library);
    // The drop is answered before the load, which may stop to ask about unsaved changes.
    AnswerDrag(event, library.has_value());
    if (library)
        commands_.LoadLibraryFrom(*library);
}

void LibraryWindow::SaveLibrary() { commands_.SaveLibraryFile(); }

void LibraryWindow::SaveLibraryAs() { commands_.SaveLibraryFileAs(); }

void LibraryWindow::MoveEntry(bool up)
{
    // With no current entry this is -1, which the commands receive as it is. After a move, the
    // library's report brings the list to the entry's new row.
    const int current = LibShipList->currentIndex().row();
    if (up)
        commands_.MoveEntryUp(current);
    else
        commands_.MoveEntryDown(current);
}

void LibraryWindow::DeleteEntry()
{
    // An empty result means nothing was removed, for instance after the user declined. The focus
    // moves to the tool bar only when the last entry went, as the list then has no row to stand
    // on.
    const std::optional<LibraryDeletion> deleted =
        commands_.DeleteEntry(LibShipList->currentIndex().row(), parts_.CurrentSettings.ConfirmDeletes);
    if (deleted && deleted->LibraryEmptied)
        LibraryToolBar->setFocus();
}

// Works on all selected rows, unlike moving and deleting, which take the current one. Going
// through the document makes the addition a step of the mission's history, not the library's.
void LibraryWindow::AddToMission() { commands_.AddToMission(parts_.Document, SelectedRowNumbers(LibShipList)); }

void LibraryWindow::GrabFromMission() { commands_.GrabIntoLibrary(parts_.Model); }

} // namespace norvik
