#include "core/base/ReplaceFile.h"

#include "core/testing/DiskSyncs.h"
#include "core/testing/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

bool Put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

const char* Name(DiskSync sync)
{
    return sync == DiskSync::Forced ? "forced" : "deferred";
}

} // namespace

// Both ways replace a file only by a whole new one and leave nothing else beside it; only the
// forced way forces the bytes to disk.
TEST(ReplaceFile, AFileIsReplacedOnlyByAWholeNewOne)
{
    struct Case
    {
        const char* what;
        const char* old; // nullptr: no file yet
        bool writes;     // what the writer answers after writing "new"
        bool replaced;
    };
    const Case cases[] = {
        {"new file", nullptr, true, true},
        {"over an old one", "old bytes", true, true},
        {"writer fails", "old bytes", false, false},
        {"writer fails, no file yet", nullptr, false, false},
    };
    for (const DiskSync sync : {DiskSync::Forced, DiskSync::Deferred}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(Name(sync)) + ", " + c.what);
            QTemporaryDir dir;
            const QString path = dir.filePath("System1.bmp");
            if (c.old) {
                ASSERT_TRUE(Put(path, c.old));
            }
            const int forced = FilesForcedToDisk();
            const bool done = ReplaceFile(
                path, sync, [&](QIODevice& file) { return file.write("new") == 3 && c.writes; });
            EXPECT_EQ(done, c.replaced);
            EXPECT_EQ(FilesForcedToDisk() - forced, sync == DiskSync::Forced ? 1 : 0);
            if (c.replaced) {
                EXPECT_EQ(ReadAll(path), "new");
            } else if (c.old) {
                EXPECT_EQ(ReadAll(path), c.old);
            } else {
                EXPECT_FALSE(QFileInfo::exists(path));
            }
            const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
            EXPECT_EQ(left, (c.old || c.replaced) ? QStringList{"System1.bmp"} : QStringList{});
        }
    }
}

// A file the program writes again is as readable by others as one written the forced way.
TEST(ReplaceFile, BothWaysGiveANewFileTheSamePermissions)
{
    QTemporaryDir dir;
    const auto write = [](QIODevice& file) {
        return file.write("x") == 1;
    };
    ASSERT_TRUE(ReplaceFile(dir.filePath("forced"), DiskSync::Forced, write));
    ASSERT_TRUE(ReplaceFile(dir.filePath("deferred"), DiskSync::Deferred, write));
    EXPECT_EQ(QFileInfo(dir.filePath("deferred")).permissions(),
              QFileInfo(dir.filePath("forced")).permissions());
}

TEST(ReplaceFile, WhatCannotTakeThePlaceLeavesNothingBehind)
{
    for (const DiskSync sync : {DiskSync::Forced, DiskSync::Deferred}) {
        SCOPED_TRACE(Name(sync));
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir("System1.bmp"));
        const auto write = [](QIODevice& file) {
            return file.write("new") == 3;
        };
        EXPECT_FALSE(ReplaceFile(dir.filePath("System1.bmp"), sync, write))
            << "a folder in the way";
        EXPECT_TRUE(QFileInfo(dir.filePath("System1.bmp")).isDir());
        EXPECT_FALSE(ReplaceFile(dir.filePath("no/such/folder/x.bmp"), sync, write));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }
}

// A full disk, met by the last bytes held back for one write or in the middle of a large file,
// leaves the old file whole and nothing beside it, and the writer is told where it failed.
TEST(ReplaceFile, AFullDiskLeavesTheOldFileWhole)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString path = disk.file("Project.csp");
    const QByteArray old(3000, 'o');
    ASSERT_TRUE(Put(path, old));
    struct Case
    {
        const char* what;
        qint64 room; // free bytes left on the disk
        qsizetype size;
    };
    const Case cases[] = {
        {"a small file, no room", 0, 3000},
        {"a large file, room for part of it", 96 * 1024, 200 * 1024},
    };
    for (const DiskSync sync : {DiskSync::Forced, DiskSync::Deferred}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(Name(sync)) + ", " + c.what);
            ASSERT_TRUE(disk.fill(c.room));
            CWholeFile file(path, sync);
            ASSERT_TRUE(file.Open());
            // In pieces, as the writers put out their files.
            const QByteArray bytes(c.size, 'n');
            for (qsizetype at = 0; at < bytes.size(); at += 1000)
                file.write(bytes.constData() + at, std::min<qsizetype>(1000, bytes.size() - at));
            EXPECT_FALSE(file.Commit());
            EXPECT_TRUE(file.errorString().contains(path)) << file.errorString().toStdString();
            EXPECT_EQ(ReadAll(path), old);
            EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                      (QStringList{".filler", "Project.csp"}));
        }
    }
    disk.empty();
    EXPECT_TRUE(ReplaceFile(path, DiskSync::Forced, [](QIODevice& file) {
        return file.write(QByteArray(9000, 'n')) == 9000;
    }));
    EXPECT_EQ(ReadAll(path), QByteArray(9000, 'n'));
}

// The check before the rename sees the new file complete and the old one still in place; a
// check that says no leaves the old file (or no file) and nothing beside it.
TEST(ReplaceFile, ACommitCheckThatSaysNoLeavesThePathAlone)
{
    struct Case
    {
        const char* what;
        const char* old; // nullptr: no file yet
        bool allowed;
    };
    const Case cases[] = {
        {"allowed over an old file", "old bytes", true},
        {"refused over an old file", "old bytes", false},
        {"refused, no file yet", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("Project.csp");
        if (c.old) {
            ASSERT_TRUE(Put(path, c.old));
        }
        CWholeFile file(path, DiskSync::Forced);
        int checks = 0;
        file.SetCommitCheck([&] {
            ++checks;
            EXPECT_EQ(ReadAll(path), c.old ? QByteArray(c.old) : QByteArray("(unreadable)"));
            return c.allowed;
        });
        ASSERT_TRUE(file.Open());
        ASSERT_EQ(file.write(QByteArray(70 * 1024, 'n')), 70 * 1024);
        EXPECT_EQ(file.Commit(), c.allowed);
        EXPECT_EQ(checks, 1);
        if (c.allowed) {
            EXPECT_EQ(ReadAll(path), QByteArray(70 * 1024, 'n'));
        } else {
            EXPECT_TRUE(file.errorString().contains(path)) << file.errorString().toStdString();
            EXPECT_EQ(ReadAll(path), c.old ? QByteArray(c.old) : QByteArray("(unreadable)"));
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  (c.old || c.allowed) ? QStringList{"Project.csp"} : QStringList{});
    }
}

// A disk failing a sync: the file's own sync comes before the rename, so the old file stays
// and the save failed; the folder's comes after it, when the new file is already the one
// every reader finds, so the save is done.
TEST(ReplaceFile, ASyncFailingAfterTheRenameLeavesTheSaveDone)
{
    struct Case
    {
        const char* what;
        SyncOf failing;
        bool replaced;
    };
    const Case cases[] = {
        {"the file's sync", SyncOf::File, false},
        {"the folder's sync", SyncOf::Folder, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("Project.csp");
        ASSERT_TRUE(Put(path, "old bytes"));
        OnNextSync(c.failing, [] { return EIO; });
        EXPECT_EQ(ReplaceFile(path, DiskSync::Forced,
                              [](QIODevice& file) { return file.write("new") == 3; }),
                  c.replaced);
        EXPECT_FALSE(SyncArmed(c.failing)) << "the sync was made";
        EXPECT_EQ(ReadAll(path), c.replaced ? "new" : "old bytes");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"Project.csp"});
    }
}
