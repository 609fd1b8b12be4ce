#include "cli/CliCommands.h"
#include "model/SafeFile.h"

#include <iostream>

int main(int argc, char** argv)
{
    norvik::LetOversizedWritesFail();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = norvik::RunCli(args, std::cout, std::cerr);
    std::cout.flush();
    return std::cout ? status : norvik::ExitFailure;
}
