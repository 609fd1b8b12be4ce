#include "CliTestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <sys/wait.h>
#endif

namespace norvik {
namespace {

using clitest::CliResult;
using clitest::RunCliWith;

TEST(CliProgram, HelpDescribesEveryCommand)
{
    for (const char* option : {"--help", "-h", "help"}) {
        const CliResult result = RunCliWith({option});
        EXPECT_EQ(result.Status, ExitOk);
        EXPECT_EQ(result.Err, "");
        EXPECT_EQ(result.Out, UsageText());
    }
    const std::string help = UsageText();
    for (const char* part : {"norvik-cli check FILE...", "Seems Ok.", "norvik-cli info FILE [--json]", "\"flightGroups\"",
                             "WPEnabled", "Latin-1", "norvik-cli resave IN OUT", ".xwi", ".xfg", ".brf", "\"mapFlightGroups\"",
                             "norvik-cli render FILE.xwi --view XY|XZ|YZ", "render --model NAME", "--help"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
}

TEST(CliProgram, RefusesAMissingOrUnknownCommand)
{
    const CliResult none = RunCliWith({});
    EXPECT_EQ(none.Status, ExitFailure);
    EXPECT_EQ(none.Out, "");
    EXPECT_EQ(none.Err, UsageText());

    const CliResult unknown = RunCliWith({"fly"});
    EXPECT_EQ(unknown.Status, ExitFailure);
    EXPECT_EQ(unknown.Out, "");
    EXPECT_EQ(unknown.Err, "norvik-cli: unknown command \"fly\"; see norvik-cli --help.\n");
}

int ExitStatusOf(int systemResult)
{
#if defined(_WIN32)
    return systemResult;
#else
    return WIFEXITED(systemResult) ? WEXITSTATUS(systemResult) : -1;
#endif
}

TEST(CliProgram, TheProgramExitsWithTheCommandsStatus)
{
    TempDirectory dir;
    const std::string ok = clitest::WriteMission(dir, "ok.xwi", clitest::FlyableMission());
    MissionContent noPlayer;
    noPlayer.FGs.push_back(clitest::FlightGroup("Red", 1, 0));
    const std::string bad = clitest::WriteMission(dir, "bad.xwi", noPlayer);
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {
        {{"check", ok}, ExitOk},
        {{"check", ok, bad}, ExitProblems},
        {{"check", bad, dir.File("missing.xwi")}, ExitFailure},
        {{"resave", ok, dir.File("copy.xwi")}, ExitOk},
        {{"--help"}, ExitOk},
    };
    for (const Case& c : cases) {
        std::string command = "\"" NORVIK_CLI_PROGRAM "\"";
        for (const std::string& arg : c.args)
            command += " \"" + arg + "\"";
        command += " > \"" + dir.File("out.txt") + "\" 2> \"" + dir.File("err.txt") + "\"";
        EXPECT_EQ(ExitStatusOf(std::system(command.c_str())), c.status) << command;
    }
    EXPECT_EQ(dir.Read("out.txt"), UsageText());
    EXPECT_EQ(dir.Read("copy.xwi"), dir.Read("ok.xwi"));
}

} // namespace
} // namespace norvik
