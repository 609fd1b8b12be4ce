#pragma once

#include "model/OutsideChanges.h"

#include <string>

namespace norvik {

class BriefingDocument;
struct RecoveryCopy;
class MissionDocument;
class Prompts;

// "Briefing Editor   -   [NAME]" with the file name without its folder.
std::string BriefingCaption(const std::string& path);

// The file commands of the briefing window: the briefing of the open mission, Load, Save,
// Save As, New and the question on closing. A save offered before the briefing is replaced
// or the window closes that does not happen (dialog cancelled, write failed) stops the
// command, so no change is lost without the user's word.
class BriefingFileCommands {
public:
    // The mission gives the new briefings and keeps the briefing history; the missions
    // directory is where the save dialog starts.
    BriefingFileCommands(BriefingDocument& document, MissionDocument& mission, Prompts& prompts,
                         std::string missionsDirectory);

    // The briefing beside the mission's file, or a new one with a notice when there is none
    // (or it cannot be read, after saying why).
    void OpenForMission();
    // The recovered copy of a briefing in place of the mission's (see RecoverBriefing); a copy
    // that is no briefing is reported and the mission's briefing opens.
    void OpenRecovered(const RecoveryCopy& copy);
    // "Load Briefing file"; true when a briefing was read.
    bool Load();
    // Load with the file already chosen (a drop).
    bool LoadFrom(const std::string& path);
    // A briefing chosen from the recent list loads as Load would; one that is gone leaves
    // the history.
    bool LoadRecent(const std::string& path);
    // "Save Briefing": Save As for a briefing never saved; true when written. Asks first when
    // another program changed the file since it was read or saved.
    bool Save();
    // "Save As "; true when written.
    bool SaveAs();
    // "New Briefing file"; true when the new briefing was made.
    bool New();
    // Closing the window: true when it may close.
    bool MayClose();
    // Tells of a change another program made to the briefing's file, and reloads it when the
    // user says so; the window calls it whenever it becomes active again.
    void LookForOutsideChange();
    // The briefing's file as last read or saved.
    const FileWatch& Watch() const { return watch_; }

private:
    // Yes saves (false when that save did not happen), No goes on, Cancel stops.
    bool OfferSave(const char* question, bool withCancel);
    bool ReadChosen(const std::string& path);
    bool ReadFile(const std::string& path);
    bool Write(const std::string& path);

    BriefingDocument& document_;
    MissionDocument& mission_;
    Prompts& prompts_;
    std::string missionsDirectory_;
    FileWatch watch_;
};

} // namespace norvik
