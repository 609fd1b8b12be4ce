#pragma once

#include "model/Settings.h"

#include <optional>
#include <string>

namespace norvik {

struct FGLibraryState;
struct MissionModel;
class MissionCommands;
class MissionDocument;
class Prompts;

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

// What the program owns for the whole run, handed to start-up and shut-down.
struct ProgramParts {
    MissionModel& Model;
    MissionDocument& Document;
    Settings& CurrentSettings;
    MissionCommands& Commands;
    Prompts& UserPrompts;
    StartUpDialogs& Dialogs;
    FGLibraryState& Library;
    std::string SettingsPath;
};

// Rereads every setting; with the dialog, shows Preferences and writes every key when it
// was closed with OK. Returns whether the dialog was closed with OK.
bool LoadSettings(ProgramParts& parts, bool showDialog);

// The first activation of the main window: settings (Preferences on a first run), the blank
// mission, the reference lists, and the mission to open (the command line, else the
// start-up action).
void StartUp(ProgramParts& parts, const std::optional<std::string>& commandLineFile);

// The main window's close: offers to save a changed library, then a changed mission, and
// writes the history files whatever the answers. Returns false when the window must stay open.
bool ShutDown(ProgramParts& parts);

// The stand-in for a drive root ("C:" or "C:\") on a system without drive letters.
std::string DriveRootStandIn(bool withSeparator);

} // namespace norvik
