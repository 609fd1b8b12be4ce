#pragma once

// Small helpers for the tests that read and write mission files.

#include "EnvironmentVariables.h"
#include "model/FilePaths.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#define NORVIK_HAS_FILE_SIZE_LIMIT 1
#define NORVIK_HAS_NAMED_PIPES 1
#define NORVIK_HAS_USERS 1
#endif

namespace norvik::testfiles {

inline std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream stream(PathOf(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream stream(PathOf(path), std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void Put16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value)
{
    bytes.at(offset) = static_cast<std::uint8_t>(value & 0xFF);
    bytes.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
}

inline std::uint16_t Get16(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
}

// The names in a directory, sorted: shows that no temporary file was left behind.
inline std::vector<std::string> DirectoryEntries(const std::string& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(directory)))
        names.push_back(TextOf(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

#ifdef NORVIK_HAS_FILE_SIZE_LIMIT
// While it lives, no file can grow beyond the given size: a write past it fails with
// "File too large", even for root, so a save can be made to fail part way.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*previousHandler_)(int) = SIG_DFL;
};
#endif

#ifdef NORVIK_HAS_USERS
inline constexpr uid_t Nobody = 65534;

// Root passes every permission check, so a check meant for an ordinary user runs in a child
// process that has given up root for the "nobody" user first; the child exits 0 if it holds.
template <typename Check> [[noreturn]] void ExitWithCheckAsNobody(const Check& check)
{
    if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
        std::_Exit(2);
    std::_Exit(check() ? 0 : 1);
}
#endif

// While it lives, the user's state folder is the program's folder in the given one, which anyone
// may write, so a test that gives up root for another user can keep its copies there too.
class ScopedStateFolder {
public:
    explicit ScopedStateFolder(const std::string& home) : home_(home), variable_(StateVariable, home)
    {
        std::filesystem::create_directories(PathOf(home_));
        std::filesystem::permissions(PathOf(home_), std::filesystem::perms::all);
    }
    // Where the copies go.
    std::string Folder() const { return TextOf(PathOf(home_) / StateFolderName); }

private:
#ifdef _WIN32
    static constexpr const char* StateVariable = "LOCALAPPDATA";
    static constexpr const char* StateFolderName = "Norvik";
#else
    static constexpr const char* StateVariable = "XDG_STATE_HOME";
    static constexpr const char* StateFolderName = "norvik";
#endif
    std::string home_;
    testing::ScopedEnvironment variable_;
};

#ifdef NORVIK_HAS_NAMED_PIPES
// A named pipe, for the tests that show nothing opens one for reading. Should a reader open it
// after all, a writer keeps coming and going until the pipe is freed, so that reader gets an empty
// read and its test fails instead of waiting for ever.
class NamedPipe {
public:
    explicit NamedPipe(std::string path) : path_(std::move(path))
    {
        ::mkfifo(path_.c_str(), 0600);
        rescuer_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            while (!freed_.wait_for(lock, std::chrono::milliseconds(200), [this] { return done_; })) {
                const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0)
                    ::close(writer);
            }
        });
    }
    ~NamedPipe()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        freed_.notify_one();
        rescuer_.join();
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::mutex mutex_;
    std::condition_variable freed_;
    bool done_ = false;
    std::thread rescuer_;
};
#endif

} // namespace norvik::testfiles
