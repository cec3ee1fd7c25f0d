#include "core/testing/CommitSteps.h"

#include <QByteArray>
#include <QFile>
#include <atomic>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace {

std::mutex g_lock;
std::function<void()> g_beforeRename;
std::function<void()> g_beforeLockWait;
std::function<void()> g_beforeRemoval;
std::function<void()> g_afterRemoval;
std::function<void()> g_beforeFolderMade;
std::function<void()> g_afterFolderMade;
std::function<void()> g_beforeLock;
QByteArray g_removed;      // the path g_beforeRemoval is armed for
QByteArray g_afterRemoved; // the path g_afterRemoval is armed for
std::atomic<int> g_lockFailure = 0;
std::atomic<int> g_locksFoundHeld = 0;

void Arm(std::function<void()>& slot, std::function<void()> before)
{
    const std::lock_guard guard(g_lock);
    slot = std::move(before);
}

std::function<void()> Take(std::function<void()>& slot)
{
    const std::lock_guard guard(g_lock);
    return std::exchange(slot, {});
}

// Runs what is armed for a removal of the path, once.
void RunArmedFor(const char* path, std::function<void()>& slot, const QByteArray& armed)
{
    std::function<void()> run;
    {
        const std::lock_guard guard(g_lock);
        if (slot && armed == path)
            run = std::exchange(slot, {});
    }
    if (run)
        run();
}

// A removal of the path by the system, between what is armed before and after it.
int Removal(const char* path, const std::function<int()>& remove)
{
    RunArmedFor(path, g_beforeRemoval, g_removed);
    const int result = remove();
    const int error = errno;
    RunArmedFor(path, g_afterRemoval, g_afterRemoved);
    errno = error;
    return result;
}

} // namespace

void OnNextRename(std::function<void()> before)
{
    Arm(g_beforeRename, std::move(before));
}

void OnNextRemovalOf(const QString& path, std::function<void()> before)
{
    const std::lock_guard guard(g_lock);
    g_removed = QFile::encodeName(path);
    g_beforeRemoval = std::move(before);
}

void AfterNextRemovalOf(const QString& path, std::function<void()> after)
{
    const std::lock_guard guard(g_lock);
    g_afterRemoved = QFile::encodeName(path);
    g_afterRemoval = std::move(after);
}

void OnNextFolderMade(std::function<void()> before)
{
    Arm(g_beforeFolderMade, std::move(before));
}

void AfterNextFolderMade(std::function<void()> after)
{
    Arm(g_afterFolderMade, std::move(after));
}

void OnNextLock(std::function<void()> before)
{
    Arm(g_beforeLock, std::move(before));
}

void OnNextLockWait(std::function<void()> before)
{
    Arm(g_beforeLockWait, std::move(before));
}

void LocksFailWith(int error)
{
    g_lockFailure = error;
}

int LocksFoundHeld()
{
    return g_locksFoundHeld;
}

// Take the place of the C library's calls for everything linked into the test executable.
extern "C" int rename(const char* from, const char* to)
{
    if (const std::function<void()> before = Take(g_beforeRename))
        before();
    return int(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

extern "C" int unlink(const char* path)
{
    return Removal(path, [&] { return int(::syscall(SYS_unlinkat, AT_FDCWD, path, 0)); });
}

extern "C" int rmdir(const char* path)
{
    return Removal(path,
                   [&] { return int(::syscall(SYS_unlinkat, AT_FDCWD, path, AT_REMOVEDIR)); });
}

extern "C" int unlinkat(int folder, const char* path, int flags)
{
    return Removal(path, [&] { return int(::syscall(SYS_unlinkat, folder, path, flags)); });
}

extern "C" int mkdirat(int folder, const char* path, mode_t mode)
{
    if (const std::function<void()> before = Take(g_beforeFolderMade))
        before();
    const int result = int(::syscall(SYS_mkdirat, folder, path, mode));
    if (result == 0) {
        if (const std::function<void()> after = Take(g_afterFolderMade))
            after();
    }
    return result;
}

extern "C" int flock(int fd, int operation)
{
    if ((operation & LOCK_EX) != 0) {
        if (const std::function<void()> before = Take(g_beforeLock))
            before();
        if (const int error = g_lockFailure) {
            errno = error;
            return -1;
        }
    }
    const int result = int(::syscall(SYS_flock, fd, operation));
    if (result != 0 && errno == EWOULDBLOCK && (operation & LOCK_EX) != 0) {
        ++g_locksFoundHeld;
        if (const std::function<void()> before = Take(g_beforeLockWait)) {
            before();
            errno = EWOULDBLOCK;
        }
    }
    return result;
}

SaveAtNextRename::SaveAtNextRename(std::function<int()> save) : m_save(std::move(save))
{
    OnNextRename([this] {
        OnNextLockWait(WaitHere());
        m_thread = std::thread([this] {
            const int result = m_save();
            const std::lock_guard lock(m_mutex);
            m_nResult = result;
            m_bEnded = true;
            m_changed.notify_all();
        });
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_nWaits > 0 || m_bEnded; });
    });
}

// Run by the save's thread as it is about to wait for a lock held: each wait waits for a go.
std::function<void()> SaveAtNextRename::WaitHere()
{
    return [this] {
        OnNextLockWait(WaitHere());
        std::unique_lock lock(m_mutex);
        const int wait = ++m_nWaits;
        m_changed.notify_all();
        m_changed.wait(lock, [this, wait] { return m_nGoes >= wait; });
    };
}

SaveAtNextRename::~SaveAtNextRename()
{
    Result();
    OnNextRename({});
    OnNextLockWait({});
}

void SaveAtNextRename::GoOn()
{
    std::unique_lock lock(m_mutex);
    ++m_nGoes;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_bEnded || m_nWaits > m_nGoes; });
}

int SaveAtNextRename::Result()
{
    {
        const std::lock_guard lock(m_mutex);
        m_nGoes = INT_MAX;
        m_changed.notify_all();
    }
    if (m_thread.joinable())
        m_thread.join();
    return m_nResult;
}

bool SaveAtNextRename::Waited()
{
    const std::lock_guard lock(m_mutex);
    return m_nWaits > 0;
}
