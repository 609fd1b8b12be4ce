// The file calls as Windows makes them: UTF-16 names, attributes, read-only files, a file
// system that ignores letter case and the settings under %APPDATA%.

#include "EnvironmentVariables.h"
#include "FileHelpers.h"
#include "RecordingPrompts.h"
#include "TempDirectory.h"
#include "model/FilePaths.h"
#include "model/MissionFile.h"
#include "model/ReferenceLists.h"
#include "model/SafeFile.h"
#include "model/Settings.h"
#include "model/TextLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace norvik {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

DWORD AttributesOf(const std::string& path) { return GetFileAttributesW(PathOf(path).c_str()); }

// The names in a folder as the system stores them, in UTF-8.
std::vector<std::string> StoredNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(folder)))
        names.push_back(TextOf(entry.path().filename()));
    return names;
}

TEST(WindowsFiles, AReadOnlyFileIsRefusedInTheSystemsWordsAndKeptAsItWas)
{
    TempDirectory folder;
    const std::string path = folder.File("B1M1FY.XWI");
    folder.Write("B1M1FY.XWI", "old");
    ASSERT_TRUE(SetFileAttributesW(PathOf(path).c_str(), FILE_ATTRIBUTE_READONLY));

    const std::optional<FileError> error = WriteFileSafely(path, Bytes("new"));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Reason, std::error_code(ERROR_ACCESS_DENIED, std::system_category()).message());
    EXPECT_EQ(folder.Read("B1M1FY.XWI"), "old");
    EXPECT_EQ(StoredNames(folder.Path()), std::vector<std::string>{"B1M1FY.XWI"}) << "no temporary file stays";
    SetFileAttributesW(PathOf(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsFiles, ASavedFileKeepsItsAttributes)
{
    const DWORD cases[] = {FILE_ATTRIBUTE_ARCHIVE, FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM,
                           FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM};
    for (const DWORD attributes : cases) {
        SCOPED_TRACE(attributes);
        TempDirectory folder;
        const std::string path = folder.File("SHIPS.TXT");
        folder.Write("SHIPS.TXT", "old");
        ASSERT_TRUE(SetFileAttributesW(PathOf(path).c_str(), attributes));

        EXPECT_EQ(WriteFileSafely(path, Bytes("new")), std::nullopt);
        EXPECT_EQ(folder.Read("SHIPS.TXT"), "new");
        // And it is marked for the next backup, as the system marks every file it writes.
        EXPECT_EQ(AttributesOf(path), attributes | FILE_ATTRIBUTE_ARCHIVE);
        EXPECT_EQ(StoredNames(folder.Path()), std::vector<std::string>{"SHIPS.TXT"});
    }
}

// A file named relative to the current folder is written and then replaced like any other.
TEST(WindowsFiles, AFileInTheCurrentFolderIsReplaced)
{
    TempDirectory folder;
    const fs::path before = fs::current_path();
    fs::current_path(PathOf(folder.Path()));
    const std::optional<FileError> created = WriteFileSafely("B1M1FY.XWI", Bytes("one"));
    const std::optional<FileError> replaced = WriteFileSafely("B1M1FY.XWI", Bytes("two"));
    fs::current_path(before);
    EXPECT_EQ(created, std::nullopt);
    EXPECT_EQ(replaced, std::nullopt);
    EXPECT_EQ(folder.Read("B1M1FY.XWI"), "two");
    EXPECT_EQ(StoredNames(folder.Path()), std::vector<std::string>{"B1M1FY.XWI"});
}

// Names outside the local code page reach the system in UTF-16: the folder and the mission are
// stored under their own letters and read, written and found by them.
TEST(WindowsFiles, NamesBeyondTheCodePageAreReadWrittenAndFound)
{
    TempDirectory root;
    const std::string folder = JoinPath(root.Path(), "Missions \xC3\xA9");
    ASSERT_TRUE(fs::create_directory(PathOf(folder)));
    const std::string mission = JoinPath(folder, "\xCE\xA9.xwi");
    FlightGroup red;
    red.Name.assign("Red");
    red.PlrPos = 1;

    ASSERT_EQ(WriteFileSafely(mission, EncodeMission({}, {red}, {})), std::nullopt);
    EXPECT_EQ(StoredNames(root.Path()), std::vector<std::string>{"Missions \xC3\xA9"});
    EXPECT_EQ(fs::directory_iterator(PathOf(folder))->path().filename().wstring(), L"\u03A9.xwi");
    EXPECT_TRUE(FileExists(mission));
    EXPECT_EQ(FileNameOnly(mission), "\xCE\xA9.xwi");

    const MissionRead read = LoadMissionFile(mission);
    ASSERT_TRUE(read.Content.has_value()) << read.Error;
    ASSERT_EQ(read.Content->FGs.size(), 1u);
    EXPECT_EQ(read.Content->FGs[0].Name.text(), "Red");

    EXPECT_EQ(FindFileIgnoringCase(folder, "\xCE\xA9.XWI"), mission);
    EXPECT_EQ(WriteTextFile(JoinPath(folder, "\xCE\xA9.txt"), "a\r\n"), std::nullopt);
    EXPECT_EQ(ReadTextFile(JoinPath(folder, "\xCE\xA9.txt")), "a\r\n");
}

// The file system ignores letter case, so the exact name always opens a file; what is found is
// the name as the folder stores it, which a rewrite keeps.
TEST(WindowsFiles, AFileFoundIgnoringCaseIsNamedAsStored)
{
    struct Case {
        const char* stored;
        const char* asked;
    };
    const Case cases[] = {{"SHIPS.TXT", "Ships.txt"},
                          {"ships.txt", "SHIPS.TXT"},
                          {"B1M1FY.BRF", "B1M1FY.brf"},
                          {"Short.txt", "Short.txt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        TempDirectory folder;
        folder.Write(c.stored, "x\r\n");
        const std::string found = FindFileIgnoringCase(folder.Path(), c.asked);
        EXPECT_EQ(found, folder.File(c.stored));
        EXPECT_EQ(WriteTextFile(found, "y\r\n"), std::nullopt);
        EXPECT_EQ(StoredNames(folder.Path()), std::vector<std::string>{c.stored});
    }
    TempDirectory empty;
    EXPECT_EQ(FindFileIgnoringCase(empty.Path(), "SHIPS.TXT"), "");
}

TEST(WindowsFiles, TheSettingsLiveInTheUsersApplicationData)
{
    TempDirectory appData;
    const std::string roaming = JoinPath(appData.Path(), "Jos\xC3\xA9");
    testing::SetEnvironment("APPDATA", roaming);
    testing::ClearEnvironment("NORVIK_SETTINGS");
    const std::string expected = JoinPath(JoinPath(roaming, "Norvik"), "Norvik.ini");
    EXPECT_EQ(SettingsFilePath(), expected);

    Settings settings;
    settings.Missions = "C:\\XWING\\Missions \xC3\xA9";
    ASSERT_EQ(WriteSettings(SettingsFilePath(), settings), std::nullopt);
    const std::optional<std::string> text = ReadTextFile(expected);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("[Directories]\r\nMissions=C:\\XWING\\Missions \xC3\xA9\r\n"), std::string::npos);
    EXPECT_EQ(ReadSettings(expected), settings);

    testing::SetEnvironment("NORVIK_SETTINGS", JoinPath(appData.Path(), "Portable.ini"));
    EXPECT_EQ(SettingsFilePath(), JoinPath(appData.Path(), "Portable.ini"));
    testing::ClearEnvironment("NORVIK_SETTINGS");
}

// Files copied from DOS end their lines with CR LF, files made by a Unix tool with LF; both read
// alike, and what the program writes ends each line with CR LF.
TEST(WindowsFiles, TextListsReadEitherLineEndAndAreWrittenWithCrLf)
{
    for (const char* text : {"[Options]\r\nConfirmDeletes=0\r\n", "[Options]\nConfirmDeletes=0\n"}) {
        TempDirectory folder;
        folder.Write("Norvik.ini", text);
        EXPECT_FALSE(ReadSettings(folder.File("Norvik.ini")).ConfirmDeletes) << text;
        NameLists names;
        std::vector<std::string> libraryHistory;
        folder.Write("SHIPS.TXT", std::string(text));
        LoadReferenceLists(names, libraryHistory, folder.Path());
        EXPECT_EQ(names.ShipNames, (std::vector<std::string>{"[Options]", "ConfirmDeletes=0"})) << text;
    }
    TempDirectory folder;
    NameLists names;
    names.MissionHistory = {"C:\\XWING\\B1M1FY.XWI"};
    RecordingPrompts prompts;
    SaveHistoryLists(names, {"C:\\XWING\\FIGHTERS.XFG"}, folder.Path(), prompts);
    EXPECT_EQ(folder.Read("XHistory.txt"), "C:\\XWING\\B1M1FY.XWI\r\n");
    EXPECT_EQ(folder.Read("LHistory.txt"), "C:\\XWING\\FIGHTERS.XFG\r\n");
}

} // namespace
} // namespace norvik
