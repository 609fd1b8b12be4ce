/*
 * Turns a script file into answers and steps, then runs a step against the mission. Reading checks
 * no commands: a line that is neither skipped nor an answer becomes a step, and RunTestScriptStep
 * refuses it if it makes no sense.
 */
#include "app/TestScript.h"

#include "model/MissionDocument.h"
#include "model/MissionModel.h"
#include "model/SafeFile.h"

#include <charconv>
#include <sstream>

namespace norvik {

namespace {

// The flight group's row, when the mission has it.
std::optional<std::size_t> RowOf(const ProgramParts& parts, const std::string& word)
{
    // The whole word must be a number counted from 0: with three groups, "2" is accepted, while
    // "3", "2x", "-1" and an empty word are not.
    std::size_t row = 0;
    const auto [after, error] = std::from_chars(word.data(), word.data() + word.size(), row);
    if (error != std::errc{} || after != word.data() + word.size() || row >= parts.Model.MissionFGs.size())
        return std::nullopt;
    return row;
}

} // namespace

std::optional<TestScript> ReadTestScript(const std::string& path)
{
    const FileBytes file = ReadFileStart(path, 1u << 20);
    if (file.Error)
        return std::nullopt;
    TestScript script;
    std::istringstream lines(std::string(file.Bytes.begin(), file.Bytes.end()));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        // A prefix test; 7 is the length of "answer ", so "answer Later" stores "Later".
        if (line.rfind("answer ", 0) == 0)
            script.Answers.push_back(line.substr(7));
        else
            script.Steps.push_back(line);
    }
    return script;
}

StepOutcome RunTestScriptStep(ProgramParts& parts, const std::string& line)
{
    std::istringstream words(line);
    std::string command;
    std::string rowWord;
    words >> command >> rowWord;
    if (command == "quit")
        return {{}, true};
    const std::optional<std::size_t> row = RowOf(parts, rowWord);
    if (row && command == "name") {
        std::string text;
        // Takes the rest of the line, so a name may contain spaces.
        std::getline(words >> std::ws, text);
        parts.Document.Begin("Change Name", "ShipName");
        parts.Document.ChangeFG(*row).Name.assign(text);
        parts.Document.Commit();
        return {};
    }
    if (row && command == "show") {
        const FlightGroup& fg = parts.Model.MissionFGs[*row];
        return {rowWord + " " + fg.Name.text() + (parts.Document.Changed() ? " changed " : " unchanged ") +
                parts.Model.MissionFileName};
    }
    // Reached by unknown commands and also by name or show with a missing or invalid row.
    return {"refused: " + line, false, true};
}

} // namespace norvik
