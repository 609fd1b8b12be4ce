#include "model/SafeFile.h"

#include "model/FilePaths.h"
#include "model/InPlaceWrite.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>
#include <tuple>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace norvik {

namespace fs = std::filesystem;

namespace {

FileError Failure(const std::string& path, const std::error_code& error) { return {path, error.message()}; }

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// The file a chain of symbolic links ends at; it need not exist yet.
fs::path FollowLinks(fs::path path, std::error_code& status)
{
    constexpr int MostLinks = 40; // the usual kernel limit, so a loop ends like the platform's own
    for (int followed = 0;; ++followed) {
        const fs::file_status link = fs::symlink_status(path, status);
        if (link.type() == fs::file_type::not_found) {
            status.clear();
            return path;
        }
        if (status || !fs::is_symlink(link))
            return path;
        if (followed == MostLinks) {
            status = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return path;
        }
        const fs::path names = fs::read_symlink(path, status);
        if (status)
            return path;
        path = names.is_absolute() ? names : path.parent_path() / names;
    }
}

// Removes the temporary file unless it has become the target.
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (!path_.empty()) {
            std::error_code ignored;
            fs::remove(path_, ignored);
        }
    }
    void Own(fs::path path) { path_ = std::move(path); }
    const fs::path& Path() const { return path_; }
    void Release() { path_.clear(); }

private:
    fs::path path_;
};

fs::path TemporaryNameBeside(const fs::path& target)
{
    thread_local std::mt19937_64 generator{std::random_device{}()};
    const auto suffix = std::to_string(generator() % 1000000000ULL);
    fs::path name(".");
    name += target.filename().native();
    name += "." + suffix + ".tmp";
    return target.parent_path() / name;
}

#ifdef _WIN32

struct Existing {
    bool Found = false;
    DWORD Attributes = 0;
};

std::error_code SystemError(DWORD error) { return {static_cast<int>(error), std::system_category()}; }

// Why the target may not be replaced; empty when it may. Opening it for writing asks the
// system itself, so a read-only file or one the user has no right to is refused in its words.
std::error_code Refusal(const fs::path& target, Existing& existing)
{
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? std::error_code{} : SystemError(error);
    }
    existing.Found = true;
    existing.Attributes = attributes;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return std::make_error_code(std::errc::is_a_directory);
    const HANDLE file =
        CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return SystemError(GetLastError());
    CloseHandle(file);
    return {};
}

int OpenNew(const fs::path& path, const Existing&)
{
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}

std::FILE* StreamOn(int descriptor) { return _fdopen(descriptor, "wb"); }

void CloseDescriptor(int descriptor) { _close(descriptor); }

int SyncToDisk(std::FILE* file)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    if (FlushFileBuffers(handle))
        return 0;
    errno = EIO;
    return -1;
}

// The written copy takes the target's place; a file that was there keeps its attributes
// (hidden, system; a read-only one was refused before).
std::error_code PutInPlace(const fs::path& temporary, const fs::path& target, const Existing& existing)
{
    if (existing.Found) {
        // The replace refuses a bare name in the current folder ("Directory name invalid").
        std::error_code targetStatus;
        std::error_code temporaryStatus;
        const fs::path replaced = fs::absolute(target, targetStatus);
        const fs::path replacement = fs::absolute(temporary, temporaryStatus);
        if (targetStatus || temporaryStatus)
            return targetStatus ? targetStatus : temporaryStatus;
        if (!ReplaceFileW(replaced.c_str(), replacement.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                          nullptr))
            return SystemError(GetLastError());
        // Not every implementation of the replace carries the attributes over; a written file
        // is marked for the next backup, as the system marks every file it writes.
        SetFileAttributesW(replaced.c_str(), existing.Attributes | FILE_ATTRIBUTE_ARCHIVE);
        return {};
    }
    if (!MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return SystemError(GetLastError());
    return {};
}

#else

struct Existing {
    bool Found = false;
    struct stat Info { };
};

std::error_code Refusal(const fs::path& target, Existing& existing)
{
    if (::stat(target.c_str(), &existing.Info) != 0)
        return errno == ENOENT ? std::error_code{} : ErrnoCode(errno);
    existing.Found = true;
    if (S_ISDIR(existing.Info.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    if (::access(target.c_str(), W_OK) != 0)
        return ErrnoCode(errno);
    // access() lets root write anything; a file nobody may write was made read-only on purpose.
    if ((existing.Info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return std::make_error_code(std::errc::permission_denied);
    return {};
}

// A new file that takes over the replaced file's permission bits (and, for root, its owner).
int OpenNew(const fs::path& path, const Existing& existing)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0 || !existing.Found)
        return descriptor;
    // Only root may hand a file to another user; for anyone else the new copy is theirs.
    if (::geteuid() == 0)
        std::ignore = ::fchown(descriptor, existing.Info.st_uid, existing.Info.st_gid);
    if (::fchmod(descriptor, existing.Info.st_mode & 07777) != 0) {
        const int error = errno;
        ::close(descriptor);
        ::unlink(path.c_str());
        errno = error;
        return -1;
    }
    return descriptor;
}

std::FILE* StreamOn(int descriptor) { return ::fdopen(descriptor, "wb"); }

void CloseDescriptor(int descriptor) { ::close(descriptor); }

int SyncToDisk(std::FILE* file) { return ::fsync(::fileno(file)); }

// Makes the rename itself durable; a failure here cannot undo the save, so it is not reported.
void SyncDirectory(const fs::path& directory)
{
    const int descriptor = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    std::ignore = ::fsync(descriptor);
    ::close(descriptor);
}

std::error_code PutInPlace(const fs::path& temporary, const fs::path& target, const Existing&)
{
    std::error_code status;
    fs::rename(temporary, target, status);
    if (!status)
        SyncDirectory(target.parent_path());
    return status;
}

#endif

// The folder, not the file, said no: the user may write the file but not make one beside it.
bool FolderRefusesNewFiles(int error) { return error == EACCES || error == EPERM; }

bool IsRegularFile(const fs::path& target)
{
    std::error_code status;
    return fs::is_regular_file(target, status);
}

// Creates the temporary file beside the target, trying again only if the name is taken.
int CreateTemporary(const fs::path& target, const Existing& existing, TemporaryFile& temporary)
{
    constexpr int Attempts = 16;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const fs::path name = TemporaryNameBeside(target);
        errno = 0;
        const int descriptor = OpenNew(name, existing);
        if (descriptor >= 0) {
            temporary.Own(name);
            return descriptor;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// The words for what a path names that is not a file; nothing for the rarer kinds.
const char* NotAFileKind(fs::file_type type)
{
    switch (type) {
    case fs::file_type::fifo:
        return "a named pipe";
    case fs::file_type::block:
    case fs::file_type::character:
        return "a device";
    case fs::file_type::socket:
        return "a socket";
    default:
        return nullptr;
    }
}

// Why what a path names, after following links, is not read; nothing for a file. Only a file is
// ever opened for reading: opening a named pipe waits for a writer that may never come.
std::optional<FileError> RefusalOfType(const std::string& path, fs::file_type type)
{
    if (type == fs::file_type::regular)
        return std::nullopt;
    if (type == fs::file_type::not_found)
        return Failure(path, std::make_error_code(std::errc::no_such_file_or_directory));
    if (type == fs::file_type::directory)
        return Failure(path, std::make_error_code(std::errc::is_a_directory));
    if (const char* kind = NotAFileKind(type))
        return FileError{path, std::string("is ") + kind + ", not a file, and is not read."};
    return FileError{path, "is not a regular file and is not read."};
}

std::optional<FileError> NoRegularFile(const std::string& path)
{
    std::error_code status;
    const fs::file_status state = fs::status(PathOf(path), status);
    if (status)
        return Failure(path, status);
    return RefusalOfType(path, state.type());
}

#ifdef _WIN32

std::FILE* OpenForReading(const std::string& path) { return _wfopen(PathOf(path).c_str(), L"rb"); }

#else

// Opens without waiting, so a file swapped for a pipe after the check still cannot block, and takes
// what was opened only when it is a file.
std::FILE* OpenForReading(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat info { };
    const bool file = ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
    const int flags = file ? ::fcntl(descriptor, F_GETFL) : -1;
    if (!file || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = file ? errno : EINVAL;
        ::close(descriptor);
        errno = error;
        return nullptr;
    }
    std::FILE* stream = ::fdopen(descriptor, "rb");
    if (!stream) {
        const int error = errno;
        ::close(descriptor);
        errno = error;
    }
    return stream;
}

#endif

} // namespace

std::optional<FileError> WriteFileSafely(const std::string& path, std::span<const std::uint8_t> content,
                                         WriteReport* report, WriteFault fault)
{
    std::error_code status;
    const fs::path target = FollowLinks(PathOf(path), status);
    if (status)
        return Failure(path, status);
    Existing existing;
    if (const std::error_code refusal = Refusal(target, existing))
        return Failure(path, refusal);

    TemporaryFile temporary;
    errno = fault.TemporaryFileError;
    const int descriptor = fault.TemporaryFileError ? -1 : CreateTemporary(target, existing, temporary);
    if (descriptor < 0) {
        const int error = errno;
        if (!FolderRefusesNewFiles(error) || !IsRegularFile(target))
            return Failure(path, ErrnoCode(error));
        std::optional<FileError> inPlace = WriteInPlace(path, target, content);
        if (!inPlace && report)
            report->InPlace = true;
        return inPlace;
    }
    errno = 0;
    FileHandle file(StreamOn(descriptor));
    if (!file) {
        const int error = errno;
        CloseDescriptor(descriptor);
        return Failure(path, ErrnoCode(error));
    }
    errno = 0;
    const std::size_t written = content.empty() ? 0 : std::fwrite(content.data(), 1, content.size(), file.get());
    const bool onDisk = written == content.size() && std::fflush(file.get()) == 0 && SyncToDisk(file.get()) == 0;
    const int writeError = errno;
    const bool closed = std::fclose(file.release()) == 0;
    if (!onDisk || !closed)
        return Failure(path, ErrnoCode(writeError ? writeError : errno));

    if (const std::error_code replaced = PutInPlace(temporary.Path(), target, existing))
        return Failure(path, replaced);
    temporary.Release();
    return std::nullopt;
}

void LetOversizedWritesFail()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

FileBytes ReadFileStart(const std::string& path, std::uint64_t maxBytes)
{
    FileBytes result;
    if (std::optional<FileError> refusal = NoRegularFile(path)) {
        result.Error = std::move(refusal);
        return result;
    }
    errno = 0;
    FileHandle file(OpenForReading(path));
    if (!file) {
        result.Error = Failure(path, ErrnoCode(errno));
        return result;
    }
    std::error_code status;
    const auto size = fs::file_size(PathOf(path), status);
    if (status) {
        result.Error = Failure(path, status);
        return result;
    }
    result.FileSize = size;
    result.Bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(size, maxBytes)));
    errno = 0;
    const std::size_t got =
        result.Bytes.empty() ? 0 : std::fread(result.Bytes.data(), 1, result.Bytes.size(), file.get());
    if (got != result.Bytes.size()) {
        result.Error = Failure(path, ErrnoCode(std::ferror(file.get()) ? errno : EIO));
        result.Bytes.clear();
    }
    return result;
}

std::string FileNameOnly(const std::string& path) { return TextOf(PathOf(path).filename()); }

std::string JoinPath(const std::string& directory, const std::string& fileName)
{
    return TextOf(PathOf(directory) / PathOf(fileName));
}

bool FileExists(const std::string& path)
{
    std::error_code status;
    return fs::exists(PathOf(path), status);
}

#ifdef _WIN32

// The folder's listing has the name as stored; asking for the one file may echo the name asked.
std::string StoredSpelling(const std::string& path)
{
    const fs::path asked = PathOf(path);
    const fs::path folder = asked.parent_path().empty() ? fs::path(L".") : asked.parent_path();
    const std::wstring name = asked.filename().native();
    std::error_code status;
    for (fs::directory_iterator entry(folder, status), end; !status && entry != end; entry.increment(status)) {
        const std::wstring stored = entry->path().filename().native();
        if (CompareStringOrdinal(stored.c_str(), static_cast<int>(stored.size()), name.c_str(),
                                 static_cast<int>(name.size()), TRUE) == CSTR_EQUAL)
            return TextOf(asked.parent_path() / stored);
    }
    return path;
}

#else

std::string StoredSpelling(const std::string& path) { return path; }

#endif

} // namespace norvik
