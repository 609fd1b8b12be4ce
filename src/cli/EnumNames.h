#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvik {

// The names by which a text document writes the values of one stored field, so that every
// value maps back to itself: a name is an entry of the game's list without its surrounding
// spaces; an entry that is empty, reads as a number or is the name of two values is no name,
// and a value without a name is written as its number.
class EnumNames {
public:
    // names[i] names the value first + i; noun says what a name is ("craft name").
    EnumNames(std::string noun, const std::vector<std::string>& names, long long first = 0);

    std::optional<std::string> NameOf(long long value) const;
    std::optional<long long> ValueOf(std::string_view name) const;
    const std::string& Noun() const { return noun_; }
    // Every name with its value, in the order of the values.
    const std::vector<std::pair<std::string, long long>>& Names() const { return names_; }

private:
    std::string noun_;
    std::vector<std::pair<std::string, long long>> names_;
};

// The lists of the fields written by name.
const EnumNames& CraftNames();
const EnumNames& IFFNamesList();
const EnumNames& StatusNamesList();
const EnumNames& AINamesList();
const EnumNames& ColorNamesList();
const EnumNames& FormationNames();
const EnumNames& ArrivalNames();
const EnumNames& OrderNamesList();
const EnumNames& ThrottleNamesList();
const EnumNames& GoalNames();
const EnumNames& ObjectTypeNames();
const EnumNames& ObjectFormationNames();
const EnumNames& ObjectGoalNames();
const EnumNames& EndEventNamesList();
const EnumNames& LocationNamesList();
const EnumNames& BriefingCraftNames();
const EnumNames& InstructionNamesList();

// Every list above, for the tests and the schemas.
std::vector<const EnumNames*> AllEnumNames();

} // namespace norvik
