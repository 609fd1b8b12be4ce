/*
 * Turns a command line or a game folder into a program plus separate argument words, and looks
 * programs up on disk. A user's line is first split into words by SplitWords and only then has its
 * placeholders filled by Substituted, so a path put in for a placeholder can't be split again. The
 * DOSBox command needs quoting of its own, because DOSBox parses the mount line itself. Lookups
 * report failure as an empty string, unusable command lines as nullopt, and nothing here starts a
 * process.
 */
#include "flight/GameCommand.h"

#include "model/Environment.h"
#include "model/FilePaths.h"
#include "model/ReferenceLists.h"
#include "model/SafeFile.h"
#include "model/TextLines.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string_view>
#include <utility>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace norvik {

namespace {

// The DOS edition's executable, by the names its copies use.
constexpr const char* DosGameExecutables[] = {"XWING.EXE"};

// DOSBox's own command parser ends a path at a blank unless it is quoted.
std::string QuotedForDos(const std::string& path) { return "\"" + path + "\""; }

// Makes a single pass from left to right and never scans text it has put in, so a folder whose
// name holds "%d" stays as it is. For "%%f" the first two characters give "%" and the index skips
// past them, then "f" is copied, which leaves "%f". A "%" before any other character, or at the
// end, is kept.
std::string Substituted(std::string_view word, const std::string& slotFile, const std::string& gameFolder)
{
    std::string result;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char next = i + 1 < word.size() ? word[i + 1] : '\0';
        if (word[i] == '%' && (next == 'f' || next == 'd' || next == '%')) {
            result += next == 'f' ? slotFile : next == 'd' ? gameFolder : std::string("%");
            ++i;
        } else {
            result += word[i];
        }
    }
    return result;
}

// The words of a command line; nothing when a quote is left open.
std::optional<std::vector<std::string>> SplitWords(std::string_view line)
{
    std::vector<std::string> words;
    std::string word;
    // Kept apart from the word's text so that an empty pair of quotes still counts as a word;
    // testing whether the word is empty would drop it.
    bool inWord = false;
    char quote = '\0';
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote) {
            // Inside double quotes a backslash escapes only a double quote or another backslash,
            // so "C:\games" in double quotes keeps its backslash, while the same text unquoted
            // becomes C:games. Inside single quotes a backslash is an ordinary character.
            if (c == quote)
                quote = '\0';
            else if (c == '\\' && quote == '"' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
                word += line[++i];
            else
                word += c;
        } else if (c == ' ' || c == '\t') {
            if (inWord)
                words.push_back(std::exchange(word, {}));
            inWord = false;
        } else {
            inWord = true;
            if (c == '"' || c == '\'')
                quote = c;
            else if (c == '\\' && i + 1 < line.size())
                word += line[++i];
            else
                word += c;
        }
    }
    if (quote)
        return std::nullopt;
    // The last word has no blank after it to push it, so it is added here.
    if (inWord)
        words.push_back(word);
    return words;
}

#ifdef _WIN32
constexpr char PathListSeparator = ';';
// What Windows starts: a file of one of these endings, tried in this order after the name as it
// is given.
constexpr const char* ProgramEndings[] = {".com", ".exe", ".bat", ".cmd"};
#else
constexpr char PathListSeparator = ':';
#endif

// The regular-file test comes first because folders commonly carry the execute permission too and
// would pass the access check. A path that can't be examined counts as not runnable instead of
// throwing.
bool MayRun(const std::string& file)
{
    std::error_code status;
    if (!std::filesystem::is_regular_file(PathOf(file), status))
        return false;
#ifdef _WIN32
    const std::string ending = LowerCase(TextOf(PathOf(file).extension()));
    return std::find(std::begin(ProgramEndings), std::end(ProgramEndings), ending) != std::end(ProgramEndings);
#else
    return ::access(file.c_str(), X_OK) == 0;
#endif
}

// The file of the folder that runs as the program of that name; empty when there is none.
std::string ProgramIn(const std::string& folder, const std::string& program)
{
    if (std::string candidate = JoinPath(folder, program); MayRun(candidate))
        return candidate;
#ifdef _WIN32
    for (const char* ending : ProgramEndings)
        if (std::string candidate = JoinPath(folder, program + ending); MayRun(candidate))
            return candidate;
#endif
    return {};
}

} // namespace

std::string FindDosGameExecutable(const std::string& gameFolder)
{
    for (const char* name : DosGameExecutables)
        if (std::string found = FindFileIgnoringCase(gameFolder, name); !found.empty())
            return FileNameOnly(found);
    return {};
}

GameCommand DosBoxCommand(const std::string& gameFolder, const std::string& executable)
{
    return {DosBoxProgram, {"-c", "mount c " + QuotedForDos(gameFolder), "-c", "c:", "-c", executable, "-c", "exit"}};
}

std::optional<GameCommand> CustomGameCommand(const std::string& commandLine, const std::string& slotFile,
                                             const std::string& gameFolder)
{
    const std::optional<std::vector<std::string>> words = SplitWords(commandLine);
    // A blank line splits into no words, and the front word is read just below, so both cases must
    // leave here.
    if (!words || words->empty())
        return std::nullopt;
    GameCommand command{Substituted(words->front(), slotFile, gameFolder), {}};
    for (std::size_t i = 1; i < words->size(); ++i)
        command.Arguments.push_back(Substituted((*words)[i], slotFile, gameFolder));
    return command;
}

std::string FindProgram(const std::string& program)
{
    if (program.empty())
        return {};
    // Either kind of slash makes the name a path on both platforms, and such a name is then never
    // searched for in the PATH.
    if (program.find('/') != std::string::npos || program.find('\\') != std::string::npos)
        return MayRun(program) ? program : std::string();
    const std::string path = EnvironmentValue("PATH");
    std::size_t start = 0;
    // The comparison includes the end so that a trailing separator yields its empty entry: "/bin:"
    // has size 5, the second round starts at 5 and searches ".", and the next start, 6, ends the
    // loop. An empty PATH likewise gives one round in ".".
    while (start <= path.size()) {
        std::size_t end = path.find(PathListSeparator, start);
        if (end == std::string::npos)
            end = path.size();
        // An empty entry is the current folder.
        const std::string folder = end > start ? path.substr(start, end - start) : std::string(".");
        if (std::string found = ProgramIn(folder, program); !found.empty())
            return found;
        start = end + 1;
    }
    return {};
}

} // namespace norvik
