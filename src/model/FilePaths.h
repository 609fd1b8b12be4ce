#pragma once

#include <filesystem>
#include <string>

namespace norvik {

// The program keeps every file name as UTF-8 text. These turn it into the system's path and
// back: on Windows a path is UTF-16, and std::filesystem would otherwise read a narrow string
// in the local code page, so "Missions é" or "Ω.xwi" would name another file or none.
std::filesystem::path PathOf(const std::string& text);
std::string TextOf(const std::filesystem::path& path);

} // namespace norvik
