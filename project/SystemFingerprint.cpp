#include "load/Room.h"
#include "project/Project.h"
#include "project/UnitSystem.h"
#include "selection/RowData.h"

#include <QCryptographicHash>
#include <unordered_map>

namespace {

// Values laid end to end, each text with its length, so no two different lists of values
// give the same bytes.
class Digest
{
public:
    Digest& operator<<(int value) { return Raw(&value, sizeof value); }
    Digest& operator<<(double value) { return Raw(&value, sizeof value); }
    Digest& operator<<(const QString& text)
    {
        *this << int(text.size());
        return Raw(text.constData(), size_t(text.size()) * sizeof(QChar));
    }
    Digest& operator<<(const QPoint& point) { return *this << point.x() << point.y(); }
    QByteArray Result() const
    {
        return QCryptographicHash::hash(m_bytes, QCryptographicHash::Sha1);
    }

private:
    Digest& Raw(const void* data, size_t size)
    {
        m_bytes.append(static_cast<const char*>(data), qsizetype(size));
        return *this;
    }
    QByteArray m_bytes;
};

// What the calculation reads of a unit: its model and the index key that finds its tables,
// its capacities, connection sizes and fan speed. Its data texts (price, power, sound,
// dimensions...) are the reports' and are filled in by other pages.
void AddUnit(Digest& d, const CUnit& unit)
{
    d << unit.m_nFanSpeed << unit.m_szModel << unit.m_szCapacityCoolLoad
      << unit.m_szCapacityHeatLoad << unit.m_szCapacitySCoolLoad << unit.m_szContents
      << unit.m_szProductName << unit.m_szRefrigerant << unit.m_nStyle << unit.m_szLiquidSide
      << unit.m_szGasSide << unit.m_szDrainSide;
}

// The pipes and branch parts that join the modules of a combination.
void AddOutdoorUnit(Digest& d, const COutUnit& unit)
{
    AddUnit(d, unit);
    d << unit.m_szModulePipe1 << unit.m_szModulePipeLength1 << unit.m_szModulePipe2
      << unit.m_szModulePipeLength2 << unit.m_szModulePipe3 << unit.m_szModulePipeLength3
      << int(unit.m_BranchAr.size());
    for (const auto& branch : unit.m_BranchAr)
        d << branch->m_szPart << branch->m_nCount;
}

// The drawing names a unit by its room's number, and by its place among the room's rows when
// the room has several, whichever systems those rows belong to.
void AddRoomOf(Digest& d, const CUnit& unit)
{
    if (!unit.m_pRoom) {
        d << -1;
        return;
    }
    d << int(unit.m_pRoom->m_RowList.size()) << unit.m_pRoom->GetUnitIndex(&unit)
      << unit.m_pRoom->m_szRoomNo;
}

void AddPipe(Digest& d, const PIPE& pipe)
{
    d << pipe.m_szLiquitPipe << pipe.m_szGasPipe << pipe.m_szGasPipe1 << pipe.m_nBowCount
      << pipe.m_nValveCount << pipe.m_nOilElbowCount << pipe.m_dbLength << pipe.m_nSizedByHand;
}

} // namespace

QByteArray CUnitSystem::CalculationFingerprint() const
{
    Digest d;
    d << m_szSystemName << m_nSystemStyle << m_szContents << m_szRefrigerant << m_bIsThree
      << m_bIsMP4 << m_szEER << m_dbCoolInletWaterTempature << m_dbHeatInletWaterTempature;
    AddOutdoorUnit(d, m_OutUnit);

    std::unordered_map<const CUnit*, int> rowOf;
    d << int(m_SystemRows.size());
    for (int i = 0; i < m_SystemRows.size(); ++i) {
        const CRowData* row = m_SystemRows[i];
        if (!row) {
            d << -1;
            continue;
        }
        rowOf.try_emplace(&row->m_Unit, i);
        // The indoor design temperature: the room's wet bulb, or the row's own without a room.
        d << i << (row->m_pRoom ? row->m_pRoom->m_szWetTemp : row->m_szTemperature);
        AddUnit(d, row->m_Unit);
        AddRoomOf(d, row->m_Unit);
    }

    std::unordered_map<const CEquipmentMap*, int> nodeAt;
    for (size_t i = 0; i < m_EquipmentAr.size(); ++i)
        nodeAt.try_emplace(m_EquipmentAr[i].get(), int(i));
    d << int(m_EquipmentAr.size());
    for (const auto& held : m_EquipmentAr) {
        const CEquipmentMap& node = *held;
        d << node.m_nStyle << node.m_nNo << node.m_nTemp << node.m_nWidth << node.m_nHeight
          << node.m_szFileName << node.m_bSelected[1] << node.m_Coordinate[0]
          << node.m_Coordinate[1] << node.m_Coordinate[2] << node.m_LeftPt << node.m_RightPt
          << node.m_TopPt << node.m_BottomPt;
        AddPipe(d, node.m_Pipe);
        d << node.SlotCount();
        for (int slot = 0; slot < node.SlotCount(); ++slot) {
            const auto child = nodeAt.find(node.Child(slot));
            d << (child == nodeAt.end() ? -1 : child->second);
        }
        if (const auto* in = dynamic_cast<const CInUnitMap*>(&node)) {
            d << in->m_szRoomName << in->m_szControlModel;
            const auto row = in->m_pUnit ? rowOf.find(in->m_pUnit) : rowOf.end();
            d << (row == rowOf.end() ? -1 : row->second);
            // A unit of no row of the system is read here alone.
            if (in->m_pUnit && row == rowOf.end()) {
                AddUnit(d, *in->m_pUnit);
                AddRoomOf(d, *in->m_pUnit);
            }
        } else if (const auto* branch = dynamic_cast<const CBranchMap*>(&node)) {
            d << branch->m_szModel << int(branch->m_bModelByHand);
            if (const auto* mp4 = dynamic_cast<const CMP4Map*>(branch))
                d << mp4->m_nCount;
        }
    }
    return d.Result();
}

QByteArray CProject::CalculationInputs() const
{
    Digest d;
    // The outdoor and indoor design conditions the available capacities are read at, and the
    // methods that choose between them.
    d << m_nSelection << m_nLoadCalculation << m_szSummeryDry << m_szWinterDry << m_dbCoolTemp
      << m_dbHeatTemp;
    // What the result lines and the drawing written show: lengths in metres or feet,
    // capacities in the load unit, the units' load labels, the drawing mode.
    d << m_nUnit << m_nUnitIndex << m_nLabelLoad << m_nDrawMode;
    return d.Result();
}
