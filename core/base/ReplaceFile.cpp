#include "core/base/ReplaceFile.h"

#include "core/base/CommitLock.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Writes smaller than this are gathered, so that a writer putting out a file in small pieces
// does not pay a system call for each.
constexpr qsizetype kBufferSize = 64 * 1024;

// Names left by ended runs of one PID are a few at most; more taken names in a row say the
// folder answers every name so.
constexpr int kScratchTries = 100;

// The scratch files of every run of the programs begin so.
const QString kScratch = QStringLiteral(".~vantro-");

std::atomic<int> g_forced = 0;
std::atomic<int> g_scratchNames = 0;

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

// This computer in the scratch names: the PIDs of another computer that writes in a shared
// folder say nothing here. Every byte of its name counts, so that names differing only in
// letters beyond ASCII keep two computers apart; read at each use, as a name can change.
QString HostName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return QString();
    return QString::fromLatin1(QByteArray(name).toPercentEncoding());
}

// A name beside the file that no other writer, in this program or another, takes at once; short
// whatever the file's own name, so that it fits where the file's name fits. Hidden, and known as
// the programs' own by the PID of the run that writes it: .~vantro-<PID>-<n>-<host>.
QString ScratchPath(const QString& path)
{
    return QFileInfo(path).absolutePath() + u'/' + kScratch +
           QStringLiteral("%1-%2-%3").arg(::getpid()).arg(++g_scratchNames).arg(HostName());
}

// A scratch file a run of the programs on this computer left when it was ended mid-way: a name
// only they make, whose PID names no process here. Nothing else goes, however like one it looks.
bool LeftByEndedRun(const QString& name, const QString& host)
{
    static const QRegularExpression scratch(QLatin1Char('^') +
                                            QRegularExpression::escape(kScratch) +
                                            QStringLiteral("([1-9]\\d{0,9})-\\d+-(.*)$"));
    const QRegularExpressionMatch m = scratch.match(name);
    if (!m.hasMatch() || m.captured(2) != host)
        return false;
    const qint64 pid = m.captured(1).toLongLong();
    return pid <= INT_MAX && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// A save killed half-way leaves its scratch file; the next save in the folder takes it away.
void RemoveLeftScratch(const QString& folder)
{
    const QString host = HostName();
    QDirIterator files(folder, {kScratch + u'*'}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (files.hasNext()) {
        files.next();
        if (LeftByEndedRun(files.fileName(), host))
            ::unlink(Native(files.filePath()).constData());
    }
}

// A new name in a folder lasts a power cut only once the folder itself is on disk. Some file
// systems cannot sync a folder at all.
void SyncFolder(const QString& path)
{
    const int fd = ::open(Native(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

QString WrittenPath(const QString& path)
{
    // A link keeps leading to the user's file, which is what gets replaced.
    const QFileInfo info(path);
    return info.isSymLink() && !info.canonicalFilePath().isEmpty() ? info.canonicalFilePath()
                                                                   : path;
}

CWholeFile::CWholeFile(const QString& path, DiskSync sync, LinkAtName link)
    : m_szTarget(link == LinkAtName::Followed ? WrittenPath(path) : path), m_link(link),
      m_sync(sync)
{}

CWholeFile::~CWholeFile()
{
    Discard();
}

bool CWholeFile::Open()
{
    Discard();
    m_bFailed = false;
    m_Placed = FileStamp();
    m_nLockError = 0;
    // What is at the path now; a link replaced is looked at itself, never what it leads to.
    struct stat old = {};
    const int oldFound = m_link == LinkAtName::Followed
                             ? ::stat(Native(m_szTarget).constData(), &old)
                             : ::lstat(Native(m_szTarget).constData(), &old);
    // A file the user may not write stays as it is, though a new one could take its place.
    const bool unwritable =
        oldFound == 0
            ? !S_ISLNK(old.st_mode) &&
                  ::faccessat(AT_FDCWD, Native(m_szTarget).constData(), W_OK, AT_EACCESS) != 0
            : errno != ENOENT;
    if (unwritable)
        return Fail("write");
    RemoveLeftScratch(QFileInfo(m_szTarget).absolutePath());
    // PIDs come round again: a run ended before may have left the name this one takes next.
    for (int tries = 0; m_fd < 0 && tries < kScratchTries; ++tries) {
        m_szScratch = ScratchPath(m_szTarget);
        m_fd =
            ::open(Native(m_szScratch).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0)
        return Fail("create");
    if (m_sync == DiskSync::Forced)
        ++g_forced;
    // The new file keeps who may read the old one.
    if (oldFound == 0 && S_ISREG(old.st_mode))
        ::fchmod(m_fd, old.st_mode & 07777);
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 CWholeFile::readData(char*, qint64)
{
    return -1;
}

qint64 CWholeFile::writeData(const char* data, qint64 size)
{
    if (m_bFailed || m_fd < 0)
        return -1;
    if (m_buffer.size() + size > kBufferSize) {
        if (!WriteOut(m_buffer.constData(), m_buffer.size()))
            return -1;
        m_buffer.clear();
    }
    if (size >= kBufferSize)
        return WriteOut(data, size) ? size : -1;
    m_buffer.append(data, size);
    return size;
}

bool CWholeFile::WriteOut(const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return Fail("write");
        }
        data += n;
        size -= n;
    }
    return true;
}

bool CWholeFile::Commit()
{
    if (m_fd < 0 || !isOpen())
        return false;
    // The last buffered bytes meet a full disk here as often as anywhere.
    bool whole = !m_bFailed && WriteOut(m_buffer.constData(), m_buffer.size());
    m_buffer.clear();
    if (whole && m_sync == DiskSync::Forced)
        whole = ::fsync(m_fd) == 0 || Fail("sync");
    const int fd = std::exchange(m_fd, -1);
    // Open past the rename, to stamp the file in its place.
    const int placed = ::dup(fd);
    // Some file systems report a failed write only when the file is closed.
    whole = (::close(fd) == 0 || Fail("close")) && whole && TakePlace(placed);
    if (placed >= 0)
        ::close(placed);
    if (!whole) {
        ::unlink(Native(m_szScratch).constData());
    } else if (m_sync == DiskSync::Forced) {
        // Renamed, the new file is the one every reader finds: the save is done. A folder
        // that cannot be synced only leaves its new name less sure to outlast a power cut.
        SyncFolder(m_szTarget);
    }
    m_szScratch.clear();
    QIODevice::close();
    return whole;
}

bool CWholeFile::TakePlace(int placed)
{
    // Another window's check and rename come wholly before this one's or wholly after.
    std::optional<CCommitLock> lock;
    if (m_commitCheck) {
        lock.emplace(QFileInfo(m_szTarget).absolutePath(), m_lockWait);
        // Without the lock another window's rename may come between the check and this one's.
        if ((m_nLockError = lock->Error()) != 0) {
            errno = m_nLockError;
            return Fail("lock the folder of");
        }
        if (!m_commitCheck()) {
            errno = ECANCELED;
            return Fail("replace");
        }
    }
    if (std::rename(Native(m_szScratch).constData(), Native(m_szTarget).constData()) != 0)
        return Fail("rename");
    // After the rename, which sets the file's change time.
    m_Placed = FileStamp::Of(placed);
    return true;
}

bool CWholeFile::Fail(const char* what)
{
    const int error = errno;
    if (!m_bFailed)
        setErrorString(QStringLiteral("cannot %1 %2: %3")
                           .arg(QLatin1String(what), m_szTarget, qt_error_string(error)));
    m_bFailed = true;
    return false;
}

void CWholeFile::Discard()
{
    if (m_fd >= 0) {
        ::close(std::exchange(m_fd, -1));
        ::unlink(Native(m_szScratch).constData());
    }
    m_szScratch.clear();
    m_buffer.clear();
    if (isOpen())
        QIODevice::close();
}

bool ReplaceFile(const QString& path, DiskSync sync, LinkAtName link,
                 const std::function<bool(QIODevice&)>& write)
{
    CWholeFile file(path, sync, link);
    return file.Open() && write(file) && file.Commit();
}

int FilesForcedToDisk()
{
    return g_forced;
}
