/*
 * Holds the tables that describe the Preferences controls, and the small rules for the values
 * behind them. Each entry ties a control's name and caption to a member of Settings, so the dialog
 * can build, load and store its controls in loops. The arrays are private here, and the public
 * spans give access to them. The functions at the end keep a stored index when nothing is chosen
 * and put a drive root in place of certain directories.
 */
#include "dialogs/PrefControls.h"

#include "app/StartUp.h"
#include "model/MissionCommands.h"
#include "model/TextLines.h"

#include <array>

namespace norvik {

namespace {

constexpr std::array<CheckBoxSetting, 1> kOptionsChecks{{
    {"ConfDeletesChk", "Confirm before deleting", &Settings::ConfirmDeletes},
}};

// The position of an item is the number stored in the settings: choosing "Blank Mission" stores 1
// and "Last Used File" stores 3. Reordering any of these item lists changes what saved settings
// mean.
constexpr std::array<std::string_view, 4> kOpenWithItems{"Choice Box", "Blank Mission", "Open File Dialogue",
                                                         "Last Used File"};
constexpr std::array<std::string_view, 2> kVersionItems{"DOS", "Windows 95"};
constexpr std::array<std::string_view, 4> kAutoCtrItems{"Centre Map", "Centre on current FG", "Zero vertical axis",
                                                        "No Adjustment"};
constexpr std::array<std::string_view, 2> kLaunchItems{"DOSBox", "Own command line"};
constexpr std::array<std::string_view, 3> kDefaultWPsItems{"WPs off", "All WPs on", "Curr WPs only"};

// The order must match the item lists in PreferencesDialog::OptionsPage, which pairs them by
// index: ships first, then A.I. levels.
constexpr std::array<ListSetting, 2> kDefaultFGLists{{
    {"DefaultShipBox", "Ship", &Settings::DefaultShip},
    {"DefaultAIBox", "A.I.", &Settings::DefaultAI},
}};

// The entry for Settings::XW must stay, because the Game page finds the game's folder by looking
// for that member.
constexpr std::array<DirectorySetting, 3> kDirectorySettings{{
    {"Pref. Startup Directory:", "StartDirLab", "StartDirBrwsBut", &Settings::Missions},
    {"Your X-wing Directory:", "XvTDirLab", "XvTBrwsBut", &Settings::XW},
    {"Your Norvik Directory:", "ProgDirLab", "ProgDirBrwsBut", &Settings::NORVIK},
}};

constexpr std::array<CheckBoxSetting, 3> kMapChecks{{
    {"Centering", "Centre Map to new selections", &Settings::Centre},
    {"GhostMapChk", "'Ghost' Names on Map", &Settings::GhostText},
    {"LimitShrinkChk", "Minimum wireframe size", &Settings::LimitShrink},
}};

// ChoiceOf supplies the functions that turn the enumeration into an item number and back, so the
// dialog needs no code for each type.
constexpr std::array<RadioGroupSetting, 2> kMapRadioGroups{{
    {"AutoCtrGrp", "When changing View:", kAutoCtrItems, ChoiceOf<&Settings::AutoCtr>},
    {"WPsDefaultRadio", "Default WPs ", kDefaultWPsItems, ChoiceOf<&Settings::DefaultWPs>},
}};

constexpr std::array<CheckBoxSetting, 5> kMapStateChecks{{
    {"NamesOnChk", "Names on", &Settings::DefaultName},
    {"DefaultPalletOnChk", "Palette on", &Settings::DefaultPallet},
    {"DefaultOptionsOnChk", "Options on", &Settings::DefaultOptions},
    {"DefaultFGListOnChk", "FG List on", &Settings::DefaultFGList},
    {"DefaultHypOnChk", "Link Hyperspace point", &Settings::DefaultHyp},
}};

constexpr std::array<CheckBoxSetting, 4> kHiddenMapChecks{{
    {"ConfMapCloseChk", "Confirm Map Close", &Settings::ConfirmClose},
    {"DefaultWPtimesChk", "WP times on", &Settings::DefaultWPtime},
    {"DefaultWPdistancesChk", "WP distances on", &Settings::DefaultWPdist},
    {"InvertYCheck", "Invert Y axis in X-Y view ", nullptr},
}};

} // namespace

// The spans own nothing; they point at the arrays above, which last as long as the program.
const std::span<const CheckBoxSetting> OptionsChecks{kOptionsChecks};
const RadioGroupSetting OpenWithSetting{"OpenWithRadio", "Open program with:", kOpenWithItems,
                                        ChoiceOf<&Settings::OpenProgWith>};
const RadioGroupSetting VersionSetting{"Win95Radio", "X-Wing Version", kVersionItems, ChoiceOf<&Settings::XWVersion>};
const std::span<const ListSetting> DefaultFGLists{kDefaultFGLists};
const std::span<const DirectorySetting> DirectorySettings{kDirectorySettings};
const TextSetting SlotSetting{"FlySlotBox", "Mission slot to fly in:", &Settings::FlySlot};
const RadioGroupSetting LaunchSetting{"FlyLaunchRadio", "Start the game with:", kLaunchItems,
                                      ChoiceOf<&Settings::FlyLaunch>};
const TextSetting CommandSetting{
    "FlyCommandEd", "Own command line (%f: the slot's mission file, %d: the game folder):", &Settings::FlyCommand};
const std::span<const CheckBoxSetting> MapChecks{kMapChecks};
const std::span<const RadioGroupSetting> MapRadioGroups{kMapRadioGroups};
const std::span<const CheckBoxSetting> MapStateChecks{kMapStateChecks};
const std::span<const CheckBoxSetting> HiddenMapChecks{kHiddenMapChecks};

// With 3 stored, a shown index of -1 gives 3 and a shown index of 0 gives 0. This keeps a stored
// number that has no matching item from being lost on OK.
int IndexToStore(int shownIndex, int storedIndex) { return shownIndex < 0 ? storedIndex : shownIndex; }

void ReplaceUndefinedDirectories(Settings& settings)
{
    // Only an exact match is replaced; any other text, even an empty one, stays as it is.
    for (const DirectorySetting& directory : DirectorySettings)
        if (settings.*directory.Field == UndefinedDirectory)
            settings.*directory.Field = DriveRootStandIn(false);
}

void ReplaceBalanceOfPower(std::string& directory)
{
    // The match ignores case and may fall anywhere in the path, so "C:\BalanceOfPower\Mission"
    // counts too. The caller's own string is overwritten.
    if (LowerCase(directory).find("balanceofpower") != std::string::npos)
        directory = DriveRootStandIn(true);
}

} // namespace norvik
