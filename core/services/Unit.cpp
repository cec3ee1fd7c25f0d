#include "core/services/Unit.h"

#include "core/base/AppPaths.h"
#include "core/base/IDPEx.h"
#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "core/services/HeldProductTables.h"
#include "core/services/ProductDatabase.h"
#include "core/services/ProductIndex.h"
#include "core/services/Units.h"
#include "dbaccess/AdoRecordSet.h"

namespace {

const QString kModelColumn = QStringLiteral("Model+Model+Model");

// Tries the columns in order while the target is still empty.
void readChain(CAdoRecordSet& records, QString& target, std::initializer_list<const char*> columns)
{
    for (const char* column : columns) {
        if (!target.isEmpty())
            return;
        ReadColumn(records, QString::fromLatin1(column), target);
    }
}

// An empty picture column means the model has no picture, not the picture folder. Names in
// the data need not match the file's letter case, so the path is resolved on disk.
QString picturePath(const QString& name)
{
    return name.isEmpty() ? QString() : ResolveAppPath(QStringLiteral("bmp/") + name);
}

// Dimension and weight: the columns in the order the tables use, while still empty.
void readDimension(CAdoRecordSet& records, QString& dimension)
{
    ReadColumn(records, QStringLiteral("NetDimension+WxHxD+mm"), dimension);
    readChain(records, dimension,
              {"NetDimension+Body(WxHxD)+mm", "NetDimension+Body(WxHxD)+inch",
               "NetDimension+Panel(WxHxD)+mm", "NetDimension+Panel(WxHxD)+inch"});
}

void readWeight(CAdoRecordSet& records, QString& weight)
{
    ReadColumn(records, QStringLiteral("NetWeight+Body+kg"), weight);
    readChain(records, weight, {"NetWeight+Panel+kg", "NetWeight+NetWeight+kg"});
}

} // namespace

void CUnit::Save(CIDPEx& node) const
{
    node.SetString(QStringLiteral("m_szModel"), m_szModel);
    node.SetString(QStringLiteral("m_szCapacityCoolLoad"), m_szCapacityCoolLoad);
    node.SetString(QStringLiteral("m_szCapacitySCoolLoad"), m_szCapacitySCoolLoad);
    node.SetString(QStringLiteral("m_szCapacityHeatLoad"), m_szCapacityHeatLoad);
    node.SetString(QStringLiteral("m_szContents"), m_szContents);
    node.SetString(QStringLiteral("m_szProductName"), m_szProductName);
    node.SetInt(QStringLiteral("m_nStyle"), m_nStyle);
    node.SetString(QStringLiteral("m_szRefrigerant"), m_szRefrigerant);
    node.SetInt(QStringLiteral("m_nFanSpeed"), m_nFanSpeed);
    node.SetString(QStringLiteral("m_szPower"), m_szPower);
    node.SetString(QStringLiteral("m_szCurrent"), m_szCurrent);
    node.SetString(QStringLiteral("m_szRatedPower"), m_szRatedPower);
    node.SetString(QStringLiteral("m_szAirFlow"), m_szAirFlow);
    node.SetString(QStringLiteral("m_szSound"), m_szSound);
    node.SetString(QStringLiteral("m_szDimension"), m_szDimension);
    node.SetString(QStringLiteral("m_szWeight"), m_szWeight);
    node.SetString(QStringLiteral("m_szStaticPressure"), m_szStaticPressure);
}

void CUnit::Load(const CIDPEx& node)
{
    node.GetString(QStringLiteral("m_szModel"), m_szModel);
    node.GetString(QStringLiteral("m_szCapacityCoolLoad"), m_szCapacityCoolLoad);
    node.GetString(QStringLiteral("m_szCapacitySCoolLoad"), m_szCapacitySCoolLoad);
    node.GetString(QStringLiteral("m_szCapacityHeatLoad"), m_szCapacityHeatLoad);
    node.GetString(QStringLiteral("m_szContents"), m_szContents);
    node.GetString(QStringLiteral("m_szProductName"), m_szProductName);
    node.GetInt(QStringLiteral("m_nStyle"), m_nStyle);
    node.GetString(QStringLiteral("m_szRefrigerant"), m_szRefrigerant);
    node.GetInt(QStringLiteral("m_nFanSpeed"), m_nFanSpeed);
    node.GetString(QStringLiteral("m_szPower"), m_szPower);
    node.GetString(QStringLiteral("m_szCurrent"), m_szCurrent);
    node.GetString(QStringLiteral("m_szRatedPower"), m_szRatedPower);
    node.GetString(QStringLiteral("m_szAirFlow"), m_szAirFlow);
    node.GetString(QStringLiteral("m_szSound"), m_szSound);
    node.GetString(QStringLiteral("m_szDimension"), m_szDimension);
    node.GetString(QStringLiteral("m_szWeight"), m_szWeight);
    node.GetString(QStringLiteral("m_szStaticPressure"), m_szStaticPressure);
}

CUnit& CUnit::CopySelection(const CUnit& other)
{
    m_szModel = other.m_szModel;
    m_szCapacityCoolLoad = other.m_szCapacityCoolLoad;
    m_szCapacitySCoolLoad = other.m_szCapacitySCoolLoad;
    m_szCapacityHeatLoad = other.m_szCapacityHeatLoad;
    m_szContents = other.m_szContents;
    m_szProductName = other.m_szProductName;
    m_szRefrigerant = other.m_szRefrigerant;
    m_nStyle = other.m_nStyle;
    m_szLiquidSide = other.m_szLiquidSide;
    m_szGasSide = other.m_szGasSide;
    m_szDrainSide = other.m_szDrainSide;
    m_pRoom = other.m_pRoom;
    return *this;
}

CIndexContent CUnit::IndexRow() const
{
    return FindIndexContent(this);
}

QString CUnit::IndexTableName() const
{
    return IndexRow().m_szTableName;
}

QString CUnit::BaseTableName() const
{
    return StripCombinationSuffix(IndexTableName());
}

CUnit::Lookup CUnit::FindModelRow(const QString& table, const QString& model,
                                  const std::function<void(CAdoRecordSet&)>& read)
{
    if (table.isEmpty())
        return Lookup::Failed;
    const CProductTableWalk walk(table);
    CAdoRecordSet* records = walk.Records();
    if (!records)
        return Lookup::Failed;
    for (records->MoveFirst(); !records->IsEOF(); records->MoveNext()) {
        if (ColumnText(*records, kModelColumn) == model) {
            read(*records);
            return Lookup::Found;
        }
    }
    return Lookup::NotFound;
}

QString CUnit::ModelRowText(const QString& table, const QString& column) const
{
    QString text;
    FindModelRow(table, m_szModel,
                 [&](CAdoRecordSet& records) { ReadColumn(records, column, text); });
    return text;
}

QString CUnit::PowerSupplyText(CAdoRecordSet& records)
{
    QString power;
    readChain(records, power,
              {"PowerSupply+PowerSupply+V_ph_Hz", "PowerSupply+PowerSupply+VV_ph_Hz",
               "PowerSupply+PowerSupply+V_Hz_ph"});
    return power;
}

QString CUnit::GetIndexPicturePath() const
{
    return picturePath(IndexRow().m_szBmp);
}

QString CUnit::GetPicturePath() const
{
    return picturePath(ModelRowText(BaseTableName(), QStringLiteral("_BMP")));
}

QString CUnit::GetTablePicturePath() const
{
    return picturePath(ModelRowText(IndexTableName(), QStringLiteral("_BMP")));
}

QString CUnit::GetOutdoorPicturePath() const
{
    return picturePath(ModelRowText(BaseTableName(), QStringLiteral("_OUTBMP")));
}

QString CUnit::GetGasPicturePath() const
{
    return picturePath(ModelRowText(BaseTableName(), QStringLiteral("_Gasbmp")));
}

int CUnit::GetPipeDiameters()
{
    const Lookup result = FindModelRow(IndexTableName(), m_szModel, [this](CAdoRecordSet& records) {
        ReadColumn(records, QStringLiteral("PipeDiameter+LiquidSide+mm"), m_szLiquidSide);
        ReadColumn(records, QStringLiteral("PipeDiameter+GasSide+mm"), m_szGasSide);
        ReadColumn(records, QStringLiteral("PipeDiameter+DrainageWaterSide+mm"), m_szDrainSide);
    });
    return result == Lookup::Failed ? 0 : 1;
}

int CUnit::LoadSoundDimensionWeight(const QString& model, const QString& table, QString& sound,
                                    QString& dimension, QString& weight)
{
    dimension.clear();
    const Lookup result = FindModelRow(table, model, [&](CAdoRecordSet& records) {
        ReadColumn(records, QStringLiteral("Performance+NoiseLevel+dB(A)"), sound);
        readDimension(records, dimension);
        readWeight(records, weight);
    });
    return result == Lookup::Failed ? 0 : 1;
}

int CUnit::LoadSpecifications()
{
    const Lookup result = FindModelRow(IndexTableName(), m_szModel, [this](CAdoRecordSet& records) {
        ReadColumn(records, QStringLiteral("Performance+AirFlowVolume+m^3/h"), m_szAirFlow);
        readChain(records, m_szAirFlow, {"Performance+AirFlowVolume+CFM"});
        ReadColumn(records, QStringLiteral("Performance+NoiseLevel+dB(A)"), m_szSound);
        readDimension(records, m_szDimension);
        readWeight(records, m_szWeight);
        m_szPower = PowerSupplyText(records);
        ReadColumn(records, QStringLiteral("Cooling+RLA+Ampere"), m_szCurrent);
        ReadColumn(records, QStringLiteral("RatedPower+RatedPower+W"), m_szRatedPower);
        ReadColumn(records, QStringLiteral("Performance+StaticPressure+Pa"), m_szStaticPressure);
        ReadColumn(records, QStringLiteral("_PRICE"), m_szPrice);

        m_szCapacityCoolLoad.clear();
        m_szCapacityHeatLoad.clear();
        const QString speed = m_nFanSpeed == 2   ? QStringLiteral("+Low")
                              : m_nFanSpeed == 1 ? QStringLiteral("+Mid")
                                                 : QString();
        const QString cool = QStringLiteral("Capacity+Cooling+kW");
        const QString heat = QStringLiteral("Capacity+Heating+kW");
        ReadColumn(records, heat + speed, m_szCapacityHeatLoad);
        ReadColumn(records, cool + speed, m_szCapacityCoolLoad);
        // A fan-speed column that is missing, empty or zero falls back to the rated one.
        if (!(LeadingNumber(m_szCapacityCoolLoad) > 0.0))
            ReadColumn(records, cool, m_szCapacityCoolLoad);
        if (!(LeadingNumber(m_szCapacityHeatLoad) > 0.0))
            ReadColumn(records, heat, m_szCapacityHeatLoad);

        m_szCapacitySCoolLoad.clear();
        ReadColumn(records, QStringLiteral("Capacity+Cooling+kW+SH"), m_szCapacitySCoolLoad);
        if (!(LeadingNumber(m_szCapacitySCoolLoad) > 0.0))
            m_szCapacitySCoolLoad = SensibleLoadText(m_szCapacityCoolLoad);
    });
    return result == Lookup::Failed ? 0 : 1;
}
