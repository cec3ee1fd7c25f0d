#include "reports/ui/WMDateCtrl.h"

#include "core/base/Translate.h"
#include "core/services/Language.h"
#include "core/testing/TempProgramFolder.h"
#include "reports/testing/SampleProject.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A device that keeps the texts a painter writes on it, so a test reads what the control
// paints rather than what it means to paint.
class TextRecorder : public QPaintDevice, public QPaintEngine
{
public:
    explicit TextRecorder(QSize size) : QPaintEngine(AllFeatures), m_Size(size) {}
    QPaintEngine* paintEngine() const override { return const_cast<TextRecorder*>(this); }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        texts << item.text();
        // The glyphs' own bounds: the line box of a CJK font reaches past its strip. A text of
        // two scripts comes in runs, each starting where the one before ends.
        const QRectF ink = QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(at);
        if (!boxes.isEmpty() && boxes.back().end == QPointF(at))
            boxes.back() = {boxes.back().text + item.text(), boxes.back().ink | ink,
                            at + QPointF(item.width(), 0)};
        else
            boxes << Box{item.text(), ink, at + QPointF(item.width(), 0)};
        // The part of the text the painter's clip leaves out.
        const QRectF drawn(at.x(), at.y() - item.ascent(), item.width(),
                           item.ascent() + item.descent());
        if (painter()->hasClipping() && !painter()->clipBoundingRect().contains(drawn))
            cut << item.text();
    }
    Type type() const override { return User; }

    struct Box
    {
        QString text;
        QRectF ink;
        QPointF end; // where the next run of the same text would start
    };

    QStringList texts;
    QList<Box> boxes; // where each text's ink stands
    QStringList cut;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_Size.width();
        case PdmHeight:
            return m_Size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    QSize m_Size;
};

void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

class DateCtrl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ctrl.resize(700, 620);
        ctrl.SetDate({2001, 1, 1});
        ctrl.show();
        QApplication::processEvents();
    }
    QPoint CentreOf(int month, int day)
    {
        return ctrl.FindCell({2001, month, day})->m_rcCell.center();
    }

    CWMDateCtrl ctrl;
};

} // namespace

TEST_F(DateCtrl, ClicksCarryTheCellPressed)
{
    QSignalSpy left(&ctrl, &CWMDateCtrl::clicked);
    QSignalSpy right(&ctrl, &CWMDateCtrl::rightClicked);
    QSignalSpy twice(&ctrl, &CWMDateCtrl::doubleClicked);
    CWVCellData* tenth = ctrl.FindCell({2001, 1, 10});

    Mouse(&ctrl, QEvent::MouseButtonPress, CentreOf(1, 10), Qt::LeftButton);
    ASSERT_EQ(left.count(), 1);
    EXPECT_EQ(left[0][0].value<CWVCellData*>(), tenth);
    EXPECT_EQ(ctrl.CurrentCell(), tenth);
    for (const CWVCellData& cell : ctrl.Month().Cells())
        EXPECT_EQ(cell.m_bSelected, &cell == tenth ? 1 : 0);

    Mouse(&ctrl, QEvent::MouseButtonPress, CentreOf(1, 20), Qt::RightButton);
    EXPECT_EQ(left.count(), 1) << "a right press is no click";
    Mouse(&ctrl, QEvent::MouseButtonRelease, CentreOf(1, 20), Qt::RightButton);
    ASSERT_EQ(right.count(), 1);
    EXPECT_EQ(right[0][0].value<CWVCellData*>(), ctrl.FindCell({2001, 1, 20}));

    // A press on the weekday header leaves no current cell: releasing over a cell is nothing.
    Mouse(&ctrl, QEvent::MouseButtonPress, QPoint(50, 2), Qt::RightButton);
    EXPECT_EQ(ctrl.CurrentCell(), nullptr);
    Mouse(&ctrl, QEvent::MouseButtonRelease, CentreOf(1, 20), Qt::RightButton);
    EXPECT_EQ(right.count(), 1);
    for (const CWVCellData& cell : ctrl.Month().Cells())
        EXPECT_EQ(cell.m_bSelected, 0);

    Mouse(&ctrl, QEvent::MouseButtonPress, CentreOf(1, 3), Qt::LeftButton);
    Mouse(&ctrl, QEvent::MouseButtonDblClick, CentreOf(1, 3), Qt::LeftButton);
    ASSERT_EQ(twice.count(), 1);
    EXPECT_EQ(twice[0][0].value<CWVCellData*>(), ctrl.FindCell({2001, 1, 3}));
}

TEST_F(DateCtrl, SixRowsFillTheHeightUnderTheHeader)
{
    for (const QSize size : {QSize(700, 620), QSize(500, 300), QSize(910, 777)}) {
        ctrl.resize(size);
        QApplication::processEvents();
        const QRect first = ctrl.Month().Cells().front().m_rcCell;
        const QRect last = ctrl.Month().Cells().back().m_rcCell;
        EXPECT_EQ(first.top(), ctrl.HeaderHeight());
        EXPECT_LE(last.bottom(), size.height() - 1) << "the last row is whole";
        EXPECT_GT(last.bottom(), size.height() - 1 - 6) << "and the rows use the height";
        EXPECT_EQ(last.right(), size.width() / 7 * 7 - 1);
    }
}

TEST_F(DateCtrl, BarsShowTheHoursToScale)
{
    // 2 January: on from 8 to 16 h; prices 0.7, but 1.4 at 5 h. 3 January: no prices.
    CWVCellData* day = ctrl.FindCell({2001, 1, 2});
    std::fill(day->m_dbOnShut.begin() + 8, day->m_dbOnShut.begin() + 17, 1.0);
    day->m_dbPrice.fill(0.7);
    day->m_dbPrice[5] = 1.4;
    const QImage image = ctrl.grab().toImage();
    const auto red = [&](int x, int y) {
        return image.pixelColor(x, y) == QColor(Qt::red);
    };
    const QRect cell = day->m_rcCell;
    const int left = cell.left() + 1, onShut = day->m_rcTitle.bottom() + 33;
    const int prices = onShut + 30;
    const auto x = [&](int hour) {
        return left + 13 + 3 * hour;
    };

    EXPECT_TRUE(red(x(8), onShut - 15)) << "an hour on: 15 pixels";
    EXPECT_FALSE(red(x(8), onShut - 16));
    EXPECT_FALSE(red(x(7), onShut - 2)) << "an hour shut: no bar";
    EXPECT_TRUE(red(x(5), prices - 15)) << "the dearest hour: 15 pixels";
    EXPECT_FALSE(red(x(5), prices - 16));
    EXPECT_TRUE(red(x(4), prices - 7)) << "half the price: 7 pixels";
    EXPECT_FALSE(red(x(4), prices - 8));

    const CWVCellData* free = ctrl.FindCell({2001, 1, 3});
    const int freeLeft = free->m_rcCell.left() + 1;
    EXPECT_TRUE(red(freeLeft + 40, prices)) << "the axis is drawn";
    for (int hour = 0; hour < 24; ++hour)
        EXPECT_FALSE(red(freeLeft + 13 + 3 * hour, prices - 2)) << "no bars without prices";
}

TEST_F(DateCtrl, NamesAndChartLabelsArePaintedInTheProgramsLanguage)
{
    const QHash<QString, QString> german = {{"Monday", "Montag"},
                                            {"Tuesday", "Dienstag"},
                                            {"Wednesday", "Mittwoch"},
                                            {"Thursday", "Donnerstag"},
                                            {"Friday", "Freitag"},
                                            {"Saturday", "Samstag"},
                                            {"Sunday", "Sonntag"},
                                            {"January", "Januar"},
                                            {"February", "Februar"},
                                            {"On/Shut", "Ein/Aus"},
                                            {"Electric Charge", "Strompreis"}};
    SetTranslator([&](const QString& key) { return german.value(key, key); });
    ctrl.SetDate({2001, 1, 17});
    TextRecorder device(ctrl.size());
    ctrl.render(&device);
    SetTranslator({});

    EXPECT_EQ(device.texts.mid(0, 7).join(' ').toStdString(),
              "Montag Dienstag Mittwoch Donnerstag Freitag Samstag Sonntag");
    // Cell 1 and the first of February carry their month's name; every cell both charts.
    EXPECT_TRUE(device.texts.contains("Januar 1"));
    EXPECT_TRUE(device.texts.contains("Februar 1"));
    EXPECT_EQ(device.texts.count("Ein/Aus"), CCalendarMonth::kCells);
    EXPECT_EQ(device.texts.count("Strompreis"), CCalendarMonth::kCells);
    for (const QString& english : german.keys())
        EXPECT_FALSE(device.texts.contains(english)) << english.toStdString();
    EXPECT_TRUE(device.cut.isEmpty())
        << device.cut.size() << " cut, the first: " << device.cut.value(0).toStdString();
}

// A chart label longer than the box English needs takes the cell's width, not cut short.
TEST_F(DateCtrl, LongerChartLabelsShowWhole)
{
    SetTranslator([](const QString& key) {
        return key == QLatin1String("Electric Charge") ? QStringLiteral("Тариф электроэнергии")
                                                       : key;
    });
    TextRecorder device(ctrl.size());
    ctrl.render(&device);
    SetTranslator({});
    EXPECT_EQ(device.texts.count(QStringLiteral("Тариф электроэнергии")), CCalendarMonth::kCells);
    EXPECT_TRUE(device.cut.isEmpty())
        << device.cut.size() << " cut, the first: " << device.cut.value(0).toStdString();
}

// The date strip's long month names ("Февраль 1") and the chart labels under it stand apart in
// every language, on the first of each month.
TEST_F(DateCtrl, NoTextRunsIntoAnotherInAnyLanguage)
{
    TempProgramFolder folder;
    ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Product.mdb")));
    const SampleCatalogue catalogue; // opens the program folder's translation tables
    ASSERT_TRUE(catalogue.ok());
    const QStringList languages = LoadOfferedLanguages();
    ASSERT_EQ(languages.size(), 11);
    QStringList overlaps;
    for (const QString& name : languages) {
        CLanguage language(name);
        g_pLanguage = &language;
        ASSERT_EQ(language.LoadTranslations(), 1);
        for (int month = 1; month <= 12; ++month) {
            ctrl.SetDate({2001, month, 1});
            TextRecorder device(ctrl.size());
            ctrl.render(&device);
            ASSERT_GT(device.boxes.size(), 3 * CCalendarMonth::kCells);
            const auto& boxes = device.boxes;
            for (qsizetype i = 0; i < boxes.size(); ++i)
                for (qsizetype j = i + 1; j < boxes.size(); ++j)
                    if (boxes[i].ink.intersects(boxes[j].ink))
                        overlaps << QStringLiteral("%1: \"%2\" runs into \"%3\"")
                                        .arg(name, boxes[i].text, boxes[j].text);
        }
        g_pLanguage = nullptr;
    }
    overlaps.removeDuplicates();
    EXPECT_TRUE(overlaps.isEmpty()) << overlaps.size() << " overlaps, the first:\n"
                                    << overlaps.mid(0, 8).join('\n').toStdString();
}
