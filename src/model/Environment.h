#pragma once

#include "model/FilePaths.h"

#include <cstdlib>
#include <string>

namespace norvik {

// The environment variable's value, empty when it is not set. On Windows it is read in
// UTF-16 and given as UTF-8, so a folder like %APPDATA% of a user "José" keeps its letters.
inline std::string EnvironmentValue(const char* name)
{
#ifdef _WIN32
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    const wchar_t* value = _wgetenv(wideName.c_str());
    return value ? TextOf(std::filesystem::path(value)) : std::string();
#else
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
#endif
}

} // namespace norvik
