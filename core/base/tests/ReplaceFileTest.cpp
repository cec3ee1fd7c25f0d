#include "core/base/ReplaceFile.h"

#include "core/base/tests/FileBytes.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/CommitSteps.h"
#include "core/testing/DiskSyncs.h"
#include "core/testing/NoWriteRight.h"
#include "core/testing/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* Name(DiskSync sync)
{
    return sync == DiskSync::Forced ? "forced" : "deferred";
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

bool WriteNew(QIODevice& file)
{
    return file.write("new") == 3;
}

mode_t ModeOf(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777
                                                                    : mode_t(-1);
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
            const bool done = ReplaceFile(path, sync, LinkAtName::Followed, [&](QIODevice& file) {
                return file.write("new") == 3 && c.writes;
            });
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
    ASSERT_TRUE(ReplaceFile(dir.filePath("forced"), DiskSync::Forced, LinkAtName::Followed, write));
    ASSERT_TRUE(
        ReplaceFile(dir.filePath("deferred"), DiskSync::Deferred, LinkAtName::Followed, write));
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
        EXPECT_FALSE(ReplaceFile(dir.filePath("System1.bmp"), sync, LinkAtName::Followed, write))
            << "a folder in the way";
        EXPECT_TRUE(QFileInfo(dir.filePath("System1.bmp")).isDir());
        EXPECT_FALSE(
            ReplaceFile(dir.filePath("no/such/folder/x.bmp"), sync, LinkAtName::Followed, write));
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
            CWholeFile file(path, sync, LinkAtName::Followed);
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
    EXPECT_TRUE(ReplaceFile(path, DiskSync::Forced, LinkAtName::Followed, [](QIODevice& file) {
        return file.write(QByteArray(9000, 'n')) == 9000;
    }));
    EXPECT_EQ(ReadAll(path), QByteArray(9000, 'n'));
}

// A file the user may not write is refused, as QSaveFile refused it, though the folder would
// let a new file take its place; through a link to it too.
TEST(ReplaceFile, AFileTheUserMayNotWriteStaysAsItIs)
{
    for (const DiskSync sync : {DiskSync::Forced, DiskSync::Deferred}) {
        for (const bool throughLink : {false, true}) {
            SCOPED_TRACE(std::string(Name(sync)) + (throughLink ? ", through a link" : ""));
            QTemporaryDir dir;
            const QString path = dir.filePath("Project.csp");
            ASSERT_TRUE(Put(path, "old"));
            const QString link = dir.filePath("link.csp");
            ASSERT_TRUE(QFile::link("Project.csp", link));
            const QStringList before = FilesIn(dir.path());
            NoWriteRight readOnly(path);
            if (!readOnly.taken())
                GTEST_SKIP() << readOnly.reason().toStdString();
            CWholeFile file(throughLink ? link : path, sync, LinkAtName::Followed);
            EXPECT_FALSE(file.Open() && file.write("new") == 3 && file.Commit());
            EXPECT_TRUE(file.errorString().contains(path)) << file.errorString().toStdString();
            EXPECT_EQ(ReadAll(path), "old");
            EXPECT_EQ(FilesIn(dir.path()), before);
        }
    }
}

// A file whose name just fits the file system's 255 bytes is written as any other, the first
// time and over itself.
TEST(ReplaceFile, ANameOfAnyLengthThatFitsIsWritten)
{
    for (const int length : {246, 255}) {
        SCOPED_TRACE(length);
        QTemporaryDir dir;
        const QString name = QString(length - 4, u'p') + QStringLiteral(".csp");
        const QString path = dir.filePath(name);
        for (const char* bytes : {"first", "second"}) {
            EXPECT_TRUE(ReplaceFile(path, DiskSync::Forced, LinkAtName::Followed,
                                    [&](QIODevice& file) { return file.write(bytes) > 0; }));
            EXPECT_EQ(ReadAll(path), bytes);
        }
        EXPECT_EQ(FilesIn(dir.path()), QStringList{name});
    }
}

// Whether this process now runs on a computer of that name (an empty one too), as far as the
// system lets it rename the computer for itself alone.
bool OnComputer(const QByteArray& host)
{
    return ::unshare(CLONE_NEWUTS) == 0 && ::sethostname(host.constData(), host.size()) == 0;
}

// The name of what a save killed half-way left in the folder of path, made on the computer of
// that name when one is given; empty when none was left, or the name could not be taken.
QString LeftByKilledSave(const QString& path, const std::optional<QByteArray>& host = {})
{
    const QStringList before = FilesIn(QFileInfo(path).absolutePath());
    const pid_t killed = ::fork();
    if (killed == 0) {
        if (host && !OnComputer(*host))
            ::_exit(1);
        CWholeFile file(path, DiskSync::Forced, LinkAtName::Followed);
        if (file.Open())
            file.write(QByteArray(200 * 1024, 'n'));
        ::raise(SIGKILL);
    }
    int status = 0;
    if (killed < 0 || ::waitpid(killed, &status, 0) != killed || !WIFSIGNALED(status))
        return {};
    QStringList left = FilesIn(QFileInfo(path).absolutePath());
    for (const QString& name : before)
        left.removeOne(name);
    return left.size() == 1 ? left[0] : QString();
}

// A save killed half-way leaves its new file behind; the next save in the folder takes it away,
// but nothing another program, a user or a running save may still want, however like one of
// those names it looks.
TEST(ReplaceFile, WhatASaveKilledHalfWayLeftGoesWithTheNextSave)
{
    QTemporaryDir dir;
    const QString project = dir.filePath("Project.csp");
    ASSERT_TRUE(Put(project, "saved"));
    ASSERT_TRUE(Put(dir.filePath("Offer.docx"), "offer"));
    const QString leftover = LeftByKilledSave(project);
    ASSERT_FALSE(leftover.isEmpty());
    EXPECT_TRUE(leftover.startsWith(u'.')) << "hidden";
    const QRegularExpression made(QStringLiteral("^\\.~vantro-(\\d+)-(\\d+)-(.+)$"));
    const QRegularExpressionMatch parts = made.match(leftover);
    ASSERT_TRUE(parts.hasMatch()) << leftover.toStdString();
    const QString dead = parts.captured(1);
    const QString alive = QString::number(::getppid()); // what started the test runs on
    const QString counter = parts.captured(2);
    const QString host = parts.captured(3);
    const auto ours = [&](const QString& pid, const QString& rest) {
        return ".~vantro-" + pid + u'-' + rest;
    };
    struct Case
    {
        QString name;
        bool goes;
    };
    const Case cases[] = {
        {leftover, true},
        {ours(dead, "7-" + host), true},
        {ours(alive, counter + u'-' + host), false}, // a running one may be writing it
        {leftover + u'x', false},                    // another computer's run
        {ours(dead, counter + u'-' + host + ".docx"), false},
        {ours(dead, counter), false},
        {ours(dead, host), false},
        {ours(QStringLiteral("0") + dead, counter + u'-' + host), false},
        {ours(dead + u'x', counter + u'-' + host), false},
        {".~vantro-commit", false},
        // A user's copies: names that runs long ago gave their scratch files, beside the file.
        {"Offer.docx.~20261216.1", false},
        {"Project.csp.~" + dead + ".3", false},
        {"Project.csp.~" + dead, false},
        {".~lock.Project.csp#", false}, // an office suite's
    };
    for (const Case& c : cases) {
        if (!QFileInfo::exists(dir.filePath(c.name))) {
            ASSERT_TRUE(Put(dir.filePath(c.name), "x"));
        }
    }

    ASSERT_TRUE(
        ReplaceFile(dir.filePath("Other.csp"), DiskSync::Deferred, LinkAtName::Followed, WriteNew));
    for (const Case& c : cases)
        EXPECT_EQ(QFileInfo::exists(dir.filePath(c.name)), !c.goes) << c.name.toStdString();
    EXPECT_EQ(ReadAll(project), "saved");
    EXPECT_EQ(ReadAll(dir.filePath("Offer.docx")), "offer");
}

// Two computers saving into one shared folder: each takes away what its own killed saves left,
// never the other's, whose PIDs say nothing here. The name keeps every byte of the computer's
// name, so that names differing only in letters beyond ASCII stay apart; a computer without a
// name sweeps its own as any other.
TEST(ReplaceFile, ComputersKeepTheirScratchFilesApart)
{
    struct Computer
    {
        QByteArray name;
        const char* inScratchName;
    };
    const Computer pk = {QStringLiteral("ПК-1").toUtf8(), "%D0%9F%D0%9A-1"};
    const Computer dk = {QStringLiteral("ДК-1").toUtf8(), "%D0%94%D0%9A-1"};
    const Computer unnamed = {"", ""};
    const std::pair<Computer, Computer> pairs[] = {{pk, dk}, {unnamed, pk}, {pk, unnamed}};
    for (const auto& [here, there] : pairs) {
        SCOPED_TRACE(("'" + here.name + "' beside '" + there.name + "'").toStdString());
        QTemporaryDir dir;
        const QString project = dir.filePath("Project.csp");
        ASSERT_TRUE(Put(project, "saved"));
        const QString ownLeft = LeftByKilledSave(project, here.name);
        if (ownLeft.isEmpty())
            GTEST_SKIP() << "the computer's name cannot be changed for a process here";
        const QString othersLeft = LeftByKilledSave(project, there.name);
        for (const auto& [left, computer] :
             {std::pair(ownLeft, here), std::pair(othersLeft, there)})
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\.~vantro-\\d+-\\d+-%1$")
                                               .arg(QRegularExpression::escape(
                                                   QString::fromLatin1(computer.inScratchName))))
                            .match(left)
                            .hasMatch())
                << left.toStdString();

        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            const bool saved =
                OnComputer(here.name) && ReplaceFile(dir.filePath("Other.csp"), DiskSync::Deferred,
                                                     LinkAtName::Followed, WriteNew);
            ::_exit(saved ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(ownLeft)));
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(othersLeft)));
    }
}

// PIDs come round again: a later run of the same PID that comes to the name a killed save
// left takes the next name, and leaves the file, which may as well be another's.
TEST(ReplaceFile, ANameLeftByAnEarlierRunOfTheSamePidIsPassedOver)
{
    QTemporaryDir dir;
    const QString project = dir.filePath("Project.csp");
    ASSERT_TRUE(Put(project, "saved"));
    // The killed save was forked from this process: it took the name this one takes next.
    const QString leftover = LeftByKilledSave(project);
    ASSERT_FALSE(leftover.isEmpty());
    const qsizetype pidAt = QStringLiteral(".~vantro-").size();
    const qsizetype pidLength = leftover.indexOf(u'-', pidAt) - pidAt;
    const QString taken = QString(leftover).replace(pidAt, pidLength, QString::number(::getpid()));
    ASSERT_TRUE(QFile::rename(dir.filePath(leftover), dir.filePath(taken)));

    const auto write = [](QIODevice& file) {
        return file.write("new") == 3;
    };
    EXPECT_TRUE(ReplaceFile(project, DiskSync::Forced, LinkAtName::Followed, write));
    EXPECT_EQ(ReadAll(project), "new");
    EXPECT_EQ(FilesIn(dir.path()), (QStringList{taken, "Project.csp"}));
}

// A result written where a link lies replaces the link itself: whatever it leads to keeps its
// bytes and mode, and the new file takes none of its mode.
TEST(ReplaceFile, AResultReplacesALinkAtItsNameNeverItsTarget)
{
    struct Case
    {
        const char* what;
        const char* target; // relative to the test's folder
    };
    const Case cases[] = {
        {"a private file", "private/thesis.txt"},
        {"a folder", "private"},
        {"nothing", "private/gone.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir("private"));
        const QString thesis = dir.filePath("private/thesis.txt");
        ASSERT_TRUE(Put(thesis, "thesis"));
        ASSERT_EQ(::chmod(QFile::encodeName(thesis).constData(), 0600), 0);
        const QString path = dir.filePath("result.htm");
        ASSERT_TRUE(QFile::link(dir.filePath(c.target), path));
        const mode_t mask = ::umask(022);
        const bool written = ReplaceFile(path, DiskSync::Forced, LinkAtName::Replaced, WriteNew);
        ::umask(mask);
        EXPECT_TRUE(written);
        const QFileInfo result(path);
        EXPECT_FALSE(result.isSymLink());
        EXPECT_TRUE(result.isFile());
        EXPECT_EQ(ReadAll(path), "new");
        EXPECT_EQ(ModeOf(path), 0644u);
        EXPECT_EQ(ReadAll(thesis), "thesis");
        EXPECT_EQ(ModeOf(thesis), 0600u);
        EXPECT_EQ(FilesIn(dir.filePath("private")), QStringList{"thesis.txt"});
    }
}

// A link stays a link to the user's file, which takes the new bytes, wherever it leads.
TEST(ReplaceFile, ALinkStaysAndItsFileIsWritten)
{
    for (const bool otherFolder : {false, true}) {
        SCOPED_TRACE(otherFolder ? "to another folder" : "in the same folder");
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("real");
        const QString real = dir.filePath(otherFolder ? "real/Project.csp" : "Project.csp");
        const QString link = dir.filePath("link.csp");
        ASSERT_TRUE(Put(real, "old"));
        ASSERT_TRUE(QFile::link(otherFolder ? "real/Project.csp" : "Project.csp", link));
        ASSERT_TRUE(ReplaceFile(link, DiskSync::Forced, LinkAtName::Followed, WriteNew));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(QFileInfo(link).canonicalFilePath(), QFileInfo(real).canonicalFilePath());
        EXPECT_EQ(ReadAll(real), "new");
        EXPECT_EQ(FilesIn(dir.filePath("real")),
                  otherFolder ? QStringList{"Project.csp"} : QStringList{});
    }
}

// The new file keeps who may read and write the old one, whatever the creation mask allows.
TEST(ReplaceFile, TheNewFileKeepsTheOldOnesMode)
{
    const mode_t mask = ::umask(022);
    for (const DiskSync sync : {DiskSync::Forced, DiskSync::Deferred}) {
        for (const mode_t mode : {0600, 0664, 0755}) {
            SCOPED_TRACE(std::string(Name(sync)) + ", " + QString::number(mode, 8).toStdString());
            QTemporaryDir dir;
            const QString path = dir.filePath("Project.csp");
            ASSERT_TRUE(Put(path, "old"));
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
            ASSERT_TRUE(ReplaceFile(path, sync, LinkAtName::Followed, WriteNew));
            struct stat written = {};
            ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &written), 0);
            EXPECT_EQ(written.st_mode & 07777, mode);
        }
    }
    ::umask(mask);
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
        CWholeFile file(path, DiskSync::Forced, LinkAtName::Followed);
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
        EXPECT_EQ(ReplaceFile(path, DiskSync::Forced, LinkAtName::Followed,
                              [](QIODevice& file) { return file.write("new") == 3; }),
                  c.replaced);
        EXPECT_FALSE(SyncArmed(c.failing)) << "the sync was made";
        EXPECT_EQ(ReadAll(path), c.replaced ? "new" : "old bytes");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"Project.csp"});
    }
}

// Another writer's save, with a check of its own, comes while this one is between its check
// and its rename: it waits until this one's file took the place, then its check sees that
// file and it writes nothing. Nothing of the lock between them stays in the folder.
TEST(ReplaceFile, AnotherCommitWaitsForThisOnesCheckAndRename)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Project.csp");
    ASSERT_TRUE(Put(path, "old"));
    const FileStamp seen = FileStamp::Of(path);
    const auto save = [&](const QByteArray& bytes) {
        CWholeFile file(path, DiskSync::Forced, LinkAtName::Followed);
        file.SetCommitCheck([&] { return FileStamp::Of(path) == seen; });
        return file.Open() && file.write(bytes) == bytes.size() && file.Commit() ? 1 : 0;
    };
    SaveAtNextRename other([&] { return save("other"); });
    EXPECT_EQ(save("this"), 1);
    EXPECT_TRUE(other.Waited());
    EXPECT_EQ(other.Result(), 0);
    EXPECT_EQ(ReadAll(path), "this");
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"Project.csp"});
}

// A writer waiting for the lock as its holder lets go, and a third that takes it first: the
// waiter holds a lock file the holder removed, and so waits again for the third one's rename.
TEST(ReplaceFile, AWriterThatWaitedWaitsForTheOneThatCameFirst)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Project.csp");
    const auto save = [&](const QByteArray& bytes) {
        CWholeFile file(path, DiskSync::Forced, LinkAtName::Followed);
        file.SetCommitCheck([] { return true; });
        return file.Open() && file.write(bytes) == bytes.size() && file.Commit() ? 1 : 0;
    };
    SaveAtNextRename waiter([&] { return save("waiter"); });
    ASSERT_EQ(save("holder"), 1);
    ASSERT_TRUE(waiter.Waited());
    OnNextRename([&] { waiter.GoOn(); });
    EXPECT_EQ(save("third"), 1);
    EXPECT_EQ(waiter.Result(), 1);
    EXPECT_EQ(ReadAll(path), "waiter") << "the waiter's rename came last";
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"Project.csp"});
}

// The stamp of the file a save put in place is the one the path shows after it, rename
// included, until another file takes the place.
TEST(ReplaceFile, TheFilePutInPlaceIsKnownByItsStamp)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Project.csp");
    ASSERT_TRUE(Put(path, "old"));
    CWholeFile file(path, DiskSync::Forced, LinkAtName::Followed);
    EXPECT_FALSE(file.Placed().Known());
    ASSERT_TRUE(file.Open() && file.write("new") == 3 && file.Commit());
    EXPECT_TRUE(file.Placed().Known());
    EXPECT_EQ(file.Placed(), FileStamp::Of(path));
    ASSERT_TRUE(ReplaceFile(path, DiskSync::Forced, LinkAtName::Followed, WriteNew));
    EXPECT_NE(file.Placed(), FileStamp::Of(path)) << "the same bytes in another file";
}
