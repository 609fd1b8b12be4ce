/*
 * Detects that another program changed or removed the open document's file, by comparing stamps
 * made of existence, size and a hash of the content. Known sets the baseline after a read or
 * write. Look compares the disk with that baseline and with the state last told, while
 * ChangedOnDisk uses the baseline alone, so declining a reload stops the question on activation
 * but not the one before a save.
 */
#include "model/OutsideChanges.h"

#include "model/SafeFile.h"
#include "seams/Prompts.h"

#include <limits>

namespace norvik {

namespace {

// FNV-1a: quick, and a change of any byte shows.
std::uint64_t HashOf(const std::vector<std::uint8_t>& bytes)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    }
    return hash;
}

} // namespace

FileStamp StampOf(const std::string& path)
{
    // The limit is the largest 64-bit value, so the hash takes in the content to its end. A read
    // error gives the default stamp, which Look reports as Deleted.
    FileBytes read = ReadFileStart(path, std::numeric_limits<std::uint64_t>::max());
    if (read.Error)
        return {};
    return {true, read.FileSize, HashOf(read.Bytes)};
}

void FileWatch::Known(const std::string& path)
{
    path_ = path;
    known_ = StampOf(path);
    told_ = known_;
}

OutsideChange FileWatch::Look(const std::string& documentPath)
{
    if (path_.empty() || documentPath != path_)
        return OutsideChange::None;
    const FileStamp now = StampOf(path_);
    // Going back to the known content resets told_ as well: after A known, B told and A restored,
    // a second B is told again.
    if (now == known_ || now == told_) {
        told_ = now;
        return OutsideChange::None;
    }
    told_ = now;
    return now.Exists ? OutsideChange::Changed : OutsideChange::Deleted;
}

bool FileWatch::ChangedOnDisk(const std::string& path) const
{
    if (path_.empty() || path != path_)
        return false;
    const FileStamp now = StampOf(path_);
    return now.Exists && now != known_;
}

bool TellOutsideChange(OutsideChange change, const std::string& path, bool unsavedEdits, Prompts& prompts,
                       const std::function<bool()>& reload)
{
    const std::string name = FileNameOnly(path);
    if (change == OutsideChange::Deleted) {
        prompts.InfoBox(name + " was deleted by another program. What Norvik shows is kept; saving writes it again.");
        return false;
    }
    if (change != OutsideChange::Changed)
        return false;
    const std::string question = unsavedEdits ? name + " was changed by another program. Reload it? The changes made "
                                                       "since the last save are lost."
                                              : name + " was changed by another program. Reload it?";
    return prompts.AskBox(question, AskMode::YesNo) == Answer::Yes && reload();
}

bool MayReplaceOutsideChange(const FileWatch& watch, const std::string& path, Prompts& prompts)
{
    if (!watch.ChangedOnDisk(path))
        return true;
    return prompts.AskBox(FileNameOnly(path) + " was changed by another program since Norvik read it. Replace it?",
                          AskMode::YesNo) == Answer::Yes;
}

} // namespace norvik
