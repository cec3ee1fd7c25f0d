#include "core/base/CommitLock.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Begins as the programs' scratch files do; no run's PID follows, so no sweep takes it.
constexpr char kName[] = "/.~vantro-commit";

int OpenLockFile(const QByteArray& path)
{
    constexpr int kFlags = O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    const int fd = ::open(path.constData(), O_RDWR | kFlags, 0666);
    // Another user's lock file: reading is enough to lock it, on a local disk at least.
    return fd < 0 && errno == EACCES ? ::open(path.constData(), O_RDONLY | kFlags, 0666) : fd;
}

bool LockWaiting(int fd)
{
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

// True when the name still leads to the file locked.
bool StillNamed(const QByteArray& path, const struct stat& locked)
{
    struct stat named = {};
    return ::stat(path.constData(), &named) == 0 && named.st_dev == locked.st_dev &&
           named.st_ino == locked.st_ino;
}

} // namespace

CCommitLock::CCommitLock(const QString& folder) : m_path(QFile::encodeName(folder) + kName)
{
    for (;;) {
        const int fd = OpenLockFile(m_path);
        if (fd < 0)
            return;
        struct stat info = {};
        // Only a plain file is locked: whatever else took the name is not waited on.
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !LockWaiting(fd)) {
            ::close(fd);
            return;
        }
        // The holder before removes the file as it lets go: a waiter then holds a file that
        // no other process finds any more.
        if (StillNamed(m_path, info)) {
            m_fd = fd;
            return;
        }
        ::close(fd);
    }
}

CCommitLock::~CCommitLock()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so that whoever locks it after sees it gone.
    ::unlink(m_path.constData());
    ::close(m_fd);
}
