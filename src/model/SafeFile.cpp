#include "model/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace norvik {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int error)
{
    return std::generic_category().message(error);
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

std::string TemporaryNameBeside(const fs::path& target)
{
    static std::mt19937_64 generator{std::random_device{}()};
    const auto suffix = std::to_string(generator() % 1000000000ULL);
    return (target.parent_path() / ("." + target.filename().string() + "." + suffix + ".tmp")).string();
}

} // namespace

std::optional<std::string> WriteFileSafely(const std::string& path, std::span<const std::uint8_t> content)
{
    const fs::path target(path);
    std::error_code status;
    if (fs::is_directory(target, status))
        return path + ": " + std::make_error_code(std::errc::is_a_directory).message();
    const std::string temporary = TemporaryNameBeside(target);
    errno = 0;
    FileHandle file(std::fopen(temporary.c_str(), "wb"));
    if (!file)
        return path + ": " + ErrnoText(errno ? errno : EIO);
    errno = 0;
    const std::size_t written = content.empty() ? 0 : std::fwrite(content.data(), 1, content.size(), file.get());
    const bool flushed = written == content.size() && std::fflush(file.get()) == 0;
    const int writeError = errno;
    const bool closed = std::fclose(file.release()) == 0;
    if (!flushed || !closed) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return path + ": " + ErrnoText(writeError ? writeError : (errno ? errno : EIO));
    }
    fs::rename(temporary, target, status);
    if (status) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return path + ": " + status.message();
    }
    return std::nullopt;
}

FileBytes ReadFileStart(const std::string& path, std::uint64_t maxBytes)
{
    FileBytes result;
    std::error_code status;
    if (fs::is_directory(path, status)) {
        result.Error = path + ": " + std::make_error_code(std::errc::is_a_directory).message();
        return result;
    }
    errno = 0;
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        result.Error = path + ": " + ErrnoText(errno ? errno : EIO);
        return result;
    }
    const auto size = fs::file_size(path, status);
    if (status) {
        result.Error = path + ": " + status.message();
        return result;
    }
    result.FileSize = size;
    result.Bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(size, maxBytes)));
    errno = 0;
    const std::size_t got = result.Bytes.empty() ? 0 : std::fread(result.Bytes.data(), 1, result.Bytes.size(), file.get());
    if (got != result.Bytes.size()) {
        result.Error = path + ": " + ErrnoText(std::ferror(file.get()) && errno ? errno : EIO);
        result.Bytes.clear();
    }
    return result;
}

std::string FileNameOnly(const std::string& path)
{
    return fs::path(path).filename().string();
}

std::string JoinPath(const std::string& directory, const std::string& fileName)
{
    return (fs::path(directory) / fileName).string();
}

bool FileExists(const std::string& path)
{
    std::error_code status;
    return fs::exists(path, status);
}

} // namespace norvik
