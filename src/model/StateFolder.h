#pragma once

#include <string>

namespace norvik {

// The folder for Norvik's own files beyond the settings (copies kept while a file is written
// in place): "norvik" in $XDG_STATE_HOME, or in ~/.local/state when that is not set; on
// Windows "Norvik" in %LOCALAPPDATA%. It need not exist yet.
std::string StateFolder();

} // namespace norvik
