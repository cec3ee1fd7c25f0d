#include "core/base/CommitLock.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/ChildProcess.h"
#include "core/testing/CommitSteps.h"
#include "core/testing/DiskSyncs.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "project/tests/ProjectBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kHeldNotice =
    "This project is open in another window of this program (user %2, computer %3, process "
    "%4):\n%1\n"
    "This window does not save it automatically; Save asks before writing over the other "
    "window's work.";
const char* const kAutoSaveStops =
    "Another program changed this file after this window opened or saved it:\n%1\nAutomatic "
    "saving stops until you save the project yourself.";
const char* const kChangedWhileSaving =
    "Another program changed this file while this window was saving it:\n%1\nNothing was "
    "written. Save again to choose whether to overwrite it.";

const char* const kFolderBusy =
    "The folder of this file is busy with another save:\n%1\nNothing was written. Try again in "
    "a moment, or save the project with Save As in another folder.";
const char* const kFolderNotLocked =
    "The folder of this file cannot be locked against saves of other windows:\n%1\nIts lock "
    "file cannot be used:\n%2\nNothing was written. Save the project with Save As in another "
    "folder.";
const char* const kLockNameTaken =
    "The folder of this file cannot be locked against saves of other windows:\n%1\nThe name of "
    "its lock file is taken by something else (%2):\n%3\nNothing was written. Remove it, or "
    "save the project with Save As in another folder.";
const char* const kNotSavedSince =
    "The folder of this project's file is busy with another save:\n%1\nThe project has not been "
    "saved since %2.\nThe automatic saves keep trying. To save the project in another folder, "
    "use Save As.";

// How long a save the user did not ask for may hold the window, waiting for the lock.
constexpr std::chrono::milliseconds kTurnWait{200};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString NameIn(const QString& path)
{
    CIDPEx tree;
    QString name;
    return tree.LoadFile(path) && tree.GetString("ProjectName", name) ? name : QString();
}

// Two windows of the program, each with its project, on one project file.
class TwoWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        first.SetHost(&host);
        second.SetHost(&host);
    }
    QString Message(const char* text) const { return QString::fromLatin1(text).arg(path); }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shared.csp"));
    InteractionRecorder user;
    FakeHost host;
    CProject first;
    CProject second;
};

// The second window saves exactly while the first one's save is under way: while the first
// forces its new file to disk (the check before it is passed, its rename still to come), or
// once the first's file took its place and the folder is being forced to disk. The first
// window never writes over the second's save, then or with its next automatic save.
TEST_F(TwoWindows, ASaveMadeWhileTheOtherWindowSavesIsNeverOverwritten)
{
    struct Case
    {
        const char* what;
        bool asked; // the first window's save is one the user asked for
        SyncOf during;
        int saved;
        const char* told; // what the first window's save says, if anything
    };
    const Case cases[] = {
        {"on its own, its file being forced to disk", false, SyncOf::File, 0, kAutoSaveStops},
        {"asked for, its file being forced to disk", true, SyncOf::File, 0, kChangedWhileSaving},
        {"on its own, after its rename", false, SyncOf::Folder, 1, nullptr},
        {"asked for, after its rename", true, SyncOf::Folder, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        first.Clear();
        second.Clear();
        first.m_szProjectName = QStringLiteral("First");
        first.m_szFilePath = path;
        ASSERT_EQ(first.Save(path), 1);
        ASSERT_EQ(second.Load(path), 1);
        second.m_szProjectName = QStringLiteral("Second");
        first.m_szProjectSite = QStringLiteral("Edited");
        int secondSaved = -1;
        OnNextSync(c.during, [&] {
            // Its user was asked and chose to overwrite what is there.
            second.AgreeToOverwrite();
            secondSaved = second.Save(path);
            return 0;
        });
        user.messages.clear();

        EXPECT_EQ(c.asked ? first.Save(path) : first.AutoSave(), c.saved);
        EXPECT_EQ(secondSaved, 1) << "the second window saved in between";
        EXPECT_EQ(user.messageTexts(), c.told ? QStringList{Message(c.told)} : QStringList{});
        EXPECT_EQ(NameIn(path), "Second");

        // The first window knows the file is no longer what it wrote.
        user.messages.clear();
        EXPECT_TRUE(first.FileChangedOnDisk());
        EXPECT_EQ(first.AutoSave(), 0);
        EXPECT_EQ(NameIn(path), "Second");
        EXPECT_EQ(user.messageTexts(),
                  (c.told && !c.asked) ? QStringList{} : QStringList{Message(kAutoSaveStops)});
    }
}

// The first window holds the project and saves on its timer; the second was told, and its user
// chose to overwrite and saves. One save comes while the other is between its last look at
// the file and its rename: it waits for that rename, then sees the file changed and writes
// nothing, and says so. The file holds what the save that said it saved wrote, whether the first
// window last wrote the file or read it (the sample office).
TEST_F(TwoWindows, ASaveInTheMiddleOfTheOthersLookAndRenameWaitsAndSeesIt)
{
    struct Case
    {
        const char* what;
        bool sample;      // the first window opened the sample, else it saved a new project
        bool timerInside; // the timer's save comes in the middle of the asked one
    };
    const Case cases[] = {
        {"the asked save in the middle of the timer's", false, false},
        {"the timer's save in the middle of the asked one", false, true},
        {"the asked save in the middle of the timer's, after opening", true, false},
        {"the timer's save in the middle of the asked one, after opening", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        first.Clear();
        second.Clear();
        QFile::remove(path);
        if (c.sample) {
            ASSERT_TRUE(
                QFile::copy(BuiltProgramDir() + QStringLiteral("/samples/office.csp"), path));
            ASSERT_EQ(first.Load(path), 1);
        } else {
            first.m_szFilePath = path;
            ASSERT_EQ(first.Save(path), 1);
        }
        first.m_szProjectName = QStringLiteral("First");
        ASSERT_EQ(second.Load(path), 1);
        ASSERT_TRUE(second.FileHeldElsewhere());
        second.AgreeToOverwrite();
        second.m_szProjectName = QStringLiteral("Second");
        user.messages.clear();

        const std::function<int()> timer = [&] {
            return first.AutoSave();
        };
        const std::function<int()> asked = [&] {
            return second.Save(path);
        };
        SaveAtNextRename inside(c.timerInside ? timer : asked);
        EXPECT_EQ(c.timerInside ? asked() : timer(), 1);
        EXPECT_TRUE(inside.Waited());
        EXPECT_EQ(inside.Result(), 0);
        EXPECT_EQ(NameIn(path), c.timerInside ? "Second" : "First");
        EXPECT_EQ(user.messageTexts(),
                  QStringList{Message(c.timerInside ? kAutoSaveStops : kChangedWhileSaving)});
    }
}

// A change deep in a project of the sample's size, beyond the file's first pages, is seen as
// well as one at its start.
TEST_F(TwoWindows, AChangeDeepInALargeProjectIsSeen)
{
    ASSERT_TRUE(QFile::copy(BuiltProgramDir() + QStringLiteral("/samples/office.csp"), path));
    ASSERT_EQ(first.Load(path), 1);
    const QByteArray before = ReadAll(path);
    ASSERT_GT(before.size(), 16 * 1024);

    // Another window changes one of the last values of the file, as long as it was.
    CIDPEx tree;
    ASSERT_TRUE(tree.LoadFile(path));
    QString wet;
    ASSERT_TRUE(tree.GetString("m_szWinterWet", wet));
    wet.back() = wet.back() == u'1' ? u'2' : u'1';
    tree.SetString("m_szWinterWet", wet);
    ASSERT_EQ(tree.SaveFile(path), 1);
    const QByteArray after = ReadAll(path);
    ASSERT_EQ(after.size(), before.size());
    qsizetype firstDifference = 0;
    while (before[firstDifference] == after[firstDifference])
        ++firstDifference;
    ASSERT_GT(firstDifference, before.size() / 2);

    EXPECT_TRUE(first.FileChangedOnDisk());
    first.m_szProjectSite = QStringLiteral("Edited");
    EXPECT_EQ(first.AutoSave(), 0);
    EXPECT_EQ(ReadAll(path), after);
}

// The window that opened the file first holds it; the second is told on opening, by whom,
// works on, but saves only when asked. Once the first closes the project, the file is free:
// the second takes it, and still never writes over what the first saved last.
TEST_F(TwoWindows, TheSecondWindowIsToldAndItsOwnSavesLeaveTheFile)
{
    first.m_szProjectName = QStringLiteral("First");
    first.m_szFilePath = path;
    ASSERT_EQ(first.Save(path), 1);
    const QString lock = CProjectLock::LockPath(path);
    EXPECT_TRUE(QFile::exists(lock));

    ASSERT_EQ(second.Load(path), 1);
    const passwd* me = ::getpwuid(::geteuid());
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(user.messageTexts(),
              QStringList{QString::fromLatin1(kHeldNotice)
                              .arg(path, QString::fromLocal8Bit(me->pw_name),
                                   QSysInfo::machineHostName(), QString::number(::getpid()))});
    EXPECT_TRUE(second.FileHeldElsewhere());

    // Its saves after edits and by time write nothing and say nothing more.
    user.messages.clear();
    second.m_szProjectName = QStringLiteral("Second");
    host.saveStyle = 1;
    second.AutoSaveAfterEdit();
    EXPECT_EQ(second.AutoSave(), 0);
    EXPECT_EQ(NameIn(path), "First");
    EXPECT_TRUE(user.messages.isEmpty());

    // The first window goes on saving, then closes the project: its lock goes with it.
    first.m_szProjectSite = QStringLiteral("Edited");
    EXPECT_EQ(first.AutoSave(), 1);
    first.Clear();
    EXPECT_FALSE(QFile::exists(lock));

    // The second window now holds the file, but the file is not what it read.
    EXPECT_EQ(second.AutoSave(), 0);
    EXPECT_EQ(NameIn(path), "First");
    EXPECT_EQ(user.messageTexts(), QStringList{Message(kAutoSaveStops)});
    EXPECT_FALSE(second.FileHeldElsewhere());
    EXPECT_TRUE(first.Load(path));
    EXPECT_TRUE(first.FileHeldElsewhere()) << "the second window holds it now";
}

// A window holds only the file of the project it has: opening another file, or a new
// project, lets go of the first, and so does the window's end.
TEST_F(TwoWindows, AWindowLetsGoOfItsFileWithTheProject)
{
    const QString other = dir.filePath(QStringLiteral("other.csp"));
    ASSERT_EQ(first.Save(other), 1);
    ASSERT_EQ(first.Save(path), 1);
    EXPECT_FALSE(QFile::exists(CProjectLock::LockPath(other))) << "saved as another file";
    EXPECT_TRUE(QFile::exists(CProjectLock::LockPath(path)));
    ASSERT_EQ(first.Load(other), 1);
    EXPECT_FALSE(QFile::exists(CProjectLock::LockPath(path)));
    EXPECT_TRUE(QFile::exists(CProjectLock::LockPath(other)));
    first.Clear();
    EXPECT_FALSE(QFile::exists(CProjectLock::LockPath(other)));
    {
        CProject third;
        third.SetHost(&host);
        ASSERT_EQ(third.Load(path), 1);
        EXPECT_TRUE(QFile::exists(CProjectLock::LockPath(path)));
    }
    EXPECT_FALSE(QFile::exists(CProjectLock::LockPath(path)));
    EXPECT_TRUE(user.messages.isEmpty());
}

// Another process holds the folder's commit lock (a window stopped inside its save, or any
// process of any user): a save the user asked for gives up within a few seconds and says why,
// the file left as it was. The timer's saves hold the window a moment at most and keep the work
// for the next turn; the second skipped in a row tells since when the project is not saved,
// once until a save got through. The first turn after the lock is let go saves.
TEST_F(TwoWindows, ASaveIntoAFolderAnotherHoldsIsToldAndTheTimersTurnsTellOnce)
{
    first.m_szProjectName = QStringLiteral("First");
    first.m_szFilePath = path;
    ASSERT_EQ(first.Save(path), 1);
    // A turn of the timer, which must not wait for the lock longer than a turn may.
    const auto turn = [&] {
        const int tries = LocksFoundHeld();
        const auto start = std::chrono::steady_clock::now();
        const int saved = first.AutoSave();
        EXPECT_LT(std::chrono::steady_clock::now() - start, CCommitLock::kWait);
        EXPECT_LE(LocksFoundHeld() - tries, kTurnWait / CCommitLock::kPoll + 1);
        return saved;
    };
    for (const char* edit : {"Edited", "Edited again"}) {
        SCOPED_TRACE(edit);
        first.m_szProjectName = QString::fromLatin1(edit);
        const QString since =
            QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        {
            const HoldingChild holder = CommitLockHolder(dir.path(), LOCK_EX);
            ASSERT_TRUE(holder.Holds());
            EXPECT_EQ(turn(), 0);
            EXPECT_EQ(user.messageTexts(), QStringList{}) << "one turn skipped is no news yet";
            EXPECT_EQ(turn(), 0);
            EXPECT_EQ(user.messageTexts(),
                      QStringList{QString::fromLatin1(kNotSavedSince).arg(path, since)});
            user.messages.clear();
            EXPECT_EQ(turn(), 0);
            EXPECT_EQ(user.messageTexts(), QStringList{}) << "told once";

            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(first.Save(path), 0);
            EXPECT_LT(std::chrono::steady_clock::now() - start, 2 * CCommitLock::kWait);
            EXPECT_EQ(user.messageTexts(), QStringList{Message(kFolderBusy)});
            user.messages.clear();
            EXPECT_EQ(turn(), 0);
            EXPECT_EQ(user.messageTexts(), QStringList{});
            EXPECT_TRUE(first.HasUnsavedWork());
            EXPECT_NE(NameIn(path), edit);
        }
        EXPECT_EQ(turn(), 1);
        EXPECT_EQ(NameIn(path), edit);
        EXPECT_EQ(user.messageTexts(), QStringList{});
    }
}

// A window whose user keeps new files to that user (umask 077) is between its last look at the
// file and its rename when another user, who chose to overwrite, saves the file: that save
// waits, then is refused and told, and what the first window saved stays.
TEST_F(TwoWindows, AnotherUsersSaveInTheMiddleOfAPrivateUsersSaveIsRefusedAndTold)
{
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const OtherUser other;
    if (const QString reason = other.CannotWriteIn(dir.path()); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    first.m_szProjectName = QStringLiteral("First");
    first.m_szFilePath = path;
    ASSERT_EQ(first.Save(path), 1);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    ASSERT_EQ(second.Load(path), 1);
    second.AgreeToOverwrite();
    second.m_szProjectName = QStringLiteral("Second");
    first.m_szProjectName = QStringLiteral("First again");
    user.messages.clear();

    std::optional<int> refused;
    OnNextRename([&] {
        refused = other.Run([&] {
            if (second.Save(path) != 0)
                return 1;
            return user.messageTexts() == QStringList{Message(kFolderBusy)} ? 0 : 2;
        });
    });
    const mode_t mask = ::umask(077);
    const int saved = first.Save(path);
    ::umask(mask);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(refused, 0) << "1: saved; 2: refused, told otherwise; nothing: hung";
    EXPECT_EQ(NameIn(path), "First again");
    EXPECT_TRUE(user.messages.isEmpty());
}

// A folder whose commit lock cannot be had (something other than a lock file at its name, a
// lock that fails): every save is refused, and the user told why, by the timer's saves once;
// once the lock can be had again, the timer's save writes.
TEST_F(TwoWindows, ASaveIntoAFolderThatCannotBeLockedIsRefusedAndTold)
{
    const QString lock = CCommitLock::PathIn(dir.path());
    struct Case
    {
        const char* what;
        std::function<bool()> make;
        const char* kind; // of the thing at the lock's name; none for a lock that fails
    };
    const Case cases[] = {
        {"a folder with a file in it",
         [&] {
             QFile kept(lock + QStringLiteral("/kept"));
             return QDir().mkdir(lock) && kept.open(QIODevice::WriteOnly);
         },
         "folder"},
        {"a link", [&] { return QFile::link(path, lock); }, "symbolic link"},
        {"a pipe", [&] { return ::mkfifo(QFile::encodeName(lock).constData(), 0644) == 0; },
         "special file"},
        {"a lock that fails",
         [] {
             LocksFailWith(EIO);
             return true;
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        first.Clear();
        first.m_szProjectName = QStringLiteral("First");
        first.m_szFilePath = path;
        ASSERT_EQ(first.Save(path), 1);
        ASSERT_TRUE(c.make());
        first.m_szProjectName = QStringLiteral("Edited");
        user.messages.clear();

        EXPECT_EQ(first.AutoSave(), 0);
        EXPECT_EQ(first.AutoSave(), 0);
        EXPECT_EQ(first.Save(path), 0);
        const QString told = c.kind ? QString::fromLatin1(kLockNameTaken).arg(path, c.kind, lock)
                                    : QString::fromLatin1(kFolderNotLocked).arg(path, lock);
        EXPECT_EQ(user.messageTexts(), QStringList({told, told}));
        EXPECT_EQ(NameIn(path), "First");

        LocksFailWith(0);
        const QFileInfo thing(lock);
        if (c.kind) {
            ASSERT_TRUE(thing.isDir() && !thing.isSymLink() ? QDir(lock).removeRecursively()
                                                            : QFile::remove(lock));
        } else {
            // The lock file the failed saves made went with them.
            EXPECT_FALSE(thing.exists() || thing.isSymLink());
        }
        EXPECT_EQ(first.AutoSave(), 1);
        EXPECT_EQ(NameIn(path), "Edited");
    }
}

} // namespace
