#include "core/base/ShippedFile.h"

#include "core/base/tests/FileBytes.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Chmod(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// The file or folder given to the user nobody, as if that user had made it; false where this
// process may not (only root may).
bool GiveToAnother(const QString& path)
{
    const passwd* nobody = ::getpwnam("nobody");
    return nobody && nobody->pw_uid != ::geteuid() &&
           ::lchown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) == 0;
}

// A template in a folder of the program folder, as the build ships it: this user's, and no other
// user may change it or its folder.
class ShippedTemplate
{
public:
    ShippedTemplate()
    {
        Chmod(m_root.path(), 0755);
        QDir(m_root.path()).mkdir(QStringLiteral("style"));
        m_bMade = Chmod(folder(), 0755) && Put(file(), "shipped") && Chmod(file(), 0644);
    }
    bool made() const { return m_bMade; }
    QString folder() const { return m_root.filePath(QStringLiteral("style")); }
    QString file() const { return m_root.filePath(QStringLiteral("style/Html.dat")); }

private:
    QTemporaryDir m_root;
    bool m_bMade = false;
};

struct Case
{
    const char* what;
    std::function<bool(const ShippedTemplate&)> make;
    bool refused;
};

void ExpectRead(const Case& c)
{
    SCOPED_TRACE(c.what);
    const ShippedTemplate shipped;
    ASSERT_TRUE(shipped.made() && c.make(shipped));
    const CShippedFile file(shipped.file());
    EXPECT_EQ(file.Refused(), c.refused);
    if (!c.refused) {
        EXPECT_EQ(ReadAll(file.Access()), "shipped");
    }
}

} // namespace

// A template is read only where no other user may have put it there or changed it: what the
// user's group may write is open to others; a sticky folder keeps each user's files their own;
// a link at its name is not followed, and a pipe there is not waited on.
TEST(ShippedFile, ReadOnlyWhereNoOtherUserMayHaveChangedIt)
{
    const Case cases[] = {
        {"as shipped", [](const ShippedTemplate&) { return true; }, false},
        {"its folder open to every user",
         [](const ShippedTemplate& t) { return Chmod(t.folder(), 0777); }, true},
        {"its folder the user's group may write",
         [](const ShippedTemplate& t) { return Chmod(t.folder(), 0775); }, true},
        {"its folder sticky, open to every user",
         [](const ShippedTemplate& t) { return Chmod(t.folder(), 01777); }, false},
        {"the file open to every user",
         [](const ShippedTemplate& t) { return Chmod(t.file(), 0666); }, true},
        {"the file the user's group may write",
         [](const ShippedTemplate& t) { return Chmod(t.file(), 0664); }, true},
        {"a link at its name to a file as shipped",
         [](const ShippedTemplate& t) {
             return QFile::rename(t.file(), t.folder() + QStringLiteral("/real.dat")) &&
                    QFile::link(QStringLiteral("real.dat"), t.file());
         },
         true},
        {"a pipe at its name",
         [](const ShippedTemplate& t) {
             return QFile::remove(t.file()) &&
                    ::mkfifo(QFile::encodeName(t.file()).constData(), 0644) == 0;
         },
         true},
    };
    for (const Case& c : cases)
        ExpectRead(c);
}

// Another user's template is refused even where only its maker may change it, as is one in a
// folder of theirs; root's (an installer's) is read by every user.
TEST(ShippedFile, OnlyThisUsersOrRootsIsRead)
{
    {
        const ShippedTemplate probe;
        if (!probe.made() || !GiveToAnother(probe.file()))
            GTEST_SKIP() << "only root may give a file to another user";
    }
    const Case cases[] = {
        {"another user's, in a sticky folder open to every user",
         [](const ShippedTemplate& t) {
             return Chmod(t.folder(), 01777) && GiveToAnother(t.file());
         },
         true},
        {"in another user's folder",
         [](const ShippedTemplate& t) { return GiveToAnother(t.folder()); }, true},
    };
    for (const Case& c : cases)
        ExpectRead(c);

    const ShippedTemplate roots;
    const OtherUser other;
    if (const QString reason = other.CannotWriteIn(QDir::tempPath()); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    EXPECT_EQ(other.Run([&] {
        const CShippedFile file(roots.file());
        return !file.Refused() && ReadAll(file.Access()) == "shipped" ? 0 : 1;
    }),
              0);
}

// The file checked is the one read: what takes its name afterwards is not read in its place.
TEST(ShippedFile, WhatTakesItsNameMeanwhileIsNotRead)
{
    const ShippedTemplate shipped;
    ASSERT_TRUE(shipped.made());
    const CShippedFile file(shipped.file());
    ASSERT_FALSE(file.Refused());
    ASSERT_TRUE(QFile::rename(shipped.file(), shipped.folder() + QStringLiteral("/moved.dat")));
    ASSERT_TRUE(Put(shipped.file(), "put there since"));
    EXPECT_EQ(ReadAll(file.Access()), "shipped");
}

// Nothing at the path is no refusal: the file is missing, and its name is not read again, where
// another may put something meanwhile.
TEST(ShippedFile, NothingThereIsMissingAndItsNameNotReadAgain)
{
    const ShippedTemplate shipped;
    ASSERT_TRUE(QFile::remove(shipped.file()));
    for (const QString& path :
         {shipped.file(), shipped.folder() + QStringLiteral("/gone/Html.dat")}) {
        SCOPED_TRACE(path.toStdString());
        const CShippedFile file(path);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()) && Put(path, "put there since"));
        EXPECT_TRUE(file.Missing());
        EXPECT_FALSE(file.Refused());
        EXPECT_EQ(file.Access(), QString());
    }
}

// What the check cannot open at once, or cannot confirm as the file it checked, is refused with
// the reason and never read by its name: a lease another user's process holds on its own file
// is not waited for (the system holds an open for 45 s, then gives the file up), a file this
// user may not read is not read, and without /proc the descriptor cannot be confirmed.
TEST(ShippedFile, WhatTheCheckCannotOpenOrConfirmIsRefusedWithItsReason)
{
    const OtherUser other;
    const ShippedTemplate shipped;
    ASSERT_TRUE(shipped.made() && Chmod(shipped.folder(), 0777));
    if (const QString reason = other.CannotWriteIn(shipped.folder()); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    // The check in a child, which ends within 20 s: 0 refused for the reason, nothing to read.
    const auto refusedFor = [&](const char* reason) {
        const CShippedFile file(shipped.file());
        return file.Refused() && !file.Missing() && file.Reason() == QLatin1String(reason) &&
                       file.Access().isEmpty()
                   ? 0
                   : 1;
    };
    {
        SCOPED_TRACE("another user's, held under a lease");
        ASSERT_TRUE(QFile::remove(shipped.file()));
        const HoldingChild holder = other.Leased(shipped.file(), "planted");
        ASSERT_TRUE(holder.Holds());
        EXPECT_EQ(
            InChild([&] { return refusedFor("Another process holds it: it is not waited for."); }),
            0)
            << "nothing: the check waited for the lease";
        ASSERT_TRUE(QFile::remove(shipped.file()));
    }
    {
        SCOPED_TRACE("root's, that this user may not read");
        ASSERT_TRUE(Chmod(shipped.folder(), 0755) && Put(shipped.file(), "shipped") &&
                    Chmod(shipped.file(), 0600));
        EXPECT_EQ(other.Run([&] { return refusedFor("This user may not read it."); }), 0);
    }
    {
        SCOPED_TRACE("without /proc");
        constexpr int kCannotMount = 2;
        ASSERT_TRUE(Chmod(shipped.file(), 0644));
        const std::optional<int> outcome = InChild([&] {
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("none", "/proc", "tmpfs", 0, nullptr) != 0)
                return kCannotMount;
            return refusedFor("It could not be confirmed to be the file checked.");
        });
        if (outcome == kCannotMount)
            GTEST_SKIP() << "this process may not mount: the case needs the right, as root has";
        EXPECT_EQ(outcome, 0);
    }
}
