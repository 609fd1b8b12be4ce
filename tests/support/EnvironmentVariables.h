#pragma once

// Sets and clears environment variables for the tests, on each platform's own terms.

#include "model/Environment.h"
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

// While it lives the variable holds the value; then it holds what it held before, or is unset.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name), old_(EnvironmentValue(name))
    {
        SetEnvironment(name_, value);
    }
    ~ScopedEnvironment()
    {
        if (old_.empty())
            ClearEnvironment(name_);
        else
            SetEnvironment(name_, old_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::string old_;
};

} // namespace norvik::testing
