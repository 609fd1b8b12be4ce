#pragma once

#include "model/FileError.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace norvik {

// How a write went, for a caller that tells the user about it.
struct WriteReport {
    // The folder allowed no temporary file, so the file was written in place.
    bool InPlace = false;
};

// A failure put in on purpose: making the temporary file fails with this error number (0:
// never), as it does in a folder the user may not write. Lets the tests show that case even
// when they run as root, who may write any folder.
struct WriteFault {
    int TemporaryFileError = 0;
};

// Writes the whole content to a temporary file beside the target, puts it on disk and renames
// it over the target only when everything was written, so a failed save never damages the
// file that was there. A symbolic link is followed and stays a link; the replaced file keeps
// its permission bits; a file the user may not write, or one nobody may write, is refused.
// Only when the folder refuses the temporary file but the file itself may be written is it
// written in place, with a copy of its old bytes kept meanwhile (see WriteInPlace); the report
// then says so. Returns the platform's error text on failure.
std::optional<FileError> WriteFileSafely(const std::string& path, std::span<const std::uint8_t> content,
                                         WriteReport* report = nullptr, WriteFault fault = {});

// A write past the process's file-size limit then fails with an error like any other failed write,
// instead of the signal ending the program with the temporary file left behind. Called once at the
// start of each program.
void LetOversizedWritesFail();

// A file read whole, or the reason it could not be. maxBytes bounds what is read.
struct FileBytes {
    std::vector<std::uint8_t> Bytes;
    std::uint64_t FileSize = 0;
    std::optional<FileError> Error; // none on success
};

// Reads at most maxBytes from the start of the file; FileSize is the whole file's length. Anything
// that is not a regular file once links are followed (a folder, a named pipe, a device) is refused
// before it is opened, so a read never waits.
FileBytes ReadFileStart(const std::string& path, std::uint64_t maxBytes);

// The file name without its directory.
std::string FileNameOnly(const std::string& path);

// Joins a directory and a file name with the platform's separator.
std::string JoinPath(const std::string& directory, const std::string& fileName);

bool FileExists(const std::string& path);

// The path of an existing file with its name spelled as its folder stores it. Where the file
// system ignores letter case (Windows), "ships.txt" opens "SHIPS.TXT", and this gives the
// latter; elsewhere, and for a file that does not exist, the path as given.
std::string StoredSpelling(const std::string& path);

} // namespace norvik
