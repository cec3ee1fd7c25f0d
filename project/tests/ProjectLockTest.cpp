#include "project/ProjectLock.h"

#include "core/base/tests/PrintQString.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString Me()
{
    const passwd* user = ::getpwuid(::geteuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : QString();
}

// The id of a process that has ended.
qint64 EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

QByteArray LockText(const QString& user, const QString& host, qint64 pid, qint64 window)
{
    return QStringLiteral("%1\n%2\n%3\n%4\n").arg(user, host).arg(pid).arg(window).toUtf8();
}

} // namespace

// The first to take a project file's lock holds it: the file beside the project names the
// user, the machine, the process and the window; a second window learns who holds it and
// takes it once the first let go.
TEST(ProjectLock, TheFirstWindowHoldsTheFileAndTheSecondLearnsWho)
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("p.csp"));
    EXPECT_EQ(CProjectLock::LockPath(project), dir.filePath(QStringLiteral(".~lock.p.csp#")));
    CProjectLock first, second;
    ASSERT_TRUE(first.Take(project));
    ASSERT_TRUE(first.Take(project)) << "taken again by its holder";
    const QStringList lines =
        QString::fromUtf8(ReadAll(CProjectLock::LockPath(project))).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], Me());
    EXPECT_EQ(lines[1], QSysInfo::machineHostName());
    EXPECT_EQ(lines[2], QString::number(::getpid()));

    EXPECT_FALSE(second.Take(project));
    EXPECT_EQ(second.Holder(),
              (LockOwner{Me(), QSysInfo::machineHostName(), ::getpid(), lines[3].toLongLong()}));
    second.Release(); // not its lock: it stays
    EXPECT_TRUE(QFile::exists(CProjectLock::LockPath(project)));

    first.Release();
    EXPECT_FALSE(QFile::exists(CProjectLock::LockPath(project)));
    EXPECT_TRUE(second.Take(project));
    EXPECT_FALSE(first.Take(project));
}

// A lock found beside the file: one left by a process that ended on this machine is taken
// over; one of a live process, or of a process on another machine (which this one cannot
// see), is held.
TEST(ProjectLock, ALockOfAnEndedProcessOnThisMachineIsTakenOver)
{
    const QString host = QSysInfo::machineHostName();
    const qint64 ended = EndedProcess();
    struct Case
    {
        const char* what;
        QByteArray text;
        bool taken;
    };
    const Case cases[] = {
        {"an ended process on this machine", LockText("someone", host, ended, 1), true},
        {"a live process on this machine", LockText("someone", host, ::getppid(), 1), false},
        {"a process on another machine", LockText("someone", "elsewhere", ended, 1), false},
        {"no owner in it", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString project = dir.filePath(QStringLiteral("p.csp"));
        const QString lock = CProjectLock::LockPath(project);
        ASSERT_TRUE(Put(lock, c.text));
        CProjectLock window;
        EXPECT_EQ(window.Take(project), c.taken);
        if (c.taken) {
            EXPECT_TRUE(QString::fromUtf8(ReadAll(lock)).startsWith(Me() + '\n' + host + '\n'));
            EXPECT_TRUE(QString::fromUtf8(ReadAll(lock)).contains(QString::number(::getpid())));
        } else {
            EXPECT_EQ(ReadAll(lock), c.text);
            EXPECT_EQ(window.Holder().user, "someone");
        }
    }
}

// Every project file name has a lock file name within the 255 bytes a name may have, in whole
// characters; two long names alike but for their ends keep locks of their own.
TEST(ProjectLock, ALongFileNameHasALockNameThatFits)
{
    QTemporaryDir dir;
    const QString longName = QString(246, u'x') + QStringLiteral(".csp");
    const QString wide = QString(120, u'é') + QStringLiteral(".csp"); // 244 bytes
    const QStringList names = {longName, QString(246, u'x') + QStringLiteral("1.csp"), wide,
                               QString(123, u'é') + QStringLiteral("1.csp")};
    QStringList locks;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString project = dir.filePath(name);
        ASSERT_TRUE(Put(project, "project"));
        const QString lock = CProjectLock::LockPath(project);
        const QByteArray lockName = QFile::encodeName(QFileInfo(lock).fileName());
        EXPECT_LE(lockName.size(), 255);
        EXPECT_TRUE(lockName.startsWith(".~lock.") && lockName.endsWith('#'));
        EXPECT_EQ(QString::fromUtf8(lockName).toUtf8(), lockName) << "whole characters";
        EXPECT_EQ(QFileInfo(lock).absolutePath(), QFileInfo(project).absolutePath());
        CProjectLock window;
        EXPECT_TRUE(window.Take(project));
        EXPECT_TRUE(QFile::exists(lock));
        EXPECT_FALSE(locks.contains(lock));
        locks << lock;
    }
}
