#pragma once

// What the main window tests share: the program's parts over a temporary directory, and
// the user's gestures on the real controls, found by name.

#include "RecordingPrompts.h"
#include "ScriptedStartUpDialogs.h"
#include "TempDirectory.h"
#include "TestProgram.h"
#include "app/StartUp.h"
#include "library/LibraryWindow.h"
#include "library/LibraryWindowOpener.h"
#include "mainwin/MainWindow.h"
#include "model/MissionCommands.h"
#include "model/MissionFile.h"
#include "model/MissionModel.h"
#include "model/Settings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace norvik::testing {

struct Program : TestProgram {
    explicit Program(StartUpAction openProgWith = StartUpAction::BlankMission)
    {
        WriteSettingsWith(openProgWith, false);
        parts.LibraryLink = &libraryWindow;
    }

    LibraryWindowOpener libraryWindow{parts};

    std::string WriteMission(const std::string& name, const std::vector<FlightGroup>& fgs,
                             const std::vector<MissionObject>& objects = {}, const MissionHeader& header = {}) const
    {
        const auto bytes = EncodeMission(header, fgs, objects);
        directory.Write(name, std::string(bytes.begin(), bytes.end()));
        return directory.File(name);
    }

    std::string WriteMission(const std::string& name, int flightGroups) const
    {
        return WriteMission(name, std::vector<FlightGroup>(static_cast<std::size_t>(flightGroups)));
    }

    FlightGroup& FG(int index) { return model.MissionFGs.at(static_cast<std::size_t>(index)); }
    MissionObject& Object(int index) { return model.MissionObjects.at(static_cast<std::size_t>(index)); }
};

// Flight groups named "FG 0", "FG 1", ... so that rows can be told apart.
inline std::vector<FlightGroup> NamedFGs(int count)
{
    std::vector<FlightGroup> fgs(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        fgs[static_cast<std::size_t>(i)].Name.assign("FG " + std::to_string(i));
    return fgs;
}

// Shows the window and waits until its start-up has run from the event loop.
inline bool StartWindow(MainWindow& window)
{
    QSignalSpy finished(&window, &MainWindow::StartUpFinished);
    window.show();
    if (!finished.wait(10000))
        return false;
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

template <typename Control> Control* Find(const MainWindow& window, const char* name)
{
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (!control)
        qFatal("no control named %s", name);
    return control;
}

// A started window over a test program; controls are found by name.
struct WindowSession {
    Program program;
    std::unique_ptr<MainWindow> window;

    // Without a path the start-up makes a blank mission (OpenProgWith BlankMission).
    explicit WindowSession(const std::optional<std::string>& path = std::nullopt) { Start(path); }
    // A mission read from the command line.
    explicit WindowSession(const std::vector<FlightGroup>& fgs, const std::vector<MissionObject>& objects = {})
    {
        Start(program.WriteMission("EDIT.XWI", fgs, objects));
    }

    template <typename Control> Control* Get(const char* name) const { return Find<Control>(*window, name); }
    QListView* Ships() const { return Get<QListView>("ShipList"); }
    QListView* Objects() const { return Get<QListView>("ObjectList"); }
    QTableWidget* Grid() const { return Get<QTableWidget>("WPGrid"); }
    QLineEdit* NameEdit() const { return Get<QComboBox>("ShipName")->lineEdit(); }
    void Press(const char* button) const { QTest::mouseClick(Get<QToolButton>(button), Qt::LeftButton); }

private:
    void Start(const std::optional<std::string>& path)
    {
        window = std::make_unique<MainWindow>(program.parts, path);
        program.libraryWindow.SetParent(window.get());
        if (!StartWindow(*window))
            qFatal("the window did not start");
        // What the check of the backup reported is not what the tests look at.
        program.prompts.Events.clear();
    }
};

// What a list shows, as its view reads it from the list's model.
inline int RowCount(const QAbstractItemView* list) { return list->model()->rowCount(); }
inline QModelIndex RowIndex(const QAbstractItemView* list, int row) { return list->model()->index(row, 0); }
inline QString RowText(const QAbstractItemView* list, int row) { return RowIndex(list, row).data().toString(); }
inline QColor RowColour(const QAbstractItemView* list, int row)
{
    return RowIndex(list, row).data(Qt::ForegroundRole).value<QColor>();
}
inline QRect RowRect(const QAbstractItemView* list, int row) { return list->visualRect(RowIndex(list, row)); }

// A click on a list row, scrolled into view first, with Ctrl to add it to the selection.
inline void ClickRow(QAbstractItemView* list, int row, Qt::KeyboardModifiers modifiers = {})
{
    list->scrollTo(RowIndex(list, row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, RowRect(list, row).center());
}

inline std::vector<int> SelectedRowsOf(const QAbstractItemView* list)
{
    std::vector<int> rows;
    for (int row = 0; row < RowCount(list); ++row)
        if (list->selectionModel()->isRowSelected(row))
            rows.push_back(row);
    return rows;
}

// Opens the drop-down list with a click, points at the entry and takes it with Enter.
inline void Choose(QComboBox* box, const QString& entry)
{
    const int index = box->findText(entry);
    if (index < 0)
        qFatal("no entry %s", qPrintable(entry));
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView* view = box->view();
    if (!QTest::qWaitForWindowExposed(view->window()))
        qFatal("the list of %s did not open", qPrintable(box->objectName()));
    const QModelIndex item = view->model()->index(index, box->modelColumn(), box->rootModelIndex());
    view->scrollTo(item);
    view->setCurrentIndex(item);
    QTest::keyClick(view, Qt::Key_Return);
    if (view->window()->isVisible())
        qFatal("the list of %s did not close", qPrintable(box->objectName()));
}

// Replaces a box's text by typing: the old text is selected as a double click would.
inline void TypeOver(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Types a number into a spin box and confirms it with Enter.
inline void TypeInSpin(QSpinBox* spin, int value)
{
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    QTest::keyClick(spin, Qt::Key_Return);
}

// Runs the steps in the library window that the main window's "FG Library page" button
// opens modally, then closes it.
inline void WithLibraryWindow(const WindowSession& session, const std::function<void(LibraryWindow&)>& steps)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<LibraryWindow*>(QApplication::activeModalWidget());
        if (!window)
            qFatal("the library window did not open");
        steps(*window);
        ran = true;
        window->reject();
    });
    session.Press("LibShowBut");
    if (!ran)
        qFatal("the library window's steps did not run");
    // The desktop makes the main window active again, and the user goes on there; until
    // then its keys are no short cuts.
    session.window->activateWindow();
    if (!QTest::qWaitForWindowActive(session.window.get()))
        qFatal("the main window did not come back");
}

// The window's tool buttons that show neither a picture nor a caption: each names a glyph
// the resources do not hold.
inline QStringList ButtonsWithoutGlyph(const QWidget& window)
{
    QStringList missing;
    for (const QToolButton* button : window.findChildren<QToolButton*>())
        if (button->arrowType() == Qt::NoArrow && button->text().isEmpty() && button->icon().pixmap(24, 24).isNull())
            missing << button->objectName();
    return missing;
}

// Clicks a waypoint cell, which opens its editor, and returns the editor.
inline QLineEdit* OpenCell(QTableWidget* grid, int row, int column)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor || !grid->isAncestorOf(editor)) {
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    }
    return editor;
}

} // namespace norvik::testing
