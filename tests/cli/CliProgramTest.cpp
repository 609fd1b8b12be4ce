/*
 * Tests norvik-cli as a whole: its help, its refusal of bad commands, and how the built program
 * behaves when a shell starts it. The first tests call the command code in-process; those that
 * depend on exit status, command-line encoding or process limits run the real executable and send
 * its streams to files in a temporary folder. Platform conditions choose among them, since Windows
 * and POSIX systems differ in what std::system returns, in line ends and in quoting.
 */
#include "CliTestFiles.h"
#include "FileHelpers.h"
#include "model/FilePaths.h"
#include "model/SafeFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <sys/wait.h>
#endif

namespace norvik {
namespace {

using clitest::CliResult;
using clitest::RunCliWith;

// Help that was asked for is a success and goes to the output stream. The same text after a
// missing command goes to the error stream with a failure status.
TEST(CliProgram, HelpDescribesEveryCommand)
{
    for (const char* option : {"--help", "-h", "help"}) {
        const CliResult result = RunCliWith({option});
        EXPECT_EQ(result.Status, ExitOk);
        EXPECT_EQ(result.Err, "");
        EXPECT_EQ(result.Out, UsageText());
    }
    // A sample of what the help must mention; the wording around these parts is free to change.
    const std::string help = UsageText();
    for (const char* part :
         {"norvik-cli check FILE...", "Seems Ok.", "norvik-cli info FILE [--json]", "\"flightGroups\"", "WPEnabled",
          "Latin-1", "norvik-cli resave IN OUT", ".xwi", ".xfg", ".brf", "\"mapFlightGroups\"",
          "norvik-cli render FILE.xwi --view XY|XZ|YZ", "render --model NAME", "--help"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
}

TEST(CliProgram, RefusesAMissingOrUnknownCommand)
{
    const CliResult none = RunCliWith({});
    EXPECT_EQ(none.Status, ExitFailure);
    EXPECT_EQ(none.Out, "");
    EXPECT_EQ(none.Err, UsageText());

    // An unknown command gets one line naming it, not the whole usage text.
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
    // On POSIX systems std::system gives a wait status, and the exit code in it is valid only
    // after a normal exit. A program ended by a signal yields -1, which no exit code can equal.
    return WIFEXITED(systemResult) ? WEXITSTATUS(systemResult) : -1;
#endif
}

// Text the program prints, as it reaches a file: on Windows each line ends with CR LF.
std::string AsPrinted(const std::string& text)
{
#if defined(_WIN32)
    std::string printed;
    // Turns "a\nb\n" into "a\r\nb\r\n".
    for (const char c : text)
        printed += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return printed;
#else
    return text;
#endif
}

TEST(CliProgram, TheProgramExitsWithTheCommandsStatus)
{
    TempDirectory dir;
    const std::string ok = clitest::WriteMission(dir, "ok.xwi", clitest::FlyableMission());
    MissionContent noPlayer;
    noPlayer.FGs.push_back(clitest::MakeFlightGroup("Red", 1, 0));
    const std::string bad = clitest::WriteMission(dir, "bad.xwi", noPlayer);
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // The order matters to the checks after the loop. Each run overwrites out.txt, so --help has
    // to stay last for the usage text to be there, and copy.xwi comes from the resave run.
    const Case cases[] = {
        {{"check", ok}, ExitOk},
        {{"check", ok, bad}, ExitProblems},
        {{"check", bad, dir.File("missing.xwi")}, ExitFailure},
        {{"resave", ok, dir.File("copy.xwi")}, ExitOk},
        {{"--help"}, ExitOk},
    };
    for (const Case& c : cases) {
        // The program path and each argument are quoted, so a temporary folder with spaces in its
        // name still works.
        std::string command = "\"" NORVIK_CLI_PROGRAM "\"";
        for (const std::string& arg : c.args)
            command += " \"" + arg + "\"";
        command += " > \"" + dir.File("out.txt") + "\" 2> \"" + dir.File("err.txt") + "\"";
#ifdef _WIN32
        // cmd.exe takes off the first and the last quote of a line that starts with one.
        command = "\"" + command + "\"";
#endif
        EXPECT_EQ(ExitStatusOf(std::system(command.c_str())), c.status) << command;
    }
    EXPECT_EQ(dir.Read("out.txt"), AsPrinted(UsageText()));
    EXPECT_EQ(dir.Read("copy.xwi"), dir.Read("ok.xwi"));
}

#if defined(_WIN32)
// A name outside the local code page reaches the program whole through its UTF-16 command
// line, and the program prints it in UTF-8.
TEST(CliProgram, TakesNamesBeyondTheCodePageOnItsCommandLine)
{
    TempDirectory dir;
    // The escapes are UTF-8: é in the folder name and Ω in the file name.
    const std::string folder = JoinPath(dir.Path(), "Missions \xC3\xA9");
    std::filesystem::create_directory(PathOf(folder));
    const std::string mission = JoinPath(folder, "\xCE\xA9.xwi");
    ASSERT_EQ(WriteFileSafely(mission, EncodeMission({}, clitest::FlyableMission().FGs, {})), std::nullopt);
    // The line starts with a quote, so it carries an extra pair around the whole for cmd.exe to
    // take off.
    const std::string command =
        "\"\"" NORVIK_CLI_PROGRAM "\" check \"" + mission + "\" > \"" + dir.File("out.txt") + "\"\"";
    // PathOf serves here to turn the whole command line into the wide string that _wsystem takes.
    EXPECT_EQ(_wsystem(PathOf(command).c_str()), ExitOk) << command;
    EXPECT_EQ(dir.Read("out.txt"), mission + ": Seems Ok.\r\n");
}
#endif

#ifdef NORVIK_HAS_NAMED_PIPES
// Every command that reads a file refuses a named pipe at once, for each of the three formats.
TEST(CliProgram, EveryCommandRefusesANamedPipeWithoutWaiting)
{
    // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does
    // here, so a command that opened the path without looking first would hang the test instead of
    // failing it.
    TempDirectory dir;
    for (const char* name : {"pipe.xwi", "pipe.brf", "pipe.xfg"}) {
        const testfiles::NamedPipe pipe(dir.File(name));
        const std::string& path = pipe.Path();
        std::vector<std::vector<std::string>> commands = {
            {"info", path}, {"info", path, "--json"}, {"resave", path, dir.File(std::string("out-") + name)}};
        // check and render with a view take missions, and render with a page takes briefings, so
        // these are added for the matching file alone.
        if (std::string(name) == "pipe.xwi") {
            commands.push_back({"check", path});
            commands.push_back({"render", path, "--view", "XY", "-o", dir.File("out.svg")});
        }
        if (std::string(name) == "pipe.brf")
            commands.push_back({"render", path, "--page", "1", "--at", "0", "-o", dir.File("out.svg")});
        for (const std::vector<std::string>& args : commands) {
            SCOPED_TRACE(args[0] + " " + path);
            const CliResult result = RunCliWith(args);
            EXPECT_NE(result.Status, ExitOk);
            EXPECT_NE(result.Err.find(path + ": is a named pipe, not a file, and is not read."), std::string::npos)
                << result.Err;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.svg")));
}
#endif

#if !defined(_WIN32)
// Under a file-size limit smaller than the mission, the write fails like any other: the program
// reports it and ends with its failure status, and no temporary file stays behind.
TEST(CliProgram, AWritePastTheFileSizeLimitIsReportedNotFatal)
{
    TempDirectory dir;
    MissionContent large = clitest::FlyableMission();
    // Adds 39 groups to the one already there. At 148 bytes each after a 206-byte header the file
    // has 6126 bytes, more than a limit of 4 blocks allows whether the shell counts blocks of 512
    // or 1024 bytes.
    large.FGs.resize(40, clitest::MakeFlightGroup("Wing", 2, 0));
    const std::string in = clitest::WriteMission(dir, "in.xwi", large);
    // The output gets a folder of its own, so finding it empty at the end shows that neither the
    // copy nor a temporary file was left.
    std::filesystem::create_directory(dir.File("out"));
    // The limit is set in the shell that std::system starts and passes on to the program; the test
    // process keeps its own.
    const std::string command = "ulimit -f 4 && \"" NORVIK_CLI_PROGRAM "\" resave \"" + in + "\" \"" +
                                dir.File("out/copy.xwi") + "\" 2> \"" + dir.File("err.txt") + "\"";
    const int result = std::system(command.c_str());
    // Going past the limit raises SIGXFSZ, which ends a process by default. A normal exit shows
    // that the program met the failed write as an error instead.
    ASSERT_TRUE(WIFEXITED(result)) << "ended by signal " << WTERMSIG(result);
    EXPECT_EQ(WEXITSTATUS(result), ExitFailure);
    EXPECT_NE(dir.Read("err.txt").find(clitest::PlatformText(std::errc::file_too_large)), std::string::npos)
        << dir.Read("err.txt");
    EXPECT_TRUE(std::filesystem::is_empty(dir.File("out")));
}
#endif

} // namespace
} // namespace norvik
