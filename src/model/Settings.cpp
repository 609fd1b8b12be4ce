/*
 * Loads and saves the program's settings through one table that ties each section and key name to
 * a member of Settings. Reading and writing both walk that table and let std::visit pick the
 * conversion by the member's type, so the two directions cannot drift apart. Strings pass through
 * as they are; bools, ints and enums travel as decimal integers. No state is kept between calls:
 * the caller supplies the path, usually from SettingsFilePath, and holds the Settings object.
 */
#include "model/Settings.h"

#include "model/Environment.h"
#include "model/FilePaths.h"
#include "model/IniFile.h"
#include "model/SafeFile.h"
#include "model/TextLines.h"

#include <charconv>
#include <filesystem>
#include <variant>

namespace norvik {

namespace {

using Member = std::variant<std::string Settings::*, bool Settings::*, int Settings::*, StartUpAction Settings::*,
                            GameEdition Settings::*, OpeningWaypoints Settings::*, ViewChangeRule Settings::*,
                            GameLaunch Settings::*>;

// A row of the table. A setting without a row in kKeys is neither loaded nor stored, and a member
// of a new type also needs its own alternative in Member.
struct Key {
    const char* Section;
    const char* Name;
    Member Field;
};

// The keys in the order they are read and written.
const Key kKeys[] = {
    {"Directories", "Missions", &Settings::Missions},
    {"Directories", "X-W", &Settings::XW},
    {"Directories", "NORVIK", &Settings::NORVIK},
    {"Options", "CheckPlayable", &Settings::CheckPlayable},
    {"Options", "ConfirmDeletes", &Settings::ConfirmDeletes},
    {"Map", "Centre", &Settings::Centre},
    {"Map", "ConfirmClose", &Settings::ConfirmClose},
    {"Options", "OpenProgWith", &Settings::OpenProgWith},
    {"Options", "XWVersion", &Settings::XWVersion},
    {"Map", "GhostText", &Settings::GhostText},
    {"Map", "DefaultWPs", &Settings::DefaultWPs},
    {"Map", "AutoCtr", &Settings::AutoCtr},
    {"Map", "DefaultName", &Settings::DefaultName},
    {"Map", "DefaultWPtime", &Settings::DefaultWPtime},
    {"Map", "LimitShrink", &Settings::LimitShrink},
    {"Map", "DefaultWPdist", &Settings::DefaultWPdist},
    {"Map", "DefaultPallet", &Settings::DefaultPallet},
    {"Map", "DefaultFGList", &Settings::DefaultFGList},
    {"Map", "DefaultHyp", &Settings::DefaultHyp},
    {"Map", "DefaultOptions", &Settings::DefaultOptions},
    {"Options", "DefaultShip", &Settings::DefaultShip},
    {"Options", "DefaultAI", &Settings::DefaultAI},
    {"Game", "Slot", &Settings::FlySlot},
    {"Game", "Launch", &Settings::FlyLaunch},
    {"Game", "Command", &Settings::FlyCommand},
};

// Accepts a value only when the whole text is one decimal int: "-3" gives -3, while "", " 3",
// "+3", "3x" and a number too large for int give nothing.
std::optional<int> ParseInteger(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

std::string SettingsFilePath()
{
    // The override names the settings file itself, not a folder, and an empty value counts as
    // unset.
    if (std::string overridden = EnvironmentValue("NORVIK_SETTINGS"); !overridden.empty())
        return overridden;
#ifdef _WIN32
    return JoinPath(JoinPath(EnvironmentValue("APPDATA"), "Norvik"), "Norvik.ini");
#else
    std::string configuration = EnvironmentValue("XDG_CONFIG_HOME");
    if (configuration.empty())
        configuration = JoinPath(EnvironmentValue("HOME"), ".config");
    return JoinPath(JoinPath(configuration, "Norvik"), "Norvik.ini");
#endif
}

Settings ReadSettings(const std::string& path)
{
    // Starts from the defaults, so every early exit or skipped key below leaves a usable value.
    Settings settings;
    const std::optional<std::string> text = ReadTextFile(path);
    if (!text)
        return settings;
    const IniFile file = IniFile::Parse(*text);
    for (const Key& key : kKeys) {
        const std::optional<std::string> value = file.Get(key.Section, key.Name);
        if (!value)
            continue;
        std::visit(
            [&](auto member) {
                using Field = std::remove_reference_t<decltype(settings.*member)>;
                if constexpr (std::is_same_v<Field, std::string>) {
                    settings.*member = *value;
                } else if (const std::optional<int> number = ParseInteger(*value)) {
                    // Any nonzero number is true, so 2 or -1 reads as true and is written back as
                    // 1. Enums take the number unchecked, so code that switches on one must cope
                    // with values outside its list.
                    if constexpr (std::is_same_v<Field, bool>)
                        settings.*member = *number != 0;
                    else
                        settings.*member = static_cast<Field>(*number);
                }
            },
            key.Field);
    }
    return settings;
}

std::optional<FileError> WriteSettings(const std::string& path, const Settings& settings)
{
    // The present text is parsed first so that Set changes only the table's keys; with no text to
    // read, the file starts empty.
    IniFile file = IniFile::Parse(ReadTextFile(path).value_or(""));
    for (const Key& key : kKeys) {
        std::visit(
            [&](auto member) {
                using Field = std::remove_reference_t<decltype(settings.*member)>;
                // The settings are const here, so the deduced field type is const too; comparing
                // with plain std::string would send strings into the integer branch, which does
                // not compile.
                if constexpr (std::is_same_v<Field, const std::string>)
                    file.Set(key.Section, key.Name, settings.*member);
                else
                    file.Set(key.Section, key.Name, std::to_string(static_cast<int>(settings.*member)));
            },
            key.Field);
    }
    // A failure to make the folder is not reported here, since the write that follows then fails
    // and returns its own error. A bare file name has no parent to make.
    std::error_code ignored;
    const std::filesystem::path parent = PathOf(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ignored);
    return WriteTextFile(path, file.Text());
}

} // namespace norvik
