/*
 * Checks drawings kept as a metafile with a bitmap twin, whether the twin is played from a
 * metafile on disk or painted directly by WriteDrawingWithBmp. One PaintDrawing feeds the
 * metafile, the twin and the reference picture, so a difference between them comes from the
 * writing and not from the drawing. The counters of canvases and forced files run on through the
 * whole process, so tests compare them with their value beforehand. FillWhite and PrintPlacement
 * are checked without any files.
 */
#include "core/image/EmfToBmp.h"

#include "core/image/Dib.h"
#include "core/image/PngFile.h"
#include "core/image/PrintPlacement.h"
#include "core/image/TwinsAhead.h"
#include "platform/emf/EmfDevice.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

void PaintDrawing(QPainter& p)
{
    p.setPen(QPen(QColor(0, 0, 200), 4));
    p.drawLine(10, 20, 150, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 120, 0));
    p.drawPolygon(QPolygon({QPoint(30, 40), QPoint(90, 40), QPoint(60, 90)}));
    p.setPen(Qt::black);
    p.setFont(QFont("Liberation Sans", 10));
    p.drawText(QPoint(100, 80), "R-410A");
}

bool WriteEmf(const QString& path, QSize size)
{
    EmfDevice emf(size);
    QPainter p(&emf);
    PaintDrawing(p);
    // The painter would otherwise stay active on the device until the function returns, which is
    // after the save.
    p.end();
    return emf.save(path);
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(EmfToBmp, BitmapTwinShowsTheDrawing)
{
    QTemporaryDir dir;
    const QString emf = dir.filePath("System1.emf");
    ASSERT_TRUE(WriteEmf(emf, QSize(160, 100)));
    ASSERT_TRUE(ConvertEmfFileToBmp(emf));
    const QString bmp = dir.filePath("System1.bmp");
    EXPECT_EQ(GetBitmapFileSize(bmp), QSize(160, 100));
    EXPECT_EQ(qFromLittleEndian<quint16>(ReadAll(bmp).constData() + 28), 24); // fixed depth

    const QImage twin(bmp);
    QImage direct(160, 100, QImage::Format_RGB32);
    direct.fill(Qt::white);
    {
        QPainter p(&direct);
        PaintDrawing(p);
    }
    // The points lie on the line, inside the triangle and on blank paper at two corners, away from
    // edges where playing a metafile and painting directly may differ. The tolerance of 60 is for
    // the three channels together.
    for (const QPoint at : {QPoint(80, 20), QPoint(60, 55), QPoint(5, 5), QPoint(150, 95)}) {
        const QColor a = twin.pixelColor(at);
        const QColor b = direct.pixelColor(at);
        EXPECT_LE(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                      std::abs(a.blue() - b.blue()),
                  60)
            << at.x() << "," << at.y();
    }
}

TEST(EmfToBmp, BitmapPathReplacesOnlyTheFinalEmfExtension)
{
    struct Case
    {
        const char* emf;
        const char* bmp; // nullptr: nothing may be written
    };
    // Only an ending counts, in either case of letters: a folder called old.emf keeps its name,
    // and of two extensions the last is replaced. A name that does not end so is refused, since
    // its twin would have no path of its own.
    const Case cases[] = {
        {"S1.emf", "S1.bmp"},
        {"S1_Electric.EMF", "S1_Electric.bmp"},
        {"old.emf/S1.emf", "old.emf/S1.bmp"},
        {"a.emf.emf", "a.emf.bmp"},
        {"S1", nullptr},
        {"S1.emf.txt", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emf);
        QTemporaryDir dir;
        const QString emf = dir.filePath(c.emf);
        // The case with a folder in its name needs that folder before the metafile can be written.
        QDir().mkpath(QFileInfo(emf).path());
        ASSERT_TRUE(WriteEmf(emf, QSize(40, 30)));
        const QByteArray before = ReadAll(emf);
        EXPECT_EQ(ConvertEmfFileToBmp(emf), c.bmp != nullptr);
        EXPECT_EQ(ReadAll(emf), before); // the metafile is never overwritten
        if (c.bmp) {
            EXPECT_EQ(GetBitmapFileSize(dir.filePath(c.bmp)), QSize(40, 30));
        }
    }
}

TEST(EmfToBmp, SizeComesFromTheFrameOnly)
{
    QTemporaryDir dir;
    const QString emf = dir.filePath("frame.emf");
    ASSERT_TRUE(WriteEmf(emf, QSize(50, 50)));
    QByteArray data = ReadAll(emf);
    // Frame 100 mm × 50 mm; bounds that disagree.
    const qint32 bounds[] = {3, 4, 20, 25};
    const qint32 frame[] = {0, 0, 10000, 5000};
    // In a metafile's header the bounds are four 32-bit numbers from byte 8 and the frame four
    // from byte 24, in hundredths of a millimetre. Both are overwritten in place, and the rest of
    // the file stays as it was.
    for (int i = 0; i < 4; ++i) {
        qToLittleEndian<qint32>(bounds[i], data.data() + 8 + 4 * i);
        qToLittleEndian<qint32>(frame[i], data.data() + 24 + 4 * i);
    }
    QFile f(emf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    // Closing puts the changed bytes in the file before the renderer opens it by its path.
    f.close();
    const QString bmp = dir.filePath("frame.bmp");
    ASSERT_EQ(RenderEmfToBmp(emf, bmp), 1);
    // trunc(10000 × 1920 / 50800) and trunc(5000 × 1440 / 38100) at 96 pixels per inch
    EXPECT_EQ(GetBitmapFileSize(bmp), QSize(377, 188));
}

TEST(EmfToBmp, FailuresLeaveNoBitmap)
{
    QTemporaryDir dir;
    const QString notEmf = dir.filePath("text.emf");
    QFile f(notEmf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a metafile");
    f.close();
    // A file that is no metafile and one that is missing both answer 0.
    EXPECT_EQ(RenderEmfToBmp(notEmf, dir.filePath("text.bmp")), 0);
    EXPECT_EQ(RenderEmfToBmp(dir.filePath("missing.emf"), dir.filePath("missing.bmp")), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath("text.bmp")));
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.bmp")));

    // A bitmap that cannot be written is a failure, not a success.
    const QString emf = dir.filePath("ok.emf");
    ASSERT_TRUE(WriteEmf(emf, QSize(20, 20)));
    // A folder that cannot exist: its name is taken by a file.
    EXPECT_FALSE(ConvertEmfToBmp(emf, dir.filePath("ok.emf/inside.bmp")));
}

TEST(EmfToBmp, FillWhitePaintsTheClipOrTheDevice)
{
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        // The clip covers pixels 2 to 4 both ways, so (3, 3) lies inside and (6, 6) outside.
        p.setClipRect(QRect(2, 2, 3, 3));
        FillWhite(p);
    }
    EXPECT_EQ(img.pixel(3, 3), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(6, 6), qRgb(0, 0, 0));
    {
        QPainter p(&img);
        // This painter has no clip, so white must reach the last pixel, (9, 9).
        FillWhite(p);
    }
    EXPECT_EQ(img.pixel(9, 9), qRgb(255, 255, 255));
}

TEST(PrintPlacement, EnlargesSmallBitmapsAndStretchesLargeOnes)
{
    struct Case
    {
        QSize page, bitmap;
        QRect expected;
    };
    // 40 × 30 enlarges to 800 × 600, below the page both ways. 400 × 300 would be 8000 wide, so it
    // is stretched: 300 × 4800 / 400 = 3600. For 1000 × 333 the height is 1598.4, cut to 1598. A
    // width of 0 gives the empty rectangle before anything is divided by it.
    const Case cases[] = {
        {{4800, 6600}, {40, 30}, {0, 0, 800, 600}},
        {{4800, 6600}, {400, 300}, {0, 0, 4800, 3600}},
        {{4800, 6600}, {240, 30}, {0, 0, 4800, 600}}, // 20 × 240 is not below 4800
        {{4800, 6600}, {7, 3}, {0, 0, 140, 60}},
        {{4800, 6600}, {1000, 333}, {0, 0, 4800, 1598}}, // integer height
        {{4800, 6600}, {0, 30}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintPlacement(c.page, c.bitmap), c.expected)
            << c.bitmap.width() << "x" << c.bitmap.height();
    }
}

TEST(EmfToBmp, ADrawingWrittenAgainPaintsOnlyWhatChanged)
{
    EmfDevice device(QSize(160, 100));
    {
        QPainter p(&device);
        PaintDrawing(p);
    }
    const QByteArray drawing = device.data();
    // One bit of the last byte is flipped. The length stays the same, so only a comparison of the
    // contents can tell the two metafiles apart.
    const QByteArray other = drawing.left(drawing.size() - 1) + char(drawing.back() ^ 1);
    ASSERT_FALSE(drawing.isEmpty());
    // What is on disk before the drawing is written again, and whether its twin is played anew.
    // The files are not forced to disk, so after a power cut a twin may be short or empty.
    const qint64 whole = BitmapFileSize(QSize(160, 100), 24);
    struct Case
    {
        const char* what;
        const QByteArray* onDisk; // nullptr: no metafile yet
        qint64 twinBytes;         // -1: no twin
        bool twinOlder;           // the twin was made before the metafile (a play that failed)
        bool played;
    };
    // A twin is kept only when the metafile on disk equals the new one, the twin is not older than
    // it, and its size is exactly right: 54 bytes of headers and 100 rows of 160 × 3 = 480 bytes,
    // 48054 in all. Each later case breaks one of these conditions.
    const Case cases[] = {
        {"first time", nullptr, -1, false, true},
        {"same drawing", &drawing, whole, false, false},
        {"changed drawing", &other, whole, false, true},
        {"same drawing, twin gone", &drawing, -1, false, true},
        {"same drawing, twin older", &drawing, whole, true, true},
        {"same drawing, twin cut short", &drawing, whole - 1, false, true},
        {"same drawing, twin empty", &drawing, 0, false, true},
        {"same drawing, twin too long", &drawing, whole + 1, false, true},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString emf = dir.filePath("System1.emf");
        const QString bmp = dir.filePath("System1.bmp");
        // The old twin is filled with x and is no bitmap, so finding its bytes unchanged proves
        // that the twin was not written again. With no twin the array is empty, which differs from
        // any bitmap written.
        const QByteArray stale(c.twinBytes < 0 ? 0 : c.twinBytes, 'x');
        // The file closes when the lambda returns, so its last write comes before its time is read
        // or set.
        const auto put = [](const QString& path, const QByteArray& bytes) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
        if (c.onDisk) {
            ASSERT_TRUE(put(emf, *c.onDisk));
        }
        if (c.twinBytes >= 0) {
            ASSERT_TRUE(put(bmp, stale));
            QFile twin(bmp);
            ASSERT_TRUE(twin.open(QIODevice::ReadWrite));
            // The twin is dated from the metafile's own time, 5 seconds to either side, so the
            // order of the two does not depend on how fast the test runs.
            const QDateTime made =
                c.onDisk ? QFileInfo(emf).lastModified() : QDateTime::currentDateTime();
            ASSERT_TRUE(twin.setFileTime(made.addSecs(c.twinOlder ? -5 : 5),
                                         QFileDevice::FileModificationTime));
        }
        ASSERT_TRUE(WriteDrawingWithBmp(QSize(160, 100), PaintDrawing, emf)) << c.what;
        EXPECT_EQ(ReadAll(emf), drawing) << c.what;
        EXPECT_EQ(ReadAll(bmp) != stale, c.played) << c.what;
        if (c.played) {
            EXPECT_EQ(GetBitmapFileSize(bmp), QSize(160, 100)) << c.what;
            EXPECT_EQ(QFileInfo(bmp).size(), whole) << c.what;
        }
    }
    QTemporaryDir dir;
    // A name without the metafile's extension is refused before anything is written: the folder
    // stays empty, without even the metafile.
    EXPECT_FALSE(WriteDrawingWithBmp(QSize(160, 100), PaintDrawing, dir.filePath("System1.wmf")));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// The twin is the painting itself, pixel for pixel, at the metafile's frame size; the
// metafile is the one the painting makes.
TEST(EmfToBmp, ADrawingsTwinIsItsPainting)
{
    QTemporaryDir dir;
    const QString emf = dir.filePath("System1.emf");
    // The widths cover rows with and without padding: 160 pixels fill 480 bytes exactly, while 377
    // take 1131 padded to 1132, and a single pixel takes 3 padded to 4.
    for (const QSize size : {QSize(160, 100), QSize(377, 188), QSize(1, 1), QSize(1501, 900)}) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(WriteDrawingWithBmp(size, PaintDrawing, emf));
        EmfDevice device(size);
        {
            QPainter p(&device);
            PaintDrawing(p);
        }
        EXPECT_EQ(ReadAll(emf), device.data());
        // QImage counts pictures of different formats as unequal, so the twin read from disk is
        // brought to the format of the reference.
        const QImage twin =
            QImage(dir.filePath("System1.bmp")).convertToFormat(QImage::Format_RGB32);
        QImage painted(size, QImage::Format_RGB32);
        painted.fill(Qt::white);
        {
            QPainter p(&painted);
            // Twins are painted with antialiasing; without it here the slanted edges of the
            // triangle would not match pixel for pixel.
            p.setRenderHint(QPainter::Antialiasing);
            PaintDrawing(p);
        }
        EXPECT_EQ(twin, painted);
        EXPECT_EQ(QFileInfo(dir.filePath("System1.bmp")).size(), BitmapFileSize(size, 24));
        EXPECT_EQ(qFromLittleEndian<quint16>(ReadAll(dir.filePath("System1.bmp")).constData() + 28),
                  24);
    }
}

// Drawing after drawing is painted on the same memory, taken anew only for a larger picture.
TEST(EmfToBmp, TwinsAreDrawnOnMemoryKeptFromTheLastOne)
{
    QTemporaryDir dir;
    const QString emf = dir.filePath("System1.emf");
    // Tests run earlier in the same process may have taken canvases already, so only the increase
    // counts.
    const int before = TwinCanvasesTaken();
    // Larger than any drawing of the other tests, then smaller ones and one as large again.
    for (const QSize size : {QSize(3000, 2000), QSize(160, 100), QSize(2000, 3000), QSize(377, 188),
                             QSize(3000, 2000)}) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(WriteDrawingWithBmp(size, PaintDrawing, emf));
        EXPECT_EQ(GetBitmapFileSize(dir.filePath("System1.bmp")), size);
    }
    // One more means that only the first picture took memory; each later one found it given back.
    EXPECT_EQ(TwinCanvasesTaken(), before + 1);
}

// A drawing's files and the report's copies of them are made again whenever found missing or
// short: none is forced to disk, which would cost more than writing it.
TEST(EmfToBmp, ADrawingsFilesAreNotForcedToDisk)
{
    QTemporaryDir dir;
    const int forced = FilesForcedToDisk();
    ASSERT_TRUE(WriteDrawingWithBmp(QSize(160, 100), PaintDrawing, dir.filePath("System1.emf")));
    ASSERT_TRUE(CopyPictureAsPng(dir.filePath("System1.bmp"), dir.filePath("System1.png")));
    EXPECT_EQ(FilesForcedToDisk(), forced);
    EXPECT_EQ(QImage(dir.filePath("System1.png")).size(), QSize(160, 100));
    // Hidden files are listed too, so a temporary file left over from replacing one of the three
    // would show here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"System1.bmp", "System1.emf", "System1.png"}));
}
