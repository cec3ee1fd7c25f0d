#include "diagrams/PipeLineEntity.h"

#include "core/services/Language.h"
#include "core/services/Units.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/framework/Container.h"
#include "diagrams/framework/tests/FakePropertyDialog.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A length unit and a table of British pipe sizes for one test.
class PipeLineEntityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUnitChoiceSource([this] { return m_choice; });
        m_language.m_Metric.m_arrPipeSize = {{QStringLiteral("Φ9.52"), QStringLiteral("3/8")},
                                             {QStringLiteral("Φ15.88"), QStringLiteral("5/8")},
                                             {QStringLiteral("Φ19.05"), QStringLiteral("3/4")}};
        g_pLanguage = &m_language;
    }
    void TearDown() override
    {
        g_pLanguage = nullptr;
        SetUnitChoiceSource(nullptr);
        SetPipeDialogFactory(nullptr);
    }

    UnitChoice m_choice;
    CLanguage m_language{QStringLiteral("English")};
    CInUnitMap m_node;
};

PIPE Pipe(const char* gas, const char* gas1, const char* liquid, int number, double length)
{
    PIPE p;
    p.m_szGasPipe = gas;
    p.m_szGasPipe1 = gas1;
    p.m_szLiquitPipe = liquid;
    p.m_nPipeNo = number;
    p.m_dbLength = length;
    return p;
}

} // namespace

TEST_F(PipeLineEntityTest, TextsOfSizesAndLength)
{
    struct Case
    {
        int unit; // 0 metres, 1 feet
        PIPE pipe;
        const char* sizes;
        const char* length;
    };
    const Case cases[] = {
        {0, Pipe("Φ15.88", "", "Φ9.52", 2, 3.0), "Φ15.88,Φ9.52", "(2)3.0m"},
        {1, Pipe("Φ15.88", "", "Φ9.52", 2, 3.0), "5/8,3/8", "(2)9.8ft"},
        {0, Pipe("Φ19.05", "Φ15.88", "Φ9.52", 11, 12.25), "Φ19.05,Φ15.88,Φ9.52", "(11)12.2m"},
        {1, Pipe("Φ19.05", "Φ15.88", "Φ9.52", 1, 0.5), "3/4,5/8,3/8", "(1)1.6ft"},
        {1, Pipe("Φ22.2", "", "Φ9.52", 3, 10), "Φ22.2,3/8", "(3)32.8ft"}, // no British pair
        {0, Pipe("", "", "", 4, 7.06), "", "(4)7.1m"},
        {0, Pipe("Φ15.88", "", "", 5, 1), "Φ15.88,", "(5)1.0m"},
    };
    for (const Case& c : cases) {
        m_choice.m_nUnit = c.unit;
        EXPECT_EQ(PipeSizesText(c.pipe), QString::fromUtf8(c.sizes));
        EXPECT_EQ(PipeLengthText(c.pipe), c.length);
    }
}

TEST_F(PipeLineEntityTest, ABuiltLineSitsOnItsLabelPoint)
{
    const CPipeLineEntity line({{0, 0}, {0, 100}, {30, 100}}, m_node);
    EXPECT_EQ(line.GetKind(), 4);
    EXPECT_EQ(line.GetType(), "PIPELINE");
    EXPECT_EQ(line.GetTitle(), "");
    EXPECT_EQ(line.GetPipe(), &m_node.m_Pipe);
    EXPECT_EQ(line.GetLabelPos(), QPoint(0, 50));
    EXPECT_EQ(line.GetLabelSize(), QSize(50, 24));
    EXPECT_EQ(line.GetMinimumSize(), QSize(50, 24));
    EXPECT_EQ(line.GetMaximumSize(), QSize(50, 24));
    // (x, y − 24 / 2, x + 50, y + 24)
    EXPECT_EQ(line.GetRect(), (DiagramRect{0, 38, 50, 74}));
    EXPECT_TRUE(line.GetShowLabel());
    EXPECT_EQ(line.GetColorState(), 0);
    EXPECT_EQ(line.GetPropertyDialog(), nullptr); // no dialogs installed

    const CPipeLineEntity stub({{7, 7}}, m_node);
    EXPECT_EQ(stub.GetLabelPos(), QPoint(0, 0));
    EXPECT_EQ(stub.GetRect(), (DiagramRect{0, -12, 50, 24}));
    EXPECT_FALSE(stub.GetLabelBoxes(1.0));
}

TEST_F(PipeLineEntityTest, LabelsSitAboveAndBelowTheLabelSegment)
{
    m_node.m_Pipe = Pipe("Φ15.88", "", "Φ9.52", 2, 3.0); // "Φ15.88,Φ9.52" (12), "(2)3.0m" (7)
    struct Case
    {
        QList<QPoint> points;
        double zoom;
        QRect sizes, length;
    };
    const Case cases[] = {
        // d = 12, half the label 12 × 12 / 2 = 72: the last segment (40) is not longer, so the
        // longest, (0,0)-(200,0), carries it at (100, 0); the box is 12 × 12 = 144 wide.
        {{{0, 0}, {200, 0}, {200, 40}}, 1.0, {28, -13, 144, 12}, {28, 1, 144, 12}},
        // A last segment longer than half the label carries it, at (200, 50).
        {{{0, 0}, {200, 0}, {200, 100}}, 1.0, {128, 37, 144, 12}, {128, 51, 144, 12}},
        // Zoom 0.5: d = 6, half the label 36; the last segment (40) is longer: (200, 20).
        {{{0, 0}, {200, 0}, {200, 40}}, 0.5, {164, 13, 72, 6}, {164, 21, 72, 6}},
        // Zoom 1.3: d = round(15.6) = 16, heights trunc(15.6) = 15.
        {{{0, 0}, {300, 0}}, 1.3, {54, -16, 192, 15}, {54, 1, 192, 15}},
    };
    for (const Case& c : cases) {
        const CPipeLineEntity line(c.points, m_node);
        const auto boxes = line.GetLabelBoxes(c.zoom);
        ASSERT_TRUE(boxes);
        EXPECT_EQ(boxes->sizes, c.sizes) << c.zoom;
        EXPECT_EQ(boxes->length, c.length) << c.zoom;
    }
    // Without sizes the box is as wide as the length text.
    m_node.m_Pipe = Pipe("", "", "", 2, 3.0);
    const CPipeLineEntity bare({{0, 0}, {200, 0}}, m_node);
    EXPECT_EQ(bare.GetLabelBoxes(1.0)->length, QRect(58, 1, 84, 12));
}

// Beside an upright pipe each text starts or ends a quarter character (3 px at zoom 1) off the
// pipe, centred in its box as drawn; a level pipe has no side.
TEST_F(PipeLineEntityTest, LabelsBesideAnUprightPipeLeaveItFree)
{
    m_node.m_Pipe = Pipe("Φ15.88", "", "Φ9.52", 2, 3.0); // "Φ15.88,Φ9.52" (12), "(2)3.0m" (7)
    const CPipeLineEntity upright({{100, 0}, {100, 200}}, m_node);
    const auto across = upright.GetLabelBoxes(1.0);
    ASSERT_TRUE(across);
    // Across the pipe: the 144-pixel box centred on (100, 100).
    EXPECT_EQ(across->sizes, QRect(28, 87, 144, 12));
    struct Case
    {
        int side;
        int along;
        int pipeX; // where the texts' inner edges are checked against
    };
    for (const Case c : {Case{1, 0, 103}, Case{-1, 0, 97}, Case{1, -2, 103}}) {
        SCOPED_TRACE(c.side);
        const auto beside = upright.GetLabelBoxes(1.0, {c.along, 0, 1, c.side});
        ASSERT_TRUE(beside);
        for (const auto& [box, ink, plain] :
             {std::tuple{beside->sizes, beside->sizesInk, across->sizesInk},
              std::tuple{beside->length, beside->lengthInk, across->lengthInk}}) {
            EXPECT_EQ(c.side > 0 ? ink.left() : ink.right(), c.pipeX);
            EXPECT_EQ(ink.size(), plain.size());
            EXPECT_LE(std::abs(box.center().x() - ink.center().x()), 1);
        }
        // Along moves the label 2 × 12 + 2 = 26 pixels a step; down moves the length a row.
        EXPECT_EQ(beside->sizesInk.top(), across->sizesInk.top() + 26 * c.along);
        EXPECT_EQ(beside->lengthInk.top(), across->lengthInk.top() + 26 * c.along + 13);
    }
    const CPipeLineEntity level({{0, 0}, {200, 0}}, m_node);
    EXPECT_TRUE(level.GetLabelBoxes(1.0, {0, 0, 0, 0}));
    EXPECT_FALSE(level.GetLabelBoxes(1.0, {0, 0, 0, 1}));
    EXPECT_FALSE(level.GetLabelBoxes(1.0, {0, 0, 0, -1}));
}

// A label may hang past the ends of its level segment by a quarter of its wider text, so that
// one longer than the segment can clear the corner at either end; it says which segment it is
// written along.
TEST_F(PipeLineEntityTest, ALabelHangsPastItsLevelSegmentOnlyWhenAskedTo)
{
    m_node.m_Pipe = Pipe("Φ15.88", "", "Φ9.52", 2, 3.0); // "Φ15.88,Φ9.52" (12), "(2)3.0m" (7)
    const CPipeLineEntity line({{0, 0}, {0, 50}, {60, 50}}, m_node);
    const QFontMetrics metrics(DiagramLabelFont(1.0));
    const int quarter = metrics.horizontalAdvance(QStringLiteral("Φ15.88,Φ9.52")) / 4;
    // The middle, at (30, 50), steps 12 pixels; how many steps stay within reach either way.
    const auto furthest = [&](bool overhang, int sign) {
        int along = 0;
        while (line.GetLabelBoxes(1.0, {along + sign, 0, 0, 0, overhang}))
            along += sign;
        return along;
    };
    EXPECT_EQ(furthest(false, 1), 2);
    EXPECT_EQ(furthest(false, -1), -2);
    EXPECT_EQ(furthest(true, 1), (30 + quarter) / 12);
    EXPECT_EQ(furthest(true, -1), -((30 + quarter) / 12));
    const auto boxes = line.GetLabelBoxes(1.0, {furthest(true, -1), 0, 0, 0, true});
    ASSERT_TRUE(boxes);
    EXPECT_EQ(boxes->segment, QRect(0, 50, 61, 1));
    EXPECT_LT(boxes->sizesInk.center().x(), 0);
    // Written along another segment: beside the upright from (0, 0) to (0, 50), 3 px off it;
    // there is no segment past the last point.
    const auto beside = line.GetLabelBoxes(1.0, {0, 0, 0, 1, false, 0, 0});
    ASSERT_TRUE(beside);
    EXPECT_EQ(beside->segment, QRect(0, 0, 1, 51));
    EXPECT_EQ(beside->sizesInk.left(), 3);
    EXPECT_EQ(beside->sizesInk.bottom(), 25 - 2);
    EXPECT_FALSE(line.GetLabelBoxes(1.0, {0, 0, 0, 1, false, 0, 2}));
}

TEST_F(PipeLineEntityTest, OwnsTheDialogTheFactoryMakes)
{
    bool destroyed = false;
    CEquipmentMap* seenNode = nullptr;
    SetPipeDialogFactory([&](CEquipmentMap& node, CPipeLineEntity& line) {
        seenNode = &node;
        auto dialog = std::make_unique<FakePropertyDialog>();
        dialog->entity = &line;
        dialog->destroyed = &destroyed;
        return dialog;
    });
    {
        CContainer c;
        auto* line = static_cast<CPipeLineEntity*>(
            c.Add(std::make_unique<CPipeLineEntity>(QList<QPoint>{{0, 0}, {50, 0}}, m_node)));
        EXPECT_EQ(seenNode, &m_node);
        ASSERT_NE(line->GetPropertyDialog(), nullptr);
        EXPECT_EQ(line->GetPropertyDialogId(), 175u);
        line->Select(true);
        line->ShowProperties(nullptr, true);
        EXPECT_EQ(static_cast<FakePropertyDialog*>(line->GetPropertyDialog())->created, 1);

        // A clone points neither into the tree nor at the dialog.
        const std::unique_ptr<CEntity> clone = line->Clone();
        EXPECT_EQ(clone->GetPropertyDialog(), nullptr);
        EXPECT_EQ(static_cast<CPipeLineEntity*>(clone.get())->GetPipe(), nullptr);
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);
}

TEST_F(PipeLineEntityTest, AClonedLineKeepsItsPointsKindAndPlace)
{
    const CPipeLineEntity line({{0, 0}, {0, 100}, {30, 100}}, m_node);
    const std::unique_ptr<CEntity> clone = line.Clone();
    const auto* copy = dynamic_cast<const CPipeLineEntity*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetKind(), 4);
    EXPECT_EQ(copy->Points(), line.Points());
    EXPECT_EQ(copy->GetRect(), line.GetRect());
    EXPECT_EQ(copy->GetLabelPos(), line.GetLabelPos());
    EXPECT_FALSE(copy->GetLabelBoxes(1.0)); // no pipe to label
}

TEST_F(PipeLineEntityTest, DrawsBlueWithItsTexts)
{
    m_node.m_Pipe = Pipe("Φ15.88", "", "Φ9.52", 2, 3.0);
    CPipeLineEntity line({{10, 60}, {230, 60}}, m_node);
    line.SetColorState(2); // the pipe is blue whatever the state
    QImage image(240, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        line.DrawObject(p, 1.0);
    }
    EXPECT_EQ(image.pixelColor(20, 60), QColor(0, 90, 245));
    const auto boxes = line.GetLabelBoxes(1.0);
    const auto inkIn = [&](const QRect& box) {
        int ink = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                ink += image.pixelColor(x, y).lightness() < 128;
        return ink;
    };
    EXPECT_GT(inkIn(boxes->sizes), 20);
    EXPECT_GT(inkIn(boxes->length.adjusted(0, 1, 0, 0)), 20); // below the pipe's own pixels
    EXPECT_EQ(inkIn(QRect(0, 0, 240, 40)), 0);                // nothing above the sizes
}

// A label's texts are measured once for all the shifts its placing tries, and measured again
// when a text or the zoom changes: the inked parts are always those of the texts as drawn.
TEST_F(PipeLineEntityTest, ALabelIsMeasuredAgainOnlyWhenItsTextsOrZoomChange)
{
    m_node.m_Pipe = Pipe("Φ15.88", "", "Φ9.52", 2, 3.0);
    const CPipeLineEntity line({{0, 0}, {600, 0}}, m_node);
    struct Case
    {
        const char* what;
        std::function<void()> change;
        double zoom;
        int measured;
    };
    const Case cases[] = {
        {"first", [] {}, 1.0, 1},
        {"nothing changed", [] {}, 1.0, 0},
        {"sizes", [&] { m_node.m_Pipe.m_szGasPipe = QStringLiteral("Φ19.05"); }, 1.0, 1},
        {"length", [&] { m_node.m_Pipe.m_dbLength = 12.5; }, 1.0, 1},
        {"zoom", [] {}, 1.5, 1},
        {"feet", [&] { m_choice.m_nUnit = 1; }, 1.5, 1},
    };
    for (const Case& c : cases) {
        c.change();
        const int before = CPipeLineEntity::LabelsMeasured();
        for (int along = -2; along <= 2; ++along) {
            const auto boxes = line.GetLabelBoxes(c.zoom, {along, along + 2, 1, 0});
            ASSERT_TRUE(boxes) << c.what;
            const QFontMetrics metrics(DiagramLabelFont(c.zoom));
            EXPECT_EQ(boxes->sizesInk.width(), metrics.horizontalAdvance(boxes->sizesText))
                << c.what;
            EXPECT_EQ(boxes->lengthInk.width(), metrics.horizontalAdvance(boxes->lengthText))
                << c.what;
        }
        EXPECT_EQ(CPipeLineEntity::LabelsMeasured() - before, c.measured) << c.what;
    }
}
