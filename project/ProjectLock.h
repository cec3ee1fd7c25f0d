#pragma once

#include <QByteArray>
#include <QString>

// Who keeps a lock: the user, the machine, the process and which of its windows, and the run
// of that process: the machine's boot and when the process started after it. An id the system
// gives again to another process after this one ended names another run. Locks written before
// the run was kept leave the run empty; a field the lock does not tell is empty (pid 0).
struct LockOwner
{
    QString user;
    QString host;
    qint64 pid = 0;
    qint64 window = 0;
    QByteArray boot;
    qint64 started = 0; // clock ticks after the boot

    bool operator==(const LockOwner&) const = default;
};

// The mark that a window of this program has a project file open, as office suites keep one:
// the file `.~lock.<file name>#` beside the project (beside the file a link leads to), one line
// each for the user, the machine, the process id, the window, the boot and the process's start.
// The window that opened or saved the file first holds it until it closes the project; another
// window sees who does. A lock of this machine whose run has ended is taken over, whatever
// process has its id now; a run is known by its boot and start, whatever its program is called
// there, and one of a process this user may not look at goes on while that process does. A
// lock of another machine is held, as nothing here can see its end.
class CProjectLock
{
public:
    CProjectLock();
    // As a window of a machine of that name.
    explicit CProjectLock(const QString& host);
    ~CProjectLock();
    CProjectLock(const CProjectLock&) = delete;
    CProjectLock& operator=(const CProjectLock&) = delete;

    // Holds the lock of the project file at path, letting go of one held on another file.
    // False when another window holds it (Holder() says who); true when this window holds it
    // now, or when no lock can be made there (a folder that takes no file, or something else
    // than a file at the lock's name): then no other window can hold one there either.
    bool Take(const QString& projectPath);
    // Whether another window holds the lock of that file, without taking or letting go of
    // any (Holder() says who).
    bool HeldElsewhere(const QString& projectPath);
    // Removes the lock file, if it is still this window's.
    void Release();
    // The other window found holding the file by the last Take or HeldElsewhere that said so.
    // A lock that cannot be read, or is still being written, tells only its file's user.
    const LockOwner& Holder() const { return m_Holder; }

    // The lock file of a project file; its name fits the 255 bytes a file name may have.
    static QString LockPath(const QString& projectPath);

private:
    LockOwner m_Self;
    LockOwner m_Holder;
    QString m_szLock; // the lock file this window made
};
