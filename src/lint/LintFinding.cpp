/*
 * Turns findings into text for display and subjects into words for JSON.
 */
#include "lint/LintFinding.h"

#include <utility>

namespace norvik {

namespace {

// A subject added to LintSubject needs a row here, or SubjectName returns an empty view for it.
constexpr std::pair<LintSubject, std::string_view> SubjectNames[] = {
    {LintSubject::Mission, "mission"},
    {LintSubject::FlightGroup, "flightGroup"},
    {LintSubject::Object, "object"},
    {LintSubject::MapFG, "mapFlightGroup"},
    {LintSubject::Instruction, "instruction"},
    {LintSubject::Tag, "tag"},
    {LintSubject::Text, "text"},
};

} // namespace

std::string FindingLine(const LintFinding& finding) { return finding.Where + ": " + finding.Message; }

std::string_view SubjectName(LintSubject subject)
{
    // A linear search, so the order of the rows does not matter.
    for (const auto& [each, name] : SubjectNames)
        if (each == subject)
            return name;
    return {};
}

} // namespace norvik
