/*
 * Checks two things: that mission bytes decode and encode to a fixed layout, and that writing a
 * file either leaves the new bytes or keeps the old ones. The layout tests build byte vectors in
 * memory, poke 16-bit values at known offsets and compare the decoded fields or the re-encoded
 * bytes; some also go through a file on disk. The writing tests compare the target's bytes, the
 * folder's entries and the error text after each attempt. Tests that need another user run their
 * check in a child process, so only its exit code and stderr come back. Folders, permissions and
 * umask changed on the way are put back where later steps depend on them.
 */
#include "model/MissionFile.h"
#include "AllocationTracking.h"
#include "FileHelpers.h"
#include "TempDirectory.h"
#include "model/SafeFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace norvik {
namespace {

namespace fs = std::filesystem;

using testfiles::DirectoryEntries;
using testfiles::Get16;
using testfiles::Put16;
using testfiles::ReadBytes;
using testfiles::WriteBytes;

// Offsets into records are written as Header plus the offset within the record. The header takes
// 206 bytes, a flight group 148 and an object 70, so with one flight group the first object starts
// at Header + 148.
constexpr std::size_t Header = MissionHeaderBytes;

// Gives a zero-filled file of exactly the length its two counts call for, so it decodes without a
// size error. Counts of 1 and 0 give 206 + 148 = 354 bytes. Tests then overwrite single fields.
std::vector<std::uint8_t> FileWithCounts(std::uint16_t fgCount, std::uint16_t objectCount)
{
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(MissionFileBytes(fgCount, objectCount)));
    Put16(bytes, 202, fgCount);
    Put16(bytes, 204, objectCount);
    return bytes;
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
// read the caller gets empty content, so callers either check the sizes first or use at(), which
// throws instead of reading out of range.
MissionContent Decoded(const std::vector<std::uint8_t>& bytes)
{
    MissionRead read = DecodeMission(bytes, "TEST.XWI");
    EXPECT_TRUE(read.Content.has_value()) << read.Error;
    return read.Content.value_or(MissionContent{});
}

// Expected system messages are built from the error code, since their wording differs between
// platforms and a literal would tie the tests to one of them.
std::string PlatformText(std::errc error) { return std::make_error_code(error).message(); }

TEST(MissionFile, OneFlightGroupAndNoObjectsMake354Bytes)
{
    MissionModel model;
    NewMission(model);
    const std::vector<std::uint8_t> bytes = EncodeMission(model.Header, model.MissionFGs, model.MissionObjects);
    ASSERT_EQ(bytes.size(), 354u);
    EXPECT_EQ(Get16(bytes, 0), 2); // FormatCode of a new mission
    EXPECT_EQ(Get16(bytes, 202), 1); // FGCount
    EXPECT_EQ(Get16(bytes, 204), 0); // ObjectCount
    // The explicit length of 8 keeps the zero byte after the seven letters in the comparison;
    // without it the string would end at that zero.
    EXPECT_EQ(std::string(bytes.begin() + Header, bytes.begin() + Header + 8), std::string("Unnamed\0", 8));
    EXPECT_EQ(Get16(bytes, Header + 130), 1); // PlrPos
    EXPECT_EQ(Get16(bytes, Header + 114), 1); // Start 1 enabled
    EXPECT_EQ(Get16(bytes, Header + 116), 0); // WP 1 not
    EXPECT_EQ(Get16(bytes, Header + 144), 0xFFFF); // Target1 -1
}

TEST(MissionFile, BWingIsStoredAsType2WithStatusPlusTen)
{
    FlightGroup bWing;
    bWing.ShipType = 18;
    bWing.Status = 1;
    const std::vector<std::uint8_t> bytes = EncodeMission({}, {bWing}, {});
    // Type and status lie at offsets 50 and 54 of the flight group record. Type 18 goes out as 2
    // and status 1 as 1 + 10 = 11, which is what lets reading tell it from a real type 2.
    EXPECT_EQ(Get16(bytes, Header + 50), 2);
    EXPECT_EQ(Get16(bytes, Header + 54), 11);
    const MissionContent back = Decoded(bytes);
    ASSERT_EQ(back.FGs.size(), 1u);
    EXPECT_EQ(back.FGs[0].ShipType, 18);
    EXPECT_EQ(back.FGs[0].Status, 1);

    // A status of 10 or more makes a B-Wing whatever type the file holds.
    struct Case {
        std::uint16_t fileType, fileStatus, type, status;
    };
    // Columns are the stored type and status, then the expected type and status. {5, 12} gives
    // type 18 and status 12 - 10 = 2, while {2, 9} stays as it is because 9 is below the limit. A
    // stored type 18 with a low status is also left alone. The status counts as unsigned: 0xFFFF
    // is 65535, not -1, so it passes the limit and becomes 65525, or 0xFFF5.
    const Case cases[] = {{5, 12, 18, 2}, {2, 10, 18, 0}, {7, 13, 18, 3},         {2, 9, 2, 9},
                          {1, 0, 1, 0},   {18, 0, 18, 0}, {4, 0xFFFF, 18, 0xFFF5}};
    for (const Case c : cases) {
        std::vector<std::uint8_t> file = FileWithCounts(1, 0);
        Put16(file, Header + 50, c.fileType);
        Put16(file, Header + 54, c.fileStatus);
        const MissionContent read = Decoded(file);
        EXPECT_EQ(read.FGs.at(0).ShipType, c.type) << "file type " << c.fileType << " status " << c.fileStatus;
        EXPECT_EQ(read.FGs.at(0).Status, c.status) << "file type " << c.fileType << " status " << c.fileStatus;
    }
}

TEST(MissionFile, ObjectObjectiveIsFoldedIntoTheFormation)
{
    MissionObject object;
    object.WinCond = 1;
    object.Formation = 2;
    MissionObject plain;
    plain.Formation = 2;
    const std::vector<std::uint8_t> bytes = EncodeMission({}, {}, {object, plain});
    // An objective of 1 adds 4 to the formation, so 2 is stored as 6. The object without one keeps
    // its 2, found 70 bytes further on in the second record.
    EXPECT_EQ(Get16(bytes, Header + 54), 6);
    EXPECT_EQ(Get16(bytes, Header + 70 + 54), 2);

    struct Case {
        std::uint16_t stored, formation;
        std::int16_t winCond;
    };
    // A stored value of 4 or more means an objective, and 4 is taken off once: 7 gives formation
    // 3. The value 64 shows that this is a comparison and not a test of the bit worth 4, which is
    // clear in 64; the result is 60 with the objective set.
    for (const Case c : {Case{7, 3, 1}, Case{6, 2, 1}, Case{4, 0, 1}, Case{3, 3, 0}, Case{0, 0, 0}, Case{64, 60, 1}}) {
        std::vector<std::uint8_t> file = FileWithCounts(0, 1);
        Put16(file, Header + 54, c.stored);
        const MissionContent read = Decoded(file);
        EXPECT_EQ(read.Objects.at(0).Formation, c.formation) << "stored " << c.stored;
        EXPECT_EQ(read.Objects.at(0).WinCond, c.winCond) << "stored " << c.stored;
    }
}

TEST(MissionFile, WaypointsGoInFileSlotOrder)
{
    FlightGroup fg;
    fg.WP[0][3] = 100; // " WP 1"
    fg.WP[1][3] = -200;
    fg.WP[2][3] = 300;
    fg.WPEnabled[3] = 1;
    std::vector<std::uint8_t> bytes = EncodeMission({}, {fg}, {});
    // Slot 3 in memory is the second column in the file. The three coordinate rows start at 72, 86
    // and 100 and the enabled flags at 114, seven 16-bit values each, so the second column lies at
    // 74, 88, 102 and 116.
    EXPECT_EQ(Get16(bytes, Header + 74), 100);
    EXPECT_EQ(Get16(bytes, Header + 88), static_cast<std::uint16_t>(-200));
    EXPECT_EQ(Get16(bytes, Header + 102), 300);
    EXPECT_EQ(Get16(bytes, Header + 116), 1);

    // Every slot: the file holds Start 1, WP 1, WP 2, WP 3, Start 2, Start 3, Hyp.
    const std::int16_t enabled[7] = {1, 0, 1, 1, 0, 0, 1};
    for (int slot = 0; slot < 7; ++slot) {
        // The values differ by slot and by row, so a swapped slot or row shows up as a wrong
        // number instead of matching by chance.
        fg.WP[0][slot] = static_cast<std::int16_t>(10 + slot);
        fg.WP[1][slot] = static_cast<std::int16_t>(20 + slot);
        fg.WP[2][slot] = static_cast<std::int16_t>(-30 - slot);
        fg.WPEnabled[slot] = enabled[slot];
    }
    bytes = EncodeMission({}, {fg}, {});
    // Maps a file column to the slot in memory. Column 1 holds slot 3, so its first coordinate
    // must be 10 + 3 = 13; column 4 holds slot 1 and must be 11.
    const int fileOrder[7] = {0, 3, 4, 5, 1, 2, 6};
    // The enabled flags above, rearranged by fileOrder: column 5 holds slot 2, whose flag is 1. It
    // is written out by hand so that the flags are not checked with the same table as the
    // coordinates.
    const std::uint16_t fileEnabled[7] = {1, 1, 0, 0, 0, 1, 1};
    for (int column = 0; column < 7; ++column) {
        SCOPED_TRACE("file column " + std::to_string(column));
        EXPECT_EQ(Get16(bytes, Header + 72 + std::size_t{2} * column), 10 + fileOrder[column]);
        EXPECT_EQ(Get16(bytes, Header + 86 + std::size_t{2} * column), 20 + fileOrder[column]);
        // Get16 yields the raw unsigned value, so the negative number is cast before comparing:
        // -33 is stored as 65503.
        EXPECT_EQ(Get16(bytes, Header + 100 + std::size_t{2} * column),
                  static_cast<std::uint16_t>(-30 - fileOrder[column]));
        EXPECT_EQ(Get16(bytes, Header + 114 + std::size_t{2} * column), fileEnabled[column]);
    }
    // Reading has to undo the same rearrangement. Comparing whole arrays catches a reader that
    // moves even one slot differently from the writer.
    const MissionContent back = Decoded(bytes);
    EXPECT_EQ(back.FGs.at(0).WP, fg.WP);
    EXPECT_EQ(back.FGs.at(0).WPEnabled, fg.WPEnabled);
}

TEST(MissionFile, TextsKeepEveryByte)
{
    MissionHeader header;
    header.EndMessage1.assign(std::string(64, 'A'));
    header.EndMessage2.assign("Second");
    std::vector<std::uint8_t> bytes = EncodeMission(header, {}, {});
    // The 64 letters fill the field from offset 10 to 73 with no terminating zero, and the next
    // message begins directly at 74. A terminator would either cut the last letter or spill into
    // the second message.
    EXPECT_EQ(std::string(bytes.begin() + 10, bytes.begin() + 74), std::string(64, 'A'));
    EXPECT_EQ(bytes[74], 'S');
    EXPECT_EQ(Decoded(bytes).Header.EndMessage1.text(), std::string(64, 'A'));

    // A name with no zero byte fills its field; bytes after a first zero are carried.
    bytes = FileWithCounts(1, 1);
    const std::string fgName = "ABCDEFGHIJKLMNOP"; // 16 bytes, no zero
    // The length is given because the text holds zero bytes: 4 letters, a zero, 9 characters, a
    // zero and 0x7F make the 16 bytes of the field.
    const std::string cargo("Food\0old cargo\0\x7F", 16);
    // Five bytes including the zero, then 45 filler bytes, fill the object's 50-byte name.
    const std::string objectName = std::string("Mine\0", 5) + std::string(45, '\xEE');
    std::copy(fgName.begin(), fgName.end(), bytes.begin() + Header);
    std::copy(cargo.begin(), cargo.end(), bytes.begin() + Header + 16);
    std::copy(objectName.begin(), objectName.end(), bytes.begin() + Header + 148);
    const MissionContent read = Decoded(bytes);
    EXPECT_EQ(read.FGs.at(0).Name.text(), fgName);
    EXPECT_EQ(read.FGs.at(0).Cargo.text(), "Food");
    EXPECT_EQ(read.Objects.at(0).Name.text(), "Mine");
    // text() stops at the first zero, but the bytes behind it must come back when saving.
    // Comparing the whole file proves that they were kept and not cleared.
    EXPECT_EQ(EncodeMission(read.Header, read.FGs, read.Objects), bytes);
}

// A file whose every value survives reading: B-Wings stored as type 2, every other status
// below 10. All else, texts and unused words included, is arbitrary.
std::vector<std::uint8_t> VariedFile()
{
    std::vector<std::uint8_t> bytes = FileWithCounts(3, 2);
    // The fixed start value makes the bytes the same on each run, so a failure can be repeated.
    std::uint32_t state = 12345;
    // Stops at 202 and resumes at Header, so the counts at 202 and 204 survive; arbitrary counts
    // would no longer match the file's length.
    for (std::size_t i = 0; i < 202; ++i) {
        state = state * 1103515245u + 12345u;
        // Takes bits 16 to 23, because the low bits of such a generator repeat after only a few
        // steps.
        bytes[i] = static_cast<std::uint8_t>(state >> 16);
    }
    for (std::size_t i = Header; i < bytes.size(); ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = static_cast<std::uint8_t>(state >> 16);
    }
    for (std::size_t fg = 0; fg < 3; ++fg) {
        const std::size_t record = Header + 148 * fg;
        // A status of 10 or more would turn the record into a B-Wing and its arbitrary type would
        // be lost: type 5 with status 12 is read as 18 and saved as type 2.
        Put16(bytes, record + 54, static_cast<std::uint16_t>(Get16(bytes, record + 54) % 10));
    }
    // Makes the second flight group a stored B-Wing. It is read as type 18 with status 3 and must
    // be saved as 2 and 13 again.
    Put16(bytes, Header + 148 + 50, 2);
    Put16(bytes, Header + 148 + 54, 13);
    return bytes;
}

TEST(MissionFile, ReadingAndSavingReproducesTheFile)
{
    const std::vector<std::uint8_t> bytes = VariedFile();
    const MissionContent read = Decoded(bytes);
    ASSERT_EQ(read.FGs.size(), 3u);
    ASSERT_EQ(read.Objects.size(), 2u);
    EXPECT_EQ(read.FGs[1].ShipType, 18);
    EXPECT_EQ(EncodeMission(read.Header, read.FGs, read.Objects), bytes);

    // The same through a file on disk and the model.
    TempDirectory directory;
    WriteBytes(directory.File("VARIED.XWI"), bytes);
    // Not const, so that the content can be moved into the model below.
    MissionRead loaded = LoadMissionFile(directory.File("VARIED.XWI"));
    ASSERT_TRUE(loaded.Content) << loaded.Error;
    MissionModel model;
    ReplaceMission(model, std::move(*loaded.Content));
    EXPECT_EQ(EncodeMission(model.Header, model.MissionFGs, model.MissionObjects), bytes);
}

TEST(MissionFile, ShortDataIsRefusedNamingTheFileAndTheByteCounts)
{
    struct Case {
        std::uint16_t fgCount, objectCount;
        std::size_t size;
        std::string has, needs;
    };
    // The first two cases cannot hold a header, so the message asks for 206 bytes and no counts
    // come into it. The others fall short of their counts: 206 + 148 + 70 = 424 and 206 + 2 * 148
    // = 502. The last needs 206 + 65535 * (148 + 70) = 14286836 bytes, which also fails if the
    // size is worked out in 16 bits.
    const Case cases[] = {
        {0, 0, 0, "has 0 bytes", "206 bytes"},
        {0, 0, 205, "has 205 bytes", "206 bytes"},
        {1, 1, 423, "has 423 bytes", "need 424 bytes"},
        {2, 0, 354, "has 354 bytes", "need 502 bytes"},
        {65535, 65535, 206, "has 206 bytes", "need 14286836 bytes"},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes(c.size);
        // With fewer than 206 bytes the vector has no room for both counts, and storing them would
        // write past its end.
        if (c.size >= Header) {
            Put16(bytes, 202, c.fgCount);
            Put16(bytes, 204, c.objectCount);
        }
        const MissionRead read = DecodeMission(bytes, "/m/SHORT.XWI");
        EXPECT_FALSE(read.Content.has_value());
        EXPECT_NE(read.Error.Message().find("/m/SHORT.XWI"), std::string::npos) << read.Error;
        EXPECT_NE(read.Error.Message().find(c.has), std::string::npos) << read.Error;
        EXPECT_NE(read.Error.Message().find(c.needs), std::string::npos) << read.Error;
    }
}

class LoadMissionFileTest : public ::testing::Test {
protected:
    TempDirectory directory;

    // Checks that nothing was read and that the message names the path and contains each given
    // part. The parts are searched separately, so the wording between them stays free.
    void ExpectRefused(const std::string& path, std::initializer_list<std::string> parts)
    {
        const MissionRead read = LoadMissionFile(path);
        EXPECT_FALSE(read.Content.has_value());
        EXPECT_NE(read.Error.Message().find(path), std::string::npos) << read.Error;
        for (const std::string& part : parts)
            EXPECT_NE(read.Error.Message().find(part), std::string::npos) << read.Error;
    }
};

TEST_F(LoadMissionFileTest, BadFilesAreRefusedWithAClearReason)
{
    ExpectRefused(directory.File("NONE.XWI"), {PlatformText(std::errc::no_such_file_or_directory)});

    std::filesystem::create_directory(directory.File("FOLDER.XWI"));
    // On POSIX systems a folder can often be opened for reading and fails only when read, so the
    // reason must survive from that later step too.
    ExpectRefused(directory.File("FOLDER.XWI"), {PlatformText(std::errc::is_a_directory)});

    WriteBytes(directory.File("EMPTY.XWI"), {});
    ExpectRefused(directory.File("EMPTY.XWI"), {"has 0 bytes", "206 bytes"});

    WriteBytes(directory.File("HEADER.XWI"), std::vector<std::uint8_t>(100, 1));
    ExpectRefused(directory.File("HEADER.XWI"), {"has 100 bytes", "206 bytes"});

    // Two flight groups and three objects need 206 + 296 + 210 = 712 bytes. Dropping one byte
    // tests the exact edge of the last record.
    std::vector<std::uint8_t> records = FileWithCounts(2, 3);
    records.pop_back();
    WriteBytes(directory.File("RECORDS.XWI"), records);
    ExpectRefused(directory.File("RECORDS.XWI"), {"has 711 bytes", "need 712 bytes"});
}

TEST_F(LoadMissionFileTest, AbsurdCountsAreRefusedWithoutAllocatingForThem)
{
    std::vector<std::uint8_t> bytes(206);
    Put16(bytes, 202, 65535);
    Put16(bytes, 204, 65535);
    WriteBytes(directory.File("ABSURD.XWI"), bytes);

    std::size_t largestAllocation = 0;
    // The lambda limits the tracking to the load itself. The figure is taken while the tracker
    // still exists and before any assertion can allocate memory of its own.
    const MissionRead read = [&] {
        const testing::LargestAllocation tracking;
        MissionRead result = LoadMissionFile(directory.File("ABSURD.XWI"));
        largestAllocation = tracking.Bytes();
        return result;
    }();

    EXPECT_FALSE(read.Content.has_value());
    EXPECT_NE(read.Error.Message().find("has 206 bytes"), std::string::npos) << read.Error;
    // The counts ask for about 14 MB, so staying under 64 KiB shows that the file's real size was
    // compared with them before any buffer of that size was made.
    EXPECT_LT(largestAllocation, 64u * 1024u);
}

#ifdef NORVIK_HAS_USERS
using testfiles::ExitWithCheckAsNobody;
using testfiles::Nobody;

// Root reads files whatever their permissions, so the read runs as another user.
TEST_F(LoadMissionFileTest, UnreadableFileIsRefused)
{
    WriteBytes(directory.File("LOCKED.XWI"), FileWithCounts(0, 0));
    std::filesystem::permissions(directory.File("LOCKED.XWI"), std::filesystem::perms::none);
    const std::string path = directory.File("LOCKED.XWI");
    const std::string expected = PlatformText(std::errc::permission_denied);
    // Returns one bool instead of using EXPECT, because it runs in a child process whose recorded
    // failures would never reach this test.
    const auto refused = [&] {
        const MissionRead read = LoadMissionFile(path);
        const bool named = read.Error.Message().find(path) != std::string::npos;
        return !read.Content && named && read.Error.Message().find(expected) != std::string::npos;
    };
    EXPECT_EXIT(ExitWithCheckAsNobody(refused), ::testing::ExitedWithCode(0), "");
}
#endif

TEST_F(LoadMissionFileTest, BytesBeyondTheCountsAreIgnored)
{
    std::vector<std::uint8_t> bytes = FileWithCounts(1, 0);
    // Five extra bytes are too few for a record. The file must still load, as the counts alone
    // decide how many records are read.
    bytes.resize(bytes.size() + 5, 0xAB);
    WriteBytes(directory.File("LONG.XWI"), bytes);
    const MissionRead read = LoadMissionFile(directory.File("LONG.XWI"));
    ASSERT_TRUE(read.Content) << read.Error;
    EXPECT_EQ(read.Content->FGs.size(), 1u);
    EXPECT_TRUE(read.Content->Objects.empty());
}

class SafeFileTest : public ::testing::Test {
protected:
    TempDirectory directory;
    // Any bytes will do, since writing does not look at them. The length matters: 354 lies above
    // the 200-byte limit used below, and the old files are shorter, so leftovers of either kind
    // are noticed.
    const std::vector<std::uint8_t> content = std::vector<std::uint8_t>(354, 7);
};

TEST_F(SafeFileTest, WriteReplacesTheFileAndLeavesNothingElse)
{
    const std::string target = directory.File("A.XWI");
    WriteBytes(target, {1, 2, 3});
    // An empty result means success; a value is the error.
    EXPECT_FALSE(WriteFileSafely(target, content).has_value());
    EXPECT_EQ(ReadBytes(target), content);
    // The listing also shows that no temporary file stayed behind.
    EXPECT_EQ(testfiles::DirectoryEntries(directory.Path()), std::vector<std::string>{"A.XWI"});
}

TEST_F(SafeFileTest, FailedWritesReportThePlatformTextAndKeepTheOldFile)
{
    // The target's folder does not exist.
    std::string target = directory.File("missing/A.XWI");
    auto error = WriteFileSafely(target, content);
    ASSERT_TRUE(error.has_value());
    // The error must name the path the caller gave, not that of a temporary file the caller knows
    // nothing about.
    EXPECT_NE(error->Message().find(target), std::string::npos) << *error;
    EXPECT_NE(error->Message().find(PlatformText(std::errc::no_such_file_or_directory)), std::string::npos) << *error;
    EXPECT_TRUE(testfiles::DirectoryEntries(directory.Path()).empty());

    // The target is a folder.
    target = directory.File("FOLDER.XWI");
    std::filesystem::create_directory(target);
    error = WriteFileSafely(target, content);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->Message().find(target), std::string::npos) << *error;
    EXPECT_NE(error->Message().find(PlatformText(std::errc::is_a_directory)), std::string::npos) << *error;
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_EQ(testfiles::DirectoryEntries(directory.Path()), std::vector<std::string>{"FOLDER.XWI"});
}

#ifdef NORVIK_HAS_FILE_SIZE_LIMIT
TEST_F(SafeFileTest, WriteFailingPartWayKeepsTheOldFile)
{
    const std::string target = directory.File("A.XWI");
    const std::vector<std::uint8_t> old(100, 1);
    WriteBytes(target, old);
    // Declared outside the block so that the limit ends before the assertions, which may
    // themselves write output to a file.
    std::optional<FileError> error;
    {
        // The limit lies between the old 100 bytes and the new 354, so the write starts normally
        // and breaks off part way.
        testfiles::ScopedFileSizeLimit limit(200);
        error = WriteFileSafely(target, content);
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->Message().find(PlatformText(std::errc::file_too_large)), std::string::npos) << *error;
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(testfiles::DirectoryEntries(directory.Path()), std::vector<std::string>{"A.XWI"});
}
#endif

#ifdef NORVIK_HAS_NAMED_PIPES
// The temporary file is made to fail as it does in a folder the user may not write, which
// holds for root too. Only that refusal, for a file that is there, leads to writing in place;
// a failure while writing in place, or a copy that cannot be kept, leaves the old bytes.
TEST_F(SafeFileTest, WritingInPlaceKeepsACopyUntilTheFileHoldsTheNewOrTheOldBytes)
{
    // The copy of the old bytes is kept in this folder, so its entries show whether one was left
    // behind. It sits inside the test's directory and therefore appears in the last listing.
    const testfiles::ScopedStateFolder state(directory.File("state"));
    const std::string target = directory.File("A.XWI");
    const std::vector<std::uint8_t> old(100, 1);
    const WriteFault folderRefuses{EACCES};

    WriteBytes(target, old);
    WriteReport report;
    EXPECT_FALSE(WriteFileSafely(target, content, &report, folderRefuses));
    EXPECT_TRUE(report.InPlace);
    EXPECT_EQ(ReadBytes(target), content);
    EXPECT_TRUE(DirectoryEntries(state.Folder()).empty());

    struct Case {
        const char* What;
        std::string Target;
        WriteFault Fault;
        std::string Reason;
    };
    const std::string missing = directory.File("NEW.XWI");
    // Two cases that must not lead to writing in place: a full disk is not a refusal by the
    // folder, and a file that does not exist has no old content to write over.
    const Case plainFailures[] = {
        {"another failure", target, WriteFault{ENOSPC}, PlatformText(std::errc::no_space_on_device)},
        {"no file to write in place", missing, folderRefuses, PlatformText(std::errc::permission_denied)},
    };
    for (const Case& c : plainFailures) {
        SCOPED_TRACE(c.What);
        WriteBytes(target, old);
        // The report still says InPlace from the successful write above, so it is cleared before
        // checking that this call leaves it false.
        report = {};
        EXPECT_EQ(WriteFileSafely(c.Target, content, &report, c.Fault), (FileError{c.Target, c.Reason}));
        EXPECT_FALSE(report.InPlace);
        EXPECT_EQ(ReadBytes(target), old);
    }

    WriteBytes(target, old);
    std::optional<FileError> error;
    {
        // Here the limit strikes while the target itself is being overwritten. The old 100 bytes
        // still fit under it, so both the copy and putting them back succeed while it is in force.
        testfiles::ScopedFileSizeLimit limit(200);
        error = WriteFileSafely(target, content, &report, folderRefuses);
    }
    EXPECT_EQ(error, (FileError{target, PlatformText(std::errc::file_too_large) +
                                            "; the file was written in place, as its folder allows no temporary "
                                            "file, and has been put back as it was."}));
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_TRUE(DirectoryEntries(state.Folder()).empty());

    // Puts a plain file where the state folder was, so no copy can be stored. Writing in place
    // must then not even begin, as a failure half way could not be undone.
    fs::remove_all(state.Folder());
    WriteBytes(state.Folder(), {9});
    error = WriteFileSafely(target, content, &report, folderRefuses);
    ASSERT_TRUE(error);
    // Only the start is compared, because the platform's own reason follows it.
    EXPECT_TRUE(error->Reason.starts_with("its folder allows no temporary file, and the copy of the file to write it "
                                          "in place could not be kept: "))
        << *error;
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(DirectoryEntries(directory.Path()), (std::vector<std::string>{"A.XWI", "state"}));
}
#endif

#ifdef NORVIK_HAS_USERS
// Says what went wrong on stderr, which a failing child test shows.
bool Reports(const std::optional<FileError>& error, const std::string& expected)
{
    const std::string got = error ? error->Message() : "success";
    if (got != expected)
        std::fprintf(stderr, "got \"%s\"\n", got.c_str());
    return got == expected;
}

TEST_F(SafeFileTest, UnwritableTargetIsRefusedAndKept)
{
    struct Case {
        const char* What;
        fs::perms Mode;
        bool AsNobody;
    };
    // Mode 0460 has a write bit, just not one for this user, so looking for any write bit is not
    // enough. Mode 0444 is the reverse: the user may be root, whom an access check would let
    // through.
    const Case cases[] = {
        // access() lets root write this; only the missing write bits stop it.
        {"read-only for everyone", fs::perms(0444), false},
        {"the group may write, this user may not", fs::perms(0460), true},
    };
    const std::string target = directory.File("A.XWI");
    const std::vector<std::uint8_t> old{1, 2, 3};
    const std::string expected = target + ": " + PlatformText(std::errc::permission_denied);
    const auto refused = [&] { return Reports(WriteFileSafely(target, content), expected); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        WriteBytes(target, old);
        fs::permissions(target, c.Mode);
        if (c.AsNobody)
            EXPECT_EXIT(ExitWithCheckAsNobody(refused), ::testing::ExitedWithCode(0), "");
        else
            EXPECT_TRUE(refused());
        EXPECT_EQ(ReadBytes(target), old);
        // A refused write must not have loosened the permissions in an attempt to get through.
        EXPECT_EQ(fs::status(target).permissions(), c.Mode);
        EXPECT_EQ(DirectoryEntries(directory.Path()), std::vector<std::string>{"A.XWI"});
        // Removed so that the next case creates its file anew; a read-only one could not be
        // overwritten by an ordinary user.
        fs::remove(target);
    }
}

// A writable file in a folder the user may not write is written in place, keeping its
// permission bits; the copy kept meanwhile is gone afterwards. A new file there is refused.
TEST_F(SafeFileTest, FolderThatCannotTakeTheTemporaryFileIsWrittenInPlace)
{
    const testfiles::ScopedStateFolder state(directory.File("state"));
    const std::string folder = directory.File("locked");
    const std::string target = JoinPath(folder, "A.XWI");
    fs::create_directory(folder);
    // The file has to exist before its folder loses the write bits, since an ordinary user could
    // not create it afterwards. Mode 0666 then lets the other user write to the file, though not
    // add files beside it.
    WriteBytes(target, {1, 2, 3});
    fs::permissions(target, fs::perms(0666));
    fs::permissions(folder, fs::perms(0555));
    const auto writtenInPlace = [&] {
        WriteReport report;
        const bool written = Reports(WriteFileSafely(target, content, &report), "success") && report.InPlace;
        const std::string fresh = JoinPath(folder, "NEW.XWI");
        const std::string refused = fresh + ": " + PlatformText(std::errc::permission_denied);
        return written && Reports(WriteFileSafely(fresh, content), refused);
    };
    EXPECT_EXIT(ExitWithCheckAsNobody(writtenInPlace), ::testing::ExitedWithCode(0), "");
    // Gives the owner write access again, without which a user other than root could not delete
    // the folder's contents.
    fs::permissions(folder, fs::perms(0755));
    EXPECT_EQ(ReadBytes(target), content);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0666));
    EXPECT_EQ(DirectoryEntries(folder), std::vector<std::string>{"A.XWI"});
    EXPECT_TRUE(DirectoryEntries(state.Folder()).empty());
}

TEST_F(SafeFileTest, LinksAreFollowedAndStayLinks)
{
    // Path is where the link is created and Names is what it points to. With Absolute set, Names
    // is first joined to the test's root; otherwise it is stored as written.
    struct Link {
        std::string Path;
        std::string Names;
        bool Absolute = false;
    };
    struct Case {
        const char* What;
        std::vector<Link> Links; // the first is the one written
        std::string Real;
        bool RealExists = true;
    };
    // A relative link counts from its own folder: links/LINK.XWI naming ../real/A.XWI leads to
    // real/A.XWI. In the chain this applies to each hop afresh. The dangling link has no file at
    // its end, so writing must create it there and not replace the link.
    const Case cases[] = {
        {"absolute link", {{"LINK.XWI", "real/A.XWI", true}}, "real/A.XWI"},
        {"relative link in another folder", {{"links/LINK.XWI", "../real/A.XWI"}}, "real/A.XWI"},
        {"chain of links", {{"LINK.XWI", "links/HOP.XWI"}, {"links/HOP.XWI", "../real/A.XWI"}}, "real/A.XWI"},
        {"dangling link", {{"links/LINK.XWI", "../real/NEW.XWI"}}, "real/NEW.XWI", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const TempDirectory root;
        fs::create_directories(root.File("real"));
        fs::create_directories(root.File("links"));
        if (c.RealExists)
            WriteBytes(root.File(c.Real), {1, 2, 3});
        for (const Link& link : c.Links)
            fs::create_symlink(link.Absolute ? fs::path(root.File(link.Names)) : fs::path(link.Names),
                               root.File(link.Path));

        EXPECT_EQ(WriteFileSafely(root.File(c.Links.front().Path), content), std::nullopt);
        // symlink_status looks at the link itself; status would follow it and report the file at
        // its end.
        for (const Link& link : c.Links)
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(root.File(link.Path)))) << link.Path;
        EXPECT_EQ(ReadBytes(root.File(c.Real)), content);
        // The real file's folder must hold just that file, with no temporary one beside it.
        EXPECT_EQ(DirectoryEntries(root.File("real")), std::vector<std::string>{fs::path(c.Real).filename().string()});
    }
}

TEST_F(SafeFileTest, LinkLoopIsRefused)
{
    // Each link names the other, so following them never reaches a file. The attempt has to end
    // with an error naming the path that was passed in, and both links must remain.
    fs::create_symlink("B.XWI", directory.File("A.XWI"));
    fs::create_symlink("A.XWI", directory.File("B.XWI"));
    EXPECT_EQ(WriteFileSafely(directory.File("A.XWI"), content),
              (FileError{directory.File("A.XWI"), PlatformText(std::errc::too_many_symbolic_link_levels)}));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(directory.File("A.XWI"))));
    EXPECT_EQ(DirectoryEntries(directory.Path()), (std::vector<std::string>{"A.XWI", "B.XWI"}));
}

TEST_F(SafeFileTest, PermissionBitsAreKept)
{
    // The mask takes write from the group and all access from others, so a new file asked for with
    // 0666 becomes 0640. An existing 0664 or 0755 would lose bits to it unless they are set
    // explicitly after creation.
    const mode_t previousMask = umask(027);
    const std::optional<fs::perms> existing[] = {fs::perms(0600), fs::perms(0640), fs::perms(0664), fs::perms(0755),
                                                 std::nullopt};
    const std::string target = directory.File("A.XWI");
    for (const std::optional<fs::perms>& mode : existing) {
        // The number is printed in decimal, so 0600 appears as 384.
        SCOPED_TRACE(mode ? std::to_string(static_cast<int>(*mode)) : "new file");
        if (mode) {
            WriteBytes(target, {1, 2, 3});
            fs::permissions(target, *mode);
        }
        EXPECT_EQ(WriteFileSafely(target, content), std::nullopt);
        EXPECT_EQ(fs::status(target).permissions(), mode.value_or(fs::perms(0640)));
        // Clears the way for the next case; the last one needs the target to be absent.
        fs::remove(target);
    }
    // The mask belongs to the whole process, so leaving it changed would affect files created by
    // later tests.
    umask(previousMask);
}

TEST_F(SafeFileTest, RootKeepsTheReplacedFilesOwner)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may hand a file to another user";
    const std::string target = directory.File("A.XWI");
    WriteBytes(target, {1, 2, 3});
    // A replacement made by root would belong to root, so the old owner and group have to be
    // carried over to it. Another user and group are set here to make the difference visible.
    ASSERT_EQ(chown(target.c_str(), Nobody, Nobody), 0);
    EXPECT_EQ(WriteFileSafely(target, content), std::nullopt);
    // The word struct is needed because the function stat has the same name and hides the type.
    struct stat info { };
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, Nobody);
    EXPECT_EQ(info.st_gid, static_cast<gid_t>(Nobody));
}
#endif

} // namespace
} // namespace norvik
