#include "platform/emf/EmfDevice.h"
#include "platform/emf/EmfFormat.h"
#include "platform/emf/EmfPlayback.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The drawing both sides paint: lines, text, a filled polygon, an embedded picture.
void PaintSample(QPainter& p)
{
    p.fillRect(QRect(0, 0, 200, 120), Qt::white);
    p.setPen(QPen(Qt::blue, 3));
    p.drawLine(10, 10, 190, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 0));
    p.drawPolygon(QPolygon({QPoint(20, 30), QPoint(80, 30), QPoint(80, 90), QPoint(20, 90)}));
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(QColor(0, 160, 0));
    p.drawImage(QRect(120, 40, 40, 40), picture);
    p.setPen(Qt::black);
    p.setFont(QFont("Liberation Sans", 12));
    p.drawText(QPoint(100, 110), "System1");
}

QByteArray SampleEmf()
{
    EmfDevice emf(QSize(200, 120));
    QPainter p(&emf);
    PaintSample(p);
    p.end();
    return emf.data();
}

} // namespace

TEST(EmfWriter, HeaderDescribesTheFileAndItsFrame)
{
    const QByteArray data = SampleEmf();
    const auto header = ReadEmfHeader(data);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->bytes, quint32(data.size()));
    EXPECT_EQ(header->devicePixels, QSize(kEmfScreenPixelsX, kEmfScreenPixelsY));
    EXPECT_EQ(header->deviceMillimeters, QSize(kEmfScreenMillimetersX, kEmfScreenMillimetersY));
    EXPECT_EQ(EmfFramePixelSize(*header), QSize(200, 120));
    EXPECT_TRUE(QRect(0, 0, 200, 120).contains(header->bounds));
    // The last record is the end of file, of 20 bytes.
    EXPECT_EQ(data.mid(data.size() - 20, 4), QByteArray("\x0e\x00\x00\x00", 4));
}

TEST(EmfWriter, FrameGivesBackThePixelSize)
{
    for (const int pixels : {1, 95, 96, 97, 200, 1919, 4000}) {
        EmfHeader h;
        h.frame = QRect(
            QPoint(0, 0),
            QPoint(EmfFrameUnitsForPixels(pixels, kEmfScreenPixelsX, kEmfScreenMillimetersX),
                   EmfFrameUnitsForPixels(pixels, kEmfScreenPixelsY, kEmfScreenMillimetersY)));
        EXPECT_EQ(EmfFramePixelSize(h), QSize(pixels, pixels)) << pixels;
    }
}

TEST(EmfWriter, IndependentReaderAcceptsEveryRecord)
{
    const QByteArray svg = EmfToSvg(SampleEmf());
    ASSERT_FALSE(svg.isEmpty());
    EXPECT_TRUE(svg.contains("System1"));
    EXPECT_TRUE(svg.contains("<image")) << svg.constData();
}

TEST(EmfWriter, PlaybackShowsTheSamePictureAsDirectPainting)
{
    const QImage played = PlayEmf(SampleEmf(), QSize(200, 120));
    ASSERT_FALSE(played.isNull());
    QImage direct(200, 120, QImage::Format_RGB32);
    {
        QPainter p(&direct);
        PaintSample(p);
    }
    struct Probe
    {
        QPoint at;
        const char* what;
    };
    for (const Probe& probe :
         {Probe{{100, 10}, "line"}, Probe{{50, 60}, "polygon"}, Probe{{140, 60}, "picture"},
          Probe{{10, 60}, "background"}, Probe{{190, 80}, "background"}}) {
        const QColor a = played.pixelColor(probe.at);
        const QColor b = direct.pixelColor(probe.at);
        EXPECT_LE(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                      std::abs(a.blue() - b.blue()),
                  60)
            << probe.what << " " << a.name().toStdString() << " vs " << b.name().toStdString();
    }
    // Some text ink below the baseline's cap height.
    bool ink = false;
    for (int x = 100; x < 170 && !ink; ++x) {
        for (int y = 95; y < 112 && !ink; ++y) {
            ink = qGray(played.pixel(x, y)) < 128;
        }
    }
    EXPECT_TRUE(ink);
}

TEST(EmfWriter, SaveWritesTheBytesAndRefusesABadPath)
{
    EmfDevice emf(QSize(10, 10));
    EXPECT_FALSE(emf.save("/nonexistent/x.emf")); // nothing painted yet
    QPainter p(&emf);
    p.drawLine(0, 0, 9, 9);
    p.end();
    QTemporaryDir dir;
    const QString path = dir.filePath("a.emf");
    ASSERT_TRUE(emf.save(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), emf.data());
    EXPECT_FALSE(emf.save(dir.filePath("missing/a.emf")));
}

TEST(EmfReader, RejectsWhatIsNoMetafile)
{
    for (const QByteArray& bytes : {QByteArray(), QByteArray(200, 'x'), QByteArray("BM....")}) {
        EXPECT_FALSE(ReadEmfHeader(bytes));
        EXPECT_TRUE(PlayEmf(bytes, QSize(10, 10)).isNull());
    }
}

TEST(EmfWriter, PlaybackKeepsClipping)
{
    // A red disc clipped by a rectangle, then by an ellipse, then drawn unclipped.
    EmfDevice emf(QSize(120, 60));
    QPainter p(&emf);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::red);
    p.setClipRect(QRect(10, 10, 20, 20));
    p.drawRect(0, 0, 50, 50);
    QPainterPath oval;
    oval.addEllipse(QRectF(60, 10, 20, 40));
    p.setClipPath(oval);
    p.drawRect(50, 0, 40, 60);
    p.setClipping(false);
    p.setBrush(Qt::blue);
    p.drawRect(100, 10, 10, 10);
    p.end();

    const QImage played = PlayEmf(emf.data(), emf.size());
    ASSERT_FALSE(played.isNull());
    struct Probe
    {
        QPoint at;
        QRgb expected;
    };
    for (const Probe& probe :
         {Probe{{20, 20}, qRgb(255, 0, 0)}, Probe{{40, 40}, qRgb(255, 255, 255)},
          Probe{{5, 5}, qRgb(255, 255, 255)}, Probe{{70, 30}, qRgb(255, 0, 0)},
          Probe{{62, 12}, qRgb(255, 255, 255)}, Probe{{85, 30}, qRgb(255, 255, 255)},
          Probe{{105, 15}, qRgb(0, 0, 255)}}) {
        EXPECT_EQ(QColor(played.pixel(probe.at)), QColor(probe.expected))
            << probe.at.x() << "," << probe.at.y();
    }
}

TEST(EmfWriter, TransformedShapesLandWhereQtPaintsThem)
{
    // Drawing code scales, moves and turns the painter; the metafile holds device pixels.
    const auto paint = [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 128, 0));
        p.save();
        p.translate(20, 10);
        p.scale(2, 2);
        p.drawRect(0, 0, 10, 10); // 20..40 × 10..30
        p.restore();
        p.save();
        p.translate(90, 40);
        p.rotate(45);
        p.drawRect(-15, -15, 30, 30); // a diamond around (90, 40)
        p.restore();
        p.setPen(QPen(QColor(0, 0, 200), 2));
        p.setBrush(Qt::NoBrush);
        p.scale(0.5, 0.5);
        p.drawLine(300, 20, 300, 140); // x = 150, y 10..70, 1 pixel wide after scaling
    };
    EmfDevice emf(QSize(180, 80));
    QPainter p(&emf);
    paint(p);
    p.end();
    const QImage played = PlayEmf(emf.data(), emf.size());
    ASSERT_FALSE(played.isNull());
    struct Probe
    {
        QPoint at;
        bool inked;
    };
    for (const Probe& probe : {Probe{{30, 20}, true}, Probe{{45, 20}, false}, Probe{{90, 40}, true},
                               Probe{{90, 58}, true},  // a corner of the diamond
                               Probe{{76, 27}, false}, // where the unturned square had one
                               Probe{{150, 40}, true}, Probe{{155, 40}, false}}) {
        EXPECT_EQ(played.pixel(probe.at) != qRgb(255, 255, 255), probe.inked)
            << probe.at.x() << "," << probe.at.y();
    }
}

namespace {

// The box of the dark pixels of a picture.
QRect InkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

QImage PaintedDirectly(QSize size, const std::function<void(QPainter&)>& paint)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return image;
}

QImage Played(QSize size, const std::function<void(QPainter&)>& paint)
{
    EmfDevice emf(size);
    QPainter p(&emf);
    paint(p);
    p.end();
    return PlayEmf(emf.data(), size);
}

} // namespace

TEST(EmfWriter, PlaybackTurnsTextAboutItsOrigin)
{
    struct Case
    {
        double angle;
        const char* text;
    };
    for (const Case& c :
         {Case{-90, "Up 12"}, Case{90, "Down"}, Case{30, "Slant"}, Case{0, "Flat"}}) {
        const auto paint = [&](QPainter& p) {
            p.setPen(Qt::black);
            p.setFont(QFont("Liberation Sans", 12));
            p.translate(80, 80);
            p.rotate(c.angle);
            p.drawText(QPoint(0, 0), QString::fromLatin1(c.text));
        };
        const QRect direct = InkBox(PaintedDirectly(QSize(160, 160), paint));
        const QRect played = InkBox(Played(QSize(160, 160), paint));
        ASSERT_FALSE(direct.isEmpty()) << c.text;
        for (const auto& [a, b] : {std::pair{direct.topLeft(), played.topLeft()},
                                   std::pair{direct.bottomRight(), played.bottomRight()}})
            EXPECT_LE((a - b).manhattanLength(), 3)
                << c.text << ": " << a.x() << "," << a.y() << " vs " << b.x() << "," << b.y();
    }
}

TEST(EmfWriter, PlaybackDrawsNoOutlineWhereThePainterHadNoPen)
{
    const auto paint = [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 0, 0));
        p.drawRect(20, 20, 40, 40);                                                  // a rectangle
        p.drawPolygon(QPolygon({QPoint(70, 20), QPoint(110, 20), QPoint(110, 60)})); // a polygon
        p.setPen(QPen(QColor(0, 0, 200), 1));
        p.drawRect(20, 70, 40, 20); // the pen's own outline stays
    };
    const QImage played = Played(QSize(130, 100), paint);
    ASSERT_FALSE(played.isNull());
    const QRgb white = qRgb(255, 255, 255);
    struct Probe
    {
        QPoint at;
        QRgb expected;
        const char* what;
    };
    for (const Probe& probe : {Probe{{40, 40}, qRgb(200, 0, 0), "inside"},
                               Probe{{19, 40}, white, "left of the rectangle"},
                               Probe{{60, 40}, white, "right of the rectangle"},
                               Probe{{40, 60}, white, "below the rectangle"},
                               Probe{{40, 19}, white, "above the rectangle"},
                               Probe{{111, 40}, white, "right of the polygon"},
                               Probe{{100, 19}, white, "above the polygon"}})
        EXPECT_EQ(QColor(played.pixel(probe.at)).name().toStdString(),
                  QColor(probe.expected).name().toStdString())
            << probe.what;
    EXPECT_GT(qBlue(played.pixel(60, 80)), qRed(played.pixel(60, 80))) << "the pen's outline";
}
