#pragma once

#include <cstdlib>
#include <string>

namespace norvik {

// The environment variable's value, empty when it is not set.
inline std::string EnvironmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace norvik
