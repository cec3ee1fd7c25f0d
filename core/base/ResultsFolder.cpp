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

// Far more windows than a screen shows; past them the window shares "result", as all did once.
constexpr int kMostWindows = 99;

// Whoever writes results into a program folder may read every window's, whatever the umask; a
// folder another user made is left to that user's windows.
constexpr mode_t kFolderMode = 0755;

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
        // The mode goes on the folder made here, never on whatever took its name since.
        const int made = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (made < 0)
            return false;
        struct stat madeInfo = {};
        const bool ours = ::fstat(made, &madeInfo) == 0 && madeInfo.st_uid == ::geteuid();
        if (ours)
            ::fchmod(made, kFolderMode);
        ::close(made);
        return ours;
    }
    return S_ISDIR(info.st_mode) && ::access(name.constData(), W_OK | X_OK) == 0;
}

enum class Lock
{
    Held,
    Taken,       // another window holds it
    Unavailable, // the file system keeps no locks of folders: no window can hold one
};

Lock TryLock(int fd)
{
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return Lock::Held;
        if (errno == EINTR)
            continue;
        return errno == EWOULDBLOCK ? Lock::Taken : Lock::Unavailable;
    }
}

} // namespace

CResultsClaim::CResultsClaim() : m_folder(Candidate(1))
{
    for (int n = 1; n <= kMostWindows; ++n) {
        const QString candidate = Candidate(n);
        const QString folder = ResolveAppPath(candidate);
        if (!UsableFolder(folder, n == 1) ||
            !UsableFolder(ResolveAppPath(candidate + QStringLiteral("\\image")), n == 1))
            continue;
        // The folder itself is locked: no lock file lies among the results, none is left by a
        // crash, and a link put in its place since the look above is not followed.
        const int fd = ::open(QFile::encodeName(folder).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC | (n == 1 ? 0 : O_NOFOLLOW));
        if (fd < 0)
            continue;
        const Lock lock = TryLock(fd);
        if (lock == Lock::Held) {
            m_folder = candidate;
            m_fd = fd;
            return;
        }
        ::close(fd);
        if (lock == Lock::Unavailable)
            return;
    }
}

CResultsClaim::~CResultsClaim()
{
    if (m_fd >= 0)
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
