#include "core/base/CommitLock.h"

#include "core/base/FolderLock.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Begins as the programs' scratch files do; no run's PID follows, so no sweep takes it.
constexpr char kName[] = "/.~vantro-commit";

// Every user who saves into the folder may lock a lock file made here, whatever this
// process's umask.
constexpr mode_t kMode = 0644;

// The lock file, open; -1 with errno set when none could be opened: EEXIST for anything but a
// file at its name, ENOENT for a file removed between the looks. Only a file made here gets
// the lock's mode; one found is used as it is, whoever made it and whatever other names it
// has (a hard link to a user's file). `made` tells which.
int OpenLockFile(const QByteArray& path, bool& made)
{
    // Nothing opened here may wait: a pipe at the name would hold the window for good.
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | kFlags, kMode);
    made = fd >= 0;
    if (!made && errno == EEXIST) {
        // Only a file is opened: a device may act on being opened.
        struct stat info = {};
        if (::lstat(path.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
            errno = EEXIST;
            return -1;
        }
        fd = ::open(path.constData(), O_RDWR | kFlags);
        // Another user's lock file: reading is enough to lock it, on a local disk at least.
        if (fd < 0 && errno == EACCES)
            fd = ::open(path.constData(), O_RDONLY | kFlags);
    }
    if (fd < 0)
        return -1;
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EEXIST;
        return -1;
    }
    if (made && info.st_nlink <= 1)
        ::fchmod(fd, kMode);
    return fd;
}

// 0 once locked; EWOULDBLOCK when still held after the tries left; else why it cannot be.
int LockPolling(int fd, int& polls, int maxPolls)
{
    for (;;) {
        const int error = TryExclusiveLock(fd);
        if (error != EWOULDBLOCK || polls >= maxPolls)
            return error;
        ++polls;
        std::this_thread::sleep_for(CCommitLock::kPoll);
    }
}

// True when the name still leads to the open file.
bool StillNamed(const QByteArray& path, int fd)
{
    struct stat open = {};
    struct stat named = {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

} // namespace

QString CCommitLock::PathIn(const QString& folder)
{
    return folder + QLatin1String(kName);
}

CCommitLock::CCommitLock(const QString& folder, std::chrono::milliseconds wait)
    : m_path(QFile::encodeName(PathIn(folder)))
{
    // The wait is counted in tries, not on a clock: a try that a test holds up costs none of it.
    const int maxPolls = int(wait / kPoll);
    int polls = 0;
    for (;;) {
        bool made = false;
        const int fd = OpenLockFile(m_path, made);
        if (fd < 0) {
            m_nError = errno;
            // Removed by its holder between the two opens: made anew.
            if (m_nError == ENOENT && ++polls <= maxPolls)
                continue;
            return;
        }
        m_nError = LockPolling(fd, polls, maxPolls);
        // A file system without locks: no writer there holds one. The file goes all the same.
        if (m_nError == ENOLCK || m_nError == EOPNOTSUPP) {
            m_nError = 0;
            m_fd = fd;
            return;
        }
        if (m_nError != 0) {
            // A file this writer made and could not lock goes, unless another holds it now.
            if (made && m_nError != EWOULDBLOCK && StillNamed(m_path, fd))
                ::unlink(m_path.constData());
            ::close(fd);
            return;
        }
        // The holder before removes the file as it lets go: a waiter then holds a file that no
        // other process finds any more.
        if (StillNamed(m_path, fd)) {
            m_fd = fd;
            return;
        }
        ::close(fd);
        // Files made and removed over and over use up the wait as well.
        if (++polls > maxPolls) {
            m_nError = EWOULDBLOCK;
            return;
        }
    }
}

CCommitLock::~CCommitLock()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so that whoever locks it after sees it gone. Only the name goes:
    // a file found there with other names stays under those.
    ::unlink(m_path.constData());
    ::close(m_fd);
}
