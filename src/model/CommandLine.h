#pragma once

#include <string>
#include <vector>

namespace norvik {

// The program's arguments after its own name, as UTF-8 text. On Windows they are taken from
// the UTF-16 command line, since main's argv holds them in the local code page, which cannot
// hold every file name ("Ω.xwi").
std::vector<std::string> CommandLineArguments(int argc, char** argv);

} // namespace norvik
