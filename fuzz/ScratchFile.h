/*
 * Gives the fuzz targets a check that ends the process when it fails, and scratch files on disk
 * for readers that take a path. Both scratch classes put the process id into their path and remove
 * what is there when they are destroyed. Their reads and writes go through Require, so a disk
 * error stops the run just as a broken property does.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace norvik::fuzzing {

inline void Require(bool condition)
{
    // Unlike assert, this check stays in builds that define NDEBUG.
    if (!condition)
        std::abort();
}

inline std::filesystem::path ScratchPath(const std::string& suffix)
{
    return std::filesystem::temp_directory_path() / ("norvik-fuzz-" + std::to_string(::getpid()) + suffix);
}

inline void WriteWholeFile(const std::string& path, const void* data, std::size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // An empty input skips fwrite, so data may be null when size is 0.
    Require(file && (size == 0 || std::fwrite(data, 1, size, file) == size));
    // Buffered bytes may reach the disk only here, so a failed close counts as a failed write.
    Require(std::fclose(file) == 0);
}

// One scratch file per fuzzing process, so parallel jobs never share it.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& extension) : path_(ScratchPath(extension).string()) { }
    ~ScratchFile()
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& Write(const std::uint8_t* data, std::size_t size) const
    {
        // The file is truncated on each write, so a short input keeps no tail of a longer one
        // before it.
        WriteWholeFile(path_, data, size);
        return path_;
    }

private:
    std::string path_;
};

// One scratch directory per fuzzing process, for the readers that look files up by name.
class ScratchDirectory {
public:
    ScratchDirectory() : path_(ScratchPath(".d"))
    {
        // An aborted run skips its destructor, and a later process may get the same id, so
        // leftovers are cleared first.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::string Path() const { return path_.string(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    void Write(const std::string& name, std::string_view text) const
    {
        WriteWholeFile(File(name), text.data(), text.size());
    }
    std::string Read(const std::string& name) const
    {
        std::FILE* file = std::fopen(File(name).c_str(), "rb");
        Require(file != nullptr);
        std::string text;
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            text.append(buffer, got);
        // fread returns 0 both at the end of the file and on an error; only ferror tells them
        // apart.
        Require(!std::ferror(file));
        std::fclose(file);
        return text;
    }

private:
    std::filesystem::path path_;
};

} // namespace norvik::fuzzing
