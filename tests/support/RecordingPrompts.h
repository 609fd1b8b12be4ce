#pragma once

#include "seams/Prompts.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace norvik {

// The Prompts double of the tests: records every text in order and gives the answers a
// test scripted. A question or dialog with no scripted answer is recorded as "unscripted"
// and answered with Cancel or with no path.
class RecordingPrompts : public Prompts {
public:
    struct Event {
        std::string Kind; // info, error, warning, ask, notice, open, save, browse, unscripted
        std::string Text;
        bool operator==(const Event&) const = default;
    };

    std::vector<Event> Events;
    std::deque<Answer> Answers;
    // The buttons chosen in AskChoice, by their text.
    std::deque<std::string> Choices;
    std::deque<std::optional<std::string>> OpenPaths;
    std::deque<std::optional<std::string>> SavePaths;
    std::deque<std::optional<std::string>> BrowsePaths;
    std::vector<FileDialogRequest> OpenRequests;
    std::vector<FileDialogRequest> SaveRequests;
    std::vector<AskMode> AskModes;
    std::vector<int> NoticeMilliseconds;
    // Runs inside every question, as a real dialog would run while it is open.
    std::function<void()> WhileAsking;
    // Runs inside every message box (info, error, warning) likewise.
    std::function<void()> WhileTelling;

    // The texts of one kind, in order.
    std::vector<std::string> Texts(const std::string& kind) const
    {
        std::vector<std::string> texts;
        for (const Event& event : Events)
            if (event.Kind == kind)
                texts.push_back(event.Text);
        return texts;
    }

    Answer AskBox(const std::string& text, AskMode mode) override
    {
        Events.push_back({"ask", text});
        AskModes.push_back(mode);
        if (WhileAsking)
            WhileAsking();
        if (Answers.empty()) {
            Events.push_back({"unscripted", text});
            return Answer::Cancel;
        }
        const Answer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

    std::size_t AskChoice(const std::string& text, const std::vector<std::string>& buttons) override
    {
        Events.push_back({"choose", text});
        if (WhileAsking)
            WhileAsking();
        const auto chosen =
            Choices.empty() ? buttons.end() : std::find(buttons.begin(), buttons.end(), Choices.front());
        if (chosen == buttons.end()) {
            Events.push_back({"unscripted", text});
            return buttons.size() - 1;
        }
        Choices.pop_front();
        return static_cast<std::size_t>(chosen - buttons.begin());
    }

    void TimedNotice(int milliseconds, const std::string& text) override
    {
        Events.push_back({"notice", text});
        NoticeMilliseconds.push_back(milliseconds);
    }

    std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override
    {
        OpenRequests.push_back(request);
        return Next("open", request.StartDirectory, OpenPaths);
    }

    std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override
    {
        SaveRequests.push_back(request);
        return Next("save", request.StartDirectory, SavePaths);
    }

    std::optional<std::string> BrowseDirectory(const std::string& startDirectory) override
    {
        return Next("browse", startDirectory, BrowsePaths);
    }

protected:
    void ShowMessage(MessageKind kind, const std::string& text) override
    {
        static const char* const names[] = {"info", "error", "warning"};
        Events.push_back({names[static_cast<int>(kind)], text});
        if (WhileTelling)
            WhileTelling();
    }

private:
    std::optional<std::string> Next(const std::string& kind, const std::string& text,
                                    std::deque<std::optional<std::string>>& script)
    {
        Events.push_back({kind, text});
        if (script.empty()) {
            Events.push_back({"unscripted", text});
            return std::nullopt;
        }
        std::optional<std::string> answer = script.front();
        script.pop_front();
        return answer;
    }
};

} // namespace norvik
