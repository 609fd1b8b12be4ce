/*
 * Checks how settings travel between the Settings struct and an ini file. IniFile holds the parsed
 * text and changes single values in place; ReadSettings starts from defaults and takes over what
 * the file gives, and WriteSettings puts the values back into whatever file is already there. Most
 * tests therefore write a file, read it, write it again and compare both the struct and the raw
 * text. SettingsFilePath, tested last, picks the file from environment variables.
 */
#include "model/Settings.h"
#include "EnvironmentVariables.h"
#include "TempDirectory.h"
#include "model/IniFile.h"

#include <gtest/gtest.h>

#include <fstream>

namespace norvik {
namespace {

TEST(IniFile, NamesMatchWithoutLetterCaseAndUnknownLinesSurvive)
{
    // The input mixes CR LF with bare LF and has blanks around one equals sign. Text gives CR LF
    // throughout, and the line that Set changes loses its blanks.
    IniFile file = IniFile::Parse("; kept\r\n[directories]\nmissions = C:\\XWING\nOther=1\r\n\r\n[Extra]\nA=b\n");
    EXPECT_EQ(file.Get("Directories", "MISSIONS"), "C:\\XWING");
    EXPECT_EQ(file.Get("Directories", "X-W"), std::nullopt);
    file.Set("Directories", "Missions", "D:\\M");
    // The section has no X-W yet, so the key goes after Other, its last key, and before the blank
    // line that closes the section. Map has no section at all, so one is added at the end with a
    // blank line before it.
    file.Set("Directories", "X-W", "D:\\X");
    file.Set("Map", "Centre", "1");
    EXPECT_EQ(file.Text(), "; kept\r\n[directories]\r\nmissions=D:\\M\r\nOther=1\r\nX-W=D:\\X\r\n\r\n[Extra]\r\nA=b\r\n"
                           "\r\n[Map]\r\nCentre=1\r\n");
}

TEST(Settings, FreshFileHasEveryKeyInTableOrder)
{
    TempDirectory directory;
    const std::string path = directory.File("Norvik.ini");
    ASSERT_EQ(WriteSettings(path, Settings{}), std::nullopt);
    EXPECT_EQ(directory.Read("Norvik.ini"),
              "[Directories]\r\nMissions=Undefined\r\nX-W=Undefined\r\nNORVIK=Undefined\r\n\r\n"
              "[Options]\r\nCheckPlayable=1\r\nConfirmDeletes=1\r\nOpenProgWith=0\r\nXWVersion=1\r\n"
              "DefaultShip=1\r\nDefaultAI=2\r\n\r\n"
              "[Map]\r\nCentre=1\r\nConfirmClose=1\r\nGhostText=0\r\nDefaultWPs=0\r\nAutoCtr=3\r\n"
              "DefaultName=1\r\nDefaultWPtime=1\r\nLimitShrink=1\r\nDefaultWPdist=0\r\nDefaultPallet=0\r\n"
              "DefaultFGList=0\r\nDefaultHyp=1\r\nDefaultOptions=0\r\n\r\n"
              "[Game]\r\nSlot=\r\nLaunch=0\r\nCommand=\r\n");
}

TEST(Settings, ReadingTakesDefaultsForMissingOrNonNumericValues)
{
    TempDirectory directory;
    // The word "lots" is no number, so DefaultAI falls back to 2, while 7 is a number and is kept
    // although no start-up action has it. Section and key names are in other letter cases than the
    // ones WriteSettings uses for a new file.
    directory.Write("Norvik.ini", "[OPTIONS]\nopenprogwith=7\nDefaultAI=lots\nConfirmDeletes=0\n"
                                  "[Directories]\nNORVIK=/games/norvik\n[Mine]\nx=1\n");
    const Settings settings = ReadSettings(directory.File("Norvik.ini"));
    Settings expected;
    expected.OpenProgWith = static_cast<StartUpAction>(7); // kept as stored, acted on only where valid
    expected.ConfirmDeletes = false;
    expected.NORVIK = "/games/norvik";
    EXPECT_EQ(settings, expected);

    ASSERT_EQ(WriteSettings(directory.File("Norvik.ini"), settings), std::nullopt);
    const std::string text = directory.Read("Norvik.ini");
    // Writing merges into the existing file: a section the program does not know survives, a key
    // keeps the spelling it had, and the unusable DefaultAI text is replaced by the default that
    // was read for it.
    EXPECT_NE(text.find("[Mine]\r\nx=1\r\n"), std::string::npos);
    EXPECT_NE(text.find("openprogwith=7\r\n"), std::string::npos);
    EXPECT_NE(text.find("DefaultAI=2\r\n"), std::string::npos);
    EXPECT_EQ(ReadSettings(directory.File("Norvik.ini")), settings);
}

// The file's digits are the game's own: each named choice reads from its number and writes
// back the same number; a number outside the list is kept as it is.
TEST(Settings, ChoicesAreStoredAsTheirNumbers)
{
    struct Case {
        int OpenProgWith, XWVersion, DefaultWPs, AutoCtr;
        StartUpAction Start;
        GameEdition Edition;
        OpeningWaypoints Waypoints;
        ViewChangeRule Rule;
    };
    // The first four columns are the digits in the file, the last four the values they must
    // become. The casts stand for numbers without a name, such as -1 or 7 for the edition, which
    // must pass through both ways unchanged.
    const Case cases[] = {
        {0, 0, 0, 0, StartUpAction::ChoiceBox, GameEdition::Dos, OpeningWaypoints::Off, ViewChangeRule::CentreMap},
        {1, 1, 1, 1, StartUpAction::BlankMission, GameEdition::Windows95, OpeningWaypoints::All,
         ViewChangeRule::CentreOnCurrentFG},
        {2, 2, 2, 2, StartUpAction::OpenFileDialog, static_cast<GameEdition>(2), OpeningWaypoints::Current,
         ViewChangeRule::ZeroVerticalAxis},
        {3, -1, 3, 3, StartUpAction::LastUsedFile, static_cast<GameEdition>(-1), static_cast<OpeningWaypoints>(3),
         ViewChangeRule::NoAdjustment},
        {-4, 7, -1, 4, static_cast<StartUpAction>(-4), static_cast<GameEdition>(7), static_cast<OpeningWaypoints>(-1),
         static_cast<ViewChangeRule>(4)},
    };
    for (const Case& c : cases) {
        const std::string lines[] = {
            "OpenProgWith=" + std::to_string(c.OpenProgWith), "XWVersion=" + std::to_string(c.XWVersion),
            "DefaultWPs=" + std::to_string(c.DefaultWPs), "AutoCtr=" + std::to_string(c.AutoCtr)};
        SCOPED_TRACE(lines[0] + " " + lines[1] + " " + lines[2] + " " + lines[3]);
        TempDirectory directory;
        directory.Write("Norvik.ini",
                        "[Options]\n" + lines[0] + "\n" + lines[1] + "\n[Map]\n" + lines[2] + "\n" + lines[3] + "\n");
        const Settings read = ReadSettings(directory.File("Norvik.ini"));
        EXPECT_EQ(read.OpenProgWith, c.Start);
        EXPECT_EQ(read.XWVersion, c.Edition);
        EXPECT_EQ(read.DefaultWPs, c.Waypoints);
        EXPECT_EQ(read.AutoCtr, c.Rule);

        ASSERT_EQ(WriteSettings(directory.File("Norvik.ini"), read), std::nullopt);
        const std::string written = directory.Read("Norvik.ini");
        // The line end is part of the search, so that a stored 1 is not found inside a longer
        // number such as 10.
        for (const std::string& line : lines)
            EXPECT_NE(written.find(line + "\r\n"), std::string::npos) << line;
    }
}

// What "Fly this mission" uses keeps its own keys and survives the next start.
TEST(Settings, GameKeysSurviveAWriteAndARead)
{
    TempDirectory directory;
    Settings settings;
    // The folder name holds blanks and a two-byte UTF-8 letter, which have to come back byte for
    // byte.
    settings.XW = "/games/X-Wing f\xC3\xBCr alle";
    settings.FlySlot = "MISSION/B1M1FY.XWI";
    settings.FlyLaunch = GameLaunch::OwnCommand;
    // The command has quotes, percent signs and an equals sign of its own, so a line must be split
    // at its first equals sign and the value stored without expanding or escaping anything.
    settings.FlyCommand = "wine \"%d/XWING95.EXE\" %f = 100%%";
    ASSERT_EQ(WriteSettings(directory.File("Norvik.ini"), settings), std::nullopt);
    const std::string text = directory.Read("Norvik.ini");
    EXPECT_NE(
        text.find("[Game]\r\nSlot=MISSION/B1M1FY.XWI\r\nLaunch=1\r\nCommand=wine \"%d/XWING95.EXE\" %f = 100%%\r\n"),
        std::string::npos)
        << text;
    EXPECT_EQ(ReadSettings(directory.File("Norvik.ini")), settings);
}

TEST(Settings, UnreadableOrMissingFileGivesDefaults)
{
    TempDirectory directory;
    EXPECT_EQ(ReadSettings(directory.File("none.ini")), Settings{});
    // The path of a folder stands in for a file that exists but cannot be read as one.
    EXPECT_EQ(ReadSettings(directory.Path()), Settings{});
}

TEST(Settings, WritingCreatesTheConfigurationFolder)
{
    TempDirectory directory;
    // The temporary directory has no Norvik folder yet, so the write succeeds only if it makes the
    // parent folder first.
    ASSERT_EQ(WriteSettings(directory.File("Norvik/Norvik.ini"), Settings{}), std::nullopt);
    EXPECT_EQ(ReadSettings(directory.File("Norvik/Norvik.ini")), Settings{});
}

TEST(Settings, EnvironmentNamesTheFile)
{
    // This variable gives the whole path of the file, whereas XDG_CONFIG_HOME below gives a folder
    // to which Norvik/Norvik.ini is added. Both belong to the whole process and are cleared again,
    // or later tests would see them.
    testing::SetEnvironment("NORVIK_SETTINGS", "/tmp/elsewhere.ini");
    EXPECT_EQ(SettingsFilePath(), "/tmp/elsewhere.ini");
    testing::ClearEnvironment("NORVIK_SETTINGS");
#ifndef _WIN32
    testing::SetEnvironment("XDG_CONFIG_HOME", "/cfg");
    EXPECT_EQ(SettingsFilePath(), "/cfg/Norvik/Norvik.ini");
    testing::ClearEnvironment("XDG_CONFIG_HOME");
#endif
}

} // namespace
} // namespace norvik
