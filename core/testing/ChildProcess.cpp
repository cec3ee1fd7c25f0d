#include "core/testing/ChildProcess.h"

#include "core/base/CommitLock.h"

#include <QFile>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

// Longer than any call a test runs in a child; a child still running then waits for good.
constexpr unsigned kChildSeconds = 20;

// The exit code of a child that could not become the other user.
constexpr int kNotOtherUser = 125;

} // namespace

std::optional<int> InChild(const std::function<int()>& call)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(kChildSeconds);
        ::_exit(call());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return std::nullopt;
    return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
}

std::vector<int> AtOnce(int count, const std::function<int()>& call)
{
    // The children wait on `gate` until the test closes it, letting them all go at once (a
    // read of a pipe whose writers all closed returns), and tell on `told`.
    int gate[2] = {-1, -1};
    int told[2] = {-1, -1};
    if (::pipe2(gate, O_CLOEXEC) != 0 || ::pipe2(told, O_CLOEXEC) != 0)
        return {};
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(kChildSeconds);
            ::close(gate[1]);
            char byte = 0;
            (void)!::read(gate[0], &byte, 1);
            byte = char(call());
            (void)!::write(told[1], &byte, 1);
            for (;;)
                ::pause();
        }
        if (child > 0)
            children.push_back(child);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    ::close(told[1]);
    std::vector<int> results;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kChildSeconds);
    while (results.size() < children.size()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready = {told[0], POLLIN, 0};
        unsigned char byte = 0;
        if (left.count() <= 0 || ::poll(&ready, 1, int(left.count())) <= 0 ||
            ::read(told[0], &byte, 1) != 1)
            break;
        results.push_back(byte);
    }
    ::close(told[0]);
    for (const pid_t child : children)
        ::kill(child, SIGKILL);
    for (const pid_t child : children)
        ::waitpid(child, nullptr, 0);
    return results;
}

OtherUser::OtherUser()
{
    if (const passwd* nobody = ::getpwnam("nobody")) {
        m_uid = nobody->pw_uid;
        m_gid = nobody->pw_gid;
        m_bKnown = m_uid != ::geteuid();
    }
}

QString OtherUser::CannotWriteIn(const QString& folder) const
{
    if (!m_bKnown)
        return QStringLiteral("no user nobody other than this process's");
    if (::geteuid() != 0)
        return QStringLiteral("only root may run a call as another user");
    const QByteArray path = QFile::encodeName(folder);
    const std::optional<int> reached =
        Run([&] { return ::access(path.constData(), W_OK | X_OK) == 0 ? 0 : 1; });
    if (reached == kNotOtherUser)
        return QStringLiteral("cannot become the user nobody");
    return reached == 0 ? QString() : QStringLiteral("nobody cannot write into %1").arg(folder);
}

bool OtherUser::become() const
{
    // Groups first, while this process still may change them.
    return ::setgroups(0, nullptr) == 0 && ::setresgid(m_gid, m_gid, m_gid) == 0 &&
           ::setresuid(m_uid, m_uid, m_uid) == 0;
}

std::optional<int> OtherUser::Run(const std::function<int()>& call) const
{
    return InChild([&] { return become() ? call() : kNotOtherUser; });
}

HoldingChild OtherUser::Leased(const QString& path, const QByteArray& bytes) const
{
    const QByteArray name = QFile::encodeName(path);
    return HoldingChild([&](const std::function<void()>& held) {
        // The lease's break is told by SIGIO, which would end the holder.
        ::signal(SIGIO, SIG_IGN);
        if (!become())
            return;
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 && ::fchmod(fd, 0644) == 0 &&
            ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() &&
            ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0)
            held();
    });
}

HoldingChild::HoldingChild(const std::function<void(const std::function<void()>& held)>& hold)
{
    int pipe[2] = {-1, -1};
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return;
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(pipe[0]);
        // Gone by itself should the test never end it.
        ::alarm(kChildSeconds * 3);
        hold([&] {
            const char held = 1;
            (void)!::write(pipe[1], &held, 1);
        });
        for (;;)
            ::pause();
    }
    ::close(pipe[1]);
    char held = 0;
    m_bHolds = m_pid > 0 && ::read(pipe[0], &held, 1) == 1;
    ::close(pipe[0]);
}

HoldingChild::HoldingChild(HoldingChild&& moved) noexcept
    : m_pid(std::exchange(moved.m_pid, -1)), m_bHolds(moved.m_bHolds)
{}

HoldingChild::~HoldingChild()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
}

HoldingChild CommitLockHolder(const QString& folder, int operation)
{
    const QByteArray lock = QFile::encodeName(CCommitLock::PathIn(folder));
    return HoldingChild([&](const std::function<void()>& held) {
        // The system's own lock, whatever a test executable puts in its place.
        const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0 && ::syscall(SYS_flock, fd, operation) == 0)
            held();
    });
}
