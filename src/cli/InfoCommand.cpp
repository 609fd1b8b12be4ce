#include "cli/CliCommands.h"
#include "cli/MissionJson.h"
#include "cli/MissionLoading.h"
#include "cli/MissionSummary.h"

#include "model/MissionCheck.h"

namespace norvik {

int InfoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    bool json = false;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (arg == "--json") {
            json = true;
        } else if (arg.starts_with("--")) {
            err << "norvik-cli info: unknown option " << arg << "\n";
            return ExitFailure;
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 1) {
        err << "norvik-cli info: name one mission file (norvik-cli info FILE [--json]).\n";
        return ExitFailure;
    }
    MissionModel model;
    if (!LoadIntoModel(files.front(), model, err))
        return ExitFailure;
    const std::vector<std::string> problems = MissionProblems(model);
    if (json)
        WriteMissionJson(out, model, problems);
    else
        WriteMissionSummary(out, files.front(), model, problems);
    return ExitOk;
}

} // namespace norvik
