#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace norvik {

enum class Answer { Yes, No, Cancel };

// How long a timed notice (" bytes written.", "Seems Ok.") stays on screen.
inline constexpr int NoticeMilliseconds = 800;
enum class AskMode { YesNo, YesNoCancel };

// What an open or save dialog offers. Filter is "Description|*.ext".
struct FileDialogRequest {
    std::string Filter;
    std::string DefaultExtension;
    std::string StartDirectory;
    std::vector<std::string> RecentNames;
    // The file a save dialog proposes, by path or bare name; empty for none.
    std::string ProposedName = {};
};

// Everything that asks or tells the user. The windows use real dialogs; the tests use a
// double that records every text and gives scripted answers. Texts are in the file
// system's encoding of names (UTF-8 here), so a path shows as it is named; a game text
// quoted in a message is converted from its single bytes first (Latin1ToUtf8).
class Prompts {
public:
    virtual ~Prompts() = default;

    void InfoBox(const std::string& text);
    // Error and warning boxes mark that a problem was reported.
    void ErrorBox(const std::string& text);
    void WarningBox(const std::string& text);

    virtual Answer AskBox(const std::string& text, AskMode mode) = 0;
    // A question answered by one of its own buttons ("Recover", "Discard", "Later"): the
    // index of the one chosen. Closing the box without one chooses the last.
    virtual std::size_t AskChoice(const std::string& text, const std::vector<std::string>& buttons) = 0;
    virtual void TimedNotice(int milliseconds, const std::string& text) = 0;
    virtual std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> BrowseDirectory(const std::string& startDirectory) = 0;

    // An error or warning box was shown since the flag was last cleared.
    bool ProblemShown = false;

protected:
    enum class MessageKind { Information, Error, Warning };
    virtual void ShowMessage(MessageKind kind, const std::string& text) = 0;
};

} // namespace norvik
