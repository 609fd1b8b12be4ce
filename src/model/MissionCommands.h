#pragma once

#include "model/MissionModel.h"

#include <functional>
#include <string>

namespace norvik {

class Prompts;

inline constexpr const char* UndefinedDirectory = "Undefined";

// The window title after a mission was read, and after it was saved.
std::string TitleAfterRead(const std::string& path);
std::string TitleAfterSave(const std::string& path);

// Open, Save, Save As and the save offered before a mission is replaced. The main window
// runs these and then refreshes its controls from the model.
class MissionCommands {
public:
    MissionCommands(MissionModel& model, Prompts& prompts);

    // The missions directory: where the dialogs start and "Backup.xwi" is written.
    std::string MissionsDirectory = UndefinedDirectory;
    // Where the open dialog starts: the directory of the last opened file.
    std::string LastDirectory = UndefinedDirectory;
    // Called when a read has replaced the mission, before the backup and its check: the
    // window shows the new mission there.
    std::function<void()> MissionShown;

    // Reads the file into the model, then writes the backup (which also runs the check).
    // A file that cannot be read is reported and leaves the model as it was.
    bool ReadMission(const std::string& path);
    // ReadMission, and on success the mission takes the file's name.
    bool OpenFile(const std::string& path);
    // The open dialog; a chosen file goes to the history once it has been read.
    bool OpenMissionDialog();
    // Offers to save a changed mission, then runs the open dialog.
    bool OpenCommand();
    // True when the mission may be replaced: it was unchanged, saved, or the user declined.
    bool OfferSaveBeforeReplace();

    // Writes the model; with notify shows the byte count and sets the title. A write that
    // fails is reported and keeps the change flags.
    bool SaveMission(const std::string& path, bool notify);
    bool SaveCommand();
    bool SaveAsCommand();

private:
    MissionModel& model_;
    Prompts& prompts_;
};

} // namespace norvik
