/*
 * Checks the named mission and briefing files and prints the findings as lines or as JSON.
 * LintCommand sorts the paths by extension into one LintRun, which loads and lints each file at
 * once and gathers the results in the order they arise. Printing comes after the last file, and
 * the exit status is derived from the gathered findings and a failure flag. A set of path keys
 * shared by both kinds keeps a file from being reported twice.
 */
#include "cli/BriefingCli.h"
#include "cli/CliCommands.h"
#include "cli/JsonWriter.h"
#include "cli/MissionLoading.h"

#include "lint/LintFiles.h"
#include "lint/MissionLint.h"
#include "model/FilePaths.h"
#include "model/Latin1.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace norvik {

namespace {

constexpr const char* MissionExtension = ".xwi";

// The result of one file that could be read; an empty Findings means that nothing was found, and
// the JSON still lists the file.
struct FileFindings {
    std::string Path;
    const char* Kind;
    std::vector<LintFinding> Findings;
};

// A file named twice, or a briefing named beside its mission, is linted once.
std::string SameFileKey(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(PathOf(path), error);
    // When the path cannot be resolved, its own spelling serves as the key, so two spellings of
    // such a file count as two files.
    return error ? path : TextOf(canonical);
}

class LintRun {
public:
    explicit LintRun(std::ostream& err) : err_(err) { }

    void Mission(const std::string& path)
    {
        // The key is entered before loading, so a mission that fails to load is not tried or
        // reported again when named twice.
        if (!done_.insert(SameFileKey(path)).second)
            return;
        MissionModel model;
        if (!LoadIntoModel(path, model, err_)) {
            failed_ = true;
            return;
        }
        // The lint calls below receive only the model, and loading does not put the path into it.
        model.MissionFileName = path;
        results_.push_back({path, "mission", LintMission(model)});
        // Taken right after the mission's own result, so the briefing follows its mission in the
        // output.
        if (std::optional<BriefingFileLint> briefing = LintBriefingBeside(model))
            Take(std::move(*briefing));
    }

    void Briefing(const std::string& path)
    {
        // Only looks the key up. Take enters it; entering it here would make Take drop the result
        // as a duplicate.
        if (done_.count(SameFileKey(path)) != 0)
            return;
        const std::string missionPath = FindMissionFile(path);
        MissionModel model;
        // The mission is loaded only as context for the briefing. It is neither linted nor marked
        // as done, so naming it later still lints it.
        const bool withMission = !missionPath.empty() && LoadIntoModel(missionPath, model, err_);
        if (!missionPath.empty() && !withMission)
            failed_ = true;
        // A mission that was found but does not load sets the failure flag, yet the briefing is
        // still linted, without it.
        Take(LintBriefingFile(path, withMission ? &model : nullptr));
    }

    void Unknown(const std::string& path)
    {
        err_ << path << ": is neither a mission (.xwi) nor a briefing (.brf).\n";
        failed_ = true;
    }

    // Failure outranks findings: one unreadable file beside another with three problems gives
    // ExitFailure, not ExitProblems.
    int Status() const
    {
        if (failed_)
            return ExitFailure;
        const bool any = std::any_of(results_.begin(), results_.end(),
                                     [](const FileFindings& file) { return !file.Findings.empty(); });
        return any ? ExitProblems : ExitOk;
    }

    void PrintLines(std::ostream& out) const
    {
        for (const FileFindings& file : results_)
            for (const LintFinding& finding : file.Findings)
                out << file.Path << ": " << Latin1ToUtf8(FindingLine(finding)) << '\n';
    }

    void PrintJson(std::ostream& out) const
    {
        JsonWriter json(out);
        json.BeginObject();
        json.Key("files");
        json.BeginArray();
        for (const FileFindings& file : results_) {
            json.BeginObject();
            json.Member("file", file.Path);
            json.Member("kind", file.Kind);
            json.Key("problems");
            json.BeginArray();
            for (const LintFinding& finding : file.Findings) {
                json.BeginObject();
                json.Member("subject", SubjectName(finding.Subject));
                json.Member("index", finding.Index);
                // The member is left out for other subjects, so a reader of the JSON must treat it
                // as optional.
                if (finding.Subject == LintSubject::Instruction)
                    json.Member("instruction", finding.Instruction);
                json.Member("where", Latin1ToUtf8(finding.Where));
                json.Member("message", Latin1ToUtf8(finding.Message));
                json.EndObject();
            }
            json.EndArray();
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
        out << '\n';
    }

private:
    void Take(BriefingFileLint lint)
    {
        // Covers a briefing named before its mission: the mission then brings the same file again,
        // and the second result is dropped.
        if (!done_.insert(SameFileKey(lint.Path)).second)
            return;
        if (lint.Error) {
            err_ << *lint.Error << '\n';
            failed_ = true;
            return;
        }
        results_.push_back({lint.Path, "briefing", std::move(lint.Findings)});
    }

    std::ostream& err_;
    std::vector<FileFindings> results_;
    std::set<std::string> done_;
    bool failed_ = false;
};

} // namespace

int LintCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // The switch may stand anywhere among the arguments; whatever is left counts as a path.
    const bool asJson = std::find(args.begin(), args.end(), "--json") != args.end();
    std::vector<std::string> files;
    std::copy_if(args.begin(), args.end(), std::back_inserter(files),
                 [](const std::string& arg) { return arg != "--json"; });
    if (files.empty()) {
        err << "norvik-cli lint: name at least one mission or briefing file.\n";
        return ExitFailure;
    }
    LintRun run(err);
    for (const std::string& path : files) {
        const std::string extension = LowerExtension(path);
        if (extension == MissionExtension)
            run.Mission(path);
        else if (extension == BriefingExtension)
            run.Briefing(path);
        else
            run.Unknown(path);
    }
    if (asJson)
        run.PrintJson(out);
    else
        run.PrintLines(out);
    // Findings are printed even if some file failed, so the output can be partial when the status
    // is ExitFailure.
    return run.Status();
}

} // namespace norvik
