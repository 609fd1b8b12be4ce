#pragma once

#include <string>
#include <vector>

namespace norvik {

class MissionCommands;
class MissionDocument;
class Prompts;

// One entry of a recent-files menu: the file's name with its folder, and why it can no
// longer be opened (empty while it can).
struct RecentFile {
    std::string Path;
    std::string Label;
    std::string Missing;
};

// The menu entries of a history list, newest first as the list keeps them.
std::vector<RecentFile> RecentFiles(const std::vector<std::string>& history);

// Why the path cannot be opened as a file, or empty when it can.
std::string WhyNotOpenable(const std::string& path);

// Takes every entry equal to the path but for the letter case of A-Z off the list.
void RemoveFromHistory(std::vector<std::string>& history, const std::string& path);

// Before a recent file is read: a file that is gone leaves the history, and the user is told
// why. True when the file is there to read.
bool TakeOffIfGone(std::vector<std::string>& history, const std::string& path, Prompts& prompts);

// A mission chosen from the recent list opens as Open would: the save question, then the
// read; it goes to the top of the history and its folder is where the open dialog starts.
bool OpenRecentMission(MissionCommands& commands, MissionDocument& document, const std::string& path, Prompts& prompts);

} // namespace norvik
