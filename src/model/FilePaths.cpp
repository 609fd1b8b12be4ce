/*
 * Converts file names between UTF-8 text and system paths, through char8_t strings on Windows and
 * with the bytes unchanged elsewhere.
 */
#include "model/FilePaths.h"

namespace norvik {

#ifdef _WIN32

std::filesystem::path PathOf(const std::string& text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string TextOf(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

#else

std::filesystem::path PathOf(const std::string& text) { return text; }

std::string TextOf(const std::filesystem::path& path) { return path.string(); }

#endif

} // namespace norvik
