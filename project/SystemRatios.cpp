#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/services/ProductDatabase.h"
#include "core/services/ProductIndex.h"
#include "dbaccess/AdoRecordSet.h"
#include "project/Project.h"
#include "project/TwoPipeMap.h"
#include "project/UnitSystem.h"

#include <cmath>
#include <limits>

namespace {

const CInUnitMap* AsIndoor(const CEquipmentMap& node)
{
    return node.m_nStyle == kIndoorUnit ? static_cast<const CInUnitMap*>(&node) : nullptr;
}

CModelKey KeyOf(const CUnit& unit, const char* mark)
{
    return {unit.m_szProductName, unit.m_szContents, unit.m_szModel, QString::fromLatin1(mark)};
}

// The unit under its two-pipe names with the record of that model read afresh.
CUnit TwoPipeRecord(const CUnit& unit, const CModelKey& two)
{
    CUnit converted = unit;
    converted.m_szProductName = two.m_szProductName;
    converted.m_szContents = two.m_szContents;
    converted.m_szModel = two.m_szModel;
    converted.LoadSpecifications();
    converted.GetPipeDiameters();
    return converted;
}

// The pipe that ran down to a node taken out of the tree becomes part of its child's pipe.
void JoinPipeAbove(PIPE& below, const PIPE& above)
{
    below.m_dbLength += above.m_dbLength;
    below.m_nBowCount += above.m_nBowCount;
    below.m_nValveCount += above.m_nValveCount;
    below.m_nOilElbowCount += above.m_nOilElbowCount;
}

} // namespace

CCompareList LoadThreeToTwoMap()
{
    CCompareList list;
    CAdoRecordSet records(ProductDb());
    if (!ProductDb() || OpenTable(records, QStringLiteral("_3To2_INDEX")) != 1)
        return list;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        const QString mark = ColumnText(records, QStringLiteral("_INOROUT"));
        list.append(CCompare{{ColumnText(records, QStringLiteral("_3ProductName")),
                              ColumnText(records, QStringLiteral("_3Contents")),
                              ColumnText(records, QStringLiteral("_3Model")), mark},
                             {ColumnText(records, QStringLiteral("_2ProductName")),
                              ColumnText(records, QStringLiteral("_2Contents")),
                              ColumnText(records, QStringLiteral("_2Model")), mark}});
    }
    records.Close();
    return list;
}

int FindTwoPipeModel(const CCompareList& list, const CModelKey& three, CModelKey& two)
{
    for (const CCompare& entry : list) {
        if (entry.m_Three == three) {
            two = entry.m_Two;
            return 1;
        }
    }
    return 0;
}

int IsSameIndexContent(const CIndexContent& a, const CIndexContent& b)
{
    return a.m_szTableName == b.m_szTableName && a.m_szProductName == b.m_szProductName &&
           a.m_szContents == b.m_szContents && a.m_szRefrigerant == b.m_szRefrigerant &&
           a.m_szInOrOut == b.m_szInOrOut && a.m_szStyle == b.m_szStyle && a.m_szBmp == b.m_szBmp;
}

int IsRepeatedText(const QString& text, const QStringList& list)
{
    return list.count(text) > 1 ? 1 : 0;
}

double CUnitSystem::GetOutdoorCoolCapacity() const
{
    if (m_EquipmentAr.empty() || m_EquipmentAr[0]->m_nStyle != kOutdoorUnit)
        return 0.0;
    const COutUnit* unit = static_cast<const COutUnitMap&>(*m_EquipmentAr[0]).m_pOutUnit;
    return unit ? LeadingNumber(unit->m_szCapacityCoolLoad) : 0.0;
}

double CUnitSystem::GetCombinationRatio() const
{
    const double outdoor = GetOutdoorCoolCapacity();
    return outdoor > 0.0 ? GetNodesCoolCapacity() / outdoor : 0.0;
}

double CUnitSystem::GetProductShare(const CUnit* unit) const
{
    const CIndexContent product = FindIndexContent(unit);
    double sum = 0.0;
    for (const auto& node : m_EquipmentAr)
        if (const CInUnitMap* in = AsIndoor(*node))
            if (in->m_pUnit && IsSameIndexContent(FindIndexContent(in->m_pUnit), product))
                sum += LeadingNumber(in->m_pUnit->m_szCapacityCoolLoad);
    const double rows = GetRowsUnitCoolCapacity();
    // Without row capacities the product makes up the whole system.
    return rows != 0.0 ? sum / rows : std::numeric_limits<double>::infinity();
}

int CUnitSystem::CheckCapacityRatios(QStringList& messages) const
{
    for (const auto& node : m_EquipmentAr) {
        const CInUnitMap* in = AsIndoor(*node);
        if (!in || !in->m_pUnit)
            continue;
        const CIndexContent product = FindIndexContent(in->m_pUnit);
        if (!(product.m_dbMaxRatio > 0.0))
            continue;
        const double share = GetProductShare(in->m_pUnit);
        if (share >= 0.9999 || !std::isfinite(share)) {
            const double ratio = GetCombinationRatio();
            if (ratio > 1.0)
                messages << FormatNumber("Combination Ratio is:%.0f%%,and exceed 100%%!",
                                         ratio * 100.0);
        } else if (share > product.m_dbMaxRatio) {
            messages << FormatNumber("%s,%s 's capacity exceed max ratio(%.1f%%) of System",
                                     qUtf8Printable(product.m_szContents),
                                     qUtf8Printable(product.m_szProductName),
                                     product.m_dbMaxRatio * 100.0);
        }
    }
    // A repeated text stays at its last place only.
    for (int i = 0; i < messages.size();) {
        if (IsRepeatedText(messages[i], messages))
            messages.removeAt(i);
        else
            ++i;
    }
    return messages.isEmpty() ? 0 : 1;
}

int CUnitSystem::ConvertToTwoPipe()
{
    const CCompareList map = LoadThreeToTwoMap();
    // Every converted record is built first, so a missing model changes nothing at all.
    std::vector<std::pair<CUnit*, CUnit>> converted;
    QString missing;
    CModelKey outdoorTwo;
    bool outdoorFound = false;
    for (const auto& node : m_EquipmentAr) {
        CModelKey two;
        if (node->m_nStyle == kOutdoorUnit) {
            const COutUnit* unit = static_cast<COutUnitMap&>(*node).m_pOutUnit;
            if (unit && FindTwoPipeModel(map, KeyOf(*unit, "OUT"), two)) {
                outdoorTwo = two;
                outdoorFound = true;
            } else {
                missing += QStringLiteral("\n") + (unit ? unit->m_szModel : QString());
            }
        } else if (const CInUnitMap* in = AsIndoor(*node); in && in->m_pUnit) {
            if (FindTwoPipeModel(map, KeyOf(*in->m_pUnit, "IN"), two))
                converted.emplace_back(in->m_pUnit, TwoPipeRecord(*in->m_pUnit, two));
            else
                missing += QStringLiteral("\n") + in->m_pUnit->m_szModel;
        }
    }
    if (!missing.isEmpty()) {
        ShowMessage(QStringLiteral("%1\n%2").arg(QStringLiteral("No find fit model:"), missing));
        return 0;
    }
    for (auto& [unit, record] : converted) {
        *unit = record;
        if (CRowData* row = g_pProject ? FindRowByUnit(unit) : nullptr)
            row->m_szIUStyle = FindIndexContent(unit).m_szBmp;
    }
    if (outdoorFound) {
        m_OutUnit.m_szProductName = outdoorTwo.m_szProductName;
        m_OutUnit.m_szContents = outdoorTwo.m_szContents;
        m_OutUnit.m_szModel = outdoorTwo.m_szModel;
        m_OutUnit.LoadSpecifications();
        m_OutUnit.GetPipeDiameters();
        m_szContents = outdoorTwo.m_szContents;
    }
    BuildCandidateUnits();
    m_bIsThree = 0;
    std::vector<CEquipmentMap*> boxes;
    for (size_t i = m_EquipmentAr.size(); i-- > 0;) {
        CEquipmentMap* box = m_EquipmentAr[i].get();
        if (box->m_nStyle != kMsBox)
            continue;
        CEquipmentMap* child = box->Child(0);
        CEquipmentMap* parent = box->m_pParent;
        if (child->m_nStyle != kEmptySlot && parent) {
            JoinPipeAbove(child->m_Pipe, box->m_Pipe);
            box->SetChild(0, nullptr);
            parent->SetChild(parent->FindSlot(box), child);
        }
        boxes.push_back(box);
    }
    EraseNodes(boxes);
    // Two pipes carry no second gas pipe, and a joint chosen for three pipes fits no longer.
    for (const auto& node : m_EquipmentAr) {
        node->m_Pipe.m_szGasPipe1.clear();
        node->m_Pipe.m_nSizedByHand &= ~kHandGas1;
        if (auto* branch = dynamic_cast<CBranchMap*>(node.get()))
            branch->m_bModelByHand = false;
    }
    return 1;
}
