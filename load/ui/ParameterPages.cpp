#include "load/ui/ParameterPages.h"

#include "load/LoadItems.h"
#include "load/Room.h"

#include <array>

namespace {

struct RowDef
{
    const char* label;
    const char* description; // null: none
    PageRowControl control;
    const char* value; // on the page of a new item
    const char* member;
};

struct CategoryDef
{
    const char* key;
    int kind;
    const char* title;
    const char* newDescription;
    const char* itemDescription;
    std::vector<RowDef> rows;
};

constexpr PageRowControl Text = PageRowControl::Text;

const std::vector<RowDef> AreaAndK = {
    {"Area m^2", "Area", Text, "10.0", "m_szArea"},
    {"K", "Heat transfer coefficient", Text, "1.5", "m_szK"},
};
const RowDef OrientationRow = {"Orientation", "Orientation", PageRowControl::Orientation, "EAST",
                               "m_szDirection"};
const RowDef ScheduleRow = {"operating schedule", nullptr, PageRowControl::Schedule, nullptr,
                            nullptr};
const std::vector<RowDef> TemperatureDifferences = {
    AreaAndK[0],
    AreaAndK[1],
    {"Summer temperature difference", "Summer temperature difference", Text, "10",
     "m_szSummerDifferentTemp"},
    {"Winter temperature difference", "Winter temperature difference", Text, "8",
     "m_szWinterDifferentTemp"},
};

const std::array<CategoryDef, CategoryCount>& Categories()
{
    static const std::array<CategoryDef, CategoryCount> categories = {{
        {"Room",
         0,
         "Room Parameter",
         "Room Parameter",
         "Room Parameter",
         {{"Room Name", "Room Name", Text, "", "m_szRoomName"},
          {"Area m^2", "Area", Text, "0.0", "m_szArea"},
          {"Height", "Height", Text, "3.0", "m_szHeight"},
          {"Design temperature", nullptr, Text, "20.0", "m_szDryTemp"},
          {"Wet Temp", nullptr, Text, "18.0", "m_szWetTemp"}}},
        {"Wall",
         ItemWall,
         "Wall Parameter",
         "Wall Parameter",
         "Wall Parameter",
         {AreaAndK[0], AreaAndK[1], OrientationRow}},
        {"Window",
         ItemWindow,
         "Window Parameter",
         "Window Parameter.",
         "Window Parameter.",
         {AreaAndK[0],
          AreaAndK[1],
          OrientationRow,
          {"Shading coefficient", nullptr, Text, "1.0", "m_szInShadeCo"}}},
        {"Roof", ItemRoof, "Roof Parameter", "Roof Parameter.", "Roof Parameter.", AreaAndK},
        {"Ground", ItemGround, "Ground Parameter", "Ground Parameter.", "Ground Parameter",
         TemperatureDifferences},
        {"Inner Wall", ItemInWall, "Inner Wall Parameter", "Inner Wall Parameter",
         "Inner Wall Parameter.", TemperatureDifferences},
        {"LoadBody",
         ItemBody,
         "Body Parameter",
         "Body Parameter",
         "Body Parameter.",
         {{"Body Num", "Body Num", Text, "2.0", "m_szBodyCount"}, ScheduleRow}},
        {"Equipment",
         ItemEquipment,
         "Equipment Parameter",
         "Equipment Parameter.",
         "Equipment Parameter",
         {{"Equipment Power(W)", "Equipment Power(W)", Text, "50.0", "m_szPower"}, ScheduleRow}},
        {"Light",
         ItemLight,
         "Light Parameter",
         "Light Parameter.",
         "Light Parameter",
         {{"Light Power(W)", "Light Power(W)", Text, "50.0", "m_szPower"}, ScheduleRow}},
        {"Food",
         ItemFood,
         "Food Parameter",
         "Food Parameter",
         "Food Parameter",
         {{"Number of dining people", "Number of dining people", Text, "10.0", "m_szPeopleNum"},
          {"Sensible heat release per people", "Sensible heat release per people", Text, "9",
           "m_szSensibleHeat"},
          {"Percentage of men,women and children", "Percentage of men,women and children", Text,
           "0.89", "m_szPrecentCo"}}},
        {"Water vaporized",
         ItemWater,
         "Water vaporized",
         "Water vaporized",
         "Water vaporized",
         {{"Water vaporized area in calculating time", "Water vaporized area in calculating time",
           Text, "10.0", "m_szArea"},
          {"Water temperature", "Water temperature", Text, "20.0", "m_szK"}}},
        {"Air Inflitrated",
         ItemAirInflitrated,
         "Air Inflitrated",
         "Air Inflitrated",
         "Air Inflitrated",
         {{"Hourly people(1/h)", "Hourly people(1/h)", Text, "10.0", "m_szHourPeople"},
          {"Infitrated air volume of opening outside door",
           "Infitrated air volume of opening outside door", Text, "3.0",
           "m_szInflitratedAirVolumn"},
          {"Ventilation frequency hourly", "Ventilation frequency hourly", Text, "0.7",
           "m_szFrequencyHourly"}}},
        {"Fresh air load",
         ItemNewAir,
         "Fresh air Parameter",
         "Fresh air Parameter",
         "Fresh air Parameter",
         {{"Fresh air volumn(m^3/h)", "Fresh air volumn(m^3/h)", Text, "300",
           "m_szFrequencyHourly"}}},
    }};
    return categories;
}

// The room's members by the keys the room page names.
QString CRoom::*RoomMember(const char* member)
{
    const std::pair<const char*, QString CRoom::*> members[] = {
        {"m_szRoomName", &CRoom::m_szRoomName}, {"m_szArea", &CRoom::m_szArea},
        {"m_szHeight", &CRoom::m_szHeight},     {"m_szDryTemp", &CRoom::m_szDryTemp},
        {"m_szWetTemp", &CRoom::m_szWetTemp},
    };
    for (const auto& [key, text] : members)
        if (qstrcmp(key, member) == 0)
            return text;
    return nullptr;
}

QString* ItemMember(CParameterBase& item, const char* member)
{
    const QList<ItemInput> inputs = item.Inputs();
    for (const ItemInput& input : inputs)
        if (qstrcmp(input.key, member) == 0)
            return input.text;
    return nullptr;
}

HourSeries FullSchedule()
{
    HourSeries hours;
    hours.fill(100.0);
    return hours;
}

// The page of a category with the new item's texts.
ParameterPage NewPage(int category, bool existing)
{
    const CategoryDef& def = Categories()[category];
    ParameterPage page;
    page.category = category;
    page.title = QString::fromLatin1(def.title);
    page.description = QString::fromLatin1(existing ? def.itemDescription : def.newDescription);
    for (const RowDef& r : def.rows) {
        PageRow row;
        row.label = QString::fromLatin1(r.label);
        row.description = r.description ? QString::fromLatin1(r.description) : QString();
        row.control = r.control;
        row.member = r.member;
        if (r.control == PageRowControl::Text)
            row.text = QString::fromLatin1(r.value);
        else if (r.control == PageRowControl::Orientation)
            row.orientation = int(OrientationKeys().indexOf(QString::fromLatin1(r.value)));
        else
            row.hours = FullSchedule();
        page.rows.push_back(row);
    }
    return page;
}

} // namespace

QString CategoryKey(int category)
{
    return category >= 0 && category < CategoryCount
               ? QString::fromLatin1(Categories()[category].key)
               : QString();
}

int KindOfCategory(int category)
{
    return category >= 0 && category < CategoryCount ? Categories()[category].kind : -1;
}

int CategoryOfKind(int kind)
{
    for (int c = 0; c < CategoryCount; ++c)
        if (Categories()[c].kind == kind)
            return c;
    return -1;
}

const QStringList& OrientationKeys()
{
    static const QStringList keys = {"EAST",      "WEST",      "SOUTH",     "NORTH",
                                     "NORTHEAST", "NORTHWEST", "SOUTHEAST", "SOUTHWEST"};
    return keys;
}

ParameterPage RoomPage(const CRoom* room)
{
    ParameterPage page = NewPage(RoomCategory, true);
    if (room)
        for (PageRow& row : page.rows)
            row.text = room->*RoomMember(row.member);
    return page;
}

ParameterPage DefaultPage(int category, const CRoom* room)
{
    if (category == RoomCategory)
        return RoomPage(room);
    if (category < 0 || category >= CategoryCount)
        return {};
    return NewPage(category, false);
}

ParameterPage ItemPage(CParameterBase& item)
{
    const int category = CategoryOfKind(item.m_nStyle);
    if (category <= RoomCategory)
        return {};
    ParameterPage page = NewPage(category, true);
    for (PageRow& row : page.rows) {
        if (row.control == PageRowControl::Schedule) {
            if (const HourSeries* schedule = item.Schedule())
                row.hours = *schedule;
            continue;
        }
        const QString* text = ItemMember(item, row.member);
        const QString value = text ? *text : QString();
        if (row.control == PageRowControl::Orientation)
            row.orientation = int(OrientationKeys().indexOf(value));
        else
            row.text = value;
    }
    return page;
}

bool ReadRoomPage(const ParameterPage& page, CRoom& room)
{
    if (!page.IsOfKind(0))
        return false;
    for (const PageRow& row : page.rows)
        if (QString CRoom::*member = RoomMember(row.member))
            room.*member = row.text;
    return true;
}

bool ReadPage(const ParameterPage& page, CParameterBase& item)
{
    if (item.m_nStyle == 0 || !page.IsOfKind(item.m_nStyle))
        return false;
    for (const PageRow& row : page.rows) {
        if (row.control == PageRowControl::Schedule) {
            if (HourSeries* schedule = item.Schedule())
                *schedule = row.hours;
        } else if (QString* member = ItemMember(item, row.member)) {
            *member = row.control == PageRowControl::Orientation
                          ? OrientationKeys().value(row.orientation)
                          : row.text;
        }
    }
    return true;
}
