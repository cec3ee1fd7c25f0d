#include "core/testing/TempProgramFolder.h"
#include "diagrams/wiring/ElectricInEntity.h"
#include "diagrams/wiring/ElectricLineEntity.h"
#include "diagrams/wiring/ElectricOutEntity.h"
#include "diagrams/wiring/WiringLayout.h"
#include "diagrams/wiring/WiringPaint.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QColor kRed(255, 0, 0);

// A picture file of that size in the test's program folder.
QString Picture(const TempProgramFolder& folder, const char* name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 0));
    const QString path = folder.file(QString::fromLatin1(name));
    image.save(path, "BMP");
    return path;
}

// The entities painted on white at a zoom, without markers unless selected.
QImage Paint(const QList<CEntity*>& entities, double zoom, QSize size = {900, 700})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (CEntity* e : entities)
        e->DrawObject(painter, zoom);
    return image;
}

// Whether a pixel within one of the point has the colour.
bool InkNear(const QImage& image, QPoint at, const QColor& colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.pixelColor(at + QPoint(dx, dy)) == colour)
                return true;
    return false;
}

QPoint Scaled(QPoint p, double zoom)
{
    return QPoint(int(p.x() * zoom + 0.5), int(p.y() * zoom + 0.5));
}

} // namespace

TEST(WiringEntities, AnIndoorUnitStandsOnItsAnchorWithItsJunctionAboveIt)
{
    struct Case
    {
        QPoint at;
        QRect rect;
        QPoint junction;
        QPoint control;
        QRect controller;
    };
    const Case cases[] = {
        {{100, 420}, Edges(100, 320, 230, 520), {165, 288}, {202, 340}, Edges(179, 425, 225, 461)},
        {{500, 670}, Edges(500, 570, 630, 770), {565, 538}, {602, 590}, Edges(579, 675, 625, 711)},
        {{0, 0}, Edges(0, -100, 130, 100), {65, -132}, {102, -80}, Edges(79, 5, 125, 41)},
    };
    for (const Case& c : cases) {
        CElectricInEntity unit(QStringLiteral("101"), QString());
        unit.SetPosition(c.at.x(), c.at.y());
        EXPECT_EQ(unit.CanvasRect(), c.rect) << c.at.x();
        EXPECT_EQ(unit.Anchor(), c.at) << c.at.x();
        EXPECT_EQ(unit.Junction(), c.junction) << c.at.x();
        EXPECT_EQ(unit.ControlPoint(), c.control) << c.at.x();
        EXPECT_EQ(unit.ControllerPictureBox(), c.controller) << c.at.x();
    }
}

// Every module lies inside the unit's rectangle, so a combination is hit, selected and
// written whole; the wire leaves the first module under its Q terminal.
TEST(WiringEntities, OutdoorModulesLieInsideTheUnitAndPlaceTheirJoints)
{
    TempProgramFolder folder;
    const QString wide = Picture(folder, "wide.bmp", 108, 32); // fitted 54 x 16, bottom at t + 43
    struct Case
    {
        int modules; // 0: a single unit
        bool pictures;
        QRect rect;
        QPoint junction, link;
        QPoint lastJoint; // joint 1 of the last module
    };
    const Case cases[] = {
        {0, false, Edges(35, 53, 95, 148), {37, 180}, {90, 180}, {90, 180}},
        {2, false, Edges(35, 53, 385, 148), {87, 180}, {140, 180}, {330, 180}},
        {3, false, Edges(35, 53, 575, 148), {87, 180}, {140, 180}, {520, 180}},
        {0, true, Edges(35, 53, 95, 148), {37, 128}, {90, 128}, {90, 128}},
        {3, true, Edges(35, 53, 575, 148), {87, 128}, {140, 128}, {520, 128}},
    };
    for (const Case& c : cases) {
        CElectricOutEntity unit(QStringLiteral("OU-1"), c.pictures ? wide : QString());
        if (c.modules)
            unit.SetModulePictures(QStringList(c.modules, c.pictures ? wide : QString()));
        unit.SetPosition(kOutdoorWiringPosition.x(), kOutdoorWiringPosition.y());
        EXPECT_EQ(unit.CanvasRect(), c.rect) << c.modules;
        EXPECT_EQ(unit.Junction(), c.junction) << c.modules;
        EXPECT_EQ(unit.LinkJunction(), c.link) << c.modules;
        EXPECT_EQ(unit.ModuleJoint(unit.ModuleCount() - 1, 1), c.lastJoint) << c.modules;
        for (int k = 0; k < unit.ModuleCount(); ++k)
            EXPECT_TRUE(unit.CanvasRect().contains(unit.ModuleBox(k))) << c.modules << " " << k;
    }
}

TEST(WiringEntities, ASingleUnitAgainTakesTheSingleSizeAtItsAnchor)
{
    CElectricOutEntity unit(QStringLiteral("OU-1"), QStringList{"a.bmp", "b.bmp"});
    unit.SetPosition(35, 100);
    unit.SetPicture(QStringLiteral("c.bmp"));
    EXPECT_EQ(unit.CanvasRect(), Edges(35, 53, 95, 148));
    EXPECT_TRUE(unit.ModulePictures().isEmpty());
    EXPECT_EQ(unit.GetFileName(), QStringLiteral("c.bmp"));
}

// Modules 0 to 3 are chained by red links; a fifth module stands unlinked.
TEST(WiringEntities, OnlyTheFirstFourModulesAreLinked)
{
    CElectricOutEntity unit(QStringLiteral("OU-1"), QStringList(5, QString()));
    unit.SetPosition(35, 100);
    const QImage image = Paint({&unit}, 1.0, {1100, 300});
    for (int k = 1; k < 5; ++k) {
        const QPoint from = unit.ModuleJoint(k - 1, 1) + QPoint(15, 15);
        const QPoint to = unit.ModuleJoint(k, 1) + QPoint(-15, 15);
        const QPoint middle((from.x() + to.x()) / 2, from.y());
        EXPECT_EQ(InkNear(image, middle, kRed), k <= 3) << k;
    }
    // The black joint under Q of every module, the fifth included.
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(InkNear(image, unit.ModuleJoint(k, 0) - QPoint(0, 5), Qt::black)) << k;
}

TEST(WiringEntities, TheControllerIsDrawnOnlyWhenChosenDrawnAndItsPictureExists)
{
    TempProgramFolder folder;
    const QString picture = Picture(folder, "ctrl.bmp", 40, 40);
    struct Case
    {
        const char* model;
        int draw;
        bool pictureExists;
        bool drawn;
    };
    const Case cases[] = {
        {"WC-01", 1, true, true},
        {"WC-01", 0, true, false},
        {"", 1, true, false},
        {"WC-01", 1, false, false},
    };
    for (const Case& c : cases) {
        CElectricInEntity unit(QStringLiteral("101"), QString());
        unit.SetPosition(100, 420);
        unit.SetController(QString::fromLatin1(c.model), c.draw,
                           c.pictureExists ? picture : folder.file("missing.bmp"));
        const QImage image = Paint({&unit}, 1.0);
        const QPoint x = unit.ControlPoint();
        // The top of the red square, and the controller's picture below it.
        EXPECT_EQ(InkNear(image, x + QPoint(-4, 53), kRed), c.drawn) << c.model << c.draw;
        EXPECT_EQ(image.pixelColor(unit.ControllerPictureBox().center()) == QColor(0, 128, 0),
                  c.drawn)
            << c.model << c.draw;
    }
}

// The wire is drawn red whatever state it had, carries the cable's text beside its longest
// segment and shows no markers when selected.
TEST(WiringEntities, AWireIsRedWithItsCableTextAndNoMarkers)
{
    CElectricLineEntity wire({{100, 100}, {100, 200}, {400, 200}});
    wire.SetTitle(CableText(false));
    wire.SetColorState(0);
    wire.Select(true);
    const QImage image = Paint({&wire}, 1.0);
    EXPECT_EQ(wire.GetColorState(), 2);
    EXPECT_TRUE(InkNear(image, {100, 150}, kRed));
    EXPECT_TRUE(InkNear(image, {300, 200}, kRed));
    EXPECT_EQ(wire.CableTextBox(), Edges(252, 187, 402, 200));
    bool text = false;
    for (int x = 252; x < 330; ++x)
        for (int y = 188; y < 199; ++y)
            text = text || image.pixelColor(x, y).lightness() < 128;
    EXPECT_TRUE(text);
    // Where the corner markers of a selected line would be: nothing.
    EXPECT_EQ(image.pixelColor(97, 97), QColor(Qt::white));

    CElectricLineEntity stub({{10, 10}});
    EXPECT_FALSE(stub.CableTextBox());
}

// Junctions and wire points are canvas units: at any zoom the wire still ends on the joint
// of the terminals it was built to, on the screen as in the drawing written at zoom 1.
TEST(WiringEntities, WiresMeetTheTerminalsAtEveryZoom)
{
    CElectricOutEntity out(QStringLiteral("OU-1"), QString());
    out.SetPosition(35, 100);
    CElectricInEntity in(QStringLiteral("101"), QString());
    in.SetPosition(100, 420);
    CElectricLineEntity wire(FirstWirePoints(out.Junction(), in.Junction()));
    for (double zoom : {0.5, 1.0, 1.7}) {
        const QImage image = Paint({&out, &in, &wire}, zoom, {1000, 1000});
        // The last run comes in at 45 degrees from the upper left.
        EXPECT_TRUE(InkNear(image, Scaled(in.Junction() - QPoint(7, 7), zoom), kRed)) << zoom;
        EXPECT_TRUE(InkNear(image, Scaled(out.Junction() + QPoint(0, 20), zoom), kRed)) << zoom;
        // The terminal lines run from the same joint: black just above-left of it.
        EXPECT_TRUE(InkNear(image, Scaled(in.Junction() + QPoint(-8, 5), zoom), Qt::black)) << zoom;
    }
}

TEST(WiringEntities, AWireIsHitAlongItsSegmentsAtTheWindowsZoom)
{
    CElectricLineEntity wire({{100, 100}, {100, 200}, {400, 200}});
    EXPECT_EQ(wire.GetHitCode(QPoint(102, 150)), kHitBody);
    EXPECT_EQ(wire.GetHitCode(QPoint(250, 198)), kHitBody);
    EXPECT_EQ(wire.GetHitCode(QPoint(250, 150)), kHitNone);
    const CCanvasView view{2.0, QPoint(50, 0)};
    EXPECT_EQ(wire.GetHitCode(QPoint(450, 400), DiagramRect{}, view), kHitBody); // (250, 200)
    EXPECT_EQ(wire.GetHitCode(QPoint(250, 200), DiagramRect{}, view), kHitNone);
}
