#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace norvik {

// What a fault concerns: the mission as a whole, one of its flight groups or objects, or a
// part of its briefing.
enum class LintSubject { Mission, FlightGroup, Object, MapFG, Instruction, Tag, Text };

// One fault the lint found. Texts are the game's single bytes, as every text of the model.
struct LintFinding {
    LintSubject Subject = LintSubject::Mission;
    // The position in its list of the flight group, object, map flight group or page; the
    // tag's number (0 to 31) or the text's (1 to 32); 0 for the mission.
    int Index = 0;
    // For an instruction, its position in its page as the page decodes.
    int Instruction = 0;
    // The subject as a person names it: FG 4 "Red" (counted from 1, as the list shows
    // them), object 1 "Mine", map FG 0 "Red" (counted from 0, as the briefing editor does).
    std::string Where;
    std::string Message;

    bool operator==(const LintFinding&) const = default;
};

// A name in quotation marks, as Where shows it.
inline std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// "1 flight group", "3 flight groups".
inline std::string Counted(std::size_t count, const std::string& thing)
{
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

// "Where: Message", the finding's line.
std::string FindingLine(const LintFinding& finding);

// The subject's word in JSON: "mission", "flightGroup", "object", "mapFlightGroup",
// "instruction", "tag", "text".
std::string_view SubjectName(LintSubject subject);

} // namespace norvik
