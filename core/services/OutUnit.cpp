#include "core/services/OutUnit.h"

#include "core/base/IDPEx.h"
#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "core/services/HeldProductTables.h"
#include "core/services/ProductDatabase.h"
#include "core/services/ProductIndex.h"
#include "dbaccess/AdoRecordSet.h"

#include <algorithm>

namespace {

QStringList splitAtPlus(const QString& text)
{
    QStringList parts;
    SplitString(parts, text, QStringLiteral("+"));
    return parts;
}

bool isYes(const QString& flag)
{
    return flag.toUpper() == QLatin1String("YES");
}

} // namespace

COutUnit::COutUnit(const COutUnit& other) : CUnit(other)
{
    CopyFrom(other);
}

COutUnit& COutUnit::operator=(const COutUnit& other)
{
    if (this != &other) {
        CUnit::operator=(other);
        CopyFrom(other);
    }
    return *this;
}

void COutUnit::Save(CIDPEx& node) const
{
    node.SetInt(QStringLiteral("m_nMaxInUnitCount"), m_nMaxInUnitCount);
    CUnit::Save(node);
}

void COutUnit::Load(const CIDPEx& node)
{
    node.GetInt(QStringLiteral("m_nMaxInUnitCount"), m_nMaxInUnitCount);
    CUnit::Load(node);
}

COutUnit& COutUnit::CopyFrom(const COutUnit& other)
{
    if (this == &other)
        return *this;
    CopySelection(other);
    m_nMaxInUnitCount = other.m_nMaxInUnitCount;
    m_szPowerSupply = other.m_szPowerSupply;
    m_PipeCalRule = other.m_PipeCalRule ? other.m_PipeCalRule->Clone() : nullptr;
    m_szModulePipe1 = other.m_szModulePipe1;
    m_szModulePipeLength1 = other.m_szModulePipeLength1;
    m_szModulePipe2 = other.m_szModulePipe2;
    m_szModulePipeLength2 = other.m_szModulePipeLength2;
    m_szModulePipe3 = other.m_szModulePipe3;
    m_szModulePipeLength3 = other.m_szModulePipeLength3;
    m_BranchAr.clear();
    for (const auto& branch : other.m_BranchAr)
        m_BranchAr.push_back(std::make_unique<CBranch>(branch->m_szPart, branch->m_nCount));
    return *this;
}

int COutUnit::IsWaterSourceSeries() const
{
    return isYes(IndexRow().m_szIsWSeries) ? 1 : 0;
}

int COutUnit::IsThreePipe() const
{
    return isYes(IndexRow().m_szIsThreePipe) ? 1 : 0;
}

int COutUnit::SupportsFourWay() const
{
    return isYes(IndexRow().m_szIsMP4) ? 1 : 0;
}

int COutUnit::GetMaxIndoorUnitCount()
{
    m_nMaxInUnitCount = -1;
    const Lookup result = FindModelRow(BaseTableName(), m_szModel, [this](CAdoRecordSet& records) {
        m_nMaxInUnitCount = LeadingInt(
            ColumnText(records, QStringLiteral("MaxIndoorUnitNos+MaxIndoorUnitNos+Pieces")));
    });
    return result == Lookup::Failed ? 0 : m_nMaxInUnitCount;
}

QString COutUnit::LoadPowerData()
{
    m_szPowerSupply.clear();
    FindModelRow(BaseTableName(), m_szModel, [this](CAdoRecordSet& records) {
        m_szPowerSupply = PowerSupplyText(records);
        ReadColumn(records, QStringLiteral("Cooling+RLA+Ampere"), m_szCurrent);
        ReadColumn(records, QStringLiteral("RatedPower+RatedPower+W"), m_szRatedPower);
    });
    return m_szPowerSupply;
}

QString COutUnit::GetPipeText() const
{
    return baseRowText(QStringLiteral("PIPE"));
}

QString COutUnit::GetBranchText() const
{
    return baseRowText(QStringLiteral("BRANCH"));
}

QString COutUnit::GetGasPipeText() const
{
    return baseRowText(QStringLiteral("_GasPipe"));
}

QString COutUnit::GetTShapeText() const
{
    return baseRowText(QStringLiteral("_TShaps"));
}

QString COutUnit::GetPermittedRuleName() const
{
    return baseRowText(QStringLiteral("PERMITTEDCALRULE"));
}

QString COutUnit::GetModelList() const
{
    QString modules;
    const Lookup result = FindModelRow(BaseTableName(), m_szModel, [&](CAdoRecordSet& records) {
        modules = ColumnText(records, QStringLiteral("_Model"));
        if (modules.isEmpty())
            modules = m_szModel;
    });
    return result == Lookup::NotFound ? m_szModel : modules;
}

QString COutUnit::indexRuleText(const QString& column) const
{
    const CProductTableWalk walk(QStringLiteral("_INDEX"));
    CAdoRecordSet* records = walk.Records();
    if (!records)
        return {};
    for (records->MoveFirst(); !records->IsEOF(); records->MoveNext()) {
        if (ColumnText(*records, QStringLiteral("_ProductName")) == m_szProductName &&
            ColumnText(*records, QStringLiteral("_Contents")) == m_szContents &&
            ColumnText(*records, QStringLiteral("_Refrigerant")) == m_szRefrigerant)
            return ColumnText(*records, column);
    }
    return {};
}

QString COutUnit::GetPipeCalRuleName() const
{
    return indexRuleText(QStringLiteral("PipeCalRule"));
}

QString COutUnit::GetAdditionalChargeName() const
{
    return indexRuleText(QStringLiteral("_AdditionalCharge"));
}

void COutUnit::AddBranch(const QString& part, int count)
{
    m_BranchAr.push_back(std::make_unique<CBranch>(part, count));
}

void COutUnit::BuildModules()
{
    m_BranchAr.clear();

    // Branch and pipe texts come from one reading of the model row.
    QString branchText;
    QString pipeText;
    FindModelRow(BaseTableName(), m_szModel, [&](CAdoRecordSet& records) {
        ReadColumn(records, QStringLiteral("BRANCH"), branchText);
        ReadColumn(records, QStringLiteral("PIPE"), pipeText);
    });
    const QStringList branches = splitAtPlus(branchText);
    if (branches.size() <= 3) {
        for (const QString& part : branches)
            AddBranch(part, 1);
    }
    // Pipe k is the k-th part counted from the end.
    QString pipes[3];
    const QStringList parts = splitAtPlus(pipeText);
    if (parts.size() <= 3) {
        for (int k = 0; k < parts.size(); ++k)
            pipes[k] = parts[parts.size() - 1 - k];
    }
    SetModulePipes(pipes);
}

void COutUnit::SetModulePipes(const QString (&pipes)[3])
{
    QString* held[] = {&m_szModulePipe1, &m_szModulePipe2, &m_szModulePipe3};
    QString* lengths[] = {&m_szModulePipeLength1, &m_szModulePipeLength2, &m_szModulePipeLength3};
    for (int k = 0; k < 3; ++k) {
        if (pipes[k].isEmpty() || pipes[k] != *held[k])
            *lengths[k] = QStringLiteral("1.0");
        *held[k] = pipes[k];
    }
}

int COutUnit::GetModuleCount() const
{
    return int(splitAtPlus(GetModules()).size());
}

void COutUnit::SumModuleSpecifications()
{
    const QStringList modules = splitAtPlus(GetModelList());
    // A single unit keeps its own texts; so does a unit whose modules could not be read,
    // rather than being overwritten with zeros.
    if (modules.size() <= 1)
        return;
    const QString table = IndexTableName();
    double noise = 0;
    double weight = 0;
    QStringList dimensions; // one line each
    for (const QString& module : modules) {
        QString sound;
        QString dimension;
        QString moduleWeight;
        // A module missing from its table adds nothing: no sound, no weight, no dimension.
        if (!CUnit::LoadSoundDimensionWeight(module, table, sound, dimension, moduleWeight))
            return;
        noise = std::max(noise, LeadingNumber(sound));
        weight += LeadingNumber(moduleWeight);
        dimensions << dimension;
    }
    m_szSound = FormatNumber("%.0f", noise);
    m_szWeight = FormatNumber("%.0f", weight);
    m_szDimension = dimensions.join(QLatin1Char('\n'));
}
