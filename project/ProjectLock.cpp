#include "project/ProjectLock.h"

#include "core/base/ReplaceFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxNameBytes = 255;
const QByteArray kPrefix = QByteArrayLiteral(".~lock.");
const QByteArray kSuffix = QByteArrayLiteral("#");
// A lock without an owner in it yet is being written for this long at most.
constexpr qint64 kWritingSeconds = 10;

std::atomic<qint64> g_windows = 0;

QString UserName(uid_t uid)
{
    if (const passwd* user = ::getpwuid(uid))
        return QString::fromLocal8Bit(user->pw_name);
    return QString::number(uid);
}

// The owner of a lock that tells nothing but its file's user.
LockOwner FileUser(const struct stat& file)
{
    LockOwner owner;
    owner.user = UserName(file.st_uid);
    return owner;
}

// A process as /proc tells it: its program's name and when it started.
struct ProcessRun
{
    QString name;
    qint64 started = 0; // clock ticks after the boot
    bool ended = false; // a zombie: ended, though its id is not given again yet
};

// Nothing where /proc shows no process of that id.
std::optional<ProcessRun> RunOf(qint64 pid)
{
    if (pid <= 0 || pid > INT_MAX)
        return {};
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // "pid (name) state ...": the name may hold blanks and brackets; the start is the 22nd field.
    const QByteArray stat = file.readAll();
    const qsizetype open = stat.indexOf('('), close = stat.lastIndexOf(')');
    if (open < 0 || close < open)
        return {};
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    if (fields.size() < 20)
        return {};
    return ProcessRun{QString::fromUtf8(stat.mid(open + 1, close - open - 1)),
                      fields[19].toLongLong(), fields[0] == "Z" || fields[0] == "X"};
}

// Whether a process that /proc does not show goes on: /proc may show each user only their own
// processes (hidepid), but the system still says that another user's may not be signalled.
bool Alive(qint64 pid)
{
    return pid > 0 && pid <= INT_MAX && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

const ProcessRun& ThisRun()
{
    static const ProcessRun run = RunOf(::getpid()).value_or(ProcessRun{});
    return run;
}

QByteArray ThisBoot()
{
    QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

// A name on one line whatever it holds: a line feed is written \n, a backslash \\.
QByteArray Line(QString name)
{
    return name.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\n', QStringLiteral("\\n"))
        .toUtf8();
}

QString FromLine(const QByteArray& line)
{
    const QString text = QString::fromUtf8(line);
    QString name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            ++i;
            name += text[i] == u'n' ? QChar(u'\n') : text[i];
        } else {
            name += text[i];
        }
    }
    return name;
}

QByteArray Text(const LockOwner& owner)
{
    return Line(owner.user) + '\n' + Line(owner.host) + '\n' + QByteArray::number(owner.pid) +
           '\n' + QByteArray::number(owner.window) + '\n' + owner.boot + '\n' +
           QByteArray::number(owner.started) + '\n';
}

// Empty (pid 0) for a lock that holds no owner.
LockOwner Owner(const QByteArray& text)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 4)
        return {};
    LockOwner owner;
    owner.user = FromLine(lines[0]);
    owner.host = FromLine(lines[1]);
    owner.pid = lines[2].toLongLong();
    owner.window = lines[3].toLongLong();
    if (lines.size() >= 6) {
        owner.boot = lines[4];
        owner.started = lines[5].toLongLong();
    }
    return owner.pid > 0 ? owner : LockOwner{};
}

// Whether the run that wrote a lock of this machine has ended: its id names no process now, or
// one of another run. Another machine's runs are out of sight: held; so is the run of a process
// that /proc hides, while it goes on.
bool Ended(const LockOwner& owner, const LockOwner& self)
{
    if (owner.host != self.host)
        return false;
    // Written before this boot: whatever has its id now is another run, seen or hidden.
    if (!owner.boot.isEmpty() && owner.boot != self.boot)
        return true;
    const std::optional<ProcessRun> run = RunOf(owner.pid);
    if (!run)
        return !Alive(owner.pid);
    if (run->ended)
        return true;
    // The run, not the name: the program may have been started through a link of another name.
    if (!owner.boot.isEmpty())
        return owner.started != run->started;
    // A lock of a version that kept no run: held while a process of this program has its id.
    return run->name != ThisRun().name;
}

bool Young(const struct stat& file)
{
    timespec now = {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return qAbs(qint64(now.tv_sec) - qint64(file.st_mtim.tv_sec)) < kWritingSeconds;
}

// The first bytes of a file, as many as an owner takes.
QByteArray Head(int fd)
{
    QByteArray text(4096, '\0');
    qsizetype size = 0;
    while (size < text.size()) {
        const ssize_t n = ::read(fd, text.data() + size, size_t(text.size() - size));
        if (n <= 0)
            break;
        size += n;
    }
    return text.left(size);
}

// What is found at a lock's name.
struct Found
{
    enum State
    {
        Gone,
        NotALock, // anything but a file: no lock can be made there
        Held,
        Stale,
    } state;
    LockOwner owner; // who holds it, as far as the lock tells
};

Found Look(const QString& lock, const LockOwner& self)
{
    const QByteArray name = QFile::encodeName(lock);
    // Nothing opened here may wait: a pipe at the lock's name, or a link to one, would hold
    // the window for good.
    const int fd =
        ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    struct stat file = {};
    if (fd < 0) {
        if (errno == ENOENT)
            return {Found::Gone, {}};
        // Another user's lock this one may not read is that user's all the same.
        if (errno == EACCES && ::lstat(name.constData(), &file) == 0 && S_ISREG(file.st_mode))
            return {Found::Held, FileUser(file)};
        return {Found::NotALock, {}};
    }
    const bool isFile = ::fstat(fd, &file) == 0 && S_ISREG(file.st_mode);
    const QByteArray text = isFile ? Head(fd) : QByteArray();
    ::close(fd);
    if (!isFile)
        return {Found::NotALock, {}};
    const LockOwner owner = Owner(text);
    // No owner in it yet: its writer is between making and filling it, or ended there.
    if (owner.pid == 0)
        return {Young(file) ? Found::Held : Found::Stale, FileUser(file)};
    return {Ended(owner, self) ? Found::Stale : Found::Held, owner};
}

// 0 when made; else the errno of the failure (EEXIST: something is there).
int Make(const QString& lock, const QByteArray& text)
{
    const QByteArray name = QFile::encodeName(lock);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    // Every user who may open the project learns who has it, whatever this process's umask.
    ::fchmod(fd, 0644);
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    const int error = written ? 0 : errno;
    ::close(fd);
    if (!written)
        ::unlink(name.constData());
    return error;
}

} // namespace

CProjectLock::CProjectLock() : CProjectLock(QSysInfo::machineHostName()) {}

CProjectLock::CProjectLock(const QString& host)
    : m_Self{UserName(::geteuid()), host,       qint64(::getpid()),
             ++g_windows,           ThisBoot(), ThisRun().started}
{}

CProjectLock::~CProjectLock()
{
    Release();
}

QString CProjectLock::LockPath(const QString& projectPath)
{
    // The lock of the file a save writes, the one a link leads to.
    const QFileInfo info(WrittenPath(projectPath));
    const QByteArray name = QFile::encodeName(info.fileName());
    QByteArray lock = kPrefix + name + kSuffix;
    if (lock.size() > kMaxNameBytes) {
        // The name's start, whole characters only, and a digest of the whole name: two long
        // names that begin alike keep locks of their own.
        const QByteArray digest =
            '~' + QCryptographicHash::hash(name, QCryptographicHash::Sha1).toHex().left(16);
        const qsizetype room = kMaxNameBytes - kPrefix.size() - kSuffix.size() - digest.size();
        qsizetype cut = room;
        while (cut > 0 && (quint8(name[cut]) & 0xC0) == 0x80)
            --cut;
        lock = kPrefix + name.left(cut) + digest + kSuffix;
    }
    return info.dir().filePath(QFile::decodeName(lock));
}

bool CProjectLock::Take(const QString& projectPath)
{
    const QString lock = LockPath(projectPath);
    if (lock != m_szLock)
        Release();
    // Twice at most: a stale lock is removed once and taken.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int error = Make(lock, Text(m_Self));
        if (error != EEXIST) {
            if (error == 0)
                m_szLock = lock;
            return true;
        }
        const Found found = Look(lock, m_Self);
        switch (found.state) {
        case Found::Held:
            if (found.owner == m_Self) {
                m_szLock = lock;
                return true;
            }
            m_Holder = found.owner;
            return false;
        case Found::NotALock:
            return true;
        case Found::Stale:
            ::unlink(QFile::encodeName(lock).constData());
            break;
        case Found::Gone:
            break;
        }
    }
    return true;
}

bool CProjectLock::HeldElsewhere(const QString& projectPath)
{
    const Found found = Look(LockPath(projectPath), m_Self);
    if (found.state != Found::Held || found.owner == m_Self)
        return false;
    m_Holder = found.owner;
    return true;
}

void CProjectLock::Release()
{
    if (!m_szLock.isEmpty() && Look(m_szLock, m_Self).owner == m_Self)
        ::unlink(QFile::encodeName(m_szLock).constData());
    m_szLock.clear();
}
