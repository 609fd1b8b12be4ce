#pragma once

#include <string>
#include <vector>

namespace norvik {

constexpr std::size_t HistoryLength = 7;

// Records a path as the most recent entry of a history list: an entry equal to it but
// for the letter case of A-Z goes, the path goes to the top, and the list keeps 7.
void AddToHistory(std::vector<std::string>& list, const std::string& path);

// Equal but for the letter case of A-Z.
bool SameIgnoringAsciiCase(const std::string& a, const std::string& b);

} // namespace norvik
