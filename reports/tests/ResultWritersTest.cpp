// Every writer of the results (the pages, the pictures, the documents) replaces a link at the
// name it writes rather than following it: whatever the link leads to stays as it was.
#include "core/base/tests/PrintQString.h"
#include "core/image/Dib.h"
#include "core/image/EmfToBmp.h"
#include "core/image/PngFile.h"
#include "core/testing/TempProgramFolder.h"
#include "platform/emf/EmfDevice.h"
#include "platform/office/OfficePackage.h"
#include "reports/HtmlFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Reads the mode with lstat, so a link would report its own mode and not its target's. The mask
// 07777 drops the file type and keeps the permission bits, so a plain file with mode 0100600 gives
// 0600. A failed call gives mode_t(-1), which no masked mode can equal, so a vanished file fails
// the comparison too.
mode_t ModeOf(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777
                                                                    : mode_t(-1);
}

QImage Drawing()
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return picture;
}

QByteArray Metafile()
{
    EmfDevice device(QSize(40, 30));
    QPainter painter(&device);
    painter.fillRect(QRect(0, 0, 40, 30), Qt::red);
    // The painter is still active until end(), so the drawing is finished here before data() is
    // read.
    painter.end();
    return device.data();
}

} // namespace

TEST(ResultWriters, ALinkAtTheNameIsReplacedNeverFollowed)
{
    TempProgramFolder folder;
    ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("style/Html.dat")));
    const QString results = folder.file(QStringLiteral("result"));
    ASSERT_TRUE(QDir().mkpath(results));
    const QString bmp = results + QStringLiteral("/source.bmp");
    // Written before the cases run because the copy case reads it. No case writes the name
    // source.bmp, so it is never swapped for a link.
    ASSERT_TRUE(WriteBitmapFile(bmp, Drawing(), 24));
    struct Case
    {
        const char* what;
        // Each of these becomes a link before the write, but write gets only the first: the
        // drawing case is handed System0.emf and has to arrive at System0.bmp itself.
        QStringList names; // every file it writes
        std::function<bool(const QString& path)> write;
    };
    const Case cases[] = {
        {"a results page",
         {"result.htm"},
         [](const QString& path) {
             CHtmlFile page;
             return page.Open(path, QStringLiteral("Results")) == 1 && page.Close() == 1;
         }},
        {"a picture",
         {"System0.png"},
         [](const QString& path) {
             return WritePngFile(path, Drawing());
         }},
        {"a picture with transparency",
         {"link_central.png"},
         [](const QString& path) {
             return WritePngFile(path, Drawing().convertToFormat(QImage::Format_ARGB32));
         }},
        {"a picture's copy",
         {"System0.png"},
         [&](const QString& path) {
             return CopyPictureAsPng(bmp, path);
         }},
        {"a bitmap",
         {"System0.bmp"},
         [](const QString& path) {
             return WriteBitmapFile(path, Drawing(), 24);
         }},
        {"a metafile",
         {"System0.emf"},
         [](const QString& path) {
             return SaveEmfFile(Metafile(), path);
         }},
        {"a drawing and its bitmap",
         {"System0.emf", "System0.bmp"},
         [](const QString& path) {
             return WriteDrawingWithBmp(
                 QSize(40, 30), [](QPainter& painter) { painter.fillRect(0, 0, 40, 30, Qt::red); },
                 path);
         }},
        {"a document",
         {"Quotation.xlsx"},
         [](const QString& path) {
             OfficePackage package;
             package.setPart(QStringLiteral("[Content_Types].xml"), "<Types/>");
             QString error;
             return package.save(path, &error);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so a stray file found in it at the end comes from this
        // case's writer.
        QTemporaryDir mine;
        const QString thesis = mine.filePath(QStringLiteral("thesis.txt"));
        QFile file(thesis);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("thesis") == 6);
        file.close();
        // Set explicitly so that the mode checked below is 0600 whatever the umask.
        ASSERT_TRUE(QFile::setPermissions(thesis, QFile::ReadOwner | QFile::WriteOwner));
        for (const QString& name : c.names) {
            // QFile::link fails on a name already taken, and cases share names: System0.png is
            // still there from the case before. The result is ignored since the first use of a
            // name finds nothing to remove.
            QFile::remove(results + u'/' + name);
            ASSERT_TRUE(QFile::link(thesis, results + u'/' + name));
        }
        EXPECT_TRUE(c.write(results + u'/' + c.names.front()));
        for (const QString& name : c.names) {
            const QFileInfo written(results + u'/' + name);
            // This has to be asked separately: isFile() and size() follow a link, so both would
            // pass on the six bytes of the thesis.
            EXPECT_FALSE(written.isSymLink()) << name.toStdString();
            EXPECT_TRUE(written.isFile()) << name.toStdString();
            EXPECT_GT(written.size(), 0) << name.toStdString();
        }
        QFile read(thesis);
        ASSERT_TRUE(read.open(QIODevice::ReadOnly));
        EXPECT_EQ(read.readAll(), "thesis");
        EXPECT_EQ(ModeOf(thesis), 0600u);
        // Hidden and system entries are listed as well, so a temporary file left beside the link's
        // target would show up.
        EXPECT_EQ(
            QDir(mine.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"thesis.txt"});
    }
}
