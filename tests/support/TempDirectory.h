#pragma once

#include "model/FilePaths.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace norvik {

// A fresh directory under the system's temporary folder, removed with everything in it. Names
// are UTF-8, as everywhere in the program, so a name beyond ASCII is the one the program uses.
class TempDirectory {
public:
    TempDirectory()
    {
        std::random_device seed;
        path_ =
            std::filesystem::temp_directory_path() / ("norvik-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    std::string Path() const { return TextOf(path_); }
    std::string File(const std::string& name) const { return TextOf(path_ / PathOf(name)); }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::create_directories((path_ / PathOf(name)).parent_path());
        std::ofstream(path_ / PathOf(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream stream(path_ / PathOf(name), std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / PathOf(name)); }

private:
    std::filesystem::path path_;
};

} // namespace norvik
