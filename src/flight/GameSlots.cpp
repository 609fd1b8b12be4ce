#include "flight/GameSlots.h"

#include "model/ReferenceLists.h"
#include "model/TextLines.h"

#include <algorithm>
#include <filesystem>

namespace norvik {

namespace fs = std::filesystem;

namespace {

bool IsMissionFile(const fs::directory_entry& entry)
{
    std::error_code status;
    return entry.is_regular_file(status) && LowerCase(entry.path().extension().string()) == ".xwi";
}

void AddMissionFiles(const fs::path& folder, const std::string& prefix, std::vector<std::string>& slots)
{
    std::error_code status;
    for (fs::directory_iterator entry(folder, status), end; !status && entry != end; entry.increment(status))
        if (IsMissionFile(*entry))
            slots.push_back(prefix + entry->path().filename().string());
}

} // namespace

std::vector<std::string> ListGameSlots(const std::string& gameFolder)
{
    std::vector<std::string> slots;
    AddMissionFiles(gameFolder, "", slots);
    std::error_code status;
    for (fs::directory_iterator entry(gameFolder, status), end; !status && entry != end; entry.increment(status)) {
        std::error_code kind;
        if (entry->is_directory(kind))
            AddMissionFiles(entry->path(), entry->path().filename().string() + "/", slots);
    }
    std::sort(slots.begin(), slots.end());
    return slots;
}

SlotPaths SlotFiles(const std::string& gameFolder, const std::string& slot)
{
    const fs::path mission = fs::path(gameFolder) / fs::path(slot).make_preferred();
    const std::string extension = mission.extension().string();
    const bool lowerCase = !extension.empty() && LowerCase(extension) == extension;
    const std::string briefingName = mission.stem().string() + (lowerCase ? ".brf" : ".BRF");
    std::string briefing = FindFileIgnoringCase(mission.parent_path().string(), briefingName);
    if (briefing.empty())
        briefing = (mission.parent_path() / briefingName).string();
    return {mission.string(), briefing};
}

} // namespace norvik
