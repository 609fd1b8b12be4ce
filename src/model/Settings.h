#pragma once

#include "model/FileError.h"

#include <optional>
#include <string>

namespace norvik {

// The program's settings as they are held while it runs; the defaults are those of a
// first run.
// A directory setting that names no directory yet.
inline constexpr const char* UndefinedDirectory = "Undefined";

struct Settings {
    std::string Missions = UndefinedDirectory;
    std::string XW = UndefinedDirectory;
    std::string NORVIK = UndefinedDirectory;
    bool CheckPlayable = true;
    bool ConfirmDeletes = true;
    bool Centre = true;
    bool ConfirmClose = true;
    int OpenProgWith = 0;
    int XWVersion = 1;
    bool GhostText = false;
    int DefaultWPs = 0;
    int AutoCtr = 3;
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

    bool operator==(const Settings&) const = default;
};

// The settings file: NORVIK_SETTINGS when set; on Windows "Norvik.ini" in the Windows
// directory (else "C:\Norvik.ini"); elsewhere Norvik/Norvik.ini in the user's
// configuration directory.
std::string SettingsFilePath();

// Every key in the table's order; a missing key, a value that is not a number, or a file
// that cannot be read gives the default.
Settings ReadSettings(const std::string& path);

// Writes every key in the table's order into the file, keeping what else it holds.
// Returns the platform's error text on failure.
std::optional<FileError> WriteSettings(const std::string& path, const Settings& settings);

} // namespace norvik
