/*
 * Runs the resave command through RunCliWith in a temporary directory and compares the exit
 * status, the output and error texts and the files left behind. A successful run must reproduce
 * the input's bytes, apart from a library's unfinished last record, and report how many were
 * written. A run that fails over its files must print nothing as output, name the file at fault
 * and leave the target absent or as it was. Expected mission bytes come from encoding the same
 * content again, so RichMission has to give the same mission on each call.
 */
#include "CliTestFiles.h"
#include "FileHelpers.h"
#include "LibraryRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norvik {
namespace {

using clitest::CliResult;
using clitest::MakeFlightGroup;
using clitest::PlatformText;
using clitest::RunCliWith;
using clitest::WriteMission;

// Every kind of field the writer converts: B-Wing, waypoints, object objective, a full
// message line, bytes kept behind a text's zero.
MissionContent RichMission()
{
    MissionContent mission;
    mission.Header.FormatCode = 3;
    mission.Header.TimeLimit = -1;
    mission.Header.Reserved6 = 0x1234;
    mission.Header.EndMessage1.assign(std::string(64, 'M'));
    // The text ends at the zero after 'A'; the 'z' and the byte E9 behind it are what a writer
    // that stops at the zero would lose.
    mission.Header.EndMessage2.bytes = {'A', '\0', 'z', '\xE9'};
    FlightGroup bWing = MakeFlightGroup("Blue", 18, 1);
    bWing.Status = 3;
    bWing.Reserved8C = -7;
    bWing.WP[0] = {1, 2, 3, 4, 5, 6, 7};
    // The first index is the axis and the second the waypoint. -32768 is the lowest value a signed
    // 16-bit word holds, so a slip in sign or width would show.
    bWing.WP[2][6] = -32768;
    bWing.WPEnabled = {1, 1, 0, 1, 0, 1, 1};
    mission.FGs = {bWing, MakeFlightGroup("Gray \xC4", 12, 0)};
    MissionObject planet;
    planet.ShipType = 34;
    planet.Formation = 3;
    planet.WinCond = 1;
    planet.Word68 = -9;
    mission.Objects = {planet, MissionObject{}};
    return mission;
}

TEST(ResaveCommand, WritesTheMissionBackByteForByte)
{
    TempDirectory dir;
    const std::string original = clitest::MissionBytes(RichMission());
    const std::string in = WriteMission(dir, "in.xwi", RichMission());
    dir.Write("OVER.XWI", "an older file");
    // The first name does not exist yet and the second holds older text, so both creating and
    // replacing are covered. The extension must also be accepted in capitals.
    for (const std::string name : {"copy.xwi", "OVER.XWI"}) {
        const CliResult result = RunCliWith({"resave", in, dir.File(name)});
        EXPECT_EQ(result.Status, ExitOk) << result.Err;
        EXPECT_EQ(result.Out, dir.File(name) + ": " + std::to_string(original.size()) + " bytes written.\n");
        EXPECT_EQ(result.Err, "");
        EXPECT_EQ(dir.Read(name), original) << name;
    }
    // Only the input and the two outputs may remain, with no helper file beside them; capitals
    // sort before small letters in this list.
    EXPECT_EQ(testfiles::DirectoryEntries(dir.Path()), (std::vector<std::string>{"OVER.XWI", "copy.xwi", "in.xwi"}));
}

TEST(ResaveCommand, WritesALibraryBackByteForByte)
{
    TempDirectory dir;
    const std::vector<std::uint8_t> original = testfiles::ArbitraryLibraryRecords(3);
    testfiles::WriteBytes(dir.File("in.xfg"), original);
    // Three records of 148 bytes make 444. Without the last byte 443 remain: two whole records
    // (296 bytes) and the 147 bytes that the message counts.
    testfiles::WriteBytes(dir.File("partial.xfg"), std::vector<std::uint8_t>(original.begin(), original.end() - 1));
    testfiles::WriteBytes(dir.File("empty.xfg"), {});
    struct Case {
        std::string in, out;
        std::size_t records;
        std::string err;
    };
    const Case cases[] = {
        {"in.xfg", "COPY.XFG", 3, ""},
        {"partial.xfg", "whole.xfg", 2,
         dir.File("partial.xfg") + ": ends inside a flight-group record. The 2 whole record(s) before it were kept; "
                                   "the last 147 byte(s) were left out.\n"},
        {"empty.xfg", "nothing.xfg", 0, ""},
    };
    // A cut-off record only brings a message, and the status stays ExitOk. The output is the
    // leading part of the original: 444, 296 and 0 bytes for the three cases.
    for (const Case& c : cases) {
        const CliResult result = RunCliWith({"resave", dir.File(c.in), dir.File(c.out)});
        EXPECT_EQ(result.Status, ExitOk) << result.Err;
        const std::size_t bytes = c.records * FGRecordBytes;
        EXPECT_EQ(result.Out, dir.File(c.out) + ": " + std::to_string(bytes) + " bytes written.\n");
        EXPECT_EQ(result.Err, c.err);
        EXPECT_EQ(testfiles::ReadBytes(dir.File(c.out)),
                  std::vector<std::uint8_t>(original.begin(), original.begin() + bytes));
    }
}

TEST(ResaveCommand, TheExtensionChoosesTheFormat)
{
    TempDirectory dir;
    const std::string mission = clitest::MissionBytes(clitest::FlyableMission());
    dir.Write("m.xwi", mission);
    // The same mission bytes under another extension: the command goes by the name, even where the
    // content would suit the output.
    dir.Write("m.brf", mission);
    struct Case {
        std::string in, out, err;
    };
    const std::string unknownKind =
        ": cannot write files of this kind; the extension chooses the format, one of .xwi, .brf, .xfg.\n";
    // The first two outputs name no known format, one by its extension and one by having none, and
    // the message names the output. The last two name a known format that differs from the
    // input's, and the message names the input.
    const Case cases[] = {
        {"m.xwi", "m.txt", dir.File("m.txt") + unknownKind},
        {"m.xwi", "mission", dir.File("mission") + unknownKind},
        {"m.brf", "out.xwi", dir.File("m.brf") + ": the file to read must be of the format written (.xwi).\n"},
        {"m.xwi", "out.xfg", dir.File("m.xwi") + ": the file to read must be of the format written (.xfg).\n"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCliWith({"resave", dir.File(c.in), dir.File(c.out)});
        EXPECT_EQ(result.Status, ExitFailure);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, c.err);
        EXPECT_FALSE(dir.Exists(c.out)) << c.out;
    }
}

TEST(ResaveCommand, AnUnreadableInputWritesNothing)
{
    TempDirectory dir;
    dir.Write("short.xwi", std::string(10, '\0'));
    // The target exists beforehand, so a command that opened it for writing before it had read the
    // input would empty it and fail the check below.
    dir.Write("target.xwi", "kept");
    struct Case {
        std::string in, reason;
    };
    const Case cases[] = {
        {"missing.xwi", PlatformText(std::errc::no_such_file_or_directory)},
        {"short.xwi", "has 10 bytes, but a mission file needs at least 206 bytes for its header."},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCliWith({"resave", dir.File(c.in), dir.File("target.xwi")});
        EXPECT_EQ(result.Status, ExitFailure);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, dir.File(c.in) + ": " + c.reason + "\n");
        EXPECT_EQ(dir.Read("target.xwi"), "kept");
    }
    EXPECT_EQ(testfiles::DirectoryEntries(dir.Path()), (std::vector<std::string>{"short.xwi", "target.xwi"}));
}

#ifdef NORVIK_HAS_FILE_SIZE_LIMIT
TEST(ResaveCommand, AFailedWriteLeavesTheTargetAsItWas)
{
    TempDirectory dir;
    const std::string in = WriteMission(dir, "in.xwi", RichMission());
    dir.Write("target.xwi", "the previous mission");
    CliResult result;
    {
        // 100 bytes is less than the 206-byte header alone, so writing the mission must fail. The
        // limit lasts only for this block, which is why result is declared outside it.
        const testfiles::ScopedFileSizeLimit limit(100);
        result = RunCliWith({"resave", in, dir.File("target.xwi")});
    }
    EXPECT_EQ(result.Status, ExitFailure);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, dir.File("target.xwi") + ": " + PlatformText(std::errc::file_too_large) + "\n");
    EXPECT_EQ(dir.Read("target.xwi"), "the previous mission");
    // A partly written file left under another name would show up here.
    EXPECT_EQ(testfiles::DirectoryEntries(dir.Path()), (std::vector<std::string>{"in.xwi", "target.xwi"}));
}
#endif

TEST(ResaveCommand, NeedsTwoFiles)
{
    // No file, one file and three files all get the same message, which is about the count and not
    // about a file that cannot be read.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"resave"}, {"resave", "a.xwi"}, {"resave", "a.xwi", "b.xwi", "c.xwi"}}) {
        const CliResult result = RunCliWith(args);
        EXPECT_EQ(result.Status, ExitFailure);
        EXPECT_EQ(result.Err,
                  "norvik-cli resave: name the file to read and the file to write (norvik-cli resave IN OUT).\n");
    }
}

} // namespace
} // namespace norvik
