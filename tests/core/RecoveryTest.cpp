/*
 * Follows unsaved work through a crash: changes make a copy due, jobs write or remove it, and
 * copies left by an ended process are found, held and offered for recovery. The fixture ties the
 * mission and library to one RecoveryCopies on a clock held in a variable; After() moves that
 * clock and runs the due jobs at once in the recovery folder. The start-up tests take the other
 * end: they plant files with LeaveCopy(), script the answers in prompts and call
 * OfferRecoveryCopies(). Tests of the schedule, the processes and the encoding need no fixture.
 */
#include "BriefingSamples.h"
#include "FileHelpers.h"
#include "FlightFixture.h"
#include "NamedRecords.h"
#include "TestProgram.h"
#include "app/RecoveryOffer.h"
#include "briefing/BriefingDocument.h"
#include "briefing/BriefingFile.h"
#include "briefing/BriefingRecovery.h"
#include "library/FGLibraryFile.h"
#include "library/LibraryRecovery.h"
#include "model/FilePaths.h"
#include "model/MissionFile.h"
#include "model/MissionRecovery.h"
#include "model/Processes.h"
#include "model/RecoveryCopies.h"
#include "model/RecoveryFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace norvik {
namespace {

using testfiles::ReadBytes;
using testing::NamedFG;
using testing::NamesOf;

// The ids have to differ, because the process id is part of a copy's file name: what Run() writes
// and what LeaveCopy() plants must not land in the same file.
constexpr long OwnProcess = 4100;
constexpr long DeadProcess = 4200;

std::vector<FlightGroup> NamedFGs(const std::vector<std::string>& names)
{
    std::vector<FlightGroup> fgs;
    fgs.reserve(names.size());
    for (const std::string& name : names)
        fgs.push_back(NamedFG(name));
    return fgs;
}

// The program's mission and library watched by the rules of the copies on a clock the test
// moves; the jobs run at once, in the order given, as the worker runs them.
class RecoveryTest : public ::testing::Test, protected TestProgram {
protected:
    // The members below are built before this body runs, so the recovery of the mission already
    // has its document when the blank mission arrives. That mission has one flight group, which is
    // why tests can rename row 0 straight away.
    RecoveryTest()
    {
        WriteSettingsWith(StartUpAction::BlankMission);
        parts.RecoveryFolder = folder;
        document.StartRun();
        document.NewBlankMission();
        document.Replaced();
    }

    // The clock in milliseconds. Only After() moves it, so no test of the copies waits for real
    // time.
    std::int64_t now = 0;
    // Beyond ASCII, as a user's own folder may be.
    std::string folder = directory.File("recovery \xC3\xA9");
    // Reads the clock anew at each call. Declared before the two members that are given it, so it
    // is built before them and destroyed after them.
    RecoveryCopies rules{[this] { return now; }};
    MissionRecovery mission{document, rules};
    LibraryRecovery libraryCopy{library, rules};

    // A failed ASSERT here leaves this function only; the test that called it goes on.
    void Run(const std::vector<RecoveryJob>& jobs)
    {
        for (const RecoveryJob& job : jobs)
            ASSERT_EQ(RunRecoveryJob(job, folder, OwnProcess), std::nullopt);
    }
    // After(0) leaves the clock where it is and runs just the jobs that are due already, which
    // shows that something happens without a pause.
    void After(std::int64_t milliseconds)
    {
        now += milliseconds;
        Run(rules.Tick());
    }
    std::string CopyPath(const char* kind) const { return JoinPath(folder, RecoveryFileName(kind, OwnProcess)); }
    // A missing file and one that does not decode both give nullopt.
    std::optional<RecoveryCopy> Copy(const char* kind) const
    {
        if (!FileExists(CopyPath(kind)))
            return std::nullopt;
        return DecodeRecoveryCopy(ReadBytes(CopyPath(kind)));
    }
    // Begin to Commit makes one undo step, so a single Undo() takes the whole rename back.
    void Rename(std::size_t row, const std::string& name)
    {
        document.Begin("Change Name", "ShipName");
        document.ChangeFG(row).Name.assign(name);
        document.Commit();
    }
    // Goes past the document straight to the disk, so the open mission is not affected. The check
    // is an EXPECT because ASSERT cannot be used in a function that returns a value.
    std::string WriteMission(const std::string& name, const std::vector<std::string>& names)
    {
        EXPECT_EQ(WriteFileSafely(directory.File(name), EncodeMission({}, NamedFGs(names), {})), std::nullopt);
        return directory.File(name);
    }
    // A copy of a process no longer running, as it would have left it.
    void LeaveCopy(const RecoveryCopy& copy, long process = DeadProcess)
    {
        // Kind and process together make the file name, so a test that leaves two copies of one
        // kind must give them different process ids.
        ASSERT_EQ(WriteRecoveryCopy(folder, process, copy), std::nullopt);
    }
    // An empty path stands for a mission without a file; the time decides the order in which
    // copies are offered.
    static RecoveryCopy MissionCopy(const std::string& path, const std::vector<std::string>& names, std::int64_t at)
    {
        return {MissionRecoveryKind, path, at, EncodeMission({}, NamedFGs(names), {})};
    }
};

TEST(RecoveryScheduleTest, ACopyFollowsAPauseButALongRunOfChangesDoesNotWaitForIt)
{
    struct Case {
        const char* What;
        std::vector<std::int64_t> Changes;
        std::optional<std::int64_t> Due;
    };
    // The due time is Quiet after the last change, but no later than Longest. Changes at 100, 600
    // and 1200 give 1200 + Quiet; the run from 0 to 4900 is due at 0 + Longest, not at 4900 +
    // Quiet.
    const Case cases[] = {
        {"nothing changed", {}, std::nullopt},
        {"one change", {100}, 100 + RecoverySchedule::Quiet},
        {"a pause after a few", {100, 600, 1200}, 1200 + RecoverySchedule::Quiet},
        {"no pause", {0, 1000, 2000, 3000, 4000, 4900}, RecoverySchedule::Longest},
    };
    for (const Case& c : cases) {
        // A new schedule for each case, as changes noted for an earlier one would still count.
        RecoverySchedule schedule;
        for (const std::int64_t at : c.Changes)
            schedule.Changed(at);
        EXPECT_EQ(schedule.DueAt(), c.Due) << c.What;
    }
    RecoverySchedule settled;
    settled.Changed(0);
    // Without this call the change at 0 would be due at Longest at the latest, so the check below
    // fails if settling leaves it pending.
    settled.Settled();
    EXPECT_FALSE(settled.Due(RecoverySchedule::Longest));
}

// A left copy is taken only from a program that has ended, reaped or not: a program killed a
// moment ago may not have been reaped yet when the next one starts.
TEST(ProcessesTest, AProgramRunsUntilItHasEnded)
{
    EXPECT_TRUE(ProcessRunning(CurrentProcessId()));
    testing::RunningGame other;
    const long id = static_cast<long>(other.Id());
    EXPECT_TRUE(ProcessRunning(id));
    other.Kill();
    // A killed process does not end at once. The wait is bounded at 500 times 10 ms, about five
    // seconds, so a process that stays alive fails the check below instead of hanging the test.
    for (int wait = 0; wait < 500 && ProcessRunning(id); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(ProcessRunning(id));
    other.End();
    EXPECT_FALSE(ProcessRunning(id));
    // Neither value names a single program. On POSIX, kill() takes 0 and -1 as a whole group of
    // processes, so a plain probe with them could succeed and a copy would seem to be in use.
    EXPECT_FALSE(ProcessRunning(0));
    EXPECT_FALSE(ProcessRunning(-1));
}

TEST(RecoveryFileTest, ACopyReadsBackAndAnythingShortOfAWholeOneIsRefused)
{
    // The newline in the path and the newline, zero and 255 in the bytes show that content may
    // hold any value without ending a field early.
    const RecoveryCopy copy{"mission", "/missions/with\nnewline.xwi", 1798278000, {0, 1, 2, '\n', 255}};
    const std::vector<std::uint8_t> bytes = EncodeRecoveryCopy(copy);
    EXPECT_EQ(DecodeRecoveryCopy(bytes), copy);
    // Empty bytes, an empty path and time 0 are a valid copy; an empty kind, the last of the
    // broken ones below, is not.
    EXPECT_EQ(DecodeRecoveryCopy(EncodeRecoveryCopy({"library", "", 0, {}})), (RecoveryCopy{"library", "", 0, {}}));

    std::vector<std::uint8_t> longer = bytes;
    longer.push_back(0);
    std::vector<std::uint8_t> otherFirstLine = bytes;
    otherFirstLine[0] = 'X';
    // The length must match exactly: one byte missing, half the bytes and one byte too many are
    // all refused. The last entry is encoded whole, so it is its empty kind that has it refused.
    const std::vector<std::vector<std::uint8_t>> broken = {
        {},
        {bytes.begin(), bytes.end() - 1},
        {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2)},
        longer,
        otherFirstLine,
        EncodeRecoveryCopy({"", "a.xwi", 0, {1}}),
    };
    for (const auto& wrong : broken)
        EXPECT_EQ(DecodeRecoveryCopy(wrong), std::nullopt) << wrong.size() << " bytes";
}

TEST_F(RecoveryTest, TheCopyHoldsTheBytesSaveWritesAndItsFile)
{
    const std::string path = WriteMission("B1M1FY.XWI", {"Red", "Gold"});
    ASSERT_TRUE(commands.OpenFile(path));
    Rename(1, "Blue");
    After(RecoverySchedule::Quiet);
    const std::optional<RecoveryCopy> copy = Copy(MissionRecoveryKind);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->FilePath, path);
    // Saves the same unsaved state under another name, so copy and saved file can be compared byte
    // for byte.
    ASSERT_TRUE(commands.SaveMission(directory.File("SAVED.XWI"), false));
    EXPECT_EQ(copy->Bytes, ReadBytes(directory.File("SAVED.XWI")));

    // Filled directly and then written to LIB.XFG, so that the insert below is the one change not
    // yet in the file.
    library.FGLibrary = {NamedFG("Lib")};
    ASSERT_TRUE(LibraryCommands(library, prompts, settings).WriteLibraryFile(directory.File("LIB.XFG")));
    library.Begin("Add");
    library.InsertEntry(1, NamedFG("More"));
    library.Commit();
    After(RecoverySchedule::Quiet);
    const std::optional<RecoveryCopy> libraryCopyRead = Copy(LibraryRecoveryKind);
    ASSERT_TRUE(libraryCopyRead);
    EXPECT_EQ(libraryCopyRead->FilePath, directory.File("LIB.XFG"));
    EXPECT_EQ(libraryCopyRead->Bytes, EncodeLibrary(library.FGLibrary));
}

// The fixture's blank mission has no file. The empty path is what makes the offer at start-up
// speak of "an unnamed mission".
TEST_F(RecoveryTest, AnUnnamedMissionsCopyNamesNoFile)
{
    Rename(0, "Red");
    After(RecoverySchedule::Quiet);
    ASSERT_TRUE(Copy(MissionRecoveryKind));
    EXPECT_EQ(Copy(MissionRecoveryKind)->FilePath, "");
}

TEST_F(RecoveryTest, NoCopyIsWrittenOnEveryKeystroke)
{
    Rename(0, "R");
    After(RecoverySchedule::Quiet - 1);
    // The first rename, at 0, is due at Quiet; the clock stands one millisecond before that. This
    // second rename moves the due time to 2 * Quiet - 1, which the next After(Quiet) reaches
    // exactly.
    Rename(0, "Re");
    EXPECT_FALSE(Copy(MissionRecoveryKind));
    After(RecoverySchedule::Quiet);
    ASSERT_TRUE(Copy(MissionRecoveryKind));
    // Once the copy is written nothing is pending, so there is no time to wake up for.
    EXPECT_EQ(rules.NextDue(), std::nullopt);
}

TEST_F(RecoveryTest, TheCopyGoesWhenTheMissionNoLongerDiffersFromItsFile)
{
    const std::string other = WriteMission("OTHER.XWI", {"Gold"});
    struct Case {
        const char* What;
        std::function<void()> Act;
    };
    const Case cases[] = {
        {"a save", [&] { ASSERT_TRUE(commands.SaveCommand()); }},
        {"an undo back to the file", [&] { ASSERT_TRUE(document.Undo()); }},
        {"No to the save question, then another file",
         [&] {
             prompts.Answers = {Answer::No};
             prompts.OpenPaths = {other};
             ASSERT_TRUE(commands.OpenCommand());
         }},
    };
    for (const Case& c : cases) {
        // Each case writes and opens the file afresh, since the save in the first one has changed
        // its content.
        ASSERT_TRUE(commands.OpenFile(WriteMission("B1M1FY.XWI", {"Red"})));
        Rename(0, "Blue");
        After(RecoverySchedule::Quiet);
        ASSERT_TRUE(Copy(MissionRecoveryKind)) << c.What;
        c.Act();
        // The clock stands still here: a copy no longer needed goes at once, without waiting for
        // the quiet time.
        After(0);
        EXPECT_FALSE(Copy(MissionRecoveryKind)) << c.What;
    }
}

TEST_F(RecoveryTest, ALogoutCopiesEverythingUnsavedNowAndACleanExitRemovesIt)
{
    Rename(0, "Red");
    // The clock has not moved since the rename, so nothing would be due yet; Everything() hands
    // out the job regardless, as a logout leaves no time for the pause.
    Run(rules.Everything());
    ASSERT_TRUE(Copy(MissionRecoveryKind));
    EXPECT_EQ(NamesOf(DecodeMission(Copy(MissionRecoveryKind)->Bytes, "").Content->FGs),
              std::vector<std::string>{"Red"});
    EXPECT_FALSE(Copy(LibraryRecoveryKind)); // the library has no changes
    Run(rules.RemoveAll());
    EXPECT_FALSE(Copy(MissionRecoveryKind));
}

TEST_F(RecoveryTest, TwoProgramsKeepSeparateCopiesAndNeverTakeEachOthers)
{
    const RecoveryCopy first = MissionCopy("", {"First"}, 10);
    const RecoveryCopy second = MissionCopy("", {"Second"}, 20);
    ASSERT_EQ(WriteRecoveryCopy(folder, 1001, first), std::nullopt);
    ASSERT_EQ(WriteRecoveryCopy(folder, 1002, second), std::nullopt);
    // Both copies are of the same kind, so only the process id keeps this removal from taking the
    // other program's file.
    RemoveRecoveryCopy(folder, 1001, MissionRecoveryKind);
    EXPECT_TRUE(FileExists(JoinPath(folder, RecoveryFileName(MissionRecoveryKind, 1002))));

    ASSERT_EQ(WriteRecoveryCopy(folder, 1001, first), std::nullopt);
    // The function passed in says which processes still run. With all of them running no copy
    // counts as left; with only 1001 running, the one of 1002 does.
    const LeftCopies whileBothRun = FindLeftCopies(folder, [](long) { return true; });
    EXPECT_TRUE(whileBothRun.Readable.empty());
    const LeftCopies afterTheSecondDied = FindLeftCopies(folder, [](long process) { return process == 1001; });
    ASSERT_EQ(afterTheSecondDied.Readable.size(), 1u);
    EXPECT_EQ(afterTheSecondDied.Readable[0].Copy, second);
}

// Two programs starting at once after a crash: only the first to hold a left copy offers it,
// and one it keeps for later is offered again once it has ended.
TEST_F(RecoveryTest, ALeftCopyIsHeldByOneProgramAtATime)
{
    LeaveCopy(MissionCopy("", {"Left"}, 10));
    const std::string left = FindLeftCopies(folder, [](long) { return false; }).Readable.at(0).Path;
    // Holding renames the file so that its name carries the holder's id. The second program still
    // has the old path, finds nothing there to rename and gets nullopt.
    const std::optional<std::string> held = HoldLeftCopy(left, 1001);
    ASSERT_TRUE(held);
    EXPECT_EQ(HoldLeftCopy(left, 1002), std::nullopt);
    // Under this rule the process that wrote the copy has ended, but its holder 1001 runs. The
    // holder is the one that counts, so the copy is not found.
    EXPECT_TRUE(FindLeftCopies(folder, [](long process) { return process == 1001; }).Readable.empty());

    const LeftCopies afterItEnded = FindLeftCopies(folder, [](long) { return false; });
    ASSERT_EQ(afterItEnded.Readable.size(), 1u);
    EXPECT_EQ(afterItEnded.Readable[0].Path, *held);
    const std::optional<std::string> heldAgain = HoldLeftCopy(*held, 1003);
    ASSERT_TRUE(heldAgain);
    // The new holder replaces the old one in the name, while the id of the process that wrote the
    // copy stays: held first by 1001, then by 1003, it is still mission-4200.
    EXPECT_EQ(*heldAgain, JoinPath(folder, "mission-" + std::to_string(DeadProcess) + ".held-1003.recovery"));
}

TEST_F(RecoveryTest, AnUnreadableCopyIsKeptAsideNeverDeleted)
{
    std::filesystem::create_directories(PathOf(folder));
    const std::string broken = JoinPath(folder, RecoveryFileName(MissionRecoveryKind, DeadProcess));
    testfiles::WriteBytes(broken, {'n', 'o', 't', ' ', 'a', ' ', 'c', 'o', 'p', 'y'});
    // The search itself moves the file aside, and KeptAside reports the path it has now, not the
    // one it was found under.
    const LeftCopies found = FindLeftCopies(folder, [](long) { return false; });
    EXPECT_TRUE(found.Readable.empty());
    ASSERT_EQ(found.KeptAside, std::vector<std::string>{broken + ".unreadable"});
    EXPECT_EQ(ReadBytes(found.KeptAside[0]).size(), 10u);
    EXPECT_FALSE(FileExists(broken));
    // Kept aside, it is offered and reported no more, and a second one does not replace it.
    EXPECT_TRUE(FindLeftCopies(folder, [](long) { return false; }).KeptAside.empty());
    // One byte this time, against ten before, so the sizes tell the two files apart. The name
    // ending in .unreadable is taken, so the second file gets a number.
    testfiles::WriteBytes(broken, {'x'});
    EXPECT_EQ(FindLeftCopies(folder, [](long) { return false; }).KeptAside,
              std::vector<std::string>{broken + ".2.unreadable"});
    EXPECT_EQ(ReadBytes(broken + ".unreadable").size(), 10u);
}

TEST_F(RecoveryTest, RecoveredMissionIsChangedUnderItsFileAndTheFileIsUntouched)
{
    const std::string path = WriteMission("B1M1FY.XWI", {"Red", "Gold", "Blue"});
    const std::vector<std::uint8_t> onDisk = ReadBytes(path);
    // The copy is applied over the file's own content as one change. That is why a single undo
    // below brings back all three flight groups, where the copy has two.
    ASSERT_EQ(RecoverMission(document, commands, MissionCopy(path, {"Red", "Green"}, 0)), std::nullopt);
    EXPECT_EQ(NamesOf(model.MissionFGs), (std::vector<std::string>{"Red", "Green"}));
    EXPECT_EQ(model.MissionFileName, path);
    EXPECT_TRUE(document.Changed());
    EXPECT_EQ(ReadBytes(path), onDisk);
    // One undo goes back to the file, where nothing counts as changed.
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(NamesOf(model.MissionFGs), (std::vector<std::string>{"Red", "Gold", "Blue"}));
    EXPECT_FALSE(document.Changed());
}

TEST_F(RecoveryTest, ACopyWhoseFileIsGoneStillTakesItsName)
{
    // Nothing is ever written at this path: the name comes from the copy alone, and recovering
    // must not create the file.
    const std::string path = directory.File("GONE.XWI");
    ASSERT_EQ(RecoverMission(document, commands, MissionCopy(path, {"A", "B"}, 0)), std::nullopt);
    EXPECT_EQ(NamesOf(model.MissionFGs), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(model.MissionFileName, path);
    EXPECT_TRUE(model.FileKnown);
    EXPECT_TRUE(document.Changed());
    EXPECT_FALSE(FileExists(path));
}

TEST_F(RecoveryTest, StartUpOffersLeftCopiesNewestFirst)
{
    const std::string path = WriteMission("B1M1FY.XWI", {"Red"});
    // The older copy is left first and has the lower process id, so neither the order of writing
    // nor that of the names gives the expected result; only the times 200 and 100 do.
    LeaveCopy(MissionCopy("", {"Older"}, 100), DeadProcess);
    LeaveCopy(MissionCopy(path, {"Newer"}, 200), DeadProcess + 1);
    prompts.Choices = {"Later", "Later"};
    OfferRecoveryCopies(parts);
    const std::string question = "Norvik did not close properly. Recover the unsaved changes to ";
    EXPECT_EQ(prompts.Texts("choose"),
              (std::vector<std::string>{question + path + " (" + RecoveryTimeText(200) + ")?",
                                        question + "an unnamed mission (" + RecoveryTimeText(100) + ")?"}));
}

TEST_F(RecoveryTest, RecoverDiscardAndLater)
{
    const std::string path = WriteMission("B1M1FY.XWI", {"Red"});
    struct Case {
        const char* Choice;
        std::vector<std::string> Names;
        bool CopyStays;
    };
    // "Later" has to come last: the copy it keeps would still be found by the search in a case
    // after it.
    const Case cases[] = {
        {"Recover", {"Rescued"}, false},
        {"Discard", {"Red"}, false},
        {"Later", {"Red"}, true},
    };
    const std::string left = JoinPath(folder, RecoveryFileName(MissionRecoveryKind, DeadProcess));
    for (const Case& c : cases) {
        ASSERT_TRUE(commands.OpenFile(path));
        LeaveCopy(MissionCopy(path, {"Rescued"}, 300));
        prompts.Events.clear();
        prompts.Choices = {c.Choice};
        OfferRecoveryCopies(parts);
        EXPECT_EQ(prompts.Texts("unscripted"), std::vector<std::string>{}) << c.Choice;
        EXPECT_EQ(NamesOf(model.MissionFGs), c.Names) << c.Choice;
        // The old path is empty even after "Later", because the offer holds the copy, and so
        // renames it, before it asks. Whether the copy is still there is therefore checked by a
        // search in which no process counts as running.
        EXPECT_FALSE(FileExists(left)) << c.Choice;
        EXPECT_EQ(FindLeftCopies(folder, [](long) { return false; }).Readable.size(), c.CopyStays ? 1u : 0u)
            << c.Choice;
        // Whatever the choice, the file on disk keeps its content; recovering changes only the
        // open mission.
        EXPECT_EQ(NamesOf(LoadMissionFile(path).Content->FGs), std::vector<std::string>{"Red"}) << c.Choice;
    }
}

TEST_F(RecoveryTest, RecoveringOverAChangedMissionAsksToSaveItFirst)
{
    Rename(0, "Mine");
    LeaveCopy(MissionCopy("", {"Rescued"}, 300));
    prompts.Choices = {"Recover"};
    // Answers the question whether to save "Mine", which comes up once "Recover" is chosen. With
    // No, the rename is given up for the recovered mission.
    prompts.Answers = {Answer::No};
    OfferRecoveryCopies(parts);
    EXPECT_EQ(prompts.Texts("ask"), std::vector<std::string>{"Save Current File?"});
    EXPECT_EQ(NamesOf(model.MissionFGs), std::vector<std::string>{"Rescued"});
}

TEST_F(RecoveryTest, RecoveredLibraryIsChangedUnderItsFile)
{
    const std::string path = directory.File("LIB.XFG");
    ASSERT_EQ(WriteLibrary(path, {NamedFG("Old")}), std::nullopt);
    LeaveCopy({LibraryRecoveryKind, path, 300, EncodeLibrary({NamedFG("Old"), NamedFG("New")})});
    prompts.Choices = {"Recover"};
    OfferRecoveryCopies(parts);
    EXPECT_EQ(NamesOf(library.FGLibrary), (std::vector<std::string>{"Old", "New"}));
    EXPECT_EQ(library.LibraryFileName, path);
    EXPECT_TRUE(library.LibraryChanged());
    // The file still has its one entry, while the open library has two.
    EXPECT_EQ(ReadLibraryFile(path).Entries.size(), 1u);
}

TEST_F(RecoveryTest, CopiesThatCannotBeUsedAreReportedAndKeptAside)
{
    std::filesystem::create_directories(PathOf(folder));
    const std::string broken = JoinPath(folder, RecoveryFileName(MissionRecoveryKind, DeadProcess));
    testfiles::WriteBytes(broken, {'x'});
    // A whole copy whose content is no mission.
    LeaveCopy({MissionRecoveryKind, "", 300, {1, 2, 3}}, DeadProcess + 1);
    // Held by this program when it was offered.
    const std::string notAMission = JoinPath(folder, "mission-" + std::to_string(DeadProcess + 1) + ".held-" +
                                                         std::to_string(CurrentProcessId()) + ".recovery");
    // One answer is enough for two bad copies. The broken one is refused during the search and
    // never offered; the other decodes as a copy, is offered, and fails only when its content is
    // read as a mission.
    prompts.Choices = {"Recover"};
    OfferRecoveryCopies(parts);
    const std::vector<std::string> warnings = prompts.Texts("warning");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "A recovery copy could not be read. It was kept as " + broken + ".unreadable.");
    EXPECT_NE(warnings[1].find("It was kept as " + notAMission + ".unreadable."), std::string::npos) << warnings[1];
    EXPECT_TRUE(FileExists(broken + ".unreadable"));
    EXPECT_TRUE(FileExists(notAMission + ".unreadable"));
    EXPECT_EQ(NamesOf(model.MissionFGs).size(), 1u); // the blank mission stays
}

// Two pages and three map flight groups; the second page and a text tell a recovered one apart.
BriefingContent Briefing(const std::string& text)
{
    BriefingContent content = OnePage({At(0, TitleTextCode, 1), At(20, WaitForClickCode)});
    // OnePage() makes a whole briefing, of which only the page is taken. This page starts with
    // BriefingTextCode and the first with TitleTextCode, so the first instruction shows which page
    // is open.
    content.Pages.push_back(OnePage({At(5, BriefingTextCode, 2)}).Pages.front());
    SetText(content, 1, text);
    return content;
}

TEST_F(RecoveryTest, TheBriefingsCopyHoldsTheBytesSaveWritesAndGoesWithItsWindow)
{
    const std::string path = directory.File("B1M1FY.BRF");
    ASSERT_EQ(SaveBriefingFile(path, Briefing("On file")).Error, std::nullopt);
    BriefingDocument briefing;
    // On the heap so that the test can end it before the briefing, as closing the window does.
    auto source = std::make_unique<BriefingRecovery>(briefing, rules);
    ASSERT_EQ(briefing.Read(path), std::nullopt);
    briefing.Begin("Erase Page");
    briefing.ErasePage(1);
    briefing.Commit();
    After(RecoverySchedule::Quiet);
    const std::optional<RecoveryCopy> copy = Copy(BriefingRecoveryKind);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->FilePath, path);
    ASSERT_EQ(briefing.SaveAs(directory.File("SAVED.BRF")).Error, std::nullopt);
    EXPECT_EQ(copy->Bytes, ReadBytes(directory.File("SAVED.BRF")));

    // Changed again, then the window closes after a No to its question.
    briefing.Begin("Erase Page");
    // Saving left nothing unsaved, so a new change is needed to get a copy again. Page 1 is gone
    // since the first change, which leaves index 0 as the only page.
    briefing.ErasePage(0);
    briefing.Commit();
    After(RecoverySchedule::Quiet);
    ASSERT_TRUE(Copy(BriefingRecoveryKind));
    // The briefing still differs from its file at this point. It is the end of its recovery source
    // that withdraws the copy, and After(0) runs the removal without a pause.
    source.reset();
    After(0);
    EXPECT_FALSE(Copy(BriefingRecoveryKind));
}

TEST_F(RecoveryTest, RecoveredBriefingIsChangedUnderItsFileAndTheFileIsUntouched)
{
    const std::string path = directory.File("B1M1FY.BRF");
    ASSERT_EQ(SaveBriefingFile(path, Briefing("On file")).Error, std::nullopt);
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    const BriefingContent onFile = *LoadBriefingFile(path).Content;
    // As a copy holds it: through the file's bytes.
    BriefingContent written = Briefing("Recovered");
    // With the title page gone, the recovered briefing opens on the page that was second, so a
    // view still showing the file's first page would be noticed.
    written.Pages.erase(written.Pages.begin());
    written.MapFGs.push_back(MapFGAt("Extra", 10, 20));
    const BriefingContent changed = *DecodeBriefing(EncodeBriefing(written), "").Content;

    BriefingDocument briefing;
    ASSERT_EQ(RecoverBriefing(briefing, {BriefingRecoveryKind, path, 0, EncodeBriefing(changed)}), std::nullopt);
    EXPECT_EQ(briefing.Content(), changed);
    EXPECT_EQ(briefing.Name(), path);
    EXPECT_TRUE(briefing.Changed());
    // The page shown is the recovered one, not the file's.
    ASSERT_FALSE(briefing.Instructions().empty());
    EXPECT_EQ(briefing.Instructions().front().Code, BriefingTextCode);
    EXPECT_EQ(ReadBytes(path), bytes);
    ASSERT_TRUE(briefing.Undo());
    EXPECT_EQ(briefing.Content(), onFile);
    EXPECT_FALSE(briefing.Changed());

    BriefingDocument unnamed;
    ASSERT_EQ(RecoverBriefing(unnamed, {BriefingRecoveryKind, "", 0, EncodeBriefing(changed)}), std::nullopt);
    EXPECT_EQ(unnamed.Content(), changed);
    EXPECT_EQ(unnamed.Name(), UnnamedBriefing);
    // Two bytes are no briefing: the call returns an error and must leave the content recovered
    // just before as it was.
    EXPECT_NE(RecoverBriefing(unnamed, {BriefingRecoveryKind, "", 0, {1, 2}}), std::nullopt);
    EXPECT_EQ(unnamed.Content(), changed);
}

// What start-up opens once the copies were offered: the window that shows what was recovered,
// the briefing editor first; a briefing waits for it.
TEST_F(RecoveryTest, StartUpOpensTheWindowOfWhatWasRecovered)
{
    const RecoveryCopy briefing{BriefingRecoveryKind, directory.File("A.BRF"), 30, EncodeBriefing(Briefing("Brief"))};
    const RecoveryCopy libraryCopyLeft{LibraryRecoveryKind, "", 20, EncodeLibrary({NamedFG("Lib")})};
    const RecoveryCopy missionCopy = MissionCopy("", {"Mis"}, 10);
    struct Case {
        std::vector<RecoveryCopy> Left;
        WindowAfterStartUp Opens;
    };
    // Each case adds a kind of higher rank. A mission alone needs no further window, the library
    // comes before that, and the briefing editor before both.
    const Case cases[] = {
        {{missionCopy}, WindowAfterStartUp::None},
        {{missionCopy, libraryCopyLeft}, WindowAfterStartUp::LibraryWindow},
        {{missionCopy, libraryCopyLeft, briefing}, WindowAfterStartUp::BriefingEditor},
    };
    for (const Case& c : cases) {
        // A briefing recovered in an earlier case would stay here and upset the check on whether
        // this one brought any.
        parts.RecoveredBriefing.reset();
        long process = DeadProcess;
        // Each copy gets a process id of its own, as if several programs had ended with unsaved
        // work.
        for (const RecoveryCopy& copy : c.Left)
            LeaveCopy(copy, process++);
        prompts.Choices.assign(c.Left.size(), "Recover");
        EXPECT_EQ(OfferRecoveryCopies(parts), c.Opens);
        EXPECT_EQ(parts.RecoveredBriefing.has_value(), c.Opens == WindowAfterStartUp::BriefingEditor);
        // A recovered copy is removed under its held name too, so nothing is left to offer at the
        // next start.
        EXPECT_TRUE(std::filesystem::is_empty(PathOf(folder)));
    }
    // The briefing is handed over as the undecoded copy, path and time included, for the editor to
    // recover when it opens.
    EXPECT_EQ(parts.RecoveredBriefing, briefing);
}

} // namespace
} // namespace norvik
