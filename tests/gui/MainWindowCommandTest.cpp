// The main window's tool bar, keys and file commands, driven as a user would.
#include "MainWindowFixture.h"
#include "WindowActivation.h"

#include "FileHelpers.h"
#include "MenuGestures.h"

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <filesystem>

using namespace norvik;
using namespace norvik::testing;
using norvik::testfiles::Get16;
using norvik::testfiles::ReadBytes;

namespace {

struct Session : WindowSession {
    using WindowSession::WindowSession;

    // Reads the model and not the list widget, in index order, so a comparison shows what is
    // stored and where, not how the rows are drawn.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const FlightGroup& fg : program.model.MissionFGs)
            names.push_back(fg.Name.text());
        return names;
    }
};

std::vector<std::string> NamesFrom(int first, int count)
{
    std::vector<std::string> names;
    for (int i = first; i < first + count; ++i)
        names.push_back("FG " + std::to_string(i));
    return names;
}

// Finds a field by its place in the mission file: the header comes first, then the flight-group
// records one after the other with a fixed length. The file sizes expected by the tests give both
// numbers: 354 bytes with one group and 650 with three make 148 bytes a record and 206 for the
// header.
std::uint16_t WordOfFG(const std::vector<std::uint8_t>& file, int fg, std::size_t offset)
{
    // fg has to be zero or more, as the cast would turn a negative number into a huge offset. For
    // group 2 and offset 132 this reads at 206 + 296 + 132 = 634.
    return Get16(file, MissionHeaderBytes + FGRecordBytes * static_cast<std::size_t>(fg) + offset);
}

constexpr std::size_t AIOffset = 132;

} // namespace

class MainWindowCommandTest : public QObject {
    Q_OBJECT
private slots:
    void theListCommandsStopAtSixteenFlightGroups()
    {
        Program setup;
        Session session(setup.WriteMission("FULL.XWI", NamedFGs(16)));
        RecordingPrompts& prompts = session.program.prompts;
        const std::string refusal = "16 is the maximum number of Flight Groups";

        session.Press("NewFGBut");
        ClickRow(session.Ships(), 3);
        QTest::keyClick(session.Ships(), Qt::Key_C);
        session.Press("PasteBtn");
        QCOMPARE(prompts.Texts("error"), (std::vector<std::string>{refusal, refusal}));
        QCOMPARE(session.program.model.MissionFGs.size(), 16u);

        session.Press("DeleteBut");
        QCOMPARE(session.program.model.MissionFGs.size(), 15u);
        // The groups behind the deleted row move up by one, so index 3 now holds "FG 4", while the
        // label counts from one and therefore says #4.
        QCOMPARE(session.program.FG(3).Name.text(), std::string("FG 4"));
        QCOMPARE(session.Get<QLabel>("FGInfo")->text(), QStringLiteral("Flight Group #4 of 15"));

        session.Press("NewFGBut");
        QCOMPARE(session.program.model.MissionFGs.size(), 16u);
        QCOMPARE(session.program.model.CurrentFG, 15);
        QCOMPARE(SelectedRowsOf(session.Ships()), std::vector<int>{15});
        QCOMPARE(session.Get<QComboBox>("ShipName")->currentText(), QStringLiteral("Unnamed"));
        QCOMPARE(session.Get<QLabel>("FGInfo")->text(), QStringLiteral("Flight Group #16 of 16"));
        QVERIFY(session.program.model.FGChanged);
        session.Press("PasteBtn");
        QCOMPARE(prompts.Texts("error").size(), 3u);
        QCOMPARE(session.program.model.MissionFGs.size(), 16u);
    }

    void movesSwapWithTheNeighbourAndDoNothingAtTheEnds()
    {
        Program setup;
        Session session(setup.WriteMission("MOVE.XWI", NamedFGs(3)));
        ClickRow(session.Ships(), 0);
        session.Press("UpBtn");
        QCOMPARE(session.Names(), NamesFrom(0, 3));
        QVERIFY(!session.program.model.MissionChanged);

        // The two Ctrl clicks pull the selection and the current row apart: the first adds row 1,
        // the second takes out row 0 but makes it current. Down moves the current row, as the
        // result shows; moving the selected row 1 would have given "FG 0", "FG 2", "FG 1".
        ClickRow(session.Ships(), 1, Qt::ControlModifier);
        ClickRow(session.Ships(), 0, Qt::ControlModifier);
        session.Press("DownBtn");
        QCOMPARE(session.Names(), (std::vector<std::string>{"FG 1", "FG 0", "FG 2"}));
        // The current index and the selection follow the moved group to row 1, so that the
        // controls go on editing "FG 0" and not the group that took its place.
        QCOMPARE(session.program.model.CurrentFG, 1);
        QCOMPARE(SelectedRowsOf(session.Ships()), std::vector<int>{1});
        QCOMPARE(session.Get<QComboBox>("ShipName")->currentText(), QStringLiteral("FG 0"));
        QVERIFY(session.program.model.MissionChanged);

        ClickRow(session.Ships(), 2);
        session.Press("DownBtn");
        QCOMPARE(session.Names(), (std::vector<std::string>{"FG 1", "FG 0", "FG 2"}));
    }

    void aRebuildKeepsTheSelectionByRowNumber()
    {
        Program setup;
        Session session(setup.WriteMission("FIVE.XWI", NamedFGs(5)));
        ClickRow(session.Ships(), 2);
        ClickRow(session.Ships(), 4, Qt::ControlModifier);
        // Typing a name changes the text of both selected rows and of the chooser items that name
        // them. The selection has to stay {2, 4} throughout, or the letters still to come would
        // reach other groups.
        TypeOver(session.Get<QComboBox>("ShipName")->lineEdit(), QStringLiteral("Renamed"));
        QCOMPARE(SelectedRowsOf(session.Ships()), (std::vector<int>{2, 4}));
        QCOMPARE(session.Names(), (std::vector<std::string>{"FG 0", "FG 1", "Renamed", "FG 3", "Renamed"}));
        QVERIFY(RowText(session.Ships(), 4).endsWith(QStringLiteral("Renamed")));
        QCOMPARE(session.Get<QComboBox>("T1")->itemText(5), QStringLiteral("X-W Renamed"));
    }

    void copyPasteInsertAndDeleteAreKeysOfTheListsOnly()
    {
        Program setup;
        std::vector<FlightGroup> fgs = NamedFGs(3);
        fgs[1].WPEnabled = {1, 1, 1, 0, 0, 0, 0};
        Session session(setup.WriteMission("KEYS.XWI", fgs, {MissionObject{}}));
        MissionModel& model = session.program.model;
        auto* cargo = session.Get<QLineEdit>("CargoEd");
        ClickRow(session.Ships(), 1);
        // The text consists of the two letters that copy and paste in the lists. In the text box
        // they have to arrive as letters, and Insert and Delete there must leave the three groups
        // alone.
        TypeOver(cargo, QStringLiteral("cv"));
        QTest::keyClick(cargo, Qt::Key_Insert);
        QTest::keyClick(cargo, Qt::Key_Delete);
        QCOMPARE(session.program.FG(1).Cargo.text(), std::string("cv"));
        QCOMPARE(model.MissionFGs.size(), 3u);

        // Paste puts the copy at the end as row 3 and keeps row 1 current, unlike Insert further
        // down, which makes the new row current.
        QTest::keyClick(session.Ships(), Qt::Key_C);
        QTest::keyClick(session.Ships(), Qt::Key_V);
        QCOMPARE(model.MissionFGs.size(), 4u);
        QCOMPARE(session.program.FG(3).Name.text(), std::string("FG 1"));
        // The copy takes over the name but not the enabled waypoints: {1, 1, 1, 0, 0, 0, 0} in the
        // source becomes seven zeros.
        QCOMPARE(session.program.FG(3).WPEnabled, (std::array<std::int16_t, WaypointSlots>{}));
        QCOMPARE(model.CurrentFG, 1);
        QCOMPARE(session.Get<QLabel>("FGInfo")->text(), QStringLiteral("Flight Group #2 of 4"));

        QTest::keyClick(session.Ships(), Qt::Key_Insert);
        QCOMPARE(model.MissionFGs.size(), 5u);
        QCOMPARE(model.CurrentFG, 4);
        QCOMPARE(SelectedRowsOf(session.Ships()), std::vector<int>{4});
        QTest::keyClick(session.Ships(), Qt::Key_Delete);
        QCOMPARE(model.MissionFGs.size(), 4u);
        QCOMPARE(model.CurrentFG, 3);

        // With ConfirmDeletes on, only Yes deletes.
        session.program.settings.ConfirmDeletes = true;
        // The answers are used in order, one for each question: the first Delete keeps four
        // groups, the second leaves three.
        session.program.prompts.Answers = {Answer::No, Answer::Yes};
        QTest::keyClick(session.Ships(), Qt::Key_Delete);
        QCOMPARE(model.MissionFGs.size(), 4u);
        QTest::keyClick(session.Ships(), Qt::Key_Delete);
        QCOMPARE(model.MissionFGs.size(), 3u);
        QCOMPARE(session.program.prompts.Texts("ask"),
                 (std::vector<std::string>(2, "Delete Current Flight Group - Are You Sure?")));

        // In the object list the same keys act on objects.
        auto* objects = session.Objects();
        ClickRow(objects, 0);
        QTest::keyClick(objects, Qt::Key_Insert);
        QCOMPARE(model.MissionObjects.size(), 2u);
        QCOMPARE(model.CurrentObject, 1);
        // The click on an object switched FGMode off and Insert keeps it so. C and V then copy and
        // add an object, and the flight groups stay at the three left by the deletes.
        QVERIFY(!model.FGMode);
        QTest::keyClick(objects, Qt::Key_C);
        QTest::keyClick(objects, Qt::Key_V);
        QCOMPARE(model.MissionObjects.size(), 3u);
        QCOMPARE(model.MissionFGs.size(), 3u);
    }

    // Delete keeps the selection by row number, then selects the row of the new current
    // item besides it.
    void deleteKeepsTheSelectionAndAddsTheCurrentRow()
    {
        struct Case {
            bool objects;
            std::vector<int> clicked; // the first alone, the others with Ctrl
            std::vector<int> selected;
            int current;
            const char* shown;
        };
        // The row clicked last is current and is the one deleted, though two are selected. Clicks
        // {1, 3} delete row 3, "FG 4" moves into it, and {1, 3} stays. Clicks {1, 4} delete the
        // last row; row 4 is gone, so the current row becomes 3 and joins row 1. Clicks {3, 0}
        // delete row 0 and leave {0, 3} with "Field 1" current.
        const Case cases[] = {
            {false, {1, 3}, {1, 3}, 3, "FG 4"},
            {false, {1, 4}, {1, 3}, 3, "FG 3"},
            {true, {1, 3}, {1, 3}, 3, "Field 4"},
            {true, {3, 0}, {0, 3}, 0, "Field 1"},
        };
        for (const Case& c : cases) {
            std::vector<MissionObject> objects(5);
            for (int i = 0; i < 5; ++i)
                objects[static_cast<std::size_t>(i)].Name.assign("Field " + std::to_string(i));
            Session session(NamedFGs(5), objects);
            QListView* list = c.objects ? session.Objects() : session.Ships();
            for (std::size_t i = 0; i < c.clicked.size(); ++i)
                ClickRow(list, c.clicked[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
            session.Press("DeleteBut");

            const MissionModel& model = session.program.model;
            QCOMPARE(RowCount(list), 4);
            QCOMPARE(SelectedRowsOf(list), c.selected);
            QCOMPARE(c.objects ? model.CurrentObject : model.CurrentFG, c.current);
            QCOMPARE(list->currentIndex().row(), c.current);
            QCOMPARE(session.NameEdit()->text(), QString::fromLatin1(c.shown));
        }
    }

    // Once a file has been read, New Mission leaves no flight group, and the controls show
    // none: nothing of the group shown before stays in them.
    void newMissionAfterAFileShowsNoFlightGroup()
    {
        // Each field set here differs from what an empty mission must show, so a control that kept
        // its old content would fail one of the checks below.
        std::vector<FlightGroup> fgs = NamedFGs(2);
        fgs[0].PlrPos = 1;
        fgs[0].FGSize = 3;
        fgs[0].Waves = 2;
        fgs[0].WinCond = 1;
        fgs[0].ArrHyp = 1;
        fgs[0].Target1 = 1;
        fgs[0].Cargo.assign("Spies");
        Session session(fgs);
        QVERIFY(session.Get<QCheckBox>("PlayerChk")->isChecked());
        session.Press("NewMissionBut");

        const MissionModel& model = session.program.model;
        QVERIFY(model.MissionFGs.empty());
        QCOMPARE(RowCount(session.Ships()), 0);
        QVERIFY(!session.Get<QCheckBox>("PlayerChk")->isChecked());
        QVERIFY(!session.Get<QCheckBox>("ArrHypRadio")->isChecked());
        QCOMPARE(session.Get<QSpinBox>("PlrPosSpin")->value(), 0);
        QVERIFY(!session.Get<QSpinBox>("PlrPosSpin")->isEnabled());
        QCOMPARE(session.Get<QSpinBox>("FGSizeSpin")->value(), 1);
        QCOMPARE(session.Get<QSpinBox>("WaveSpin")->value(), 1);
        QCOMPARE(session.NameEdit()->text(), QString());
        QCOMPARE(session.Get<QLineEdit>("CargoEd")->text(), QString());
        // An index of -1 is a drop-down with no item chosen; index 0 would show the first entry as
        // if it had been picked.
        for (const char* box : {"ShipBox", "WinCondBox", "T1", "ArrIndexBox"})
            QVERIFY2(session.Get<QComboBox>(box)->currentIndex() == -1, box);
        QCOMPARE(session.Grid()->item(0, 0)->text(), QString());

        // With nothing to edit, the controls write nothing.
        TypeOver(session.NameEdit(), QStringLiteral("Gold"));
        QTest::mouseClick(session.Get<QCheckBox>("PlayerChk"), Qt::LeftButton);
        QVERIFY(model.MissionFGs.empty());
    }

    // Into an empty list, the pasted or new item becomes current, selected and shown, so
    // that the controls edit it.
    void anItemAddedToAnEmptyListBecomesCurrent()
    {
        struct Case {
            bool objects;
            Qt::Key key;
        };
        // No case copies first, so the V cases paste what a new session holds for pasting; for
        // flight groups that is one named "Unnamed", the same name that Insert gives.
        const Case cases[] = {{false, Qt::Key_V}, {false, Qt::Key_Insert}, {true, Qt::Key_V}, {true, Qt::Key_Insert}};
        for (const Case& c : cases) {
            Session session(NamedFGs(2));
            session.Press("NewMissionBut");
            QListView* list = c.objects ? session.Objects() : session.Ships();
            QCOMPARE(RowCount(list), 0);
            QTest::keyClick(list, c.key);

            const MissionModel& model = session.program.model;
            QCOMPARE(RowCount(list), 1);
            QCOMPARE(SelectedRowsOf(list), std::vector<int>{0});
            QCOMPARE(list->currentIndex().row(), 0);
            // A key in the object list has to switch the shared controls to objects even without a
            // click on a row; otherwise the name typed below would not reach the new object.
            QCOMPARE(model.FGMode, !c.objects);
            if (!c.objects)
                QCOMPARE(session.NameEdit()->text(), QStringLiteral("Unnamed"));
            TypeOver(session.NameEdit(), QStringLiteral("Gold"));
            QCOMPARE(c.objects ? model.MissionObjects.at(0).Name.text() : model.MissionFGs.at(0).Name.text(),
                     std::string("Gold"));
        }
    }

    void theWindowKeysWinOverTextBoxes()
    {
        struct Case {
            Qt::Key key;
            const char* event;
        };
        // The empty event stands for a command without a dialog: Ctrl+N is recognised by the title
        // of a new mission instead. The mission of a new session has no file, so Ctrl+S leads to
        // the save dialog.
        const Case cases[] = {{Qt::Key_S, "save"}, {Qt::Key_O, "open"}, {Qt::Key_N, ""}};
        for (const Case& c : cases) {
            Session session;
            auto* line = session.Get<QLineEdit>("CargoEd");
            TypeOver(line, QStringLiteral("abc"));
            // The typing counts as a change. Marking it saved keeps away the question about
            // saving, which would otherwise come first in Events for Ctrl+O and Ctrl+N.
            session.program.document.MarkSaved();
            QTest::keyClick(line, c.key, Qt::ControlModifier);
            QCOMPARE(line->selectedText(), QString());
            if (*c.event)
                QCOMPARE(session.program.prompts.Events.front().Kind, std::string(c.event));
            else
                QCOMPARE(session.window->windowTitle(), QStringLiteral("beta 2.62 - [Unnamed]"));
        }
    }

    // Ctrl+A selects the text of the control being typed in, as on every desktop; wherever
    // nothing is typed in, it is Save As.
    void ctrlASelectsTheTypedTextAndElsewhereSavesAs()
    {
        struct Case {
            const char* name;
            // Gives the focus to the control and returns its text box, or nothing where no
            // text is typed.
            std::function<QLineEdit*(const Session&)> focus;
        };
        // Leaves the cursor between the two characters and nothing selected, so that a full
        // selection afterwards must be the work of Ctrl+A.
        const auto typeIn = [](QLineEdit* line) {
            TypeOver(line, QStringLiteral("12"));
            line->setCursorPosition(1);
            return line;
        };
        const auto focusOn = [](QWidget* control) {
            control->setFocus();
            return static_cast<QLineEdit*>(nullptr);
        };
        // What decides is whether text is being typed, not the kind of widget: an editable
        // drop-down selects while a fixed one saves, and the same grid cell selects while it is
        // open and saves once Escape has closed it.
        const Case cases[] = {
            {"text box", [&](const Session& s) { return typeIn(s.Get<QLineEdit>("CargoEd")); }},
            {"editable drop-down", [&](const Session& s) { return typeIn(s.NameEdit()); }},
            {"spin box",
             [&](const Session& s) {
                 auto* spin = s.Get<QSpinBox>("WaveSpin");
                 spin->setFocus();
                 // End puts the cursor behind the present value, so the 1 is added to it and no
                 // selection is left over from getting the focus.
                 QTest::keyClick(spin, Qt::Key_End);
                 QTest::keyClicks(spin, QStringLiteral("1"));
                 return spin->findChild<QLineEdit*>();
             }},
            {"grid cell being edited", [&](const Session& s) { return typeIn(OpenCell(s.Grid(), 0, 0)); }},
            {"mission page text box",
             [&](const Session& s) {
                 // A control on a hidden tab page cannot take the focus, so the mission page has
                 // to be in front before the typing.
                 s.Get<QTabWidget>("FGPages")->setCurrentIndex(1);
                 return typeIn(s.Get<QLineEdit>("Line1"));
             }},
            {"flight-group list", [&](const Session& s) { return focusOn(s.Ships()); }},
            {"grid cell left with Escape",
             [&](const Session& s) {
                 QTest::keyClick(OpenCell(s.Grid(), 0, 0), Qt::Key_Escape);
                 return focusOn(s.Grid());
             }},
            {"fixed drop-down", [&](const Session& s) { return focusOn(s.Get<QComboBox>("AIBox")); }},
        };
        for (const Case& c : cases) {
            Session session(NamedFGs(2));
            QLineEdit* typed = c.focus(session);
            // The key goes to the widget that has the focus, as a keyboard would send it; that may
            // be an inner text box and not the control named in the case.
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(focus && focus->window() == session.window.get(), c.name);
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
            const std::vector<std::string> saves = session.program.prompts.Texts("save");
            if (!typed) {
                QVERIFY2(saves.size() == 1, c.name);
                continue;
            }
            // Both halves are needed: no dialog may open, and the selection has to cover the text.
            // The check for emptiness matters because an empty text equals an empty selection.
            QVERIFY2(saves.empty(), c.name);
            QVERIFY2(!typed->text().isEmpty() && typed->selectedText() == typed->text(), c.name);
        }
    }

    void openAndNewMissionOfferToSaveFirst()
    {
        struct Case {
            const char* name;
            const char* button;
            Answer answer;
            bool savePathGiven;
            bool replaced;
        };
        // A finished save or a plain No lets the command go on. Yes followed by a cancelled save
        // dialog has to stop it, since the changes would otherwise be lost after the user asked to
        // keep them.
        const Case cases[] = {
            {"Open, Yes", "LoadBtn", Answer::Yes, true, true},
            {"Open, No", "LoadBtn", Answer::No, false, true},
            {"Open, Yes, save cancelled", "LoadBtn", Answer::Yes, false, false},
            {"New, Yes", "NewMissionBut", Answer::Yes, true, true},
            {"New, No", "NewMissionBut", Answer::No, false, true},
            {"New, Yes, save cancelled", "NewMissionBut", Answer::Yes, false, false},
        };
        for (const Case& c : cases) {
            Session session;
            Program& program = session.program;
            const std::string other = program.WriteMission("OTHER.XWI", NamedFGs(2));
            TypeOver(session.Get<QComboBox>("ShipName")->lineEdit(), QStringLiteral("Changed"));
            program.prompts.Answers = {c.answer};
            program.prompts.SavePaths = {c.savePathGiven ? std::optional(program.directory.File("SAVED.XWI"))
                                                         : std::nullopt};
            program.prompts.OpenPaths = {other};
            session.Press(c.button);

            QVERIFY2(program.prompts.Texts("ask") == std::vector<std::string>{"Save Current File?"}, c.name);
            QVERIFY2(program.directory.Exists("SAVED.XWI") == c.savePathGiven, c.name);
            QVERIFY2((session.Names() != std::vector<std::string>{"Changed"}) == c.replaced, c.name);
            // The first letter tells LoadBtn from NewMissionBut. The open dialog belongs to Open
            // alone and comes after the question about saving is settled: a cancelled save must
            // not lead on to it.
            QVERIFY2(!program.prompts.Texts("open").empty() == (c.replaced && *c.button == 'L'), c.name);
            if (c.replaced && *c.button == 'L')
                QVERIFY2(session.Names() == NamesFrom(0, 2), c.name);
            if (c.replaced && *c.button == 'N')
                QVERIFY2(session.window->windowTitle() == QStringLiteral("beta 2.62 - [Unnamed]"), c.name);
            QVERIFY2(MissionCountsChanged(program.model) == !c.replaced, c.name);
        }
    }

    // After Save As the mission has its file: the Save button writes there without a dialog.
    void saveAfterSaveAsWritesToTheNewFile()
    {
        Session session;
        Program& program = session.program;
        const std::string path = program.directory.File("a.xwi");
        program.prompts.SavePaths = {path};
        session.Press("SaveAsBtn");
        QCOMPARE(program.prompts.SaveRequests.size(), std::size_t{1});
        TypeOver(session.Get<QComboBox>("ShipName")->lineEdit(), QStringLiteral("Renamed"));
        session.Press("SaveBtn");
        QCOMPARE(program.prompts.SaveRequests.size(), std::size_t{1});
        const MissionRead saved = LoadMissionFile(path);
        QVERIFY(saved.Content);
        QCOMPARE(saved.Content->FGs.at(0).Name.text(), std::string("Renamed"));
        // Both saves write 354 bytes, the 206 of the header and 148 for one group: a name has a
        // fixed place in the record, so a longer one does not lengthen the file.
        QCOMPARE(program.prompts.Texts("notice"), (std::vector<std::string>(2, "354 bytes written.")));
    }

    void valuesTheMissionPageCannotShowSurviveASave()
    {
        Program setup;
        MissionHeader header;
        // These values lie outside what the page can show: the time spin stops at 99, and with one
        // group a Target1 of 7 would need item 8 of a chooser that has two. Filling the controls
        // must not write the shortened values back.
        header.TimeLimit = 150;
        header.EndEvent = 9;
        header.Location = 3;
        std::vector<FlightGroup> fgs = NamedFGs(1);
        fgs[0].PlrPos = 1;
        fgs[0].Target1 = 7;
        Session session(setup.WriteMission("LIMIT.XWI", fgs, {}, header));
        QCOMPARE(session.Get<QSpinBox>("MissTime")->value(), 99);
        QCOMPARE(session.Get<QComboBox>("T1")->currentIndex(), -1);

        auto* cargo = session.Get<QLineEdit>("CargoEd");
        TypeOver(cargo, QStringLiteral("Mail"));
        QTest::keyClick(cargo, Qt::Key_S, Qt::ControlModifier);
        const std::string path = setup.directory.File("LIMIT.XWI");
        std::vector<std::uint8_t> file = ReadBytes(path);
        // The header words at bytes 2, 4 and 8 hold the time limit, the end event and the
        // location; Target1 sits at byte 144 of the record, that is at 206 + 144 = 350 in the
        // file.
        QCOMPARE(Get16(file, 2), 150);
        QCOMPARE(Get16(file, 4), 9);
        QCOMPARE(Get16(file, 8), 3);
        QCOMPARE(WordOfFG(file, 0, 144), 7);
        QCOMPARE(session.program.prompts.Texts("notice"), std::vector<std::string>{"354 bytes written."});
        QCOMPARE(session.window->windowTitle().toStdString(), TitleAfterSave(path));
        QCOMPARE(cargo->text(), QStringLiteral("Mail"));

        TypeInSpin(session.Get<QSpinBox>("MissTime"), 20);
        session.Press("SaveBtn");
        QCOMPARE(Get16(ReadBytes(path), 2), 20);
    }

    void openSelectTwoRowsChooseAceAndSave()
    {
        Session session;
        Program& program = session.program;
        std::vector<FlightGroup> fgs = NamedFGs(3);
        fgs[0].PlrPos = 1;
        const std::string path = program.WriteMission("ROAD.XWI", fgs);
        program.prompts.OpenPaths = {path};
        session.Press("LoadBtn");
        QCOMPARE(session.window->windowTitle().toStdString(), TitleAfterRead(path));
        QCOMPARE(RowCount(session.Ships()), 3);
        QVERIFY(program.directory.Exists("Backup.xwi"));

        ClickRow(session.Ships(), 0);
        ClickRow(session.Ships(), 2, Qt::ControlModifier);
        Choose(session.Get<QComboBox>("AIBox"), QStringLiteral("Ace"));
        session.Press("SaveBtn");

        const std::vector<std::uint8_t> file = ReadBytes(path);
        // Rows 0 and 2 were selected and get 3 for "Ace"; row 1 keeps the 2 it had.
        QCOMPARE(WordOfFG(file, 0, AIOffset), 3);
        QCOMPARE(WordOfFG(file, 1, AIOffset), 2);
        QCOMPARE(WordOfFG(file, 2, AIOffset), 3);
        QCOMPARE(program.prompts.Texts("notice"), std::vector<std::string>{"650 bytes written."});
        QCOMPARE(program.prompts.Texts("error"), std::vector<std::string>{});
        QCOMPARE(session.window->windowTitle().toStdString(), TitleAfterSave(path));
        QVERIFY(!MissionCountsChanged(program.model));
    }

    void errorCheckReportsOrSaysSeemsOk()
    {
        Session session;
        session.Press("ErrBtn");
        QCOMPARE(session.program.prompts.Texts("notice"), std::vector<std::string>{"Seems Ok."});
        QCOMPARE(session.program.prompts.NoticeMilliseconds, std::vector<int>{800});

        // The default mission has its player craft in the group shown, so this click takes away
        // the only one. The count of notices stays at one afterwards, which shows that the error
        // came in place of "Seems Ok." and not besides it.
        QTest::mouseClick(session.Get<QCheckBox>("PlayerChk"), Qt::LeftButton);
        session.Press("ErrBtn");
        QCOMPARE(session.program.prompts.Texts("error"),
                 std::vector<std::string>{"There are no Player Craft in this mission!"});
        QCOMPARE(session.program.prompts.Texts("notice").size(), 1u);
    }

    void theToolBarHasEveryButtonAndTheAboutBox()
    {
        Session session;
        QVERIFY(session.Get<QToolButton>("SpeedButton2")->isEnabled());
        QVERIFY(session.Get<QToolButton>("BrfBtn")->isEnabled());
        QCOMPARE(session.Get<QToolButton>("SaveAsBtn")->toolTip(), QStringLiteral("Save As "));

        QString version;
        // The about box is modal, so Press does not return while it is open. The timer is
        // therefore set beforehand and fires inside the box's own event loop, where it reads the
        // label and closes the box; without the close the test would hang.
        QTimer::singleShot(0, [&version] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("VersionLab")))
                version = label->text();
            box->close();
        });
        session.Press("AboutBtn");
        QCOMPARE(version, QStringLiteral("beta 2.62"));
    }

    // The Open button's drop-down: the history newest first, each with its folder, a gone
    // file greyed with its reason, and "Clear list"; a chosen mission opens as Open would.
    void theRecentMissionsOpenFromTheOpenButtonsDropDown()
    {
        Session session;
        Program& program = session.program;
        const std::string red = program.WriteMission("sub/RED.XWI", NamedFGs(3));
        const std::string blue = program.WriteMission("BLUE.XWI", NamedFGs(1));
        const std::string gone = program.directory.File("GONE.XWI");
        program.model.Names.MissionHistory = {blue, gone, red};
        const QString top = QString::fromStdString(program.directory.Path());

        WithDropDown(*session.Get<QToolButton>("LoadBtn"), [&](QMenu& menu) {
            QCOMPARE(EntryTexts(menu), (QStringList{"BLUE.XWI   " + top, "GONE.XWI   " + top + "   (no longer exists)",
                                                    "RED.XWI   " + top + "/sub", "Clear list"}));
            QVERIFY(!Greyed(Entry(menu, 0)));
            QVERIFY(Greyed(Entry(menu, 1)));
            // Entry 2 is the oldest mission, "RED.XWI", so opening it also shows that it moves to
            // the front: {blue, gone, red} becomes {red, blue, gone}.
            ClickEntry(menu, Entry(menu, 2));
        });
        QCOMPARE(session.window->windowTitle().toStdString(), TitleAfterRead(red));
        QCOMPARE(RowCount(session.Ships()), 3);
        QCOMPARE(program.model.MissionFileName, red);
        QCOMPARE(program.model.Names.MissionHistory, (std::vector<std::string>{red, blue, gone}));
        QVERIFY(program.prompts.OpenRequests.empty());

        // A changed mission is offered for saving first; a gone file then leaves the list.
        ClickRow(session.Ships(), 0);
        TypeOver(session.NameEdit(), QStringLiteral("Changed"));
        program.prompts.Events.clear();
        program.prompts.Answers = {Answer::No};
        // After the reordering, entry 2 is the missing file. It looks greyed but can still be
        // clicked, which is how the user gets the message and the list loses the entry. The open
        // mission stays, as there was nothing to read in its place.
        WithDropDown(*session.Get<QToolButton>("LoadBtn"), [&](QMenu& menu) { ClickEntry(menu, Entry(menu, 2)); });
        QCOMPARE(program.prompts.Texts("ask"), std::vector<std::string>{"Save Current File?"});
        QCOMPARE(program.prompts.Texts("error"),
                 std::vector<std::string>{gone + " no longer exists; it was taken off the recent files."});
        QCOMPARE(program.model.Names.MissionHistory, (std::vector<std::string>{red, blue}));
        QCOMPARE(program.model.MissionFileName, red);
    }

    void clearListEmptiesTheMissionHistory()
    {
        Session session;
        Program& program = session.program;
        program.model.Names.MissionHistory = {program.WriteMission("RED.XWI", 1)};
        // One mission stands at entry 0, so "Clear list" is entry 1; afterwards it is entry 0 and
        // disabled, as there is nothing left to clear.
        WithDropDown(*session.Get<QToolButton>("LoadBtn"), [&](QMenu& menu) { ClickEntry(menu, Entry(menu, 1)); });
        QVERIFY(program.model.Names.MissionHistory.empty());
        WithDropDown(*session.Get<QToolButton>("LoadBtn"), [&](QMenu& menu) {
            QCOMPARE(EntryTexts(menu), QStringList{"Clear list"});
            QVERIFY(!Entry(menu, 0)->isEnabled());
        });
        QCOMPARE(program.model.MissionFileName, UnnamedFile);
    }

    // Another program writes the open mission while Norvik is in the background.
    void aMissionChangedElsewhereIsToldWhenTheWindowIsActiveAgain()
    {
        Session session(NamedFGs(2));
        RecordingPrompts& prompts = session.program.prompts;
        const std::string path = session.program.directory.File("EDIT.XWI");
        const QString changed = QStringLiteral("EDIT.XWI was changed by another program. Reload it?");
        QWidget other;
        other.show();
        const auto comeBack = [&](const std::function<void()>& elsewhere) {
            norvik::testing::ComeBackAfter(other, *session.window, elsewhere);
        };

        // Keep mine: the mission stays, and the next Save asks before replacing their file.
        prompts.Answers = {Answer::No};
        comeBack([&] { session.program.WriteMission("EDIT.XWI", NamedFGs(5)); });
        QCOMPARE(prompts.Texts("ask"), std::vector<std::string>{changed.toStdString()});
        QCOMPARE(RowCount(session.Ships()), 2);
        const auto theirs = ReadBytes(path);
        prompts.Events.clear();
        prompts.Answers = {Answer::No};
        // The first No settled the reload, not the fate of the file. Save has to ask in its own
        // words before writing, and this second No leaves the file as it is.
        session.Press("SaveBtn");
        QCOMPARE(prompts.Texts("ask"),
                 std::vector<std::string>{"EDIT.XWI was changed by another program since Norvik read it. Replace it?"});
        QCOMPARE(ReadBytes(path), theirs);

        // Reload: the window shows what the other program wrote.
        prompts.Events.clear();
        prompts.Answers = {Answer::Yes};
        comeBack([&] { session.program.WriteMission("EDIT.XWI", NamedFGs(4)); });
        QCOMPARE(prompts.Texts("ask"), std::vector<std::string>{changed.toStdString()});
        QCOMPARE(RowCount(session.Ships()), 4);

        // Our own save, seen by the watch while the window is active, asks nothing.
        prompts.Events.clear();
        session.Press("SaveBtn");
        // The pause gives the file watch time to notice the save, so the silence checked below
        // means that the change was known as Norvik's own and not merely unseen.
        QTest::qWait(600);
        comeBack([] {});
        QVERIFY(prompts.Texts("ask").empty());

        // A change made while the window is active is told without leaving it.
        prompts.Answers = {Answer::No};
        session.program.WriteMission("EDIT.XWI", NamedFGs(3));
        // The news comes through the event loop and not from WriteMission itself, so the test
        // polls until the question appears.
        QTRY_COMPARE(prompts.Texts("ask").size(), std::size_t{1});

        std::filesystem::remove(path);
        comeBack([] {});
        QTRY_COMPARE(
            prompts.Texts("info"),
            std::vector<std::string>{
                "EDIT.XWI was deleted by another program. What Norvik shows is kept; saving writes it again."});
        // Four rows are those of the last reload: the version with three groups was refused, and
        // losing the file takes nothing out of the window.
        QCOMPARE(RowCount(session.Ships()), 4);
    }
};

// QTEST_MAIN supplies main with the application object; the .moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(MainWindowCommandTest)
#include "MainWindowCommandTest.moc"
