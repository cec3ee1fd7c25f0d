#include "core/base/EmptyFolder.h"

#include "core/base/FolderLock.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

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
        EmptyFolder(inner);
        ::close(inner);
        ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
    }
}
