#pragma once

#include <QByteArray>
#include <QString>

// Makes a writer's last look at a file and the rename that replaces it one step for every
// process of the programs: while one holds the lock of a folder, any other that asks for it
// waits. The lock is an flock(2) on a hidden file in the folder, which its holder removes as it
// lets go, so that no lock file stays beside the user's files; a waiter that finds it got
// hold of a removed file tries again. Renames in the folder leave the lock alone, as it is
// not on the file being replaced. A folder that takes no lock file is not locked.
class CCommitLock
{
public:
    explicit CCommitLock(const QString& folder);
    ~CCommitLock();
    CCommitLock(const CCommitLock&) = delete;
    CCommitLock& operator=(const CCommitLock&) = delete;

private:
    QByteArray m_path;
    int m_fd = -1;
};
