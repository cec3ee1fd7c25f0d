#pragma once

#include <QString>

// Who keeps a lock: the user, the machine, the process and which of its windows.
struct LockOwner
{
    QString user;
    QString host;
    qint64 pid = 0;
    qint64 window = 0;

    bool operator==(const LockOwner&) const = default;
};

// The mark that a window of this program has a project file open, as office suites keep one:
// the file `.~lock.<file name>#` beside the project, one line each for the user, the machine,
// the process id and the window. The window that opened or saved the file first holds it
// until it closes the project; another window sees who does. A lock left by a process that
// ended on this machine is taken over.
class CProjectLock
{
public:
    CProjectLock();
    ~CProjectLock();
    CProjectLock(const CProjectLock&) = delete;
    CProjectLock& operator=(const CProjectLock&) = delete;

    // Holds the lock of the project file at path, letting go of one held on another file.
    // False when another window holds it (Holder() says who); true when this window holds it
    // now, or when the folder takes no lock file (then no other window can hold one there).
    bool Take(const QString& projectPath);
    // Removes the lock file, if it is still this window's.
    void Release();
    // The other window found holding the file by the last Take that failed.
    const LockOwner& Holder() const { return m_Holder; }

    // The lock file of a project file; its name fits the 255 bytes a file name may have.
    static QString LockPath(const QString& projectPath);

private:
    LockOwner m_Self;
    LockOwner m_Holder;
    QString m_szLock; // the lock file this window made
};
