/*
 * Reads a mission file into a model and answers questions about paths for the commands. The model
 * is replaced only after a successful read, so a failure leaves it unchanged.
 */
#include "cli/MissionLoading.h"

#include "model/FilePaths.h"
#include "model/MissionFile.h"
#include "model/TextLines.h"

#include <filesystem>

namespace norvik {

std::string LowerExtension(const std::string& path) { return LowerCase(TextOf(PathOf(path).extension())); }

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

bool SameFile(const std::string& a, const std::string& b)
{
    // Passing an error code keeps this from throwing; a missing file simply gives false.
    std::error_code ignored;
    return std::filesystem::equivalent(PathOf(a), PathOf(b), ignored);
}

} // namespace norvik
