#include "core/base/ResultsFolder.h"

#include "core/base/EmptyFolder.h"
#include "core/base/FolderLock.h"

#include <QFile>
#include <QMutex>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Far more windows than a screen shows; past them the window shares the first folder it may
// take, as all shared "result" once.
constexpr int kMostWindows = 99;

// As many links as the system follows on one path.
constexpr int kMostLinks = 40;

// Whoever writes results into a program folder may read every window's, whatever the umask;
// no other user may write into them.
constexpr mode_t kFolderMode = 0755;

// Below a device no file or folder can be made: what the results are written to where no
// folder may be taken.
const QString kNoFolder = QStringLiteral("/dev/null");

const QString kImages = QStringLiteral("image");

// An open descriptor, closed when it goes.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    int release() { return std::exchange(m_fd, -1); }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

QString Candidate(int n)
{
    return n == 1 ? QStringLiteral("result") : QStringLiteral("result\\window %1").arg(n);
}

// The entry of the open folder that has the name without regard to case, an exact match
// first; the name as given where none has it (it is made so).
QByteArray EntryNamed(int folder, const QString& name)
{
    const QByteArray exact = QFile::encodeName(name);
    struct stat info = {};
    if (::fstatat(folder, exact.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
        return exact;
    for (const std::string& entry : FolderEntries(folder)) {
        const QByteArray found = QByteArray::fromStdString(entry);
        if (QFile::decodeName(found).compare(name, Qt::CaseInsensitive) == 0)
            return found;
    }
    return exact;
}

bool OwnedHere(int fd)
{
    struct stat info = {};
    return ::fstat(fd, &info) == 0 && info.st_uid == ::geteuid();
}

// A folder of this user's alone: this user's, and no other may write into it.
bool OwnFolder(int fd)
{
    struct stat info = {};
    return ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The folder of this user's alone at the name in the open folder, made there with the
// folders' mode where missing; -1 where there is none: a link, another user's folder, one
// that others may write into, no right to make it.
int OpenOwnFolder(int folder, const QByteArray& name)
{
    Descriptor fd(OpenFolderAt(folder, name.constData()));
    if (!fd && errno == ENOENT) {
        const bool made = ::mkdirat(folder, name.constData(), kFolderMode) == 0;
        // Another window starting at the same moment may have made it since the look: it is
        // taken as found, as every folder is.
        if (made || errno == EEXIST)
            fd.reset(OpenFolderAt(folder, name.constData()));
        // The mode goes on the folder made here, never on whatever took its name since.
        if (made && fd && OwnedHere(fd.get()))
            ::fchmod(fd.get(), kFolderMode);
    }
    return fd && OwnFolder(fd.get()) ? fd.release() : -1;
}

// The folder at the path from the open folder, reached only through links this user or root
// made, each read and resolved from the folder that holds it, as the system resolves links; -1
// where there is none, or a link another user made lies on the way: one that another user put
// into a folder others may write may lead into this user's own folders.
int OpenFolderThroughOwnLinks(int from, const QByteArray& path)
{
    Descriptor at(::fcntl(from, F_DUPFD_CLOEXEC, 0));
    std::vector<QByteArray> left; // the names still to go, the next one last
    const auto goThrough = [&left](const QByteArray& more) {
        const QByteArrayList names = more.split('/');
        for (auto name = names.rbegin(); name != names.rend(); ++name)
            if (!name->isEmpty())
                left.push_back(*name);
    };
    goThrough(path);
    for (int links = 0; at && !left.empty();) {
        const QByteArray name = left.back();
        left.pop_back();
        Descriptor next(::openat(at.get(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat info = {};
        if (!next || ::fstat(next.get(), &info) != 0)
            return -1;
        if (!S_ISLNK(info.st_mode)) {
            at.reset(next.release());
            continue;
        }
        if ((info.st_uid != ::geteuid() && info.st_uid != 0) || ++links > kMostLinks)
            return -1;
        char target[PATH_MAX] = {};
        const ssize_t size = ::readlinkat(next.get(), "", target, sizeof target - 1);
        if (size <= 0)
            return -1;
        if (target[0] == '/')
            at.reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        goThrough(QByteArray(target, size));
    }
    return at ? ::openat(at.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
}

// The program folder's "result", where the windows' folders lie; made where missing. A link
// there is followed only through links this user or root made.
int OpenResults(int program, const QByteArray& name)
{
    const int fd = OpenFolderAt(program, name.constData());
    if (fd >= 0)
        return fd;
    if (errno == ENOENT)
        return OpenOwnFolder(program, name);
    return OpenFolderThroughOwnLinks(program, name);
}

} // namespace

CResultsClaim::CResultsClaim()
{
    const QString app = GetAppDirectory();
    m_access = kNoFolder;
    m_namePath = app + QStringLiteral("/result");
    const Descriptor program(
        ::open(QFile::encodeName(app).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!program)
        return;
    const QByteArray resultsName = EntryNamed(program.get(), QStringLiteral("result"));
    const Descriptor results(OpenResults(program.get(), resultsName));
    if (!results)
        return;
    m_namePath = app + u'/' + QFile::decodeName(resultsName);
    const auto take = [&](Descriptor& folder, int n, const QByteArray& name) {
        m_fd = folder.release();
        m_label = Candidate(n);
        if (n > 1)
            m_namePath += u'/' + QFile::decodeName(name);
    };
    // The first folder found held, for a window past the last.
    Descriptor shared;
    int sharedN = 0;
    QByteArray sharedName;
    for (int n = 1; n <= kMostWindows && m_fd < 0; ++n) {
        // "result" itself only when it is this user's alone, as any window's folder.
        const QByteArray name = n == 1
                                    ? QByteArray(".")
                                    : EntryNamed(results.get(), QStringLiteral("window %1").arg(n));
        Descriptor folder(n > 1                      ? OpenOwnFolder(results.get(), name)
                          : OwnFolder(results.get()) ? OpenFolderAt(results.get(), ".")
                                                     : -1);
        if (!folder)
            continue;
        const Descriptor image(OpenOwnFolder(folder.get(), EntryNamed(folder.get(), kImages)));
        if (!image)
            continue;
        // The folder itself is locked: no lock file lies among the results, and none is left by
        // a crash.
        const int lock = TryExclusiveLock(folder.get());
        if (lock == EWOULDBLOCK) {
            if (!shared) {
                shared.reset(folder.release());
                sharedN = n;
                sharedName = name;
            }
            continue;
        }
        m_bHeld = lock == 0;
        // No running window holds it: the pictures there are of a window that ended.
        if (m_bHeld)
            EmptyFolder(image.get());
        take(folder, n, name);
    }
    if (m_fd < 0 && shared)
        take(shared, sharedN, sharedName);
    if (m_fd < 0)
        return;
    // The descriptor's own path leads to the folder whatever its name has become, where /proc
    // is there to tell it.
    const QString own = QStringLiteral("/proc/self/fd/%1").arg(m_fd);
    struct stat held = {};
    struct stat reached = {};
    m_access = ::fstat(m_fd, &held) == 0 &&
                       ::stat(QFile::encodeName(own).constData(), &reached) == 0 &&
                       held.st_dev == reached.st_dev && held.st_ino == reached.st_ino
                   ? own
                   : m_namePath;
}

CResultsClaim::~CResultsClaim()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString CResultsClaim::NamePath() const
{
    if (m_access == m_namePath || m_fd < 0)
        return m_namePath;
    char path[PATH_MAX] = {};
    const ssize_t size = ::readlink(QFile::encodeName(m_access).constData(), path, sizeof path - 1);
    const QString now = size > 0 ? QFile::decodeName(QByteArray(path, size)) : QString();
    // A folder removed meanwhile is told by the name it was found by.
    return now.startsWith(u'/') && !now.endsWith(QStringLiteral(" (deleted)")) ? now : m_namePath;
}

bool CResultsClaim::Removed() const
{
    struct stat info = {};
    return m_fd >= 0 && ::fstat(m_fd, &info) == 0 && info.st_nlink == 0;
}

void CResultsClaim::EmptyImages() const
{
    if (m_fd < 0)
        return;
    const Descriptor image(OpenFolderAt(m_fd, EntryNamed(m_fd, kImages).constData()));
    if (image)
        EmptyFolder(image.get());
}

namespace {

// This run's claim, of the program folder it was made for.
struct RunClaim
{
    QMutex mutex;
    QString programFolder;
    std::unique_ptr<CResultsClaim> claim;
};

RunClaim& Run()
{
    static RunClaim run;
    return run;
}

// Calls use with this run's claim, made now where there is none for the program folder of now.
// A claim that found no folder is made again at each use, so that one that lost a race (or
// found result\ unusable for a while) writes once a folder may be taken.
template <class Use> auto WithClaim(const Use& use)
{
    RunClaim& run = Run();
    const QMutexLocker locked(&run.mutex);
    const QString app = GetAppDirectory();
    if (!run.claim || run.programFolder != app || run.claim->Label().isEmpty() ||
        run.claim->Removed()) {
        run.claim.reset(); // the folder of before is let go first
        run.claim = std::make_unique<CResultsClaim>();
        run.programFolder = app;
    }
    return use(*run.claim);
}

// Calls use with this run's claim where it has one for the program folder of now: a program
// that writes no results claims no folder for telling a path or closing.
template <class Use> void WithClaimMade(const Use& use)
{
    RunClaim& run = Run();
    const QMutexLocker locked(&run.mutex);
    if (run.claim && run.programFolder == GetAppDirectory())
        use(*run.claim);
}

QString Access()
{
    return WithClaim([](const CResultsClaim& claim) { return claim.Access(); });
}

} // namespace

QString ResultsFolderLabel()
{
    return WithClaim([](const CResultsClaim& claim) { return claim.Label(); });
}

QString ResolveResultPath(const QString& path, PathUse use)
{
    return ResolvePathBelow(Access(), path, use);
}

QString ResultImagePath(const QString& name)
{
    return FileToWriteBelow(Access(), kImages, name);
}

QString ShownPath(const QString& path)
{
    QString shown = path;
    WithClaimMade([&](const CResultsClaim& claim) {
        const QString access = claim.Access();
        if (path == access || path.startsWith(access + u'/'))
            shown = claim.NamePath() + path.mid(access.size());
    });
    return shown;
}

void EmptyResultImages()
{
    WithClaimMade([](const CResultsClaim& claim) { claim.EmptyImages(); });
}
