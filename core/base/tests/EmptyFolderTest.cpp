#include "core/base/EmptyFolder.h"

#include "core/base/FolderLock.h"
#include "core/base/tests/FileBytes.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/ChildProcess.h"
#include "core/testing/CommitSteps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

QStringList Everything(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A folder of pictures beside a private folder of the user's that must keep every file.
class Emptying : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(root.path()).mkpath("image/deeper/deepest"));
        ASSERT_TRUE(QDir(root.path()).mkpath("docs/letters"));
        for (const char* file :
             {"image/System0.emf", "image/.hidden", "image/deeper/System1.bmp",
              "image/deeper/deepest/plan.png", "docs/thesis.txt", "docs/letters/bank.txt"})
            ASSERT_TRUE(Put(root.filePath(file), "x"));
    }

    // Empties image/ as a window does, through its descriptor.
    void empty()
    {
        const int folder = OpenFolderAt(AT_FDCWD, QFile::encodeName(images()).constData());
        ASSERT_GE(folder, 0);
        EmptyFolder(folder);
        ::close(folder);
    }

    QString images() const { return root.filePath("image"); }
    QString docs() const { return root.filePath("docs"); }
    void expectDocsKept() const
    {
        EXPECT_EQ(Everything(docs()), (QStringList{"letters", "thesis.txt"}));
        EXPECT_EQ(Everything(docs() + "/letters"), QStringList{"bank.txt"});
    }

    QTemporaryDir root;
};

} // namespace

TEST(FolderEntries, EveryNameOnceWhateverWasReadBefore)
{
    QTemporaryDir root;
    for (const char* file : {"a", ".b", "c"})
        ASSERT_TRUE(Put(root.filePath(file), "x"));
    const int folder = OpenFolderAt(AT_FDCWD, QFile::encodeName(root.path()).constData());
    ASSERT_GE(folder, 0);
    // Read twice: the second reading starts at the first name again.
    for (int reading = 0; reading < 2; ++reading) {
        std::vector<std::string> names = FolderEntries(folder);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{".b", "a", "c"}));
    }
    ::close(folder);
}

// Files, hidden ones, subfolders at any depth go; links go as links, and what they lead to
// stays.
TEST_F(Emptying, EverythingInsideGoesAndNothingALinkLeadsTo)
{
    ASSERT_TRUE(QFile::link(docs(), images() + "/docs-link"));
    ASSERT_TRUE(QFile::link(docs() + "/thesis.txt", images() + "/deeper/thesis-link"));
    ASSERT_TRUE(QFile::link(root.filePath("nowhere"), images() + "/dangling"));
    empty();
    EXPECT_TRUE(QDir(images()).exists());
    EXPECT_EQ(Everything(images()), QStringList());
    expectDocsKept();
    EXPECT_EQ(ReadAll(docs() + "/thesis.txt"), "x");
}

// Another process swaps a subfolder for a link to the user's private folder right after the
// emptying found it to be a folder, and before it goes into it: the link goes, and the private
// folder keeps every file. Each depth in a fresh fixture.
class EmptyingAtDepth : public Emptying, public ::testing::WithParamInterface<const char*>
{};

TEST_P(EmptyingAtDepth, ASubfolderSwappedForALinkMeanwhileLeadsNowhere)
{
    const QString name = QString::fromLatin1(GetParam());
    const QString subfolder =
        name == "deeper" ? images() + "/deeper" : images() + "/deeper/deepest";
    bool swapped = false;
    AfterNextRemovalOf(name, [&] {
        swapped =
            QDir().rename(subfolder, root.filePath("moved-away")) && QFile::link(docs(), subfolder);
    });
    empty();
    AfterNextRemovalOf(QString(), {});
    EXPECT_TRUE(swapped);
    expectDocsKept();
    EXPECT_FALSE(QFileInfo::exists(subfolder));
}

INSTANTIATE_TEST_SUITE_P(Subfolders, EmptyingAtDepth, ::testing::Values("deeper", "deepest"),
                         [](const auto& info) { return std::string(info.param); });

// A file system mounted, or a folder bound, inside image/ is no part of it: the emptying does
// not enter it, and empties everything around it. Each is mounted in a child's own mount
// namespace, so that the machine's mounts stay as they are.
TEST_F(Emptying, WhatIsMountedInsideIsLeftAsItIs)
{
    constexpr int kCannotMount = 99;
    struct Case
    {
        const char* what;
        std::function<bool(const QByteArray& at)> mount;
        QStringList held; // what the mount holds
    };
    const Case cases[] = {
        {"a tmpfs",
         [](const QByteArray& at) {
             return ::mount("tmpfs", at.constData(), "tmpfs", 0, "size=64k,mode=0755") == 0 &&
                    Put(QFile::decodeName(at) + "/plan.png", "x");
         },
         {"plan.png"}},
        {"a folder of the same file system bound",
         [this](const QByteArray& at) {
             return ::mount(QFile::encodeName(docs()).constData(), at.constData(), nullptr, MS_BIND,
                            nullptr) == 0;
         },
         {"letters", "thesis.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString at = images() + "/deeper/mounted";
        ASSERT_TRUE(QDir().mkpath(at) && Put(images() + "/System0.emf", "x"));
        const std::optional<int> outcome = InChild([&] {
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                !c.mount(QFile::encodeName(at)))
                return kCannotMount;
            const int folder = OpenFolderAt(AT_FDCWD, QFile::encodeName(images()).constData());
            EmptyFolder(folder);
            ::close(folder);
            return Everything(at) != c.held                                     ? 1
                   : Everything(images()) != QStringList{"deeper"}              ? 2
                   : Everything(images() + "/deeper") != QStringList{"mounted"} ? 3
                                                                                : 0;
        });
        if (outcome == kCannotMount)
            GTEST_SKIP() << "this process may not mount: the test needs the right, as root has";
        EXPECT_EQ(outcome, 0) << "1: the mount emptied, 2 or 3: what lies around it kept";
        expectDocsKept();
    }
}
