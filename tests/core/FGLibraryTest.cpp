/*
 * Checks the flight-group library from its bytes on disk up to the notices its views get: reading
 * and writing files, the dialogs and questions around them, editing entries, and exchanging flight
 * groups with a mission. Most tests put a known library in place, queue the answers and paths that
 * the prompts will give, run one command, and then compare the library, the recorded prompts and
 * the files. Files are real ones in a temporary directory, so failures come from the file system
 * itself. Tables reuse one fixture, which is why their loops clear the recorded events and set the
 * library again before the command runs.
 */
#include "library/FGLibrary.h"
#include "AllocationTracking.h"
#include "FileHelpers.h"
#include "HeldLibrary.h"
#include "LibraryRecords.h"
#include "RecordingPrompts.h"
#include "RecordingViews.h"
#include "TempDirectory.h"
#include "library/FGLibraryFile.h"
#include "model/MissionCheck.h"
#include "model/MissionDocument.h"
#include "model/MissionFile.h"
#include "model/MissionModel.h"
#include "model/RowTexts.h"
#include "model/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace norvik {
namespace {

using testfiles::ArbitraryLibraryRecords;
using testfiles::DirectoryEntries;
using testfiles::Get16;
using testfiles::Put16;
using testfiles::ReadBytes;
using testfiles::WriteBytes;
using Event = RecordingPrompts::Event;

// Compared whole with the recorded prompts, so new wording in the commands has to be repeated
// here.
constexpr const char* SaveOffer = "FG Library file has been changed. Save it?";
constexpr const char* DeleteQuestion = "Delete Current Library Entry - Are You Sure?";

// The wording of a system error differs between platforms, so the expected text is taken from the
// standard library and not written out.
std::string PlatformText(std::errc error) { return std::make_error_code(error).message(); }

FlightGroup Named(const std::string& name, std::uint16_t shipType = 1)
{
    FlightGroup fg = MissionModel::TemplateFG();
    fg.Name.assign(name);
    fg.ShipType = shipType;
    return fg;
}

std::vector<std::string> Names(const std::vector<FlightGroup>& fgs)
{
    std::vector<std::string> names;
    names.reserve(fgs.size());
    for (const FlightGroup& fg : fgs)
        names.push_back(fg.Name.text());
    return names;
}

class LibraryTest : public ::testing::Test {
protected:
    // The file dialogs start in this directory, which is why the recorded "open" and "save" events
    // carry dir.Path() as their text.
    LibraryTest() { settings.NORVIK = dir.Path(); }

    // Replaces the library, its file name and its changed flag together, so a table case doesn't
    // inherit them from the one before. The name "none" means that the library has no file yet:
    // New leaves that name, and Save then asks for another.
    void Hold(const std::vector<std::string>& names, const std::string& fileName, bool changed)
    {
        std::vector<FlightGroup> entries;
        entries.reserve(names.size());
        for (const std::string& name : names)
            entries.push_back(Named(name));
        testing::HoldLibrary(library, std::move(entries), fileName, changed);
    }

    TempDirectory dir;
    Settings settings;
    RecordingPrompts prompts;
    FGLibraryState library;
    // Built from the library, the prompts and the settings, so it must stay declared after them.
    LibraryCommands commands{library, prompts, settings};
};

TEST(LibraryFile, RecordsKeepTheirInMemoryForm)
{
    FlightGroup bWing = Named("Gold", BWingShipType);
    bWing.Status = 1;
    for (std::size_t i = 0; i < bWing.FileWaypoints.size(); ++i)
        bWing.FileWaypoints[i] = static_cast<std::uint8_t>(200 + i);
    bWing.WP[0][3] = 800; // not kept current with the block, so never written
    bWing.WPEnabled = {1, 1, 1, 1, 1, 1, 1};

    const std::vector<std::uint8_t> bytes = EncodeLibrary({bWing, Named("Red")});
    // Two records of 148 bytes make 296. This has to stop the test on failure, because the reads
    // below use fixed offsets and std::equal, given three iterators, doesn't check where the
    // second range ends.
    ASSERT_EQ(bytes.size(), 2 * FGRecordBytes);
    EXPECT_EQ(Get16(bytes, 50), BWingShipType);
    EXPECT_EQ(Get16(bytes, 54), 1);
    EXPECT_TRUE(std::equal(bWing.FileWaypoints.begin(), bWing.FileWaypoints.end(), bytes.begin() + 72));

    const LibraryRead read = DecodeLibrary(bytes);
    ASSERT_EQ(read.Entries.size(), 2u);
    EXPECT_EQ(read.PartialRecordBytes, 0u);
    // The file carries the raw waypoint block but not WP or WPEnabled, so a decoded entry has
    // their default values. The rest of the record must come back as it was, which comparing the
    // whole entry shows.
    FlightGroup expected = bWing;
    expected.WP = FlightGroup{}.WP;
    expected.WPEnabled = FlightGroup{}.WPEnabled;
    EXPECT_EQ(read.Entries[0], expected);
    EXPECT_EQ(read.Entries[1].Name.text(), "Red");
}

TEST(LibraryFile, AFileBiggerThanALibraryHoldsIsRefusedReadingNoMore)
{
    TempDirectory dir;
    const std::string path = dir.File("huge.xfg");
    WriteBytes(path, {});
    std::filesystem::resize_file(path, 1ULL << 30); // sparse
    std::size_t largestAllocation = 0;
    // The figure is taken straight after the read, while the tracking object is still alive inside
    // the lambda, so what the checks below allocate can't enter it.
    const LibraryRead read = [&] {
        const testing::LargestAllocation tracking;
        LibraryRead result = ReadLibraryFile(path);
        largestAllocation = tracking.Bytes();
        return result;
    }();
    EXPECT_TRUE(read.Entries.empty());
    EXPECT_EQ(read.Error,
              (FileError{
                  path, "has 1073741824 bytes, more than the 65535 flight groups of 148 bytes that a library holds."}));
    // The largest library takes 65535 * 148 = 9,699,180 bytes. The bound allows one byte more,
    // which is enough to notice that a file is too long; a buffer sized to the whole file would
    // take 1 GiB and fail here.
    EXPECT_LE(largestAllocation, MaxLibraryEntries * FGRecordBytes + 1);
}

TEST_F(LibraryTest, LoadThenSaveAsKeepsEveryByte)
{
    const std::vector<std::uint8_t> original = ArbitraryLibraryRecords(3);
    WriteBytes(dir.File("in.xfg"), original);
    prompts.OpenPaths = {dir.File("in.xfg")};
    ASSERT_TRUE(commands.LoadLibraryFile());
    ASSERT_EQ(library.FGLibrary.size(), 3u);
    // The values in memory are checked as well as the bytes written later: a change made on
    // loading and reversed on saving would leave the files equal and go unnoticed.
    EXPECT_EQ(library.FGLibrary[0].ShipType, BWingShipType);
    EXPECT_EQ(library.FGLibrary[0].Status, 1);
    EXPECT_EQ(library.FGLibrary[1].ShipType, 5);
    EXPECT_EQ(library.FGLibrary[1].Status, 12);

    prompts.SavePaths = {dir.File("out.xfg")};
    ASSERT_TRUE(commands.SaveLibraryFileAs());
    EXPECT_EQ(ReadBytes(dir.File("out.xfg")), original);
    EXPECT_EQ(library.LibraryFileName, dir.File("out.xfg"));
    EXPECT_EQ(LibraryCaption(library), "Flight Group Library - [out.xfg]");
    // Just the two files may be there, so saving must not leave a helper file behind.
    EXPECT_EQ(DirectoryEntries(dir.Path()), (std::vector<std::string>{"in.xfg", "out.xfg"}));
    EXPECT_FALSE(prompts.ProblemShown);
}

TEST_F(LibraryTest, LoadReplacesTheLibraryOnlyWithAFileItCouldRead)
{
    WriteBytes(dir.File("empty.xfg"), {});
    std::vector<std::uint8_t> partial = ArbitraryLibraryRecords(2);
    // Two records of 148 bytes and 30 more make 326 bytes. The reader keeps the 326 / 148 = 2
    // whole records and reports the remaining 30 bytes in a warning, yet the load still counts as
    // done.
    partial.resize(partial.size() + 30, 7);
    WriteBytes(dir.File("partial.xfg"), partial);
    std::filesystem::create_directory(dir.File("folder.xfg"));

    struct Case {
        std::optional<std::string> chosen;
        std::size_t entries; // afterwards; the held library has 1
        bool read; // the library, its name and flag were replaced
        std::vector<Event> after; // the events after the save offer and the open dialog
    };
    const std::string folder = dir.File("folder.xfg");
    // An empty file is a valid library with no entries and replaces the held one. A missing file,
    // a directory and a cancelled dialog leave the entry, the name and the changed flag alone, and
    // cancelling shows no message.
    const Case cases[] = {
        {dir.File("empty.xfg"), 0, true, {}},
        {dir.File("partial.xfg"),
         2,
         true,
         {{"warning", dir.File("partial.xfg") + ": ends inside a flight-group record. The 2 whole record(s) before it "
                                                "were kept; the last 30 byte(s) were left out."}}},
        {dir.File("missing.xfg"), 1, false, {{"error", "FG Library file not found!"}}},
        {folder, 1, false, {{"error", folder + ": " + PlatformText(std::errc::is_a_directory)}}},
        {std::nullopt, 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.value_or("cancelled"));
        Hold({"Held"}, "old.xfg", true);
        prompts.Events.clear();
        // The held library is changed, so Load asks about saving before it opens its dialog; No
        // goes on without a save.
        prompts.Answers = {Answer::No};
        prompts.OpenPaths = {c.chosen};
        EXPECT_EQ(commands.LoadLibraryFile(), c.read);
        std::vector<Event> expected = {{"ask", SaveOffer}, {"open", dir.Path()}};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(prompts.Events, expected);
        EXPECT_EQ(library.FGLibrary.size(), c.entries);
        EXPECT_EQ(library.LibraryFileName, c.read ? *c.chosen : "old.xfg");
        EXPECT_EQ(library.LibraryChanged(), !c.read);
    }
}

TEST_F(LibraryTest, DialogsOfferLibraryFilesFromTheProgramDirectoryWhenItExists)
{
    // Only the first of these directories exists. For a path that is gone, or a text that isn't a
    // path at all, the dialogs must get an empty start directory.
    for (const std::string& programDirectory : {dir.Path(), dir.File("gone"), std::string("Undefined")}) {
        settings.NORVIK = programDirectory;
        prompts.OpenRequests.clear();
        prompts.SaveRequests.clear();
        commands.LoadLibraryFile();
        commands.SaveLibraryFileAs();
        ASSERT_EQ(prompts.OpenRequests.size(), 1u);
        ASSERT_EQ(prompts.SaveRequests.size(), 1u);
        for (const FileDialogRequest& request : {prompts.OpenRequests[0], prompts.SaveRequests[0]}) {
            EXPECT_EQ(request.Filter, "Flight Group Library|*.xfg");
            EXPECT_EQ(request.DefaultExtension, "xfg");
            EXPECT_EQ(request.StartDirectory, programDirectory == dir.Path() ? dir.Path() : "");
        }
    }
}

// Every way of reading or writing a library puts it at the top of the history, which the
// file dialogs offer; a read or write that did not happen leaves the history as it was.
TEST_F(LibraryTest, EveryReadAndSaveGoesToTheTopOfTheHistory)
{
    const std::string older = dir.File("OLDER.XFG");
    const std::string path = dir.File("lib.xfg");
    const std::string missing = dir.File("missing.xfg");
    const std::string unwritable = dir.File("no-such-folder/lib.xfg");
    std::filesystem::create_directory(dir.File("folder.xfg"));
    struct Case {
        const char* name;
        std::function<bool()> command;
        bool added;
    };
    // The first five cases reach the file by different routes and must treat the history alike.
    // The last four fail or are cancelled and must return false. Where a dialog is involved, the
    // lambda queues its path just before the command, so the cases don't depend on each other.
    const Case cases[] = {
        {"Load",
         [&] {
             prompts.OpenPaths = {path};
             return commands.LoadLibraryFile();
         },
         true},
        {"a drop or the command line", [&] { return commands.LoadLibraryFrom(path); }, true},
        {"Save to the file read", [&] { return commands.SaveLibraryFile(); }, true},
        {"Save As",
         [&] {
             prompts.SavePaths = {path};
             return commands.SaveLibraryFileAs();
         },
         true},
        {"a recent file", [&] { return commands.LoadRecentLibrary(path); }, true},
        {"cancelled Load",
         [&] {
             prompts.OpenPaths = {std::nullopt};
             return commands.LoadLibraryFile();
         },
         false},
        {"a missing file", [&] { return commands.LoadLibraryFrom(missing); }, false},
        {"an unreadable file", [&] { return commands.LoadLibraryFrom(dir.File("folder.xfg")); }, false},
        {"a failed write", [&] { return commands.WriteLibraryFile(unwritable); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, EncodeLibrary({Named("Red")}));
        Hold({"Red"}, path, false);
        // The history already holds the same name in capitals. A successful command has to match
        // it without regard to case, so the list becomes lib.xfg, OLDER.XFG and not three names.
        library.History = {older, dir.File("LIB.XFG")};
        // Save As meets a file that already exists and asks before overwriting it, so it needs
        // this Yes.
        prompts.Answers = {Answer::Yes};
        EXPECT_EQ(c.command(), c.added);
        EXPECT_EQ(library.History, c.added ? (std::vector<std::string>{path, older})
                                           : (std::vector<std::string>{older, dir.File("LIB.XFG")}));
    }
    prompts.OpenRequests.clear();
    prompts.SaveRequests.clear();
    prompts.OpenPaths = {std::nullopt};
    prompts.SavePaths = {std::nullopt};
    commands.LoadLibraryFile();
    commands.SaveLibraryFileAs();
    EXPECT_EQ(prompts.OpenRequests.at(0).RecentNames, library.History);
    EXPECT_EQ(prompts.SaveRequests.at(0).RecentNames, library.History);
}

// A recent library loads as Load would, after the save offer; one that is gone is taken off
// the list with a message, and the library stays.
TEST_F(LibraryTest, ARecentLibraryThatIsGoneLeavesTheHistory)
{
    const std::string path = dir.File("lib.xfg");
    const std::string gone = dir.File("GONE.XFG");
    WriteBytes(path, EncodeLibrary({Named("Gold"), Named("Blue")}));
    Hold({"Red"}, "held.xfg", true);
    library.History = {gone, path};
    prompts.Answers = {Answer::No};
    EXPECT_FALSE(commands.LoadRecentLibrary(gone));
    EXPECT_EQ(prompts.Events,
              (std::vector<Event>{{"ask", SaveOffer},
                                  {"error", gone + " no longer exists; it was taken off the recent files."}}));
    EXPECT_EQ(library.History, std::vector<std::string>{path});
    EXPECT_EQ(library.LibraryFileName, "held.xfg");

    // The failed load left the library changed, so the save offer comes again and needs a second
    // answer. This time the path leads to a file, and no open dialog may appear on the way.
    prompts.Answers = {Answer::No};
    EXPECT_TRUE(commands.LoadRecentLibrary(path));
    EXPECT_EQ(Names(library.FGLibrary), (std::vector<std::string>{"Gold", "Blue"}));
    EXPECT_EQ(library.LibraryFileName, path);
    EXPECT_FALSE(library.LibraryChanged());
    EXPECT_TRUE(prompts.OpenRequests.empty());
}

TEST_F(LibraryTest, SaveWritesToAnExistingFileAndOtherwiseAsksForAName)
{
    WriteBytes(dir.File("kept.xfg"), {1, 2, 3});
    WriteBytes(dir.File("removed.xfg"), {});
    std::filesystem::remove(dir.File("removed.xfg"));
    struct Case {
        std::string fileName;
        bool asksForName;
    };
    const Case cases[] = {{"none", true}, {dir.File("removed.xfg"), true}, {dir.File("kept.xfg"), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        Hold({"Red", "Blue"}, c.fileName, true);
        prompts.Events.clear();
        prompts.SavePaths = {dir.File("chosen.xfg")};
        // The first case creates this file. Left in place, it would make the next case ask about
        // overwriting, and the recorded events would hold more than the save dialog.
        std::filesystem::remove(dir.File("chosen.xfg"));
        ASSERT_TRUE(commands.SaveLibraryFile());
        const std::string written = c.asksForName ? dir.File("chosen.xfg") : c.fileName;
        EXPECT_EQ(prompts.Events, (c.asksForName ? std::vector<Event>{{"save", dir.Path()}} : std::vector<Event>{}));
        EXPECT_EQ(library.LibraryFileName, written);
        EXPECT_EQ(ReadBytes(written), EncodeLibrary(library.FGLibrary));
        EXPECT_FALSE(library.LibraryChanged());
    }
}

TEST_F(LibraryTest, SaveAsAsksBeforeOverwriting)
{
    const std::vector<std::uint8_t> previous = {9, 9, 9};
    // No must leave the file's bytes, the library's name and its changed flag as they were; Yes
    // changes all three. The file is written again each round so that both start from the same
    // bytes.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        WriteBytes(dir.File("there.xfg"), previous);
        Hold({"Red"}, "none", true);
        prompts.Events.clear();
        prompts.SavePaths = {dir.File("there.xfg")};
        prompts.Answers = {answer};
        const bool yes = answer == Answer::Yes;
        EXPECT_EQ(commands.SaveLibraryFileAs(), yes);
        EXPECT_EQ(prompts.Events,
                  (std::vector<Event>{{"save", dir.Path()}, {"ask", "Library file already exists. Overwrite?"}}));
        EXPECT_EQ(ReadBytes(dir.File("there.xfg")), yes ? EncodeLibrary(library.FGLibrary) : previous);
        EXPECT_EQ(library.LibraryFileName, yes ? dir.File("there.xfg") : "none");
        EXPECT_EQ(library.LibraryChanged(), !yes);
    }
}

// Another program rewrites the library's file: kept, the next Save asks first; reloaded,
// the library is what the file holds; deleted, it is told once.
TEST_F(LibraryTest, ALibraryChangedElsewhereIsKeptReloadedOrToldDeleted)
{
    const std::string path = dir.File("lib.xfg");
    WriteBytes(path, EncodeLibrary({Named("Red")}));
    prompts.OpenPaths = {path};
    ASSERT_TRUE(commands.LoadLibraryFile());
    WriteBytes(path, EncodeLibrary({Named("Red"), Named("Blue")}));

    // The first No declines the reload, the second declines replacing the file. Declining the
    // reload keeps the library but doesn't settle the matter: Save must still ask, and on No it
    // returns false and leaves the other program's two records on disk.
    prompts.Answers = {Answer::No, Answer::No};
    commands.LookForOutsideChange();
    EXPECT_FALSE(commands.SaveLibraryFile());
    EXPECT_EQ(ReadBytes(path), EncodeLibrary({Named("Red"), Named("Blue")}));
    EXPECT_EQ(prompts.Texts("ask"),
              (std::vector<std::string>{"lib.xfg was changed by another program. Reload it?",
                                        "lib.xfg was changed by another program since Norvik read it. Replace it?"}));

    WriteBytes(path, EncodeLibrary({Named("Gold")}));
    prompts.Answers = {Answer::Yes};
    commands.LookForOutsideChange();
    EXPECT_EQ(Names(library.FGLibrary), std::vector<std::string>{"Gold"});
    EXPECT_FALSE(library.LibraryChanged());

    std::filesystem::remove(path);
    commands.LookForOutsideChange();
    // A second look at the same missing file must add no further message. The three questions
    // counted below are the reload, the replacement and the later reload; a deletion asks nothing.
    commands.LookForOutsideChange();
    EXPECT_EQ(prompts.Texts("info"),
              std::vector<std::string>{
                  "lib.xfg was deleted by another program. What Norvik shows is kept; saving writes it again."});
    EXPECT_EQ(prompts.Texts("ask").size(), 3u);
}

TEST_F(LibraryTest, AFailedWriteIsReportedAndKeepsTheFlag)
{
    const std::string path = dir.File("no-such-folder/lib.xfg");
    Hold({"Red"}, path, true);
    // Called directly, without a dialog, so the error is the only event. The folder doesn't exist
    // and the write can't succeed, so the changes must still count as unsaved.
    EXPECT_FALSE(commands.WriteLibraryFile(path));
    EXPECT_EQ(prompts.Events,
              (std::vector<Event>{{"error", path + ": " + PlatformText(std::errc::no_such_file_or_directory)}}));
    EXPECT_TRUE(library.LibraryChanged());
}

// The library keeps its name when Save As could not write the chosen file.
TEST_F(LibraryTest, AFailedSaveAsKeepsTheName)
{
    Hold({"Red"}, "none", true);
    prompts.SavePaths = {dir.File("no-such-folder/lib.xfg")};
    EXPECT_FALSE(commands.SaveLibraryFileAs());
    EXPECT_EQ(library.LibraryFileName, "none");
    EXPECT_TRUE(library.LibraryChanged());
}

// Yes to the save question and then no save (a cancelled dialog, a failed write) stops Load,
// New and closing, so the changes are never dropped.
TEST_F(LibraryTest, AYesThatDidNotSaveStopsTheCommand)
{
    struct Case {
        const char* name;
        std::optional<std::string> savePath;
    };
    const Case cases[] = {{"cancelled dialog", std::nullopt}, {"failed write", dir.File("no-such-folder/lib.xfg")}};
    for (const Case& c : cases) {
        for (const bool load : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (load ? ", Load" : ", New"));
            Hold({"Red", "Blue"}, "none", true);
            prompts.Events.clear();
            prompts.Answers = {Answer::Yes};
            prompts.SavePaths = {c.savePath};
            // A path is queued so that a Load which went on would have something to open. The
            // command must stop before its dialog, so the path is never taken and has to be
            // cleared afterwards, or it would stay queued.
            prompts.OpenPaths = {dir.File("other.xfg")};
            EXPECT_FALSE(load ? commands.LoadLibraryFile() : commands.NewLibraryFile());
            EXPECT_EQ(Names(library.FGLibrary), (std::vector<std::string>{"Red", "Blue"}));
            EXPECT_TRUE(library.LibraryChanged());
            EXPECT_TRUE(prompts.OpenRequests.empty());
            prompts.OpenPaths.clear();
        }
    }
}

TEST_F(LibraryTest, NewOffersToSaveThenEmptiesTheLibrary)
{
    // The file exists, so Yes saves to it without a save dialog and the offer is the only event.
    // Finding two records in it afterwards shows that the save came before the library was
    // emptied.
    WriteBytes(dir.File("lib.xfg"), {});
    Hold({"Red", "Blue"}, dir.File("lib.xfg"), true);
    prompts.Answers = {Answer::Yes};
    commands.NewLibraryFile();
    EXPECT_EQ(prompts.Events, (std::vector<Event>{{"ask", SaveOffer}}));
    EXPECT_EQ(DecodeLibrary(ReadBytes(dir.File("lib.xfg"))).Entries.size(), 2u);
    EXPECT_TRUE(library.FGLibrary.empty());
    EXPECT_EQ(library.LibraryFileName, "none");
    EXPECT_FALSE(library.LibraryChanged());
    EXPECT_EQ(LibraryCaption(library), "Flight Group Library - [none]");
}

TEST_F(LibraryTest, MovesSwapNeighboursAndChangeNothingAtTheEnds)
{
    struct Case {
        bool up;
        int row;
        std::optional<int> selected;
        std::vector<std::string> after;
    };
    // A move returns the entry's new row, such as 0 for row 1 moved up. At the ends, and for rows
    // -1 and 3 outside the list, it returns no value and must leave the changed flag as it was,
    // set or clear.
    const Case cases[] = {
        {true, 1, 0, {"B", "A", "C"}},
        {false, 1, 2, {"A", "C", "B"}},
        {true, 0, std::nullopt, {"A", "B", "C"}},
        {false, 2, std::nullopt, {"A", "B", "C"}},
        {true, -1, std::nullopt, {"A", "B", "C"}},
        {false, 3, std::nullopt, {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        for (const bool changedBefore : {false, true}) {
            SCOPED_TRACE(std::to_string(c.up) + " " + std::to_string(c.row) + " " + std::to_string(changedBefore));
            Hold({"A", "B", "C"}, "none", changedBefore);
            EXPECT_EQ(c.up ? commands.MoveEntryUp(c.row) : commands.MoveEntryDown(c.row), c.selected);
            EXPECT_EQ(Names(library.FGLibrary), c.after);
            EXPECT_EQ(library.LibraryChanged(), c.selected.has_value() || changedBefore);
        }
    }
}

TEST_F(LibraryTest, DeleteAsksWhenConfirmDeletesIsOn)
{
    struct Case {
        std::vector<std::string> held;
        int row;
        bool confirm;
        std::optional<Answer> answer;
        std::vector<std::string> after;
        std::optional<int> selected; // nothing: nothing was removed
        bool emptied;
    };
    // The row to select keeps its number, so the next entry moves under it: deleting row 1 of
    // three selects 1. Past the new end it falls back to the last row, so deleting row 2 selects
    // 1, and an emptied library gives -1. With no entry at row -1 there is nothing to confirm, so
    // no question comes even with confirming on.
    const Case cases[] = {
        {{"A", "B", "C"}, 1, true, Answer::Yes, {"A", "C"}, 1, false},
        {{"A", "B", "C"}, 2, true, Answer::Yes, {"A", "B"}, 1, false},
        {{"A", "B", "C"}, 1, true, Answer::No, {"A", "B", "C"}, std::nullopt, false},
        {{"A", "B", "C"}, 0, false, std::nullopt, {"B", "C"}, 0, false},
        {{"A"}, 0, false, std::nullopt, {}, -1, true},
        {{"A"}, 0, true, Answer::Yes, {}, -1, true},
        {{}, -1, true, std::nullopt, {}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held.size()) + " " + std::to_string(c.row) + " " + std::to_string(c.confirm));
        Hold(c.held, "none", false);
        prompts.Events.clear();
        prompts.Answers.clear();
        if (c.answer)
            prompts.Answers.push_back(*c.answer);
        const std::optional<LibraryDeletion> deletion = commands.DeleteEntry(c.row, c.confirm);
        EXPECT_EQ(prompts.Events, (c.answer ? std::vector<Event>{{"ask", DeleteQuestion}} : std::vector<Event>{}));
        EXPECT_EQ(Names(library.FGLibrary), c.after);
        // Must hold before the block below reads both optionals.
        ASSERT_EQ(deletion.has_value(), c.selected.has_value());
        EXPECT_EQ(library.LibraryChanged(), deletion.has_value());
        if (deletion) {
            EXPECT_EQ(deletion->RowToSelect, *c.selected);
            EXPECT_EQ(deletion->LibraryEmptied, c.emptied);
        }
    }
}

TEST_F(LibraryTest, GrabAppendsTheSelectedFlightGroupsInListOrder)
{
    MissionModel model;
    model.MissionFGs = {Named("Red"), Named("Gold", BWingShipType), Named("Blue"), Named("Alpha", 4)};
    model.MissionFGs[1].WP[0][0] = 160;
    Hold({"Held"}, "none", false);
    // Row 9 is past the four flight groups and must be skipped without disturbing the others. Rows
    // 1 and 3 go to the end as Gold and Alpha, and Gold must equal the mission's own record,
    // including the waypoint set above.
    model.SelectedFGs = {1, 3, 9};
    commands.GrabIntoLibrary(model);
    EXPECT_EQ(Names(library.FGLibrary), (std::vector<std::string>{"Held", "Gold", "Alpha"}));
    EXPECT_EQ(library.FGLibrary[1], model.MissionFGs[1]);
    EXPECT_TRUE(library.LibraryChanged());
    EXPECT_EQ(FGRowText(library.FGLibrary[2], model.Names.ShortNames), "   1    x    [ 1 ]  T/F  Alpha");
}

TEST_F(LibraryTest, AddingMayTakeTheMissionPastSixteenFlightGroups)
{
    MissionModel model;
    model.MissionFGs.assign(15, Named("Wing"));
    model.MissionFGs[0].PlrPos = 1;
    Hold({"A", "B", "C", "D"}, "none", false);
    for (FlightGroup& entry : library.FGLibrary) {
        entry.WP[1][2] = 320;
        entry.FileWaypoints.fill(0xAB);
    }
    const std::vector<FlightGroup> before = library.FGLibrary;

    MissionDocument document(model);
    // The rows are given as 3, 0, 2 but arrive in the library's order, A, C, D. The return value
    // is the number added, taking the mission from 15 to 18; the limit of sixteen is reported as a
    // problem and doesn't stop the command.
    EXPECT_EQ(commands.AddToMission(document, {3, 0, 2}), 3);
    ASSERT_EQ(model.MissionFGs.size(), 18u);
    const std::vector<std::string> names = Names(model.MissionFGs);
    EXPECT_EQ(std::vector<std::string>(names.begin() + 15, names.end()), (std::vector<std::string>{"A", "C", "D"}));
    for (std::size_t i = 15; i < 18; ++i) {
        // The decoded waypoints, set to 320 in the library, are reset in the mission, while the
        // raw block is copied. The entries share one block value, so before[0] can stand for A, C
        // and D alike.
        EXPECT_EQ(model.MissionFGs[i].WP, (std::array<std::array<std::int16_t, WaypointSlots>, 3>{}));
        EXPECT_EQ(model.MissionFGs[i].WPEnabled, (std::array<std::int16_t, WaypointSlots>{}));
        EXPECT_EQ(model.MissionFGs[i].FileWaypoints, before[0].FileWaypoints);
    }
    EXPECT_TRUE(model.MissionChanged);
    // The list of names is one longer than the 18 flight groups, and the last name belongs to the
    // last one added.
    EXPECT_EQ(model.Names.FGNames.size(), 19u);
    EXPECT_EQ(model.Names.FGNames.back(), "X-W D");
    EXPECT_EQ(library.FGLibrary, before);
    EXPECT_FALSE(library.LibraryChanged());
    EXPECT_EQ(MissionProblems(model).front(), "There are more than 16 Flight Groups in this mission.");
}

// Both lists end where their file's 16-bit count does: adding that would go past it adds nothing
// and says so, and a library the reader would refuse is never written.
TEST_F(LibraryTest, NeitherListGrowsPastWhatItsFileCounts)
{
    MissionModel model;
    // One place is left, with 65534 of 65535 taken. Adding two must be refused as a whole, without
    // filling the last place and without an undo step; adding one then fits exactly.
    model.MissionFGs.assign(MaxFileRecords - 1, Named("Wing"));
    Hold({"A", "B"}, "none", false);
    MissionDocument document(model);
    EXPECT_EQ(commands.AddToMission(document, {0, 1}), 0);
    EXPECT_EQ(model.MissionFGs.size(), MaxFileRecords - 1);
    EXPECT_EQ(document.StepCount(), 0u);
    EXPECT_FALSE(model.MissionChanged);
    EXPECT_EQ(commands.AddToMission(document, {1}), 1);
    EXPECT_EQ(model.MissionFGs.size(), MaxFileRecords);

    library.FGLibrary.assign(MaxLibraryEntries - 1, Named("Held"));
    model.SelectedFGs = {0, 1};
    commands.GrabIntoLibrary(model);
    EXPECT_EQ(library.FGLibrary.size(), MaxLibraryEntries - 1);
    EXPECT_FALSE(library.LibraryChanged());
    EXPECT_EQ(prompts.Texts("error"),
              (std::vector<std::string>{"65,535 is the maximum number of Flight Groups a mission file holds",
                                        "65,535 is the maximum number of Flight Groups a library file holds"}));

    const std::string path = dir.File("FULL.XFG");
    WriteBytes(path, {1, 2, 3});
    // Resized directly, because the commands refuse to grow the list this far. The write must fail
    // before it touches the file, so the old three bytes stay and no other file appears beside it.
    library.FGLibrary.resize(MaxLibraryEntries + 1);
    EXPECT_FALSE(commands.WriteLibraryFile(path));
    EXPECT_EQ(prompts.Texts("error").back(),
              path + ": has 65536 flight groups, but a library file holds at most 65535; nothing was written.");
    EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(DirectoryEntries(dir.Path()), std::vector<std::string>{"FULL.XFG"});
}

// The parts a notice names, as words.
std::string PartsOf(const LibraryChange& change)
{
    // Words come out in the order of this table, so the expected texts in the test below must keep
    // it: "Entries Place History", never "Place Entries History".
    const std::pair<bool, const char*> parts[] = {{change.Replaced, "Replaced"},
                                                  {change.Entries, "Entries"},
                                                  {change.EntryList, "EntryList"},
                                                  {change.Place, "Place"},
                                                  {change.History, "History"}};
    std::string words;
    for (const auto& [set, name] : parts)
        if (set)
            words += (words.empty() ? "" : " ") + std::string(name);
    return words;
}

TEST_F(LibraryTest, TheLibraryTellsItsViewsWhatEachCommandChanged)
{
    MissionModel model;
    model.MissionFGs = {Named("Red"), Named("Gold")};
    model.SelectedFGs = {1};
    const std::string path = dir.File("lib.xfg");
    struct Case {
        const char* name;
        std::function<void()> command;
        std::vector<std::string> told;
    };
    // The row a command works on is chosen first, which gives the separate "Place" notice. Moving
    // row 0 down then tells of the new order and of the row following to 1. Deleting row 1 leaves
    // row 1 chosen, so its second notice has no "Place". Undo and redo give one notice each, and a
    // move that can't happen gives none.
    const Case cases[] = {
        {"a grab", [&] { commands.GrabIntoLibrary(model); }, {"Entries EntryList History"}},
        {"a move, the row following", [&] { commands.MoveEntryDown(0); }, {"Place", "Entries Place History"}},
        {"a move with no neighbour", [&] { commands.MoveEntryUp(0); }, {}},
        {"a delete", [&] { commands.DeleteEntry(1, false); }, {"Place", "Entries EntryList History"}},
        {"an undo and a redo",
         [&] {
             commands.MoveEntryDown(0);
             commands.Undo();
             commands.Redo();
         },
         {"Place", "Entries Place History", "Entries Place History", "Entries Place History"}},
        {"a row chosen in the window", [&] { library.SelectRow(2); }, {"Place"}},
        {"a write", [&] { commands.WriteLibraryFile(path); }, {"History"}},
        {"a new library", [&] { commands.NewLibraryFile(); }, {"Replaced History"}},
    };
    for (const Case& c : cases) {
        Hold({"A", "B", "C"}, "none", false);
        // No row is chosen at the start, so choosing one counts as a change. The views are added
        // after this, which keeps the setup's own notices out of the record, and are removed
        // before they go out of scope because the library outlives them.
        library.SelectRow(-1);
        testing::RecordingViews<LibraryChange> views;
        library.AddViews(views);
        c.command();
        library.RemoveViews(views);
        std::vector<std::string> told;
        for (const LibraryChange& change : views.Told)
            told.push_back(PartsOf(change));
        EXPECT_EQ(told, c.told) << c.name;
    }
}

} // namespace
} // namespace norvik
