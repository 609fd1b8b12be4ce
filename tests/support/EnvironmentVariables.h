#pragma once

// Sets and clears environment variables for the tests, on each platform's own terms.

#include "model/FilePaths.h"

#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <stdlib.h>
#endif

namespace norvik::testing {

#ifdef _WIN32

inline std::wstring WideName(const char* name)
{
    return std::wstring(name, name + std::char_traits<char>::length(name));
}

// Wide, so that the program, which reads its variables in UTF-16, sees every letter.
inline void SetEnvironment(const char* name, const std::string& value)
{
    _wputenv_s(WideName(name).c_str(), PathOf(value).c_str());
}

inline void ClearEnvironment(const char* name) { _wputenv_s(WideName(name).c_str(), L""); }

#else

inline void SetEnvironment(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }

inline void ClearEnvironment(const char* name) { ::unsetenv(name); }

#endif

} // namespace norvik::testing
