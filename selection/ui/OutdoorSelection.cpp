#include "selection/ui/OutdoorSelection.h"

#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "core/base/Translate.h"
#include "core/services/ProductIndex.h"
#include "core/services/Units.h"
#include "project/Project.h"
#include "selection/ModelList.h"

QStringList OutdoorProducts(const CProductIndex& index, const CUnitSystem& system)
{
    QStringList products;
    if (system.m_nSystemStyle != 2)
        return products;
    if (const CMultiProduct* family =
            index.FindVrfGroup(system.m_szContents, system.m_szRefrigerant))
        for (const CIndexContent& row : family->m_arrOut)
            products << row.m_szProductName;
    return products;
}

QList<ModelListItem> OutdoorModels(const CProductIndex& index, const CUnitSystem& system,
                                   const QString& product)
{
    const CIndexContent row = index.Find(product, system.m_szContents, system.m_szRefrigerant);
    if (row.m_szTableName.isEmpty())
        return {};
    return ReadModelList(StripCombinationSuffix(row.m_szTableName));
}

void AssignOutdoorModel(CUnitSystem& system, const QString& product, const ModelListItem& item)
{
    COutUnit& unit = system.m_OutUnit;
    unit.m_szProductName = product;
    unit.m_szContents = system.m_szContents;
    unit.m_szModel = item.model;
    unit.m_szCapacityCoolLoad = item.cool;
    unit.m_szCapacityHeatLoad = item.heat;
    unit.m_szRefrigerant = system.m_szRefrigerant;
    system.m_bIsThree = unit.IsThreePipe();
    system.m_bIsMP4 = unit.SupportsFourWay();
    unit.GetMaxIndoorUnitCount();
}

QStringList OutdoorInfoLines(CUnitSystem& system)
{
    COutUnit& unit = system.m_OutUnit;
    const QString suffix = GetPowerUnitSuffix().trimmed();
    const double factor = GetCapacityUnitFactor();
    const double rated = LeadingNumber(unit.m_szCapacityCoolLoad);
    const double indoor = system.GetRowsUnitCoolCapacity();
    const auto label = [](const char* key) {
        return Translate(QString::fromLatin1(key));
    };
    return {
        unit.m_szModel,
        label("Cooling Load") + FormatNumber(": %g ", indoor * factor) + suffix,
        label("Heating Load") + FormatNumber(": %g ", system.GetRowsUnitHeatCapacity() * factor) +
            suffix,
        label("Capacity Cooling") + ": " + CapacityToDisplay(unit.m_szCapacityCoolLoad) + ' ' +
            suffix,
        label("Max.quantity of IU connected") + FormatNumber(":%d", unit.GetMaxIndoorUnitCount()),
        label("Refrigerant") + ':' + unit.m_szRefrigerant,
        label("Combination Ratio") +
            FormatNumber(":%.1f%%", rated != 0.0 ? 100.0 * indoor / rated : 0.0),
        label("Power") + ':' + unit.LoadPowerData(),
    };
}

int CheckCombinationRatio(CProject& project)
{
    // The bounds themselves pass, also when a sum of capacities lands a hair beside them.
    constexpr double kSlack = 1e-9;
    for (const auto& system : project.UnitSystems()) {
        const double rated = LeadingNumber(system->m_OutUnit.m_szCapacityCoolLoad);
        const double ratio = rated > 0 ? system->GetRowsUnitCoolCapacity() / rated : 0.0;
        if (rated <= 0 || ratio < 0.5 - kSlack || ratio > 1.3 + kSlack) {
            // Named as the count's refusal names it: of several systems, the user must know which.
            ShowMessage(system->m_szSystemName + QLatin1Char(',') +
                        FormatNumber("%.1f%%\n", 100.0 * ratio) +
                        Translate(QStringLiteral("Combination Ratio has to be between 50%-130%")));
            return 0;
        }
        const int most = system->m_OutUnit.GetMaxIndoorUnitCount();
        if (system->m_SystemRows.size() > most) {
            ShowMessage(
                system->m_szSystemName + QLatin1Char(',') +
                Translate(QStringLiteral("Max.IU quantity of OU connected is:")) +
                FormatNumber("%d\n", most) +
                Translate(QStringLiteral("IU quantity exceed the max.quantity of OU connected")));
            return 0;
        }
    }
    return 1;
}
