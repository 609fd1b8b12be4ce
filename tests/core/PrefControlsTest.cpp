/*
 * Checks the tables that tie the controls of the preferences dialog to the fields of Settings, and
 * the small rules for storing an index or a directory. The main test carries a fully altered
 * Settings over to a default one through the control tables alone, so a setting without a control,
 * or with two, shows up as a difference. The other tests call single helpers with plain values.
 */
#include "dialogs/PrefControls.h"
#include "app/StartUp.h"

#include <gtest/gtest.h>

namespace norvik {
namespace {

TEST(PrefControls, EverySettingButCheckPlayableHasOneControl)
{
    // Every field tied to a control needs a value here that differs from its default. A new
    // setting with a control fails the copy below until it is added, but one without a control
    // would go unnoticed if it were left out here.
    Settings changed;
    changed.Missions = "/m";
    changed.XW = "/x";
    changed.NORVIK = "/n";
    changed.ConfirmDeletes = changed.Centre = changed.ConfirmClose = changed.DefaultName = changed.DefaultWPtime =
        changed.LimitShrink = changed.DefaultHyp = false;
    changed.GhostText = changed.DefaultWPdist = changed.DefaultPallet = changed.DefaultFGList = changed.DefaultOptions =
        true;
    changed.OpenProgWith = StartUpAction::LastUsedFile;
    changed.XWVersion = GameEdition::Dos;
    changed.DefaultWPs = OpeningWaypoints::Current;
    changed.AutoCtr = ViewChangeRule::CentreOnCurrentFG;
    changed.DefaultShip = 4;
    changed.DefaultAI = 3;
    changed.FlySlot = "MISSION/B1M1FY.XWI";
    changed.FlyLaunch = GameLaunch::OwnCommand;
    changed.FlyCommand = "wine %d/XWING95.EXE";

    Settings copied;
    // Copies one field through its member pointer; being generic, it serves flags, numbers and
    // strings alike. An entry with a null pointer has no field behind it and is skipped.
    auto copy = [&](auto field) {
        if (field) {
            // Before the first copy the two values differ, afterwards they are equal. A second
            // control for the same field therefore finds them equal and fails here.
            EXPECT_NE(copied.*field, changed.*field) << "a setting with two controls";
            copied.*field = changed.*field;
        }
    };
    for (const auto* checks : {&OptionsChecks, &MapChecks, &MapStateChecks, &HiddenMapChecks})
        for (const CheckBoxSetting& check : *checks)
            copy(check.Field);
    // Choices go through Get and Set instead of a plain member pointer, which lets one field type
    // cover settings of different enum types.
    auto copyChoice = [&](const ChoiceField& field) {
        EXPECT_NE(field.Get(copied), field.Get(changed)) << "a setting with two controls";
        field.Set(copied, field.Get(changed));
    };
    copyChoice(OpenWithSetting.Field);
    copyChoice(VersionSetting.Field);
    for (const RadioGroupSetting& radio : MapRadioGroups)
        copyChoice(radio.Field);
    for (const ListSetting& list : DefaultFGLists)
        copy(list.Field);
    for (const DirectorySetting& directory : DirectorySettings)
        copy(directory.Field);
    copyChoice(LaunchSetting.Field);
    for (const TextSetting* text : {&SlotSetting, &CommandSetting})
        copy(text->Field);

    // CheckPlayable is levelled out before the comparison because no control carries it. Any other
    // field still different at this point has no control.
    changed.CheckPlayable = copied.CheckPlayable;
    EXPECT_EQ(copied, changed);
}

TEST(PrefControls, AControlShowingNoEntryKeepsTheStoredIndex)
{
    struct Case {
        int Shown, Stored, Expected;
    };
    // -1 means that the control shows no entry, as happens when the stored index lies beyond its
    // list. Then 25 stays 25, while a shown entry 0 does replace a stored 3.
    for (const Case& c : {Case{2, 0, 2}, Case{0, 3, 0}, Case{-1, 7, 7}, Case{-1, 25, 25}})
        EXPECT_EQ(IndexToStore(c.Shown, c.Stored), c.Expected) << c.Shown << " " << c.Stored;
}

TEST(PrefControls, UndefinedDirectoriesBecomeTheDriveRoot)
{
    Settings settings;
    // One directory is set and two are left undefined, so the test sees both the replacement and
    // that an existing path is left alone.
    settings.XW = "/games/xwing";
    ReplaceUndefinedDirectories(settings);
    EXPECT_EQ(settings.Missions, DriveRootStandIn(false));
    EXPECT_EQ(settings.XW, "/games/xwing");
    EXPECT_EQ(settings.NORVIK, DriveRootStandIn(false));
}

TEST(PrefControls, TheOtherGamesTreeStartsBrowsingAtTheDriveRoot)
{
    struct Case {
        std::string Directory, Expected;
    };
    const std::string root = DriveRootStandIn(true);
    // The name is found in any case and also as part of a longer one, as in "balanceofpower2", but
    // not when written with blanks. A match replaces the whole path, not just the matching part.
    for (const Case& c :
         {Case{"C:\\BalanceOfPower\\MISSIONS", root}, Case{"/games/BALANCEOFPOWER", root},
          Case{"/games/balanceofpower2", root}, Case{"/games/Balance Of Power", "/games/Balance Of Power"},
          Case{"/games/xwing", "/games/xwing"}}) {
        std::string directory = c.Directory;
        ReplaceBalanceOfPower(directory);
        EXPECT_EQ(directory, c.Expected) << c.Directory;
    }
}

} // namespace
} // namespace norvik
