#include "core/base/ResultsFolder.h"

#include "core/base/ReplaceFile.h"
#include "core/base/tests/FileBytes.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/ChildProcess.h"
#include "core/testing/CommitSteps.h"
#include "core/testing/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The window number of a results folder's label ("result" 1, "result\window 2" 2), as a
// child's exit code; 0 for anything else.
int WindowNumber(const QString& label)
{
    if (label == QStringLiteral("result"))
        return 1;
    const QString prefix = QStringLiteral("result\\window ");
    return label.startsWith(prefix) ? label.mid(prefix.size()).toInt() : 0;
}

// The folder another window's process claims (the claim ends with it): its window number.
std::optional<int> ClaimedByAnother()
{
    return InChild([] { return WindowNumber(CResultsClaim().Label()); });
}

// In another window's process: the claim made and held until the process ends.
void HoldAClaim(const std::function<void()>& held)
{
    static std::unique_ptr<CResultsClaim> claim;
    claim = std::make_unique<CResultsClaim>();
    if (claim->Held())
        held();
}

// Another window's process that holds the claim it made until the object goes (killed, as a
// crash ends it).
HoldingChild HeldByAnother()
{
    return HoldingChild(HoldAClaim);
}

mode_t ModeOf(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777
                                                                    : mode_t(-1);
}

bool Chmod(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// A result written as the programs write them: a link at the name is replaced.
bool WriteResult(const QString& path, const QByteArray& bytes)
{
    return ReplaceFile(path, DiskSync::Deferred, LinkAtName::Replaced,
                       [&](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

// A private folder of this user's, outside the program folder, holding private files, one
// of them of a results page's name.
class PrivateFiles
{
public:
    PrivateFiles()
    {
        for (const QString& file : {thesis(), page()}) {
            Put(file, QFile::encodeName(QFileInfo(file).fileName()));
            Chmod(file, 0600);
        }
        Chmod(m_dir.path(), 0700);
    }
    QString folder() const { return m_dir.path(); }
    QString thesis() const { return m_dir.filePath(QStringLiteral("thesis.txt")); }
    QString page() const { return m_dir.filePath(QStringLiteral("result.htm")); }
    // Unchanged: only the private files, their bytes and their modes as made.
    void expectKept() const
    {
        EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                           QDir::NoDotAndDotDot),
                  (QStringList{"result.htm", "thesis.txt"}));
        for (const QString& file : {thesis(), page()}) {
            EXPECT_EQ(ReadAll(file), QFile::encodeName(QFileInfo(file).fileName()));
            EXPECT_EQ(ModeOf(file), 0600u);
        }
    }

private:
    QTemporaryDir m_dir;
};

// The process's working folder for as long as the object lives.
class WorkingFolder
{
public:
    explicit WorkingFolder(const QString& path) : m_before(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~WorkingFolder() { QDir::setCurrent(m_before); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    QString m_before;
};

class WindowResults : public ::testing::Test
{
protected:
    // result\ as the build makes it, this user's alone, whatever the umask.
    void SetUp() override
    {
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("result")));
        ASSERT_TRUE(Chmod(result(), 0755));
    }

    QString result(const QString& below = {}) const
    {
        return folder.file(QStringLiteral("result") + below);
    }

    // The program folder and result\ shared with the other user by their modes: empty when
    // that user can write into result\, else why not.
    QString sharedWith(mode_t program, mode_t results) const
    {
        if (!Chmod(folder.path(), program) || !Chmod(result(), results))
            return QStringLiteral("the modes cannot be set");
        return other.CannotWriteIn(result());
    }

    const OtherUser other;

    TempProgramFolder folder;
};

} // namespace

// The first window keeps result\ as it is; each window open at the same time takes the next
// folder; a folder whose window ended, closed or crashed, is free again.
TEST_F(WindowResults, EachOpenWindowHasAFolderOfItsOwn)
{
    const QString kept = result(QStringLiteral("/result.htm"));
    QFile page(kept);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    {
        HoldingChild first = HeldByAnother();
        ASSERT_TRUE(first.Holds());
        {
            const CResultsClaim second;
            EXPECT_EQ(second.Label(), QStringLiteral("result\\window 2"));
            EXPECT_TRUE(QDir(result(QStringLiteral("/window 2/image"))).exists());
            EXPECT_EQ(ClaimedByAnother(), 3);
        }
        // The second window closed: its folder goes to the next window.
        EXPECT_EQ(ClaimedByAnother(), 2);
    }
    // The first window crashed (killed): its folder is free, as it was, with nothing added.
    EXPECT_EQ(ClaimedByAnother(), 1);
    EXPECT_EQ(QDir(result()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"image", "result.htm", "window 2", "window 3"}));
}

// The run's folder is what the paths of its results resolve in; they are shown by its name.
TEST_F(WindowResults, PathsOfTheRunLieInItsFolder)
{
    HoldingChild first = HeldByAnother();
    ASSERT_TRUE(first.Holds());
    EXPECT_EQ(ResultsFolderLabel(), QStringLiteral("result\\window 2"));
    const QString page =
        ResolveResultPath(QStringLiteral("Economics Analysis.htm"), PathUse::Write);
    const QString picture = ResultImagePath(QStringLiteral("System0_Electric.emf"));
    EXPECT_EQ(ShownPath(page), result(QStringLiteral("/window 2/Economics Analysis.htm")));
    EXPECT_EQ(ShownPath(picture), result(QStringLiteral("/window 2/image/System0_Electric.emf")));
    ASSERT_TRUE(WriteResult(page, "page") && WriteResult(picture, "picture"));
    EXPECT_EQ(ReadAll(result(QStringLiteral("/window 2/Economics Analysis.htm"))), "page");
    EXPECT_EQ(ReadAll(result(QStringLiteral("/window 2/image/System0_Electric.emf"))), "picture");
    // Paths of no results are shown as they are.
    EXPECT_EQ(ShownPath(folder.file(QStringLiteral("Product.mdb"))),
              folder.file(QStringLiteral("Product.mdb")));
    // Found in any letter case, as the program folder's other paths; shown as named now.
    ASSERT_TRUE(QDir(folder.path())
                    .rename(QStringLiteral("result/window 2"), QStringLiteral("result/Window 2")));
    EXPECT_EQ(ShownPath(ResolveResultPath(QStringLiteral("IMAGE"))),
              result(QStringLiteral("/Window 2/image")));
}

// The folders a claim makes have the same modes whatever the umask: every user of the program
// folder reads every window's results.
TEST_F(WindowResults, ItsFoldersHaveModesOfTheirOwn)
{
    HoldingChild first = HeldByAnother();
    ASSERT_TRUE(first.Holds());
    for (const mode_t mask : {mode_t(0077), mode_t(0000), mode_t(0022)}) {
        SCOPED_TRACE(mask);
        QDir(result(QStringLiteral("/window 2"))).removeRecursively();
        const mode_t before = ::umask(mask);
        {
            const CResultsClaim claim;
            ::umask(before);
            ASSERT_EQ(claim.Label(), QStringLiteral("result\\window 2"));
            const QString window = result(QStringLiteral("/window 2"));
            EXPECT_EQ(ModeOf(window), 0755u);
            EXPECT_EQ(ModeOf(window + QStringLiteral("/image")), 0755u);
        }
        ::umask(before);
    }
}

// Whatever lies at a window's folder that is no folder of the programs is left as it is, and
// the next folder taken.
TEST_F(WindowResults, WhatIsNoResultsFolderIsPassedBy)
{
    QTemporaryDir elsewhere;
    struct Case
    {
        const char* name;
        std::function<bool(const QString& window)> make;
    };
    const Case cases[] = {
        {"the folder is a link elsewhere",
         [&](const QString& window) {
             return QFile::link(elsewhere.path(), window);
         }},
        {"the folder is a file",
         [](const QString& window) {
             QFile file(window);
             return file.open(QIODevice::WriteOnly);
         }},
        {"its pictures' folder is a link elsewhere",
         [&](const QString& window) {
             return QDir().mkpath(window) &&
                    QFile::link(elsewhere.path(), window + QStringLiteral("/image"));
         }},
    };
    HoldingChild first = HeldByAnother();
    ASSERT_TRUE(first.Holds());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString window = result(QStringLiteral("/window 2"));
        QFile::remove(window + QStringLiteral("/image"));
        QFile::remove(window);
        QDir(window).removeRecursively();
        ASSERT_TRUE(c.make(window));
        EXPECT_EQ(ClaimedByAnother(), 3);
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
        QFile::remove(window + QStringLiteral("/image"));
        QFile::remove(window);
    }
}

// Two users sharing one program folder that both may write: a folder either may write into is
// taken by neither, each takes one of its own, and the other's is passed by.
TEST_F(WindowResults, TwoUsersOfOneProgramFolder)
{
    if (const QString reason = sharedWith(01777, 01777); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    {
        // This user's two windows, ended: their folders stay.
        const CResultsClaim first;
        const CResultsClaim second;
        ASSERT_EQ(first.Label(), QStringLiteral("result\\window 2"));
        ASSERT_EQ(second.Label(), QStringLiteral("result\\window 3"));
    }
    EXPECT_EQ(other.Run([] { return WindowNumber(CResultsClaim().Label()); }), 4);
    EXPECT_EQ(ClaimedByAnother(), 2);
}

// What another user made or may write below the program folder is passed by, whatever it holds:
// the window's results go into a folder of its own, a link there leads no write to the file
// it names, and the window's close removes none of the other user's files.
TEST_F(WindowResults, FoldersOfOtherUsersOrOpenToThemArePassedBy)
{
    if (const QString reason = sharedWith(0777, 01777); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    const PrivateFiles mine;
    // Made as the other user: a window's folder and its pictures' folder of that mode, a link
    // to this user's private file at the results page's name, and a picture of theirs.
    const auto madeByOther = [&](const QString& window, mode_t mode) {
        const QByteArray page = QFile::encodeName(window + QStringLiteral("/result.htm"));
        const QByteArray thesis = QFile::encodeName(mine.thesis());
        return other.Run([&] {
            return QDir().mkpath(window + QStringLiteral("/image")) && Chmod(window, mode) &&
                           Chmod(window + QStringLiteral("/image"), mode) &&
                           ::symlink(thesis.constData(), page.constData()) == 0 &&
                           Put(window + QStringLiteral("/image/System1.png"), "theirs")
                       ? 0
                       : 1;
        });
    };
    struct Case
    {
        const char* what;
        std::function<bool()> make;
        const char* taken; // by this user's first window
    };
    const QString window2 = result(QStringLiteral("/window 2"));
    const Case cases[] = {
        {"another user's window 2 that anyone may write",
         [&] { return madeByOther(window2, 0777) == 0; }, "result\\window 3"},
        {"another user's window 2 kept to that user",
         [&] { return madeByOther(window2, 0755) == 0; }, "result\\window 3"},
        {"this user's window 2 that anyone may write",
         [&] {
             return QDir().mkpath(window2 + QStringLiteral("/image")) && Chmod(window2, 0777) &&
                    QFile::link(mine.thesis(), window2 + QStringLiteral("/result.htm"));
         },
         "result\\window 3"},
        {"result itself another user's, that anyone may write",
         [&] {
             return QDir(result()).removeRecursively() && other.Run([&] {
                 return QDir().mkdir(result()) && Chmod(result(), 0777) ? 0 : 1;
             }) == 0;
         },
         "result\\window 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(result()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(result()) && Chmod(result(), 01777));
        ASSERT_TRUE(c.make());
        const QStringList before = QDir(window2 + QStringLiteral("/image")).entryList(QDir::Files);
        {
            const CResultsClaim claim;
            ASSERT_EQ(claim.Label(), QString::fromLatin1(c.taken));
            EXPECT_TRUE(claim.Held());
            EXPECT_TRUE(WriteResult(claim.Access() + QStringLiteral("/result.htm"), "results"));
            EXPECT_TRUE(
                WriteResult(claim.Access() + QStringLiteral("/image/System0.png"), "picture"));
            claim.EmptyImages();
            const QString own = claim.NamePath();
            EXPECT_EQ(own, folder.file(QString::fromLatin1(c.taken).replace(u'\\', u'/')));
            EXPECT_EQ(ReadAll(own + QStringLiteral("/result.htm")), "results");
        }
        mine.expectKept();
        if (QString::fromLatin1(c.taken) != QStringLiteral("result\\window 2")) {
            EXPECT_EQ(QDir(window2 + QStringLiteral("/image")).entryList(QDir::Files), before);
        }
    }
}

// A window's folder renamed away and its name given to a link to the user's private folder
// between two writes, as another user may where result\ lets every user rename: the second
// write lands in the folder held, as every later one, and is shown by its name now.
TEST_F(WindowResults, AHeldFolderSwappedForALinkKeepsTheWrites)
{
    ASSERT_TRUE(Chmod(result(), 0777));
    const PrivateFiles mine;
    ASSERT_EQ(ResultsFolderLabel(), QStringLiteral("result\\window 2"));
    const QString window = result(QStringLiteral("/window 2"));
    const QString moved = result(QStringLiteral("/window 2.old"));
    ASSERT_TRUE(WriteResult(ResolveResultPath(QStringLiteral("result.htm"), PathUse::Write), "1"));

    ASSERT_TRUE(QDir().rename(window, moved));
    ASSERT_TRUE(QFile::link(mine.folder(), window));
    struct Case
    {
        const char* what;
        QString path;      // as written
        const char* below; // where it must land, below the folder
    };
    const Case cases[] = {
        {"the results page", ResolveResultPath(QStringLiteral("result.htm"), PathUse::Write),
         "/result.htm"},
        {"a document",
         ResolveResultPath(QStringLiteral("Quotation 20240102-030405.xlsx"), PathUse::Write),
         "/Quotation 20240102-030405.xlsx"},
        {"a picture", ResultImagePath(QStringLiteral("System0.png")), "/image/System0.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(WriteResult(c.path, "2"));
        EXPECT_EQ(ReadAll(moved + QLatin1String(c.below)), "2");
        EXPECT_EQ(ShownPath(c.path), moved + QLatin1String(c.below));
    }
    EmptyResultImages();
    EXPECT_EQ(QDir(moved + QStringLiteral("/image")).entryList(QDir::Files), QStringList());
    mine.expectKept();
}

// A window whose window crashed (killed) takes its folder with the pictures' folder emptied:
// the drawings of another project are never sent with this one's results.
TEST_F(WindowResults, AFolderTakenAfterACrashStartsWithoutPictures)
{
    {
        HoldingChild crashed([](const std::function<void()>& held) {
            static std::unique_ptr<CResultsClaim> claim;
            claim = std::make_unique<CResultsClaim>();
            if (claim->Held() &&
                WriteResult(claim->Access() + QStringLiteral("/image/System1.png"), "C") &&
                QDir().mkpath(claim->Access() + QStringLiteral("/image/deeper")) &&
                WriteResult(claim->Access() + QStringLiteral("/result.htm"), "C"))
                held();
        });
        ASSERT_TRUE(crashed.Holds());
        EXPECT_EQ(ClaimedByAnother(), 2);
        EXPECT_EQ(QDir(result(QStringLiteral("/image"))).entryList(QDir::Files),
                  QStringList{"System1.png"});
    }
    const CResultsClaim next;
    ASSERT_EQ(next.Label(), QStringLiteral("result"));
    EXPECT_EQ(QDir(result(QStringLiteral("/image")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
    // The page is written anew by the window; the folder itself stays as it was.
    EXPECT_EQ(ReadAll(result(QStringLiteral("/result.htm"))), "C");
}

// A window's folder made, and swapped for a link to a private file before its mode is set: the
// file keeps its mode, and the window takes the next folder.
TEST_F(WindowResults, AFolderSwappedForALinkAsItIsMadeGetsNoMode)
{
    HoldingChild first = HeldByAnother();
    ASSERT_TRUE(first.Holds());
    const PrivateFiles mine;
    const QString window = result(QStringLiteral("/window 2"));
    bool swapped = false;
    AfterNextFolderMade(
        [&] { swapped = QDir().rmdir(window) && QFile::link(mine.thesis(), window); });
    const CResultsClaim claim;
    AfterNextFolderMade({});
    EXPECT_TRUE(swapped);
    EXPECT_EQ(claim.Label(), QStringLiteral("result\\window 3"));
    mine.expectKept();
    EXPECT_TRUE(QFileInfo(window).isSymLink());
}

// Where no folder may be taken, nothing of the results is written anywhere: the other user may
// write neither into the program folder nor into result\.
TEST_F(WindowResults, WithoutAFolderOfItsOwnNothingIsWritten)
{
    ASSERT_TRUE(Chmod(folder.path(), 0755));
    ASSERT_TRUE(Chmod(result(), 0755));
    if (!other.CannotWriteIn(folder.path()).contains(QStringLiteral("cannot write")))
        GTEST_SKIP() << "the other user cannot run here, or may write the program folder";
    const std::optional<int> outcome = other.Run([&] {
        const CResultsClaim claim;
        return !claim.Label().isEmpty()                                           ? 1
               : WriteResult(claim.Access() + QStringLiteral("/result.htm"), "x") ? 2
                                                                                  : 0;
    });
    EXPECT_EQ(outcome, 0);
    EXPECT_FALSE(QFileInfo::exists(result(QStringLiteral("/result.htm"))));
}

// A link at result\ itself is followed only when this user or root made it, never one that
// another user put there, which may lead into this user's own folders.
TEST_F(WindowResults, ALinkAtResultIsFollowedOnlyWhereItsUserOrRootMadeIt)
{
    ASSERT_TRUE(Chmod(folder.path(), 01777));
    if (const QString reason = other.CannotWriteIn(folder.path()); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir().rmdir(result()));
    const QByteArray target = QFile::encodeName(elsewhere.path());
    const QByteArray link = QFile::encodeName(result());
    for (const bool ownLink : {true, false}) {
        SCOPED_TRACE(ownLink ? "this user's link" : "another user's link");
        QFile::remove(result());
        QDir(elsewhere.filePath(QStringLiteral("image"))).removeRecursively();
        const auto makeLink = [&] {
            return ::symlink(target.constData(), link.constData());
        };
        ASSERT_EQ(ownLink ? makeLink() : other.Run(makeLink).value_or(-1), 0);
        const CResultsClaim claim;
        EXPECT_EQ(claim.Label(), ownLink ? QStringLiteral("result") : QString());
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  ownLink ? QStringList{"image"} : QStringList());
    }
}

// Links at result\ are followed as far as the system follows them on one path, 40, and no
// further: a longer chain, or one that comes back to itself, gives the window no folder and
// ends at once.
TEST_F(WindowResults, LinksAtResultAreFollowedNoFurtherThanTheSystemFollowsThem)
{
    const QString real = folder.file(QStringLiteral("real"));
    const QString chain = folder.file(QStringLiteral("chain"));
    struct Case
    {
        int links; // result\ itself the first; 0: it leads back to itself
        bool taken;
    };
    for (const Case c : {Case{40, true}, Case{41, false}, Case{0, false}}) {
        SCOPED_TRACE(c.links);
        ASSERT_TRUE(QFile::remove(result()) || QDir(result()).removeRecursively());
        ASSERT_TRUE(QDir(chain).removeRecursively() && QDir().mkdir(chain));
        ASSERT_TRUE(QDir(real).removeRecursively() && QDir().mkdir(real) && Chmod(real, 0755));
        // result -> chain/2 -> ... -> chain/<links> -> real, each link the next's neighbour.
        const QString target =
            c.links == 0 ? QStringLiteral("../result") : QStringLiteral("../real");
        const int last = std::max(c.links, 2);
        for (int n = 2; n <= last; ++n)
            ASSERT_TRUE(QFile::link(n == last ? target : QString::number(n + 1),
                                    chain + u'/' + QString::number(n)));
        ASSERT_TRUE(QFile::link(QStringLiteral("chain/2"), result()));
        EXPECT_EQ(InChild([] { return CResultsClaim().Label().isEmpty() ? 0 : 1; }),
                  c.taken ? 1 : 0)
            << "1: a folder taken, 0: none, nothing: the start did not end within 20 s";
        EXPECT_EQ(QDir(real).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  c.taken ? QStringList{"image"} : QStringList());
    }
}

// A folder the user's group may write (made under a umask of 002) is no folder of the user's
// alone: passed by as one every user may write, whether result\ itself, its pictures' folder
// or a window's folder.
TEST_F(WindowResults, AFolderTheGroupMayWriteIsPassedBy)
{
    const QString window2 = result(QStringLiteral("/window 2"));
    struct Case
    {
        const char* what;
        std::function<bool()> make;
        const char* taken;
    };
    const Case cases[] = {
        {"result itself", [&] { return Chmod(result(), 0775); }, "result\\window 2"},
        {"the pictures' folder of result",
         [&] {
             return QDir().mkpath(result(QStringLiteral("/image"))) &&
                    Chmod(result(QStringLiteral("/image")), 0775);
         },
         "result\\window 2"},
        {"result and window 2",
         [&] {
             return Chmod(result(), 0775) && QDir().mkpath(window2 + QStringLiteral("/image")) &&
                    Chmod(window2, 0775) && Chmod(window2 + QStringLiteral("/image"), 0755);
         },
         "result\\window 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(result()).removeRecursively() && QDir().mkpath(result()) &&
                    Chmod(result(), 0755));
        ASSERT_TRUE(c.make());
        EXPECT_EQ(CResultsClaim().Label(), QString::fromLatin1(c.taken));
    }
}

// A link at result\ is followed only through links this user or root made, each resolved from
// the folder that holds it, never from the working folder: a link another user put on the way,
// in a folder every user may write (sticky or not), may lead into this user's private folders,
// of which the window takes none: it has no folder, as for a link of theirs at result\.
TEST_F(WindowResults, ALinkAtResultIsFollowedOnlyThroughLinksItsUserOrRootMade)
{
    const QString shared = folder.file(QStringLiteral("shared"));
    const QString link = shared + QStringLiteral("/result");
    const QString real = shared + QStringLiteral("/real");
    ASSERT_TRUE(Chmod(folder.path(), 0755) && QDir().mkdir(shared));
    ASSERT_TRUE(QDir(result()).removeRecursively());
    ASSERT_TRUE(QFile::link(QStringLiteral("shared/result"), result()));
    const PrivateFiles mine;
    // A working folder that holds a folder of this user's where the link names one.
    QTemporaryDir working;
    const QString decoy = working.filePath(QStringLiteral("shared/result"));
    ASSERT_TRUE(QDir().mkpath(decoy) && Chmod(decoy, 0755));
    const WorkingFolder in(working.path());
    for (const mode_t mode : {mode_t(0777), mode_t(01777)}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(Chmod(shared, mode));
        if (const QString reason = other.CannotWriteIn(shared); !reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        {
            SCOPED_TRACE("this user's link to a folder beside it");
            QFile::remove(link);
            QDir(real).removeRecursively();
            ASSERT_TRUE(QDir().mkdir(real) && Chmod(real, 0755));
            ASSERT_TRUE(QFile::link(QStringLiteral("real"), link));
            EXPECT_EQ(CResultsClaim().Label(), QStringLiteral("result"));
            EXPECT_EQ(QDir(real).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                      QStringList{"image"});
        }
        {
            SCOPED_TRACE("another user's link to this user's private folder");
            QFile::remove(link);
            const QByteArray target = QFile::encodeName(mine.folder());
            const QByteArray at = QFile::encodeName(link);
            ASSERT_EQ(other.Run([&] { return ::symlink(target.constData(), at.constData()); }), 0);
            const CResultsClaim claim;
            EXPECT_EQ(claim.Label(), QString());
            claim.EmptyImages();
            mine.expectKept();
        }
    }
    EXPECT_EQ(QDir(decoy).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// The window's close empties only its own pictures' folder: a link there, or in place of the
// folder, is removed as a link.
TEST_F(WindowResults, TheCloseEmptiesOnlyItsOwnPictures)
{
    const PrivateFiles mine;
    ASSERT_EQ(ResultsFolderLabel(), QStringLiteral("result"));
    const QString images = result(QStringLiteral("/image"));
    ASSERT_TRUE(WriteResult(ResultImagePath(QStringLiteral("System0.png")), "picture"));
    ASSERT_TRUE(QFile::link(mine.folder(), images + QStringLiteral("/docs")));
    EmptyResultImages();
    EXPECT_EQ(QDir(images).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
    ASSERT_TRUE(QDir(images).removeRecursively() && QFile::link(mine.folder(), images));
    EmptyResultImages();
    mine.expectKept();
}

// A results folder that the user removed while the window runs is claimed anew: the window's
// next results go into the folder made again, never nowhere.
TEST_F(WindowResults, AFolderRemovedMeanwhileIsClaimedAnew)
{
    ASSERT_TRUE(WriteResult(ResolveResultPath(QStringLiteral("result.htm"), PathUse::Write), "1"));
    ASSERT_TRUE(QDir(result()).removeRecursively());
    EXPECT_TRUE(WriteResult(ResolveResultPath(QStringLiteral("result.htm"), PathUse::Write), "2"));
    EXPECT_EQ(ReadAll(result(QStringLiteral("/result.htm"))), "2");
    EXPECT_TRUE(WriteResult(ResultImagePath(QStringLiteral("System0.png")), "3"));
    EXPECT_EQ(ReadAll(result(QStringLiteral("/image/System0.png"))), "3");
}

// A window starting at the same moment as another makes a folder between this one's look and
// its making it: the folder is taken as found where it is this user's alone, or the next one
// where the other holds it, never none.
TEST_F(WindowResults, AFolderAnotherWindowMakesMeanwhileIsTakenAsFound)
{
    std::optional<HoldingChild> other;
    struct Case
    {
        const char* what;
        bool resultThere; // result/ is there before, without image/, else missing
        std::function<bool()> meanwhile;
        const char* taken;
        const char* written; // where the page lands in result/
    };
    const Case cases[] = {
        {"result, by a window that holds it at once", false,
         [&] {
             other.emplace(HoldAClaim);
             return other->Holds();
         },
         "result\\window 2", "/window 2/result.htm"},
        {"result, by a window that has not locked it yet", false,
         [&] { return QDir().mkdir(result()) && Chmod(result(), 0755); }, "result", "/result.htm"},
        {"its image, by a window that has not locked result yet", true,
         [&] {
             return QDir().mkdir(result(QStringLiteral("/image"))) &&
                    Chmod(result(QStringLiteral("/image")), 0755);
         },
         "result", "/result.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        other.reset();
        ASSERT_TRUE(QDir(result()).removeRecursively());
        if (c.resultThere) {
            ASSERT_TRUE(QDir().mkdir(result()) && Chmod(result(), 0755));
        }
        bool made = false;
        OnNextFolderMade([&] { made = c.meanwhile(); });
        const CResultsClaim claim;
        OnNextFolderMade({});
        EXPECT_TRUE(made);
        EXPECT_EQ(claim.Label(), QString::fromLatin1(c.taken));
        EXPECT_TRUE(WriteResult(claim.Access() + QStringLiteral("/result.htm"), "page"));
        EXPECT_EQ(ReadAll(result(QLatin1String(c.written))), "page");
    }
}

// Two to six windows started at once while result\ is missing: each takes a folder of its own
// and writes its page there.
TEST_F(WindowResults, WindowsStartedAtOnceEachTakeAFolder)
{
    for (int windows = 2; windows <= 6; ++windows) {
        for (int round = 0; round < 8; ++round) {
            SCOPED_TRACE(testing::Message() << windows << " windows, round " << round);
            ASSERT_TRUE(QDir(result()).removeRecursively());
            std::vector<int> taken = AtOnce(windows, [] {
                // Held while the other windows claim theirs.
                static std::unique_ptr<CResultsClaim> claim;
                claim = std::make_unique<CResultsClaim>();
                const int n = WindowNumber(claim->Label());
                return n > 0 && WriteResult(claim->Access() + QStringLiteral("/result.htm"),
                                            QByteArray::number(n))
                           ? n
                           : 0;
            });
            std::sort(taken.begin(), taken.end());
            std::vector<int> each(windows);
            std::iota(each.begin(), each.end(), 1);
            ASSERT_EQ(taken, each) << "0: a window without a folder, or one that wrote nothing";
            for (const int n : each) {
                const QString page = n == 1 ? QStringLiteral("/result.htm")
                                            : QStringLiteral("/window %1/result.htm").arg(n);
                EXPECT_EQ(ReadAll(result(page)), QByteArray::number(n));
            }
        }
    }
}

// A run that found no folder for its results (a file had result\'s name for a while) takes one
// at its next write, rather than write nothing for the rest of its run.
TEST_F(WindowResults, ARunWithoutAFolderTakesOneAtItsNextWrite)
{
    ASSERT_TRUE(QDir(result()).removeRecursively());
    ASSERT_TRUE(Put(result(), "not a folder"));
    ASSERT_EQ(ResultsFolderLabel(), QString());
    ASSERT_TRUE(QFile::remove(result()));
    EXPECT_TRUE(WriteResult(ResolveResultPath(QStringLiteral("result.htm"), PathUse::Write), "1"));
    EXPECT_EQ(ReadAll(result(QStringLiteral("/result.htm"))), "1");
    EXPECT_EQ(ResultsFolderLabel(), QStringLiteral("result"));
}

// Where the file system keeps no locks, windows share the first folder as they did before each
// had its own: a window's start leaves the pictures of a window still running.
TEST_F(WindowResults, WithoutLocksAWindowsStartLeavesTheOthersPictures)
{
    LocksFailWith(ENOLCK);
    const auto locks = qScopeGuard([] { LocksFailWith(0); });
    const CResultsClaim first;
    ASSERT_EQ(first.Label(), QStringLiteral("result"));
    EXPECT_FALSE(first.Held());
    ASSERT_TRUE(WriteResult(first.Access() + QStringLiteral("/image/System0.png"), "first's"));
    EXPECT_EQ(ClaimedByAnother(), 1);
    EXPECT_EQ(ReadAll(result(QStringLiteral("/image/System0.png"))), "first's");
}
