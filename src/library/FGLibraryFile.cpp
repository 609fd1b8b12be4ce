/*
 * Turns flight groups into the bytes of a library file and back, and reads and writes such files
 * within a size bound. Each record first goes through the mission file's codec, after which the
 * few fields the library keeps differently are put over the result. Read problems travel in the
 * returned LibraryRead, write problems as a returned FileError, so the caller decides how to show
 * them.
 */
#include "library/FGLibraryFile.h"

#include "model/MissionFile.h"
#include "model/SafeFile.h"
#include "model/WordCodec.h"

#include <cstring>

namespace norvik {

namespace {

// The mission file's record codec gives the layout; the library differs from it only in
// these fields, which it keeps as held.
constexpr std::size_t ShipTypeOffset = 50;
constexpr std::size_t StatusOffset = 54;
constexpr std::size_t WaypointBlockOffset = 72;

std::uint16_t WordAt(const std::uint8_t* data, std::size_t offset) { return WordReader(data + offset).Unsigned(); }

} // namespace

void EncodeLibraryRecord(const FlightGroup& fg, std::uint8_t* out)
{
    // The codec has to run first: it fills the record in the mission file's form, and the three
    // writes below replace its ship type, status and waypoint block with the values as held. In
    // the other order the codec's values would win.
    EncodeFGRecord(fg, out);
    WordWriter(out + ShipTypeOffset).Word(fg.ShipType);
    WordWriter(out + StatusOffset).Word(fg.Status);
    std::memcpy(out + WaypointBlockOffset, fg.FileWaypoints.data(), fg.FileWaypoints.size());
}

FlightGroup DecodeLibraryRecord(const std::uint8_t* in)
{
    FlightGroup fg = DecodeFGRecord(in);
    fg.ShipType = WordAt(in, ShipTypeOffset);
    fg.Status = WordAt(in, StatusOffset);
    // A default-made flight group supplies the waypoint arrays, so nothing the codec derived from
    // the record's waypoint block stays in them.
    const FlightGroup fresh;
    fg.WP = fresh.WP;
    fg.WPEnabled = fresh.WPEnabled;
    return fg;
}

std::vector<std::uint8_t> EncodeLibrary(const std::vector<FlightGroup>& entries)
{
    // Sized once for all records, so each is encoded in place: with 148-byte records, three
    // entries take 444 bytes and the third starts at 296.
    std::vector<std::uint8_t> bytes(entries.size() * FGRecordBytes);
    for (std::size_t i = 0; i < entries.size(); ++i)
        EncodeLibraryRecord(entries[i], bytes.data() + i * FGRecordBytes);
    return bytes;
}

LibraryRead DecodeLibrary(std::span<const std::uint8_t> bytes)
{
    LibraryRead read;
    // Whole division drops a cut-off tail: 300 bytes give 2 records, and the remaining 4 bytes are
    // only counted below.
    const std::size_t records = bytes.size() / FGRecordBytes;
    read.Entries.reserve(records);
    for (std::size_t i = 0; i < records; ++i)
        read.Entries.push_back(DecodeLibraryRecord(bytes.data() + i * FGRecordBytes));
    read.PartialRecordBytes = bytes.size() % FGRecordBytes;
    return read;
}

std::optional<FileError> WriteLibrary(const std::string& path, const std::vector<FlightGroup>& entries)
{
    if (entries.size() > MaxLibraryEntries)
        return FileError{path, "has " + std::to_string(entries.size()) +
                                   " flight groups, but a library file holds at most " +
                                   std::to_string(MaxLibraryEntries) + "; nothing was written."};
    return WriteFileSafely(path, EncodeLibrary(entries));
}

LibraryRead ReadLibraryFile(const std::string& path)
{
    constexpr std::uint64_t MaxBytes = MaxLibraryEntries * FGRecordBytes;
    // One byte past the bound tells a file that is too big from one that just fits.
    FileBytes file = ReadFileStart(path, MaxBytes + 1);
    LibraryRead read;
    if (file.Error) {
        read.Error = file.Error;
    } else if (file.FileSize > MaxBytes) {
        read.Error = FileError{path, "has " + std::to_string(file.FileSize) + " bytes, more than the " +
                                         std::to_string(MaxLibraryEntries) + " flight groups of " +
                                         std::to_string(FGRecordBytes) + " bytes that a library holds."};
    } else {
        // A cut-off last record is not an Error here; PartialRecordWarning turns the byte count
        // into a message.
        read = DecodeLibrary(file.Bytes);
    }
    return read;
}

std::optional<FileError> PartialRecordWarning(const std::string& path, const LibraryRead& read)
{
    if (read.PartialRecordBytes == 0)
        return std::nullopt;
    return FileError{path, "ends inside a flight-group record. The " + std::to_string(read.Entries.size()) +
                               " whole record(s) before it were kept; the last " +
                               std::to_string(read.PartialRecordBytes) + " byte(s) were left out."};
}

} // namespace norvik
