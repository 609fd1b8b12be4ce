#pragma once

#include "model/FileError.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace norvik {

// A recovery copy: what Save would have written for one document that had unsaved changes,
// the file it belongs to and when it was taken.
struct RecoveryCopy {
    // Which document: "mission", "briefing" or "library".
    std::string Kind;
    // The file Save writes; empty for a document never saved under a name.
    std::string FilePath;
    // Seconds since 1970 (UTC).
    std::int64_t TakenAt = 0;
    std::vector<std::uint8_t> Bytes;
    bool operator==(const RecoveryCopy&) const = default;
};

// The time a copy is taken at, as TakenAt holds it.
std::int64_t RecoveryTimeNow();

// "recovery" in the state folder.
std::string RecoveryFolder();

// The copy's file name: the kind and the process id, so two programs running at once never
// write, or take, each other's ("mission-4711.recovery").
std::string RecoveryFileName(const std::string& kind, long processId);

// The copy's bytes: a few lines naming the kind, the file and the time, each with its length,
// then the content.
std::vector<std::uint8_t> EncodeRecoveryCopy(const RecoveryCopy& copy);
// Nothing for bytes that are not a whole copy.
std::optional<RecoveryCopy> DecodeRecoveryCopy(std::span<const std::uint8_t> bytes);

// Writes the copy of this process through the safe writer, making the folder first.
std::optional<FileError> WriteRecoveryCopy(const std::string& folder, long processId, const RecoveryCopy& copy);
// Removes this process's copy of that kind; none is no failure.
void RemoveRecoveryCopy(const std::string& folder, long processId, const std::string& kind);

// A copy found in the folder.
struct LeftCopy {
    std::string Path;
    RecoveryCopy Copy;
};

// The copies of processes no longer running, newest first. A copy that cannot be read is
// renamed to end in ".unreadable", so it is offered no more but never lost; their new paths
// are listed.
struct LeftCopies {
    std::vector<LeftCopy> Readable;
    std::vector<std::string> KeptAside;
};
LeftCopies FindLeftCopies(const std::string& folder, const std::function<bool(long)>& running);

// Takes a left copy for this process before it is offered: renamed to carry this process's id
// ("mission-4711.held-4800.recovery"), so a second program starting at the same time does not
// offer it too, and one this program keeps (Later) is offered again once it has ended. Gives the
// new path, or nothing when another program took the copy first.
std::optional<std::string> HoldLeftCopy(const std::string& path, long processId);

// Renames a copy that cannot be used to end in ".unreadable" beside it (with a number when that
// name is taken); gives the path it now has, the old one when it could not be renamed.
std::string KeepCopyAside(const std::string& path);

} // namespace norvik
