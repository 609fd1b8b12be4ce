/*
 * Turns the game's name lists into two-way lookups between a stored number and the text that
 * stands for it. The constructor filters a raw list once, and NameOf and ValueOf then search what
 * is left from opposite sides. The lists are function-local statics, so each is built on the first
 * call of its function and stays unchanged until the program ends.
 */
#include "cli/EnumNames.h"

#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingLists.h"
#include "model/MissionRecords.h"
#include "model/NameTables.h"

#include <algorithm>
#include <map>

namespace norvik {

namespace {

std::string Trimmed(std::string_view text)
{
    // Only spaces are stripped, not tabs. "  Red " gives first 2 and last 4, so 3 characters are
    // kept. Text of spaces alone becomes an empty string.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool ReadsAsNumber(const std::string& text)
{
    // One leading minus is allowed, so "-5" reads as a number, but "-" alone, "+5" and "5a" do
    // not.
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

EnumNames::EnumNames(std::string noun, const std::vector<std::string>& names, long long first) : noun_(std::move(noun))
{
    // Uses are counted after trimming and before anything is kept, so "A " and "A" clash and both
    // are dropped, not just the second.
    std::map<std::string, int> uses;
    for (const std::string& name : names)
        ++uses[Trimmed(name)];
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string name = Trimmed(names[i]);
        // A dropped entry still takes up its position: with first 1 and the names "None", "",
        // "Red", the result is None 1 and Red 3.
        if (!name.empty() && !ReadsAsNumber(name) && uses[name] == 1)
            names_.emplace_back(std::move(name), first + static_cast<long long>(i));
    }
}

std::optional<std::string> EnumNames::NameOf(long long value) const
{
    const auto found =
        std::find_if(names_.begin(), names_.end(), [&](const auto& entry) { return entry.second == value; });
    if (found == names_.end())
        return std::nullopt;
    return found->first;
}

std::optional<long long> EnumNames::ValueOf(std::string_view name) const
{
    const auto found =
        std::find_if(names_.begin(), names_.end(), [&](const auto& entry) { return entry.first == name; });
    if (found == names_.end())
        return std::nullopt;
    return found->second;
}

// The variable arguments let a list pass a first value after its names, as ObjectTypeNames does;
// the others start at 0.
#define NORVIK_NAME_LIST(function, noun, ...)                                                                          \
    const EnumNames& function()                                                                                        \
    {                                                                                                                  \
        static const EnumNames list(noun, __VA_ARGS__);                                                                \
        return list;                                                                                                   \
    }

NORVIK_NAME_LIST(CraftNames, "craft name", ToStrings(BuiltInShipNames))
NORVIK_NAME_LIST(IFFNamesList, "IFF name", ToStrings(IFFNames))
NORVIK_NAME_LIST(StatusNamesList, "status name", ToStrings(StatusNames))
NORVIK_NAME_LIST(AINamesList, "AI name", ToStrings(AINames))
NORVIK_NAME_LIST(ColorNamesList, "colour name", ToStrings(ColorNames))
NORVIK_NAME_LIST(FormationNames, "formation name", ToStrings(FGFormations))
NORVIK_NAME_LIST(ArrivalNames, "arrival condition", ToStrings(ArrCondNames))
NORVIK_NAME_LIST(OrderNamesList, "order name", ToStrings(OrderNames))
NORVIK_NAME_LIST(ThrottleNamesList, "throttle name", ToStrings(ThrottleNames))
NORVIK_NAME_LIST(GoalNames, "goal name", ToStrings(Objectives))
NORVIK_NAME_LIST(ObjectTypeNames, "object type", ObjectTypes(), FirstObjectType)
NORVIK_NAME_LIST(ObjectFormationNames, "object formation", ObjectFormations())
NORVIK_NAME_LIST(ObjectGoalNames, "object goal", ToStrings(ObjectObjectives))
NORVIK_NAME_LIST(EndEventNamesList, "end event", ToStrings(EndEventNames))
NORVIK_NAME_LIST(LocationNamesList, "location name", ToStrings(LocationNames))
NORVIK_NAME_LIST(BriefingCraftNames, "briefing craft name", BriefingCraftList(ToStrings(BuiltInShortNames)))
NORVIK_NAME_LIST(InstructionNamesList, "instruction name", InstructionNames())

#undef NORVIK_NAME_LIST

std::vector<const EnumNames*> AllEnumNames()
{
    // The pointers stay valid because the lists are statics. A list added above has to be entered
    // here by hand as well.
    return {&CraftNames(),          &IFFNamesList(),      &StatusNamesList(),   &AINamesList(),
            &ColorNamesList(),      &FormationNames(),    &ArrivalNames(),      &OrderNamesList(),
            &ThrottleNamesList(),   &GoalNames(),         &ObjectTypeNames(),   &ObjectFormationNames(),
            &ObjectGoalNames(),     &EndEventNamesList(), &LocationNamesList(), &BriefingCraftNames(),
            &InstructionNamesList()};
}

} // namespace norvik
