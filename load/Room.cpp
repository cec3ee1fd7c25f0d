#include "load/Room.h"

#include "core/base/IDPEx.h"
#include "core/base/Numbers.h"
#include "load/LoadItems.h"
#include "load/LoadProject.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int RoughMode = 1;

// The room's texts under their keys in the project file.
template <typename Room> auto RoomTexts(Room& room)
{
    return std::array{
        std::pair{"m_szRoomNo", &room.m_szRoomNo},   std::pair{"m_szRoomName", &room.m_szRoomName},
        std::pair{"m_szArea", &room.m_szArea},       std::pair{"m_szWetTemp", &room.m_szWetTemp},
        std::pair{"m_szDryTemp", &room.m_szDryTemp}, std::pair{"m_szHeight", &room.m_szHeight},
        std::pair{"m_szLoad", &room.m_szLoad},       std::pair{"m_szHeatLoad", &room.m_szHeatLoad}};
}

// Schedules are stored as 24 "%.2f," values, always with a decimal point.
QString ScheduleText(const HourSeries& schedule)
{
    QString text;
    for (double v : schedule)
        text += FormatNumber("%.2f,", v);
    return text;
}

bool ReadSchedule(const QString& text, HourSeries& schedule)
{
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() != HoursPerDay)
        return false;
    for (int h = 0; h < HoursPerDay; ++h)
        schedule[h] = LeadingNumber(parts[h]);
    return true;
}

void CopyInputs(CParameterBase& to, CParameterBase& from)
{
    const QList<ItemInput> source = from.Inputs();
    const QList<ItemInput> target = to.Inputs();
    for (qsizetype i = 0; i < source.size() && i < target.size(); ++i)
        *target[i].text = *source[i].text;
    if (to.Schedule() && from.Schedule())
        *to.Schedule() = *from.Schedule();
}

} // namespace

CRoom::CRoom() = default;

CRoom::~CRoom() = default;

CParameterBase* CRoom::AddItem(std::unique_ptr<CParameterBase> item)
{
    item->m_pRoom = this;
    m_ItemArray.push_back(std::move(item));
    return m_ItemArray.back().get();
}

void CRoom::RemoveItem(CParameterBase* item)
{
    const auto it = std::find_if(m_ItemArray.begin(), m_ItemArray.end(),
                                 [item](const auto& owned) { return owned.get() == item; });
    if (it != m_ItemArray.end())
        m_ItemArray.erase(it);
}

void CRoom::Calculate()
{
    if (LoadProject().LoadCalculationMode() == RoughMode)
        CalculateRough();
    else
        CalculateDetailed();
}

void CRoom::CalculateRough()
{
    if (m_bLoadCalculate == 1) {
        const double area = LeadingNumber(m_szEstimateArea);
        m_szLoad = FormatNumber("%0.0f", LeadingNumber(m_szIndex) * area);
        m_szHeatLoad = FormatNumber("%0.0f", LeadingNumber(m_szHeatIndex) * area);
    } else if (m_typedAside) {
        m_szLoad = m_szTypedLoad;
        m_szHeatLoad = m_szTypedHeatLoad;
        m_typedAside = false;
    }
    // The estimate knows no hourly profile nor sensible part: the hourly series carry the
    // cooling load, and nothing of an earlier detailed calculation stays behind.
    m_dbCoolLoad.fill(LeadingNumber(m_szLoad));
    m_dbSensibleLoad.fill(0.0);
    m_szSCoolLoad.clear();
}

void CRoom::CalculateDetailed()
{
    // The detailed loads take the fields that hold typed loads; the typed ones come back with
    // the rough mode.
    if (m_bLoadCalculate == 0 && !m_typedAside) {
        m_szTypedLoad = m_szLoad;
        m_szTypedHeatLoad = m_szHeatLoad;
        m_typedAside = true;
    }
    m_dbCoolLoad.fill(0.0);
    m_dbSensibleLoad.fill(0.0);
    double heat = 0.0;
    for (const auto& item : m_ItemArray) {
        if (!item)
            continue;
        item->Calculate();
        for (int h = 0; h < HoursPerDay; ++h) {
            m_dbCoolLoad[h] += item->m_dbCoolLoad[h];
            m_dbSensibleLoad[h] += item->m_dbSensibleLoad[h];
        }
        heat += LeadingNumber(item->m_szHeatLoad);
    }
    FormatPeakCoolLoad();
    m_szHeatLoad = FormatNumber("%.0f", heat);
    FormatPeakSensibleLoad();
}

void CRoom::CopyFrom(const CRoom& other)
{
    if (&other == this)
        return;
    m_szRoomName = other.m_szRoomName;
    m_szArea = other.m_szArea;
    m_szWetTemp = other.m_szWetTemp;
    m_szDryTemp = other.m_szDryTemp;
    m_szHeight = other.m_szHeight;
    m_szLoad = other.m_szLoad;
    m_szHeatLoad = other.m_szHeatLoad;
    m_bLoadCalculate = other.m_bLoadCalculate;
    m_szTypedLoad = other.m_szTypedLoad;
    m_szTypedHeatLoad = other.m_szTypedHeatLoad;
    m_typedAside = other.m_typedAside;
    m_ItemArray.clear();
    m_szEstimateArea = other.m_szEstimateArea;
    m_szHeatIndex = other.m_szHeatIndex;
    m_szIndex = other.m_szIndex;
    for (const auto& item : other.m_ItemArray) {
        if (!item)
            continue;
        std::unique_ptr<CParameterBase> copy = CreateLoadItem(item->m_nStyle);
        if (!copy)
            continue;
        CopyInputs(*copy, *item);
        AddItem(std::move(copy));
    }
}

void CRoom::Save(CIDPEx* node) const
{
    node->SetInt("m_nRoomNo", m_nRoomNo);
    node->SetInt("m_bLoadCalculate", m_bLoadCalculate);
    for (const auto& [key, text] : RoomTexts(*this))
        node->SetString(key, *text);
    // Loads typed in outlive a detailed calculation, which gives its loads from the items
    // whenever it runs: the file keeps the typed ones.
    if (m_typedAside) {
        node->SetString("m_szLoad", m_szTypedLoad);
        node->SetString("m_szHeatLoad", m_szTypedHeatLoad);
    }
    node->SetString("EstimateNum", QString());
    node->SetString("EstimateNum\\m_szArea", m_szEstimateArea);
    node->SetString("EstimateNum\\m_szIndex", m_szIndex);
    node->SetString("EstimateNum\\m_szHeatIndex", m_szHeatIndex);
    node->SetInt("Detail", int(m_ItemArray.size()));
    for (size_t i = 0; i < m_ItemArray.size(); ++i) {
        CParameterBase* item = m_ItemArray[i].get();
        if (!item)
            continue;
        const QString path = FormatNumber("Detail\\Item%d", int(i));
        node->SetString(path, QString());
        if (item->m_nStyle < FirstItemKind || item->m_nStyle > LastItemKind)
            continue;
        const QString prefix = path + QLatin1Char('\\');
        node->SetInt(prefix + QLatin1String("nStyle"), item->m_nStyle);
        for (const ItemInput& input : item->Inputs())
            node->SetString(prefix + QLatin1String(input.key), *input.text);
        if (const HourSeries* schedule = item->Schedule())
            node->SetString(prefix + QLatin1String("Time"), ScheduleText(*schedule));
    }
}

void CRoom::Load(const CIDPEx* node)
{
    m_RowList.clear();
    node->GetInt("m_nRoomNo", m_nRoomNo);
    node->GetInt("m_bLoadCalculate", m_bLoadCalculate);
    for (const auto& [key, text] : RoomTexts(*this))
        node->GetString(key, *text);
    if (const CIDPEx* estimate = node->GetChild("EstimateNum")) {
        estimate->GetString("m_szArea", m_szEstimateArea);
        estimate->GetString("m_szIndex", m_szIndex);
        estimate->GetString("m_szHeatIndex", m_szHeatIndex);
    }
    const CIDPEx* detail = node->GetChild("Detail");
    int count = 0;
    if (!detail || !node->GetInt("Detail", count))
        return;
    // No node holds more children than the file layout can: a damaged count must not spin.
    count = std::min(count, CIDPEx::kMaxChildren);
    for (int i = 0; i < count; ++i) {
        const CIDPEx* itemNode = detail->GetChild(FormatNumber("Item%d", i));
        if (!itemNode)
            continue;
        int kind = -1;
        itemNode->GetInt("nStyle", kind);
        std::unique_ptr<CParameterBase> item = CreateLoadItem(kind);
        if (!item)
            continue;
        for (const ItemInput& input : item->Inputs())
            itemNode->GetString(input.key, *input.text);
        if (HourSeries* schedule = item->Schedule()) {
            QString text;
            itemNode->GetString("Time", text);
            if (!ReadSchedule(text, *schedule))
                continue;
        }
        AddItem(std::move(item));
    }
}
