/*
 * Carries out the briefing window's file commands by moving briefings between disk, the document
 * and the user's prompts. Loads and recent picks first pass through OfferSave and end in ReadFile,
 * while saves end in Write. ReadFile and Write both report failures themselves and tell watch_
 * about the file only after success, so that LookForOutsideChange compares against what this
 * window last read or wrote. A false result means the command stopped, and callers chain on it
 * with short-circuit tests, so the order of the operands matters.
 */
#include "briefing/BriefingFileCommands.h"

#include "briefing/BriefingDocument.h"
#include "briefing/BriefingFile.h"
#include "briefing/BriefingRecovery.h"
#include "briefing/NewBriefing.h"
#include "model/MissionCommands.h"
#include "model/MissionDocument.h"
#include "model/MissionModel.h"
#include "model/RecentFiles.h"
#include "model/SafeFile.h"
#include "seams/Prompts.h"

#include <utility>

namespace norvik {

namespace {
constexpr int NewBriefingNoticeMilliseconds = 1000;
} // namespace

std::string BriefingCaption(const std::string& path) { return "Briefing Editor   -   [" + FileNameOnly(path) + "]"; }

BriefingFileCommands::BriefingFileCommands(BriefingDocument& document, MissionDocument& mission, Prompts& prompts,
                                           std::string missionsDirectory)
    : document_(document), mission_(mission), prompts_(prompts), missionsDirectory_(std::move(missionsDirectory))
{
}

void BriefingFileCommands::OpenForMission()
{
    const MissionModel& mission = mission_.Model();
    const std::string found = mission.FileKnown ? FindBriefingFile(mission.MissionFileName) : std::string();
    // A file that is found but fails to read has already shown its error box in ReadFile, and
    // control then falls through to a new briefing, so the window is not left without one.
    if (!found.empty() && ReadFile(found))
        return;
    NewBriefing(document_, mission);
    prompts_.TimedNotice(NewBriefingNoticeMilliseconds, "No matching .brf file found. Making new briefing...");
}

void BriefingFileCommands::OpenRecovered(const RecoveryCopy& copy)
{
    // A refusal ends in OpenForMission, which replaces whatever the document holds with the
    // mission's briefing or a new one.
    if (const std::optional<std::string> refusal = RecoverBriefing(document_, copy)) {
        prompts_.ErrorBox("The recovered briefing cannot be opened: " + *refusal);
        OpenForMission();
        return;
    }
    // The copy's path may name a file no longer on disk, and then there is nothing for the watch
    // to compare with.
    if (FileExists(copy.FilePath))
        watch_.Known(copy.FilePath);
}

bool BriefingFileCommands::ReadFile(const std::string& path)
{
    if (const std::optional<FileError> error = document_.Read(path)) {
        prompts_.ErrorBox(error->Message());
        return false;
    }
    // Reached only after a successful read, so an unreadable file enters neither the history nor
    // the watch.
    mission_.AddBriefingToHistory(path);
    watch_.Known(path);
    return true;
}

bool BriefingFileCommands::OfferSave(const char* question, bool withCancel)
{
    if (!document_.Changed())
        return true;
    // Without Cancel the user can only save or discard, yet the command still stops if the chosen
    // save fails or its dialog is cancelled.
    switch (prompts_.AskBox(question, withCancel ? AskMode::YesNoCancel : AskMode::YesNo)) {
    case Answer::Yes:
        return Save();
    case Answer::No:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

bool BriefingFileCommands::Load()
{
    if (!OfferSave("Current Briefing has been changed. Save it?", false))
        return false;
    const std::optional<std::string> path = prompts_.OpenFileDialog(
        {"X-Wing Briefing files|*.brf", "", missionsDirectory_, mission_.Model().Names.BriefingHistory});
    return path && ReadChosen(*path);
}

bool BriefingFileCommands::LoadFrom(const std::string& path)
{
    return OfferSave("Current Briefing has been changed. Save it?", false) && ReadChosen(path);
}

bool BriefingFileCommands::ReadChosen(const std::string& path)
{
    // Tested before the read so that a missing file gets its own message and the current briefing
    // stays as it is.
    if (!FileExists(path)) {
        prompts_.ErrorBox(path + " does not exist!");
        return false;
    }
    return ReadFile(path);
}

bool BriefingFileCommands::LoadRecent(const std::string& path)
{
    // The three steps run left to right: a stopped save leaves the history untouched, and an entry
    // whose file is gone is never read.
    return OfferSave("Current Briefing has been changed. Save it?", false) &&
           TakeOffIfGone(mission_.CommandModel().Names.BriefingHistory, path, prompts_) && ReadFile(path);
}

bool BriefingFileCommands::Write(const std::string& path)
{
    // The paths are compared as exact text, so another spelling of the same file goes through
    // SaveAs.
    const BriefingSaved saved = path == document_.Name() ? document_.Save() : document_.SaveAs(path);
    if (saved.Error) {
        prompts_.ErrorBox(saved.Error->Message());
        return false;
    }
    if (saved.InPlace)
        TellOfInPlaceSave(mission_, prompts_, path);
    // Without this, the next LookForOutsideChange could take the window's own write for another
    // program's.
    watch_.Known(path);
    prompts_.TimedNotice(NoticeMilliseconds, std::to_string(saved.BytesWritten) + " bytes written.");
    return true;
}

bool BriefingFileCommands::Save()
{
    if (document_.Name() == UnnamedBriefing)
        return SaveAs();
    // The question about an outside change comes first, because Write replaces the file without
    // asking.
    return MayReplaceOutsideChange(watch_, document_.Name(), prompts_) && Write(document_.Name());
}

bool BriefingFileCommands::SaveAs()
{
    // A briefing not yet saved is proposed under the name it is looked for beside the mission.
    std::string proposed = document_.Name();
    if (proposed == UnnamedBriefing)
        proposed = DerivedBriefingName(mission_.Model().MissionFileName);
    // The derived name is again the unnamed one when the mission has no file, and the dialog then
    // opens with no proposal.
    if (proposed == UnnamedBriefing)
        proposed.clear();
    const std::optional<std::string> path =
        prompts_.SaveFileDialog({"X-Wing Briefing Files|*.brf", "brf", missionsDirectory_, {}, proposed});
    if (!path)
        return false;
    // Looked up before Write, since afterwards the file exists in either case and the test for the
    // history below would always hold.
    const bool overwrite = FileExists(*path);
    if (overwrite && prompts_.AskBox("Briefing file already exists. Overwrite?", AskMode::YesNo) != Answer::Yes)
        return false;
    if (!Write(*path))
        return false;
    if (overwrite)
        mission_.AddBriefingToHistory(*path);
    return true;
}

bool BriefingFileCommands::New()
{
    if (!OfferSave("Current Briefing has been changed. Save it?", true))
        return false;
    NewBriefing(document_, mission_.Model());
    return true;
}

bool BriefingFileCommands::MayClose() { return OfferSave("The Briefing has been changed. Save it?", true); }

void BriefingFileCommands::LookForOutsideChange()
{
    // A copy, because the callback keeps a reference to it while ReadFile may give the document
    // new contents.
    const std::string path = document_.Name();
    TellOutsideChange(watch_.Look(path), path, document_.Changed(), prompts_, [this, &path] { return ReadFile(path); });
}

} // namespace norvik
