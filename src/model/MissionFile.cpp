/*
 * Translates a mission between its file's bytes and the model's records. Reading goes from
 * LoadMissionFile, which sizes the read by the counts in the header, to DecodeMission and the
 * record decoders, and ReplaceMission then puts the result into the model. Writing goes through
 * WriteMissionFile, which refuses counts the file cannot hold before EncodeMission builds the
 * whole file in memory. Each encoder must write its fields in the order its decoder reads them,
 * since the file holds no field names or tags.
 */
#include "model/MissionFile.h"

#include "model/SafeFile.h"
#include "model/WordCodec.h"

namespace norvik {

namespace {

constexpr std::size_t WaypointBlockOffset = 72;
constexpr std::uint16_t BWingFileType = 2;
constexpr std::uint16_t BWingStatusOffset = 10;

// The block holds four runs of WaypointSlots words: one for each of the three axes, then the
// enabled words. Axis 1, column 2 is therefore word WaypointSlots + 2, at twice that many bytes.
// The file's column order differs from the display's, and FileToDisplaySlot gives the display slot
// of a file column.
void WaypointsFromBlock(FlightGroup& fg)
{
    const std::uint8_t* block = fg.FileWaypoints.data();
    for (int axis = 0; axis < 3; ++axis) {
        for (int column = 0; column < WaypointSlots; ++column) {
            const std::uint8_t* word = block + std::ptrdiff_t{2} * (axis * WaypointSlots + column);
            // The low byte comes first, and the cast brings back the sign: bytes 0xFF 0xFF make
            // 65535, which becomes -1.
            fg.WP[axis][FileToDisplaySlot[column]] = static_cast<std::int16_t>(word[0] | (word[1] << 8));
        }
    }
    for (int column = 0; column < WaypointSlots; ++column) {
        const std::uint8_t* word = block + std::ptrdiff_t{2} * (3 * WaypointSlots + column);
        fg.WPEnabled[FileToDisplaySlot[column]] = static_cast<std::int16_t>(word[0] | (word[1] << 8));
    }
}

// The inverse of WaypointsFromBlock. It walks the columns in file order and looks up the display
// slot of each, so the same table serves both directions and needs no reversed twin.
void BlockFromWaypoints(const FlightGroup& fg, std::uint8_t* block)
{
    WordWriter out(block);
    for (int axis = 0; axis < 3; ++axis)
        for (int column = 0; column < WaypointSlots; ++column)
            out.Word(fg.WP[axis][FileToDisplaySlot[column]]);
    for (int column = 0; column < WaypointSlots; ++column)
        out.Word(fg.WPEnabled[FileToDisplaySlot[column]]);
}

MissionObject DecodeObjectRecord(const std::uint8_t* data)
{
    MissionObject object;
    WordReader in(data);
    in.Bytes(object.Name.bytes);
    object.ShipType = in.Unsigned();
    object.IFF = in.Unsigned();
    object.Formation = in.Unsigned();
    object.FGSize = in.Unsigned();
    object.X = in.Signed();
    object.Y = in.Signed();
    object.Z = in.Signed();
    object.Word64 = in.Signed();
    object.Word66 = in.Signed();
    object.Word68 = in.Signed();
    // The objective is folded into the formation.
    object.WinCond = object.Formation >= ObjectiveFormationOffset ? 1 : 0;
    // WinCond had to be taken from the raw formation first, since the subtraction removes the only
    // trace of the objective.
    if (object.WinCond == 1)
        object.Formation = static_cast<std::uint16_t>(object.Formation - ObjectiveFormationOffset);
    return object;
}

void EncodeObjectRecord(const MissionObject& object, std::uint8_t* data)
{
    WordWriter out(data);
    out.Bytes(object.Name.bytes);
    out.Word(object.ShipType);
    out.Word(object.IFF);
    // Folds the objective back in, undoing the split of DecodeObjectRecord. Only a WinCond of
    // exactly 1 adds the offset; with another value the plain formation is written.
    out.Word(static_cast<std::uint16_t>(object.WinCond == 1 ? object.Formation + ObjectiveFormationOffset
                                                            : object.Formation));
    out.Word(object.FGSize);
    out.Word(object.X);
    out.Word(object.Y);
    out.Word(object.Z);
    out.Word(object.Word64);
    out.Word(object.Word66);
    out.Word(object.Word68);
}

FileError ShortFileError(const std::string& fileName, std::uint64_t size, std::uint16_t fgCount,
                         std::uint16_t objectCount)
{
    return {fileName, "has " + std::to_string(size) + " bytes, but its counts of " + std::to_string(fgCount) +
                          " flight groups and " + std::to_string(objectCount) + " objects need " +
                          std::to_string(MissionFileBytes(fgCount, objectCount)) + " bytes."};
}

// Low byte first, so 0x34 0x12 gives 0x1234. The caller must make sure that offset + 1 lies within
// the bytes; nothing is checked here.
std::uint16_t WordAt(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// 65535 as "65,535", as the messages about the file's limits write it.
std::string GroupedDigits(std::size_t number)
{
    std::string digits = std::to_string(number);
    // Commas go in from the right, so the places still to come do not shift: 1234567 has 7 digits,
    // takes a comma at 4 and then at 1, and becomes 1,234,567. The index is signed because it
    // falls below zero for short numbers; 5 starts at -2 and stays as it is.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// Where the two counts lie in the header, for LoadMissionFile, which needs them before it decodes
// anything. They must match the order in DecodeMission: five words in bytes 0 to 9, the three end
// messages up to byte 201, then the counts.
constexpr std::size_t FGCountOffset = 202;
constexpr std::size_t ObjectCountOffset = 204;

} // namespace

// The caller must supply a whole record of FGRecordBytes, since the reader is given no length to
// stop at.
FlightGroup DecodeFGRecord(const std::uint8_t* data)
{
    FlightGroup fg;
    WordReader in(data);
    in.Bytes(fg.Name.bytes);
    in.Bytes(fg.Cargo.bytes);
    in.Bytes(fg.SpecCargo.bytes);
    fg.SpecShip = in.Unsigned();
    fg.ShipType = in.Unsigned();
    fg.IFF = in.Unsigned();
    fg.Status = in.Unsigned();
    fg.FGSize = in.Unsigned();
    fg.Waves = in.Unsigned();
    fg.ArrCond = in.Signed();
    fg.ArrDelay = in.Signed();
    fg.ArrIndex = in.Signed();
    fg.Mother = in.Signed();
    fg.ArrHyp = in.Signed();
    fg.DepHyp = in.Signed();
    // The raw block is kept as it was read, and WaypointsFromBlock fills WP and WPEnabled from it
    // once the other fields are in.
    in.Bytes(fg.FileWaypoints);
    fg.Formation = in.Unsigned();
    fg.PlrPos = in.Unsigned();
    fg.AI = in.Unsigned();
    fg.Order = in.Unsigned();
    fg.Throttle = in.Unsigned();
    fg.Color = in.Unsigned();
    fg.Reserved8C = in.Signed();
    fg.WinCond = in.Unsigned();
    fg.Target1 = in.Signed();
    fg.Target2 = in.Signed();
    // The file keeps the B-Wing as a status of 10 or more, whatever the type says.
    if (fg.Status >= BWingStatusOffset) {
        // A status of 13 becomes a B-Wing with status 3, and the ship type read from the record is
        // dropped.
        fg.ShipType = BWingShipType;
        fg.Status = static_cast<std::uint16_t>(fg.Status - BWingStatusOffset);
    }
    WaypointsFromBlock(fg);
    return fg;
}

void EncodeFGRecord(const FlightGroup& fg, std::uint8_t* data)
{
    const bool bWing = fg.ShipType == BWingShipType;
    WordWriter out(data);
    out.Bytes(fg.Name.bytes);
    out.Bytes(fg.Cargo.bytes);
    out.Bytes(fg.SpecCargo.bytes);
    out.Word(fg.SpecShip);
    // A B-Wing with status 3 is written as type 2 with status 13, which DecodeFGRecord turns back
    // into the same pair.
    out.Word(bWing ? BWingFileType : fg.ShipType);
    out.Word(fg.IFF);
    out.Word(static_cast<std::uint16_t>(bWing ? fg.Status + BWingStatusOffset : fg.Status));
    out.Word(fg.FGSize);
    out.Word(fg.Waves);
    out.Word(fg.ArrCond);
    out.Word(fg.ArrDelay);
    out.Word(fg.ArrIndex);
    out.Word(fg.Mother);
    out.Word(fg.ArrHyp);
    out.Word(fg.DepHyp);
    // Written from WP and WPEnabled, not from the raw bytes in FileWaypoints, so that edited
    // waypoints reach the file. FileWaypoints only lends its size below.
    BlockFromWaypoints(fg, data + WaypointBlockOffset);
    // The first writer still stands at the start of the waypoint block, so the fields after it
    // need a writer of their own that begins past its end.
    WordWriter tail(data + WaypointBlockOffset + fg.FileWaypoints.size());
    tail.Word(fg.Formation);
    tail.Word(fg.PlrPos);
    tail.Word(fg.AI);
    tail.Word(fg.Order);
    tail.Word(fg.Throttle);
    tail.Word(fg.Color);
    tail.Word(fg.Reserved8C);
    tail.Word(fg.WinCond);
    tail.Word(fg.Target1);
    tail.Word(fg.Target2);
}

// Counted in 64 bits, so that the largest counts a file can state do not overflow and slip past
// the size checks.
std::uint64_t MissionFileBytes(std::uint64_t fgCount, std::uint64_t objectCount)
{
    return MissionHeaderBytes + FGRecordBytes * fgCount + ObjectRecordBytes * objectCount;
}

MissionRead DecodeMission(std::span<const std::uint8_t> bytes, const std::string& fileName)
{
    MissionRead result;
    // Must come before the reader touches the bytes, as the header is read without further checks.
    if (bytes.size() < MissionHeaderBytes) {
        result.Error = {fileName, "has " + std::to_string(bytes.size()) + " bytes, but a mission file needs at least " +
                                      std::to_string(MissionHeaderBytes) + " bytes for its header."};
        return result;
    }
    MissionContent content;
    WordReader in(bytes.data());
    content.Header.FormatCode = in.Signed();
    content.Header.TimeLimit = in.Signed();
    content.Header.EndEvent = in.Signed();
    content.Header.Reserved6 = in.Signed();
    content.Header.Location = in.Signed();
    in.Bytes(content.Header.EndMessage1.bytes);
    in.Bytes(content.Header.EndMessage2.bytes);
    in.Bytes(content.Header.EndMessage3.bytes);
    const std::uint16_t fgCount = in.Unsigned();
    const std::uint16_t objectCount = in.Unsigned();
    // Both counts come from the file and are not believed until the bytes for them are there; the
    // loops below then stay inside the buffer. More bytes than needed are accepted, and the
    // surplus is ignored.
    if (bytes.size() < MissionFileBytes(fgCount, objectCount)) {
        result.Error = ShortFileError(fileName, bytes.size(), fgCount, objectCount);
        return result;
    }
    const std::uint8_t* record = bytes.data() + MissionHeaderBytes;
    content.FGs.reserve(fgCount);
    for (std::uint16_t i = 0; i < fgCount; ++i, record += FGRecordBytes)
        content.FGs.push_back(DecodeFGRecord(record));
    content.Objects.reserve(objectCount);
    for (std::uint16_t i = 0; i < objectCount; ++i, record += ObjectRecordBytes)
        content.Objects.push_back(DecodeObjectRecord(record));
    // Content is filled only here, so a result without it means failure and carries the error
    // instead.
    result.Content = std::move(content);
    return result;
}

std::vector<std::uint8_t> EncodeMission(const MissionHeader& header, const std::vector<FlightGroup>& fgs,
                                        const std::vector<MissionObject>& objects)
{
    // The buffer gets its full size at once, because the writers fill existing bytes and do not
    // make it grow.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(MissionFileBytes(fgs.size(), objects.size())));
    WordWriter out(bytes.data());
    out.Word(header.FormatCode);
    out.Word(header.TimeLimit);
    out.Word(header.EndEvent);
    out.Word(header.Reserved6);
    out.Word(header.Location);
    out.Bytes(header.EndMessage1.bytes);
    out.Bytes(header.EndMessage2.bytes);
    out.Bytes(header.EndMessage3.bytes);
    // The cast keeps only 16 bits, so 65,536 would be written as 0. WriteMissionFile therefore
    // asks CountsBeyondTheFile first, and another caller has to do the same.
    out.Word(static_cast<std::uint16_t>(fgs.size()));
    out.Word(static_cast<std::uint16_t>(objects.size()));
    std::uint8_t* record = bytes.data() + MissionHeaderBytes;
    for (const FlightGroup& fg : fgs) {
        EncodeFGRecord(fg, record);
        record += FGRecordBytes;
    }
    for (const MissionObject& object : objects) {
        EncodeObjectRecord(object, record);
        record += ObjectRecordBytes;
    }
    return bytes;
}

std::string FullFileMessage(const std::string& what, const std::string& kind)
{
    return GroupedDigits(MaxFileRecords) + " is the maximum number of " + what + " a " + kind + " file holds";
}

// Flight groups are looked at first, so when both counts are too large only theirs is named. No
// value means that both fit.
std::optional<std::string> CountsBeyondTheFile(std::size_t fgCount, std::size_t objectCount)
{
    const auto beyond = [](std::size_t count, const char* what) {
        return "has " + GroupedDigits(count) + " " + what + ", but a mission file holds at most " +
               GroupedDigits(MaxFileRecords) + "; nothing was written.";
    };
    if (fgCount > MaxFileRecords)
        return beyond(fgCount, "flight groups");
    if (objectCount > MaxFileRecords)
        return beyond(objectCount, "objects");
    return std::nullopt;
}

std::optional<FileError> WriteMissionFile(const std::string& path, const MissionHeader& header,
                                          const std::vector<FlightGroup>& fgs,
                                          const std::vector<MissionObject>& objects, WriteReport* report,
                                          WriteFault fault)
{
    // Refused before encoding and before the path is touched, so an existing file there stays as
    // it was.
    if (std::optional<std::string> refusal = CountsBeyondTheFile(fgs.size(), objects.size()))
        return FileError{path, std::move(*refusal)};
    return WriteFileSafely(path, EncodeMission(header, fgs, objects), report, fault);
}

MissionRead LoadMissionFile(const std::string& path)
{
    // The header first: its counts bound what the rest of the read may take.
    FileBytes start = ReadFileStart(path, MissionHeaderBytes);
    if (start.Error)
        return {std::nullopt, *start.Error};
    // Passed on although it is too short, so that the message about the missing header is worded
    // in one place, DecodeMission.
    if (start.Bytes.size() < MissionHeaderBytes)
        return DecodeMission(start.Bytes, path);
    const std::uint16_t fgCount = WordAt(start.Bytes, FGCountOffset);
    const std::uint16_t objectCount = WordAt(start.Bytes, ObjectCountOffset);
    const std::uint64_t needed = MissionFileBytes(fgCount, objectCount);
    // Compares the size of the whole file, not of the part read so far, and so refuses a short
    // file before the second read.
    if (start.FileSize < needed)
        return {std::nullopt, ShortFileError(path, start.FileSize, fgCount, objectCount)};
    // Starts again from the first byte and takes only what the counts call for, so a long tail
    // after the last object is not loaded.
    FileBytes whole = ReadFileStart(path, needed);
    if (whole.Error)
        return {std::nullopt, *whole.Error};
    // The size is checked once more in there, which matters if the file became shorter between the
    // two reads.
    return DecodeMission(whole.Bytes, path);
}

// The file name and the window title are left to the caller. The lists must be in place before the
// steps at the end, since the first rows and the chooser names are taken from the new mission.
void ReplaceMission(MissionModel& model, MissionContent content)
{
    model.Header = content.Header;
    model.MissionFGs = std::move(content.FGs);
    model.MissionObjects = std::move(content.Objects);
    model.CurrentFG = 0;
    model.CurrentObject = 0;
    model.FGMode = true;
    SelectFirstRows(model);
    ClearChangeFlags(model);
    RebuildFGNames(model);
}

} // namespace norvik
