#pragma once

#include "RecordingCanvas.h"
#include "RecordingPrompts.h"
#include "ScriptedStartUpDialogs.h"
#include "TempDirectory.h"
#include "app/StartUp.h"
#include "library/FGLibrary.h"
#include "model/MissionCommands.h"
#include "model/MissionDocument.h"
#include "model/MissionModel.h"
#include "model/Settings.h"

namespace norvik {

// Everything the program owns for a run, over a temporary directory that serves as
// missions, game and program directory alike.
struct TestProgram {
    TempDirectory directory;
    MissionModel model;
    MissionDocument document{model};
    Settings settings;
    RecordingPrompts prompts;
    MissionCommands commands{document, prompts};
    ScriptedDialogs dialogs;
    FGLibraryState library;
    RecordingCanvas icons{472, 60};
    ProgramParts parts{
        model, document, settings, commands, prompts, dialogs, library, icons, directory.File("Norvik.ini")};

    // A settings file naming the temporary directory for all three directories.
    void WriteSettingsWith(StartUpAction openProgWith, bool confirmDeletes = true) const
    {
        Settings stored;
        stored.Missions = stored.XW = stored.NORVIK = directory.Path();
        stored.OpenProgWith = openProgWith;
        stored.ConfirmDeletes = confirmDeletes;
        WriteSettings(parts.SettingsPath, stored);
    }
};

} // namespace norvik
