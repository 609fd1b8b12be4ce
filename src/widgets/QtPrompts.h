#pragma once

#include "seams/Prompts.h"

#include <QPointer>

#include <optional>

class QFileDialog;
class QString;
class QWidget;

namespace norvik {

// The real dialogs: message boxes, file dialogs, the directory browser and the
// self-closing notice. Each is modal over the window the user asked from, the active one
// (the map, the briefing editor, the library, Preferences), whatever code asks; only when
// no window of the program is active, over the given one. That window is brought to the
// front and made active again afterwards.
class QtPrompts : public Prompts {
public:
    // The program's own windows behind the self-closing notice and the directory browser,
    // which live with the dialogs; each is modal over the given window.
    struct DialogWindows {
        void (*ShowNotice)(QWidget* parent, int milliseconds, const QString& text);
        std::optional<QString> (*Browse)(QWidget* parent, const QString& startDirectory);
    };

    explicit QtPrompts(DialogWindows windows, QWidget* parent = nullptr);
    // The window the dialogs go over when none of the program's windows is active.
    void SetParent(QWidget* parent);

    Answer AskBox(const std::string& text, AskMode mode) override;
    std::size_t AskChoice(const std::string& text, const std::vector<std::string>& buttons) override;
    void TimedNotice(int milliseconds, const std::string& text) override;
    std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> BrowseDirectory(const std::string& startDirectory) override;

    // "Mission files|*.xwi" as Qt writes it: "Mission files (*.xwi)".
    static QString QtFilter(const std::string& filter);

    // Paths are the file system's own bytes as the core hands them to the system (UTF-8 on
    // Windows, where the core makes the UTF-16 names itself); only the game's texts are Latin-1.
    static QString PathToQt(const std::string& path);
    static std::string PathFromQt(const QString& path);
    // The program's messages and titles: its own texts with file names in them, so they
    // are read as the file system names files.
    static QString MessageText(const std::string& text);

protected:
    void ShowMessage(MessageKind kind, const std::string& text) override;

private:
    // The window the next dialog goes over, kept as the last one asked from.
    QWidget* AskingWindow();
    std::optional<std::string> RunFileDialog(const FileDialogRequest& request, bool saving);
    static void OfferRecentNames(QFileDialog& dialog, const std::vector<std::string>& names);

    DialogWindows windows_;
    QWidget* parent_;
    // Right after a dialog closes no window is active until the window system gives the
    // focus back; a dialog asked then (the notice after Save As) goes where the last one did.
    QPointer<QWidget> lastAsking_;
};

} // namespace norvik
