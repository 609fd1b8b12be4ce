#include "cli/MissionLoading.h"

#include "model/MissionFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace norvik {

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
        err << read.Error << '\n';
        return false;
    }
    ReplaceMission(model, std::move(*read.Content));
    return true;
}

} // namespace norvik
