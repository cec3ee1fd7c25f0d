#include "core/base/CommitLock.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Begins as the programs' scratch files do; no run's PID follows, so no sweep takes it.
constexpr char kName[] = "/.~vantro-commit";

// The wait is counted in looks, not on a clock: a look that a test holds up costs none of it.
constexpr std::chrono::milliseconds kPoll{50};
constexpr int kPolls = int(CCommitLock::kWait / kPoll);

// Something put back at the lock's name as soon as it is removed is not removed for ever.
constexpr int kRemovals = 3;

// Every user who saves into the folder may lock it, whatever this process's umask.
constexpr mode_t kMode = 0644;

// The lock file, open; -1 with errno set when none could be opened, EEXIST for anything but
// a file at its name.
int OpenLockFile(const QByteArray& path)
{
    // Nothing opened here may wait: a pipe at the name would hold the window for good.
    constexpr int kFlags = O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(path.constData(), O_RDWR | kFlags, kMode);
    // Another user's lock file: reading is enough to lock it, on a local disk at least.
    if (fd < 0 && errno == EACCES)
        fd = ::open(path.constData(), O_RDONLY | kFlags);
    if (fd < 0)
        return -1;
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EEXIST;
        return -1;
    }
    if ((info.st_mode & 07777) != kMode)
        ::fchmod(fd, kMode);
    return fd;
}

// The name is the programs' own: a link, a pipe or an empty folder there goes. 0 when it went;
// else why not, `kept` for a file, or for nothing, at the name.
int RemoveOther(const QByteArray& path, int kept)
{
    struct stat info = {};
    if (::lstat(path.constData(), &info) != 0 || S_ISREG(info.st_mode))
        return kept;
    const int removed =
        S_ISDIR(info.st_mode) ? ::rmdir(path.constData()) : ::unlink(path.constData());
    return removed == 0 ? 0 : errno;
}

// 0 once locked; EWOULDBLOCK when still held after the looks left; else why it cannot be.
int LockPolling(int fd, int& polls)
{
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return 0;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK || polls >= kPolls)
            return errno;
        ++polls;
        std::this_thread::sleep_for(kPoll);
    }
}

// True when the name still leads to the file locked.
bool StillNamed(const QByteArray& path, const struct stat& locked)
{
    struct stat named = {};
    return ::lstat(path.constData(), &named) == 0 && named.st_dev == locked.st_dev &&
           named.st_ino == locked.st_ino;
}

} // namespace

QString CCommitLock::PathIn(const QString& folder)
{
    return folder + QLatin1String(kName);
}

CCommitLock::CCommitLock(const QString& folder) : m_path(QFile::encodeName(PathIn(folder)))
{
    int polls = 0;
    int removals = 0;
    for (;;) {
        const int fd = OpenLockFile(m_path);
        if (fd < 0) {
            const int error = errno;
            m_nError = ++removals <= kRemovals ? RemoveOther(m_path, error) : error;
            if (m_nError != 0)
                return;
            continue;
        }
        m_nError = LockPolling(fd, polls);
        if (m_nError == 0) {
            // The holder before removes the file as it lets go: a waiter then holds a file
            // that no other process finds any more.
            struct stat info = {};
            if (::fstat(fd, &info) == 0 && StillNamed(m_path, info)) {
                m_fd = fd;
                return;
            }
            ::close(fd);
            // Files made and removed over and over use up the wait as well.
            if (++polls > kPolls) {
                m_nError = EWOULDBLOCK;
                return;
            }
            continue;
        }
        ::close(fd);
        // A file system without locks: no writer there holds one.
        if (m_nError == ENOLCK || m_nError == EOPNOTSUPP)
            m_nError = 0;
        return;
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
