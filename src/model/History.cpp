/*
 * Keeps a list of paths with the newest first; only A-Z is folded in comparisons, so the other
 * bytes must match exactly.
 */
#include "model/History.h"

#include <algorithm>

namespace norvik {

namespace {

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

bool SameIgnoringAsciiCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

void AddToHistory(std::vector<std::string>& list, const std::string& path)
{
    const auto same = std::find_if(list.begin(), list.end(),
                                   [&](const std::string& entry) { return SameIgnoringAsciiCase(entry, path); });
    if (same != list.end())
        list.erase(same);
    list.insert(list.begin(), path);
    // One call adds at most one entry, so one pop_back is enough: 7 entries and a new path make 8,
    // and the oldest goes.
    if (list.size() > HistoryLength)
        list.pop_back();
}

} // namespace norvik
