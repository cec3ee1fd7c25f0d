#include "core/base/IDPEx.h"
#include "load/LoadItems.h"
#include "load/tests/LoadFixture.h"

#include <QTemporaryDir>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Room = LoadFixture;

HourSeries Constant(double v)
{
    HourSeries s;
    s.fill(v);
    return s;
}

HourSeries Ramp()
{
    HourSeries s;
    for (int h = 0; h < HoursPerDay; ++h)
        s[h] = h * 4.0 + 0.25;
    return s;
}

// One item of every kind with distinct inputs.
void AddEveryKind(CRoom& room)
{
    for (int kind = FirstItemKind; kind <= LastItemKind; ++kind) {
        CParameterBase* item = room.AddItem(CreateLoadItem(kind));
        int i = 0;
        for (const ItemInput& input : item->Inputs())
            *input.text = QString::number(kind * 10 + ++i);
        if (HourSeries* schedule = item->Schedule())
            *schedule = Ramp();
    }
}

void ExpectSameItems(CRoom& a, CRoom& b)
{
    ASSERT_EQ(a.m_ItemArray.size(), b.m_ItemArray.size());
    for (size_t i = 0; i < a.m_ItemArray.size(); ++i) {
        CParameterBase& x = *a.m_ItemArray[i];
        CParameterBase& y = *b.m_ItemArray[i];
        EXPECT_EQ(x.m_nStyle, y.m_nStyle) << i;
        EXPECT_EQ(y.m_pRoom, &b) << i;
        const QList<ItemInput> xs = x.Inputs(), ys = y.Inputs();
        ASSERT_EQ(xs.size(), ys.size());
        for (qsizetype k = 0; k < xs.size(); ++k)
            EXPECT_EQ(*xs[k].text, *ys[k].text) << i << " " << xs[k].key;
        EXPECT_EQ(x.Schedule() != nullptr, y.Schedule() != nullptr);
        if (x.Schedule()) {
            EXPECT_EQ(*x.Schedule(), *y.Schedule()) << i;
        }
    }
}

TEST_F(Room, DetailedWithoutItemsIsZero)
{
    room.Calculate();
    EXPECT_EQ(room.m_szLoad, QStringLiteral("0"));
    EXPECT_EQ(room.m_szHeatLoad, QStringLiteral("0"));
    EXPECT_EQ(room.m_szSCoolLoad, QStringLiteral("0"));
    EXPECT_EQ(room.m_dbCoolLoad, HourSeries{});
    EXPECT_EQ(room.m_dbSensibleLoad, HourSeries{});
}

TEST_F(Room, DetailedTakesTheCoincidentPeak)
{
    auto* east = Add<CParameterWindow>();
    auto* west = Add<CParameterWindow>();
    for (auto [w, direction] : {std::pair{east, "EAST"}, std::pair{west, "WEST"}}) {
        w->m_szArea = QStringLiteral("3");
        w->m_szK = QStringLiteral("3");
        w->m_szDirection = QString::fromLatin1(direction);
        w->m_szInShadeCo = QStringLiteral("0.8");
    }
    auto* food = Add<CParameterFood>(); // no heating text: counts 0
    food->m_szPeopleNum = QStringLiteral("4");
    food->m_szSensibleHeat = QStringLiteral("10");
    food->m_szPrecentCo = QStringLiteral("1");
    room.Calculate();
    const double peak = *std::max_element(room.m_dbCoolLoad.begin(), room.m_dbCoolLoad.end());
    EXPECT_EQ(room.m_szLoad.toDouble(), std::round(peak));
    EXPECT_LT(peak, east->GetPeakCoolLoad() + west->GetPeakCoolLoad() + 40);
    EXPECT_EQ(room.m_szHeatLoad, QStringLiteral("342")); // 2 x 3 x 3 x (26 - 7)
    // Sun, conduction and food: all of it sensible.
    EXPECT_EQ(room.m_szSCoolLoad, room.m_szLoad);
}

// The room's sensible load is what warms its air: envelope, lights, equipment and the
// people's sensible part; evaporation is latent. By hand, in every hour:
//   ground 20 m² x 0.5 W/m²K x 5 K                 = 50 W, all sensible
//   two people at full schedule: 2 x 108 W total, 2 x 70 W sensible
//   water 1 m²: 5.6 x 50                           = 280 W, latent
//   total 50 + 216 + 280 = 546 W, sensible 50 + 140 = 190 W.
TEST_F(Room, SensibleLoadCountsEnvelopeAndGainsButNotEvaporation)
{
    auto* ground = Add<CParameterGround>();
    ground->m_szArea = QStringLiteral("20");
    ground->m_szK = QStringLiteral("0.5");
    ground->m_szSummerDifferentTemp = QStringLiteral("5");
    auto* people = Add<CParameterBody>();
    people->m_szBodyCount = QStringLiteral("2");
    people->m_dbSchedule.fill(100.0);
    auto* water = Add<CParameterWater>();
    water->m_szArea = QStringLiteral("1");
    room.Calculate();
    for (int h = 0; h < HoursPerDay; ++h) {
        EXPECT_NEAR(room.m_dbCoolLoad[h], 546.0, 0.5) << h;
        EXPECT_NEAR(room.m_dbSensibleLoad[h], 190.0, 0.5) << h;
    }
    EXPECT_EQ(room.m_szLoad, QStringLiteral("546"));
    EXPECT_EQ(room.m_szSCoolLoad, QStringLiteral("190"));

    // Every item kind of the envelope and of the internal gains is all sensible.
    AddEveryKind(room);
    room.Calculate();
    for (const auto& item : room.m_ItemArray) {
        const int k = item->m_nStyle;
        SCOPED_TRACE(k);
        if (k == ItemWall || k == ItemWindow || k == ItemGround || k == ItemRoof ||
            k == ItemEquipment || k == ItemLight || k == ItemInWall) {
            EXPECT_EQ(item->m_dbSensibleLoad, item->m_dbCoolLoad);
        }
        if (k == ItemWater) {
            EXPECT_EQ(item->m_dbSensibleLoad, HourSeries{});
        }
    }
}

TEST_F(Room, PeakIsNeverBelowZero)
{
    room.m_szDryTemp = QStringLiteral("80"); // hotter than any sol-air temperature
    auto* wall = Add<CParameterWall>();
    wall->m_szArea = QStringLiteral("10");
    wall->m_szK = QStringLiteral("1");
    room.Calculate();
    EXPECT_LT(*std::max_element(room.m_dbCoolLoad.begin(), room.m_dbCoolLoad.end()), 0.0);
    EXPECT_EQ(room.m_szLoad, QStringLiteral("0"));
}

TEST_F(Room, RoughModes)
{
    project.m_nLoadCalculation = 1;
    struct Case
    {
        int byIndex;
        const char *index, *heatIndex, *area, *typedLoad, *typedHeat;
        const char *load, *heat;
    };
    const Case cases[] = {
        {1, "150", "", "20", "", "", "3000", "0"},
        {1, "99.5", "60", "2", "", "", "199", "120"},
        {0, "150", "60", "20", "2500", "1800", "2500", "1800"}, // typed loads stay
    };
    for (const Case& c : cases) {
        CRoom r;
        r.m_bLoadCalculate = c.byIndex;
        r.m_szIndex = QString::fromLatin1(c.index);
        r.m_szHeatIndex = QString::fromLatin1(c.heatIndex);
        r.m_szEstimateArea = QString::fromLatin1(c.area);
        r.m_szLoad = QString::fromLatin1(c.typedLoad);
        r.m_szHeatLoad = QString::fromLatin1(c.typedHeat);
        r.Calculate();
        EXPECT_EQ(r.m_szLoad, QString::fromLatin1(c.load)) << c.index;
        EXPECT_EQ(r.m_szHeatLoad, QString::fromLatin1(c.heat)) << c.index;
        EXPECT_EQ(r.m_dbCoolLoad, Constant(r.m_szLoad.toDouble())) << c.index;
    }
}

TEST_F(Room, RoughModeLeavesNothingOfTheDetailedCalculation)
{
    auto* people = Add<CParameterBody>();
    people->m_szBodyCount = QStringLiteral("5");
    people->m_dbSchedule = Constant(100.0);
    room.Calculate();
    ASSERT_NE(room.m_szSCoolLoad, QStringLiteral("0"));
    project.m_nLoadCalculation = 1;
    room.m_szIndex = QStringLiteral("100");
    room.m_szEstimateArea = QStringLiteral("20");
    room.Calculate();
    EXPECT_EQ(room.m_szLoad, QStringLiteral("2000"));
    EXPECT_TRUE(room.m_szSCoolLoad.isEmpty()); // as after saving and loading
    EXPECT_EQ(room.m_dbSensibleLoad, HourSeries{});
    EXPECT_EQ(room.m_dbCoolLoad, Constant(2000.0));
}

TEST_F(Room, CopyTakesDataAndItemsButKeepsIdentity)
{
    room.m_szRoomName = QStringLiteral("Office");
    room.m_szHeight = QStringLiteral("2.8");
    room.m_szLoad = QStringLiteral("4000");
    room.m_szHeatLoad = QStringLiteral("3000");
    room.m_bLoadCalculate = 0;
    room.m_szIndex = QStringLiteral("180");
    room.m_szEstimateArea = QStringLiteral("22");
    room.m_szHeatIndex = QStringLiteral("90");
    AddEveryKind(room);
    room.Calculate();

    CRoom target;
    target.m_nRoomNo = 2003;
    target.m_szRoomNo = QStringLiteral("2003");
    auto* row = reinterpret_cast<CRowData*>(&target); // only its address is kept
    target.m_RowList.append(row);
    target.AddItem(CreateLoadItem(ItemWater));
    target.CopyFrom(room);

    EXPECT_EQ(target.m_nRoomNo, 2003);
    EXPECT_EQ(target.m_szRoomNo, QStringLiteral("2003"));
    EXPECT_EQ(target.m_RowList, QList<CRowData*>{row});
    for (auto [mine, theirs] : {std::pair{&target.m_szRoomName, &room.m_szRoomName},
                                {&target.m_szArea, &room.m_szArea},
                                {&target.m_szWetTemp, &room.m_szWetTemp},
                                {&target.m_szDryTemp, &room.m_szDryTemp},
                                {&target.m_szHeight, &room.m_szHeight},
                                {&target.m_szLoad, &room.m_szLoad},
                                {&target.m_szHeatLoad, &room.m_szHeatLoad},
                                {&target.m_szIndex, &room.m_szIndex},
                                {&target.m_szEstimateArea, &room.m_szEstimateArea},
                                {&target.m_szHeatIndex, &room.m_szHeatIndex}})
        EXPECT_EQ(*mine, *theirs);
    EXPECT_EQ(target.m_bLoadCalculate, 0);
    ExpectSameItems(room, target);
    // The copies are not calculated yet.
    for (const auto& item : target.m_ItemArray)
        EXPECT_EQ(item->m_dbCoolLoad, HourSeries{});
    EXPECT_TRUE(target.m_szSCoolLoad.isEmpty());

    target.CopyFrom(target);
    ExpectSameItems(room, target);
}

TEST_F(Room, RemoveItem)
{
    auto* first = Add<CParameterWall>();
    auto* second = Add<CParameterRoof>();
    CParameterWall stranger;
    room.RemoveItem(&stranger);
    EXPECT_EQ(room.m_ItemArray.size(), 2u);
    room.RemoveItem(first);
    ASSERT_EQ(room.m_ItemArray.size(), 1u);
    EXPECT_EQ(room.m_ItemArray[0].get(), second);
}

class RoomFile : public LoadFixture
{
protected:
    void SaveAndLoad(CRoom& loaded)
    {
        CIDPEx file;
        file.SetString("Room", QString());
        room.Save(file.GetChild("Room"));
        const QString path = dir.filePath(QStringLiteral("room.csp"));
        ASSERT_EQ(file.SaveFile(path), 1);
        CIDPEx read;
        ASSERT_EQ(read.LoadFile(path), 1);
        loaded.Load(read.GetChild("Room"));
    }
    QTemporaryDir dir;
};

TEST_F(RoomFile, RoundTripKeepsEveryKindInOrder)
{
    room.m_nRoomNo = 1002;
    room.m_szRoomNo = QStringLiteral("1002");
    room.m_szRoomName = QStringLiteral("会议室 A");
    room.m_szHeight = QStringLiteral("3,2"); // stored as typed
    room.m_bLoadCalculate = 0;
    room.m_szLoad = QStringLiteral("1234");
    room.m_szHeatLoad = QStringLiteral("567");
    room.m_szIndex = QStringLiteral("150");
    room.m_szEstimateArea = QStringLiteral("19.5");
    room.m_szHeatIndex = QStringLiteral("80");
    AddEveryKind(room);
    room.Calculate();

    CRoom loaded;
    SaveAndLoad(loaded);
    EXPECT_EQ(loaded.m_nRoomNo, 1002);
    EXPECT_EQ(loaded.m_bLoadCalculate, 0);
    for (auto [mine, theirs] : {std::pair{&loaded.m_szRoomNo, &room.m_szRoomNo},
                                {&loaded.m_szRoomName, &room.m_szRoomName},
                                {&loaded.m_szArea, &room.m_szArea},
                                {&loaded.m_szWetTemp, &room.m_szWetTemp},
                                {&loaded.m_szDryTemp, &room.m_szDryTemp},
                                {&loaded.m_szHeight, &room.m_szHeight},
                                {&loaded.m_szIndex, &room.m_szIndex},
                                {&loaded.m_szEstimateArea, &room.m_szEstimateArea},
                                {&loaded.m_szHeatIndex, &room.m_szHeatIndex}})
        EXPECT_EQ(*mine, *theirs);
    ExpectSameItems(room, loaded);
    EXPECT_EQ(loaded.m_dbCoolLoad, HourSeries{});
    EXPECT_TRUE(loaded.m_szSCoolLoad.isEmpty());
    // The loads typed in, not those of the detailed calculation the room last had.
    EXPECT_NE(room.m_szLoad, QStringLiteral("1234"));
    EXPECT_EQ(loaded.m_szLoad, QStringLiteral("1234"));
    EXPECT_EQ(loaded.m_szHeatLoad, QStringLiteral("567"));
}

// A project saved while calculating in detail and opened again gives the rough method back
// the loads typed in, and the detailed method its own.
TEST_F(RoomFile, TypedLoadsSurviveASaveInTheDetailedMethod)
{
    room.m_bLoadCalculate = 0;
    room.m_szLoad = QStringLiteral("2500");
    room.m_szHeatLoad = QStringLiteral("1800");
    auto* people = Add<CParameterBody>();
    people->m_szBodyCount = QStringLiteral("5");
    people->m_dbSchedule = Constant(100.0);
    room.Calculate();
    const QString detailed = room.m_szLoad;
    ASSERT_NE(detailed, QStringLiteral("2500"));

    CRoom loaded;
    SaveAndLoad(loaded);
    loaded.Calculate();
    EXPECT_EQ(loaded.m_szLoad, detailed);
    project.m_nLoadCalculation = 1;
    loaded.Calculate();
    EXPECT_EQ(loaded.m_szLoad, QStringLiteral("2500"));
    EXPECT_EQ(loaded.m_szHeatLoad, QStringLiteral("1800"));
}

// Saved files are read by key and value form; a key spelt alike in Save and Load but unlike
// the file layout would still round-trip, so the layout is checked key by key.
TEST_F(RoomFile, SavedKeysAndValueForms)
{
    room.m_nRoomNo = 3004;
    room.m_szRoomNo = QStringLiteral("3004");
    room.m_szRoomName = QStringLiteral("Lab");
    room.m_szHeight = QStringLiteral("2.7");
    room.m_bLoadCalculate = 0;
    room.m_szLoad = QStringLiteral("900");
    room.m_szHeatLoad = QStringLiteral("450");
    room.m_szIndex = QStringLiteral("120");
    room.m_szEstimateArea = QStringLiteral("18");
    room.m_szHeatIndex = QStringLiteral("60");
    auto* wall = Add<CParameterWall>();
    wall->m_szArea = QStringLiteral("12");
    wall->m_szK = QStringLiteral("0.8");
    wall->m_szDirection = QStringLiteral("WEST");
    auto* people = Add<CParameterBody>();
    people->m_szBodyCount = QStringLiteral("4");
    people->m_dbSchedule[9] = 100.0;
    people->m_dbSchedule[23] = 12.5;
    auto* leak = Add<CParameterAirInflitrated>();
    leak->m_szHourPeople = QStringLiteral("5");
    leak->m_szInflitratedAirVolumn = QStringLiteral("1.5");
    leak->m_szFrequencyHourly = QStringLiteral("0.7");
    CIDPEx node;
    room.Save(&node);

    const std::pair<const char*, int> ints[] = {
        {"m_nRoomNo", 3004},
        {"m_bLoadCalculate", 0},
        {"Detail", 3},
        {"Detail\\Item0\\nStyle", ItemWall},
        {"Detail\\Item1\\nStyle", ItemBody},
        {"Detail\\Item2\\nStyle", ItemAirInflitrated},
    };
    for (const auto& [key, expected] : ints) {
        int value = -1;
        EXPECT_EQ(node.GetInt(key, value), 1) << key;
        EXPECT_EQ(value, expected) << key;
    }
    QString schedule;
    for (int h = 0; h < HoursPerDay; ++h)
        schedule += h == 9 ? QStringLiteral("100.00,")
                           : (h == 23 ? QStringLiteral("12.50,") : QStringLiteral("0.00,"));
    const std::pair<const char*, QString> texts[] = {
        {"m_szRoomNo", "3004"},
        {"m_szRoomName", "Lab"},
        {"m_szArea", "20"},
        {"m_szWetTemp", "19.5"},
        {"m_szDryTemp", "26"},
        {"m_szHeight", "2.7"},
        {"m_szLoad", "900"},
        {"m_szHeatLoad", "450"},
        {"EstimateNum", ""},
        {"EstimateNum\\m_szArea", "18"},
        {"EstimateNum\\m_szIndex", "120"},
        {"EstimateNum\\m_szHeatIndex", "60"},
        {"Detail\\Item0", ""},
        {"Detail\\Item0\\m_szArea", "12"},
        {"Detail\\Item0\\m_szK", "0.8"},
        {"Detail\\Item0\\m_szDirection", "WEST"},
        {"Detail\\Item1\\m_szBodyCount", "4"},
        {"Detail\\Item1\\Time", schedule},
        {"Detail\\Item2\\m_szHourPeople", "5"},
        {"Detail\\Item2\\m_szInflitratedAirVolumn", "1.5"},
        {"Detail\\Item2\\m_szFrequencyHourly", "0.7"},
    };
    for (const auto& [key, expected] : texts) {
        QString value = QStringLiteral("unset");
        EXPECT_EQ(node.GetString(key, value), 1) << key;
        EXPECT_EQ(value, expected) << key;
    }
    // The sensible load and the series are not saved.
    QString unsaved;
    EXPECT_EQ(node.GetString("m_szSCoolLoad", unsaved), 0);
}

TEST_F(RoomFile, SchedulesReadBackUnderADecimalCommaLocale)
{
    auto* people = Add<CParameterBody>();
    people->m_szBodyCount = QStringLiteral("3");
    people->m_dbSchedule = Ramp();
    bool comma = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8"})
        if (std::setlocale(LC_ALL, name))
            comma = true;
    ASSERT_TRUE(comma) << "a decimal-comma locale is needed";
    CRoom loaded;
    SaveAndLoad(loaded);
    std::setlocale(LC_ALL, "C");
    ExpectSameItems(room, loaded);
}

TEST_F(RoomFile, DamagedEntriesAreSkipped)
{
    Add<CParameterWall>()->m_szArea = QStringLiteral("12");
    Add<CParameterLight>()->m_szPower = QStringLiteral("60");
    Add<CParameterRoof>()->m_szArea = QStringLiteral("30");
    CIDPEx node;
    room.Save(&node);
    // A schedule of 23 values, a kind out of range and a missing entry.
    node.SetString("Detail\\Item1\\Time", QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,"
                                                         "16,17,18,19,20,21,22,23,"));
    node.SetInt("Detail\\Item2\\nStyle", 13);
    node.SetInt("Detail", 4);
    CRoom loaded;
    loaded.Load(&node);
    ASSERT_EQ(loaded.m_ItemArray.size(), 1u);
    EXPECT_EQ(static_cast<CParameterWall*>(loaded.m_ItemArray[0].get())->m_szArea,
              QStringLiteral("12"));
}

TEST_F(RoomFile, DamagedItemCountReadsWhatTheFileCanHold)
{
    Add<CParameterWall>()->m_szArea = QStringLiteral("12");
    CIDPEx node;
    room.Save(&node);
    // A node holds at most 32767 children: a larger count would only spin through names
    // that cannot exist.
    node.SetInt("Detail", std::numeric_limits<int>::max());
    CRoom loaded;
    loaded.Load(&node);
    ASSERT_EQ(loaded.m_ItemArray.size(), 1u);
}

TEST_F(RoomFile, MissingKeysKeepTheDefaults)
{
    CIDPEx node;
    node.SetString("m_szRoomName", QStringLiteral("Store"));
    CRoom loaded;
    loaded.Load(&node);
    EXPECT_EQ(loaded.m_szRoomName, QStringLiteral("Store"));
    EXPECT_EQ(loaded.m_szDryTemp, QStringLiteral("20"));
    EXPECT_EQ(loaded.m_szHeight, QStringLiteral("3.0"));
    EXPECT_EQ(loaded.m_bLoadCalculate, 1);
    EXPECT_EQ(loaded.m_szIndex, QStringLiteral("0"));
    EXPECT_TRUE(loaded.m_ItemArray.empty());
}

} // namespace
