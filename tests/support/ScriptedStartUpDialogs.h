/*
 * Stands in for the start-up dialogs without opening a window: a test fills the two queues
 * beforehand, and each call takes one entry from the front and counts or records the showing.
 */
#pragma once

#include "app/StartUp.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace norvik {

// Scripted Preferences and choice box: each showing takes the next scripted change.
class ScriptedDialogs : public StartUpDialogs {
public:
    struct PreferencesAnswer {
        bool Ok = true;
        std::function<void(Settings&)> Edit = [](Settings&) {};
    };
    std::deque<PreferencesAnswer> Preferences;
    std::deque<std::optional<int>> Choices;
    std::vector<Settings> PreferencesShownWith;
    int ChoicesShown = 0;

    bool ShowPreferences(Settings& settings) override
    {
        // Copied before Edit runs, so this holds what the dialog was given.
        PreferencesShownWith.push_back(settings);
        // An empty queue acts as Cancel and leaves the settings untouched.
        if (Preferences.empty())
            return false;
        PreferencesAnswer answer = Preferences.front();
        Preferences.pop_front();
        answer.Edit(settings);
        return answer.Ok;
    }
    std::optional<int> ShowStartUpChoice() override
    {
        ++ChoicesShown;
        if (Choices.empty())
            return std::nullopt;
        const std::optional<int> choice = Choices.front();
        Choices.pop_front();
        return choice;
    }
};

} // namespace norvik
