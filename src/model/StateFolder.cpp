#include "model/StateFolder.h"

#include "model/SafeFile.h"

#include <cstdlib>

namespace norvik {

namespace {

std::string EnvironmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace

std::string StateFolder()
{
#ifdef _WIN32
    return JoinPath(EnvironmentValue("LOCALAPPDATA"), "Norvik");
#else
    std::string state = EnvironmentValue("XDG_STATE_HOME");
    if (state.empty())
        state = JoinPath(JoinPath(EnvironmentValue("HOME"), ".local"), "state");
    return JoinPath(state, "norvik");
#endif
}

} // namespace norvik
