#include "reports/ReportPictures.h"

#include "core/base/ResultsFolder.h"
#include "core/image/CopiesAhead.h"
#include "core/image/EmfToBmp.h"
#include "core/testing/TempProgramFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

ino_t Inode(const QString& path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

bool Paint(const QString& path, Qt::GlobalColor colour, int shiftSeconds = 0)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(colour);
    if (!picture.save(path, "BMP"))
        return false;
    // Later than anything written before it, as a drawing written again is.
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(60 + shiftSeconds),
                            QFileDevice::FileModificationTime);
}

// The level field of the zlib header (RFC 1950) that starts a PNG file's image data.
int DeflateLevelField(const QString& png)
{
    QFile file(png);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const qsizetype data = bytes.indexOf("IDAT");
    return data < 0 || data + 5 >= bytes.size() ? -1 : quint8(bytes[data + 5]) >> 6;
}

// A report written again shows each picture as it is now, and copies only those that changed.
TEST(ReportPictures, ACopyFollowsItsPictureAndIsMadeAgainOnlyWhenItChanged)
{
    const TempProgramFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("result/image"))));
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("bmp"))));
    // Drawn into the window's pictures' folder, as the calculation draws.
    const QString drawing = ResultImagePath(QStringLiteral("System0.bmp"));
    const QString other = folder.file(QStringLiteral("bmp/System0.bmp"));
    const QString copy = folder.file(QStringLiteral("result/image/System0.png"));
    struct Case
    {
        const char* what;
        std::function<bool()> before;
        QString source;
        QRgb shown;
        bool madeAgain;
    };
    const Case cases[] = {
        {"first report", [&] { return Paint(drawing, Qt::red); }, drawing, qRgb(255, 0, 0), true},
        {"nothing changed", [] { return true; }, drawing, qRgb(255, 0, 0), false},
        {"drawing changed", [&] { return Paint(drawing, Qt::blue, 10); }, drawing, qRgb(0, 0, 255),
         true},
        {"copy removed", [&] { return QFile::remove(copy); }, drawing, qRgb(0, 0, 255), true},
        {"copy replaced",
         [&] {
             QImage green(40, 30, QImage::Format_RGB32);
             green.fill(Qt::green);
             // Its own time, as another program's later write has: a file written within the
             // same clock tick as the copy, and as long, would look like the copy itself.
             QFile file(copy);
             return green.save(copy, "PNG") && file.open(QIODevice::ReadWrite) &&
                    file.setFileTime(QDateTime::currentDateTime().addSecs(30),
                                     QFileDevice::FileModificationTime);
         },
         drawing, qRgb(0, 0, 255), true},
        {"another picture of that name", [&] { return Paint(other, Qt::yellow); }, other,
         qRgb(255, 255, 0), true},
        {"back to the drawing", [] { return true; }, drawing, qRgb(0, 0, 255), true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.before()) << c.what;
        const ino_t was = Inode(copy);
        EXPECT_EQ(PublishPicture(c.source, QStringLiteral("System0")),
                  QStringLiteral("image/System0.png"))
            << c.what;
        EXPECT_EQ(QImage(copy).pixel(20, 15), c.shown) << c.what;
        EXPECT_EQ(Inode(copy) != was, c.madeAgain) << c.what;
    }
    // A picture that cannot be read gives no copy.
    ASSERT_TRUE(QFile::remove(drawing));
    EXPECT_EQ(PublishPicture(drawing, QStringLiteral("System0")), QString());
    EXPECT_EQ(PublishPicture(other, QString()), QString());
}

// Pictures copied ahead, several at once: each copy shows its own picture, PublishPicture then
// finds it made, a copy still current is not made again, and a picture that cannot be read
// gets none.
TEST(ReportPictures, CopiesMadeAheadAreTheOnesTheReportLinks)
{
    const TempProgramFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("result/image"))));
    const Qt::GlobalColor colours[] = {Qt::red,     Qt::green, Qt::blue,    Qt::yellow,   Qt::cyan,
                                       Qt::magenta, Qt::gray,  Qt::darkRed, Qt::darkGreen};
    QList<PictureCopy> pictures;
    for (int i = 0; i < int(std::size(colours)); ++i) {
        const QString name = QStringLiteral("System%1").arg(i);
        const QString bitmap = ResultImagePath(name + ".bmp");
        ASSERT_TRUE(Paint(bitmap, colours[i]));
        pictures.append({bitmap, name});
    }
    const QString copy0 = folder.file(QStringLiteral("result/image/System0.png"));
    ASSERT_EQ(PublishPicture(pictures[0].path, pictures[0].name),
              QStringLiteral("image/System0.png"));
    const ino_t first = Inode(copy0);
    pictures.append({ResultImagePath(QStringLiteral("missing.bmp")), QStringLiteral("missing")});

    PublishPictures(pictures);
    EXPECT_EQ(Inode(copy0), first) << "a current copy is kept";
    for (int i = 0; i < int(std::size(colours)); ++i) {
        const QString copy = folder.file(QStringLiteral("result/image/System%1.png").arg(i));
        EXPECT_EQ(QImage(copy).pixel(20, 15), QColor(colours[i]).rgb()) << i;
        EXPECT_EQ(DeflateLevelField(copy), 0) << i << ": packed at the fastest level";
        const ino_t made = Inode(copy);
        EXPECT_EQ(PublishPicture(pictures[i].path, pictures[i].name),
                  QStringLiteral("image/System%1.png").arg(i));
        EXPECT_EQ(Inode(copy), made) << i << ": found made, not made again";
    }
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("result/image/missing.png"))));
    EXPECT_EQ(PublishPicture(pictures.last().path, pictures.last().name), QString());
}

// A drawing copied ahead when it was written is linked from that copy; painted again since,
// its copy is made again from it.
TEST(ReportPictures, ADrawingCopiedAheadIsLinkedWithoutBeingCopiedAgain)
{
    const TempProgramFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("result/image"))));
    const QString drawing = ResultImagePath(QStringLiteral("System0.bmp"));
    const QString copy = folder.file(QStringLiteral("result/image/System0.png"));
    const auto paint = [](QPainter& painter) {
        painter.fillRect(0, 0, 400, 400, Qt::red);
    };
    {
        const CopyTwinsAhead ahead;
        ASSERT_TRUE(WriteDrawingWithBmp(QSize(40, 30), paint,
                                        ResultImagePath(QStringLiteral("System0.emf"))));
    }
    WaitForPictureCopies();
    const ino_t ahead = Inode(copy);
    ASSERT_NE(ahead, ino_t(0));
    PublishPictures({{drawing, QStringLiteral("System0")}});
    EXPECT_EQ(Inode(copy), ahead);
    EXPECT_EQ(PublishPicture(drawing, QStringLiteral("System0")),
              QStringLiteral("image/System0.png"));
    EXPECT_EQ(Inode(copy), ahead);
    EXPECT_EQ(QImage(copy).pixel(20, 15), qRgb(255, 0, 0));

    ASSERT_TRUE(Paint(drawing, Qt::blue));
    PublishPictures({{drawing, QStringLiteral("System0")}});
    EXPECT_NE(Inode(copy), ahead);
    EXPECT_EQ(QImage(copy).pixel(20, 15), qRgb(0, 0, 255));
}

} // namespace
