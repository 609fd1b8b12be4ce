/*
 * Carries a mission from the model to a game command that is ready to start, and gives the slot
 * its own files back afterwards. PrepareFlight makes its checks first and borrows the slot last;
 * RecordGameStarted then adds the game's process to the journal, and EndFlight puts the slot back.
 * The journal in the flight folder links these steps across runs: when one is left over,
 * RepairSlotAfterDeadFlight or the next PrepareFlight deals with it before anything else is
 * borrowed.
 */
#include "flight/FlightSteps.h"

#include "briefing/BriefingFile.h"
#include "briefing/NewBriefing.h"
#include "flight/GameProcessCheck.h"
#include "flight/SlotKeeping.h"
#include "model/FilePaths.h"
#include "model/MissionCheck.h"
#include "model/MissionFile.h"
#include "model/MissionModel.h"
#include "model/SafeFile.h"
#include "model/Settings.h"
#include "seams/Prompts.h"

#include <filesystem>

namespace norvik {

namespace {

constexpr const char* ChooseOnGamePage = " Choose it on the Game page of Preferences.";

// Gives the message to show, or nothing when the folder can be used. The error code keeps
// is_directory from throwing, so a folder that cannot be examined is reported as one that does not
// exist.
std::optional<std::string> GameFolderProblem(const std::string& folder)
{
    std::error_code status;
    if (folder.empty() || folder == UndefinedDirectory)
        return std::string("No game folder is set, so the mission cannot be flown.") + ChooseOnGamePage;
    if (!std::filesystem::is_directory(PathOf(folder), status))
        return "The game folder " + folder + " does not exist, so the mission cannot be flown." + ChooseOnGamePage;
    return std::nullopt;
}

// The empty name is tested first, because the path built from it would name no real slot. The
// mission file must already be there: a flight borrows an existing slot and does not make a new
// one.
std::optional<std::string> SlotProblem(const Settings& settings, const SlotPaths& slot)
{
    std::error_code status;
    if (settings.FlySlot.empty())
        return std::string("No mission slot is chosen, so the mission cannot be flown.") + ChooseOnGamePage;
    if (!std::filesystem::is_regular_file(PathOf(slot.Mission), status))
        return "The mission slot " + slot.Mission + " is not in the game folder." + ChooseOnGamePage;
    return std::nullopt;
}

// Holds either a command and an empty Problem, or no command and the text to show for it.
struct CommandChoice {
    std::optional<GameCommand> Command;
    std::string Problem;
};

// Picks the command without starting anything. The user's own command line is handled first and
// returns early, so the tests for DOSBox, for a quote in the folder's name and for the game's
// executable apply only to the DOSBox way.
CommandChoice ChooseCommand(const Settings& settings, const SlotPaths& slot)
{
    if (settings.FlyLaunch == GameLaunch::OwnCommand) {
        std::optional<GameCommand> command = CustomGameCommand(settings.FlyCommand, slot.Mission, settings.XW);
        if (!command)
            return {std::nullopt,
                    "The game's command line names no program or leaves a quote open." + std::string(ChooseOnGamePage)};
        if (FindProgram(command->Program).empty())
            return {std::nullopt, "The game did not start: " + command->Program + " cannot be found or run."};
        return {command, {}};
    }
    if (FindProgram(DosBoxProgram).empty())
        return {std::nullopt, std::string("DOSBox is not installed, so the game cannot be started. Install the "
                                          "package \"") +
                                  DosBoxPackage + "\" (apt-get install " + DosBoxPackage +
                                  "), or give your own command line on the Game page of Preferences."};
    // DOSBox reads its commands with a parser of its own, which cannot quote a quote.
    if (settings.XW.find('"') != std::string::npos)
        return {std::nullopt, "The game folder " + settings.XW +
                                  " has a double quote in its name, which DOSBox cannot mount. Rename the folder, "
                                  "or give your own command line on the Game page of Preferences."};
    const std::string executable = FindDosGameExecutable(settings.XW);
    if (executable.empty())
        return {std::nullopt, "The game folder " + settings.XW +
                                  " holds no XWING.EXE, so DOSBox has no game to start." + ChooseOnGamePage};
    return {DosBoxCommand(settings.XW, executable), {}};
}

// The briefing beside the mission's file as it is on disk, else a new one for the mission.
std::optional<std::vector<std::uint8_t>> FlightBriefing(const MissionModel& model, Prompts& prompts)
{
    if (model.FileKnown)
        if (const std::string path = FindBriefingFile(model.MissionFileName); !path.empty()) {
            // The limit is 16 * 1,048,576 = 16,777,216 bytes. Fewer bytes read than the file holds
            // means it was cut off, and half a briefing must not be flown. Such a file stops the
            // flight; it is not replaced by a new briefing, which would hide the trouble.
            FileBytes file = ReadFileStart(path, 16u << 20);
            if (!file.Error && file.FileSize == file.Bytes.size())
                return std::move(file.Bytes);
            prompts.ErrorBox(file.Error ? file.Error->Message() : path + ": the briefing is too large.");
            return std::nullopt;
        }
    // Reached when the model has no known file or no briefing was found for it.
    return EncodeBriefing(NewBriefingContent(model));
}

// True when the slot is free: no earlier flight, or one whose slot is now back.
bool SlotFree(const std::string& flightFolder, Prompts& prompts)
{
    const JournalRead read = ReadJournal(flightFolder);
    if (!read.Present)
        return true;
    // This test comes before PutSlotBack, which would otherwise change the slot's files while the
    // game is using them. A journal that cannot be parsed names no process, so it goes straight on
    // to PutSlotBack.
    if (read.Journal && GameStillRuns(read.Journal->Game)) {
        prompts.ErrorBox("The game of an earlier flight still runs. The slot is put back once it has ended; "
                         "fly again then.");
        return false;
    }
    if (const auto error = PutSlotBack(flightFolder)) {
        prompts.ErrorBox(*error);
        return false;
    }
    return true;
}

} // namespace

// Each failure shows its own message and ends with no value, so the caller has nothing to add. The
// order goes from settings to mission to slot: the later steps change files, and a flight that is
// bound to fail should not get that far.
std::optional<ReadyFlight> PrepareFlight(const MissionModel& model, const Settings& settings,
                                         const std::string& flightFolder, Prompts& prompts)
{
    if (const auto problem = GameFolderProblem(settings.XW)) {
        prompts.ErrorBox(*problem);
        return std::nullopt;
    }
    const SlotPaths slot = SlotFiles(settings.XW, settings.FlySlot);
    if (const auto problem = SlotProblem(settings, slot)) {
        prompts.ErrorBox(*problem);
        return std::nullopt;
    }
    // Chosen before the slot is borrowed, so a missing program is found while there is nothing to
    // undo.
    CommandChoice choice = ChooseCommand(settings, slot);
    if (!choice.Command) {
        prompts.ErrorBox(choice.Problem);
        return std::nullopt;
    }
    if (!MissionProblems(model).empty()) {
        CheckMission(model, prompts);
        prompts.ErrorBox("The mission is not flown while the check reports errors.");
        return std::nullopt;
    }
    // An earlier flight's files must be back first; otherwise BorrowSlot would take that flight's
    // mission for the game's own and keep a copy of it.
    if (!SlotFree(flightFolder, prompts))
        return std::nullopt;
    // Both files are complete in memory before the slot is touched. When the briefing is missing,
    // FlightBriefing has already shown why, so the return below is silent.
    FlightFiles files{EncodeMission(model.Header, model.MissionFGs, model.MissionObjects),
                      FlightBriefing(model, prompts)};
    if (!files.Briefing)
        return std::nullopt;
    if (const auto error = BorrowSlot(flightFolder, slot, files)) {
        prompts.ErrorBox(*error);
        return std::nullopt;
    }
    return ReadyFlight{std::move(*choice.Command), settings.XW, slot};
}

// Replaces only the process in the journal and keeps the file records. Until this is done the
// journal holds what BorrowSlot left there, so a later run could not recognise this game by its
// process. Without a readable journal there is nothing to update.
void RecordGameStarted(const std::string& flightFolder, const GameProcessId& game)
{
    JournalRead read = ReadJournal(flightFolder);
    if (!read.Journal)
        return;
    read.Journal->Game = game;
    // The journal stays as it was when this fails: a later run then puts the slot back at
    // once, which is what it would do after the game anyway.
    WriteJournal(flightFolder, *read.Journal);
}

// The slot is put back before any box opens, so the files do not wait for the user to answer. When
// both the start and the putting back failed, one box shows both texts, the start error first.
void EndFlight(const std::string& flightFolder, Prompts& prompts, const std::optional<std::string>& startError)
{
    const std::optional<std::string> error = PutSlotBack(flightFolder);
    if (startError)
        prompts.ErrorBox("The game did not start: " + *startError + (error ? "\n" + *error : std::string()));
    else if (error)
        prompts.ErrorBox(*error);
}

// Returns None without a message when no journal is left. In the other cases the user gets one
// box, and the result tells the caller whether the slot still holds the flight's files.
EarlierFlight RepairSlotAfterDeadFlight(Prompts& prompts, const std::string& flightFolder)
{
    const JournalRead read = ReadJournal(flightFolder);
    if (!read.Present)
        return EarlierFlight::None;
    if (read.Journal && GameStillRuns(read.Journal->Game)) {
        prompts.WarningBox("The game of a flight from Norvik's last run still runs. The game's own files are put "
                           "back once it has ended, when Norvik next starts or flies a mission.");
        return EarlierFlight::GameStillRuns;
    }
    // On failure the result is NotPutBack, and the list of restored files below is not shown.
    if (const auto error = PutSlotBack(flightFolder)) {
        prompts.ErrorBox(*error);
        return EarlierFlight::NotPutBack;
    }
    std::string files;
    for (const SlotFileRecord& file : read.Journal->Files)
        files += "\n" + file.Path;
    prompts.InfoBox("Norvik ended during a flight in its last run. The game's own files are back in the slot:" + files);
    return EarlierFlight::PutBack;
}

} // namespace norvik
