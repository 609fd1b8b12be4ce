#pragma once

#include <optional>
#include <string>
#include <vector>

namespace norvik {

// A program and its arguments, each argument one word as the program receives it: never
// put together into one string for a shell, so spaces, quotes and any other bytes in the
// paths reach the program as they are.
struct GameCommand {
    std::string Program;
    std::vector<std::string> Arguments;
    bool operator==(const GameCommand&) const = default;
};

// The program Debian's package "dosbox" installs.
inline constexpr const char* DosBoxProgram = "dosbox";
inline constexpr const char* DosBoxPackage = "dosbox";

// The DOS game's executable in the game's folder, found whatever its letter case (copies
// from DOS keep upper case); empty when the folder holds none.
std::string FindDosGameExecutable(const std::string& gameFolder);

// DOSBox with the game's folder mounted as C:, the executable started there, and DOSBox
// ended when the game ends. executable is a file name of the folder.
GameCommand DosBoxCommand(const std::string& gameFolder, const std::string& executable);

// The user's own command line, split into words as a shell would split it (blanks part
// words, double or single quotes keep blanks inside a word, a backslash outside single quotes
// keeps the next character), then in each word %f becomes the slot's mission file, %d the
// game's folder and %% a single %. Nothing when the line names no program or leaves a quote
// open.
std::optional<GameCommand> CustomGameCommand(const std::string& commandLine, const std::string& slotFile,
                                             const std::string& gameFolder);

// The program as found through the PATH (or the name itself when it holds a separator and
// names a file that may be run); empty when there is none.
std::string FindProgram(const std::string& program);

} // namespace norvik
