/*
 * Builds the recent-files menu from a history list and takes entries off that list when they
 * cannot be opened. WhyNotOpenable supplies the reason for both the menu label and the removal, so
 * the two follow the same test. OpenRecentMission leads from the chosen entry to the opened
 * mission.
 */
#include "model/RecentFiles.h"

#include "model/FilePaths.h"
#include "model/History.h"
#include "model/MissionCommands.h"
#include "model/MissionDocument.h"
#include "seams/Prompts.h"

#include <algorithm>
#include <filesystem>

namespace norvik {

namespace fs = std::filesystem;

std::string WhyNotOpenable(const std::string& path)
{
    std::error_code status;
    const fs::file_status found = fs::status(PathOf(path), status);
    // Tested before the error code, because a missing file may set that too and would then be
    // reported in the system's words.
    if (found.type() == fs::file_type::not_found)
        return "no longer exists";
    if (status)
        return status.message();
    if (!fs::is_regular_file(found))
        return "is not a file";
    return {};
}

std::vector<RecentFile> RecentFiles(const std::vector<std::string>& history)
{
    std::vector<RecentFile> files;
    files.reserve(history.size());
    for (const std::string& path : history) {
        const fs::path name = PathOf(path);
        RecentFile file{path, TextOf(name.filename()) + "   " + TextOf(name.parent_path()), WhyNotOpenable(path)};
        if (!file.Missing.empty())
            file.Label += "   (" + file.Missing + ")";
        files.push_back(std::move(file));
    }
    return files;
}

void RemoveFromHistory(std::vector<std::string>& history, const std::string& path)
{
    std::erase_if(history, [&](const std::string& entry) { return SameIgnoringAsciiCase(entry, path); });
}

bool TakeOffIfGone(std::vector<std::string>& history, const std::string& path, Prompts& prompts)
{
    const std::string missing = WhyNotOpenable(path);
    // Any reason takes the entry off, so a path that now names a folder goes as well.
    if (missing.empty())
        return true;
    RemoveFromHistory(history, path);
    prompts.ErrorBox(path + " " + missing + "; it was taken off the recent files.");
    return false;
}

bool OpenRecentMission(MissionCommands& commands, MissionDocument& document, const std::string& path, Prompts& prompts)
{
    std::vector<std::string>& history = document.CommandModel().Names.MissionHistory;
    // The order counts: a refusal at the save question leaves the history untouched, and a file
    // that is gone is dropped before OpenFile is tried.
    if (!commands.OfferSaveBeforeReplace() || !TakeOffIfGone(history, path, prompts) || !commands.OpenFile(path))
        return false;
    AddToHistory(history, path);
    commands.LastDirectory = TextOf(PathOf(path).parent_path());
    return true;
}

} // namespace norvik
