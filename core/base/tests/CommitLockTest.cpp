#include "core/base/CommitLock.h"

#include "core/base/ReplaceFile.h"
#include "core/base/tests/FileBytes.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/ChildProcess.h"
#include "core/testing/CommitSteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using std::chrono::steady_clock;

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The new files of saves in the folder, left there.
QStringList ScratchFilesIn(const QString& folder)
{
    return QDir(folder)
        .entryList({".~vantro-*"}, QDir::Files | QDir::Hidden | QDir::System)
        .filter(QRegularExpression("^\\.~vantro-\\d"));
}

bool Chmod(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Whether anything, a link that leads nowhere included, has the name.
bool Taken(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// A save with a check, as a window makes it: 1 saved; 0 refused for want of the lock, which
// the errno says; -1 failed otherwise.
struct CheckedSave
{
    int result = -1;
    int lockError = 0;
};

CheckedSave SaveChecked(
    const QString& path, const QByteArray& bytes,
    const std::function<bool()>& check = [] { return true; })
{
    CWholeFile file(path, DiskSync::Forced, LinkAtName::Followed);
    file.SetCommitCheck(check);
    if (!file.Open() || file.write(bytes) != bytes.size())
        return {};
    if (file.Commit())
        return {1, 0};
    return {file.LockError() != 0 ? 0 : -1, file.LockError()};
}

// The errno of a save's refusal, as the exit code of a child process; 255 when it saved,
// 254 when it failed for another reason.
int RefusalCode(const CheckedSave& save)
{
    return save.result == 1 ? 255 : save.result == 0 ? save.lockError : 254;
}

} // namespace

// Another process holding the folder's lock, whether another window stopped inside its commit
// (by a debugger) or any process that locks the file, shared or not, holds a save only a few
// seconds: the save gives up, says the folder is busy, and leaves the file as it was.
TEST(CommitLock, ASaveGivesUpOnALockHeldAllTheWait)
{
    struct Case
    {
        const char* what;
        std::function<HoldingChild(const QString& folder, const QString& path)> hold;
        int files; // in the folder while held: the lock file, the project and what else
    };
    const Case cases[] = {
        {"another process locks it",
         [](const QString& folder, const QString&) { return CommitLockHolder(folder, LOCK_EX); },
         2},
        {"another process shares it",
         [](const QString& folder, const QString&) { return CommitLockHolder(folder, LOCK_SH); },
         2},
        {"a window stopped inside its commit",
         [](const QString&, const QString& path) {
             return HoldingChild([&](const std::function<void()>& held) {
                 OnNextRename([&] {
                     held();
                     ::raise(SIGSTOP);
                 });
                 SaveChecked(path, "stopped");
             });
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("Project.csp");
        ASSERT_TRUE(Put(path, "old"));
        const HoldingChild holder = c.hold(dir.path(), path);
        ASSERT_TRUE(holder.Holds());

        const steady_clock::time_point start = steady_clock::now();
        const std::optional<int> refused =
            InChild([&] { return RefusalCode(SaveChecked(path, "new")); });
        const steady_clock::duration waited = steady_clock::now() - start;
        EXPECT_EQ(refused, EWOULDBLOCK) << "255: saved; 254: failed otherwise; nothing: hung";
        EXPECT_GE(waited, CCommitLock::kWait);
        EXPECT_LT(waited, 2 * CCommitLock::kWait);
        EXPECT_EQ(ReadAll(path), "old");
        EXPECT_EQ(FilesIn(dir.path()).size(), c.files)
            << FilesIn(dir.path()).join(u' ').toStdString();
    }
}

// A file found at the lock's name (a lock file a killed save left, or a hard link someone made
// there to a user's file) is locked as it is: another writer's save still waits for the
// save's check and rename, then sees the file it put there. The file found keeps its mode,
// owner and bytes; only the lock's name goes.
TEST(CommitLock, AFileAtTheLocksNameIsLockedAsItIs)
{
    struct Case
    {
        const char* what;
        mode_t mode;
        bool linked; // a hard link to plan.txt, else a lock file of its own
    };
    const Case cases[] = {
        {"a lock file left", 0600, false},
        {"a hard link to a file the group may write", 0660, true},
        {"a hard link to a private file", 0600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("Project.csp");
        const QString lock = CCommitLock::PathIn(dir.path());
        const QString plan = dir.filePath("plan.txt");
        ASSERT_TRUE(Put(path, "old"));
        ASSERT_TRUE(Put(plan, "plan") && Chmod(plan, c.mode));
        if (c.linked) {
            ASSERT_EQ(
                ::link(QFile::encodeName(plan).constData(), QFile::encodeName(lock).constData()),
                0);
        } else {
            ASSERT_TRUE(Put(lock, "") && Chmod(lock, c.mode));
        }
        struct stat before = {};
        ASSERT_EQ(::stat(QFile::encodeName(plan).constData(), &before), 0);
        const FileStamp seen = FileStamp::Of(path);
        const auto save = [&](const QByteArray& bytes) {
            return SaveChecked(path, bytes, [&] { return FileStamp::Of(path) == seen; }).result;
        };
        struct stat held = {}; // the lock file while the first save holds it
        SaveAtNextRename second([&] {
            ::lstat(QFile::encodeName(lock).constData(), &held);
            return save("second");
        });
        EXPECT_EQ(save("first"), 1);
        EXPECT_TRUE(second.Waited());
        EXPECT_EQ(second.Result(), -1) << "its check saw the first one's file";
        EXPECT_EQ(ReadAll(path), "first");
        EXPECT_EQ(held.st_mode & 07777, c.mode);

        struct stat after = {};
        ASSERT_EQ(::stat(QFile::encodeName(plan).constData(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_nlink, 1u);
        EXPECT_EQ(ReadAll(plan), "plan");
        EXPECT_FALSE(Taken(lock));
        EXPECT_EQ(FilesIn(dir.path()), QStringList({"Project.csp", "plan.txt"}));
    }
}

// Anything but a file at the lock's name (a link, a pipe, a folder) is left as it is, and the
// save refused: removed by name, what a save looked at may by then be another save's lock
// file, and two saves would be in their commit at once. Another save that comes while the
// first would remove it is refused as well; the user's files stay as they were.
TEST(CommitLock, SomethingElseAtTheLocksNameStaysAndTheSaveIsRefused)
{
    struct Case
    {
        const char* what;
        std::function<bool(const QString& lock, const QString& other)> make;
    };
    const Case cases[] = {
        {"a link that leads nowhere",
         [](const QString& lock, const QString& other) {
             return QFile::link(other + ".gone", lock);
         }},
        {"a link to a user's file",
         [](const QString& lock, const QString& other) {
             return QFile::link(other, lock);
         }},
        {"a pipe",
         [](const QString& lock, const QString&) {
             return ::mkfifo(QFile::encodeName(lock).constData(), 0644) == 0;
         }},
        {"an empty folder",
         [](const QString& lock, const QString&) {
             return QDir().mkdir(lock);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("Project.csp");
        const QString lock = CCommitLock::PathIn(dir.path());
        const QString other = dir.filePath("Offer.docx");
        ASSERT_TRUE(Put(path, "old"));
        ASSERT_TRUE(Put(other, "offer"));
        ASSERT_TRUE(c.make(lock, other));
        struct stat before = {};
        ASSERT_EQ(::lstat(QFile::encodeName(lock).constData(), &before), 0);

        std::optional<CheckedSave> second;
        OnNextRemovalOf(lock, [&] { second = SaveChecked(path, "second"); });
        const CheckedSave first = SaveChecked(path, "first");
        OnNextRemovalOf(lock, {});
        EXPECT_EQ(first.result, 0);
        EXPECT_EQ(first.lockError, EEXIST);
        if (second) {
            EXPECT_EQ(second->result, 0) << "in its commit while the first removed what it saw";
            EXPECT_EQ(second->lockError, EEXIST);
        }
        EXPECT_EQ(ReadAll(path), "old");
        EXPECT_EQ(ReadAll(other), "offer");
        struct stat after = {};
        EXPECT_EQ(::lstat(QFile::encodeName(lock).constData(), &after), 0) << "left as it was";
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(ScratchFilesIn(dir.path()), QStringList{});
    }
}

// Where no lock can be had, a save with a check is refused, says why, and writes nothing:
// another user's lock file that this one may not open, another user's link in a folder where
// only its owner may remove it, a folder with something in it.
TEST(CommitLock, ASaveThatCannotHaveTheLockIsRefused)
{
    struct Case
    {
        const char* what;
        std::function<bool(const QString& lock)> make;
        bool otherUser; // the save is made by a user other than the one who made the thing
    };
    // The user's own first: the other user's are skipped where this process cannot be another.
    const Case cases[] = {
        {"a folder with a file in it",
         [](const QString& lock) { return QDir().mkdir(lock) && Put(lock + "/kept", "kept"); },
         false},
        {"another user's lock file kept to that user",
         [](const QString& lock) { return Put(lock, "") && Chmod(lock, 0600); }, true},
        {"another user's link in a folder anyone may write",
         [](const QString& lock) { return QFile::link("/nowhere", lock); }, true},
    };
    const OtherUser other;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(Chmod(dir.path(), 01777));
        if (c.otherUser) {
            if (const QString reason = other.CannotWriteIn(dir.path()); !reason.isEmpty())
                GTEST_SKIP() << reason.toStdString();
        }
        const QString path = dir.filePath("Project.csp");
        const QString lock = CCommitLock::PathIn(dir.path());
        ASSERT_TRUE(c.make(lock));
        const auto save = [&] {
            return RefusalCode(SaveChecked(path, "new"));
        };
        const std::optional<int> refused = c.otherUser ? other.Run(save) : save();
        ASSERT_TRUE(refused.has_value());
        EXPECT_NE(*refused, 255) << "saved";
        EXPECT_NE(*refused, 254) << "failed otherwise";
        EXPECT_NE(*refused, EWOULDBLOCK) << "busy";
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_TRUE(Taken(lock)) << "left as it was";
        EXPECT_EQ(ScratchFilesIn(dir.path()), QStringList{});
    }
}

// A window whose user keeps new files to that user (umask 077) makes a lock file every user
// may read, so lock: another user's save that comes between its last look and its rename
// waits, and is refused as busy rather than renamed before it and then overwritten.
TEST(CommitLock, AnotherUsersSaveWaitsForALockMadeUnderAPrivateUmask)
{
    QTemporaryDir dir;
    ASSERT_TRUE(Chmod(dir.path(), 0777));
    const OtherUser other;
    const QString reason = other.CannotWriteIn(dir.path());
    const QString path = dir.filePath("Project.csp");
    ASSERT_TRUE(Put(path, "old"));
    ASSERT_TRUE(Chmod(path, 0666));
    const QString lock = CCommitLock::PathIn(dir.path());
    mode_t lockMode = 0;
    std::optional<int> refused;
    OnNextRename([&] {
        struct stat info = {};
        if (::stat(QFile::encodeName(lock).constData(), &info) == 0)
            lockMode = info.st_mode & 07777;
        if (reason.isEmpty())
            refused = other.Run([&] { return RefusalCode(SaveChecked(path, "other user's")); });
    });
    const mode_t mask = ::umask(077);
    const CheckedSave saved = SaveChecked(path, "private");
    ::umask(mask);
    EXPECT_EQ(saved.result, 1);
    EXPECT_EQ(lockMode, 0644u);
    if (!reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    EXPECT_EQ(refused, EWOULDBLOCK) << "255: saved; 254: failed otherwise; nothing: hung";
    EXPECT_EQ(ReadAll(path), "private");
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"Project.csp"});
}

// Only a file system that keeps no locks at all lets a save go on without one, and takes the
// lock file away after it as everywhere; any other failure to lock refuses it, and takes away
// the lock file it made, but never one it found.
TEST(CommitLock, OnlyAFileSystemWithoutLocksSavesWithoutOne)
{
    struct Case
    {
        int error;
        bool saved;
        bool lockFound; // a lock file lay there before the save
    };
    const Case cases[] = {{ENOLCK, true, false}, {EOPNOTSUPP, true, false}, {EBADF, false, false},
                          {EIO, false, false},   {EINVAL, false, false},    {EIO, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.error << (c.lockFound ? " found" : " made"));
        QTemporaryDir dir;
        const QString path = dir.filePath("Project.csp");
        const QString lock = CCommitLock::PathIn(dir.path());
        ASSERT_TRUE(Put(path, "old"));
        if (c.lockFound) {
            ASSERT_TRUE(Put(lock, "another's"));
        }
        LocksFailWith(c.error);
        const CheckedSave save = SaveChecked(path, "new");
        LocksFailWith(0);
        EXPECT_EQ(save.result, c.saved ? 1 : 0);
        EXPECT_EQ(save.lockError, c.saved ? 0 : c.error);
        EXPECT_EQ(ReadAll(path), c.saved ? "new" : "old");
        EXPECT_EQ(ScratchFilesIn(dir.path()), QStringList{});
        if (c.lockFound) {
            EXPECT_EQ(ReadAll(lock), "another's");
        } else {
            EXPECT_EQ(FilesIn(dir.path()), QStringList{"Project.csp"});
        }
    }
}

// A save that made the lock file, and found it locked by another save that opened it before
// this one could lock it, gives up after the wait and leaves the file to the save that holds
// it: a third save waits for that one as well, rather than lock a new file beside it.
TEST(CommitLock, ASaveThatGaveUpLeavesTheLockFileItMadeToItsHolder)
{
    QTemporaryDir dir;
    const QByteArray lock = QFile::encodeName(CCommitLock::PathIn(dir.path()));
    int holder = -1;
    const auto closeHolder = qScopeGuard([&] {
        if (holder >= 0)
            ::close(holder);
    });
    OnNextLock([&] {
        holder = ::open(lock.constData(), O_RDWR | O_CLOEXEC);
        if (holder >= 0 && ::flock(holder, LOCK_EX | LOCK_NB) != 0) {
            ::close(holder);
            holder = -1;
        }
    });
    constexpr std::chrono::milliseconds kShortWait = 4 * CCommitLock::kPoll;
    {
        const CCommitLock gaveUp(dir.path(), kShortWait);
        OnNextLock({});
        ASSERT_GE(holder, 0) << "the other save did not get the lock file";
        EXPECT_EQ(gaveUp.Error(), EWOULDBLOCK);
    }
    struct stat held = {};
    struct stat named = {};
    ASSERT_EQ(::fstat(holder, &held), 0);
    EXPECT_EQ(::lstat(lock.constData(), &named), 0) << "the held lock file was removed";
    EXPECT_EQ(named.st_ino, held.st_ino);
    EXPECT_EQ(CCommitLock(dir.path(), kShortWait).Error(), EWOULDBLOCK)
        << "a third save in its commit while the other holds the lock";
}
