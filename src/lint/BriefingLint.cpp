/*
 * Checks a briefing's records and gathers what it finds as LintFinding entries. LintBriefing makes
 * one list and hands it to three passes in turn: map flight groups, then the instructions of the
 * decoded pages, then tags and texts. Each pass appends to that list, so the order of the calls is
 * the order of the result. The first pass compares keys of name and type with a set built from the
 * mission. The briefing and the mission are read, not changed.
 */
#include "lint/BriefingLint.h"

#include "briefing/BriefingInstructions.h"
#include "lint/GameText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

namespace norvik {

namespace {

constexpr std::size_t MapNameLength = 16;

std::string MapFGWhere(const BriefingContent& briefing, std::size_t index)
{
    return "map FG " + std::to_string(index) + " " + Quoted(briefing.MapFGs[index].Name.text());
}

// A map flight group's name and icon type as one key.
std::string MatchKey(std::string_view name, std::uint16_t type)
{
    // The zero byte keeps name and type apart: without it "A1" with type 2 and "A" with type 12
    // would give the same key.
    return std::string(name.substr(0, MapNameLength)) + '\0' + std::to_string(type);
}

std::unordered_set<std::string> MissionKeys(const MissionModel& mission)
{
    std::unordered_set<std::string> keys;
    keys.reserve(mission.MissionFGs.size() + mission.MissionObjects.size());
    // Only flight groups need the B-Wing's type translated to the briefing's; objects go in with
    // the type they have.
    for (const FlightGroup& fg : mission.MissionFGs)
        keys.insert(MatchKey(fg.Name.text(), fg.ShipType == BWingShipType ? BWingBriefingType : fg.ShipType));
    for (const MissionObject& object : mission.MissionObjects)
        keys.insert(MatchKey(object.Name.text(), object.ShipType));
    return keys;
}

// The time as the instruction list shows it, in seconds: 0, 1.5, 30.
std::string Seconds(std::uint16_t ticks)
{
    // Ticks are tenths of a second: 15 gives "1" and a remainder of 5, so "1.5", while 300 leaves
    // no remainder and stays "30".
    std::string text = std::to_string(ticks / 10);
    if (ticks % 10 != 0)
        text += "." + std::to_string(ticks % 10);
    return text;
}

std::string TextChars(const BriefingText& text)
{
    // The view is bounded by the array's size, so a text that fills it without a zero byte is
    // taken whole instead of being read past its end.
    const std::string_view chars(text.Chars.data(), text.Chars.size());
    return std::string(chars.substr(0, chars.find('\0')));
}

// What the instruction names that is not there, if anything.
std::string MissingTarget(const BriefingContent& briefing, const BriefingInstruction& instruction)
{
    const int arg = instruction.Arg;
    const std::string number = std::to_string(arg);
    if (instruction.Code == TitleTextCode || instruction.Code == BriefingTextCode) {
        // Texts count from 1, so text 1 is Texts[0]. The range test has to come before the lookup,
        // which casts arg - 1 to an unsigned index.
        if (arg < 1 || arg > static_cast<int>(TextCount))
            return "names text " + number + ", which does not exist (texts are 1 to 32)";
        if (TextChars(briefing.Texts[static_cast<std::size_t>(arg - 1)]).empty())
            return "names text " + number + ", which is empty";
    } else if (instruction.Code >= FirstBoxCode && instruction.Code <= LastBoxCode) {
        // Map flight groups count from 0: with three of them, 0 to 2 pass and 3 is reported.
        if (arg < 0 || arg >= static_cast<int>(briefing.MapFGs.size()))
            return "boxes map FG " + number + ", which does not exist (the briefing has " +
                   Counted(briefing.MapFGs.size(), "map flight group") + ")";
    } else if (instruction.Code >= FirstTagCode && instruction.Code <= LastTagCode) {
        if (arg < 0 || arg >= static_cast<int>(TagCount))
            return "writes tag " + number + ", which does not exist (tags are 0 to 31)";
        if (briefing.Tags[static_cast<std::size_t>(arg)].empty())
            return "writes tag " + number + ", which is empty";
    }
    // An empty string means that nothing is missing; CheckPages relies on this, and instructions
    // with other codes end here too.
    return {};
}

void CheckMapFGs(const BriefingContent& briefing, const MissionModel* mission, std::vector<LintFinding>& findings)
{
    // Without a mission the set is empty, and the test of the pointer below keeps that from
    // reporting each group as unmatched.
    const std::unordered_set<std::string> keys = mission ? MissionKeys(*mission) : std::unordered_set<std::string>{};
    for (std::size_t index = 0; index < briefing.MapFGs.size(); ++index) {
        const BriefingMapFG& fg = briefing.MapFGs[index];
        const std::string name = fg.Name.text();
        const auto add = [&](std::string message) {
            findings.push_back(
                {LintSubject::MapFG, static_cast<int>(index), 0, MapFGWhere(briefing, index), std::move(message)});
        };
        if (mission && keys.count(MatchKey(name, fg.ShipType)) == 0)
            add("matches no flight group or object of the mission by name and craft");
        // Tested apart from the match, so one map flight group can give two findings.
        if (std::string message = UnshowableMessage("name", name); !message.empty())
            add(std::move(message));
    }
}

void CheckPages(const BriefingContent& briefing, std::vector<LintFinding>& findings)
{
    for (std::size_t page = 0; page < briefing.Pages.size(); ++page) {
        const std::vector<BriefingInstruction> instructions = DecodePage(briefing.Pages[page]);
        for (std::size_t k = 0; k < instructions.size(); ++k) {
            std::string message = MissingTarget(briefing, instructions[k]);
            if (message.empty())
                continue;
            // The stored positions count from 0 and the shown ones from 1: page 0, instruction 2
            // reads "page 1, instruction 3".
            findings.push_back({LintSubject::Instruction, static_cast<int>(page), static_cast<int>(k),
                                "page " + std::to_string(page + 1) + ", instruction " + std::to_string(k + 1) +
                                    " (at " + Seconds(instructions[k].Time) + " s)",
                                std::move(message)});
        }
    }
}

void CheckTagsAndTexts(const BriefingContent& briefing, std::vector<LintFinding>& findings)
{
    // Tags are stored and shown by their number from 0, but the texts below by index + 1, the
    // number that instructions use for them.
    for (std::size_t tag = 0; tag < briefing.Tags.size(); ++tag)
        if (std::string message = UnshowableMessage("", briefing.Tags[tag]); !message.empty())
            findings.push_back(
                {LintSubject::Tag, static_cast<int>(tag), 0, "tag " + std::to_string(tag), std::move(message)});
    for (std::size_t text = 0; text < briefing.Texts.size(); ++text)
        if (std::string message = UnshowableMessage("", TextChars(briefing.Texts[text])); !message.empty())
            findings.push_back({LintSubject::Text, static_cast<int>(text + 1), 0, "text " + std::to_string(text + 1),
                                std::move(message)});
}

} // namespace

std::vector<LintFinding> LintBriefing(const BriefingContent& briefing, const MissionModel* mission)
{
    std::vector<LintFinding> findings;
    CheckMapFGs(briefing, mission, findings);
    CheckPages(briefing, findings);
    CheckTagsAndTexts(briefing, findings);
    return findings;
}

} // namespace norvik
