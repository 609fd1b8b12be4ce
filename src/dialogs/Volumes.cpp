/*
 * Decides by mount path and file system type whether a volume belongs to the user, with two fixed
 * tables of what to leave out. The order of the tests matters, since earlier ones are exceptions
 * to later ones.
 */
#include "dialogs/Volumes.h"

#include <algorithm>
#include <array>

namespace norvik {

namespace {

constexpr std::array<std::string_view, 30> PseudoFileSystems{
    "proc",     "sysfs",           "devtmpfs",    "devpts",     "tmpfs",   "ramfs",      "securityfs", "cgroup",
    "cgroup2",  "pstore",          "bpf",         "debugfs",    "tracefs", "hugetlbfs",  "mqueue",     "configfs",
    "fusectl",  "autofs",          "binfmt_misc", "efivarfs",   "nsfs",    "rpc_pipefs", "nfsd",       "selinuxfs",
    "squashfs", "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs", "devfs",   "overlay"};

// Mounts the system makes for itself; a user's removable media under /run/media stay.
constexpr std::array<std::string_view, 9> MachineMounts{
    "/proc", "/sys", "/dev", "/run", "/boot", "/snap", "/var/lib", "/System/Volumes", "/private/var"};
constexpr std::string_view UserMediaUnderRun = "/run/media";

// Compares whole path parts: "/dev/shm" is under "/dev", but "/device" is not. The folder must be
// given without a trailing slash.
bool Under(std::string_view path, std::string_view folder)
{
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

} // namespace

bool IsUserVolume(std::string_view rootPath, std::string_view fileSystemType)
{
    // Tested before the type, since a root mounted as "overlay" would otherwise be refused.
    if (rootPath == "/")
        return true;
    if (std::find(PseudoFileSystems.begin(), PseudoFileSystems.end(), fileSystemType) != PseudoFileSystems.end())
        return false;
    // Has to come before the table, where "/run" would also match "/run/media/disk".
    if (Under(rootPath, UserMediaUnderRun))
        return true;
    return std::none_of(MachineMounts.begin(), MachineMounts.end(),
                        [rootPath](std::string_view mount) { return Under(rootPath, mount); });
}

} // namespace norvik
