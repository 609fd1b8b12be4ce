/*
 * Tests the info command on missions and flight-group libraries, as JSON and as text. Most of the
 * JSON tests share a fixture that writes one mission full of edge values, loads it a second time
 * with the model's own reader and parses the program's output. They then compare the output with
 * the values put in, with the loaded model or with the raw bytes of the file, depending on what a
 * field is meant to show. The library test does the same with encoded entries, and the last test
 * fixes the exact messages for files and arguments that are refused.
 */
#include "CliTestFiles.h"
#include "LibraryRecords.h"
#include "cli/JsonValue.h"

#include "library/FGLibraryFile.h"
#include "model/Latin1.h"
#include "model/MissionCheck.h"
#include "model/RowTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norvik {
namespace {

using clitest::CliResult;
using clitest::MakeFlightGroup;
using clitest::RunCliWith;
using clitest::WriteMission;
using norvik::JsonValue;
using norvik::ParseJson;

std::vector<std::string> KeysOf(const JsonValue& object) { return object.Keys; }

// A mission that uses the edges of the record: negative words, large unsigned ones, Latin-1
// and control bytes in texts, bytes after a text's zero, a B-Wing, an object objective.
MissionContent EdgeMission()
{
    MissionContent mission;
    mission.Header.FormatCode = 7;
    mission.Header.TimeLimit = 45;
    mission.Header.EndEvent = 5;
    // Negative in a signed word, so output that treated it as unsigned would read 65534.
    mission.Header.Reserved6 = -2;
    mission.Header.Location = 1;
    mission.Header.EndMessage1.assign(std::string(64, '\xFF')); // fills the line, no zero
    mission.Header.EndMessage2.assign("Caf\xE9 \"quoted\" back\\slash");
    // The bytes after the zero are stored in the file but are not part of the text; the expected
    // value is "One".
    mission.Header.EndMessage3.bytes = {'O', 'n', 'e', '\0', 'h', 'i', 'd', 'd', 'e', 'n'};

    // The name ends in two control characters, one below 0x20 and one from the range 0x80 to 0x9F,
    // which the JSON has to escape.
    FlightGroup player = MakeFlightGroup("Gr\xFCn\x01\x85", 18, 3); // B-Wing, craft 3 of 2
    player.Status = 2;
    // Two ships against player position 3 cause the one message the check is expected to give.
    player.FGSize = 2;
    player.SpecShip = 65535;
    player.Waves = 999;
    player.ArrDelay = 230;
    player.Mother = 1;
    player.Reserved8C = -300;
    player.WinCond = 5;
    player.Target1 = 1;
    // Each number tells its axis and slot, so a swapped row or column shows: axis 1, slot 3 would
    // hold 2030. The two lines after the loop replace single cells with the ends of the signed
    // 16-bit range.
    for (int axis = 0; axis < 3; ++axis)
        for (int slot = 0; slot < WaypointSlots; ++slot)
            player.WP[axis][slot] = static_cast<std::int16_t>((axis + 1) * 1000 + slot * 10);
    player.WP[2][6] = -32768;
    player.WP[0][3] = 32767;
    // An uneven pattern that reads differently backwards and from slot to slot, so that a wrong
    // order is noticed.
    player.WPEnabled = {1, 0, 1, 1, 0, 0, 1};
    mission.FGs.push_back(player);
    mission.FGs.push_back(MakeFlightGroup("Wing", 4, 0));

    MissionObject mine;
    mine.Name.assign("Mine field \xE0 l'est");
    mine.ShipType = 19;
    mine.Formation = 2;
    mine.WinCond = 1;
    // The three coordinates differ in sign and size, so neither a swap nor a lost sign can pass
    // unseen.
    mine.X = -5000;
    mine.Y = 32767;
    mine.Z = -1;
    mine.Word64 = -32768;
    mine.Word66 = 64;
    mine.Word68 = 12;
    mission.Objects.push_back(mine);
    MissionObject unnamedType;
    unnamedType.ShipType = 7; // below the object types: shown as its number
    mission.Objects.push_back(unnamedType);
    return mission;
}

// Holds one run of info --json on the edge mission, next to the same file as the model reads it.
// The tests take expected rows and check messages from that second reading, so they do not depend
// on the JSON under test.
class InfoJson : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests may use the loaded
    // mission and the parsed JSON without checking them again.
    void SetUp() override
    {
        // The upper-case ending covers that a mission is recognised without regard to case.
        path = WriteMission(dir, "EDGE.XWI", EdgeMission());
        read = LoadMissionFile(path);
        ASSERT_TRUE(read.Content) << read.Error;
        result = RunCliWith({"info", path, "--json"});
        ASSERT_EQ(result.Status, ExitOk) << result.Err;
        ASSERT_NO_THROW(json = ParseJson(result.Out)) << result.Out;
    }

    // Goes through at(), so an index past the loaded groups throws instead of reading beyond them.
    const FlightGroup& LoadedFG(std::size_t i) const { return read.Content->FGs.at(i); }

    TempDirectory dir;
    std::string path;
    MissionRead read;
    CliResult result;
    JsonValue json;
};

// Compares complete key lists in order. A new field in the output has to be added here as well,
// and to the library test if a library shows it.
TEST_F(InfoJson, HasEveryFieldByName)
{
    EXPECT_EQ(KeysOf(json), (std::vector<std::string>{"header", "flightGroups", "objects", "check"}));
    EXPECT_EQ(KeysOf(json["header"]),
              (std::vector<std::string>{"FormatCode", "TimeLimit", "EndEvent", "Reserved6", "Location", "EndMessage1",
                                        "EndMessage2", "EndMessage3", "FGCount", "ObjectCount"}));
    ASSERT_EQ(json["flightGroups"].Items.size(), 2u);
    for (const JsonValue& fg : json["flightGroups"].Items)
        EXPECT_EQ(KeysOf(fg), (std::vector<std::string>{
                                  "Name",    "Cargo",   "SpecCargo", "SpecShip",      "ShipType",   "IFF",
                                  "Status",  "FGSize",  "Waves",     "ArrCond",       "ArrDelay",   "ArrIndex",
                                  "Mother",  "ArrHyp",  "DepHyp",    "FileWaypoints", "Formation",  "PlrPos",
                                  "AI",      "Order",   "Throttle",  "Color",         "Reserved8C", "WinCond",
                                  "Target1", "Target2", "WP",        "WPEnabled",     "row"}));
    ASSERT_EQ(json["objects"].Items.size(), 2u);
    for (const JsonValue& object : json["objects"].Items)
        EXPECT_EQ(KeysOf(object), (std::vector<std::string>{"Name", "ShipType", "IFF", "Formation", "FGSize", "X", "Y",
                                                            "Z", "Word64", "Word66", "Word68", "WinCond", "row"}));
}

// The values are those EdgeMission sets, after a trip through the file. Where the file stores a
// field in another form, the JSON has to show the model's form.
TEST_F(InfoJson, NumbersAreTheModelsValuesSignedWhereTheFieldIs)
{
    const JsonValue& header = json["header"];
    EXPECT_EQ(header["FormatCode"].Number, 7);
    EXPECT_EQ(header["TimeLimit"].Number, 45);
    EXPECT_EQ(header["EndEvent"].Number, 5);
    EXPECT_EQ(header["Reserved6"].Number, -2);
    EXPECT_EQ(header["Location"].Number, 1);
    // The two counts are not set by EdgeMission; they follow from the two groups and two objects
    // it adds.
    EXPECT_EQ(header["FGCount"].Number, 2);
    EXPECT_EQ(header["ObjectCount"].Number, 2);

    const JsonValue& player = json["flightGroups"][0];
    // The file holds the B-Wing as type 2 with status 12; the model as type 18, status 2.
    EXPECT_EQ(player["ShipType"].Number, 18);
    EXPECT_EQ(player["Status"].Number, 2);
    // An unsigned word at its maximum: read as signed it would be -1. Reserved8C below is the
    // opposite case, where reading -300 as unsigned would give 65236.
    EXPECT_EQ(player["SpecShip"].Number, 65535);
    EXPECT_EQ(player["Waves"].Number, 999);
    EXPECT_EQ(player["ArrDelay"].Number, 230);
    // EdgeMission leaves ArrIndex, Target2 and AI alone, so -1, -1 and 2 are what an untouched
    // record reads back as.
    EXPECT_EQ(player["ArrIndex"].Number, -1);
    EXPECT_EQ(player["Mother"].Number, 1);
    EXPECT_EQ(player["Reserved8C"].Number, -300);
    EXPECT_EQ(player["WinCond"].Number, 5);
    EXPECT_EQ(player["PlrPos"].Number, 3);
    EXPECT_EQ(player["Target1"].Number, 1);
    EXPECT_EQ(player["Target2"].Number, -1);
    EXPECT_EQ(player["AI"].Number, 2);

    const JsonValue& mine = json["objects"][0];
    // The file folds the objective into the formation (6); the model holds them apart.
    EXPECT_EQ(mine["Formation"].Number, 2);
    EXPECT_EQ(mine["WinCond"].Number, 1);
    EXPECT_EQ(mine["ShipType"].Number, 19);
    EXPECT_EQ(mine["X"].Number, -5000);
    EXPECT_EQ(mine["Y"].Number, 32767);
    EXPECT_EQ(mine["Z"].Number, -1);
    EXPECT_EQ(mine["Word64"].Number, -32768);
    EXPECT_EQ(mine["Word66"].Number, 64);
    EXPECT_EQ(mine["Word68"].Number, 12);
}

TEST_F(InfoJson, TextsAreLatin1CutAtZeroAsValidUtf8WithControlsEscaped)
{
    // Checks the whole output, since a single Latin-1 byte passed through unconverted would make
    // it invalid.
    EXPECT_TRUE(IsValidUtf8(result.Out));
    std::string sixtyFourY;
    // Each 0xFF byte becomes two bytes of UTF-8. The text fills its 64-byte field without a
    // closing zero, so exactly 64 characters also shows that reading stopped at the end of the
    // field.
    for (int i = 0; i < 64; ++i)
        sixtyFourY += "\xC3\xBF"; // U+00FF
    const JsonValue& header = json["header"];
    EXPECT_EQ(header["EndMessage1"].Text, sixtyFourY);
    EXPECT_EQ(header["EndMessage2"].Text, "Caf\xC3\xA9 \"quoted\" back\\slash");
    EXPECT_EQ(header["EndMessage3"].Text, "One");
    // After parsing, the escapes are characters again: 0x01 stays one byte and U+0085 becomes the
    // two bytes C2 85.
    EXPECT_EQ(json["flightGroups"][0]["Name"].Text, "Gr\xC3\xBCn\x01\xC2\x85");
    EXPECT_EQ(json["objects"][0]["Name"].Text, "Mine field \xC3\xA0 l'est");
    EXPECT_EQ(json["flightGroups"][0]["Cargo"].Text, "");
    // The parser refuses raw control characters; the C1 ones are escaped as well.
    EXPECT_NE(result.Out.find("\"Gr\xC3\xBCn\\u0001\\u0085\""), std::string::npos) << result.Out;
}

TEST_F(InfoJson, WaypointsAreInDisplaySlotOrder)
{
    // Built afresh rather than taken from the loaded mission, so that an error in the reader
    // cannot hide one in the output.
    const FlightGroup sent = EdgeMission().FGs[0];
    const JsonValue& player = json["flightGroups"][0];
    ASSERT_EQ(player["WP"].Items.size(), 3u);
    for (std::size_t axis = 0; axis < 3; ++axis)
        EXPECT_EQ(player["WP"][axis].Numbers(), std::vector<long long>(sent.WP[axis].begin(), sent.WP[axis].end()));
    EXPECT_EQ(player["WPEnabled"].Numbers(), (std::vector<long long>{1, 0, 1, 1, 0, 0, 1}));

    // The block as the file holds it, in file slot order: X of WP 1 (display slot 3) is
    // file column 1, X of Start 2 (display slot 1) file column 4, Z of Hyp file column 6.
    const std::string bytes = clitest::MissionBytes(EdgeMission());
    // The waypoint block starts 72 bytes into a flight group record, and the first record follows
    // the header directly.
    const std::size_t block = MissionHeaderBytes + 72;
    std::vector<long long> fileBlock;
    // Goes through unsigned char, because a plain char may be signed and would turn bytes from
    // 0x80 up into negative numbers.
    for (std::size_t i = 0; i < 56; ++i)
        fileBlock.push_back(static_cast<unsigned char>(bytes[block + i]));
    EXPECT_EQ(player["FileWaypoints"].Numbers(), fileBlock);
    const auto word = [&](std::size_t column) {
        // Joins two bytes, the low one first, and the cast brings back the sign: 0x00 and 0x80
        // make 0x8000, which is -32768.
        return static_cast<std::int16_t>(fileBlock[2 * column] | (fileBlock[2 * column + 1] << 8));
    };
    // These three tie the file's columns to the display slots. 32767 was put in slot 3, 1010 is
    // axis 0 with slot 1 (1000 + 10), and -32768 was put in slot 6 of the third axis. Each axis
    // takes seven columns, so that last one is column 2 × 7 + 6 = 20.
    EXPECT_EQ(word(1), 32767);
    EXPECT_EQ(word(4), 1010);
    EXPECT_EQ(word(2 * WaypointSlots + 6), -32768);
}

// The rows and messages have to equal what the model's own functions give for the same mission, so
// the program cannot drift into a wording of its own.
TEST_F(InfoJson, RowsAreTheListRowsAndCheckIsTheMissionCheck)
{
    // Default name lists, so the expected rows use the built-in names.
    const NameLists names;
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(json["flightGroups"][i]["row"].Text, Latin1ToUtf8(FGRowText(LoadedFG(i), names.ShortNames)));
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(json["objects"][i]["row"].Text, Latin1ToUtf8(ObjectRowText(read.Content->Objects.at(i))));
    // A result of 0 means that the row starts with this text: the type with no name appears as the
    // bare number 7.
    EXPECT_EQ(json["objects"][1]["row"].Text.find("  [ 1 ]  7  "), 0u);

    MissionModel model;
    ReplaceMission(model, *read.Content);
    std::vector<std::string> check;
    for (const JsonValue& message : json["check"].Items)
        check.push_back(message.Text);
    EXPECT_EQ(check, MissionProblems(model));
    // A single message also shows that the B-Wing counts as flyable, and that the second group,
    // with player position 0, is not taken for another player.
    EXPECT_EQ(check, (std::vector<std::string>{
                         "Player position is 3, but there are only 2 ship(s) in the Player's Flight Group!"}));
}

// The text form is for reading, so only its first line and some telling parts are fixed.
TEST(InfoCommand, ListsTheMissionAsText)
{
    TempDirectory dir;
    const std::string path = WriteMission(dir, "edge.xwi", EdgeMission());
    const CliResult result = RunCliWith({"info", path});
    ASSERT_EQ(result.Status, ExitOk) << result.Err;
    EXPECT_EQ(result.Err, "");
    EXPECT_TRUE(IsValidUtf8(result.Out));
    EXPECT_EQ(result.Out.find("Mission " + path + "\n"), 0u) << result.Out;
    // In the text form each of the two control characters in the name is shown as a question mark,
    // where the JSON has escapes. The rows carry their index in front, counted from 0.
    for (const char* part :
         {"Hit Exhaust Port", "Death Star surface", "B-Wing (18)", "  [1]    1    x    [ 1 ]  T/F  Wing\n",
          "  [0]   [ 1 ]  Mine 2  Mine field \xC3\xA0 l'est  --  Destroy all", "Gr\xC3\xBCn??",
          "Player position is 3, but there are only 2 ship(s) in the Player's Flight Group!"})
        EXPECT_NE(result.Out.find(part), std::string::npos) << part;
}

TEST(InfoCommand, DescribesALibraryByItsFlightGroupsAlone)
{
    TempDirectory dir;
    // Two generated records are decoded, and a third entry with a Latin-1 name is added to cover
    // the text conversion.
    std::vector<FlightGroup> entries = DecodeLibrary(testfiles::ArbitraryLibraryRecords(2)).Entries;
    entries.push_back(MakeFlightGroup("Gr\xFCn", 4, 0));
    const std::vector<std::uint8_t> bytes = EncodeLibrary(entries);
    testfiles::WriteBytes(dir.File("lib.XFG"), bytes);

    const CliResult result = RunCliWith({"info", dir.File("lib.XFG"), "--json"});
    ASSERT_EQ(result.Status, ExitOk) << result.Err;
    EXPECT_EQ(result.Err, "");
    EXPECT_TRUE(IsValidUtf8(result.Out));
    JsonValue json;
    ASSERT_NO_THROW(json = ParseJson(result.Out)) << result.Out;
    // A library has no header, objects or check, so none of those keys may appear, not even empty.
    EXPECT_EQ(KeysOf(json), (std::vector<std::string>{"flightGroups"}));
    ASSERT_EQ(json["flightGroups"].Items.size(), 3u);
    const NameLists names;
    for (std::size_t i = 0; i < 3; ++i) {
        const JsonValue& fg = json["flightGroups"][i];
        // The same keys as for a mission's group except WP and WPEnabled; the waypoint bytes are
        // shown in FileWaypoints alone.
        EXPECT_EQ(KeysOf(fg), (std::vector<std::string>{
                                  "Name",   "Cargo",         "SpecCargo", "SpecShip", "ShipType", "IFF",    "Status",
                                  "FGSize", "Waves",         "ArrCond",   "ArrDelay", "ArrIndex", "Mother", "ArrHyp",
                                  "DepHyp", "FileWaypoints", "Formation", "PlrPos",   "AI",       "Order",  "Throttle",
                                  "Color",  "Reserved8C",    "WinCond",   "Target1",  "Target2",  "row"}));
        // Library records start at the first byte of the file, with no header before them, so the
        // block of entry 0 is at byte 72.
        const std::size_t block = i * FGRecordBytes + 72;
        EXPECT_EQ(fg["FileWaypoints"].Numbers(),
                  std::vector<long long>(bytes.begin() + block, bytes.begin() + block + 56));
        EXPECT_EQ(fg["Reserved8C"].Number, entries[i].Reserved8C);
        EXPECT_EQ(fg["row"].Text, Latin1ToUtf8(FGRowText(entries[i], names.ShortNames)));
    }
    // The library keeps the B-Wing as type 18 and the plain status, as the editor holds it.
    EXPECT_EQ(json["flightGroups"][0]["ShipType"].Number, 18);
    // Status is stored plainly here. The 12 of the second entry stays 12, although a mission file
    // uses that number when it folds a B-Wing with status 2 into type 2.
    EXPECT_EQ(json["flightGroups"][0]["Status"].Number, 1);
    EXPECT_EQ(json["flightGroups"][1]["ShipType"].Number, 5);
    EXPECT_EQ(json["flightGroups"][1]["Status"].Number, 12);
    EXPECT_EQ(json["flightGroups"][2]["Name"].Text, "Gr\xC3\xBCn");

    const CliResult text = RunCliWith({"info", dir.File("lib.XFG")});
    ASSERT_EQ(text.Status, ExitOk) << text.Err;
    // Fixes the opening of the listing up to the first entry, including the number of groups in
    // the heading.
    EXPECT_EQ(text.Out.find("Flight-group library " + dir.File("lib.XFG") + "\n\nFlight groups (3)\n  [0] "), 0u)
        << text.Out;
    for (const char* part :
         {"  [2]    1    x    [ 1 ]  T/F  Gr\xC3\xBCn\n", "Craft TIE Fighter (4)", "Targets none and none"})
        EXPECT_NE(text.Out.find(part), std::string::npos) << part;
    // These headings belong to the mission listing and must not turn up for a library.
    for (const char* absent : {"Objects", "Check", "Waypoints"})
        EXPECT_EQ(text.Out.find(absent), std::string::npos) << absent;
}

// Compares the error text whole. A file that cannot be read is named by its path and the system's
// message; a wrong call is answered in the name of the command, with the same line for no file as
// for two.
TEST(InfoCommand, RefusesWhatItCannotRead)
{
    TempDirectory dir;
    WriteMission(dir, "ok.xwi", clitest::FlyableMission());
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const std::string missing = dir.File("missing.xwi");
    // The message comes from the standard library at run time, because its wording differs between
    // platforms.
    const std::string notFound = missing + ": " + clitest::PlatformText(std::errc::no_such_file_or_directory) + "\n";
    const std::string missingLibrary = dir.File("missing.xfg");
    const Case cases[] = {
        {{"info", missing}, notFound},
        {{"info", missingLibrary, "--json"},
         missingLibrary + ": " + clitest::PlatformText(std::errc::no_such_file_or_directory) + "\n"},
        {{"info", missing, "--json"}, notFound},
        {{"info"}, "norvik-cli info: name one mission, briefing or library file (norvik-cli info FILE [--json]).\n"},
        {{"info", dir.File("ok.xwi"), dir.File("ok.xwi")},
         "norvik-cli info: name one mission, briefing or library file (norvik-cli info FILE [--json]).\n"},
        {{"info", dir.File("ok.xwi"), "--yaml"}, "norvik-cli info: unknown option --yaml\n"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCliWith(c.args);
        EXPECT_EQ(result.Status, ExitFailure);
        // Nothing may reach the output stream on failure, with --json as well, so that a script
        // never receives half a document.
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, c.err);
    }
}

} // namespace
} // namespace norvik
