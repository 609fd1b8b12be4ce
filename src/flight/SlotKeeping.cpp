/*
 * Swaps a flight's files into the game's folder and later restores what was there, using a journal
 * on disk as the only link between the two steps. BorrowSlot keeps copies, writes the journal and
 * then overwrites; PutSlotBack needs nothing but the flight folder, so another run of the program
 * can do it. Writes of slot files and kept copies go through WriteAndCompare, which trusts only
 * what it reads back. Failures come back as text for the user, and nullopt means success.
 */
#include "flight/SlotKeeping.h"

#include "flight/FlightJournal.h"
#include "model/FilePaths.h"
#include "model/SafeFile.h"

#include <filesystem>
#include <span>

namespace norvik {

namespace fs = std::filesystem;

namespace {

// Far beyond any mission or briefing of the game.
constexpr std::uint64_t MostSlotBytes = 64u << 20;

// Tells three outcomes apart: no file (Present false), a file that could not be read (Present with
// Error), and a file with its bytes. An unreadable file must not pass for a missing one, since a
// missing one is recorded as something to delete later.
struct SlotFileBytes {
    bool Present = false;
    std::vector<std::uint8_t> Bytes;
    std::optional<std::string> Error;
};

SlotFileBytes ReadSlotFile(const std::string& path)
{
    std::error_code status;
    // Looks at the link itself, so a symbolic link whose target is gone still counts as present
    // and is not taken for an empty place.
    if (!fs::exists(fs::symlink_status(PathOf(path), status)))
        return {};
    FileBytes file = ReadFileStart(path, MostSlotBytes);
    if (file.Error)
        return {true, {}, file.Error->Message()};
    // The read stops at MostSlotBytes, 64 * 1,048,576 = 67,108,864 bytes. A longer file would be
    // kept cut short and later restored that way, so it is refused.
    if (file.FileSize > file.Bytes.size())
        return {true, {}, path + ": the file is too large to be kept aside."};
    return {true, std::move(file.Bytes), std::nullopt};
}

// Writes the bytes and reads them back; the reason when the file does not hold them.
std::optional<std::string> WriteAndCompare(const std::string& path, std::span<const std::uint8_t> bytes)
{
    if (const auto error = WriteFileSafely(path, bytes))
        return error->Message();
    const SlotFileBytes written = ReadSlotFile(path);
    if (written.Error)
        return *written.Error;
    if (!written.Present || !std::equal(written.Bytes.begin(), written.Bytes.end(), bytes.begin(), bytes.end()))
        return path + ": the file does not hold the bytes written.";
    return std::nullopt;
}

void RemoveKeptCopies(const std::string& flightFolder, const std::vector<SlotFileRecord>& files)
{
    for (const SlotFileRecord& file : files)
        if (!file.KeptCopy.empty()) {
            std::error_code ignored;
            fs::remove(PathOf(KeptCopyPath(flightFolder, file.KeptCopy)), ignored);
        }
}

// The slot's own bytes of one file back in place; the reason when they are not.
std::optional<std::string> PutFileBack(const std::string& flightFolder, const SlotFileRecord& file)
{
    // An empty KeptCopy records that the slot had no such file, so restoring means deleting the
    // flight's file. Removing a file that is already gone is no error, which lets this be repeated
    // after a partly failed attempt.
    if (file.KeptCopy.empty()) {
        std::error_code status;
        fs::remove(PathOf(file.Path), status);
        if (status)
            return file.Path + ": " + status.message();
        return std::nullopt;
    }
    const SlotFileBytes kept = ReadSlotFile(KeptCopyPath(flightFolder, file.KeptCopy));
    if (!kept.Present)
        return KeptCopyPath(flightFolder, file.KeptCopy) + ": the kept copy is missing.";
    if (kept.Error)
        return *kept.Error;
    const SlotFileBytes current = ReadSlotFile(file.Path);
    // A file that already holds its own bytes is not written again, so a repeated attempt, or one
    // after a flight that never overwrote it, does not depend on the file being writable.
    if (current.Present && !current.Error && current.Bytes == kept.Bytes)
        return std::nullopt;
    return WriteAndCompare(file.Path, kept.Bytes);
}

} // namespace

std::optional<std::string> BorrowSlot(const std::string& flightFolder, const SlotPaths& slot, const FlightFiles& files)
{
    // Holds references into slot and files, which outlive the list because both belong to the
    // caller.
    struct Borrowed {
        const std::string& Path;
        const std::vector<std::uint8_t>& Bytes;
    };
    std::vector<Borrowed> borrowed{{slot.Mission, files.Mission}};
    if (files.Briefing)
        borrowed.push_back({slot.Briefing, *files.Briefing});

    std::error_code status;
    fs::create_directories(PathOf(flightFolder), status);
    if (status)
        return flightFolder + ": " + status.message();
    FlightJournal journal;
    for (const Borrowed& file : borrowed) {
        const SlotFileBytes own = ReadSlotFile(file.Path);
        // The copy goes by the file's bare name in the flight folder; a file the slot lacks gets
        // the empty name that PutFileBack reads as "delete".
        SlotFileRecord record{file.Path, own.Present ? FileNameOnly(file.Path) : std::string()};
        std::optional<std::string> error = own.Error;
        if (!error && own.Present)
            error = WriteAndCompare(KeptCopyPath(flightFolder, record.KeptCopy), own.Bytes);
        if (error) {
            RemoveKeptCopies(flightFolder, journal.Files);
            return "The slot's files could not be kept aside, so the slot was not touched. " + *error;
        }
        journal.Files.push_back(record);
    }
    // The journal must be on disk before the first slot file is overwritten, or a crash in between
    // would leave a changed slot with no record of how to restore it.
    if (const auto error = WriteJournal(flightFolder, journal)) {
        RemoveKeptCopies(flightFolder, journal.Files);
        return "The flight's journal could not be written, so the slot was not touched. " + error->Message();
    }
    for (const Borrowed& file : borrowed)
        if (const auto error = WriteAndCompare(file.Path, file.Bytes)) {
            // The journal is already complete, so the ordinary way back also undoes a half-written
            // slot. If that fails as well, its message is added to the first one.
            const std::optional<std::string> back = PutSlotBack(flightFolder);
            return "The mission could not be written into the slot. " + *error + (back ? "\n" + *back : "");
        }
    return std::nullopt;
}

std::optional<std::string> PutSlotBack(const std::string& flightFolder)
{
    const JournalRead read = ReadJournal(flightFolder);
    if (!read.Present)
        return std::nullopt;
    // Without the journal's list it is unknown which files to restore, so the copies and the
    // journal are left in place.
    if (!read.Journal)
        return "The flight's journal " + JournalPath(flightFolder) +
               " could not be read, so the game's files were not put back. Their own copies are in " + flightFolder +
               ".";
    std::string failures;
    // A failure does not stop the loop: the other files are still restored, and the messages are
    // gathered.
    for (const SlotFileRecord& file : read.Journal->Files)
        if (const auto error = PutFileBack(flightFolder, file)) {
            failures += "\n" + file.Path + " could not be put back (" + *error + ").";
            if (!file.KeptCopy.empty())
                failures += " Its own copy is kept at " + KeptCopyPath(flightFolder, file.KeptCopy) + ".";
        }
    if (!failures.empty())
        return "The game's files could not all be put back:" + failures;
    RemoveKeptCopies(flightFolder, read.Journal->Files);
    RemoveJournal(flightFolder);
    return std::nullopt;
}

} // namespace norvik
