/*
 * Runs whole flights against a fake game folder: PrepareFlight puts the mission and its briefing
 * into the game's slot, and EndFlight or RepairSlotAfterDeadFlight brings the game's own files
 * back. A journal in the flight folder links these steps, and its absence shows that no flight is
 * left open. Each test starts from a Flight that would succeed, changes what it is about, and then
 * looks at the slot's bytes and the recorded prompts. No game is started by these steps; a
 * sleeping process stands in where one has to be running.
 */
#include "flight/FlightSteps.h"
#include "EnvironmentVariables.h"
#include "FlightFixture.h"
#include "RecordingPrompts.h"
#include "briefing/BriefingFile.h"
#include "briefing/NewBriefing.h"
#include "flight/GameProcessCheck.h"
#include "model/FilePaths.h"
#include "model/MissionFile.h"
#include "model/MissionModel.h"
#include "model/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace norvik {
namespace {

using testing::FakeGameFolder;
using testing::RunningGame;

// PATH while it lives: a folder of the test's own, with a stand-in for DOSBox or without.
class ScopedPath {
public:
    // The test's bin folder is the whole of PATH, so a DOSBox or wine installed on the machine
    // cannot change a result.
    ScopedPath(const TempDirectory& root, bool withDosBox) : path_("PATH", root.File("bin"))
    {
        std::filesystem::create_directories(PathOf(root.File("bin")));
        if (withDosBox)
            testing::WriteProgram(root, "bin/dosbox");
    }

private:
    testing::ScopedEnvironment path_;
};

// A mission the check passes: one X-Wing group with the player in it.
MissionModel FlyableMission()
{
    MissionModel model;
    FlightGroup player;
    player.Name.assign("Red");
    player.ShipType = 1;
    player.FGSize = 2;
    player.PlrPos = 1;
    // The second group stays at its defaults, so tests can turn it into a second player group.
    model.MissionFGs = {player, FlightGroup{}};
    return model;
}

// The member order matters: path is built from game.root, so game has to come first. Destruction
// runs the other way, so PATH is released before the folder it points into is gone.
struct Flight {
    FakeGameFolder game;
    ScopedPath path{game.root, true};
    MissionModel model = FlyableMission();
    Settings settings;
    RecordingPrompts prompts;

    Flight()
    {
        settings.XW = game.Folder;
        settings.FlySlot = "MISSION/B1M1FY.XWI";
    }
    std::optional<ReadyFlight> Prepare() { return PrepareFlight(model, settings, game.FlightFolder, prompts); }
    // Encodes the model as it is at the time of the call, so a test has to compare before it
    // changes the model again.
    std::string MissionBytes() const
    {
        const auto bytes = EncodeMission(model.Header, model.MissionFGs, model.MissionObjects);
        return {bytes.begin(), bytes.end()};
    }
    // Untouched means both slot files hold the game's own bytes and no journal is present. It
    // holds for a refused flight as well as for one that was ended and put back.
    void ExpectSlotUntouched() const
    {
        EXPECT_EQ(game.Read("B1M1FY.XWI"), game.OwnMission);
        EXPECT_EQ(game.Read("B1M1FY.BRF"), game.OwnBriefing);
        EXPECT_FALSE(ReadJournal(game.FlightFolder).Present);
    }
};

TEST(FlightSteps, EachMissingPieceRefusesTheFlightWithItsOwnMessage)
{
    struct Case {
        const char* What;
        // Applied to a complete Flight before Prepare, so each row breaks one thing and the
        // refusal can be put down to it.
        void (*Change)(Flight&);
        std::string Message;
    };
    const Case cases[] = {
        {"no game folder", [](Flight& f) { f.settings.XW = UndefinedDirectory; }, "No game folder is set"},
        {"a game folder that is gone", [](Flight& f) { f.settings.XW = f.game.root.File("gone"); }, "does not exist"},
        {"no slot", [](Flight& f) { f.settings.FlySlot.clear(); }, "No mission slot is chosen"},
        {"a slot that is gone", [](Flight& f) { f.settings.FlySlot = "MISSION/B9M9.XWI"; },
         "is not in the game folder"},
        {"no DOSBox",
         [](Flight& f) { std::filesystem::remove(PathOf(f.game.root.File(testing::ProgramName("bin/dosbox")))); },
         "DOSBox is not installed, so the game cannot be started. Install the package \"dosbox\""},
        {"no game executable", [](Flight& f) { std::filesystem::remove(PathOf(f.game.Folder + "/XWING.EXE")); },
         "holds no XWING.EXE"},
        {"an empty own command", [](Flight& f) { f.settings.FlyLaunch = GameLaunch::OwnCommand; },
         "The game's command line names no program"},
        {"an own program that is not there",
         [](Flight& f) {
             f.settings.FlyLaunch = GameLaunch::OwnCommand;
             // The bin folder holds no wine, so the search fails on the command's first word and
             // the message names that word, not the whole line.
             f.settings.FlyCommand = "wine %d/XWING95.EXE";
         },
         "The game did not start: wine cannot be found or run."},
        {"errors of the mission check", [](Flight& f) { f.model.MissionFGs[0].PlrPos = 0; },
         "The mission is not flown while the check reports errors."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // A new Flight for each row, since some changes delete files from the folder that the next
        // row needs.
        Flight flight;
        c.Change(flight);
        EXPECT_FALSE(flight.Prepare());
        const std::vector<std::string> errors = flight.prompts.Texts("error");
        ASSERT_FALSE(errors.empty());
        // The refusal is the last error. The mission check may show errors of its own before it,
        // as the last row does with a mission that has no player.
        EXPECT_NE(errors.back().find(c.Message), std::string::npos) << errors.back();
        flight.ExpectSlotUntouched();
    }
}

#ifndef _WIN32
// Only POSIX folders may hold a quote; DOSBox's mount line would end at it.
TEST(FlightSteps, AGameFolderWithAQuoteIsRefusedForDosBox)
{
    Flight flight;
    const std::string quoted = flight.game.root.File("X-Wing \"classic\"");
    // The copy is a complete game folder, so the quote in its name is the one thing left to
    // refuse.
    std::filesystem::copy(flight.game.Folder, quoted, std::filesystem::copy_options::recursive);
    flight.settings.XW = quoted;
    EXPECT_FALSE(flight.Prepare());
    const std::vector<std::string> errors = flight.prompts.Texts("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("has a double quote in its name, which DOSBox cannot mount"), std::string::npos);
    EXPECT_FALSE(ReadJournal(flight.game.FlightFolder).Present);
}
#endif

TEST(FlightSteps, TheCheckShowsItsErrorsBeforeTheRefusal)
{
    Flight flight;
    // Group 0 already holds the player, so a player position in group 1 makes two.
    flight.model.MissionFGs[1].PlrPos = 1;
    flight.model.MissionFGs[1].FGSize = 1;
    EXPECT_FALSE(flight.Prepare());
    EXPECT_EQ(flight.prompts.Texts("error"), (std::vector<std::string>{"There is more than one Player Craft!",
                                                                       "The mission is not flown while the check "
                                                                       "reports errors."}));
}

// The mission as it stands, with the briefing beside its file, or the new briefing of the
// mission when it has none.
TEST(FlightSteps, TheSlotHoldsTheMissionAndItsBriefing)
{
    Flight flight;
    const std::optional<ReadyFlight> ready = flight.Prepare();
    ASSERT_TRUE(ready);
    EXPECT_TRUE(flight.prompts.Events.empty());
    EXPECT_EQ(ready->Command, DosBoxCommand(flight.game.Folder, "XWING.EXE"));
    EXPECT_EQ(ready->GameFolder, flight.game.Folder);
    EXPECT_EQ(flight.game.Read("B1M1FY.XWI"), flight.MissionBytes());
    const auto newBriefing = EncodeBriefing(NewBriefingContent(flight.model));
    EXPECT_EQ(flight.game.Read("B1M1FY.BRF"), std::string(newBriefing.begin(), newBriefing.end()));
    // nullopt says there was no start error, so the slot is put back without a word to the user.
    EndFlight(flight.game.FlightFolder, flight.prompts, std::nullopt);
    flight.ExpectSlotUntouched();
    EXPECT_TRUE(flight.prompts.Events.empty());

    // The length is given because the text holds a zero byte: 26 letters and blanks, the zero and
    // \x7F make 28. Without it the string would stop at 26.
    const std::string ownBriefing("the mission's own briefing\0\x7F", 28);
    // The file on disk is just "x", while the slot must match the encoded model. That shows the
    // flight takes the mission from memory, with the unsaved name "Typed", and uses the file name
    // to find the briefing. The briefing is found although its ending is in lower case and the
    // mission's in upper case.
    flight.game.root.Write("edit/MY MISSION.XWI", "x");
    flight.game.root.Write("edit/MY MISSION.brf", ownBriefing);
    flight.model.MissionFileName = flight.game.root.File("edit/MY MISSION.XWI");
    flight.model.FileKnown = true;
    flight.model.MissionFGs[0].Name.assign("Typed");
    ASSERT_TRUE(flight.Prepare());
    EXPECT_EQ(flight.game.Read("B1M1FY.XWI"), flight.MissionBytes());
    EXPECT_EQ(flight.game.Read("B1M1FY.BRF"), ownBriefing);
    // A start error is shown to the user, and the slot is put back all the same.
    EndFlight(flight.game.FlightFolder, flight.prompts, "No such file or directory");
    EXPECT_EQ(flight.prompts.Texts("error"),
              std::vector<std::string>{"The game did not start: No such file or directory"});
    flight.ExpectSlotUntouched();
}

TEST(FlightSteps, TheOwnCommandGetsTheSlotAndTheFolder)
{
    Flight flight;
    testing::WriteProgram(flight.game.root, "bin/wine");
    flight.settings.FlyLaunch = GameLaunch::OwnCommand;
    // The quotes are part of the user's command line. The %f stands without them and still arrives
    // as one argument, though the game folder's name holds blanks.
    flight.settings.FlyCommand = "wine \"%d/XWING95.EXE\" %f";
    const std::optional<ReadyFlight> ready = flight.Prepare();
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->Command,
              (GameCommand{"wine", {flight.game.Folder + "/XWING95.EXE", flight.game.SlotFile("B1M1FY.XWI")}}));
}

// While the game of an earlier flight runs its slot is left alone; once it has ended the
// slot is put back, at start-up or by the next flight.
TEST(FlightSteps, AnEarlierFlightsGameKeepsTheSlotUntilItEnds)
{
    Flight flight;
    ASSERT_TRUE(flight.Prepare());
    RunningGame game;
    // Ties the journal to a live process. The later calls tell from this record whether the slot
    // may be touched.
    RecordGameStarted(flight.game.FlightFolder, IdentifyProcess(game.Id()));
    // The editor that started it dies here: nothing else of its flight runs.

    flight.model.MissionFGs[0].Name.assign("Second");
    EXPECT_FALSE(flight.Prepare());
    EXPECT_EQ(flight.prompts.Texts("error"), std::vector<std::string>{"The game of an earlier flight still runs. The "
                                                                      "slot is put back once it has ended; fly again "
                                                                      "then."});
    // Start-up gets prompts of its own, so its messages are counted apart from those of the
    // refused flight.
    RecordingPrompts startUp;
    EXPECT_EQ(RepairSlotAfterDeadFlight(startUp, flight.game.FlightFolder), EarlierFlight::GameStillRuns);
    EXPECT_EQ(startUp.Events.size(), 1u);
    EXPECT_NE(flight.game.Read("B1M1FY.XWI"), flight.game.OwnMission);

    // Kills the process and waits for it, so it is surely gone before the next repair looks.
    game.End();
    EXPECT_EQ(RepairSlotAfterDeadFlight(startUp, flight.game.FlightFolder), EarlierFlight::PutBack);
    EXPECT_EQ(startUp.Texts("info"),
              std::vector<std::string>{"Norvik ended during a flight in its last run. The game's own files are back "
                                       "in the slot:\n" +
                                       flight.game.SlotFile("B1M1FY.XWI") + "\n" + flight.game.SlotFile("B1M1FY.BRF")});
    flight.ExpectSlotUntouched();
    EXPECT_EQ(RepairSlotAfterDeadFlight(startUp, flight.game.FlightFolder), EarlierFlight::None);
    // One event for the running game and one for the files put back; the last repair finds no
    // flight and adds none.
    EXPECT_EQ(startUp.Events.size(), 2u);

    // A flight whose game had ended before the next one: that one puts the slot back first.
    ASSERT_TRUE(flight.Prepare());
    // No game was recorded for the flight just prepared, so the next one may clear it away. If it
    // did not restore the slot first, it would keep the earlier flight's mission as the game's
    // own, and the final check would fail.
    flight.model.MissionFGs[0].Name.assign("Third");
    ASSERT_TRUE(flight.Prepare());
    EXPECT_EQ(flight.game.Read("B1M1FY.XWI"), flight.MissionBytes());
    EndFlight(flight.game.FlightFolder, flight.prompts, std::nullopt);
    flight.ExpectSlotUntouched();
}

} // namespace
} // namespace norvik
