#include "app/StartUp.h"

#include "app/FileKinds.h"
#include "app/MapWindowLink.h"
#include "app/RecoveryOffer.h"

#include "flight/FlightSteps.h"
#include "library/FGLibrary.h"
#include "model/FilePaths.h"
#include "model/MissionCommands.h"
#include "model/MissionDocument.h"
#include "model/MissionModel.h"
#include "model/NameTables.h"
#include "model/ReferenceLists.h"
#include "model/RowIndex.h"
#include "model/SafeFile.h"
#include "seams/Prompts.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace norvik {

namespace {

// What the settings decide outside themselves: the template's craft type and AI (a value
// that names no entry is kept as stored but not acted on), and where the save dialog
// starts and the backup goes.
void ApplySettings(ProgramParts& parts)
{
    const Settings& settings = parts.CurrentSettings;
    parts.Commands.MissionsDirectory = settings.Missions;
    // The template is run state that no undo step holds.
    FlightGroup& fg = parts.Document.DefaultFG();
    if (ValidRow(settings.DefaultShip, parts.Model.Names.ShipNames))
        fg.ShipType = static_cast<std::uint16_t>(settings.DefaultShip);
    if (ValidRow(settings.DefaultAI, AINames))
        fg.AI = static_cast<std::uint16_t>(settings.DefaultAI);
}

bool OpenLastUsedFile(ProgramParts& parts)
{
    return !parts.Model.Names.MissionHistory.empty() &&
           parts.Commands.OpenFile(parts.Model.Names.MissionHistory.front());
}

// Whether a mission was read.
bool RunStartUpAction(ProgramParts& parts)
{
    switch (parts.CurrentSettings.OpenProgWith) {
    case StartUpAction::ChoiceBox:
        if (const std::optional<int> choice = parts.Dialogs.ShowStartUpChoice()) {
            if (*choice == LoadExistingMission)
                return parts.Commands.OpenMissionDialog();
            if (*choice == LoadLastUsedFile)
                return OpenLastUsedFile(parts);
        }
        return false;
    case StartUpAction::OpenFileDialog:
        return parts.Commands.OpenMissionDialog();
    case StartUpAction::LastUsedFile:
        return OpenLastUsedFile(parts);
    case StartUpAction::BlankMission:
    default: // the blank mission stays; a number outside the list opens nothing either
        return false;
    }
}

struct CommandLineOpening {
    bool MissionRead = false;
    WindowAfterStartUp Then = WindowAfterStartUp::None;
};

// The mission of the same base name beside a briefing, in any letter case; empty when there
// is none.
std::string MissionBesideBriefing(const std::string& briefingPath)
{
    const std::filesystem::path briefing = PathOf(briefingPath);
    const std::filesystem::path folder = briefing.has_parent_path() ? briefing.parent_path() : ".";
    return FindFileIgnoringCase(TextOf(folder), TextOf(briefing.stem()) + ".xwi");
}

CommandLineOpening OpenCommandLineFile(ProgramParts& parts, const std::string& path)
{
    std::error_code error;
    // A folder is no file whatever its name; every other reason a file cannot be read is
    // told by the reading itself.
    const FileKind kind = std::filesystem::is_directory(PathOf(path), error) ? FileKind::Other : KindOfFile(path);
    switch (kind) {
    case FileKind::Mission:
        return {parts.Commands.OpenFile(path)};
    case FileKind::Briefing:
        if (!std::filesystem::exists(PathOf(path), error))
            break;
        if (const std::string mission = MissionBesideBriefing(path); !mission.empty()) {
            const bool read = parts.Commands.OpenFile(mission);
            return {read, read ? WindowAfterStartUp::BriefingEditor : WindowAfterStartUp::None};
        }
        parts.UserPrompts.ErrorBox(path + " has no mission beside it, so its briefing cannot be opened.");
        return {};
    case FileKind::Library:
        if (LibraryCommands(parts.Library, parts.UserPrompts, parts.CurrentSettings).LoadLibraryFrom(path))
            return {false, WindowAfterStartUp::LibraryWindow};
        return {};
    case FileKind::Other:
        break;
    }
    parts.UserPrompts.ErrorBox(std::filesystem::exists(PathOf(path), error)
                                   ? path + " is not a mission (.xwi), briefing (.brf) or FG library (.xfg) file."
                                   : path + " does not exist!");
    return {};
}

// The settings as read, then Preferences on them when asked; every key written on OK.
bool ShowSettings(ProgramParts& parts, bool showDialog)
{
    const bool accepted = showDialog && parts.Dialogs.ShowPreferences(parts.CurrentSettings);
    ApplySettings(parts);
    if (!accepted)
        return false;
    if (const auto error = WriteSettings(parts.SettingsPath, parts.CurrentSettings))
        parts.UserPrompts.ErrorBox(error->Message());
    return true;
}

void ShowViewRuleOnMap(const ProgramParts& parts)
{
    if (parts.MapLink)
        parts.MapLink->ShowViewRule(parts.CurrentSettings.AutoCtr);
}

} // namespace

bool LoadSettings(ProgramParts& parts, bool showDialog)
{
    parts.CurrentSettings = ReadSettings(parts.SettingsPath);
    return ShowSettings(parts, showDialog);
}

bool EditPreferences(ProgramParts& parts)
{
    // The rule chosen on the map lives in memory until Preferences writes it; the file's
    // older value must not undo the choice.
    const ViewChangeRule viewRule = parts.CurrentSettings.AutoCtr;
    parts.CurrentSettings = ReadSettings(parts.SettingsPath);
    parts.CurrentSettings.AutoCtr = viewRule;
    const bool accepted = ShowSettings(parts, true);
    ShowViewRuleOnMap(parts);
    return accepted;
}

WindowAfterStartUp StartUp(ProgramParts& parts, const std::optional<std::string>& commandLineFile)
{
    // Start-up builds the program's mission before any window shows it.
    parts.Document.StartRun();
    LoadSettings(parts, !FileExists(parts.SettingsPath));
    ShowViewRuleOnMap(parts);
    if (parts.CurrentSettings.XW == UndefinedDirectory || parts.CurrentSettings.NORVIK == UndefinedDirectory)
        LoadSettings(parts, true);
    RepairSlotAfterDeadFlight(parts.UserPrompts);
    // A ship list longer than the built-in one may hold the default ship, so the template
    // takes it only once the lists are in; the blank mission's group is made from it.
    LoadReferenceLists(parts.Document.Names(), parts.Library.History, parts.CurrentSettings.NORVIK);
    ApplySettings(parts);
    parts.Document.NewBlankMission();
    parts.Commands.LastDirectory = parts.CurrentSettings.Missions;
    const CommandLineOpening opening =
        commandLineFile ? OpenCommandLineFile(parts, *commandLineFile) : CommandLineOpening{RunStartUpAction(parts)};
    // A mission read is on screen already; the blank one is shown once, here.
    if (!opening.MissionRead)
        parts.Document.Replaced();
    const WindowAfterStartUp recovered = OfferRecoveryCopies(parts);
    return recovered == WindowAfterStartUp::None ? opening.Then : recovered;
}

bool ShutDown(ProgramParts& parts)
{
    // A library the user asked to save but that was not saved keeps the window open.
    bool close = LibraryCommands(parts.Library, parts.UserPrompts, parts.CurrentSettings).OfferToSave();
    if (close && MissionCountsChanged(parts.Model)) {
        switch (parts.UserPrompts.AskBox("Current Mission has been changed. Save it?", AskMode::YesNoCancel)) {
        case Answer::Yes:
            // A mission the user asked to save is never dropped.
            close = parts.Commands.SaveCommand();
            break;
        case Answer::No:
            break;
        case Answer::Cancel:
            close = false;
            break;
        }
    }
    SaveHistoryLists(parts.Model.Names, parts.Library.History, parts.CurrentSettings.NORVIK, parts.UserPrompts);
    return close;
}

std::string DriveRootStandIn(bool withSeparator)
{
#ifdef _WIN32
    return withSeparator ? "C:\\" : "C:";
#else
    (void)withSeparator;
    const char* home = std::getenv("HOME");
    return home ? std::string(home) : std::string("/");
#endif
}

} // namespace norvik
