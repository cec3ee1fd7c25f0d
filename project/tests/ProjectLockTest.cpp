#include "project/ProjectLock.h"

#include "core/base/tests/FileBytes.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <optional>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString Me()
{
    const passwd* user = ::getpwuid(::geteuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : QString();
}

// The owner of a lock that tells only that its file is this user's.
LockOwner MeOnly()
{
    LockOwner owner;
    owner.user = Me();
    return owner;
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

// A project file in a folder of its own, and its lock's place.
struct ProjectFolder
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("p.csp"));
    const QString lock = CProjectLock::LockPath(project);
};

// This machine's boot and a process's start in clock ticks after it, as proc(5) gives them.
QByteArray Boot()
{
    return ReadAll(QStringLiteral("/proc/sys/kernel/random/boot_id")).trimmed();
}

qint64 Started(qint64 pid)
{
    const QByteArray stat = ReadAll(QStringLiteral("/proc/%1/stat").arg(pid));
    return stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(19).toLongLong();
}

QByteArray RunLockText(const QString& user, const QString& host, qint64 pid, qint64 window,
                       const QByteArray& boot, qint64 started)
{
    return LockText(user, host, pid, window) + boot + '\n' + QByteArray::number(started) + '\n';
}

// Root (as in CI) reads and writes any file whatever its mode; the calling thread gives that
// up, as a child process about to end may.
void ObeyFileModes()
{
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return;
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        data[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
    ::syscall(SYS_capset, &header, data);
}

// A child of this process until the object goes: given a name, one that goes on under that
// name, as the program started through a link of that name does; else one that has ended but
// is not waited for yet (a zombie), whose id is not given again meanwhile.
class ChildProcess
{
public:
    explicit ChildProcess(const char* name = nullptr)
    {
        int ready[2] = {-1, -1};
        if (::pipe(ready) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::alarm(20);
            if (name)
                ::prctl(PR_SET_NAME, name);
            if (::write(ready[1], "r", 1) != 1 || !name)
                ::_exit(0);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char told = 0;
        siginfo_t ended = {};
        if (m_pid < 0 || ::read(ready[0], &told, 1) != 1 ||
            (!name && ::waitid(P_PID, id_t(m_pid), &ended, WEXITED | WNOWAIT) != 0))
            m_pid = -1;
        ::close(ready[0]);
    }
    ~ChildProcess()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return m_pid; } // -1 when it could not be made so

private:
    pid_t m_pid = -1;
};

// What a call run as another user where /proc shows each user only their own processes
// (hidepid=2) returns, or kCannotHide when the child cannot be made so. The child mounts such
// a /proc in a mount namespace of its own, so the machine's /proc stays as it is.
constexpr int kCannotHide = 99;

std::optional<int> AsAnotherUserUnderHidepid(const std::function<int()>& call)
{
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        return kCannotHide;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const QByteArray parent = QByteArray("/proc/") + QByteArray::number(::getpid());
    return InChild([&] {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, "hidepid=2") != 0 ||
            ::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
            ::setresuid(uid, uid, uid) != 0 || ::access(parent.constData(), F_OK) == 0)
            return kCannotHide;
        return call();
    });
}

bool SetAge(const QString& path, time_t seconds)
{
    const timespec now = {::time(nullptr) - seconds, 0};
    const timespec times[2] = {now, now};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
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
    const mode_t umask = ::umask(077); // a user who keeps new files to themselves
    const bool taken = first.Take(project);
    ::umask(umask);
    ASSERT_TRUE(taken);
    ASSERT_TRUE(first.Take(project)) << "taken again by its holder";
    const QStringList lines =
        QString::fromUtf8(ReadAll(CProjectLock::LockPath(project))).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], Me());
    EXPECT_EQ(lines[1], QSysInfo::machineHostName());
    EXPECT_EQ(lines[2], QString::number(::getpid()));
    EXPECT_EQ(lines[4], Boot());
    EXPECT_EQ(lines[5], QString::number(Started(::getpid())));
    EXPECT_EQ(lines[6], "");
    struct stat lock = {};
    ASSERT_EQ(::stat(QFile::encodeName(CProjectLock::LockPath(project)).constData(), &lock), 0);
    EXPECT_EQ(lock.st_mode & 07777, 0644u) << "every user who may open the project reads it";

    EXPECT_FALSE(second.Take(project));
    EXPECT_EQ(second.Holder(), (LockOwner{Me(), QSysInfo::machineHostName(), ::getpid(),
                                          lines[3].toLongLong(), Boot(), Started(::getpid())}));
    second.Release(); // not its lock: it stays
    EXPECT_TRUE(QFile::exists(CProjectLock::LockPath(project)));

    first.Release();
    EXPECT_FALSE(QFile::exists(CProjectLock::LockPath(project)));
    EXPECT_TRUE(second.Take(project));
    EXPECT_FALSE(first.Take(project));
}

// A lock found beside the file is held while the run that wrote it goes on: the same process,
// started at the same time after the same boot, whatever name it was started by. A lock of
// this machine whose run has ended is taken over without a word, whatever process has its id
// now; one of another machine (which this one cannot see) is held. Locks that name no run,
// written before runs were kept, are held while a process of this program's name has their id.
TEST(ProjectLock, ALockIsHeldWhileTheRunThatWroteItGoesOn)
{
    const QString host = QSysInfo::machineHostName();
    const qint64 ended = EndedProcess();
    const qint64 self = ::getpid();
    const QByteArray boot = Boot();
    ASSERT_FALSE(boot.isEmpty());
    const qint64 started = Started(self);
    const ChildProcess renamed("vantro-link"), zombie;
    ASSERT_GT(renamed.pid(), 0);
    ASSERT_GT(zombie.pid(), 0);
    struct Case
    {
        const char* what;
        QByteArray text;
        bool taken;
    };
    const Case cases[] = {
        {"this run of the program", RunLockText("someone", host, self, 9, boot, started), false},
        {"this process id, started at another time",
         RunLockText("someone", host, self, 9, boot, started + 1), true},
        {"this process id and start, another boot",
         RunLockText("someone", host, self, 9, boot.left(boot.size() - 1) + "x", started), true},
        {"this program under another name, as it started",
         RunLockText("someone", host, renamed.pid(), 1, boot, Started(renamed.pid())), false},
        {"this program under another name, started at another time",
         RunLockText("someone", host, renamed.pid(), 1, boot, Started(renamed.pid()) + 1), true},
        {"an ended process", RunLockText("someone", host, ended, 1, boot, started), true},
        {"an ended process not waited for yet",
         RunLockText("someone", host, zombie.pid(), 1, boot, Started(zombie.pid())), true},
        {"another machine", RunLockText("someone", "elsewhere", ended, 1, boot, started), false},
        {"no run: a process of this program", LockText("someone", host, self, 9), false},
        {"no run: another program's process", LockText(Me(), host, 1, 1), true},
        {"no run: this program under another name", LockText(Me(), host, renamed.pid(), 1), true},
        {"no run: an ended process", LockText("someone", host, ended, 1), true},
        {"no run: an ended process not waited for yet", LockText("someone", host, zombie.pid(), 1),
         true},
        {"no run: another machine", LockText("someone", "elsewhere", ended, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectFolder folder;
        const QString &project = folder.project, &lock = folder.lock;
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

// Another user's window, where /proc shows each user only their own processes, cannot look at
// the run that wrote a lock: while the system says that process goes on, the lock is held,
// whether it names the run or not; the lock of an ended process, or of a run before this boot,
// is taken over all the same.
TEST(ProjectLock, ARunHiddenFromAnotherUserIsHeldWhileItsProcessGoesOn)
{
    const QString host = QSysInfo::machineHostName();
    const qint64 self = ::getpid();
    struct Case
    {
        const char* what;
        QByteArray text;
        bool taken;
    };
    const Case cases[] = {
        {"this run", RunLockText("someone", host, self, 9, Boot(), Started(self)), false},
        {"no run: this process", LockText("someone", host, self, 9), false},
        {"this process id and start, another boot",
         RunLockText("someone", host, self, 9, Boot() + "x", Started(self)), true},
        {"an ended process", RunLockText("someone", host, EndedProcess(), 9, Boot(), 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectFolder folder;
        const QString &project = folder.project, &lock = folder.lock;
        // A folder every user shares.
        ASSERT_EQ(::chmod(QFile::encodeName(folder.dir.path()).constData(), 0777), 0);
        ASSERT_TRUE(Put(lock, c.text));
        const std::optional<int> taken = AsAnotherUserUnderHidepid([&] {
            if (!QFile::exists(lock))
                return kCannotHide;
            CProjectLock window;
            return window.Take(project) ? 1 : window.Holder().user == "someone" ? 0 : 2;
        });
        if (taken == kCannotHide)
            GTEST_SKIP() << "no child here may mount a /proc of its own and become nobody";
        EXPECT_EQ(taken, c.taken ? 1 : 0) << "2: held by another";
        if (!c.taken)
            EXPECT_EQ(ReadAll(lock), c.text);
    }
}

// A lock that holds no owner yet is being written: it is someone's while it is young, and
// taken over once it is older than any writer takes. A lock this user may not read is its
// file's user's, whatever it says.
TEST(ProjectLock, ALockStillBeingWrittenOrUnreadableIsSomeones)
{
    struct Case
    {
        const char* what;
        QByteArray text;
        time_t age;
        bool taken;
    };
    const Case cases[] = {
        {"empty, just made", "", 0, false},
        {"half written, just made", "someone\nelsewh", 1, false},
        {"empty, a minute old", "", 60, true},
        {"half written, a minute old", "someone\nelsewh", 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectFolder folder;
        const QString &project = folder.project, &lock = folder.lock;
        ASSERT_TRUE(Put(lock, c.text));
        ASSERT_TRUE(SetAge(lock, c.age));
        CProjectLock window;
        EXPECT_EQ(window.Take(project), c.taken);
        if (!c.taken) {
            EXPECT_EQ(ReadAll(lock), c.text);
            EXPECT_EQ(window.Holder(), MeOnly());
        }
    }

    // Another user's lock, written where this one may not read it: were it read, its process
    // has ended.
    ProjectFolder folder;
    const QString &project = folder.project, &lock = folder.lock;
    const QByteArray text = LockText("someone", QSysInfo::machineHostName(), EndedProcess(), 1);
    ASSERT_TRUE(Put(lock, text));
    ASSERT_EQ(::chmod(QFile::encodeName(lock).constData(), 0), 0);
    const std::optional<int> taken = InChild([&] {
        ObeyFileModes();
        if (QFile(lock).open(QIODevice::ReadOnly))
            return 3;
        CProjectLock window;
        return window.Take(project) ? 1 : window.Holder() == MeOnly() ? 0 : 2;
    });
    if (taken == 3)
        GTEST_SKIP() << "this process reads any file";
    EXPECT_EQ(taken, 0) << "1: taken; 2: held by another";
    ::chmod(QFile::encodeName(lock).constData(), 0644);
    EXPECT_EQ(ReadAll(lock), text);
}

// Something else than a file at the lock's name (a pipe, a link to one, a link to a file, a
// folder): no lock can be made there, so no window holds one; the window works on and never
// waits on it.
TEST(ProjectLock, NothingButAFileAtTheLocksNameIsALock)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const QString file = dir.filePath(QStringLiteral("owner"));
    ASSERT_TRUE(Put(file, LockText("someone", QSysInfo::machineHostName(), ::getpid(), 9)));
    struct Case
    {
        const char* what;
        std::function<bool(const QString& lock)> make;
    };
    const Case cases[] = {
        {"a pipe",
         [](const QString& lock) {
             return ::mkfifo(QFile::encodeName(lock).constData(), 0644) == 0;
         }},
        {"a link to a pipe",
         [&](const QString& lock) {
             return QFile::link(pipe, lock);
         }},
        {"a link to a lock",
         [&](const QString& lock) {
             return QFile::link(file, lock);
         }},
        {"a folder",
         [](const QString& lock) {
             return QDir().mkdir(lock);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectFolder folder;
        const QString &project = folder.project, &lock = folder.lock;
        ASSERT_TRUE(c.make(lock));
        const std::optional<int> taken = InChild([&] {
            CProjectLock window, other;
            return int(window.Take(project)) + 2 * int(other.HeldElsewhere(project));
        });
        EXPECT_EQ(taken, 1) << "nothing: it waited; 0: held; 2 or 3: the other held it";
        EXPECT_TRUE(QFileInfo::exists(lock) || QFileInfo(lock).isSymLink());
    }
}

// A project opened by a link has the lock of the file the link leads to, which is the file
// its saves write: a window opening it by either name sees the other.
TEST(ProjectLock, AProjectOpenedByALinkHasTheLockOfItsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("d")));
    const QString project = dir.filePath(QStringLiteral("d/p.csp"));
    ASSERT_TRUE(Put(project, "project"));
    const QString alias = dir.filePath(QStringLiteral("alias.csp"));
    ASSERT_TRUE(QFile::link(QStringLiteral("d/p.csp"), alias));
    EXPECT_EQ(CProjectLock::LockPath(alias), dir.filePath(QStringLiteral("d/.~lock.p.csp#")));
    CProjectLock first, second;
    ASSERT_TRUE(first.Take(project));
    EXPECT_TRUE(second.HeldElsewhere(alias));
    EXPECT_FALSE(second.Take(alias));
    first.Release();
    EXPECT_TRUE(second.Take(alias));
    EXPECT_FALSE(first.Take(project));
    EXPECT_FALSE(second.HeldElsewhere(project)) << "its own lock";
    EXPECT_TRUE(first.HeldElsewhere(alias));
}

// No name breaks the lock's lines: a machine whose name holds a line feed (or a backslash)
// writes it escaped, and a second window reads who it is.
TEST(ProjectLock, ANameHoldingALineFeedKeepsTheLocksLines)
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("p.csp"));
    const QString host = QStringLiteral("box\nname\\1");
    CProjectLock first(host), second(host);
    ASSERT_TRUE(first.Take(project));
    const QList<QByteArray> lines = ReadAll(CProjectLock::LockPath(project)).split('\n');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[1], "box\\nname\\\\1");
    EXPECT_EQ(lines[2], QByteArray::number(::getpid()));
    EXPECT_FALSE(second.Take(project));
    EXPECT_EQ(second.Holder().host, host);
    EXPECT_EQ(second.Holder().pid, ::getpid());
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
