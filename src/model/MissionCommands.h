#pragma once

#include "model/MissionModel.h"
#include "model/OutsideChanges.h"
#include "model/SafeFile.h"
#include "model/Settings.h"

#include <string>

namespace norvik {

class MissionDocument;
class Prompts;

// The window title after a mission was read, and after it was saved.
std::string TitleAfterRead(const std::string& path);
std::string TitleAfterSave(const std::string& path);

// Open, Save, Save As and the save offered before a mission is replaced. A read replaces
// the document's mission and history; a save marks the history's saved state.
class MissionCommands {
public:
    MissionCommands(MissionDocument& document, Prompts& prompts);

    // The missions directory: where the dialogs start and "Backup.xwi" is written.
    std::string MissionsDirectory = UndefinedDirectory;
    // Where the open dialog starts: the directory of the last opened file.
    std::string LastDirectory = UndefinedDirectory;
    // Reads the file into the model (the views show it), then writes the backup (which
    // also runs the check). A file that cannot be read is reported and leaves the model as
    // it was.
    bool ReadMission(const std::string& path);
    // ReadMission, and on success the mission takes the file's name.
    bool OpenFile(const std::string& path);
    // The open dialog; a chosen file goes to the history once it has been read.
    bool OpenMissionDialog();
    // The open dialog's work once a file was chosen (a drop chooses it too).
    bool OpenChosenFile(const std::string& path);
    // Offers to save a changed mission, then runs the open dialog.
    bool OpenCommand();
    // True when the mission may be replaced: it was unchanged, saved, or the user declined.
    bool OfferSaveBeforeReplace();

    // Writes the model; with notify shows the byte count and sets the title. A write that
    // fails is reported and keeps the change flags.
    bool SaveMission(const std::string& path, bool notify);
    // Asks first when another program changed the mission's file since it was read or saved.
    bool SaveCommand();
    bool SaveAsCommand();

    // Tells of a change another program made to the mission's file, and reloads it when the
    // user says so; the window calls it whenever it becomes active again.
    void LookForOutsideChange();
    // The mission's file as last read or saved.
    FileWatch Watch;

    // Left empty by the program; the tests put a failure in to show a folder that allows no
    // temporary file.
    WriteFault SaveFault;

private:
    MissionDocument& document_;
    MissionModel& model_;
    Prompts& prompts_;
};

// After a file was written in place: says, the first time of the run only, that its folder
// allows no safe save.
void TellOfInPlaceSave(MissionDocument& document, Prompts& prompts, const std::string& path);

} // namespace norvik
