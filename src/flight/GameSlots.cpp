/*
 * Finds the mission files a game folder offers and works out the pair of files that makes up one
 * slot. ListGameSlots gives relative names, and SlotFiles takes such a name back to full paths.
 * Only the file system is read; nothing is created or changed.
 */
#include "flight/GameSlots.h"

#include "model/FilePaths.h"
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
    return entry.is_regular_file(status) && LowerCase(TextOf(entry.path().extension())) == ".xwi";
}

void AddMissionFiles(const fs::path& folder, const std::string& prefix, std::vector<std::string>& slots)
{
    std::error_code status;
    // A folder that can't be opened or read further ends the loop through the error code, so the
    // names found up to then are kept and nothing is thrown.
    for (fs::directory_iterator entry(folder, status), end; !status && entry != end; entry.increment(status))
        if (IsMissionFile(*entry))
            slots.push_back(prefix + TextOf(entry->path().filename()));
}

} // namespace

std::vector<std::string> ListGameSlots(const std::string& gameFolder)
{
    std::vector<std::string> slots;
    AddMissionFiles(PathOf(gameFolder), "", slots);
    std::error_code status;
    for (fs::directory_iterator entry(PathOf(gameFolder), status), end; !status && entry != end;
         entry.increment(status)) {
        // Has its own error code so that one entry whose kind can't be read is skipped without
        // ending the outer loop.
        std::error_code kind;
        if (entry->is_directory(kind))
            AddMissionFiles(entry->path(), TextOf(entry->path().filename()) + "/", slots);
    }
    std::sort(slots.begin(), slots.end());
    return slots;
}

SlotPaths SlotFiles(const std::string& gameFolder, const std::string& slot)
{
    const fs::path mission = PathOf(gameFolder) / PathOf(slot).make_preferred();
    const std::string extension = TextOf(mission.extension());
    // Matters only when no briefing exists yet: "T1.xwi" leads to "T1.brf", while "T1.XWI" and
    // "T1.Xwi" both lead to "T1.BRF".
    const bool lowerCase = !extension.empty() && LowerCase(extension) == extension;
    const std::string briefingName = TextOf(mission.stem()) + (lowerCase ? ".brf" : ".BRF");
    std::string briefing = FindFileIgnoringCase(TextOf(mission.parent_path()), briefingName);
    if (briefing.empty())
        briefing = TextOf(mission.parent_path() / PathOf(briefingName));
    return {TextOf(mission), briefing};
}

} // namespace norvik
