#pragma once

#include "model/MissionModel.h"

#include <string>
#include <vector>

namespace norvik {

class Prompts;

// A file of the program directory by its name, or a file there whose name matches it but
// for letter case (copies from DOS are often "SHIPS.TXT"). Empty when there is none.
std::string FindFileIgnoringCase(const std::string& directory, const std::string& fileName);

// Reads "Ships.txt", "Short.txt", "XHistory.txt", "BHistory.txt", "FGNames.txt" and the
// library's history "LHistory.txt" from the program directory; each file found replaces its
// list, a missing one leaves it.
void LoadReferenceLists(NameLists& names, std::vector<std::string>& libraryHistory,
                        const std::string& programDirectory);

// Writes the three history lists to the program directory, or warns when it does not exist.
void SaveHistoryLists(const NameLists& names, const std::vector<std::string>& libraryHistory,
                      const std::string& programDirectory, Prompts& prompts);

} // namespace norvik
