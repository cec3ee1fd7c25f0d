#include "project/UnitSystem.h"

#include "core/base/Calendar.h"
#include "core/base/Numbers.h"
#include "core/services/ProductIndex.h"
#include "diagrams/Controllers.h"
#include "load/Room.h"
#include "project/Project.h"
#include "selection/RowData.h"

#include <QDate>
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

bool DrawingDirectly()
{
    return g_pProject && g_pProject->Host().SelectionMode() == 1;
}

double Sum(const QList<CRowData*>& rows, const std::function<QString(const CRowData&)>& text)
{
    double sum = 0.0;
    for (const CRowData* row : rows)
        if (row)
            sum += LeadingNumber(text(*row));
    return sum;
}

// The same for every system; worked out once, as it walks the calendar day by day.
const YearSeries& DefaultWorkingSchedule()
{
    static const YearSeries schedule = [] {
        YearSeries s;
        FillWorkingSchedule(s);
        return s;
    }();
    return schedule;
}

} // namespace

void FillWorkingSchedule(YearSeries& schedule)
{
    schedule.fill(0.0);
    for (QDate day(2001, 1, 1); day.year() == 2001; day = day.addDays(1)) {
        int first = 0;
        if (day.dayOfWeek() > 5 || !HourOfYear(day.month(), day.day(), first))
            continue;
        for (int h = 8; h <= 16; ++h)
            schedule[size_t(first + h)] = 1.0;
    }
}

CUnitSystem::CUnitSystem(int style)
    : m_nSystemStyle(style), m_dbSchedule(new YearSeries(DefaultWorkingSchedule())),
      m_dbPrice(new YearSeries), m_dbHourLoad(new YearSeries)
{
    m_dbPrice->fill(0.7);
    m_dbHourLoad->fill(0.0);
    if (g_pProject) {
        m_dbCoolInletWaterTempature = g_pProject->m_dbCoolInletWaterTempature;
        m_dbHeatInletWaterTempature = g_pProject->m_dbHeatInletWaterTempature;
    }
}

CUnitSystem::~CUnitSystem()
{
    DetachDrawingEntities();
    DeleteAllEquipment();
}

int CUnitSystem::AddEquipment(std::unique_ptr<CEquipmentMap> node)
{
    node->m_nTemp = int(m_EquipmentAr.size());
    node->m_pSystem = this;
    CEquipmentMap* added = node.get();
    m_EquipmentAr.push_back(std::move(node));
    if (added->m_nStyle == kIndoorUnit && DrawingDirectly()) {
        auto* unit = static_cast<CInUnitMap*>(added);
        if (unit->m_pUnit)
            AddDrawnRow(*unit, *unit->m_pUnit);
    }
    return int(m_EquipmentAr.size());
}

void CUnitSystem::AddDrawnRow(CInUnitMap& node, const CUnit& unit)
{
    if (!g_pProject)
        return; // no project to own the row the node would point into
    auto row = std::make_unique<CRowData>();
    row->m_szSystemName = m_szSystemName;
    row->m_szRoomName = FormatNumber("Room%d", int(m_SystemRows.size()) + 1);
    row->m_Unit.CopySelection(unit);
    row->m_szFloorName = QStringLiteral("1");
    row->m_szUnitCoolLoad = unit.m_szCapacityCoolLoad;
    row->m_szUnitHeatLoad = unit.m_szCapacityHeatLoad;
    node.m_pUnit = &row->m_Unit;
    m_SystemRows.append(row.get());
    g_pProject->m_RowList.push_back(std::move(row));
}

void CUnitSystem::EraseNodes(const std::vector<CEquipmentMap*>& nodes)
{
    IPipingCanvas* canvas = CurrentPipingCanvas();
    std::unordered_set<const CEquipmentMap*> doomed;
    for (CEquipmentMap* node : nodes) {
        node->DetachViews(canvas);
        doomed.insert(node);
    }
    // Each freed node leaves an empty slot in its parent and its children forget it.
    std::erase_if(m_EquipmentAr, [&doomed](const auto& held) { return doomed.count(held.get()); });
}

int CUnitSystem::RemoveEquipment(CEquipmentMap* node)
{
    if (!node || GetEquipmentIndex(node) < 0 || node->m_nStyle == kOutdoorUnit)
        return int(m_EquipmentAr.size());
    // The subtree's nodes of this system, found without a call per level.
    std::unordered_set<const CEquipmentMap*> listed;
    for (const auto& held : m_EquipmentAr)
        listed.insert(held.get());
    std::vector<CEquipmentMap*> doomed{node};
    for (size_t i = 0; i < doomed.size(); ++i)
        for (CEquipmentMap* child : doomed[i]->RealChildren())
            if (listed.count(child) && child->m_nStyle != kOutdoorUnit)
                doomed.push_back(child);
    std::vector<std::unique_ptr<CRowData>> drawnRows; // freed after the nodes that point into them
    if (DrawingDirectly()) {
        for (CEquipmentMap* doomedNode : doomed) {
            if (doomedNode->m_nStyle != kIndoorUnit)
                continue;
            const CUnit* unit = static_cast<CInUnitMap*>(doomedNode)->m_pUnit;
            RemoveRowByUnit(unit);
            std::unique_ptr<CRowData> row =
                g_pProject ? g_pProject->RemoveProjectRow(unit) : nullptr;
            // Whatever else lists the row or shows its unit (a damaged file can) must let go too.
            if (!row)
                continue;
            g_pProject->RemoveRowFromSystems(row.get());
            for (const auto& other : g_pProject->UnitSystems())
                if (other.get() != this)
                    other->RemoveUnitNodes(unit);
            drawnRows.push_back(std::move(row));
        }
    }
    EraseNodes(doomed);
    return int(m_EquipmentAr.size());
}

int CUnitSystem::RemoveEquipmentNode(CEquipmentMap* joint)
{
    if (joint && joint->m_nStyle == kBranchJoint && GetEquipmentIndex(joint) >= 0)
        EraseNodes({joint});
    return int(m_EquipmentAr.size());
}

void CUnitSystem::DeleteAllEquipment()
{
    m_EquipmentAr.clear(); // each node unlinks itself from the others as it goes
}

void CUnitSystem::DetachDrawingEntities()
{
    IPipingCanvas* canvas = CurrentPipingCanvas();
    for (const auto& node : m_EquipmentAr)
        node->DetachViews(canvas);
}

void CUnitSystem::RemoveUnitNodes(const CUnit* unit)
{
    std::vector<CEquipmentMap*> showing;
    for (const auto& node : m_EquipmentAr)
        if (node->m_nStyle == kIndoorUnit && static_cast<CInUnitMap*>(node.get())->m_pUnit == unit)
            showing.push_back(node.get());
    if (!showing.empty())
        EraseNodes(showing);
}

void CUnitSystem::BuildCandidateUnits()
{
    m_CandidateAr.clear();
    if (!g_pProductIndex)
        return;
    for (const CIndexContent& row : g_pProductIndex->m_arrIndexContent) {
        if (row.m_szInOrOut != QStringLiteral("IN") || row.m_szContents != m_szContents ||
            row.m_szRefrigerant != m_szRefrigerant || row.m_szStyle != QStringLiteral("VRF"))
            continue;
        auto unit = std::make_unique<CUnit>();
        unit->m_nStyle = 2;
        unit->m_szContents = m_szContents;
        unit->m_szProductName = row.m_szProductName;
        unit->m_szRefrigerant = row.m_szRefrigerant;
        m_CandidateAr.push_back(std::move(unit));
    }
}

int CUnitSystem::CountStyle(int style) const
{
    return int(std::count_if(m_EquipmentAr.begin(), m_EquipmentAr.end(),
                             [style](const auto& node) { return node->m_nStyle == style; }));
}

double CUnitSystem::GetRowsCoolLoad() const
{
    return Sum(m_SystemRows, [](const CRowData& row) { return row.m_szCoolLoad; });
}

double CUnitSystem::GetRowsSensibleLoad() const
{
    return Sum(m_SystemRows, [](const CRowData& row) { return row.m_szSCoolLoad; });
}

double CUnitSystem::GetRowsHeatLoad() const
{
    return Sum(m_SystemRows, [](const CRowData& row) { return row.m_szHeatLoad; });
}

double CUnitSystem::GetRowsUnitCoolCapacity() const
{
    return Sum(m_SystemRows, [](const CRowData& row) { return row.m_Unit.m_szCapacityCoolLoad; });
}

double CUnitSystem::GetRowsUnitHeatCapacity() const
{
    return Sum(m_SystemRows, [](const CRowData& row) { return row.m_Unit.m_szCapacityHeatLoad; });
}

double CUnitSystem::SumNodes(QString CUnit::*capacity) const
{
    double sum = 0.0;
    for (const auto& node : m_EquipmentAr)
        if (node->m_nStyle == kIndoorUnit)
            if (const CUnit* unit = static_cast<const CInUnitMap*>(node.get())->m_pUnit)
                sum += LeadingNumber(unit->*capacity);
    return sum;
}

double CUnitSystem::GetNodesCoolCapacity() const
{
    return SumNodes(&CUnit::m_szCapacityCoolLoad);
}

double CUnitSystem::GetNodesSensibleCapacity() const
{
    return SumNodes(&CUnit::m_szCapacitySCoolLoad);
}

double CUnitSystem::GetNodesHeatCapacity() const
{
    return SumNodes(&CUnit::m_szCapacityHeatLoad);
}

int CUnitSystem::GetMaxIndoorUnitLeft() const
{
    int left = 0;
    for (const auto& node : m_EquipmentAr)
        if (node->m_nStyle == kIndoorUnit)
            left = std::max(left, node->m_LeftPt.x());
    return left;
}

int CUnitSystem::CountControllers(CControllerCatalogue& catalogue) const
{
    for (CControlStyle& style : catalogue.m_ControllerAr)
        style.m_nNum = 0;
    AddControllers(catalogue);
    return CountUsedControllers(catalogue);
}

void CUnitSystem::AddControllers(CControllerCatalogue& catalogue) const
{
    for (const auto& node : m_EquipmentAr) {
        if (node->m_nStyle != kIndoorUnit)
            continue;
        const QString& model = static_cast<const CInUnitMap*>(node.get())->m_szControlModel;
        for (CControlStyle& style : catalogue.m_ControllerAr) {
            if (style.m_szModel == model) {
                ++style.m_nNum;
                style.m_bSelect = 1;
            }
        }
    }
}

int CUnitSystem::ContainsUnit(const CUnit* unit) const
{
    for (const auto& node : m_EquipmentAr)
        if (node->m_nStyle == kIndoorUnit &&
            static_cast<const CInUnitMap*>(node.get())->m_pUnit == unit)
            return 1;
    return 0;
}

CRowData* CUnitSystem::FindRowByUnit(const CUnit* unit) const
{
    const int i = GetRowIndexByUnit(unit);
    return i < 0 ? nullptr : m_SystemRows[i];
}

void CUnitSystem::RemoveRow(CRowData* row)
{
    m_SystemRows.removeOne(row);
}

void CUnitSystem::RemoveRowByUnit(const CUnit* unit)
{
    if (CRowData* row = FindRowByUnit(unit))
        RemoveRow(row);
}

int CUnitSystem::GetEquipmentIndex(const CEquipmentMap* node) const
{
    for (size_t i = 0; node && i < m_EquipmentAr.size(); ++i)
        if (m_EquipmentAr[i].get() == node)
            return int(i);
    return -1;
}

int CUnitSystem::GetRowIndexByUnit(const CUnit* unit) const
{
    for (int i = 0; unit && i < m_SystemRows.size(); ++i)
        if (m_SystemRows[i] && &m_SystemRows[i]->m_Unit == unit)
            return i;
    return -1;
}

CUnitSystem& CUnitSystem::CopyFrom(const CUnitSystem& source)
{
    if (&source == this)
        return *this;
    m_nSystemStyle = source.m_nSystemStyle;
    m_szContents = source.m_szContents;
    m_szRefrigerant = source.m_szRefrigerant;
    m_szEER = source.m_szEER;
    m_OutUnit.CopyFrom(source.m_OutUnit);
    m_CandidateAr.clear();
    for (const auto& candidate : source.m_CandidateAr) {
        auto unit = std::make_unique<CUnit>();
        unit->CopySelection(*candidate);
        m_CandidateAr.push_back(std::move(unit));
    }
    DetachDrawingEntities();
    DeleteAllEquipment();
    const QList<CRowData*> oldRows = m_SystemRows;
    m_SystemRows.clear();
    for (CRowData* row : oldRows)
        if (g_pProject)
            g_pProject->DeleteRow(row); // out of its room and every other system too

    for (const auto& from : source.m_EquipmentAr) {
        auto node = CreateEquipmentNode(from->m_nStyle);
        if (!node)
            continue;
        node->CopyFrom(*from);
        node->m_nTemp = from->m_nTemp;
        node->m_szFileName = from->m_szFileName;
        std::copy(std::begin(from->m_bSelected), std::end(from->m_bSelected), node->m_bSelected);
        node->m_pSystem = this;
        if (auto* out = dynamic_cast<COutUnitMap*>(node.get())) {
            const auto& fromOut = static_cast<const COutUnitMap&>(*from);
            out->m_bHasElePoint = fromOut.m_bHasElePoint;
            out->m_ElePoint = fromOut.m_ElePoint;
            out->m_pOutUnit = &m_OutUnit;
        } else if (auto* in = dynamic_cast<CInUnitMap*>(node.get())) {
            const auto& fromIn = static_cast<const CInUnitMap&>(*from);
            in->m_bHasElePoint = fromIn.m_bHasElePoint;
            in->m_ElePoint = fromIn.m_ElePoint;
            in->m_szRoomName = fromIn.m_szRoomName;
            in->m_szControlModel = fromIn.m_szControlModel;
            // The copied unit lives in a row of the project, as every node's unit does.
            if (fromIn.m_pUnit)
                AddDrawnRow(*in, *fromIn.m_pUnit);
        } else if (auto* branch = dynamic_cast<CBranchMap*>(node.get())) {
            const auto& fromBranch = static_cast<const CBranchMap&>(*from);
            branch->m_szModel = fromBranch.m_szModel;
            if (auto* mp4 = dynamic_cast<CMP4Map*>(branch))
                mp4->m_nCount = static_cast<const CMP4Map&>(fromBranch).m_nCount;
        }
        m_EquipmentAr.push_back(std::move(node));
    }
    if (!m_EquipmentAr.empty() && m_EquipmentAr.size() == source.m_EquipmentAr.size()) {
        std::unordered_map<const CEquipmentMap*, size_t> position;
        for (size_t i = 0; i < source.m_EquipmentAr.size(); ++i)
            position.emplace(source.m_EquipmentAr[i].get(), i);
        for (size_t i = 0; i < source.m_EquipmentAr.size(); ++i) {
            const CEquipmentMap& from = *source.m_EquipmentAr[i];
            for (int slot = 0; slot < from.SlotCount(); ++slot)
                if (const auto at = position.find(from.Child(slot)); at != position.end())
                    m_EquipmentAr[i]->SetChild(slot, m_EquipmentAr[at->second].get());
        }
    }
    return *this;
}
