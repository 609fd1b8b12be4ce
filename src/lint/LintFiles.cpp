/*
 * Pairs briefing and mission files by name and runs the briefing lint on what was loaded.
 */
#include "lint/LintFiles.h"

#include "briefing/BriefingFile.h"
#include "lint/BriefingLint.h"
#include "model/FilePaths.h"
#include "model/ReferenceLists.h"

#include <filesystem>

namespace norvik {

BriefingFileLint LintBriefingFile(const std::string& path, const MissionModel* mission)
{
    BriefingFileLint lint{path, {}, std::nullopt};
    BriefingRead read = LoadBriefingFile(path);
    // Either Findings is filled or Error is set, so an empty Findings means a clean briefing only
    // while Error is empty.
    if (read.Content)
        lint.Findings = LintBriefing(*read.Content, mission);
    else
        lint.Error = std::move(read.Error);
    return lint;
}

std::optional<BriefingFileLint> LintBriefingBeside(const MissionModel& model)
{
    const std::string path = FindBriefingFile(model.MissionFileName);
    if (path.empty())
        return std::nullopt;
    return LintBriefingFile(path, &model);
}

std::string FindMissionFile(const std::string& briefingPath)
{
    // The dot is not counted, so it stays in place: "a.brf" becomes "a.xwi".
    constexpr std::size_t ExtensionLength = 3;
    if (briefingPath.size() < ExtensionLength)
        return {};
    const std::filesystem::path derived = PathOf(briefingPath.substr(0, briefingPath.size() - ExtensionLength) + "xwi");
    // A bare file name has no parent path, so the current folder is searched.
    const std::filesystem::path folder = derived.has_parent_path() ? derived.parent_path() : ".";
    return FindFileIgnoringCase(TextOf(folder), TextOf(derived.filename()));
}

} // namespace norvik
