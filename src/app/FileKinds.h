#pragma once

#include <optional>
#include <string>
#include <vector>

namespace norvik {

class MissionCommands;
class Prompts;

// The game's files Norvik opens, told apart by their extension in any letter case (the
// game writes them upper case).
enum class FileKind { Mission, Briefing, Library, Other };

FileKind KindOfFile(const std::string& path);

// A drop of files on the main window: the first mission opens; every other file dropped
// is named to the user, since only one mission is open at a time.
struct MissionDrop {
    std::optional<std::string> Mission;
    std::vector<std::string> NotOpened;
};

MissionDrop PlanMissionDrop(const std::vector<std::string>& paths);

// Opens a drop on the main window as Open would: the save question first, then the first
// mission, then the message naming the files left. Returns whether a mission was read.
bool OpenMissionDrop(MissionCommands& commands, Prompts& prompts, const std::vector<std::string>& paths);

// A drop on a window that loads one kind of file: the first file of that kind.
std::optional<std::string> FirstOfKind(const std::vector<std::string>& paths, FileKind kind);

// The message naming the files a drop left unopened.
std::string NotOpenedMessage(const std::vector<std::string>& paths);

} // namespace norvik
