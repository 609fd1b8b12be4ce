/*
 * Checks how a mission slot of the game is lent to a flight and given back. BorrowSlot first keeps
 * copies of the slot's own files and a journal in the flight folder, then writes the flight's
 * mission and briefing into the slot; PutSlotBack works from that journal, restores the files and
 * clears the folder. The journal is thus the one link between the two calls, which need not happen
 * in the same run. GameStillRuns tells from a process id and start time whether the game is still
 * going.
 */
#include "flight/SlotKeeping.h"
#include "FlightFixture.h"
#include "flight/FlightJournal.h"
#include "flight/GameProcessCheck.h"
#include "model/FilePaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace norvik {
namespace {

using testing::Bytes;
using testing::FakeGameFolder;
using testing::RunningGame;

// Takes a whole path, for the kept copies that lie outside the game's folder. Binary mode leaves
// line ends as they are. A file that cannot be opened gives an empty string, so compare with text
// that is not empty.
std::string FileText(const std::string& path)
{
    std::ifstream stream(PathOf(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

TEST(SlotKeeping, TheSlotHoldsTheFlightThenItsOwnFilesAgain)
{
    FakeGameFolder game;
    const SlotPaths slot{game.SlotFile("B1M1FY.XWI"), game.SlotFile("B1M1FY.BRF")};
    ASSERT_EQ(BorrowSlot(game.FlightFolder, slot, {Bytes("our mission"), Bytes("our briefing")}), std::nullopt);
    EXPECT_EQ(game.Read("B1M1FY.XWI"), "our mission");
    EXPECT_EQ(game.Read("B1M1FY.BRF"), "our briefing");
    const JournalRead journal = ReadJournal(game.FlightFolder);
    ASSERT_TRUE(journal.Journal);
    // A record pairs the file's place in the slot with the name of its kept copy, mission first.
    EXPECT_EQ(journal.Journal->Files,
              (std::vector<SlotFileRecord>{{slot.Mission, "B1M1FY.XWI"}, {slot.Briefing, "B1M1FY.BRF"}}));
    EXPECT_EQ(FileText(KeptCopyPath(game.FlightFolder, "B1M1FY.XWI")), game.OwnMission);
    EXPECT_EQ(FileText(KeptCopyPath(game.FlightFolder, "B1M1FY.BRF")), game.OwnBriefing);

    ASSERT_EQ(PutSlotBack(game.FlightFolder), std::nullopt);
    EXPECT_EQ(game.Read("B1M1FY.XWI"), game.OwnMission);
    EXPECT_EQ(game.Read("B1M1FY.BRF"), game.OwnBriefing);
    // Once all is restored, the copies and the journal are gone too. The second call then finds no
    // journal, which counts as success and not as an error.
    EXPECT_TRUE(std::filesystem::is_empty(PathOf(game.FlightFolder)));
    EXPECT_EQ(PutSlotBack(game.FlightFolder), std::nullopt);
}

// A briefing the slot did not have goes again; without a briefing of the flight, the slot's
// own is not touched at all.
TEST(SlotKeeping, BriefingsTheSlotLackedOrKeeps)
{
    FakeGameFolder game;
    std::filesystem::remove(PathOf(game.SlotFile("B1M1FY.BRF")));
    const SlotPaths slot{game.SlotFile("B1M1FY.XWI"), game.SlotFile("B1M1FY.BRF")};
    ASSERT_EQ(BorrowSlot(game.FlightFolder, slot, {Bytes("m"), Bytes("b")}), std::nullopt);
    // An empty copy name records that the slot had no such file, which tells PutSlotBack to delete
    // the flight's briefing instead of restoring one.
    EXPECT_EQ(ReadJournal(game.FlightFolder).Journal->Files.back(), (SlotFileRecord{slot.Briefing, ""}));
    ASSERT_EQ(PutSlotBack(game.FlightFolder), std::nullopt);
    EXPECT_FALSE(game.Holds("B1M1FY.BRF"));

    // The first half ended with no briefing in the slot, so one is put there before the flight
    // that brings none. Its journal then has a record for the mission alone.
    game.root.Write("X-Wing f\xC3\xBCr alle/MISSION/B1M1FY.BRF", game.OwnBriefing);
    ASSERT_EQ(BorrowSlot(game.FlightFolder, slot, {Bytes("m"), std::nullopt}), std::nullopt);
    EXPECT_EQ(ReadJournal(game.FlightFolder).Journal->Files.size(), 1u);
    EXPECT_EQ(game.Read("B1M1FY.BRF"), game.OwnBriefing);
    ASSERT_EQ(PutSlotBack(game.FlightFolder), std::nullopt);
    EXPECT_EQ(game.Read("B1M1FY.XWI"), game.OwnMission);
}

TEST(SlotKeeping, NothingIsWrittenIntoTheSlotUnlessItsFilesWereKept)
{
    FakeGameFolder game;
    // With a plain file in the folder's place no copy can be kept, so the call has to fail before
    // it touches the slot.
    game.root.Write("state/flight", "a file where the folder should be");
    const SlotPaths slot{game.SlotFile("B1M1FY.XWI"), game.SlotFile("B1M1FY.BRF")};
    const std::optional<std::string> error = BorrowSlot(game.FlightFolder, slot, {Bytes("m"), Bytes("b")});
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(game.FlightFolder), std::string::npos) << *error;
    EXPECT_EQ(game.Read("B1M1FY.XWI"), game.OwnMission);
    EXPECT_EQ(game.Read("B1M1FY.BRF"), game.OwnBriefing);

    // A slot's file that cannot be read is not replaced either.
    FakeGameFolder other;
    std::filesystem::remove(PathOf(other.SlotFile("B1M1FY.BRF")));
    // A folder under the briefing's name exists but cannot be read as a file. The mission could
    // have been copied by itself, yet the slot is borrowed whole or not at all, so neither a
    // journal nor a copy of the mission may remain.
    std::filesystem::create_directory(PathOf(other.SlotFile("B1M1FY.BRF")));
    const SlotPaths otherSlot{other.SlotFile("B1M1FY.XWI"), other.SlotFile("B1M1FY.BRF")};
    ASSERT_TRUE(BorrowSlot(other.FlightFolder, otherSlot, {Bytes("m"), Bytes("b")}));
    EXPECT_EQ(other.Read("B1M1FY.XWI"), other.OwnMission);
    EXPECT_FALSE(ReadJournal(other.FlightFolder).Present);
    EXPECT_FALSE(std::filesystem::exists(PathOf(KeptCopyPath(other.FlightFolder, "B1M1FY.XWI"))));
}

// A file that cannot be put back is named with its kept copy, and the journal stays for a
// later try.
TEST(SlotKeeping, AFileThatCannotBePutBackKeepsItsCopyAndTheJournal)
{
    FakeGameFolder game;
    const SlotPaths slot{game.SlotFile("B1M1FY.XWI"), game.SlotFile("B1M1FY.BRF")};
    ASSERT_EQ(BorrowSlot(game.FlightFolder, slot, {Bytes("m"), Bytes("b")}), std::nullopt);
    std::filesystem::remove(PathOf(slot.Mission));
    // The folder has an entry inside, so it cannot be cleared by a simple remove and the mission's
    // place stays blocked.
    std::filesystem::create_directories(PathOf(slot.Mission + "/in the way"));

    const std::optional<std::string> error = PutSlotBack(game.FlightFolder);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(slot.Mission + " could not be put back"), std::string::npos) << *error;
    EXPECT_NE(error->find("Its own copy is kept at " + KeptCopyPath(game.FlightFolder, "B1M1FY.XWI")),
              std::string::npos)
        << *error;
    // The failure on the mission, the first record, does not stop the briefing after it from being
    // restored.
    EXPECT_EQ(game.Read("B1M1FY.BRF"), game.OwnBriefing);
    EXPECT_TRUE(ReadJournal(game.FlightFolder).Journal);

    std::filesystem::remove_all(PathOf(slot.Mission));
    ASSERT_EQ(PutSlotBack(game.FlightFolder), std::nullopt);
    EXPECT_EQ(game.Read("B1M1FY.XWI"), game.OwnMission);
}

TEST(FlightJournal, ReadsBackWhatWasWrittenAndRefusesWhatItCannotHold)
{
    FakeGameFolder game;
    // The blank in the first path and the empty copy name of the second record are the cases a
    // line of text could easily lose.
    const FlightJournal journal{{4321, 987654321}, {{"/games/a b/B1M1FY.XWI", "B1M1FY.XWI"}, {"/games/x.brf", ""}}};
    ASSERT_EQ(WriteJournal(game.FlightFolder, journal), std::nullopt);
    EXPECT_EQ(ReadJournal(game.FlightFolder).Journal, journal);

    // The journal is stored as lines, so a path with a line break in it is refused, and the
    // journal written before stays intact.
    EXPECT_TRUE(WriteJournal(game.FlightFolder, {{}, {{"/games/two\nlines.xwi", ""}}}));
    EXPECT_EQ(ReadJournal(game.FlightFolder).Journal, journal);

    // The game's id is not a number here. Present without a Journal means that a flight was
    // recorded but cannot be understood, so PutSlotBack reports an error and leaves the file,
    // rather than acting as if there had been no flight.
    game.root.Write("state/flight/journal.txt", "Norvik flight 1\ngame x 1\n");
    const JournalRead garbled = ReadJournal(game.FlightFolder);
    EXPECT_TRUE(garbled.Present);
    EXPECT_FALSE(garbled.Journal);
    const std::optional<std::string> error = PutSlotBack(game.FlightFolder);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("could not be read"), std::string::npos);
    EXPECT_TRUE(ReadJournal(game.FlightFolder).Present);
}

TEST(GameProcessCheck, AGameRunsUntilItHasEndedWhetherOrNotItWasReaped)
{
    RunningGame game;
    const GameProcessId id = IdentifyProcess(game.Id());
    EXPECT_TRUE(GameStillRuns(id));
    // The system can give an ended game's id to a new program, so the start time must match as
    // well.
    EXPECT_FALSE(GameStillRuns({id.Id, id.StartTime + 1})) << "another program under the same id";
    EXPECT_FALSE(GameStillRuns({}));
    game.Kill();
    // Ending takes a moment after Kill, so this asks up to 500 times, 10 ms apart, or about five
    // seconds. The check after the loop comes before End, so the answer must not depend on End
    // having run.
    for (int wait = 0; wait < 500 && GameStillRuns(id); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(GameStillRuns(id));
    game.End();
    EXPECT_FALSE(GameStillRuns(id));
}

} // namespace
} // namespace norvik
