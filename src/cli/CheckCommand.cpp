/*
 * Runs the mission check over each named file in turn: briefings are refused by extension, the
 * rest are loaded and their problems printed. A file that fails doesn't stop the ones after it.
 */
#include "cli/BriefingCli.h"
#include "cli/CliCommands.h"
#include "cli/MissionLoading.h"

#include "model/MissionCheck.h"

#include <algorithm>

namespace norvik {

int CheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty()) {
        err << "norvik-cli check: name at least one mission file.\n";
        return ExitFailure;
    }
    int status = ExitOk;
    for (const std::string& path : args) {
        if (LowerExtension(path) == BriefingExtension) {
            err << path << ": is a briefing file; the check is for missions (.xwi). See norvik-cli info " << path
                << ".\n";
            status = ExitFailure;
            continue;
        }
        MissionModel model;
        if (!LoadIntoModel(path, model, err)) {
            status = ExitFailure;
            continue;
        }
        const std::vector<std::string> problems = MissionProblems(model);
        if (problems.empty())
            out << path << ": Seems Ok.\n";
        for (const std::string& problem : problems)
            out << path << ": " << problem << '\n';
        // The maximum keeps an earlier failure: after an unreadable file (2), one with problems
        // (1) leaves the status at 2.
        if (!problems.empty())
            status = std::max(status, ExitProblems);
    }
    return status;
}

} // namespace norvik
