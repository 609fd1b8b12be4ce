#pragma once

#include <string_view>

namespace norvik {

// Whether a mounted volume is one a user keeps files on, for the directory browser's drive
// box: not a pseudo file system (proc, sysfs, tmpfs, ...) and not one of the machine's own
// mounts (/proc, /sys, /dev, /run, /boot, /snap, the system volumes of macOS). The root
// "/" always is.
bool IsUserVolume(std::string_view rootPath, std::string_view fileSystemType);

} // namespace norvik
