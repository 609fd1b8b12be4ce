/*
 * Keeps the record of a flight as a small text file: a fixed first line, a line for the game's
 * process, then one line per slot file. WriteJournal and ParseJournal must agree on this format,
 * so a change to one needs the same change in the other. Parsing is all or nothing, and
 * ReadJournal passes on whether a file was there even when its text was refused.
 */
#include "flight/FlightJournal.h"

#include "model/FilePaths.h"
#include "model/SafeFile.h"
#include "model/StateFolder.h"
#include "model/TextLines.h"

#include <charconv>
#include <filesystem>
#include <string_view>

namespace norvik {

namespace {

constexpr std::string_view FirstLine = "Norvik flight 1";
constexpr std::string_view GameWord = "game ";
constexpr std::string_view FileWord = "file ";
constexpr std::string_view AbsentCopy = "-";

// Reads a number from the front of the text and cuts it off, so calls can be chained along a line.
// Leading blanks, a plus sign or a value too large for the type give nothing and leave the text as
// it was.
template <typename Number> std::optional<Number> NumberAt(std::string_view& text)
{
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc())
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(stop - text.data()));
    return value;
}

// Cuts the word off the front only when it is there; on false the text is unchanged.
bool TakeWord(std::string_view& text, std::string_view word)
{
    if (!text.starts_with(word))
        return false;
    text.remove_prefix(word.size());
    return true;
}

// "file COPY PATH": the copy's name holds no blank, the path takes the rest of the line.
std::optional<SlotFileRecord> FileLine(std::string_view line)
{
    // Only the first blank splits, so "- /games/my dir/A" gives an empty KeptCopy and the path
    // "/games/my dir/A". An empty name or an empty path is refused.
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos || blank == 0 || blank + 1 >= line.size())
        return std::nullopt;
    const std::string_view copy = line.substr(0, blank);
    return SlotFileRecord{std::string(line.substr(blank + 1)), copy == AbsentCopy ? std::string() : std::string(copy)};
}

std::optional<FlightJournal> ParseJournal(const std::string& text)
{
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.size() < 2 || lines.front() != FirstLine)
        return std::nullopt;
    FlightJournal journal;
    std::string_view game = lines[1];
    if (!TakeWord(game, GameWord))
        return std::nullopt;
    const std::optional<std::int64_t> id = NumberAt<std::int64_t>(game);
    if (!id || !TakeWord(game, " "))
        return std::nullopt;
    const std::optional<std::uint64_t> start = NumberAt<std::uint64_t>(game);
    // Nothing may follow the second number: "game 4711 98" gives id 4711 and start time 98, while
    // "game 4711 98x" is refused.
    if (!start || !game.empty())
        return std::nullopt;
    journal.Game = {*id, *start};
    for (std::size_t i = 2; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (!TakeWord(line, FileWord))
            return std::nullopt;
        const std::optional<SlotFileRecord> file = FileLine(line);
        if (!file)
            return std::nullopt;
        journal.Files.push_back(*file);
    }
    return journal;
}

} // namespace

std::string FlightFolder() { return JoinPath(StateFolder(), "flight"); }

std::string JournalPath(const std::string& flightFolder) { return JoinPath(flightFolder, "journal.txt"); }

std::string KeptCopyPath(const std::string& flightFolder, const std::string& keptCopy)
{
    return JoinPath(flightFolder, keptCopy);
}

// The whole text is built before the disk is touched, so a refused path leaves an earlier journal
// as it was.
std::optional<FileError> WriteJournal(const std::string& flightFolder, const FlightJournal& journal)
{
    std::string text = std::string(FirstLine) + "\n";
    text +=
        std::string(GameWord) + std::to_string(journal.Game.Id) + " " + std::to_string(journal.Game.StartTime) + "\n";
    for (const SlotFileRecord& file : journal.Files) {
        // A line break would split the path over two lines, and ParseJournal would then refuse the
        // journal or read a wrong path.
        if (file.Path.find_first_of("\r\n") != std::string::npos)
            return FileError{file.Path, "A file whose name holds a line break cannot be flown."};
        text += std::string(FileWord) + (file.KeptCopy.empty() ? std::string(AbsentCopy) : file.KeptCopy) + " " +
                file.Path + "\n";
    }
    std::error_code status;
    std::filesystem::create_directories(PathOf(flightFolder), status);
    if (status)
        return FileError{flightFolder, status.message()};
    return WriteTextFile(JournalPath(flightFolder), text);
}

JournalRead ReadJournal(const std::string& flightFolder)
{
    const std::string path = JournalPath(flightFolder);
    if (!FileExists(path))
        return {};
    const std::optional<std::string> text = ReadTextFile(path);
    // A file that exists but cannot be read gives the same result as one with bad text: Present is
    // true and Journal is empty.
    return {true, text ? ParseJournal(*text) : std::nullopt};
}

// A failed removal is not reported; the journal is then still there for the next ReadJournal.
void RemoveJournal(const std::string& flightFolder)
{
    std::error_code ignored;
    std::filesystem::remove(PathOf(JournalPath(flightFolder)), ignored);
}

} // namespace norvik
