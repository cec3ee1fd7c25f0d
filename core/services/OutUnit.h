#pragma once

#include "core/services/PipeParts.h"
#include "core/services/Unit.h"

#include <QStringList>
#include <memory>

// The pipe sizing rule an outdoor unit owns. Its contents and loader belong to the pipe
// calculation, which sits above the services; the unit only keeps and copies it.
class CPipeCalRuleBase
{
public:
    virtual ~CPipeCalRuleBase() = default;
    virtual std::unique_ptr<CPipeCalRuleBase> Clone() const = 0;
};

// The outdoor unit of a refrigerant system: a unit with its pipe rule, its limit of indoor
// units and, for a combination of modules, the pipes and branch parts that join them.
class COutUnit : public CUnit
{
public:
    COutUnit() = default;
    COutUnit(const COutUnit& other);
    COutUnit& operator=(const COutUnit& other);

    int IsOutdoor() const override { return 1; }
    void Save(CIDPEx& node) const override;
    void Load(const CIDPEx& node) override;
    COutUnit& CopyFrom(const COutUnit& other);

    // Features of the unit's index row ("YES" in any case).
    int IsWaterSourceSeries() const;
    int IsThreePipe() const;
    int SupportsFourWay() const;

    // -1 when the model is missing, 0 when the table gave no rows; kept in m_nMaxInUnitCount.
    int GetMaxIndoorUnitCount();
    QString LoadPowerData();
    QString GetPipeText() const;
    QString GetBranchText() const;
    QString GetGasPipeText() const;
    QString GetTShapeText() const;
    QString GetPermittedRuleName() const;
    // The modules of a combination ("+"-joined), else the model itself.
    QString GetModelList() const;

    // From _INDEX itself, hidden rows included.
    QString GetPipeCalRuleName() const;
    QString GetAdditionalChargeName() const;

    void BuildModules();
    // Slot k takes pipes[k]. A slot keeps the length the user gave its pipe; a slot whose pipe
    // changed (another model) or went starts again from 1 m.
    void SetModulePipes(const QString (&pipes)[3]);
    void AddBranch(const QString& part, int count);
    QString GetModules() const { return GetModelList(); }
    int GetModuleCount() const;
    // For two or more modules: sound of the loudest module, summed weight and the modules'
    // dimensions, one per line.
    void SumModuleSpecifications();

    std::unique_ptr<CPipeCalRuleBase> m_PipeCalRule; // none until the pipe calculation sets one
    int m_nMaxInUnitCount = -1;
    QString m_szPowerSupply;
    QString m_szModulePipe1;
    QString m_szModulePipeLength1 = QStringLiteral("1.0");
    QString m_szModulePipe2;
    QString m_szModulePipeLength2 = QStringLiteral("1.0");
    QString m_szModulePipe3;
    QString m_szModulePipeLength3 = QStringLiteral("1.0");
    BranchList m_BranchAr;

private:
    QString indexRuleText(const QString& column) const;
    QString baseRowText(const QString& column) const
    {
        return ModelRowText(BaseTableName(), column);
    }
};
