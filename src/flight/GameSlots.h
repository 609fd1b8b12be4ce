#pragma once

#include <string>
#include <vector>

namespace norvik {

// The game's mission files a flight may borrow: every ".xwi" file (in any letter case) of
// the game's folder and of the folders directly inside it, as paths relative to the game's
// folder with "/" between folder and file, names as the folder has them, sorted.
std::vector<std::string> ListGameSlots(const std::string& gameFolder);

// The two files of a slot: its mission and the briefing beside it.
struct SlotPaths {
    std::string Mission;
    std::string Briefing;
};

// The slot's files under the game's folder. The briefing is the file beside the mission
// with the same name and the extension "BRF" in any letter case; when there is none, the
// name it would have, in the letter case of the mission's extension.
SlotPaths SlotFiles(const std::string& gameFolder, const std::string& slot);

} // namespace norvik
