#include "load/ui/ParameterPages.h"

#include "core/base/tests/PrintQString.h"
#include "load/LoadItems.h"
#include "load/Room.h"

#include <gtest/gtest.h>

namespace {

// The member texts of an item by key.
QString Member(CParameterBase& item, const char* key)
{
    const QList<ItemInput> inputs = item.Inputs();
    for (const ItemInput& input : inputs)
        if (qstrcmp(input.key, key) == 0)
            return *input.text;
    ADD_FAILURE() << "no member " << key;
    return {};
}

QStringList Labels(const ParameterPage& page)
{
    QStringList labels;
    for (const PageRow& row : page.rows)
        labels << row.label;
    return labels;
}

} // namespace

// What ADD stores from the page of a new item of each category, member by member.
TEST(ParameterPages, NewItemPagesStoreTheirDefaultsIntoTheRightMembers)
{
    struct Case
    {
        int category;
        int kind;
        std::vector<std::pair<const char*, const char*>> members;
        bool schedule;
    };
    const Case cases[] = {
        {1, ItemWall, {{"m_szArea", "10.0"}, {"m_szK", "1.5"}, {"m_szDirection", "EAST"}}, false},
        {2,
         ItemWindow,
         {{"m_szArea", "10.0"},
          {"m_szK", "1.5"},
          {"m_szDirection", "EAST"},
          {"m_szInShadeCo", "1.0"}},
         false},
        {3, ItemRoof, {{"m_szArea", "10.0"}, {"m_szK", "1.5"}}, false},
        // The page asks summer before winter; the members stand the other way round.
        {4,
         ItemGround,
         {{"m_szArea", "10.0"},
          {"m_szK", "1.5"},
          {"m_szSummerDifferentTemp", "10"},
          {"m_szWinterDifferentTemp", "8"}},
         false},
        {5,
         ItemInWall,
         {{"m_szArea", "10.0"},
          {"m_szK", "1.5"},
          {"m_szSummerDifferentTemp", "10"},
          {"m_szWinterDifferentTemp", "8"}},
         false},
        {6, ItemBody, {{"m_szBodyCount", "2.0"}}, true},
        {7, ItemEquipment, {{"m_szPower", "50.0"}}, true},
        {8, ItemLight, {{"m_szPower", "50.0"}}, true},
        {9,
         ItemFood,
         {{"m_szPeopleNum", "10.0"}, {"m_szSensibleHeat", "9"}, {"m_szPrecentCo", "0.89"}},
         false},
        {10, ItemWater, {{"m_szArea", "10.0"}, {"m_szK", "20.0"}}, false},
        {11,
         ItemAirInflitrated,
         {{"m_szHourPeople", "10.0"},
          {"m_szInflitratedAirVolumn", "3.0"},
          {"m_szFrequencyHourly", "0.7"}},
         false},
        {12, ItemNewAir, {{"m_szFrequencyHourly", "300"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CategoryKey(c.category).toStdString());
        EXPECT_EQ(KindOfCategory(c.category), c.kind);
        EXPECT_EQ(CategoryOfKind(c.kind), c.category);
        const ParameterPage page = DefaultPage(c.category, nullptr);
        auto item = CreateLoadItem(c.kind);
        if (HourSeries* schedule = item->Schedule())
            schedule->fill(7.0);
        ASSERT_TRUE(ReadPage(page, *item));
        for (const auto& [key, value] : c.members)
            EXPECT_EQ(Member(*item, key), value) << key;
        if (c.schedule) {
            EXPECT_EQ((*item->Schedule())[13], 100.0);
        }
    }
}

TEST(ParameterPages, RowsAndCategoryTextsFollowThePage)
{
    const ParameterPage wall = DefaultPage(1, nullptr);
    EXPECT_EQ(wall.title, "Wall Parameter");
    EXPECT_EQ(Labels(wall), (QStringList{"Area m^2", "K", "Orientation"}));
    EXPECT_EQ(wall.rows[1].description, "Heat transfer coefficient");

    const ParameterPage infiltration = DefaultPage(11, nullptr);
    EXPECT_EQ(Labels(infiltration),
              (QStringList{"Hourly people(1/h)", "Infitrated air volume of opening outside door",
                           "Ventilation frequency hourly"}));
    const ParameterPage people = DefaultPage(6, nullptr);
    EXPECT_EQ(people.rows[1].label, "operating schedule");
    EXPECT_TRUE(people.rows[1].description.isEmpty());

    // New and existing items differ by a full stop in some descriptions.
    struct Case
    {
        int kind;
        const char* whenNew;
        const char* whenExisting;
    };
    const Case cases[] = {{ItemWindow, "Window Parameter.", "Window Parameter."},
                          {ItemGround, "Ground Parameter.", "Ground Parameter"},
                          {ItemInWall, "Inner Wall Parameter", "Inner Wall Parameter."},
                          {ItemBody, "Body Parameter", "Body Parameter."},
                          {ItemEquipment, "Equipment Parameter.", "Equipment Parameter"}};
    for (const Case& c : cases) {
        auto item = CreateLoadItem(c.kind);
        EXPECT_EQ(DefaultPage(CategoryOfKind(c.kind), nullptr).description, c.whenNew);
        EXPECT_EQ(ItemPage(*item).description, c.whenExisting);
    }
}

TEST(ParameterPages, AnItemPageShowsTheItemAndReadsBackTheSame)
{
    CParameterWindow window;
    window.m_szArea = "4";
    window.m_szK = "2.8";
    window.m_szDirection = "NORTHWEST";
    window.m_szInShadeCo = "0.6";
    const ParameterPage page = ItemPage(window);
    EXPECT_EQ(page.rows[2].orientation, OrientationKeys().indexOf("NORTHWEST"));
    CParameterWindow copy;
    ASSERT_TRUE(ReadPage(page, copy));
    EXPECT_EQ(copy.m_szArea, "4");
    EXPECT_EQ(copy.m_szDirection, "NORTHWEST");
    EXPECT_EQ(copy.m_szInShadeCo, "0.6");

    // A stored text that is no orientation key selects no entry, and reads back empty.
    window.m_szDirection = "east";
    EXPECT_EQ(ItemPage(window).rows[2].orientation, -1);
    ASSERT_TRUE(ReadPage(ItemPage(window), copy));
    EXPECT_EQ(copy.m_szDirection, "");

    CParameterLight light;
    light.m_szPower = "letters";
    for (int h = 0; h < HoursPerDay; ++h)
        light.m_dbSchedule[h] = h;
    CParameterLight lightCopy;
    ASSERT_TRUE(ReadPage(ItemPage(light), lightCopy));
    EXPECT_EQ(lightCopy.m_szPower, "letters"); // stored as typed
    EXPECT_EQ(lightCopy.m_dbSchedule, light.m_dbSchedule);
}

TEST(ParameterPages, APageOfAnotherKindIsNotRead)
{
    struct Case
    {
        const char* what;
        int pageCategory;
        int itemKind;
    };
    const Case cases[] = {
        {"room page into a wall", 0, ItemWall},
        {"room page into people: no schedule from a text row", 0, ItemBody},
        {"window page into a wall", 2, ItemWall},
        {"ground page into an inner wall", 4, ItemInWall},
        {"equipment page into a light", 7, ItemLight},
        {"wall page into equipment", 1, ItemEquipment},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto item = CreateLoadItem(c.itemKind);
        for (const ItemInput& input : item->Inputs())
            *input.text = "kept";
        if (HourSeries* schedule = item->Schedule())
            schedule->fill(3.0);
        EXPECT_FALSE(ReadPage(DefaultPage(c.pageCategory, nullptr), *item));
        for (const ItemInput& input : item->Inputs())
            EXPECT_EQ(*input.text, "kept") << input.key;
        if (HourSeries* schedule = item->Schedule()) {
            EXPECT_EQ((*schedule)[0], 3.0);
        }
    }
    CRoom room;
    room.m_szRoomName = "kept";
    EXPECT_FALSE(ReadRoomPage(DefaultPage(1, nullptr), room));
    EXPECT_EQ(room.m_szRoomName, "kept");
    EXPECT_FALSE(ReadPage(RoomPage(&room), room)); // a room is no load item
}

TEST(ParameterPages, TheRoomPageShowsTheRoomOrItsFallbacks)
{
    const ParameterPage none = RoomPage(nullptr);
    QStringList texts;
    for (const PageRow& row : none.rows)
        texts << row.text;
    EXPECT_EQ(texts, (QStringList{"", "0.0", "3.0", "20.0", "18.0"}));

    CRoom room;
    room.m_szRoomName = "Office";
    room.m_szArea = "24";
    ParameterPage page = RoomPage(&room);
    EXPECT_EQ(page.rows[0].text, "Office");
    EXPECT_EQ(page.rows[3].text, "20"); // the room's own dry bulb
    page.rows[2].text = "2.7";
    page.rows[4].text = "19";
    CRoom other;
    ASSERT_TRUE(ReadRoomPage(page, other));
    EXPECT_EQ(other.m_szRoomName, "Office");
    EXPECT_EQ(other.m_szHeight, "2.7");
    EXPECT_EQ(other.m_szWetTemp, "19");
}
