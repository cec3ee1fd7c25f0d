#include "diagrams/framework/DiagramPicture.h"

#include "core/image/EmfToBmp.h"
#include "diagrams/framework/Container.h"
#include "diagrams/framework/DiagramLine.h"
#include "diagrams/framework/PipeLineSegment.h"
#include "diagrams/framework/tests/PixelProbe.h"
#include "platform/emf/EmfFormat.h"
#include "platform/emf/EmfPlayback.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A diagram of a box, a line and a blue polyline, the box selected.
struct Drawing
{
    CContainer c;
    Drawing()
    {
        auto box = std::make_unique<CEntity>();
        box->SetRect(20, 20, 120, 80);
        c.Add(std::move(box))->Select(true);
        auto line = std::make_unique<CDiagramLine>();
        line->SetRect(DiagramRect{150, 20, 250, 120});
        c.Add(std::move(line));
        auto pipe = std::make_unique<CPipeLineSegment>();
        pipe->SetPoints({{20, 150}, {200, 150}, {200, 180}});
        pipe->SetColorState(1);
        pipe->SetRect(DiagramRect{0, 0, 200, 180});
        c.Add(std::move(pipe));
    }
};

} // namespace

TEST(DiagramPicture, FrameReachesPastTheLastEntity)
{
    struct Case
    {
        double right, bottom; // of the one entity; < 0: none
        DiagramRect frame;
        QSize pixels;
    };
    const Case cases[] = {
        {200, 100, {0, 0, 11550, 3570}, {436, 134}},
        {-1, -1, {0, 0, 4550, 70}, {171, 2}},
        {200.9, 100.99, {0, 0, 11581, 3604}, {437, 136}}, // products cut toward zero
    };
    for (const Case& k : cases) {
        CContainer c;
        if (k.right >= 0) {
            auto e = std::make_unique<CEntity>();
            e->SetRect(10, 10, k.right, k.bottom);
            c.Add(std::move(e));
        }
        EXPECT_EQ(DiagramPictureFrame(c), k.frame) << k.right;
        EXPECT_EQ(DiagramPicturePixels(k.frame), k.pixels) << k.right;
    }
}

// The metafile reads back without error, and its bitmap twin shows what painting the diagram
// directly shows.
TEST(DiagramPicture, MetafileAndBitmapTwinMatchTheDiagram)
{
    Drawing d;
    QTemporaryDir dir;
    const QString emf = dir.filePath("System1.emf");
    ASSERT_TRUE(WriteDiagramEmf(d.c, emf));

    QFile file(emf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto header = ReadEmfHeader(bytes);
    ASSERT_TRUE(header);
    const QSize size = DiagramPicturePixels(DiagramPictureFrame(d.c));
    EXPECT_EQ(EmfFramePixelSize(*header), size);
    EXPECT_FALSE(EmfToSvg(bytes).isEmpty());

    ASSERT_TRUE(ConvertEmfFileToBmp(emf));
    const QImage twin(dir.filePath("System1.bmp"));
    ASSERT_EQ(twin.size(), size);
    const QImage direct = PaintedDiagram(d.c, size);
    // A drawn pixel must find its ink within one pixel, a blank one must stay blank.
    const QPoint ink[] = {
        {70, 20},   // the box's top edge
        {119, 50},  // its right edge, one short of 120
        {200, 70},  // on the line
        {100, 150}, // on the blue polyline
        {200, 170}, // its last segment
        {20, 20},   // a corner
    };
    for (const QPoint at : ink) {
        EXPECT_NE(direct.pixelColor(at), QColor(Qt::white)) << at.x() << "," << at.y();
        EXPECT_LE(NearestColourDistance(twin, at, direct.pixelColor(at)), 400)
            << at.x() << "," << at.y();
    }
    const QPoint blank[] = {
        {70, 50},  // inside the box
        {17, 50},  // where the left-middle marker would be: no selection in a picture
        {23, 23},  // inside the corner marker
        {300, 30}, // paper
        {230, 50}, // beside the line
    };
    for (const QPoint at : blank) {
        EXPECT_EQ(direct.pixelColor(at), QColor(Qt::white)) << at.x() << "," << at.y();
        EXPECT_LE(ColourDistance(twin.pixelColor(at), Qt::white), 30) << at.x() << "," << at.y();
    }
    EXPECT_EQ(direct.pixelColor(100, 150), QColor(0, 90, 245));
    EXPECT_TRUE(d.c.GetAt(0)->IsSelected()); // the picture leaves the selection alone
}

TEST(DiagramPicture, AFileThatCannotBeWrittenIsReported)
{
    Drawing d;
    QTemporaryDir dir;
    EXPECT_FALSE(WriteDiagramEmf(d.c, QString()));
    EXPECT_FALSE(WriteDiagramEmf(d.c, dir.filePath("missing/folder/System1.emf")));
}
