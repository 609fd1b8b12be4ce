/*
 * Tells file kinds apart by extension and decides from them what a drop of files does.
 * PlanMissionDrop only sorts the paths, without asking or opening anything; OpenMissionDrop then
 * acts on that plan through the commands and prompts it is given. The contents of a file are not
 * looked at here.
 */
#include "app/FileKinds.h"

#include "model/FilePaths.h"
#include "model/MissionCommands.h"
#include "seams/Prompts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

namespace norvik {

namespace {

struct ExtensionKind {
    const char* Extension;
    FileKind Kind;
};

constexpr ExtensionKind ExtensionKinds[] = {
    {".xwi", FileKind::Mission},
    {".brf", FileKind::Briefing},
    {".xfg", FileKind::Library},
};

std::string LowerCase(std::string text)
{
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

FileKind KindOfFile(const std::string& path)
{
    const std::string extension = LowerCase(TextOf(PathOf(path).extension()));
    for (const auto& entry : ExtensionKinds)
        if (extension == entry.Extension)
            return entry.Kind;
    return FileKind::Other;
}

MissionDrop PlanMissionDrop(const std::vector<std::string>& paths)
{
    MissionDrop drop;
    for (const std::string& path : paths) {
        // Dropping a.brf, b.xwi and c.xwi gives b.xwi as the mission and leaves a.brf and c.xwi,
        // in that order.
        if (!drop.Mission && KindOfFile(path) == FileKind::Mission)
            drop.Mission = path;
        else
            drop.NotOpened.push_back(path);
    }
    // With no mission in the drop nothing is opened, so there are no leftovers to name beside an
    // opened one.
    if (!drop.Mission)
        drop.NotOpened.clear();
    return drop;
}

bool OpenMissionDrop(MissionCommands& commands, Prompts& prompts, const std::vector<std::string>& paths)
{
    const MissionDrop drop = PlanMissionDrop(paths);
    // The order matters: the save question comes up only when there is a mission to open, and a
    // refusal there stops before the open document is replaced.
    if (!drop.Mission || !commands.OfferSaveBeforeReplace() || !commands.OpenChosenFile(*drop.Mission))
        return false;
    if (!drop.NotOpened.empty())
        prompts.InfoBox(NotOpenedMessage(drop.NotOpened));
    return true;
}

std::optional<std::string> FirstOfKind(const std::vector<std::string>& paths, FileKind kind)
{
    const auto found =
        std::find_if(paths.begin(), paths.end(), [kind](const std::string& path) { return KindOfFile(path) == kind; });
    if (found == paths.end())
        return std::nullopt;
    return *found;
}

std::string NotOpenedMessage(const std::vector<std::string>& paths)
{
    std::string text = "Only the first mission dropped was opened. Not opened:";
    for (const std::string& path : paths)
        text += "\n" + path;
    return text;
}

} // namespace norvik
