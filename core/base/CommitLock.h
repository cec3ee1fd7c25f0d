#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

// Makes a writer's last look at a file and the rename that replaces it one step for every
// process of the programs: while one holds the lock of a folder, any other that asks for it
// waits, a few seconds at most. The lock is an flock(2) on a hidden file in the folder, which
// its holder removes as it lets go, so that no lock file stays beside the user's files; a
// waiter that finds it got hold of a removed file tries again. Renames in the folder leave the
// lock alone, as it is not on the file being replaced. A file found at the lock file's name is
// locked as it is: its mode, owner and bytes stay, whoever made it and whatever other names it
// has. Anything else there (a link, a pipe, a folder) is left as it is and no lock is had: only
// its holder ever removes what stands at the name, so no two writers can each take away what
// the other locked.
class CCommitLock
{
public:
    // How long a writer waits for another's look and rename, unless told otherwise; one that
    // takes longer is stuck, or is not one of the programs.
    static constexpr std::chrono::milliseconds kWait{3000};
    // How often a waiter tries again.
    static constexpr std::chrono::milliseconds kPoll{50};

    explicit CCommitLock(const QString& folder, std::chrono::milliseconds wait = kWait);
    ~CCommitLock();
    CCommitLock(const CCommitLock&) = delete;
    CCommitLock& operator=(const CCommitLock&) = delete;

    // 0 when the lock is held, or when the folder's file system keeps no locks, so that no
    // writer there can hold one; EWOULDBLOCK when another process held it all the wait; EEXIST
    // when something other than a file has the lock file's name; else why no lock could be had
    // (another user's lock file that this one may not open, a full disk).
    int Error() const { return m_nError; }

    // The lock file of a folder.
    static QString PathIn(const QString& folder);

private:
    QByteArray m_path;
    int m_fd = -1;
    int m_nError = 0;
};
