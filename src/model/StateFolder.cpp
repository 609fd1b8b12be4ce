/*
 * Builds the path of the program's state folder from the environment, with a fallback under the
 * home directory where XDG_STATE_HOME is empty.
 */
#include "model/StateFolder.h"

#include "model/Environment.h"
#include "model/SafeFile.h"

namespace norvik {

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
