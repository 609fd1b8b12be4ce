#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace norvik {

// The game's fixed name tables; a stored code is the position of its entry.
extern const std::span<const std::string_view> BuiltInShipNames;
extern const std::span<const std::string_view> BuiltInShortNames;
extern const std::span<const std::string_view> BuiltInFGNameSuggestions;
extern const std::span<const std::string_view> IFFNames;
extern const std::span<const std::string_view> StatusNames;
extern const std::span<const std::string_view> AINames;
extern const std::span<const std::string_view> ColorNames;
extern const std::span<const std::string_view> FGFormations;
extern const std::span<const std::string_view> ArrCondNames;
extern const std::span<const std::string_view> OrderNames;
extern const std::span<const std::string_view> ThrottleNames;
extern const std::span<const std::string_view> Objectives;
extern const std::span<const std::string_view> ObjectivePhrases;
extern const std::span<const std::string_view> ObjectObjectives;
extern const std::span<const std::string_view> WPSlotNames;
extern const std::span<const std::string_view> EndEventNames;
extern const std::span<const std::string_view> LocationNames;

// "Clear Laser Towers" takes the place of "Captured" on the Death Star surface.
extern const std::string_view DeathStarEndEvent1;
// The end event's name at the location (empty for an event outside the list).
std::string EndEventName(std::int16_t location, std::int16_t endEvent);

// The 61 object types (type = 18 + position) and formations ("Flat" .. "60"), built once.
const std::vector<std::string>& ObjectTypes();
const std::vector<std::string>& ObjectFormations();

// The entry at index, or an empty text when the index lies outside the list.
std::string NameAt(std::span<const std::string_view> list, long long index);
std::string NameAt(const std::vector<std::string>& list, long long index);

std::vector<std::string> ToStrings(std::span<const std::string_view> list);

} // namespace norvik
