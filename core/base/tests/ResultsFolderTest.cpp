#include "core/base/ResultsFolder.h"

#include "core/base/tests/PrintQString.h"
#include "core/testing/ChildProcess.h"
#include "core/testing/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The window number of a results folder ("result" 1, "result\window 2" 2), as a child's exit
// code; 0 for anything else.
int WindowNumber(const QString& folder)
{
    if (folder == QStringLiteral("result"))
        return 1;
    const QString prefix = QStringLiteral("result\\window ");
    return folder.startsWith(prefix) ? folder.mid(prefix.size()).toInt() : 0;
}

// The folder another window's process claims (the claim ends with it): its window number.
std::optional<int> ClaimedByAnother()
{
    return InChild([] { return WindowNumber(CResultsClaim().Folder()); });
}

// Another window's process that holds the claim it made until the object goes (killed, as a
// crash ends it).
HoldingChild HeldByAnother()
{
    return HoldingChild([](const std::function<void()>& held) {
        static std::unique_ptr<CResultsClaim> claim;
        claim = std::make_unique<CResultsClaim>();
        if (claim->Held())
            held();
    });
}

mode_t ModeOf(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777
                                                                    : mode_t(-1);
}

class WindowResults : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("result"))); }

    QString result(const QString& below = {}) const
    {
        return folder.file(QStringLiteral("result") + below);
    }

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
            EXPECT_EQ(second.Folder(), QStringLiteral("result\\window 2"));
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

// The run's folder is what the paths of its results resolve in.
TEST_F(WindowResults, PathsOfTheRunLieInItsFolder)
{
    HoldingChild first = HeldByAnother();
    ASSERT_TRUE(first.Holds());
    EXPECT_EQ(ResultsFolder(), QStringLiteral("result\\window 2"));
    EXPECT_EQ(ResolveResultPath(QStringLiteral("Economics Analysis.htm"), PathUse::Write),
              result(QStringLiteral("/window 2/Economics Analysis.htm")));
    EXPECT_EQ(ResultImagePath(QStringLiteral("System0_Electric.emf")),
              result(QStringLiteral("/window 2/image/System0_Electric.emf")));
    // Found in any letter case, as the program folder's other paths.
    ASSERT_TRUE(QDir(folder.path())
                    .rename(QStringLiteral("result/window 2"), QStringLiteral("result/Window 2")));
    EXPECT_EQ(ResolveResultPath(QStringLiteral("image")),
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
            ASSERT_EQ(claim.Folder(), QStringLiteral("result\\window 2"));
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

// Two users sharing one writable program folder: the first window's folder is either's, and a
// window's folder the other made, which this one may not write, is passed by.
TEST_F(WindowResults, TwoUsersOfOneProgramFolder)
{
    const OtherUser other;
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::Permissions(0x7777)));
    ASSERT_TRUE(QFile::setPermissions(result(), QFile::Permissions(0x7777)));
    if (const QString reason = other.CannotWriteIn(result()); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    QDir(folder.path()).mkpath(QStringLiteral("result/image"));
    ASSERT_TRUE(
        QFile::setPermissions(result(QStringLiteral("/image")), QFile::Permissions(0x7777)));
    {
        // This user's two windows, ended: the second one's folder stays.
        const CResultsClaim first;
        const CResultsClaim second;
        ASSERT_EQ(second.Folder(), QStringLiteral("result\\window 2"));
    }
    EXPECT_EQ(other.Run([] { return WindowNumber(CResultsClaim().Folder()); }), 1);

    HoldingChild first = HeldByAnother();
    ASSERT_TRUE(first.Holds());
    EXPECT_EQ(other.Run([] { return WindowNumber(CResultsClaim().Folder()); }), 3);
}
