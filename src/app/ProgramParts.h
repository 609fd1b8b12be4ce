#pragma once

#include "map/MapGeometry.h"
#include "model/RecoveryFile.h"

#include <optional>
#include <string>

namespace norvik {

class FGLibraryState;
struct MissionModel;
struct Settings;
class BriefingEditorLink;
class LibraryWindowLink;
class Canvas;
class MissionCommands;
class MissionDocument;
class Prompts;
class MapWindowLink;
class RecoveryListener;
class StartUpDialogs;

// What the program owns for the whole run and hands to start-up, shut-down and every
// window: the one way a window reaches the program.
struct ProgramParts {
    const MissionModel& Model;
    MissionDocument& Document;
    Settings& CurrentSettings;
    MissionCommands& Commands;
    Prompts& UserPrompts;
    StartUpDialogs& Dialogs;
    FGLibraryState& Library;
    // The icon sheet, which the map and the briefing preview copy icons from; a canvas, so
    // the core draws with it and the tests record which icon a drawing took.
    Canvas& Icons;
    std::string SettingsPath;
    // The map's view, kept for the whole run, so zoom and scroll survive the map's hiding.
    MapViewState MapView{};
    // The map window, from its creation beside the main window until the main window closes.
    MapWindowLink* MapLink = nullptr;
    // The briefing editor's "Low Res Map" choice, kept for the whole run.
    bool BriefingLowResMap = false;
    // The briefing editor, from the main window's creation until the program ends.
    BriefingEditorLink* BriefingLink = nullptr;
    // The library window, from the main window's creation until the program ends.
    LibraryWindowLink* LibraryLink = nullptr;
    // Where the recovery copies of unsaved changes are kept; empty: none are offered at
    // start-up.
    std::string RecoveryFolder = {};
    // The keeper of the copies, for the documents a window holds (the briefing); none in a
    // run that keeps no copies.
    RecoveryListener* Recovery = nullptr;
    // A briefing recovered at start-up, which the briefing editor opens in place of the
    // mission's.
    std::optional<RecoveryCopy> RecoveredBriefing = {};
};

} // namespace norvik
