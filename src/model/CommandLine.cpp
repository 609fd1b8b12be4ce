/*
 * Collects the program's arguments, with one implementation for Windows and one for other systems.
 */
#include "model/CommandLine.h"

#ifdef _WIN32
#include "model/FilePaths.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <shellapi.h>
#endif

namespace norvik {

#ifdef _WIN32

std::vector<std::string> CommandLineArguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return {argv + 1, argv + argc};
    std::vector<std::string> arguments;
    for (int at = 1; at < count; ++at)
        arguments.push_back(TextOf(std::filesystem::path(wide[at])));
    // The array and its strings are one block, so a single call frees both, and only after the
    // texts are copied.
    LocalFree(wide);
    return arguments;
}

#else

std::vector<std::string> CommandLineArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

#endif

} // namespace norvik
