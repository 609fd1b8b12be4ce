/*
 * Prints the contents of one mission, briefing or library file, either as JSON or as a readable
 * summary. InfoCommand checks the arguments and picks a handler by file extension; the handler
 * loads the file, and only then writes to out. Failures end in ExitFailure, with the argument
 * errors going to err.
 */
#include "cli/BriefingCli.h"
#include "cli/CliCommands.h"
#include "cli/LibraryCli.h"
#include "cli/MissionJson.h"
#include "cli/MissionLoading.h"
#include "cli/MissionSummary.h"

#include "model/MissionCheck.h"

namespace norvik {

namespace {

int InfoMission(const std::string& path, bool json, std::ostream& out, std::ostream& err)
{
    MissionModel model;
    if (!LoadIntoModel(path, model, err))
        return ExitFailure;
    // Problems found in a mission are part of the report and do not change the exit code, which
    // stays ExitOk once the file loads.
    const std::vector<std::string> problems = MissionProblems(model);
    if (json)
        WriteMissionJson(out, model, problems);
    else
        WriteMissionSummary(out, path, model, problems);
    return ExitOk;
}

int InfoLibrary(const std::string& path, bool json, std::ostream& out, std::ostream& err)
{
    std::vector<FlightGroup> entries;
    if (!LoadLibraryEntries(path, entries, err))
        return ExitFailure;
    if (json)
        WriteLibraryJson(out, entries);
    else
        WriteLibrarySummary(out, path, entries);
    return ExitOk;
}

int InfoBriefing(const std::string& path, bool json, std::ostream& out, std::ostream& err)
{
    BriefingContent content;
    if (!LoadBriefing(path, content, err))
        return ExitFailure;
    if (json)
        WriteBriefingJson(out, content);
    else
        WriteBriefingSummary(out, path, content);
    return ExitOk;
}

} // namespace

int InfoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    bool json = false;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (arg == "--json") {
            // The option may stand before or after the file, and giving it twice changes nothing.
            json = true;
        } else if (arg.starts_with("--")) {
            err << "norvik-cli info: unknown option " << arg << "\n";
            return ExitFailure;
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 1) {
        err << "norvik-cli info: name one mission, briefing or library file (norvik-cli info FILE [--json]).\n";
        return ExitFailure;
    }
    const std::string& path = files.front();
    const std::string extension = LowerExtension(path);
    if (extension == LibraryExtension)
        return InfoLibrary(path, json, out, err);
    if (extension == BriefingExtension)
        return InfoBriefing(path, json, out, err);
    // Any other extension, or none, is tried as a mission, so an unsuitable file is turned down by
    // LoadIntoModel.
    return InfoMission(path, json, out, err);
}

} // namespace norvik
