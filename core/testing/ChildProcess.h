#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <sys/types.h>
#include <vector>

// Calls run in a child process, as another window's process runs them: on its own, as another
// user, or holding something while a test goes on.

// The exit code of the call; nothing when the child did not end by itself within 20 s (it
// waited for good, on a pipe no one writes or a lock no one lets go) or crashed.
std::optional<int> InChild(const std::function<int()>& call);

// A child process that runs `hold` and stays, holding what it took, until the object goes.
// `hold` calls its argument once it holds, which the constructor waits for; it may stop its
// process after that, as a debugger stops a window.
class HoldingChild
{
public:
    explicit HoldingChild(const std::function<void(const std::function<void()>& held)>& hold);
    ~HoldingChild();
    HoldingChild(HoldingChild&& moved) noexcept;
    HoldingChild& operator=(const HoldingChild&) = delete;

    // False when the child ended before it held.
    bool Holds() const { return m_bHolds; }

private:
    pid_t m_pid = -1;
    bool m_bHolds = false;
};

// Another user than this process's: nobody, who owns no file here and may not override file
// modes, as root (in CI) may.
class OtherUser
{
public:
    OtherUser();

    // Empty when calls can run as that user writing into the folder; else why not, for
    // GTEST_SKIP: this process may not change its user (it is not root), or that user cannot
    // reach the folder.
    QString CannotWriteIn(const QString& folder) const;
    // InChild, as that user.
    std::optional<int> Run(const std::function<int()>& call) const;
    // A file that user makes at the path with the bytes (0644), under a write lease it holds
    // and never lets go, as any user may on their own files: another process's open waits
    // until the system breaks the lease (45 s), or fails at once without blocking. The holder
    // does not hold where it could not become that user or make the file.
    HoldingChild Leased(const QString& path, const QByteArray& bytes) const;

private:
    // This process made that user; false where it may not change its user.
    bool become() const;

    uid_t m_uid = 0;
    gid_t m_gid = 0;
    bool m_bKnown = false;
};

// The call run in `count` child processes started at once, as windows a user starts
// together: each stays, holding what its call kept (in a static object), until every call has
// ended, then is killed. The calls' results (their lowest byte) in the order they ended; fewer
// where a child crashed or did not end its call within 20 s.
std::vector<int> AtOnce(int count, const std::function<int()>& call);

// A process that holds the commit lock of the folder (CCommitLock) by flock(2) with the
// operation (LOCK_EX, LOCK_SH), as any process of any user may.
HoldingChild CommitLockHolder(const QString& folder, int operation);
