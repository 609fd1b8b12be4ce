/*
 * Checks the JSON form of missions, briefings and flight-group libraries: ExportFile turns file
 * bytes into a document, and ImportDocument turns a document back into bytes. The builders at the
 * top make plain, random and deliberately awkward files, and RoundTripCases gathers them for both
 * the byte-for-byte test and the schema validation. What the named fields cannot express travels
 * in "carried" members, in the extreme case as the whole file. Further tests cover names against
 * numbers, defaults for missing fields and refusals with their path and reason. The last ones
 * repeat export and import through the command-line program.
 */
#include "cli/TextForm.h"
#include "CliTestFiles.h"
#include "FileHelpers.h"
#include "LibraryRecords.h"
#include "TempDirectory.h"
#include "briefing/BriefingFile.h"
#include "briefing/NewBriefing.h"
#include "cli/EnumNames.h"
#include "cli/FlightGroupFields.h"
#include "cli/JsonValue.h"
#include "library/FGLibraryFile.h"
#include "model/MissionModel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace norvik {
namespace {

using clitest::RunCliWith;
using testfiles::ArbitraryLibraryRecords;
using testfiles::Put16;

using Bytes = std::vector<std::uint8_t>;

// The standard fixes the sequence mt19937 gives for a seed, so a failing case repeats with the
// same bytes on every platform. The cast keeps the low 8 bits of each 32-bit number.
Bytes RandomBytes(std::size_t count, unsigned seed)
{
    std::mt19937 generator(seed);
    Bytes bytes(count);
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(generator());
    return bytes;
}

// A mission of arbitrary bytes in every field: texts with bytes after their zero, B-Wings
// kept in odd type words, objects with and without objectives, and bytes after the records.
Bytes ArbitraryMission()
{
    Bytes bytes = RandomBytes(MissionHeaderBytes, 7);
    // The last two words of the 206-byte header are the record counts: 4 flight groups at offset
    // 202 and 3 objects at 204. They replace random values and must match the records appended
    // below, or the records would be split at the wrong places.
    Put16(bytes, 202, 4);
    Put16(bytes, 204, 3);
    const Bytes fgs = ArbitraryLibraryRecords(4);
    bytes.insert(bytes.end(), fgs.begin(), fgs.end());
    const Bytes objects = RandomBytes(3 * ObjectRecordBytes, 9);
    bytes.insert(bytes.end(), objects.begin(), objects.end());
    // These bytes belong to no record, so export has to carry them separately for import to put
    // them back.
    bytes.insert(bytes.end(), {1, 2, 3});
    return bytes;
}

// The B-Wing becomes flight group 1, behind the X-wing of FlyableMission, and the mine becomes
// object 0. Tests below rely on these positions, so new records should go after them.
Bytes PlainMission()
{
    MissionContent mission = clitest::FlyableMission();
    FlightGroup bWing = NewFlightGroup();
    bWing.Name.assign("Blue");
    bWing.ShipType = BWingShipType;
    // Axis 0 of waypoint 3, which the document shows as X of WP1, since the three start points
    // come first.
    bWing.WP[0][3] = -1600;
    mission.FGs.push_back(bWing);
    MissionObject mine;
    mine.WinCond = 1;
    mine.Formation = 2;
    mission.Objects.push_back(mine);
    return EncodeMission(mission.Header, mission.FGs, mission.Objects);
}

BriefingContent RichBriefing()
{
    MissionModel mission;
    // The mission is encoded and decoded again to fill the model, from which the new briefing
    // takes its map flight groups. Both groups are needed, as the lines below set bytes in
    // MapFGs[0] and MapFGs[1].
    ReplaceMission(mission, *DecodeMission(PlainMission(), "x").Content);
    BriefingContent content = NewBriefingContent(mission);
    content.Settings.Block192[5] = 0x42;
    content.MapFGs[0].Tail24[1] = 9;
    content.MapFGs[1].Tail90[89] = 200;
    content.MapFGs[1].Coords[1] = {10, -20, 30};
    // The byte E9 is how the game's text holds an accented e; the document writes it as the UTF-8
    // pair C3 A9, which two tests look for.
    content.Tags[3] = "Rendezvous \xe9";
    content.Texts[0].Chars[0] = 'A';
    content.Texts[0].Chars[1] = 'B';
    content.Texts[0].Highlight[1] = 1;
    return content;
}

Bytes Encoded(const BriefingContent& content) { return EncodeBriefing(content); }

// A page whose words are no whole instructions: a zero code word in the middle.
Bytes BriefingWithOddPage()
{
    BriefingContent content = RichBriefing();
    BriefingPage& page = content.Pages[0];
    page.Words[2] = 0;
    return Encoded(content);
}

// A last text of two characters, the second a zero, which only the whole file keeps; then
// bytes after the texts.
Bytes BriefingWithZeroInText()
{
    Bytes bytes = Encoded(RichBriefing());
    bytes.erase(bytes.end() - 2, bytes.end()); // the last text's length, 0
    // Reads as length 2 (low byte first), the characters 'a' and zero, a highlight byte of 1 for
    // each, and two bytes of 7 after the texts.
    bytes.insert(bytes.end(), {2, 0, 'a', 0, 1, 1, 7, 7});
    return bytes;
}

struct RoundTripCase {
    const char* Name;
    FileKind Kind;
    Bytes File;
    // Whether export has to put the complete file under carried.File because the fields alone
    // would not give the same bytes back. Only the zero inside a text needs it; the page of odd
    // words does not.
    bool WholeFileKept;
};

std::vector<RoundTripCase> RoundTripCases()
{
    Bytes library = ArbitraryLibraryRecords(5);
    // Four bytes are too few for another 148-byte record, so they stay behind the fifth one as a
    // remainder.
    library.insert(library.end(), {9, 8, 7, 6});
    Bytes typeEighteen = PlainMission();
    // The type word lies 50 bytes into a flight-group record, so this is offset 206 + 50 = 256, in
    // the first group. The writer stores a B-Wing differently, and import must still give back
    // this spelling.
    Put16(typeEighteen, MissionHeaderBytes + 50, BWingShipType); // a B-Wing written in plain
    return {
        {"plain mission", FileKind::Mission, PlainMission(), false},
        {"arbitrary mission", FileKind::Mission, ArbitraryMission(), false},
        {"type 18 flight group", FileKind::Mission, typeEighteen, false},
        {"empty mission", FileKind::Mission, EncodeMission({}, {}, {}), false},
        {"new briefing", FileKind::Briefing, Encoded(NewBriefingContent(MissionModel{})), false},
        {"rich briefing", FileKind::Briefing, Encoded(RichBriefing()), false},
        {"page of odd words", FileKind::Briefing, BriefingWithOddPage(), false},
        {"zero inside a text", FileKind::Briefing, BriefingWithZeroInText(), true},
        {"arbitrary library", FileKind::Library, library, false},
        {"empty library", FileKind::Library, {}, false},
    };
}

TEST(TextForm, ImportOfExportGivesTheFileByteForByte)
{
    for (const RoundTripCase& test : RoundTripCases()) {
        SCOPED_TRACE(test.Name);
        const Exported exported = ExportFile(test.Kind, test.File, "f");
        ASSERT_TRUE(exported.Document) << exported.Error;
        // The document is turned into text and parsed again, so the writer and the parser of the
        // JSON are tested along with the fields. Comparing the two documents first tells a JSON
        // fault from a conversion fault.
        const JsonValue document = ParseJson(JsonText(*exported.Document));
        EXPECT_EQ(document, *exported.Document);
        const JsonValue* carried = document.Find("carried");
        // Checked in both directions: a file kept without need would make the byte comparison
        // below pass even if the fields were converted wrongly.
        EXPECT_EQ(carried != nullptr && carried->Find("File") != nullptr, test.WholeFileKept);
        const Imported imported = ImportDocument(document);
        ASSERT_FALSE(imported.Error) << imported.Error->Path << ": " << imported.Error->Reason;
        EXPECT_EQ(imported.Kind, test.Kind);
        EXPECT_EQ(imported.Bytes, test.File);
    }
}

TEST(TextForm, AnEditedDocumentIsWrittenFromItsFieldsNotFromTheKeptFile)
{
    const Exported exported = ExportFile(FileKind::Briefing, BriefingWithZeroInText(), "f");
    std::string text = JsonText(*exported.Document);
    const std::string tag = "Rendezvous \xc3\xa9";
    // If the tag were written in another form, find would give npos and replace would throw, so
    // the test cannot go on with an unedited document.
    text.replace(text.find(tag), tag.size(), "Meeting");
    const Imported imported = ImportDocument(ParseJson(text));
    ASSERT_FALSE(imported.Error);
    const BriefingRead read = DecodeBriefing(imported.Bytes, "f");
    ASSERT_TRUE(read.Content);
    // The document still carries the old file under carried.File. The new tag shows that import
    // noticed the fields no longer agree with it and used the fields.
    EXPECT_EQ(read.Content->Tags[3], "Meeting");
    EXPECT_NE(imported.Bytes, BriefingWithZeroInText());
}

TEST(TextForm, FieldsAreWrittenInTheEditorsWords)
{
    const JsonValue mission = *ExportFile(FileKind::Mission, PlainMission(), "f").Document;
    EXPECT_EQ(mission["format"].Text, "xwi");
    EXPECT_EQ(mission["version"].Number, 1);
    const JsonValue& red = mission["flightGroups"][0];
    EXPECT_EQ(red["ShipType"].Text, "X-wing");
    EXPECT_EQ(red["waypoints"]["Start1"]["Enabled"], JsonValue::Of(true));
    const JsonValue& blue = mission["flightGroups"][1];
    EXPECT_EQ(blue["Name"].Text, "Blue");
    EXPECT_EQ(blue["ShipType"].Text, "B-Wing");
    EXPECT_EQ(blue["waypoints"]["WP1"]["X"].Number, -1600);
    // PlainMission sets no enabled flags, so this true and the false of Hyp are the values
    // NewFlightGroup gives.
    EXPECT_EQ(blue["waypoints"]["WP1"]["Enabled"], JsonValue::Of(true));
    EXPECT_EQ(blue["waypoints"]["Hyp"]["Enabled"], JsonValue::Of(false));
    EXPECT_EQ(mission["objects"][0]["WinCond"].Text, "Must be destroyed");
    EXPECT_EQ(mission["objects"][0]["Formation"].Text, "Broadside");

    const JsonValue briefing = *ExportFile(FileKind::Briefing, Encoded(RichBriefing()), "f").Document;
    EXPECT_EQ(briefing["format"].Text, "brf");
    // Briefings use the short craft names, so the craft called "X-wing" in the mission is "X-W"
    // here.
    EXPECT_EQ(briefing["mapFlightGroups"][0]["ShipType"].Text, "X-W");
    EXPECT_EQ(briefing["tags"][3].Text, "Rendezvous \xc3\xa9");
    EXPECT_EQ(briefing["texts"][0]["Text"].Text, "AB");
    // Two hex digits for each character: 00 for 'A', which is plain, and 01 for the highlighted
    // 'B'.
    EXPECT_EQ(briefing["texts"][0]["Highlight"].Text, "0001");
    // Each byte takes two hex digits, so byte 89 starts at digit 178, and c8 is the 200 set in
    // RichBriefing. That nothing follows shows the text ends with this byte.
    EXPECT_EQ(briefing["mapFlightGroups"][1]["carried"]["Tail90"].Text.substr(178), "c8");
    const JsonValue& first = briefing["pages"][0]["instructions"][0];
    EXPECT_EQ(first["Instruction"].Text, "Title Text:");
    // Keys keeps the order of writing, so this fixes the order of the members as well as their
    // names.
    EXPECT_EQ(first.Keys, (std::vector<std::string>{"Time", "Instruction", "Arg"}));
}

// Every value of every named list comes back as itself, whether it is written by name or
// by number, and no name stands for two values.
TEST(TextForm, EveryValueOfANamedFieldMapsBackToItself)
{
    for (const EnumNames* list : AllEnumNames()) {
        SCOPED_TRACE(list->Noun());
        // The range covers signed and unsigned 16-bit words alike, as a field may be either.
        // Values without a name are passed over here, since they are written as numbers.
        for (long long value = -32768; value <= 65535; ++value) {
            if (const std::optional<std::string> name = list->NameOf(value)) {
                ASSERT_EQ(list->ValueOf(*name), value) << *name;
            }
        }
        for (const auto& [name, value] : list->Names())
            EXPECT_EQ(list->NameOf(value), name);
    }
    // One record of zeros whose type word runs through all 65536 values. Each must come back
    // exactly, including those that have no craft name or are another spelling of a B-Wing.
    Bytes library(FGRecordBytes);
    for (long long type = 0; type <= 65535; ++type) {
        Put16(library, 50, static_cast<std::uint16_t>(type));
        const Imported back = ImportDocument(*ExportFile(FileKind::Library, library, "f").Document);
        ASSERT_EQ(back.Bytes, library) << type;
        ASSERT_EQ(back.Kind, FileKind::Library);
    }
}

TEST(TextForm, NamesThatAreNumbersOrTwiceUsedAreWrittenAsNumbers)
{
    // A name that reads as a number would be ambiguous: "19" could mean value 19 or the entry at
    // 18. It is therefore no name in either direction.
    EXPECT_EQ(ThrottleNamesList().NameOf(18), std::nullopt); // the list shows it as "19"
    EXPECT_EQ(ThrottleNamesList().ValueOf("19"), std::nullopt);
    EXPECT_EQ(CraftNames().NameOf(11), "Container"); // its spaces go
    EXPECT_EQ(EndEventNamesList().NameOf(2), std::nullopt);
    const EnumNames twice("name", {"A", "B", "A"});
    // Values 0 and 2 share "A", so neither could be told from the other on import; "B" occurs once
    // and keeps its name.
    EXPECT_EQ(twice.NameOf(0), std::nullopt);
    EXPECT_EQ(twice.NameOf(1), "B");
}

// The argument is pasted between the brackets of the list, so it may hold several objects
// separated by commas. Header and objects are left out and take their defaults.
JsonValue MissionWith(const std::string& flightGroup)
{
    return ParseJson(R"({"format": "xwi", "version": 1, "flightGroups": [)" + flightGroup + "]}");
}

TEST(TextForm, MissingFieldsTakeTheValuesOfANewOne)
{
    const Imported imported = ImportDocument(MissionWith(R"({"Name": "Red", "ShipType": "Y-wing", "IFF": 1})"));
    ASSERT_FALSE(imported.Error);
    const MissionRead read = DecodeMission(imported.Bytes, "f");
    ASSERT_TRUE(read.Content);
    // Built from NewFlightGroup and not from a zeroed group: a field left out of the document
    // takes the value the editor gives a new group, which need not be 0.
    FlightGroup expected = NewFlightGroup();
    expected.Name.assign("Red");
    expected.ShipType = 2;
    expected.IFF = 1;
    ASSERT_EQ(read.Content->FGs.size(), 1u);
    EXPECT_EQ(read.Content->FGs[0], expected);
    EXPECT_TRUE(read.Content->Objects.empty());
    EXPECT_EQ(read.Content->Header, MissionHeader{});

    // A document with only its format and version gives the same bytes as a new briefing for an
    // empty mission.
    const Imported briefing = ImportDocument(ParseJson(R"({"format": "brf", "version": 1})"));
    ASSERT_FALSE(briefing.Error);
    EXPECT_EQ(briefing.Bytes, Encoded(NewBriefingContent(MissionModel{})));
}

TEST(TextForm, AWrongDocumentIsRefusedWithItsPathAndReason)
{
    // Paths count from 0, so the fourth group is flightGroups[3]. Several cases sit just past a
    // limit: 17 characters where a name holds 16, for one. An empty name and its closing zero use
    // 1 of those 16 bytes, which is why carried.Name may hold at most 15.
    const struct {
        JsonValue Document;
        std::string Path;
        std::string Reason;
    } cases[] = {
        {MissionWith("{}, {}, {}, {\"ShipType\": \"X-wong\"}"), "flightGroups[3].ShipType",
         "\"X-wong\" is no craft name"},
        {MissionWith(R"({"FGSize": 70000})"), "flightGroups[0].FGSize", "70000 lies outside 0 to 65535"},
        {MissionWith(R"({"ArrIndex": "two"})"), "flightGroups[0].ArrIndex", "is a string, not a number"},
        {MissionWith(R"({"Colour": 1})"), "flightGroups[0].Colour", "is no field of a flight group"},
        {MissionWith(R"({"Name": "Seventeen chars!!"})"), "flightGroups[0].Name",
         "\"Seventeen chars!!\" is longer than 16 characters"},
        {MissionWith(R"({"Name": "\u20ac"})"), "flightGroups[0].Name",
         "\"\xe2\x82\xac\" has a character the game cannot hold"},
        {MissionWith(R"({"waypoints": {"WP4": {}}})"), "flightGroups[0].waypoints.WP4",
         "is no waypoint (Start1, Start2, Start3, WP1, WP2, WP3, Hyp)"},
        {MissionWith(R"({"Name": "", "carried": {"Name": "zz"}})"), "flightGroups[0].carried.Name",
         "is no hex of at most 15 bytes"},
        {ParseJson(R"({"format": "xwi", "version": 2})"), "version", "must be 1"},
        {ParseJson(R"({"format": "tie", "version": 1})"), "format", "\"tie\" is no format (xwi, brf or xfg)"},
        {ParseJson(R"({"format": "brf", "version": 1, "pages": [{"instructions": [{"Instruction": "Jump"}]}]})"),
         "pages[0].instructions[0].Instruction", "\"Jump\" is no instruction name"},
        {ParseJson(R"({"format": "brf", "version": 1, "tags": [1]})"), "tags[0]",
         "is no text of at most 59 characters the game can hold"},
        {ParseJson(R"({"format": "xfg", "version": 1, "objects": []})"), "objects", "is no member of the document"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Path);
        const Imported imported = ImportDocument(test.Document);
        ASSERT_TRUE(imported.Error);
        EXPECT_EQ(imported.Error->Path, test.Path);
        EXPECT_EQ(imported.Error->Reason, test.Reason);
        // A refusal gives no bytes at all, so a caller cannot write half a file by mistake.
        EXPECT_TRUE(imported.Bytes.empty());
    }
}

// The schemas in schema/ are those the field tables give, as "norvik-cli schema" writes them.
TEST(TextForm, TheSchemasInTheSourceAreThoseTheFieldTablesGive)
{
    for (const auto& [kind, file] : {std::pair{"xwi", "mission"}, {"brf", "briefing"}, {"xfg", "library"}}) {
        SCOPED_TRACE(kind);
        const auto written = RunCliWith({"schema", kind});
        ASSERT_EQ(written.Status, ExitOk) << written.Err;
        const std::string path = NORVIK_SOURCE_DIR "/schema/" + std::string(file) + ".schema.json";
        // The whole text is compared, so even a change of spacing or member order in the schema
        // file fails the test.
        const std::vector<std::uint8_t> committed = testfiles::ReadBytes(path);
        EXPECT_EQ(written.Out, std::string(committed.begin(), committed.end()))
            << "rewrite it with norvik-cli schema " << kind << " -o " << path;
    }
}

// The validator is a Python program of the Linux machine, which a Windows test cannot start.
#ifndef _WIN32
// The schemas accept every document export writes, and refuse a wrong one.
TEST(TextForm, TheSchemasInTheSourceAcceptWhatExportWrites)
{
    const TempDirectory dir;
    std::string files;
    int number = 0;
    for (const RoundTripCase& test : RoundTripCases()) {
        // Numbers serve as file names because the case names contain spaces. All paths go to one
        // run of the validator, each in single quotes for the shell.
        const std::string name = std::to_string(number++) + ".json";
        dir.Write(name, JsonText(*ExportFile(test.Kind, test.File, "f").Document));
        files += " '" + dir.File(name) + "'";
    }
    const std::string validate =
        "python3 '" NORVIK_SOURCE_DIR "/tests/cli/validate_documents.py' '" NORVIK_SOURCE_DIR "/schema'";
    EXPECT_EQ(std::system((validate + files).c_str()), 0);
    // Each document breaks one rule, such as 60 characters in a tag that holds 59, or three hex
    // digits, which make no whole number of bytes.
    const struct {
        const char* Name;
        const char* Document;
    } wrong[] = {
        {"negative size", R"({"format": "xwi", "version": 1, "flightGroups": [{"FGSize": -1}]})"},
        {"unknown field", R"({"format": "xwi", "version": 1, "flightGroups": [{"Colour": 2}]})"},
        {"no such name", R"({"format": "xwi", "version": 1, "flightGroups": [{"ShipType": "X-wong"}]})"},
        {"long text",
         R"({"format": "brf", "version": 1, "tags": ["123456789012345678901234567890123456789012345678901234567890"]})"},
        {"odd hex", R"({"format": "xfg", "version": 1, "carried": {"TrailingBytes": "abc"}})"},
        {"no version", R"({"format": "xfg"})"},
    };
    for (const auto& test : wrong) {
        SCOPED_TRACE(test.Name);
        dir.Write("wrong.json", test.Document);
        // Each wrong document gets its own run, since in a shared run one refusal would hide the
        // others being accepted. The redirection keeps the expected complaints out of the test
        // output.
        EXPECT_NE(std::system((validate + " '" + dir.File("wrong.json") + "' > /dev/null").c_str()), 0);
    }
}
#endif

TEST(TextFormCommands, ExportThenImportThroughTheProgram)
{
    const TempDirectory dir;
    const Bytes mission = ArbitraryMission();
    dir.Write("M.XWI", std::string(mission.begin(), mission.end()));
    const auto exported = RunCliWith({"export", dir.File("M.XWI"), "-o", dir.File("m.json")});
    ASSERT_EQ(exported.Status, ExitOk) << exported.Err;
    const auto imported = RunCliWith({"import", dir.File("m.json"), "-o", dir.File("back.xwi")});
    ASSERT_EQ(imported.Status, ExitOk) << imported.Err;
    EXPECT_EQ(imported.Out, dir.File("back.xwi") + ": " + std::to_string(mission.size()) + " bytes written.\n");
    EXPECT_EQ(testfiles::ReadBytes(dir.File("back.xwi")), mission);
    // Without -o the document goes to standard output, and must be the same text as the file
    // holds.
    const auto toStdout = RunCliWith({"export", dir.File("M.XWI")});
    EXPECT_EQ(toStdout.Out, dir.Read("m.json"));

    // Writing the document over its own source would destroy the mission, so the command refuses,
    // and the check below confirms that the file is unchanged.
    const auto overItself = RunCliWith({"export", dir.File("M.XWI"), "-o", dir.File("M.XWI")});
    EXPECT_EQ(overItself.Status, ExitFailure);
    EXPECT_EQ(overItself.Err, "norvik-cli: -o may not name " + dir.File("M.XWI") + " itself; nothing was written.\n");
    EXPECT_EQ(testfiles::ReadBytes(dir.File("M.XWI")), mission);
}

TEST(TextFormCommands, ARefusedImportWritesNothing)
{
    const TempDirectory dir;
    dir.Write("bad.json", R"({"format": "xwi", "version": 1, "flightGroups": [{}, {"IFF": "Rebels"}]})");
    dir.Write("broken.json", R"({"format": "xwi",)");
    dir.Write("lib.json", R"({"format": "xfg", "version": 1})");
    // The first document fails on a field and the second as JSON: its text is 17 bytes long, so
    // the end is met at byte 17, counted from 0. The third is valid, but its format disagrees with
    // the extension of the output.
    const struct {
        const char* In;
        const char* Out;
        std::string Message;
    } cases[] = {
        {"bad.json", "out.xwi", "flightGroups[1].IFF: \"Rebels\" is no IFF name; nothing was written.\n"},
        {"broken.json", "out.xwi", "JSON: unexpected end at byte 17; nothing was written.\n"},
        {"lib.json", "out.xwi",
         "is a flight-group library, but " + dir.File("out.xwi") + " names a mission; nothing was written.\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.In);
        const auto result = RunCliWith({"import", dir.File(test.In), "-o", dir.File(test.Out)});
        EXPECT_EQ(result.Status, ExitFailure);
        EXPECT_EQ(result.Err, dir.File(test.In) + ": " + test.Message);
        EXPECT_FALSE(FileExists(dir.File(test.Out)));
    }
}

} // namespace
} // namespace norvik
