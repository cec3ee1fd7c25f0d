#include "reports/testing/QuotationAmount.h"

#include "core/services/PriceTable.h"
#include "diagrams/piping/Material.h"
#include "project/Project.h"
#include "project/UnitSystem.h"

double PricedUnitAmount(const CProject& project)
{
    double total = 0;
    for (const auto& system : project.UnitSystems()) {
        CMaterial material(system.get());
        material.BuildFromSystem();
        for (const auto& line : material.m_UnitAr) {
            const CPriceTable& prices = project.m_PriceTable;
            if (const CPriceInfo* own =
                    FindPrice(prices, line->m_szContents, line->m_szProductName, line->m_szModel)) {
                total += line->m_nCount * own->m_szPrice.toDouble() * own->m_szRatio.toDouble();
                continue;
            }
            for (const QString& module : line->m_szModules.split('+'))
                if (const CPriceInfo* part =
                        FindPrice(prices, line->m_szContents, line->m_szProductName, module))
                    total +=
                        line->m_nCount * part->m_szPrice.toDouble() * part->m_szRatio.toDouble();
        }
    }
    return total;
}
