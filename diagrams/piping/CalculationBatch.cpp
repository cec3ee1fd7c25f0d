#include "diagrams/piping/CalculationBatch.h"

#include "core/base/Numbers.h"
#include "core/services/Language.h"
#include "core/services/OutUnit.h"
#include "core/services/ProductDatabase.h"
#include "dbaccess/AdoRecordSet.h"
#include "diagrams/piping/RuleRows.h"

namespace {

CCalculationBatch*& CurrentBatch()
{
    static CCalculationBatch* batch = nullptr;
    return batch;
}

QString UnitKey(const COutUnit& unit)
{
    return QStringList{unit.m_szProductName, unit.m_szContents, unit.m_szRefrigerant,
                       unit.m_szModel}
        .join(QLatin1Char('\n'));
}

// The value read once a batch under the key, or every time without a batch.
template <typename T>
T Once(QHash<QString, T>* cache, const QString& key, const std::function<T()>& read)
{
    if (!cache)
        return read();
    const auto held = cache->constFind(key);
    if (held != cache->constEnd())
        return *held;
    return *cache->insert(key, read());
}

template <typename T> QHash<QString, T>* CacheOf(QHash<QString, T> CCalculationBatch::*member)
{
    CCalculationBatch* batch = CCalculationBatch::Current();
    return batch ? &(batch->*member) : nullptr;
}

QString UnitText(const COutUnit& unit, const char* what, const std::function<QString()>& read)
{
    return Once(CacheOf(&CCalculationBatch::m_Texts), QString::fromLatin1(what) + UnitKey(unit),
                read);
}

} // namespace

CCalculationBatch::CCalculationBatch() : m_pPrevious(CurrentBatch())
{
    CurrentBatch() = this;
}

CCalculationBatch::~CCalculationBatch()
{
    CurrentBatch() = m_pPrevious;
}

CCalculationBatch* CCalculationBatch::Current()
{
    return CurrentBatch();
}

void ReloadUnitTables()
{
    CCalculationBatch* batch = CCalculationBatch::Current();
    if (!g_pLanguage || (batch && batch->m_bUnitTablesRead))
        return;
    g_pLanguage->m_Metric.Load();
    if (batch)
        batch->m_bUnitTablesRead = true;
}

QList<CPipeDimension> ReadPipeRuleRows(const QString& rule)
{
    return Once<QList<CPipeDimension>>(CacheOf(&CCalculationBatch::m_PipeRows), rule, [&rule] {
        QList<CPipeDimension> rows;
        CAdoRecordSet records(ProductDb());
        if (OpenRuleRows(records, "_PipeDimension", "PipeCalRule", rule) != 1)
            return rows;
        for (records.MoveFirst(); !records.IsEOF(); records.MoveNext())
            rows.append(ReadPipeDimension(records));
        return rows;
    });
}

QString PipeRuleNameOf(const COutUnit& unit)
{
    return UnitText(unit, "rule", [&unit] { return unit.GetPipeCalRuleName(); });
}

QString ChargeSetNameOf(const COutUnit& unit)
{
    return UnitText(unit, "charge", [&unit] { return unit.GetAdditionalChargeName(); });
}

QString PermittedRuleNameOf(const COutUnit& unit)
{
    return UnitText(unit, "permitted", [&unit] { return unit.GetPermittedRuleName(); });
}

int MaxIndoorUnitsOf(COutUnit& unit)
{
    unit.m_nMaxInUnitCount = Once<int>(CacheOf(&CCalculationBatch::m_Counts), UnitKey(unit),
                                       [&unit] { return unit.GetMaxIndoorUnitCount(); });
    return unit.m_nMaxInUnitCount;
}

void RebuildModules(COutUnit& unit)
{
    const CCalculationBatch::Modules modules = Once<CCalculationBatch::Modules>(
        CacheOf(&CCalculationBatch::m_Modules), UnitKey(unit), [&] {
            unit.BuildModules();
            CCalculationBatch::Modules read{
                {unit.m_szModulePipe1, unit.m_szModulePipe2, unit.m_szModulePipe3}, {}};
            for (const auto& branch : unit.m_BranchAr)
                read.branches.append({branch->m_szPart, branch->m_nCount});
            return read;
        });
    // The lengths are the user's, unit by unit; only the pipes and parts come from the model.
    unit.SetModulePipes(modules.pipes);
    unit.m_BranchAr.clear();
    for (const auto& [part, count] : modules.branches)
        unit.AddBranch(part, count);
}
