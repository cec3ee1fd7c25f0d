#include "core/base/ResultsFolder.h"

#include <QFile>
#include <QMutex>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Begins as the programs' scratch files do, so that it is taken for none of the results.
constexpr char kLockName[] = "/.~vantro-results";

// Far more windows than a screen shows; past them the window shares "result", as all did once.
constexpr int kMostWindows = 99;

// Whoever writes results into a program folder may read every window's, whatever the umask; a
// folder another user made is left to that user's windows.
constexpr mode_t kFolderMode = 0755;
constexpr mode_t kLockMode = 0644;

// A closing window removes its lock file as it lets go; a window that locked the file in that
// moment looks again, a few times.
constexpr int kRelocks = 3;

QString Candidate(int n)
{
    return n == 1 ? QStringLiteral("result") : QStringLiteral("result\\window %1").arg(n);
}

// The folder at the real path, made with the folders' mode where it is missing; false where
// there is none this user may write into. A window's own folder that is a link leads elsewhere
// and is not taken.
bool UsableFolder(const QString& path, bool linkAllowed)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if ((linkAllowed ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info)) != 0) {
        if (errno != ENOENT || ::mkdir(name.constData(), kFolderMode) != 0)
            return false;
        ::chmod(name.constData(), kFolderMode);
        return true;
    }
    return S_ISDIR(info.st_mode) && ::access(name.constData(), W_OK | X_OK) == 0;
}

// The lock file, open; -1 where it cannot be (a link, a pipe or a folder at its name).
int OpenLockFile(const QByteArray& path)
{
    constexpr int kFlags = O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(path.constData(), O_RDWR | kFlags, kLockMode);
    // Another user's lock file: reading it is enough to lock it.
    if (fd < 0 && errno == EACCES)
        fd = ::open(path.constData(), O_RDONLY | kFlags);
    if (fd < 0)
        return -1;
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    if (info.st_uid == ::geteuid() && (info.st_mode & 07777) != kLockMode)
        ::fchmod(fd, kLockMode);
    return fd;
}

// True when the name still leads to the open file.
bool StillNamed(const QByteArray& path, int fd)
{
    struct stat open = {}, named = {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

enum class Lock
{
    Held,
    Taken,   // another window holds it, or it cannot be had here
    NoLocks, // the file system keeps none: no window can hold a folder
};

Lock TryLock(int fd)
{
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return Lock::Held;
        if (errno == EINTR)
            continue;
        return errno == ENOLCK || errno == EOPNOTSUPP ? Lock::NoLocks : Lock::Taken;
    }
}

} // namespace

QString CResultsClaim::LockPathIn(const QString& folder)
{
    return folder + QLatin1String(kLockName);
}

CResultsClaim::CResultsClaim() : m_folder(Candidate(1))
{
    for (int n = 1; n <= kMostWindows; ++n) {
        const QString candidate = Candidate(n);
        const QString folder = ResolveAppPath(candidate);
        if (!UsableFolder(folder, n == 1) ||
            !UsableFolder(ResolveAppPath(candidate + QStringLiteral("\\image")), n == 1))
            continue;
        const QByteArray lockPath = QFile::encodeName(LockPathIn(folder));
        for (int tries = 0; tries < kRelocks; ++tries) {
            const int fd = OpenLockFile(lockPath);
            if (fd < 0)
                break;
            const Lock lock = TryLock(fd);
            if (lock == Lock::Held && StillNamed(lockPath, fd)) {
                m_folder = candidate;
                m_lockPath = lockPath;
                m_fd = fd;
                return;
            }
            ::close(fd);
            if (lock == Lock::NoLocks)
                return;
            if (lock == Lock::Taken)
                break;
        }
    }
}

CResultsClaim::~CResultsClaim()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so that a window locking it after sees it gone.
    ::unlink(m_lockPath.constData());
    ::close(m_fd);
}

QString ResultsFolder()
{
    static QMutex mutex;
    static QString programFolder;
    static std::unique_ptr<CResultsClaim> claim;
    const QMutexLocker locked(&mutex);
    const QString app = GetAppDirectory();
    if (!claim || programFolder != app) {
        claim.reset(); // a test's program folder of before is let go first
        claim = std::make_unique<CResultsClaim>();
        programFolder = app;
    }
    return claim->Folder();
}

QString ResolveResultPath(const QString& path, PathUse use)
{
    return ResolveAppPath(ResultsFolder() + QLatin1Char('\\') + path, use);
}

QString ResultImagePath(const QString& name)
{
    return AppFileToWrite(ResultsFolder() + QStringLiteral("\\image"), name);
}
