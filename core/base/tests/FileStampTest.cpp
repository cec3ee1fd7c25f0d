#include "core/base/FileStamp.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

bool Put(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode)
{
    QFile f(path);
    return f.open(mode) && f.write(bytes) == bytes.size();
}

} // namespace

// A file's stamp stays while nothing touches it, and changes when another file takes its
// name, when it is written, and when it goes.
TEST(FileStamp, TellsWhetherAFileMayHaveChanged)
{
    struct Case
    {
        const char* what;
        std::function<bool(const QString& path, const QString& beside)> change;
        bool same;
        bool known;
    };
    const Case cases[] = {
        {"untouched", [](const QString&, const QString&) { return true; }, true, true},
        {"another file with the same bytes renamed into its place",
         [](const QString& path, const QString& beside) {
             return Put(beside, "bytes", QIODevice::WriteOnly) &&
                    std::rename(QFile::encodeName(beside).constData(),
                                QFile::encodeName(path).constData()) == 0;
         },
         false, true},
        {"written in place",
         [](const QString& path, const QString&) { return Put(path, "more", QIODevice::Append); },
         false, true},
        {"gone", [](const QString& path, const QString&) { return QFile::remove(path); }, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("Project.csp");
        ASSERT_TRUE(Put(path, "bytes", QIODevice::WriteOnly));
        const FileStamp before = FileStamp::Of(path);
        ASSERT_TRUE(before.Known());
        ASSERT_TRUE(c.change(path, dir.filePath("new")));
        const FileStamp after = FileStamp::Of(path);
        EXPECT_EQ(after == before, c.same);
        EXPECT_EQ(after.Known(), c.known);
    }
}

// An open file is stamped as the file it is, though its name is taken by another since, so a
// reader knows the very file it read.
TEST(FileStamp, AnOpenFileIsStampedWhereverItsNameWent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Project.csp");
    ASSERT_TRUE(Put(path, "bytes", QIODevice::WriteOnly));
    QFile open(path);
    ASSERT_TRUE(open.open(QIODevice::ReadOnly));
    const FileStamp read = FileStamp::Of(open.handle());
    EXPECT_EQ(read, FileStamp::Of(path));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(Put(path, "bytes", QIODevice::WriteOnly));
    EXPECT_EQ(FileStamp::Of(open.handle()).inode, read.inode);
    EXPECT_NE(FileStamp::Of(path).inode, read.inode);
    EXPECT_FALSE(FileStamp::Of(-1).Known());
}
