#pragma once

#include "model/FileError.h"

#include <optional>
#include <string>

namespace norvik {

// A directory setting that names no directory yet.
inline constexpr const char* UndefinedDirectory = "Undefined";

// The settings that choose one of a few ways, by the numbers the settings file stores. A
// number the file holds outside the list is kept as it is and acts as its use decides.

// What the program opens with.
enum class StartUpAction { ChoiceBox = 0, BlankMission = 1, OpenFileDialog = 2, LastUsedFile = 3 };

// The edition of the game; some large ships have another model in each.
enum class GameEdition { Dos = 0, Windows95 = 1 };

// The waypoint buttons the map puts down when it opens.
enum class OpeningWaypoints { Off = 0, All = 1, Current = 2 };

// How a view button adjusts the map: centred on the origin, centred on the selected flight
// group, world 0 of the new vertical axis on the middle row, or the offsets kept.
enum class ViewChangeRule { CentreMap = 0, CentreOnCurrentFG = 1, ZeroVerticalAxis = 2, NoAdjustment = 3 };

// How "Fly this mission" starts the game: the DOS edition in DOSBox, or the user's own
// command line (the Windows 95 edition under Wine, or on Windows).
enum class GameLaunch { DosBox = 0, OwnCommand = 1 };

// The program's settings as they are held while it runs; the defaults are those of a
// first run.
struct Settings {
    std::string Missions = UndefinedDirectory;
    std::string XW = UndefinedDirectory;
    std::string NORVIK = UndefinedDirectory;
    bool CheckPlayable = true;
    bool ConfirmDeletes = true;
    bool Centre = true;
    bool ConfirmClose = true;
    StartUpAction OpenProgWith = StartUpAction::ChoiceBox;
    GameEdition XWVersion = GameEdition::Windows95;
    bool GhostText = false;
    OpeningWaypoints DefaultWPs = OpeningWaypoints::Off;
    ViewChangeRule AutoCtr = ViewChangeRule::NoAdjustment;
    bool DefaultName = true;
    bool DefaultWPtime = true;
    bool LimitShrink = true;
    bool DefaultWPdist = false;
    bool DefaultPallet = false;
    bool DefaultFGList = false;
    bool DefaultHyp = true;
    bool DefaultOptions = false;
    int DefaultShip = 1;
    int DefaultAI = 2;
    // The game's mission file a flight borrows, relative to the game's folder (X-W); empty
    // while none is chosen.
    std::string FlySlot;
    GameLaunch FlyLaunch = GameLaunch::DosBox;
    // The own command line, with %f for the slot's file and %d for the game's folder.
    std::string FlyCommand;

    bool operator==(const Settings&) const = default;
};

// The settings file: NORVIK_SETTINGS when set; on Windows Norvik\Norvik.ini in the user's
// %APPDATA% (the Windows directory is not the user's to write on any Windows since 95);
// elsewhere Norvik/Norvik.ini in the user's configuration directory.
std::string SettingsFilePath();

// Every key in the table's order; a missing key, a value that is not a number, or a file
// that cannot be read gives the default.
Settings ReadSettings(const std::string& path);

// Writes every key in the table's order into the file, keeping what else it holds.
// Returns the platform's error text on failure.
std::optional<FileError> WriteSettings(const std::string& path, const Settings& settings);

} // namespace norvik
