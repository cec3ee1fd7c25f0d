#pragma once

#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// The test executable's own rename(2), unlink(2), rmdir(2), unlinkat(2), mkdirat(2) and
// flock(2), to put another process's step between the steps of one save, claim or removal:
// every call goes to the system, but a test can arm:
// - the next rename, to run something right before it, when the writer has taken its last
//   look at the file it replaces;
// - the next removal of the path (unlink, rmdir, or unlinkat with the name as given,
//   relative to its folder), to run something right before it, when the writer has looked at
//   what it removes, or right after it, whatever it came to;
// - the next folder made by mkdirat, to run something right before it, when the maker has
//   found the name free, or right after it;
// - the next exclusive lock, to run something right before it tries, when the locker has
//   opened what it locks;
// - the next exclusive lock that finds its lock held, to run something before it waits (in
//   the thread that is about to wait: it may tell the test so, and let it go on).
// Each arming serves one call; calls made while it runs go to the system.
void OnNextRename(std::function<void()> before);
void OnNextRemovalOf(const QString& path, std::function<void()> before);
void AfterNextRemovalOf(const QString& path, std::function<void()> after);
void OnNextFolderMade(std::function<void()> before);
void AfterNextFolderMade(std::function<void()> after);
void OnNextLock(std::function<void()> before);
void OnNextLockWait(std::function<void()> before);
// Every exclusive lock fails with the error, as on a file system without locks, until
// called with 0.
void LocksFailWith(int error);
// How many exclusive locks found their lock held and failed, or went on to wait, since the
// test executable started: the tries of a writer that waits by trying again.
int LocksFoundHeld();

// Another window's save run in the middle of this one's, at the next rename: on a thread of its
// own, as another process would run it. The rename goes on once that save waits for a lock
// held, or has ended without waiting. A save that waits goes on only when asked to, so that the
// two never run at once.
class SaveAtNextRename
{
public:
    explicit SaveAtNextRename(std::function<int()> save);
    ~SaveAtNextRename();
    SaveAtNextRename(const SaveAtNextRename&) = delete;
    SaveAtNextRename& operator=(const SaveAtNextRename&) = delete;

    // Lets the waiting save go on until it waits for a lock held once more, or ends.
    void GoOn();
    // Lets the save go on to its end; its result, or -1 when no rename came to run it.
    int Result();
    // Whether the save found a lock held and waited for it.
    bool Waited();

private:
    std::function<void()> WaitHere();

    std::function<int()> m_save;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_nWaits = 0;
    int m_nGoes = 0;
    bool m_bEnded = false;
    int m_nResult = -1;
};
