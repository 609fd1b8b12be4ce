#include "cli/MissionLoading.h"

#include "model/MissionFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace norvik {

std::string ReasonWithoutPath(const std::string& error, const std::string& path)
{
    if (path.empty() || error.compare(0, path.size(), path) != 0)
        return error;
    std::string reason = error.substr(path.size());
    if (reason.starts_with(": "))
        reason.erase(0, 2);
    else if (reason.starts_with(" "))
        reason.erase(0, 1);
    return reason.empty() ? error : reason;
}

std::string LowerExtension(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

bool LoadIntoModel(const std::string& path, MissionModel& model, std::ostream& err)
{
    MissionRead read = LoadMissionFile(path);
    if (!read.Content) {
        err << path << ": " << ReasonWithoutPath(read.Error, path) << '\n';
        return false;
    }
    ReplaceMission(model, std::move(*read.Content));
    return true;
}

} // namespace norvik
