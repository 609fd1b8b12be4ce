/*
 * Runs the modal dialogs and turns what the user chose into the core's own values. A call first
 * settles which window asked, then sets up a guard that brings that window back, and only then
 * opens its dialog. That order matters: once a dialog is up, it is itself the active window and
 * would be taken for the one that asked. Paths go in through PathToQt and come out through
 * PathFromQt, so a chosen name reaches the core as file-system bytes.
 */
#include "widgets/QtPrompts.h"

#include "model/MissionCommands.h"
#include "widgets/Latin1Text.h"

#include <QApplication>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace norvik {

// PathFromQt is the counterpart; the two have to change together, or a name picked in a dialog
// would no longer name the same file for the core.
QString QtPrompts::PathToQt(const std::string& path)
{
#ifdef _WIN32
    return QString::fromStdString(path);
#else
    return QFile::decodeName(QByteArray::fromStdString(path));
#endif
}

QString QtPrompts::MessageText(const std::string& text) { return PathToQt(text); }

std::string QtPrompts::PathFromQt(const QString& path)
{
#ifdef _WIN32
    return path.toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

namespace {

// Made as a dialog opens over the window that asked; when the dialog is gone, that window
// is in front and active again, as the window manager may leave another window of the
// program there (the main window, the parent of them all).
class BackToAskingWindow {
public:
    explicit BackToAskingWindow(QWidget* window) : window_(window) { }
    ~BackToAskingWindow()
    {
        // The window may have been hidden or destroyed while the dialog was up; in the second case
        // the QPointer is null.
        if (!window_ || !window_->isVisible())
            return;
        window_->raise();
        window_->activateWindow();
    }
    BackToAskingWindow(const BackToAskingWindow&) = delete;
    BackToAskingWindow& operator=(const BackToAskingWindow&) = delete;

private:
    QPointer<QWidget> window_;
};

} // namespace

QtPrompts::QtPrompts(DialogWindows windows, QWidget* parent) : windows_(windows), parent_(parent) { }

// Unlike lastAsking_, parent_ is a plain pointer that is not cleared when its window is destroyed,
// so the window has to outlive its use here.
void QtPrompts::SetParent(QWidget* parent) { parent_ = parent; }

// Tries the active window, then the last one asked from if it is still on screen, then an open
// modal dialog, and at last the given parent. The result may be null, and the dialog then has no
// parent.
QWidget* QtPrompts::AskingWindow()
{
    QWidget* window = QApplication::activeWindow();
    if (!window && lastAsking_ && lastAsking_->isVisible())
        window = lastAsking_;
    if (!window)
        window = QApplication::activeModalWidget();
    if (!window)
        window = parent_;
    lastAsking_ = window;
    return window;
}

void QtPrompts::ShowMessage(MessageKind kind, const std::string& text)
{
    static constexpr struct {
        QMessageBox::Icon Icon;
        const char* Caption;
    } looks[] = {
        {QMessageBox::Information, "Information"},
        {QMessageBox::Critical, "Error"},
        {QMessageBox::Warning, "Warning"},
    };
    // The kind's number is the index, so the table has to follow the order of MessageKind and hold
    // an entry for each value.
    const auto& look = looks[static_cast<int>(kind)];
    QWidget* asking = AskingWindow();
    // Declared before the box and so destroyed after it: the asking window is raised once the box
    // is gone.
    const BackToAskingWindow back(asking);
    QMessageBox box(look.Icon, QString::fromLatin1(look.Caption), MessageText(text), QMessageBox::Ok, asking);
    box.exec();
}

Answer QtPrompts::AskBox(const std::string& text, AskMode mode)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (mode == AskMode::YesNoCancel)
        buttons |= QMessageBox::Cancel;
    QWidget* asking = AskingWindow();
    const BackToAskingWindow back(asking);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), MessageText(text), buttons, asking);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape and closing the box count as this button, so backing out of a plain yes-or-no
    // question means No, although Enter means Yes.
    box.setEscapeButton(mode == AskMode::YesNoCancel ? QMessageBox::Cancel : QMessageBox::No);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return mode == AskMode::YesNoCancel ? Answer::Cancel : Answer::No;
    }
}

// The answer is the position in buttons of the one clicked. It is found by pointer, not by
// caption, so two buttons with the same text still give different numbers.
std::size_t QtPrompts::AskChoice(const std::string& text, const std::vector<std::string>& buttons)
{
    QWidget* asking = AskingWindow();
    const BackToAskingWindow back(asking);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), MessageText(text), QMessageBox::NoButton, asking);
    std::vector<QAbstractButton*> shown;
    shown.reserve(buttons.size());
    for (const std::string& button : buttons)
        shown.push_back(box.addButton(MessageText(button), QMessageBox::AcceptRole));
    if (!shown.empty()) {
        box.setDefaultButton(qobject_cast<QPushButton*>(shown.front()));
        // With three buttons, Escape or closing the box gives 2, the last one.
        box.setEscapeButton(shown.back());
    }
    box.exec();
    const auto chosen = std::find(shown.begin(), shown.end(), box.clickedButton());
    return chosen == shown.end() ? buttons.size() - 1 : static_cast<std::size_t>(chosen - shown.begin());
}

void QtPrompts::TimedNotice(int milliseconds, const std::string& text)
{
    QWidget* asking = AskingWindow();
    const BackToAskingWindow back(asking);
    windows_.ShowNotice(asking, milliseconds, MessageText(text));
}

QString QtPrompts::QtFilter(const std::string& filter)
{
    // "Missions|*.a;*.b" is cut at the bar, position 8, and becomes "Missions (*.a *.b)". A filter
    // without a bar goes to Qt unchanged.
    QString text = ToQt(filter);
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return text;
    return text.left(bar) + QStringLiteral(" (") + text.mid(bar + 1).replace(QLatin1Char(';'), QLatin1Char(' ')) +
           QLatin1Char(')');
}

// The recent files drop down from the file-name box as soon as a part of their name is
// typed, and their folders are the dialog's own history.
void QtPrompts::OfferRecentNames(QFileDialog& dialog, const std::vector<std::string>& names)
{
    QStringList recent;
    QStringList folders;
    for (const std::string& name : names) {
        const QString path = PathToQt(name);
        recent.append(path);
        const QString folder = QFileInfo(path).absolutePath();
        if (!folders.contains(folder))
            folders.append(folder);
    }
    dialog.setHistory(folders);
    // Qt's own dialog gives its name box this object name. The platform's dialog has no such
    // child, so DontUseNativeDialog has to be set before this call; if no box is found, only the
    // folders are offered.
    auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!nameBox || recent.isEmpty())
        return;
    // Takes the place of the dialog's own completion, which stays when there are no recent files.
    // The dialog owns the completer.
    auto* completer = new QCompleter(recent, &dialog);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    nameBox->setCompleter(completer);
}

std::optional<std::string> QtPrompts::RunFileDialog(const FileDialogRequest& request, bool saving)
{
    QWidget* asking = AskingWindow();
    const BackToAskingWindow back(asking);
    QFileDialog dialog(asking, saving ? QStringLiteral("Save As") : QStringLiteral("Open"));
    // The Qt dialog, not the platform's, so the recent names and tests behave the same everywhere.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program asks its own question before it overwrites anything.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(QtFilter(request.Filter));
    dialog.setDefaultSuffix(ToQt(request.DefaultExtension));
    // Either value leaves the dialog in the folder that Qt picks.
    if (!request.StartDirectory.empty() && request.StartDirectory != UndefinedDirectory)
        dialog.setDirectory(PathToQt(request.StartDirectory));
    // Has to follow setDirectory: a proposed name with a full path moves the dialog to its own
    // folder, which setting the start directory afterwards would undo.
    if (!request.ProposedName.empty())
        dialog.selectFile(PathToQt(request.ProposedName));
    OfferRecentNames(dialog, request.RecentNames);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return PathFromQt(dialog.selectedFiles().front());
}

std::optional<std::string> QtPrompts::OpenFileDialog(const FileDialogRequest& request)
{
    return RunFileDialog(request, false);
}

std::optional<std::string> QtPrompts::SaveFileDialog(const FileDialogRequest& request)
{
    return RunFileDialog(request, true);
}

std::optional<std::string> QtPrompts::BrowseDirectory(const std::string& startDirectory)
{
    QWidget* asking = AskingWindow();
    const BackToAskingWindow back(asking);
    if (const std::optional<QString> chosen = windows_.Browse(asking, PathToQt(startDirectory)))
        return PathFromQt(*chosen);
    return std::nullopt;
}

} // namespace norvik
