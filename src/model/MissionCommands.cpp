/*
 * Carries a mission between its file and the document, with the dialogs and questions on the way.
 * Opening runs from the dialog through OpenChosenFile and OpenFile down to ReadMission, while Save
 * and Save As both end in SaveMission. The callers of ReadMission and SaveMission set the
 * mission's file name and tell Watch, so writing the backup changes neither. The document, its
 * model and the prompts are held by reference and must outlive the commands.
 */
#include "model/MissionCommands.h"

#include "model/FilePaths.h"
#include "model/History.h"
#include "model/MissionCheck.h"
#include "model/MissionDocument.h"
#include "model/MissionFile.h"
#include "model/SafeFile.h"
#include "model/StateFolder.h"
#include "seams/Prompts.h"

#include <filesystem>

namespace norvik {

namespace {

constexpr const char* BackupFileName = "Backup.xwi";

// Only the file name counts, in either letter case and whatever the folder.
bool IsBackupName(const std::string& path) { return SameIgnoringAsciiCase(FileNameOnly(path), "BACKUP.XWI"); }

std::string DirectoryOf(const std::string& path) { return TextOf(PathOf(path).parent_path()); }

} // namespace

void TellOfInPlaceSave(MissionDocument& document, Prompts& prompts, const std::string& path)
{
    if (!document.TellInPlaceSaveOnce())
        return;
    prompts.InfoBox("The folder of " + path +
                    " does not allow a safe save: no new file may be made in it. "
                    "The file was written over the old one itself, with a copy of it kept in " +
                    StateFolder() + " until the new one was checked.");
}

std::string TitleAfterRead(const std::string& path)
{
    return std::string("Norvik ") + ProgramVersion + " - (" + FileNameOnly(path) + ")";
}

std::string TitleAfterSave(const std::string& path)
{
    return std::string(ProgramVersion) + " - (" + FileNameOnly(path) + ") - ";
}

MissionCommands::MissionCommands(MissionDocument& document, Prompts& prompts)
    : document_(document), model_(document.CommandModel()), prompts_(prompts)
{
}

bool MissionCommands::ReadMission(const std::string& path)
{
    MissionRead read = LoadMissionFile(path);
    if (!read.Content) {
        prompts_.ErrorBox(read.Error.Message());
        return false;
    }
    ReplaceMission(model_, std::move(*read.Content));
    model_.WindowTitle = TitleAfterRead(path);
    // The new mission is on screen before the backup's check reports on it.
    document_.Replaced();
    // Reading a backup does not write it over again. A backup write that fails shows its own error
    // but does not undo the read, so its result is not used here.
    if (!IsBackupName(path))
        SaveMission(JoinPath(MissionsDirectory, BackupFileName), false);
    return true;
}

bool MissionCommands::OpenFile(const std::string& path)
{
    if (!ReadMission(path))
        return false;
    // SaveCommand goes to the Save As dialog unless both the flag and the name say that the
    // mission has a file, so the two are set together.
    model_.MissionFileName = path;
    model_.FileKnown = true;
    Watch.Known(path);
    return true;
}

bool MissionCommands::OpenMissionDialog()
{
    const auto path =
        prompts_.OpenFileDialog({"Original X-Wing files|*.xwi", "", LastDirectory, model_.Names.MissionHistory});
    return path && OpenChosenFile(*path);
}

bool MissionCommands::OpenChosenFile(const std::string& path)
{
    if (!FileExists(path)) {
        prompts_.ErrorBox(path + " does not exist!");
        return false;
    }
    if (!OpenFile(path))
        return false;
    AddToHistory(model_.Names.MissionHistory, path);
    LastDirectory = DirectoryOf(path);
    return true;
}

bool MissionCommands::OpenCommand() { return OfferSaveBeforeReplace() && OpenMissionDialog(); }

bool MissionCommands::OfferSaveBeforeReplace()
{
    if (!MissionCountsChanged(model_))
        return true;
    // An answer other than Yes lets the replacing go on without a save. After Yes the save's own
    // result decides, so cancelling the Save As dialog stops the replacing too.
    if (prompts_.AskBox("Save Current File?", AskMode::YesNo) != Answer::Yes)
        return true;
    return SaveCommand();
}

bool MissionCommands::SaveMission(const std::string& path, bool notify)
{
    WriteReport report;
    if (const auto error =
            WriteMissionFile(path, model_.Header, model_.MissionFGs, model_.MissionObjects, &report, SaveFault)) {
        prompts_.ErrorBox(error->Message());
        return false;
    }
    if (report.InPlace)
        TellOfInPlaceSave(document_, prompts_, path);
    if (notify) {
        const std::uint64_t bytes = MissionFileBytes(model_.MissionFGs.size(), model_.MissionObjects.size());
        prompts_.TimedNotice(NoticeMilliseconds, std::to_string(bytes) + " bytes written.");
        model_.WindowTitle = TitleAfterSave(path);
    }
    // Reached only after a good write. The backup write of ReadMission passes here as well, with
    // notify off, so the flags, the saved mark and the check are handled for it just as for a save
    // by the user.
    ClearChangeFlags(model_);
    document_.MarkSaved();
    CheckMission(model_, prompts_);
    return true;
}

bool MissionCommands::SaveCommand()
{
    if (!model_.FileKnown || model_.MissionFileName == UnnamedFile)
        return SaveAsCommand();
    // The question about an outside change comes before the write, and a refusal skips the write
    // through the short circuit. Watch is told only after the write; without that, the program's
    // own save would look like an outside change at the next look.
    if (!MayReplaceOutsideChange(Watch, model_.MissionFileName, prompts_) || !SaveMission(model_.MissionFileName, true))
        return false;
    Watch.Known(model_.MissionFileName);
    return true;
}

bool MissionCommands::SaveAsCommand()
{
    const auto path = prompts_.SaveFileDialog({"X-Wing Mission Files|*.xwi", "xwi", MissionsDirectory, {}});
    if (!path)
        return false;
    // Taken before the write, since afterwards the file exists either way.
    const bool overwrite = FileExists(*path);
    if (overwrite && prompts_.AskBox("Mission file already exists. Overwrite?", AskMode::YesNo) != Answer::Yes)
        return false;
    // The mission takes the new name only once it is written there, so a failed write
    // leaves the next Save aimed at the file that holds the mission.
    if (!SaveMission(*path, true))
        return false;
    // The mission now has a file: Save writes there and the briefing is looked for beside it.
    model_.MissionFileName = *path;
    model_.FileKnown = true;
    Watch.Known(*path);
    if (overwrite)
        AddToHistory(model_.Names.MissionHistory, *path);
    return true;
}

void MissionCommands::LookForOutsideChange()
{
    // A copy, because OpenFile assigns the model's file name during the reload. The lambda holds
    // this local by reference, so the reload has to run before the method returns.
    const std::string path = model_.MissionFileName;
    TellOutsideChange(Watch.Look(path), path, MissionCountsChanged(model_), prompts_,
                      [this, &path] { return OpenFile(path); });
}

} // namespace norvik
