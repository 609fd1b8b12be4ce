#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace norvik::fuzzing {

// One scratch file per fuzzing process, so parallel jobs never share it.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& extension)
        : path_((std::filesystem::temp_directory_path()
                 / ("norvik-fuzz-" + std::to_string(::getpid()) + extension))
                    .string())
    {
    }
    ~ScratchFile()
    {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& Write(const std::uint8_t* data, std::size_t size) const
    {
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        if (!file || (size > 0 && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0)
            std::abort();
        return path_;
    }

private:
    std::string path_;
};

inline void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace norvik::fuzzing
