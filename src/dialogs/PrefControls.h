#pragma once

#include "model/Settings.h"

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace norvik {

// The Preferences dialog's controls as data: each names its control, its caption and the
// setting it edits. A control with no setting is neither loaded nor stored.
struct CheckBoxSetting {
    std::string_view Name;
    std::string_view Caption;
    bool Settings::*Field;
};

// One of the settings' enumerations, read and written by its number, which is the index of
// the radio item that shows it.
struct ChoiceField {
    int (*Get)(const Settings&);
    void (*Set)(Settings&, int);
};

template <auto Member>
inline constexpr ChoiceField ChoiceOf{[](const Settings& settings) { return static_cast<int>(settings.*Member); },
                                      [](Settings& settings, int item) {
                                          settings.*Member =
                                              static_cast<std::remove_reference_t<decltype(settings.*Member)>>(item);
                                      }};

struct RadioGroupSetting {
    std::string_view Name;
    std::string_view Caption;
    std::span<const std::string_view> Items;
    ChoiceField Field;
};

struct ListSetting {
    std::string_view Name;
    std::string_view Label;
    int Settings::*Field;
};

struct DirectorySetting {
    std::string_view Heading;
    std::string_view Label;
    std::string_view Button;
    std::string Settings::*Field;
};

// Options page: the check box above the start-up choice, the two radio groups, and the
// two lists of the "Default New FG" group (ship names, then AI levels).
extern const std::span<const CheckBoxSetting> OptionsChecks;
extern const RadioGroupSetting OpenWithSetting;
extern const RadioGroupSetting VersionSetting;
extern const std::span<const ListSetting> DefaultFGLists;

extern const std::span<const DirectorySetting> DirectorySettings;

// A setting of free text: the slot a flight borrows (a list of the game folder's missions)
// and the own command line (a text box).
struct TextSetting {
    std::string_view Name;
    std::string_view Label;
    std::string Settings::*Field;
};

// Game page: the game's folder is the X-wing directory of the Directories page, shown and
// browsed here too; then the slot, how the game starts, and the own command line.
extern const TextSetting SlotSetting;
extern const RadioGroupSetting LaunchSetting;
extern const TextSetting CommandSetting;

// Map page: the loose check boxes, the two radio groups, the "Default Map state" group,
// and the hidden boxes that carry their settings through unchanged.
extern const std::span<const CheckBoxSetting> MapChecks;
extern const std::span<const RadioGroupSetting> MapRadioGroups;
extern const std::span<const CheckBoxSetting> MapStateChecks;
extern const std::span<const CheckBoxSetting> HiddenMapChecks;

// A control that shows no entry (-1) leaves its stored index as it was.
int IndexToStore(int shownIndex, int storedIndex);

// On the dialog's first showing: every directory still "Undefined" becomes the drive root
// in memory.
void ReplaceUndefinedDirectories(Settings& settings);

// Before browsing: a directory inside the other game's tree starts the browser at the drive
// root instead.
void ReplaceBalanceOfPower(std::string& directory);

} // namespace norvik
