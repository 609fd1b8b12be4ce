#pragma once

#include "app/ProgramParts.h"
#include "app/StartUpDialogs.h"

#include <optional>
#include <string>

namespace norvik {

// Rereads every setting; with the dialog, shows Preferences and writes every key when it
// was closed with OK. Returns whether the dialog was closed with OK.
bool LoadSettings(ProgramParts& parts, bool showDialog);
// The Preferences button: LoadSettings with the dialog, except that the view-change rule
// chosen on the map is kept and shown; the map's rule buttons then show the rule.
bool EditPreferences(ProgramParts& parts);

// The window the main window opens once start-up is done.
enum class WindowAfterStartUp { None, BriefingEditor, LibraryWindow };

// The first activation of the main window: settings (Preferences on a first run), the blank
// mission, the reference lists, and what to open: the command line's file, else the
// start-up action. A briefing opens the mission beside it, then the briefing editor (which
// finds the briefing beside its mission); a library is loaded and its window opens.
WindowAfterStartUp StartUp(ProgramParts& parts, const std::optional<std::string>& commandLineFile);

// The main window's close: offers to save a changed library, then a changed mission, and
// writes the history files whatever the answers. Returns false when the window must stay open.
bool ShutDown(ProgramParts& parts);

// The stand-in for a drive root ("C:" or "C:\") on a system without drive letters.
std::string DriveRootStandIn(bool withSeparator);

} // namespace norvik
