#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

// Makes a writer's last look at a file and the rename that replaces it one step for every
// process of the programs: while one holds the lock of a folder, any other that asks for it
// waits, a few seconds at most. The lock is an flock(2) on a hidden file in the folder, which
// its holder removes as it lets go, so that no lock file stays beside the user's files; a
// waiter that finds it got hold of a removed file tries again. Renames in the folder leave the
// lock alone, as it is not on the file being replaced. Whatever else takes the lock file's name
// (a link, a pipe, an empty folder) is removed and the lock made again.
class CCommitLock
{
public:
    // How long a writer waits for another's look and rename; one that takes longer is stuck,
    // or is not one of the programs.
    static constexpr std::chrono::milliseconds kWait{3000};

    explicit CCommitLock(const QString& folder);
    ~CCommitLock();
    CCommitLock(const CCommitLock&) = delete;
    CCommitLock& operator=(const CCommitLock&) = delete;

    // 0 when the lock is held, or when the folder's file system keeps no locks, so that no
    // writer there can hold one; EWOULDBLOCK when another process held it all the wait; else
    // why no lock could be had (another user's lock file that this one may not open, or
    // something at its name that may not be removed).
    int Error() const { return m_nError; }

    // The lock file of a folder.
    static QString PathIn(const QString& folder);

private:
    QByteArray m_path;
    int m_fd = -1;
    int m_nError = 0;
};
