/*
 * Replaces the content of an existing file without replacing the file, keeping a copy of the old
 * bytes as the way back. WriteInPlace reads the old bytes and stores them in the state folder
 * before Overwrite touches the target, then Holds compares what the file now gives back. If
 * writing or comparing fails, the same two steps run with the old bytes, and their result decides
 * whether the copy is removed or named in the error. The short descriptor functions give both
 * platforms the same interface.
 */
#include "model/InPlaceWrite.h"

#include "model/FilePaths.h"
#include "model/SafeFile.h"
#include "model/StateFolder.h"

#include <algorithm>
#include <cerrno>
#include <random>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace norvik {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32

// Opened without create or truncate flags, as in the other platform's version: a missing target is
// an error, and the old length stays until CutTo.
int OpenExisting(const fs::path& target) { return _wopen(target.c_str(), _O_WRONLY | _O_BINARY); }
long long WriteSome(int descriptor, const std::uint8_t* data, std::size_t size)
{
    // _write takes an unsigned count and returns an int, so one call is held to 1 GiB; the loop in
    // Overwrite sends the rest.
    return _write(descriptor, data, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}
bool CutTo(int descriptor, std::size_t size) { return _chsize_s(descriptor, static_cast<long long>(size)) == 0; }
bool Sync(int descriptor) { return _commit(descriptor) == 0; }
bool Close(int descriptor) { return _close(descriptor) == 0; }

#else

int OpenExisting(const fs::path& target) { return ::open(target.c_str(), O_WRONLY | O_CLOEXEC); }
long long WriteSome(int descriptor, const std::uint8_t* data, std::size_t size)
{
    return ::write(descriptor, data, size);
}
bool CutTo(int descriptor, std::size_t size) { return ::ftruncate(descriptor, static_cast<off_t>(size)) == 0; }
bool Sync(int descriptor) { return ::fsync(descriptor) == 0; }
bool Close(int descriptor) { return ::close(descriptor) == 0; }

#endif

// Puts the bytes over the file's own, cuts it to their length and syncs it; the file keeps
// its place in the folder, its owner and its permission bits.
std::error_code Overwrite(const fs::path& target, std::span<const std::uint8_t> bytes)
{
    // Cleared before each call so that an earlier error number is not reported; a failure that
    // sets none leaves 0, which ErrnoCode turns into EIO.
    errno = 0;
    const int descriptor = OpenExisting(target);
    if (descriptor < 0)
        return ErrnoCode(errno);
    std::error_code failure;
    // A write may take only part of the bytes, so done advances by what was taken. An interrupted
    // call is repeated, while a result of 0 counts as a failure, as the loop could otherwise run
    // forever.
    for (std::size_t done = 0; done < bytes.size() && !failure;) {
        errno = 0;
        const long long wrote = WriteSome(descriptor, bytes.data() + done, bytes.size() - done);
        if (wrote > 0)
            done += static_cast<std::size_t>(wrote);
        else if (wrote < 0 && errno == EINTR)
            continue;
        else
            failure = ErrnoCode(errno);
    }
    errno = 0;
    // The cut matters when the content got shorter: 100 bytes written over 300 would leave 200 old
    // ones at the end.
    if (!failure && (!CutTo(descriptor, bytes.size()) || !Sync(descriptor)))
        failure = ErrnoCode(errno);
    errno = 0;
    // The descriptor is closed after a failure too, but the first error is the one returned.
    if (!Close(descriptor) && !failure)
        failure = ErrnoCode(errno);
    return failure;
}

// The file holds exactly these bytes.
bool Holds(const fs::path& target, std::span<const std::uint8_t> bytes)
{
    const FileBytes back = ReadFileStart(TextOf(target), bytes.size() + 1);
    // The size is compared before std::equal, which does not check where the second range ends.
    return !back.Error && back.FileSize == bytes.size() && std::equal(bytes.begin(), bytes.end(), back.Bytes.begin());
}

std::string CopyName(const fs::path& target)
{
    thread_local std::mt19937_64 generator{std::random_device{}()};
    return TextOf(target.filename()) + "." + std::to_string(generator() % 1000000000ULL) + ".kept";
}

} // namespace

std::optional<FileError> WriteInPlace(const std::string& path, const fs::path& target,
                                      std::span<const std::uint8_t> content)
{
    const FileBytes old = ReadFileStart(TextOf(target), std::uintmax_t(-1));
    if (old.Error)
        return FileError{path, old.Error->Reason};
    const std::string folder = StateFolder();
    std::error_code status;
    fs::create_directories(PathOf(folder), status);
    const std::string copy = JoinPath(folder, CopyName(target));
    // The target is still untouched here, so without a copy the write is given up and nothing is
    // lost.
    if (const std::optional<FileError> kept = WriteFileSafely(copy, old.Bytes))
        return FileError{path, "its folder allows no temporary file, and the copy of the file to write it in place "
                               "could not be kept: " +
                                   kept->Message()};

    std::error_code failure = Overwrite(target, content);
    if (!failure && !Holds(target, content))
        failure = std::make_error_code(std::errc::io_error);
    if (!failure) {
        fs::remove(PathOf(copy), status);
        return std::nullopt;
    }
    // An error code is true on failure, so this branch needs the old bytes both written and read
    // back.
    if (!Overwrite(target, old.Bytes) && Holds(target, old.Bytes)) {
        fs::remove(PathOf(copy), status);
        return FileError{path, failure.message() + "; the file was written in place, as its folder allows no "
                                                   "temporary file, and has been put back as it was."};
    }
    return FileError{path, failure.message() +
                               "; the file was written in place, as its folder allows no temporary "
                               "file, and could not be put back: its old bytes are kept in " +
                               copy + "."};
}

} // namespace norvik
