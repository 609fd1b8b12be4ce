/*
 * Drives the briefing editor's real widgets with synthetic mouse and key events, then checks what
 * the widgets show, what the briefing document holds and which messages were recorded. Most tests
 * build an Editor, which fills a mission model first and opens the window on it, so the window
 * makes a new briefing of two pages. Questions and file dialogs are answered from lists in the
 * program's prompts, so a test must put its answers there before the press that needs them.
 * Controls are found by object name, and a tab has to be in front before its lists are clicked.
 * Expected pixel positions are worked out with the window's own screen scale, so they don't depend
 * on one screen size.
 */
#include "FileHelpers.h"
#include "MainWindowFixture.h"
#include "MenuGestures.h"
#include "WindowActivation.h"
#include "app/BriefingEditorLink.h"
#include "briefing/BriefingEditor.h"
#include "briefing/BriefingEditorOpener.h"
#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingTransform.h"
#include "briefing/NewBriefing.h"
#include "widgets/Latin1Text.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

using namespace norvik;

namespace {

// Stands in for the main window's mission saving and just counts the calls. A test can thus tell
// whether a key reached the mission's Save or Save As without a mission file being written.
struct CountedSaving : MissionSaving {
    int Saves = 0;
    int SavesAs = 0;
    void SaveMission() override { ++Saves; }
    void SaveMissionAs() override { ++SavesAs; }
};

// Types the text key by key, characters beyond the keyboard table included.
void TypeInto(QWidget* widget, const QString& text)
{
    // The event goes straight to the widget, so the widget needs no focus for the text to arrive.
    // The release follows each press, as it does with a real keyboard.
    for (const QChar character : text)
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // The character travels as the event's text and the key code stays unknown, because a
            // character such as the euro sign or a Chinese one has no key of its own here.
            QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QCoreApplication::sendEvent(widget, &key);
        }
}

// The briefing editor over a mission of three flight groups, the first at the map's
// origin, shown without a modal loop so the test can press its controls.
struct Editor {
    // The order of these members matters: the window holds on to the program's parts and the
    // saving object, and members are destroyed in reverse order, so the window goes first while
    // both still exist.
    TestProgram program;
    CountedSaving saving;
    std::unique_ptr<BriefingEditor> window;

    // Builds the whole scene: the settings and the mission are filled in before the window,
    // because the window makes its new briefing from the flight groups it finds in the model.
    explicit Editor(bool confirmDeletes = false)
    {
        program.settings.ConfirmDeletes = confirmDeletes;
        program.model.MissionFGs.resize(3);
        // Moves the second group off the origin, so that it does not lie under the map's centre,
        // where the drag test presses the mouse on the first group.
        program.model.MissionFGs[1].WP[0][0] = 800;
        window = std::make_unique<BriefingEditor>(program.parts, saving);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // Finds a control at whatever depth by object name and type. A name that exists with another
    // type counts as missing too. The run is aborted then, so callers use the result without a
    // null check.
    template <typename Control> Control* Get(const char* name) const
    {
        auto* control = window->findChild<Control*>(QString::fromLatin1(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }
    // A tool button takes no focus from a mouse click by default, so a box being typed in keeps
    // it. Several tests count on that to leave an edit pending while a button is pressed.
    void Press(const char* name) const { QTest::mouseClick(Get<QToolButton>(name), Qt::LeftButton); }
    // Tabs by index: 0 is the preview with the map, 1 "Page" with the instruction list, 2
    // "Strings" with texts and tags, 3 the map flight groups, 4 Auto-Brief.
    void Tab(int tab) const { Get<QTabWidget>("BrfPages")->setCurrentIndex(tab); }
    QString PageText() const { return Get<QLineEdit>("PageBox")->text(); }
    const BriefingDocument& Document() const { return window->Document(); }
    // A reference into the live document, not a snapshot: a test that compares before and after
    // has to take a copy first.
    const std::vector<BriefingInstruction>& Instructions() const { return Document().Instructions(); }
    // Item views receive their mouse events on the viewport, and the item's rectangle is in
    // viewport coordinates, so the click goes there and not to the list itself. Tab "Page" should
    // be in front, so that the rows are laid out.
    void SelectRow(int row) const
    {
        QListWidget* list = Get<QListWidget>("InstrList");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    // Steps a drop-down list with the keyboard, as a user choosing an item does.
    void Choose(const char* name, int index) const
    {
        // One key press moves one item, so the box passes through the items between and reports a
        // change at each. Going from 0 to 3 makes three changes, not one. The index must be one
        // the box can reach and accept, since the loops run until it is current.
        QComboBox* box = Get<QComboBox>(name);
        box->setFocus();
        while (box->currentIndex() < index)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > index)
            QTest::keyClick(box, Qt::Key_Up);
    }
    // Opens text number on tab "Strings" and types at the end of it.
    void TypeText(int number, const QString& text) const
    {
        // The text's number counts from 1 while the list's rows count from 0, so text 2 is row 1.
        // The tab comes first, because the row's rectangle is needed for the click, and the click
        // must come before the typing so that the editor holds the right text.
        Tab(2);
        QListWidget* texts = Get<QListWidget>("TextList");
        QTest::mouseClick(texts->viewport(), Qt::LeftButton, {},
                          texts->visualItemRect(texts->item(number - 1)).center());
        auto* editor = Get<QPlainTextEdit>("TextEditor");
        editor->moveCursor(QTextCursor::End);
        TypeInto(editor, text);
    }
    QString Shown(const char* label) const
    {
        // The label holds HTML. Passing it through a document fragment drops the tags and turns
        // entities back into characters, so tests can compare with the text as typed.
        return QTextDocumentFragment::fromHtml(Get<QLabel>(label)->text()).toPlainText();
    }
    // Sends the key where a real one would go: to the widget with the focus, or to the window if
    // none has it. Control is the default modifier, so Key(Qt::Key_Z) is an undo; pass Control and
    // Shift for a redo.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) const
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(),
                        static_cast<Qt::Key>(key), modifiers);
    }
};

// The screen scale S the window takes from the screen.
int Scale()
{
    // Uses the program's own ScreenScaleFor on the primary screen, so the pixel values the tests
    // expect follow the same scale as the map they click on.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    return ScreenScaleFor(screen.width(), screen.height());
}

} // namespace

// Each private slot is one test and builds its own program and window, so no document, prompt list
// or saving count carries over from one test to the next and their order does not matter.
class BriefingWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The mission has no briefing file beside it, so opening records one notice and starts from
    // generated content: two pages, and one map flight group for each of the mission's three.
    void opensANewBriefingForAMissionWithoutOne()
    {
        Editor editor;
        QCOMPARE(editor.program.prompts.Texts("notice"),
                 std::vector<std::string>{"No matching .brf file found. Making new briefing..."});
        QCOMPARE(editor.window->windowTitle(), QStringLiteral("Briefing Editor   -   [Unnamed.brf]"));
        QCOMPARE(editor.PageText(), QStringLiteral("  Page 1 of 2"));
        QCOMPARE(editor.Get<QComboBox>("CoordSetBox")->count(), 2);
        QCOMPARE(editor.Document().Content().MapFGs.size(), 3u);
    }

    // The buttons show their glyphs, the briefing-only ones the window's own and the file
    // commands the main window's, and keep hint and caption.
    void theInsertPageAndPlayerButtonsShowGlyphs()
    {
        Editor editor;
        const std::pair<const char*, const char*> buttons[] = {
            {"InsTitleBut", "Title"},
            {"InsClearTagsBut", "-Tags"},
            {"PrevPageBut", "<"},
            {"NextPageBut", ">"},
            {"PlayBut", "Play"},
            {"FFBut", ">>"},
            {"NewBrfBut", "New Briefing file"},
            {"UndoBrfBut", "Undo"},
        };
        for (const auto& [name, caption] : buttons) {
            QToolButton* button = editor.Get<QToolButton>(name);
            // Asks for a rendered pixmap and not just for a set icon, so an icon that yields no
            // picture at this size fails as well.
            QVERIFY2(!button->icon().pixmap(24, 24).isNull(), name);
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
            // The caption is still set although the style shows the icon alone, so the button
            // keeps its text beside the glyph.
            QCOMPARE(button->text(), QString::fromLatin1(caption));
            QVERIFY(!button->toolTip().isEmpty());
        }
        QCOMPARE(editor.Get<QToolButton>("InsZoomBut")->toolTip(), QStringLiteral("Insert Zoom instruction"));
    }

    // Highlighted words of the text under the map show in their colour; the rest of the
    // text is shown as typed, markup characters included.
    void highlightedWordsShowInTheirColour()
    {
        Editor editor;
        editor.Tab(2);
        QListWidget* texts = editor.Get<QListWidget>("TextList");
        // Row 1 is text 2, the one a new briefing shows under the map on its first page; row 0 is
        // the title.
        QTest::mouseClick(texts->viewport(), Qt::LeftButton, {}, texts->visualItemRect(texts->item(1)).center());
        // The brackets mark the highlighted word. In the label they are gone and the word sits in
        // a coloured span, while the typed <, > and & arrive escaped, so they show as characters
        // and do not act as markup.
        QTest::keyClicks(editor.Get<QWidget>("TextEditor"), QStringLiteral("[Red] <b>&"));
        editor.Tab(0);
        editor.Press("RewindStopBut");
        const QString shown = editor.Get<QLabel>("TextBox")->text();
        QVERIFY2(shown.contains(QStringLiteral("<span style=\"color:#00ffff\">Red</span> &lt;b&gt;&amp;")),
                 qPrintable(shown));
    }

    // The title box, the text under the map and the labels show what the page on screen
    // plays, after a page change, an edit of its instructions and a Load alike.
    void thePreviewShowsWhatThePageOnScreenPlays()
    {
        Editor editor;
        // In a new briefing page 1 plays text 1 in the title box and text 2 under the map, and
        // page 2 shows text 2 as a full page. Text 3 is played nowhere until the test chooses it.
        editor.TypeText(1, QStringLiteral("Mission title"));
        editor.TypeText(2, QStringLiteral("Under the map"));
        editor.TypeText(3, QStringLiteral("Another text"));
        editor.Tab(0);
        QVERIFY(editor.Shown("TitleBox").endsWith(QStringLiteral("Mission title")));
        QCOMPARE(editor.Shown("TextBox"), QStringLiteral("Under the map"));
        QCOMPARE(editor.Get<QLabel>("InstrNameLabel")->text(), QStringLiteral("Briefing Text:"));

        // A full page of text: its text instruction changed on tab "Page" shows at once.
        editor.Press("NextPageBut");
        QCOMPARE(editor.Get<QTextEdit>("FullPageBox")->toPlainText(), QStringLiteral("Under the map"));
        editor.Tab(1);
        editor.SelectRow(1);
        // Item 2 of the parameter box is text 3, since the items count from 0. The full page has
        // to change without a page change or a rewind.
        editor.Choose("ParamBox", 2);
        QCOMPARE(editor.Get<QTextEdit>("FullPageBox")->toPlainText(), QStringLiteral("Another text"));

        // Page 1 with its texts deleted holds only the end marker.
        editor.Press("NextPageBut");
        for (int row = 0; row < 2; ++row) {
            // Row 0 is deleted twice: the first press removes the title instruction and moves the
            // briefing text up to row 0, the second removes that. The end marker is what remains.
            editor.SelectRow(0);
            editor.Press("DeleteInstrBut");
        }
        QCOMPARE(editor.Instructions().size(), 1u);
        // With two pages, the step back wraps to page 2 and the step forward returns to page 1.
        // The blank preview is thus checked after a page change too, and not just right after the
        // deletes.
        for (const char* step : {"PrevPageBut", "NextPageBut"}) {
            editor.Press(step);
            editor.Tab(0);
            // The checks below are for the emptied page; page 2 still shows its text.
            if (editor.Document().CurrentPage() != 0)
                continue;
            QVERIFY(editor.Shown("TitleBox").trimmed().isEmpty());
            QVERIFY(editor.Shown("TextBox").isEmpty());
            QCOMPARE(editor.Get<QLabel>("InstrNumLabel")->text(), QStringLiteral("Instruction #1 :"));
            QVERIFY(editor.Get<QLabel>("InstrNameLabel")->text().isEmpty());
        }
        // One undo brings back the row deleted last, the briefing text, so the text under the map
        // returns while the title instruction stays deleted.
        editor.Key(Qt::Key_Z);
        QCOMPARE(editor.Shown("TextBox"), QStringLiteral("Under the map"));

        // Another briefing, whose first page shows empty texts.
        BriefingDocument other(NewBriefingContent(editor.program.model));
        const std::string path = editor.program.directory.File("OTHER.brf");
        QVERIFY(!other.SaveAs(path).Error);
        // The document has unsaved edits, so Load first asks whether to save them; No discards
        // them. The path below is then what the open dialog returns.
        editor.program.prompts.Answers = {Answer::No};
        editor.program.prompts.OpenPaths = {path};
        editor.Press("LoadBrfBut");
        QCOMPARE(editor.window->windowTitle(), QStringLiteral("Briefing Editor   -   [OTHER.brf]"));
        QVERIFY(editor.Shown("TitleBox").trimmed().isEmpty());
        QVERIFY(editor.Shown("TextBox").isEmpty());
    }

    // Escape in an insert mode is its "Cancel": the window stays, nothing is inserted.
    void escapeCancelsAnInsert()
    {
        Editor editor;
        editor.Press("InsZoomBut");
        QVERIFY(editor.Get<QWidget>("InsertGroup")->isVisible());
        // Changes the zoom inside the insert mode, so that the cancel has something to take back
        // and is not tried on an untouched insert.
        QTest::keyClick(editor.Get<QSlider>("ZoomBar"), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : editor.window.get(),
                        Qt::Key_Escape);
        QVERIFY(editor.window->isVisible());
        QVERIFY(!editor.Get<QWidget>("InsertGroup")->isVisible());
        // A new briefing's map page has three instructions: title, briefing text and end marker.
        // An insert left behind would make four.
        QCOMPARE(editor.Instructions().size(), 3u);
        QVERIFY(!editor.Document().Changed());
        // Escape outside an insert mode closes the window, which asks about changes. An empty list
        // shows that the key was used up by the insert.
        QVERIFY(editor.program.prompts.Texts("ask").empty());
        QVERIFY(editor.Get<QToolButton>("InsZoomBut")->isEnabled());
    }

    // Play with a running time that is no number says so once, also when the message
    // takes the focus from the box.
    void playWithARunningTimeThatIsNoNumberSaysSoOnce()
    {
        Editor editor;
        QLineEdit* box = editor.Get<QLineEdit>("RunTimeEdit");
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("x"));
        // Runs while the message is on screen and takes the focus from the box, as a real message
        // box would. Losing the focus also makes the box check its text, which must not lead to a
        // second message for the same press.
        editor.program.prompts.WhileTelling = [box] { box->clearFocus(); };
        editor.Press("PlayBut");
        QCOMPARE(editor.program.prompts.Texts("error"),
                 std::vector<std::string>{"'x' is not a valid floating point value"});
        // The timer drives the preview; it must not start on a running time that could not be
        // read.
        QVERIFY(!editor.Get<QTimer>("PreviewTimer")->isActive());
        // Another press is another message.
        box->setFocus();
        editor.Press("PlayBut");
        // The recorded messages add up, so two in total means that the second press gave exactly
        // one more.
        QCOMPARE(editor.program.prompts.Texts("error").size(), 2u);
    }

    // Whatever parameters the selected instruction shows, the controls of tab "Page" stay
    // where they are.
    void thePageTabsControlsStayStillFromRowToRow()
    {
        Editor editor;
        editor.Tab(1);
        editor.SelectRow(0);
        // On tab "Page" these buttons insert at once, without a Done or Cancel: three presses take
        // the list from three rows to six. The new rows differ in the parameters they show, which
        // is what could shift the layout.
        editor.Press("InsMoveBut");
        editor.Press("InsZoomBut");
        editor.Press("InsClearTextBut");
        QCOMPARE(editor.Instructions().size(), 6u);
        const char* const controls[] = {"InstrList", "InstrUpBut", "DeleteInstrBut", "TimeSpin",
                                        "InstrBox",  "ParamBox",   "XEdit",          "IncrementBox"};
        // Returns the rectangle of each control in window coordinates. Pending events are handled
        // first, because a layout change made by selecting a row may still be waiting. A hidden
        // control is measured too, so its place must be kept while it is not shown.
        const auto places = [&] {
            QApplication::processEvents();
            std::vector<QRect> rects;
            for (const char* name : controls) {
                QWidget* control = editor.Get<QWidget>(name);
                rects.emplace_back(control->mapTo(editor.window.get(), QPoint(0, 0)), control->size());
            }
            return rects;
        };
        editor.SelectRow(0);
        const std::vector<QRect> first = places();
        // Row 0 gave the reference, so the loop compares the five others with it. It ends on row
        // 5, the end marker, which shows no coordinates.
        for (int row = 1; row < 6; ++row) {
            editor.SelectRow(row);
            QCOMPARE(places(), first);
        }
        // Rows without coordinates and the end marker were among them.
        QVERIFY(!editor.Get<QWidget>("XEdit")->isVisible());
    }

    // What cannot be stored shows as the "?" it is stored as, and the window says why once,
    // under the tabs, without a message box.
    void charactersOutsideLatin1ShowAsStored()
    {
        Editor editor;
        // One character outside Latin-1 becomes one question mark, so the length stays the same:
        // 17 characters typed, 17 stored, and the cursor still ends at position 17.
        editor.TypeText(2, QStringLiteral("Pay 5 \u20ac to \u4e2d\u6587 now"));
        QCOMPARE(editor.Get<QPlainTextEdit>("TextEditor")->toPlainText(), QStringLiteral("Pay 5 ? to ?? now"));
        QCOMPARE(editor.Get<QListWidget>("TextList")->item(1)->text(), QStringLiteral("Pay 5 ? to ?? now"));
        QCOMPARE(editor.Get<QPlainTextEdit>("TextEditor")->textCursor().position(), 17);
        QLabel* notice = editor.Get<QLabel>("NoticeLabel");
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QString::fromLatin1(OutsideLatin1Notice));
        // One undo empties the text again, so replacing the characters on the way in did not split
        // the typing into several steps.
        QTest::keyClick(editor.Get<QWidget>("TextEditor"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor.Get<QPlainTextEdit>("TextEditor")->toPlainText(), QString());
        // Hidden by hand, so that finding it visible further down proves the name box brought it
        // up again.
        notice->hide();

        // The name of a map flight group, typed in its middle.
        editor.Tab(3);
        QLineEdit* name = editor.Get<QLineEdit>("NameEdit");
        name->setFocus();
        name->setCursorPosition(0);
        // Typing starts at position 0 of an empty name. Both characters are kept, the first as a
        // question mark, so the cursor belongs at 2 and must not jump when the box is rewritten
        // with the stored text.
        TypeInto(name, QStringLiteral("\u20acA"));
        QCOMPARE(QString::fromStdString(editor.Document().Content().MapFGs[0].Name.text()), QStringLiteral("?A"));
        QCOMPARE(name->text(), QStringLiteral("?A"));
        QCOMPARE(name->cursorPosition(), 2);
        QVERIFY(notice->isVisible());
        QVERIFY(editor.program.prompts.Texts("error").empty());
        QVERIFY(editor.program.prompts.Texts("info").empty());
    }

    // Typing in a text is one step until the focus goes elsewhere or another control is
    // used; each run is then its own step.
    void anotherControlEndsATypingRun()
    {
        Editor editor;
        editor.TypeText(2, QStringLiteral("One"));
        QTableWidget* tags = editor.Get<QTableWidget>("TagGrid");
        // A click in another control moves the focus away and so closes the step that typed "One".
        QTest::mouseClick(tags->viewport(), Qt::LeftButton, {}, tags->visualItemRect(tags->item(0, 0)).center());
        auto* box = editor.Get<QPlainTextEdit>("TextEditor");
        // Clicks the empty corner below the text, which brings the focus back to the editor with
        // the cursor after "One". What is typed next has to be a step of its own.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->viewport()->rect().bottomRight() - QPoint(2, 2));
        TypeInto(box, QStringLiteral(" two"));
        editor.Key(Qt::Key_Z);
        QCOMPARE(box->toPlainText(), QStringLiteral("One"));

        // A button that takes no focus and changes nothing still ends the run.
        editor.Tab(3);
        QLineEdit* name = editor.Get<QLineEdit>("NameEdit");
        name->setFocus();
        name->selectAll();
        TypeInto(name, QStringLiteral("Red"));
        // The first group cannot go further up, so this press changes nothing in the document and
        // the focus stays in the box. The press alone has to end the typing run.
        editor.Press("FGUpBut");
        QCOMPARE(QApplication::focusWidget(), name);
        TypeInto(name, QStringLiteral(" one"));
        editor.Key(Qt::Key_Z);
        QCOMPARE(name->text(), QStringLiteral("Red"));
        // The second undo takes back "Red" and leaves the name empty as at the start, which shows
        // there were two steps and no extra one from the button.
        editor.Key(Qt::Key_Z);
        QCOMPARE(editor.Document().Content().MapFGs[0].Name.text(), std::string());
    }

    // A paste longer than the text holds keeps what fits, says the rest was cut, and leaves
    // the cursor after what was kept.
    void aLongPasteKeepsWhatFits()
    {
        Editor editor;
        editor.TypeText(2, QStringLiteral("Start end"));
        auto* box = editor.Get<QPlainTextEdit>("TextEditor");
        QTextCursor cursor = box->textCursor();
        // Position 6 is just after "Start ", so the paste goes into the middle and "end" has to
        // survive behind it.
        cursor.setPosition(6);
        box->setTextCursor(cursor);
        QGuiApplication::clipboard()->setText(QString(500, QLatin1Char('p')));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // A text holds 449 characters and 9 are there already, so 440 of the 500 pasted fit and 60
        // are cut. The cursor ends after the kept part, at 6 + 440 = 446.
        const QString kept = QStringLiteral("Start ") + QString(440, QLatin1Char('p')) + QStringLiteral("end");
        QCOMPARE(box->toPlainText(), kept);
        QCOMPARE(box->textCursor().position(), 446);
        // Reads the stored characters up to their terminating zero, so this also checks that a
        // full text is still terminated at 449.
        QCOMPARE(QString::fromLatin1(editor.Document().Content().Texts[1].Chars.data()), kept);
        QCOMPARE(editor.Get<QLabel>("NoticeLabel")->text(),
                 QStringLiteral("A briefing text holds 449 characters: the last 60 characters typed or pasted did not "
                                "fit and were cut."));
        // A full text takes no more typing.
        QTest::keyClicks(box, QStringLiteral("xy"));
        // The text is at its limit, so the typed keys are dropped: nothing at the end is pushed
        // out to make room and the cursor does not move.
        QCOMPARE(box->toPlainText(), kept);
        QCOMPARE(box->textCursor().position(), 446);
    }

    // The boxes that choose a text carry the texts' numbers and say which are empty; a
    // long text leaves the list on the screen.
    void textChoicesCarryTheirNumbersAndStayOnTheScreen()
    {
        Editor editor;
        // 300 wide letters are far wider than a usual list, so the drop-down would leave the
        // screen if it took its width from the longest item.
        editor.TypeText(2, QString(300, QLatin1Char('W')));
        editor.Tab(1);
        editor.SelectRow(0);
        QComboBox* box = editor.Get<QComboBox>("ParamBox");
        QCOMPARE(box->itemText(0), QStringLiteral("1: (empty)"));
        QVERIFY(box->itemText(1).startsWith(QStringLiteral("2: WWW")));
        // Text 10 already has content in a new briefing, so the number is followed by that heading
        // and not by the word for an empty text.
        QCOMPARE(box->itemText(9), QStringLiteral("10: >MISSION COMPLETION HINTS"));
        // The arrow's place depends on the style, so the style is asked for it. The click there
        // opens the list as a user would.
        QStyleOptionComboBox option;
        option.initFrom(box);
        QTest::mouseClick(
            box, Qt::LeftButton, {},
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box).center());
        // The list's view sits in a popup window of its own; its width is what must fit on the
        // screen, not that of the box.
        QWidget* list = box->view()->window();
        QVERIFY(QTest::qWaitForWindowExposed(list));
        const QRect screen = box->screen()->availableGeometry();
        QVERIFY2(list->width() <= screen.width(), qPrintable(QString::number(list->width())));
        // Closes the popup, so that the presses below reach the editor and not the open list.
        QTest::keyClick(box->view(), Qt::Key_Escape);

        // The choices of the insert modes and of Auto-Brief follow the same rule.
        editor.Tab(0);
        editor.Press("InsBoxBut");
        // The numbers start differently in the two boxes: here item 1 carries number 1, while item
        // 0 of CentreFGBox carries number 0.
        QCOMPARE(editor.Get<QComboBox>("InsertChoice")->itemText(1), QStringLiteral("1: X-W "));
        editor.Press("CancelBut");
        QCOMPARE(editor.Get<QComboBox>("CentreFGBox")->itemText(0), QStringLiteral("0: X-W "));
    }

    // Builds the window by hand, because Editor always adds three flight groups. With none, an
    // index of -1 is expected in the boxes: index 0 would show the first ship or side as if a
    // group had it.
    void aBriefingWithoutMapFlightGroupsSelectsNoneAndLeavesTheirControlsBlank()
    {
        TestProgram program;
        CountedSaving saving;
        BriefingEditor window(program.parts, saving);
        window.show();
        QVERIFY(window.Document().Content().MapFGs.empty());
        for (const char* box : {"ShipBox", "IFFBox", "CentreFGBox"})
            QCOMPARE(window.findChild<QComboBox*>(QString::fromLatin1(box))->currentIndex(), -1);
        QVERIFY(window.findChild<QLineEdit*>(QStringLiteral("NameEdit"))->text().isEmpty());
        QVERIFY(window.findChild<QListView*>(QStringLiteral("MapFGList"))->selectionModel()->selectedRows().isEmpty());
    }

    // A box inserted on the preview takes the box after those of the rows above it.
    void aBoxInsertedOnThePreviewTakesTheNextFreeBox()
    {
        Editor editor;
        // The first round chooses item 2 and the second item 1, so the stored arguments differ and
        // show which insert took which box.
        for (int box = 0; box < 2; ++box) {
            editor.Press("InsBoxBut");
            QVERIFY(editor.Get<QWidget>("InsertChoice")->isVisible());
            editor.Choose("InsertChoice", 2 - box);
            editor.Press("DoneBut");
        }
        // The boxes are gathered and sorted by code, so the check does not depend on where the
        // rows landed. Code 22 with argument 2 is the first insert; code 23 with argument 1 is the
        // second, which found 22 in use.
        std::vector<std::pair<int, int>> boxes;
        for (const BriefingInstruction& instruction : editor.Instructions())
            if (instruction.Code >= FirstBoxCode && instruction.Code <= LastBoxCode)
                boxes.emplace_back(instruction.Code, instruction.Arg);
        std::sort(boxes.begin(), boxes.end());
        QCOMPARE(boxes, (std::vector<std::pair<int, int>>{{22, 2}, {23, 1}}));
        // The one event is the notice from opening the window; neither insert asked or told
        // anything.
        QVERIFY(editor.program.prompts.Events.size() == 1u);
    }

    // Covers the way from a name in the tag grid, through the choice of the tag, to a click on the
    // map that fixes its coordinates.
    void aTagIsPlacedWhereTheMapIsClicked()
    {
        Editor editor;
        editor.Tab(2);
        QTableWidget* tags = editor.Get<QTableWidget>("TagGrid");
        tags->item(3, 1)->setText(QStringLiteral("Base"));
        editor.Tab(0);
        editor.Press("InsTagBut");
        QCOMPARE(editor.Get<QLabel>("InsertCaption")->text(), QStringLiteral("Click on map to place"));
        editor.Choose("InsertChoice", 3);
        // The new view is centred on the map's origin, so the middle of the paint box stands for
        // 0, 0.
        QWidget* map = editor.Get<QWidget>("PaintBox1");
        const QPoint centre(map->width() / 2, map->height() / 2);
        // Clicks straight below the centre by as many pixels as 480 map units take at zoom 16. X
        // therefore stays 0 and Y comes out as plus 480: map Y grows downwards on the screen.
        QTest::mouseClick(map, Qt::LeftButton, {}, centre + QPoint(0, MapToPixels(480, 16, Scale())));
        editor.Press("DoneBut");
        // Looks the tag up by its code, since its row depends on where the insert put it. The end
        // check that follows must come before the iterator is used.
        const auto tag = std::find_if(editor.Instructions().begin(), editor.Instructions().end(),
                                      [](const BriefingInstruction& i) { return i.Code == FirstTagCode; });
        QVERIFY(tag != editor.Instructions().end());
        QCOMPARE(int{tag->Arg}, 3);
        QCOMPARE(int{tag->X}, 0);
        QCOMPARE(int{tag->Y}, 480);
    }

    // The choice is kept in the program's parts and not in the window, so a second window built on
    // the same parts starts with it.
    void theLowResChoiceOutlivesTheWindow()
    {
        Editor editor;
        QTest::mouseClick(editor.Get<QCheckBox>("LowResChk"), Qt::LeftButton);
        QVERIFY(editor.program.parts.BriefingLowResMap);
        // The new window is built before the assignment frees the old one, so the value it reads
        // was stored at the click and not as the old window closed.
        editor.window = std::make_unique<BriefingEditor>(editor.program.parts, editor.saving);
        QVERIFY(editor.Get<QCheckBox>("LowResChk")->isChecked());
    }

    // With two pages, Next on the last goes to the first and Previous on the first goes to the
    // last. The full page of text hides the player buttons and shows its own box instead.
    void nextPageWrapsBothWays()
    {
        Editor editor;
        editor.Press("NextPageBut");
        QCOMPARE(editor.PageText(), QStringLiteral("  Page 2 of 2"));
        editor.Press("NextPageBut");
        QCOMPARE(editor.PageText(), QStringLiteral("  Page 1 of 2"));
        editor.Press("PrevPageBut");
        QCOMPARE(editor.PageText(), QStringLiteral("  Page 2 of 2"));
        QVERIFY(editor.Get<QWidget>("FullPageBox")->isVisible());
        QVERIFY(!editor.Get<QWidget>("PlayerButtons")->isVisible());
    }

    // A running time typed and left in its box is the page's before the page changes.
    void aTypedRunningTimeIsKeptWhenThePageChanges()
    {
        Editor editor;
        QLineEdit* box = editor.Get<QLineEdit>("RunTimeEdit");
        // The page buttons take no focus, so the box is still being edited when the page changes.
        // The page change itself has to store the value, before the box is filled for the other
        // page.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("4.5"));
        editor.Press("NextPageBut");
        editor.Press("PrevPageBut");
        QCOMPARE(box->text(), QStringLiteral("4.5"));
        // Running time is stored in tenths of a second: 4.5 becomes 45.
        QCOMPARE(int{editor.Document().Content().Pages[0].RunningTime}, 45);
        QVERIFY(editor.program.prompts.Texts("error").empty());
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("x"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(editor.program.prompts.Texts("error"),
                 std::vector<std::string>{"'x' is not a valid floating point value"});
        // Text that is no number is reported once and leaves the stored 45 as it was.
        QCOMPARE(int{editor.Document().Content().Pages[0].RunningTime}, 45);
    }

    // Destroying the window takes the focus from the box, which otherwise means that its text is
    // read and checked. Here the text is no number, so any late check would show up as a recorded
    // error.
    void theWindowFreedWhileARunningTimeIsTypedStoresNothingMore()
    {
        Editor editor;
        QLineEdit* box = editor.Get<QLineEdit>("RunTimeEdit");
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("x"));
        // Frees the window alone; the program and its prompts live on in the Editor and can still
        // be asked.
        editor.window.reset();
        QVERIFY(editor.program.prompts.Texts("error").empty());
    }

    // A text of many lines under the map, or a long title, neither squeezes the map nor
    // widens the window.
    void longTextsLeaveTheMapItsSize()
    {
        Editor editor;
        const QSize before = editor.window->size();
        editor.Tab(2);
        // Typed before any row of the list is clicked, so it goes to the text the tab opens with;
        // this is the long title of the test.
        QTest::keyClicks(editor.Get<QWidget>("TextEditor"), QString(150, QLatin1Char('W')));
        QListWidget* texts = editor.Get<QListWidget>("TextList");
        QTest::mouseClick(texts->viewport(), Qt::LeftButton, {}, texts->visualItemRect(texts->item(1)).center());
        // Twelve lines of 14 characters and a line break make 180, well inside the 449 a text
        // holds, so none of them is cut.
        for (int line = 0; line < 12; ++line) {
            QTest::keyClicks(editor.Get<QWidget>("TextEditor"), QStringLiteral("A line of text"));
            QTest::keyClick(editor.Get<QWidget>("TextEditor"), Qt::Key_Return);
        }
        editor.Tab(0);
        editor.Press("RewindStopBut");
        // Lets the layout settle, so that the sizes compared below are those the long texts lead
        // to.
        QApplication::processEvents();
        QVERIFY(editor.Get<QLabel>("TextBox")->text().contains(QStringLiteral("A line of text")));
        // The map area is as tall as the map drawn in it; had the text taken room from the area,
        // the two heights would differ.
        QCOMPARE(editor.Get<QWidget>("MapArea")->height(), editor.Get<QWidget>("PaintBox1")->height());
        QCOMPARE(editor.window->width(), before.width());
    }

    // The first delete asks and leaves one page, renumbered from 2 to 1. The last page cannot go,
    // so a second press must do nothing, without a question.
    void deletingTheOnlyPageAsksNothing()
    {
        Editor editor;
        editor.Tab(1);
        // One answer for one question: the second press is expected to need none.
        editor.program.prompts.Answers = {Answer::Yes};
        editor.Press("DeletePageBut");
        QCOMPARE(editor.program.prompts.Texts("ask"), std::vector<std::string>{"Delete Page 1 - Are you sure?"});
        QCOMPARE(editor.PageText(), QStringLiteral("  Page 1 of 1"));
        editor.Press("DeletePageBut");
        QCOMPARE(editor.program.prompts.Texts("ask").size(), 1u);
        QCOMPARE(editor.Document().Content().Pages.size(), 1u);
    }

    // Item 3 of the increment box is a step of two seconds, which is 20 in the stored tenths of a
    // second.
    void incrementTwoMovesTwoSecondsAndUndoPutsItBack()
    {
        Editor editor;
        editor.Tab(1);
        editor.SelectRow(0);
        editor.Choose("IncrementBox", 3);
        QSpinBox* spin = editor.Get<QSpinBox>("TimeSpin");
        QTest::keyClick(spin, Qt::Key_Up);
        // Found through the selection and not as row 0, because a later time can place the row
        // elsewhere in the list, and the selection has to follow it. The reference points into the
        // live list, so it is used just before the undo below.
        const BriefingInstruction& moved =
            editor.Instructions()[static_cast<std::size_t>(editor.Document().SelectedInstruction())];
        QCOMPARE(moved.Code, TitleTextCode);
        QCOMPARE(moved.Time, 20);
        QCOMPARE(editor.Get<QToolButton>("UndoBrfBut")->toolTip(), QStringLiteral("Undo Change Time"));
        editor.Key(Qt::Key_Z);
        QCOMPARE(editor.Instructions()[0].Time, 0);
        QCOMPARE(editor.Instructions()[1].Time, 0);
        // An undo back to the starting state also clears the changed mark, and the redo below sets
        // it again.
        QVERIFY(!editor.Document().Changed());
        editor.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(editor.Document().Changed());
    }

    // An undo or a redo shows again what its step changed, on whichever tab it was made.
    void everyTabFollowsAnUndoAndARedo()
    {
        Editor editor;
        editor.Tab(3);
        const QAbstractItemModel* fgs = editor.Get<QListView>("MapFGList")->model();
        QComboBox* ship = editor.Get<QComboBox>("ShipBox");
        const int shipBefore = ship->currentIndex();
        const QString fgBefore = fgs->index(0, 0).data().toString();
        // Three key presses, so the ship changes three times on the way. The test does not rely on
        // how many undo steps that makes.
        editor.Choose("ShipBox", shipBefore + 3);
        const QString fgAfter = fgs->index(0, 0).data().toString();
        QVERIFY(fgAfter != fgBefore);
        editor.Tab(2);
        QTableWidget* tags = editor.Get<QTableWidget>("TagGrid");
        tags->item(3, 1)->setText(QStringLiteral("Base"));
        editor.Tab(1);
        editor.SelectRow(0);
        QListWidget* list = editor.Get<QListWidget>("InstrList");
        QComboBox* parameter = editor.Get<QComboBox>("ParamBox");
        const QString rowBefore = list->item(0)->text();
        // The last two edits touch the same instruction: its text becomes number 3, item 2 of the
        // box, and then its time goes up. The row text is read after both.
        editor.Choose("ParamBox", 2);
        QTest::keyClick(editor.Get<QSpinBox>("TimeSpin"), Qt::Key_Up);
        const QString rowAfter = list->item(0)->text();
        QVERIFY(rowAfter != rowBefore);

        // Checks one control of each edited tab at once. The tabs are not brought to the front for
        // it, so each has to be refreshed while it is hidden as well.
        const auto shown = [&](int shipIndex, const QString& fgRow, const QString& tag, const QString& row, int item) {
            QCOMPARE(ship->currentIndex(), shipIndex);
            QCOMPARE(fgs->index(0, 0).data().toString(), fgRow);
            QCOMPARE(tags->item(3, 1)->text(), tag);
            QCOMPARE(list->item(0)->text(), row);
            QCOMPARE(parameter->currentIndex(), item);
        };
        // Undoes until nothing is left, however the edits were grouped into steps, so the result
        // must be the document as opened.
        while (editor.Document().CanUndo())
            editor.Key(Qt::Key_Z);
        QVERIFY(!editor.Document().Changed());
        shown(shipBefore, fgBefore, QString(), rowBefore, 0);
        while (editor.Document().CanRedo())
            editor.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        shown(shipBefore + 3, fgAfter, QStringLiteral("Base"), rowAfter, 2);
    }

    // Row 2 is the end marker. It has to stay last with its fixed time, so its time and code boxes
    // are disabled and the move and delete buttons leave it alone.
    void theEndMarkerRowIsNeitherMovedDeletedNorRetimed()
    {
        Editor editor;
        editor.Tab(1);
        // A copy: the buttons below act on the list it is taken from.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const std::vector<BriefingInstruction> before = editor.Instructions();
        editor.SelectRow(2);
        QVERIFY(!editor.Get<QSpinBox>("TimeSpin")->isEnabled());
        QVERIFY(!editor.Get<QComboBox>("InstrBox")->isEnabled());
        for (const char* button : {"InstrUpBut", "InstrDownBut", "DeleteInstrBut"})
            editor.Press(button);
        QCOMPARE(editor.Instructions(), before);
        // Retiming the rows above with every following instruction leaves it at the end.
        QTest::mouseClick(editor.Get<QWidget>("AdjustFollowingChk"), Qt::LeftButton);
        editor.SelectRow(0);
        QTest::keyClick(editor.Get<QSpinBox>("TimeSpin"), Qt::Key_Up);
        QCOMPARE(editor.Instructions().back().Time, EndTime);
        QCOMPARE(editor.Instructions().back().Code, EndMarkerCode);
        // The step went to the row after the selected one as well, from 0 to 10, so the option was
        // on while the end marker kept its time.
        QCOMPARE(editor.Instructions()[1].Time, 10);
    }

    // The box lists the codes in order, so an item's index is its code. Choosing a refused one
    // must leave the instruction alone and also put the box back, or it would show a code that is
    // not stored.
    void codesZeroAndFortyOneAreRefusedForAnOrdinaryInstruction()
    {
        Editor editor;
        editor.Tab(1);
        editor.SelectRow(0);
        QComboBox* box = editor.Get<QComboBox>("InstrBox");
        box->setFocus();
        // Home chooses code 0, End code 41.
        for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End}) {
            // The focus given to the box beforehand lets Home and End jump to the first and the
            // last item.
            QTest::keyClick(box, key);
            QCOMPARE(editor.Instructions()[0].Code, TitleTextCode);
            QCOMPARE(box->currentIndex(), int{TitleTextCode});
        }
        QVERIFY(!editor.Document().Changed());
    }

    // The new row goes above the selected one. Above row 0 there is no earlier row to take a time
    // from, so it starts at 0.
    void anInsertAtTheTopOfThePageTabTakesTimeZero()
    {
        Editor editor;
        editor.Tab(1);
        editor.SelectRow(0);
        editor.Press("InsClickBut");
        QCOMPARE(editor.Instructions().size(), 4u);
        QCOMPARE(editor.Instructions()[0].Code, WaitForClickCode);
        QCOMPARE(editor.Instructions()[0].Time, 0);
    }

    // Page 2 is a full page of text without a map, so the insert buttons of the preview have
    // nothing to act on there: neither a new row nor a changed mark may result.
    void insertingDoesNothingOnTheFullTextPreview()
    {
        Editor editor;
        editor.Press("NextPageBut");
        editor.Press("InsClickBut");
        QCOMPARE(editor.Instructions().size(), 3u);
        QVERIFY(!editor.Document().Changed());
    }

    // Move Map opens an insert mode: the scroll bars appear and the other insert buttons are
    // disabled until Done or Cancel. Done stores the point the view is centred on.
    void moveMapDoneStoresTheCentreOfTheView()
    {
        Editor editor;
        editor.Press("InsMoveBut");
        QScrollBar* horizontal = editor.Get<QScrollBar>("HorzBar");
        QVERIFY(horizontal->isVisible());
        QVERIFY(!editor.Get<QToolButton>("InsZoomBut")->isEnabled());
        // Scrolls 100 pixels to the right of the origin and leaves the vertical bar alone, so just
        // X may change.
        horizontal->setValue(100);
        editor.Press("DoneBut");
        QVERIFY(!horizontal->isVisible());
        const auto inserted = std::find_if(editor.Instructions().begin(), editor.Instructions().end(),
                                           [](const BriefingInstruction& i) { return i.Code == MoveMapCode; });
        QVERIFY(inserted != editor.Instructions().end());
        // 100 pixels at zoom 16.
        QCOMPARE(int{inserted->X}, static_cast<int>(std::nearbyint(100.0 * Scale() / 32)));
        // As a worked case for the line above, a scale of 512 gives 100 * 512 / 32 = 1600 map
        // units. Y stays 0 because nothing was scrolled that way.
        QCOMPARE(inserted->Y, 0);
        QCOMPARE(inserted->Time, 0);
        // The hint names the step, which shows that the whole insert, from scrolling to Done, can
        // be undone under one name.
        QCOMPARE(editor.Get<QToolButton>("UndoBrfBut")->toolTip(), QStringLiteral("Undo Insert Move Map to"));
    }

    // The instruction is part of the list while its insert mode is open, so Cancel has to take it
    // out again, clear the changed mark and set the zoom back.
    void cancelRemovesTheInsertAndRestoresTheView()
    {
        Editor editor;
        editor.Press("InsZoomBut");
        QSlider* zoom = editor.Get<QSlider>("ZoomBar");
        QCOMPARE(zoom->value(), 16);
        zoom->setValue(40);
        editor.Press("CancelBut");
        QVERIFY(!zoom->isVisible());
        QCOMPARE(editor.Instructions().size(), 3u);
        QVERIFY(!editor.Document().Changed());
        // Opens the mode a second time, because the slider starts from the view's zoom: 16 shows
        // the view itself was restored and not just the slider hidden.
        editor.Press("InsZoomBut");
        QCOMPARE(zoom->value(), 16);
        editor.Press("CancelBut");
    }

    // Item 3 of the snap box is a step of 256 map units. The group is dropped near 300, which lies
    // closer to 256 than to 512, so it lands on 256.
    void aGroupDraggedWithHalfKilometreSnapLandsOnTheStep()
    {
        Editor editor;
        editor.Choose("XSnapBox", 3);
        QWidget* map = editor.Get<QWidget>("PaintBox1");
        const QPoint centre(map->width() / 2, map->height() / 2);
        // The first group stands at the origin, in the middle of the map, so the press there picks
        // it up.
        QTest::mousePress(map, Qt::LeftButton, {}, centre);
        // Map X 300 at zoom 16.
        const QPoint target = centre + QPoint(MapToPixels(300, 16, Scale()), 0);
        QTest::mouseMove(map, target);
        QTest::mouseRelease(map, Qt::LeftButton, {}, target);
        // The drag writes to entry 1 of the group's coordinates; this is the entry to read back.
        const MapCoords& at = editor.Document().Content().MapFGs[0].Coords[1];
        QCOMPARE(at.X, 256);
        QCOMPARE(at.Y, 0);
        // The label shows map units divided by the scale with two decimals: at a scale of 512, 256
        // reads as 0.50. It must show the snapped place and not that of the pointer.
        QCOMPARE(editor.Get<QWidget>("MouseXLabel")->property("text").toString(),
                 QStringLiteral("X = ") + QString::number(256.0 / Scale(), 'f', 2));
        editor.Key(Qt::Key_Z);
        QCOMPARE(editor.Document().Content().MapFGs[0].Coords[1].X, 0);
        // Press, move and release are one step: a single undo puts the group back and leaves
        // nothing more to undo.
        QVERIFY(!editor.Document().CanUndo());
    }

    // Adding a group makes the closing ask. Yes needs a file name because the briefing has none
    // yet, and a cancelled dialog means nothing was saved, so the window has to stay or the work
    // would be lost.
    void yesToTheCloseQuestionWithACancelledDialogKeepsTheWindowOpen()
    {
        Editor editor;
        editor.Tab(3);
        editor.Press("AddFGBut");
        editor.program.prompts.Answers = {Answer::Yes};
        // An empty optional stands for the user cancelling the save dialog.
        editor.program.prompts.SavePaths = {std::nullopt};
        editor.window->close();
        QVERIFY(editor.window->isVisible());
        QCOMPARE(editor.program.prompts.Texts("ask"),
                 std::vector<std::string>{"The Briefing has been changed. Save it?"});
        // Answers are used in order: Cancel for the Escape key, which keeps the window, then No
        // for the close, which lets it go without saving. With the first question this makes
        // three.
        editor.program.prompts.Answers = {Answer::Cancel, Answer::No};
        QTest::keyClick(editor.window.get(), Qt::Key_Escape);
        QVERIFY(editor.window->isVisible());
        editor.window->close();
        QVERIFY(!editor.window->isVisible());
        QCOMPARE(editor.program.prompts.Texts("ask").size(), 3u);
    }

    // The same rule where the save is tried and fails: the folder in the path does not exist, so
    // the write gives one error, and the new briefing must not replace the unsaved one.
    void yesBeforeANewBriefingWithAFailedSaveKeepsTheBriefing()
    {
        Editor editor;
        editor.Tab(3);
        editor.Press("AddFGBut");
        editor.program.prompts.Answers = {Answer::Yes};
        editor.program.prompts.SavePaths = {editor.program.directory.File("missing/B.brf")};
        editor.Press("NewBrfBut");
        // Three groups from the mission and the one added; a new briefing would be back at three.
        QCOMPARE(editor.Document().Content().MapFGs.size(), 4u);
        QCOMPARE(editor.program.prompts.Texts("error").size(), 1u);
    }

    // The map page replaces the briefing's map page; the full page of text stays.
    void autoBriefMakesAMapPageOfTheTextsAsOneStep()
    {
        Editor editor;
        // A copy to compare with after the undo; Instructions() itself would show the rewritten
        // page.
        const std::vector<BriefingInstruction> before = editor.Instructions();
        editor.Tab(2);
        QListWidget* texts = editor.Get<QListWidget>("TextList");
        QTest::mouseClick(texts->viewport(), Qt::LeftButton, {}, texts->visualItemRect(texts->item(2)).center());
        QCOMPARE(editor.Get<QLabel>("TextNumberLabel")->text(), QStringLiteral("Editing Briefing Text #3"));
        QTest::keyClicks(editor.Get<QWidget>("TextEditor"), QStringLiteral("Attack"));
        QCOMPARE(texts->item(2)->text(), QStringLiteral("Attack"));
        editor.Tab(4);
        editor.program.prompts.Answers = {Answer::Yes};
        editor.Press("MakeBriefingBut");
        QCOMPARE(editor.program.prompts.Texts("ask"), std::vector<std::string>{"Rewrite briefing - Are you sure?"});
        QCOMPARE(editor.PageText(), QStringLiteral("  Page 1 of 2"));
        // The second page is still of type 1, a full page of text, so the rewrite did not touch
        // it.
        QCOMPARE(editor.Document().Content().Pages[1].PageType, 1);
        QVERIFY(std::any_of(editor.Instructions().begin(), editor.Instructions().end(),
                            [](const BriefingInstruction& i) { return i.Code == BriefingTextCode && i.Arg == 3; }));
        // One undo takes back the whole rewrite. The typed text is an earlier step of its own and
        // stays, which does not matter to the instructions compared.
        QTest::mouseClick(editor.Get<QToolButton>("UndoBrfBut"), Qt::LeftButton);
        QCOMPARE(editor.Instructions(), before);
    }

    // The main window's button opens the editor modally on the briefing beside the mission;
    // Ctrl+S there saves the mission through the main window, whose title follows, and then
    // the briefing, each with its notice.
    void theBriefingsButtonOpensTheMissionsBriefing()
    {
        testing::WindowSession session(std::vector<FlightGroup>(2));
        BriefingEditorOpener link(session.program.parts);
        link.SetParent(session.window.get());
        session.program.parts.BriefingLink = &link;
        // Writes a briefing next to the mission and adds a hint page to it. Its three pages set it
        // apart from a new briefing's two, so the page count below proves that the file was
        // opened.
        BriefingDocument beside(NewBriefingContent(session.program.model));
        AddHintPage(beside);
        QVERIFY(!beside.SaveAs(session.program.directory.File("EDIT.brf")).Error);
        // Marks the mission as changed, so that there is something for Ctrl+S to save and a title
        // to update.
        session.program.model.MissionChanged = true;

        QString pages;
        QString caption;
        // The press on the main window's button does not return until the editor closes, so this
        // has to be queued beforehand; it runs inside the editor's modal loop. The locals captured
        // by reference are still alive then.
        QTimer::singleShot(0, [&] {
            auto* editor = qobject_cast<BriefingEditor*>(QApplication::activeModalWidget());
            if (!editor)
                return;
            pages = editor->findChild<QLineEdit*>(QStringLiteral("PageBox"))->text();
            caption = editor->windowTitle();
            // The keys are short cuts of the active window, which the editor becomes as it opens.
            QTRY_COMPARE(QApplication::activeWindow(), editor);
            QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
            // Ends the modal loop. Without it the press below would not come back.
            editor->close();
        });
        session.Press("BrfBtn");
        QCOMPARE(pages, QStringLiteral("  Page 1 of 3"));
        QCOMPARE(caption, QStringLiteral("Briefing Editor   -   [EDIT.brf]"));
        QCOMPARE(session.window->windowTitle(),
                 QString::fromStdString(TitleAfterSave(session.program.directory.File("EDIT.XWI"))));
        // Works out the expected notice from the size of the file on disk, so it is called after
        // both files were written.
        const auto written = [&](const char* name) {
            return std::to_string(std::filesystem::file_size(session.program.directory.File(name))) + " bytes written.";
        };
        // The order shows the mission was saved before the briefing. No notice of a new briefing
        // stands in front of them, since a matching file was found.
        QCOMPARE(session.program.prompts.Texts("notice"),
                 (std::vector<std::string>{written("EDIT.XWI"), written("EDIT.brf")}));
    }

    // The briefing on screen is saved by Ctrl+S after the mission: a briefing with no file
    // yet takes the Save As road once, then is written where it was saved.
    void ctrlSSavesTheBriefingOnScreenAfterTheMission()
    {
        Editor editor;
        const std::string path = editor.program.directory.File("A.brf");
        // Just one path is supplied, for the first save. The second one must write to the same
        // file without asking for a name.
        editor.program.prompts.SavePaths = {path};
        editor.Tab(2);
        QListWidget* texts = editor.Get<QListWidget>("TextList");
        QTest::mouseClick(texts->viewport(), Qt::LeftButton, {}, texts->visualItemRect(texts->item(1)).center());
        QTest::keyClicks(editor.Get<QWidget>("TextEditor"), QStringLiteral("Attack"));
        editor.Key(Qt::Key_S);
        QCOMPARE(editor.saving.Saves, 1);
        QCOMPARE(editor.program.prompts.SaveRequests.size(), 1u);
        QCOMPARE(editor.window->windowTitle(), QStringLiteral("Briefing Editor   -   [A.brf]"));
        QVERIFY(editor.program.prompts.Texts("notice").back().ends_with(" bytes written."));

        // Goes on typing in the same editor after the save; the cursor must still stand after
        // "Attack", so the file below holds both words joined.
        QTest::keyClicks(editor.Get<QWidget>("TextEditor"), QStringLiteral("Now"));
        editor.Key(Qt::Key_S);
        QCOMPARE(editor.saving.Saves, 2);
        QCOMPARE(editor.program.prompts.SaveRequests.size(), 1u);
        // Searches the raw bytes of the file, so the check does not go through the program's own
        // reader.
        const std::vector<std::uint8_t> file = testfiles::ReadBytes(path);
        QVERIFY(std::string(file.begin(), file.end()).find("AttackNow") != std::string::npos);
        QVERIFY(!editor.Document().Changed());
    }

    // Ctrl+A selects the text of the control being typed in; elsewhere, a read-only text box
    // among them, it saves the mission under a new name.
    void ctrlASelectsTheTypedTextAndElsewhereSavesTheMissionAs()
    {
        struct Case {
            const char* name;
            int tab;
            // Gives the focus to the control and returns its typed text, or nothing where no
            // text is typed.
            std::function<std::optional<QString>(const Editor&)> focus;
        };
        // Leaves the cursor between characters with nothing selected, so a full selection
        // afterwards can come from Ctrl+A alone.
        const auto typeIn = [](QLineEdit* line) -> std::optional<QString> {
            line->setFocus();
            QTest::keyClicks(line, QStringLiteral("12"));
            line->setCursorPosition(1);
            return line->text();
        };
        // Returning nothing marks a control in which no text is typed; there the key is expected
        // to reach the mission's Save As.
        const auto focusOn = [](QWidget* control) -> std::optional<QString> {
            control->setFocus();
            return std::nullopt;
        };
        const Case cases[] = {
            {"text editor", 2,
             [](const Editor& e) -> std::optional<QString> {
                 QListWidget* texts = e.Get<QListWidget>("TextList");
                 QTest::mouseClick(texts->viewport(), Qt::LeftButton, {},
                                   texts->visualItemRect(texts->item(1)).center());
                 auto* text = e.Get<QPlainTextEdit>("TextEditor");
                 text->setFocus();
                 QTest::keyClicks(text, QStringLiteral("Attack"));
                 return text->toPlainText();
             }},
            {"running time", 0, [&](const Editor& e) { return typeIn(e.Get<QLineEdit>("RunTimeEdit")); }},
            {"flight-group name", 3, [&](const Editor& e) { return typeIn(e.Get<QLineEdit>("NameEdit")); }},
            {"tag cell being edited", 2,
             [&](const Editor& e) { return typeIn(testing::OpenCell(e.Get<QTableWidget>("TagGrid"), 0, 1)); }},
            {"text list", 2, [&](const Editor& e) { return focusOn(e.Get<QListWidget>("TextList")); }},
            {"read-only page box", 0, [&](const Editor& e) { return focusOn(e.Get<QLineEdit>("PageBox")); }},
        };
        // A new Editor for each case, so the Save As count starts at 0 and an edit from one case
        // cannot change the next.
        for (const Case& c : cases) {
            Editor editor;
            editor.Tab(c.tab);
            const std::optional<QString> typed = c.focus(editor);
            // Taken before the key and checked to be in the editor's window, so a case in which
            // the focus went astray fails by name and does not pass by accident.
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(focus && focus->window() == editor.window.get(), c.name);
            editor.Key(Qt::Key_A);
            QVERIFY2(editor.saving.SavesAs == (typed ? 0 : 1), c.name);
            if (!typed)
                continue;
            // An empty text would equal an empty selection and prove nothing, so it is ruled out
            // first.
            QVERIFY2(!typed->isEmpty(), c.name);
            // The typed text is in a line edit or in the text editor, and these two give their
            // selection in different ways; one of the casts is null.
            const auto* line = qobject_cast<QLineEdit*>(focus);
            const auto* text = qobject_cast<QPlainTextEdit*>(focus);
            QVERIFY2(line || text, c.name);
            QVERIFY2((line ? line->selectedText() : text->textCursor().selectedText()) == *typed, c.name);
        }
    }

    // The briefing's own Save button writes the briefing and leaves the mission alone. Ctrl+S and
    // Ctrl+A then each reach the mission's saving once, so both counts end at 1.
    void savingWritesTheFileAndTheCaptionFollows()
    {
        Editor editor;
        const std::string path = editor.program.directory.File("A.brf");
        editor.program.prompts.SavePaths = {path};
        editor.Press("SaveBrfBut");
        QCOMPARE(editor.window->windowTitle(), QStringLiteral("Briefing Editor   -   [A.brf]"));
        QCOMPARE(editor.program.prompts.SaveRequests.at(0).Filter, std::string("X-Wing Briefing Files|*.brf"));
        const std::vector<std::string> notices = editor.program.prompts.Texts("notice");
        QVERIFY(notices.back().ends_with(" bytes written."));
        editor.Key(Qt::Key_S);
        editor.Key(Qt::Key_A);
        QCOMPARE(editor.saving.Saves, 1);
        QCOMPARE(editor.saving.SavesAs, 1);
    }

    // The Load button's drop-down holds the briefing history: a chosen briefing loads as Load
    // would, a gone one is greyed and leaves the list when chosen, and "Clear list" empties it.
    void theRecentBriefingsLoadFromTheLoadButtonsDropDown()
    {
        using namespace norvik::testing;
        Editor editor;
        TestProgram& program = editor.program;
        BriefingDocument other(NewBriefingContent(program.model));
        const std::string path = program.directory.File("OTHER.brf");
        QVERIFY(!other.SaveAs(path).Error);
        const std::string gone = program.directory.File("GONE.brf");
        // Two entries, the first without a file behind it. The menu shows both in this order, with
        // "Clear list" after them.
        program.model.Names.BriefingHistory = {gone, path};
        QToolButton* load = editor.Get<QToolButton>("LoadBrfBut");
        const QString top = QString::fromStdString(program.directory.Path());

        WithDropDown(*load, [&](QMenu& menu) {
            QCOMPARE(EntryTexts(menu),
                     (QStringList{"GONE.brf   " + top + "   (no longer exists)", "OTHER.brf   " + top, "Clear list"}));
            QVERIFY(Greyed(Entry(menu, 0)));
            // Greyed is a matter of looks here: the entry can still be chosen, which gives one
            // error and takes it off the list.
            ClickEntry(menu, Entry(menu, 0));
        });
        QCOMPARE(program.model.Names.BriefingHistory, std::vector<std::string>{path});
        QCOMPARE(program.prompts.Texts("error").size(), 1u);

        // With the missing briefing gone, the same position 0 now holds the existing one.
        WithDropDown(*load, [&](QMenu& menu) { ClickEntry(menu, Entry(menu, 0)); });
        QCOMPARE(editor.window->windowTitle(), QStringLiteral("Briefing Editor   -   [OTHER.brf]"));
        QCOMPARE(editor.Document().Name(), path);
        // Nothing was asked for through the open dialog: the path came from the menu.
        QVERIFY(program.prompts.OpenRequests.empty());

        // One briefing is left in the list, so "Clear list" has moved up to position 1.
        WithDropDown(*load, [&](QMenu& menu) { ClickEntry(menu, Entry(menu, 1)); });
        QVERIFY(program.model.Names.BriefingHistory.empty());
    }

    // Another program writes the open briefing while the editor is in the background.
    void aBriefingChangedElsewhereIsToldWhenTheEditorIsActiveAgain()
    {
        Editor editor;
        RecordingPrompts& prompts = editor.program.prompts;
        const std::string path = editor.program.directory.File("A.brf");
        prompts.SavePaths = {path};
        // Gives the briefing a file and makes it the version the editor knows, against which later
        // changes on disk are noticed.
        editor.Press("SaveBrfBut");
        MissionModel theirMission;
        // The other program's briefing has one flight group against the editor's three, so the
        // number of map groups tells whose briefing is on screen.
        theirMission.MissionFGs.resize(1);
        BriefingDocument theirs;
        NewBriefing(theirs, theirMission);
        QWidget other;
        other.show();
        // Makes the other window active, runs the given change and returns to the editor, since
        // the file is looked at when the editor becomes active again.
        const auto comeBack = [&](const std::function<void()>& elsewhere) {
            norvik::testing::ComeBackAfter(other, *editor.window, elsewhere);
        };
        const std::string changed = "A.brf was changed by another program. Reload it?";
        // Drops the notices from opening and saving, so that each stage below sees its own
        // messages alone.
        prompts.Events.clear();

        // The first No declines the reload on return. The second declines the replacing, which
        // Save asks about because the file still differs from what was read.
        prompts.Answers = {Answer::No, Answer::No};
        comeBack([&] { QVERIFY(!theirs.SaveAs(path).Error); });
        const auto theirBytes = testfiles::ReadBytes(path);
        editor.Press("SaveBrfBut");
        // The bytes are unchanged, so declining left the other program's version on disk, and the
        // three groups checked below show that the editor kept its own too.
        QCOMPARE(testfiles::ReadBytes(path), theirBytes);
        QCOMPARE(prompts.Texts("ask"),
                 (std::vector<std::string>{changed,
                                           "A.brf was changed by another program since Norvik read it. Replace it?"}));
        QCOMPARE(editor.Document().Content().MapFGs.size(), 3u);

        prompts.Events.clear();
        // The file is changed once more, now with two groups. Yes reloads it, and the count goes
        // from three to two.
        prompts.Answers = {Answer::Yes};
        comeBack([&] {
            theirMission.MissionFGs.resize(2);
            NewBriefing(theirs, theirMission);
            QVERIFY(!theirs.SaveAs(path).Error);
        });
        QCOMPARE(prompts.Texts("ask"), std::vector<std::string>{changed});
        QCOMPARE(editor.Document().Content().MapFGs.size(), 2u);

        prompts.Events.clear();
        comeBack([&] { std::filesystem::remove(path); });
        QCOMPARE(prompts.Texts("info"),
                 std::vector<std::string>{
                     "A.brf was deleted by another program. What Norvik shows is kept; saving writes it again."});
        // With the file gone there is nothing to replace, so Save asks no question and writes the
        // briefing anew to its known path.
        editor.Press("SaveBrfBut");
        QVERIFY(prompts.Texts("ask").empty());
        QVERIFY(std::filesystem::exists(path));
    }
};

// Supplies main() with the QApplication that widgets need and runs the slots above. The class is
// declared in a source file, so the generated moc code has to be included after it.
QTEST_MAIN(BriefingWindowTest)
#include "BriefingWindowTest.moc"
