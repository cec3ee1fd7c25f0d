#pragma once

#include "core/services/HeldProductTables.h"
#include "diagrams/piping/PipeCalRule.h"
#include "diagrams/piping/PipeRuleRecords.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class COutUnit;

// A run of calculations over many systems, such as Calculate All: while one lives, the unit
// tables are read once, and every pipe rule, permitted limits, charge set and outdoor-unit
// figure once per name or model, as the product database does not change while the run lasts.
// The product tables the units look models up in are held meanwhile (CHeldProductTables).
// Without one every calculation reads them afresh. One at a time, on the calculating thread.
class CCalculationBatch
{
public:
    CCalculationBatch();
    ~CCalculationBatch();
    CCalculationBatch(const CCalculationBatch&) = delete;
    CCalculationBatch& operator=(const CCalculationBatch&) = delete;

    static CCalculationBatch* Current();

    // What was read, by name or model.
    bool m_bUnitTablesRead = false;
    QHash<QString, QList<CPipeDimension>> m_PipeRows;
    QHash<QString, std::shared_ptr<const CPipePermittedPara>> m_Limits;
    QHash<QString, std::shared_ptr<const CPipeFillLoadData>> m_Charges;
    QHash<QString, QString> m_Texts;
    QHash<QString, int> m_Counts;
    struct Modules
    {
        QString pipes[3];
        QList<std::pair<QString, int>> branches;
    };
    QHash<QString, Modules> m_Modules;

private:
    CCalculationBatch* m_pPrevious;
    const CHeldProductTables m_ProductTables;
};

// The unit tables of the product database, reloaded for a calculation.
void ReloadUnitTables();
// The rows of a pipe rule, in table order.
QList<CPipeDimension> ReadPipeRuleRows(const QString& rule);
// The outdoor unit's pipe rule, charge set and permitted-limits names, and its largest number
// of indoor units (also kept in the unit; -1 or 0 when it cannot be read).
QString PipeRuleNameOf(const COutUnit& unit);
QString ChargeSetNameOf(const COutUnit& unit);
QString PermittedRuleNameOf(const COutUnit& unit);
int MaxIndoorUnitsOf(COutUnit& unit);
// The outdoor unit's module pipes and parts, rebuilt from its model's row.
void RebuildModules(COutUnit& unit);
