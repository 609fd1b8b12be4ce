/*
 * Runs the program on the process's arguments; output that fails by the final flush turns any
 * status into ExitFailure.
 */
#include "cli/CliCommands.h"
#include "model/CommandLine.h"
#include "model/SafeFile.h"

#include <iostream>

int main(int argc, char** argv)
{
    norvik::LetOversizedWritesFail();
    const std::vector<std::string> args = norvik::CommandLineArguments(argc, argv);
    const int status = norvik::RunCli(args, std::cout, std::cerr);
    std::cout.flush();
    return std::cout ? status : norvik::ExitFailure;
}
