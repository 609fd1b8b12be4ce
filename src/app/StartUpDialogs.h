#pragma once

#include "model/Settings.h"

#include <optional>

namespace norvik {

// The windows that start-up may open besides the message boxes.
class StartUpDialogs {
public:
    virtual ~StartUpDialogs() = default;
    // Preferences, modally, on the settings in memory. True when closed with OK; the dialog
    // has then copied its controls into the settings.
    virtual bool ShowPreferences(Settings& settings) = 0;
    // The start-up choice box: the chosen action, or nothing when it was not closed with OK.
    virtual std::optional<int> ShowStartUpChoice() = 0;
};

// The start-up choice box's actions, in its order.
enum StartUpChoice { LoadExistingMission = 0, CreateNewMission = 1, LoadLastUsedFile = 2 };

} // namespace norvik
