/*
 * Tests the check command on missions that pass, have problems or cannot be read. The fixture
 * writes one file for each outcome into a temporary folder, and a table of runs names the files to
 * pass and what should appear on each stream. Findings about a mission go to the output stream,
 * failures to read one go to the error stream, and the exit status is that of the worst file. A
 * further test holds that checking leaves the folder as it was.
 */
#include "CliTestFiles.h"
#include "FileHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norvik {
namespace {

using clitest::CliResult;
using clitest::MakeFlightGroup;
using clitest::RunCliWith;
using clitest::WriteMission;

// A folder of missions, each showing one outcome of the check or of the read.
class CheckFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteMission(dir, "ok.xwi", clitest::FlyableMission());

        // One flight group and sixteen more make 17, one past the limit. With the unflyable player
        // craft this file earns two messages, the count first.
        MissionContent crowded;
        crowded.FGs.push_back(MakeFlightGroup("Alpha", 4, 1)); // a TIE Fighter cannot be flown
        for (int i = 0; i < 16; ++i)
            crowded.FGs.push_back(MakeFlightGroup("Beta", 5, 0));
        WriteMission(dir, "crowded.xwi", crowded);

        // Any player position other than 0 makes a group a player's, so 1 and 2 give two player
        // craft.
        MissionContent twoPlayers;
        twoPlayers.FGs = {MakeFlightGroup("Red", 1, 1), MakeFlightGroup("Gold", 2, 2)};
        WriteMission(dir, "two.xwi", twoPlayers);

        MissionContent noPlayer;
        noPlayer.FGs = {MakeFlightGroup("Red", 1, 0)};
        WriteMission(dir, "none.xwi", noPlayer);

        dir.Write("short.xwi", std::string(100, '\0'));
        // 306 bytes are the 206 of the header and 100 more. Three flight groups of 148 bytes would
        // need 206 + 444 = 650, the number in the expected message.
        std::string absurd(306, '\0');
        absurd[202] = 3; // three flight groups claimed, one hundred bytes given
        dir.Write("absurd.xwi", absurd);
    }

    // Expected lines begin with a bare file name, so putting the folder before the whole line
    // yields the full path the program prints.
    std::string Lines(const std::vector<std::string>& lines) const
    {
        std::string text;
        for (const std::string& line : lines)
            text += dir.File(line) + "\n"; // the path, then the message
        return text;
    }

    TempDirectory dir;
};

TEST_F(CheckFiles, PrintsEachFilesMessagesAndExitsWithTheWorstOutcome)
{
    struct Case {
        std::vector<std::string> files;
        int status;
        std::vector<std::string> out;
        std::vector<std::string> err;
    };
    // The runs cover a file named twice, which is reported twice, and a missing file between two
    // others, which does not stop the one after it. A failure to read outranks a problem found,
    // whatever the order.
    const Case cases[] = {
        {{"ok.xwi"}, ExitOk, {"ok.xwi: Seems Ok."}, {}},
        {{"ok.xwi", "ok.xwi"}, ExitOk, {"ok.xwi: Seems Ok.", "ok.xwi: Seems Ok."}, {}},
        {{"crowded.xwi", "ok.xwi", "two.xwi"},
         ExitProblems,
         {"crowded.xwi: There are more than 16 Flight Groups in this mission.",
          "crowded.xwi: Non flyable ship chosen for Player.", "ok.xwi: Seems Ok.",
          "two.xwi: There is more than one Player Craft!"},
         {}},
        {{"none.xwi"}, ExitProblems, {"none.xwi: There are no Player Craft in this mission!"}, {}},
        {{"ok.xwi", "missing.xwi", "none.xwi"},
         ExitFailure,
         {"ok.xwi: Seems Ok.", "none.xwi: There are no Player Craft in this mission!"},
         {"missing.xwi: " + clitest::PlatformText(std::errc::no_such_file_or_directory)}},
        {{"short.xwi", "absurd.xwi"},
         ExitFailure,
         {},
         {"short.xwi: has 100 bytes, but a mission file needs at least 206 bytes for its header.",
          "absurd.xwi: has 306 bytes, but its counts of 3 flight groups and 0 objects need 650 bytes."}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"check"};
        for (const std::string& file : c.files)
            args.push_back(dir.File(file));
        // Names a failing run by its first file.
        SCOPED_TRACE(args.at(1));
        const CliResult result = RunCliWith(args);
        EXPECT_EQ(result.Status, c.status);
        EXPECT_EQ(result.Out, Lines(c.out));
        EXPECT_EQ(result.Err, Lines(c.err));
    }
}

// Covers a clean mission, one with problems and one too short to read. Comparing the folder
// listing catches a new file, and comparing the bytes catches a rewrite in place.
TEST_F(CheckFiles, WritesNothing)
{
    const std::vector<std::string> before = testfiles::DirectoryEntries(dir.Path());
    const std::string checked = dir.Read("crowded.xwi");
    const CliResult result = RunCliWith({"check", dir.File("ok.xwi"), dir.File("crowded.xwi"), dir.File("short.xwi")});
    EXPECT_EQ(result.Status, ExitFailure);
    EXPECT_EQ(testfiles::DirectoryEntries(dir.Path()), before);
    EXPECT_EQ(dir.Read("crowded.xwi"), checked);
    EXPECT_FALSE(dir.Exists("Backup.xwi"));
}

TEST(CheckCommand, NeedsAFile)
{
    const CliResult result = RunCliWith({"check"});
    EXPECT_EQ(result.Status, ExitFailure);
    EXPECT_EQ(result.Out, "");
    EXPECT_NE(result.Err, "");
}

} // namespace
} // namespace norvik
