/*
 * Runs IsUserVolume over a table of mount roots and file system types and checks which of them it
 * offers.
 */
#include "dialogs/Volumes.h"

#include <gtest/gtest.h>

namespace norvik {
namespace {

TEST(Volumes, TheDriveBoxOffersTheVolumesUsersKeepFilesOn)
{
    struct Case {
        const char* root;
        const char* type;
        bool offered;
    };
    // The type alone does not decide: vfat is offered at /media/usb but not at /boot/efi, and ext4
    // at /home but not under /run/user. The last row keeps /dev from matching as a bare prefix.
    const Case cases[] = {
        {"/", "ext4", true},
        {"/", "overlay", true},
        {"/home", "ext4", true},
        {"/media/usb", "vfat", true},
        {"/mnt/games", "ntfs", true},
        {"/run/media/ann/STICK", "exfat", true},
        {"C:/", "NTFS", true},
        {"D:\\", "CDFS", true},
        {"E:/", "FAT32", true},
        {"/Volumes/Games", "apfs", true},
        {"/proc", "proc", false},
        {"/sys/fs/cgroup", "cgroup2", false},
        {"/dev/shm", "tmpfs", false},
        {"/tmp", "tmpfs", false},
        {"/run/user/1000", "ext4", false},
        {"/boot/efi", "vfat", false},
        {"/snap/core/1", "squashfs", false},
        {"/System/Volumes/Data", "apfs", false},
        {"/devices", "ext4", true}, // a name that only starts like a machine mount
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsUserVolume(c.root, c.type), c.offered) << c.root << " " << c.type;
}

} // namespace
} // namespace norvik
