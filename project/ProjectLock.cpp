#include "project/ProjectLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace {

constexpr int kMaxNameBytes = 255;
const QByteArray kPrefix = QByteArrayLiteral(".~lock.");
const QByteArray kSuffix = QByteArrayLiteral("#");

std::atomic<qint64> g_windows = 0;

QString UserName()
{
    if (const passwd* user = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(user->pw_name);
    return QString::number(::geteuid());
}

QByteArray Text(const LockOwner& owner)
{
    return (QStringList{owner.user, owner.host, QString::number(owner.pid),
                        QString::number(owner.window)}
                .join(QLatin1Char('\n')) +
            QLatin1Char('\n'))
        .toUtf8();
}

// Empty (pid 0) for a lock that is gone or holds no owner.
LockOwner ReadOwner(const QString& lock)
{
    QFile file(lock);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.read(4096)).split(QLatin1Char('\n'));
    if (lines.size() < 4)
        return {};
    LockOwner owner{lines[0], lines[1], lines[2].toLongLong(), lines[3].toLongLong()};
    return owner.pid > 0 ? owner : LockOwner{};
}

// A lock of a process that ended on this machine, or one holding no owner (its writer ended
// between making and filling it).
bool Stale(const LockOwner& owner, const LockOwner& self)
{
    if (owner.pid <= 0)
        return true;
    return owner.host == self.host && ::kill(pid_t(owner.pid), 0) != 0 && errno == ESRCH;
}

// 0 when made; else the errno of the failure (EEXIST: another lock is there).
int Make(const QString& lock, const QByteArray& text)
{
    const QByteArray name = QFile::encodeName(lock);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    const int error = written ? 0 : errno;
    ::close(fd);
    if (!written)
        ::unlink(name.constData());
    return error;
}

} // namespace

CProjectLock::CProjectLock()
    : m_Self{UserName(), QSysInfo::machineHostName(), qint64(::getpid()), ++g_windows}
{}

CProjectLock::~CProjectLock()
{
    Release();
}

QString CProjectLock::LockPath(const QString& projectPath)
{
    const QFileInfo info(projectPath);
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
        const LockOwner owner = ReadOwner(lock);
        if (owner == m_Self) {
            m_szLock = lock;
            return true;
        }
        if (!Stale(owner, m_Self)) {
            m_Holder = owner;
            return false;
        }
        QFile::remove(lock);
    }
    return true;
}

void CProjectLock::Release()
{
    if (!m_szLock.isEmpty() && ReadOwner(m_szLock) == m_Self)
        QFile::remove(m_szLock);
    m_szLock.clear();
}
