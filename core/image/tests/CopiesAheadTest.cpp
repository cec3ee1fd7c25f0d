/*
 * Checks the PNG copies made ahead of need from two sides: when a drawing gets one, and how long
 * the copy may stand for its picture. Files are made in a temporary folder, the copy's work is
 * waited for, and then the file and the answer of PictureCopyMadeAhead are compared with what the
 * case expects. File times are set by hand, so no test has to sleep until a change shows.
 */
#include "core/image/CopiesAhead.h"

#include "core/image/Dib.h"
#include "core/image/EmfToBmp.h"
#include "core/image/PngFile.h"
#include "core/image/TwinsAhead.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

void PaintDrawing(QPainter& p)
{
    p.setPen(QPen(QColor(0, 0, 200), 4));
    p.drawLine(10, 20, 150, 20);
    p.setPen(Qt::black);
    p.setFont(QFont("Liberation Sans", 10));
    p.drawText(QPoint(100, 80), "R-410A");
}

// A file that cannot be opened reads as empty.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file must be open for its time to be set; opening it for reading and writing keeps its
// contents. The seconds count from now, so a positive number puts the file in the future.
bool Touch(const QString& path, int seconds)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(seconds),
                            QFileDevice::FileModificationTime);
}

// A plain picture file of one colour, later than anything written before it.
bool Paint(const QString& path, Qt::GlobalColor colour, int seconds)
{
    QImage picture(160, 100, QImage::Format_RGB32);
    picture.fill(colour);
    return WriteBitmapFile(path, picture, 24) && Touch(path, seconds);
}

} // namespace

// A drawing written while copies are ahead gets its copy beside its twin, the very bytes the
// report's own copy of the twin has, whether the twin was written at once or ahead (its copy
// then made from the picture in memory); one written at another time gets none.
TEST(CopiesAhead, ADrawingWrittenWhileCopiesAreAheadHasItsCopyMade)
{
    for (const bool twinsAhead : {false, true}) {
        for (const bool ahead : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "copies ahead " << ahead << ", twins ahead " << twinsAhead);
            QTemporaryDir dir;
            const QString bmp = dir.filePath("System1.bmp");
            const QString png = dir.filePath("System1.png");
            {
                // The scopes are optional so that one body serves all four combinations. The
                // twins' scope is declared second and therefore ends first: its destructor waits
                // for the twins while the copies' scope is still open.
                std::optional<CopyTwinsAhead> scope;
                if (ahead)
                    scope.emplace();
                std::optional<TwinsWrittenAhead> twins;
                if (twinsAhead)
                    twins.emplace();
                ASSERT_TRUE(WriteDrawingWithBmp(QSize(160, 100), PaintDrawing,
                                                dir.filePath("System1.emf")));
                // Finish answers the metafiles whose twin could not be written, so an empty list
                // means that the twin is on disk.
                if (twins) {
                    EXPECT_EQ(twins->Finish(), QStringList{});
                }
            }
            WaitForPictureCopies();
            EXPECT_EQ(QFile::exists(png), ahead);
            EXPECT_EQ(PictureCopyMadeAhead(bmp, png), ahead);
            // The reference copy is made from the twin's file under another name, so it cannot
            // overwrite the copy being checked.
            const QString own = dir.filePath("own.png");
            ASSERT_TRUE(CopyPictureAsPng(bmp, own));
            if (ahead) {
                EXPECT_EQ(ReadAll(png), ReadAll(own));
            }
        }
    }
    EXPECT_FALSE(CopyTwinsAhead::Active());
}

// A copy made ahead stands for its picture only while neither has changed since.
TEST(CopiesAhead, ACopyStandsOnlyWhileItAndItsPictureAreAsMade)
{
    struct Case
    {
        const char* what;
        std::function<bool(const QString& picture, const QString& copy)> after;
        bool stands;
    };
    const Case cases[] = {
        {"nothing changed", [](const QString&, const QString&) { return true; }, true},
        {"picture painted again",
         [](const QString& picture, const QString&) { return Paint(picture, Qt::blue, 30); },
         false},
        {"picture touched",
         [](const QString& picture, const QString&) { return Touch(picture, 30); }, false},
        {"picture removed",
         [](const QString& picture, const QString&) { return QFile::remove(picture); }, false},
        {"copy replaced",
         [](const QString&, const QString& copy) {
             QImage green(160, 100, QImage::Format_RGB32);
             green.fill(Qt::green);
             return green.save(copy, "PNG") && Touch(copy, 30);
         },
         false},
        {"copy removed", [](const QString&, const QString& copy) { return QFile::remove(copy); },
         false},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString picture = dir.filePath("System1.bmp");
        const QString copy = dir.filePath("System1.png");
        // The picture is dated 10 seconds ahead and a later change 30, so the two times lie about
        // 20 seconds apart, however coarsely the file system keeps them.
        ASSERT_TRUE(Paint(picture, Qt::red, 10)) << c.what;
        StartPictureCopy(picture, copy);
        WaitForPictureCopies();
        // Red shows that the copy was made from the picture as it was before the case changes
        // anything.
        EXPECT_EQ(QImage(copy).pixel(5, 5), qRgb(255, 0, 0)) << c.what;
        ASSERT_TRUE(c.after(picture, copy)) << c.what;
        EXPECT_EQ(PictureCopyMadeAhead(picture, copy), c.stands) << c.what;
        // A copy is tied to the picture it was made from: asked about another path, here a file
        // that does not exist, it does not stand.
        EXPECT_FALSE(PictureCopyMadeAhead(dir.filePath("other.bmp"), copy)) << c.what;
    }
    // A picture that cannot be read leaves no copy to stand for it.
    QTemporaryDir dir;
    const QString broken = dir.filePath("broken.bmp");
    QFile file(broken);
    // The 16 bytes begin with BM as a bitmap does but are shorter than a bitmap's 54 bytes of
    // headers, so there is a file to open but no picture in it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("BM not a picture") > 0);
    // Closing flushes QFile's buffer, so the bytes are in the file before it is read by its path.
    file.close();
    StartPictureCopy(broken, dir.filePath("broken.png"));
    EXPECT_FALSE(PictureCopyMadeAhead(broken, dir.filePath("broken.png")));
    EXPECT_FALSE(QFile::exists(dir.filePath("broken.png")));
}
