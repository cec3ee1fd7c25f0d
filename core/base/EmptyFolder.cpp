#include "core/base/EmptyFolder.h"

#include "core/base/FolderLock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the two open folders lie on one mount. A file system mounted, or a folder bound,
// inside a folder is another mount, of another device or of the same one: its mount id tells
// them apart, where the kernel gives it (from Linux 5.8), else only its device does.
bool OnOneMount(int a, int b)
{
    struct statx one = {};
    struct statx other = {};
    if (::statx(a, "", AT_EMPTY_PATH, STATX_MNT_ID, &one) != 0 ||
        ::statx(b, "", AT_EMPTY_PATH, STATX_MNT_ID, &other) != 0)
        return false;
    if (one.stx_dev_major != other.stx_dev_major || one.stx_dev_minor != other.stx_dev_minor)
        return false;
    return (one.stx_mask & other.stx_mask & STATX_MNT_ID) == 0 ||
           one.stx_mnt_id == other.stx_mnt_id;
}

} // namespace

std::vector<std::string> FolderEntries(int folder)
{
    std::vector<std::string> names;
    // A descriptor of its own: one duplicated would share, and move, the folder's read place.
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

void EmptyFolder(int folder)
{
    for (const std::string& name : FolderEntries(folder)) {
        // Anything but a folder goes as it is, a link as a link.
        if (::unlinkat(folder, name.c_str(), 0) == 0)
            continue;
        // A folder: whatever has its name now is opened without following a link there; what
        // took its name since, a link, goes as it is.
        const int inner = OpenFolderAt(folder, name.c_str());
        if (inner < 0) {
            ::unlinkat(folder, name.c_str(), 0);
            continue;
        }
        // What is mounted here is no part of the folder: left as it is.
        const bool inside = OnOneMount(folder, inner);
        if (inside)
            EmptyFolder(inner);
        ::close(inner);
        if (inside)
            ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
    }
}
