#include "core/testing/DiskSyncs.h"

#include <cerrno>
#include <mutex>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace {

std::mutex g_lock;
std::function<int()> g_armed[2];

std::function<int()>& Slot(SyncOf what)
{
    return g_armed[what == SyncOf::Folder ? 1 : 0];
}

} // namespace

void OnNextSync(SyncOf what, std::function<int()> during)
{
    const std::lock_guard guard(g_lock);
    Slot(what) = std::move(during);
}

bool SyncArmed(SyncOf what)
{
    const std::lock_guard guard(g_lock);
    return bool(Slot(what));
}

// Takes the place of the C library's fsync for everything linked into the test executable.
extern "C" int fsync(int fd)
{
    std::function<int()> during;
    struct stat info = {};
    if (::fstat(fd, &info) == 0) {
        const std::lock_guard guard(g_lock);
        during = std::exchange(Slot(S_ISDIR(info.st_mode) ? SyncOf::Folder : SyncOf::File), {});
    }
    if (during) {
        if (const int error = during()) {
            errno = error;
            return -1;
        }
    }
    return int(::syscall(SYS_fsync, fd));
}
