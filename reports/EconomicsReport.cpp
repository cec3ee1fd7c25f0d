#include "reports/EconomicsReport.h"

#include "core/base/AppPaths.h"
#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/Table.h"
#include "core/base/Translate.h"
#include "project/Project.h"
#include "reports/HtmlFile.h"
#include "reports/HtmlTable.h"

namespace {

QString Tr(const char* key)
{
    return Translate(QString::fromLatin1(key));
}

// The annual sums are energies: Wh as the system holds them, shown in kWh.
QString KilowattHours(const QString& wattHours)
{
    return FormatNumber("%.1f", LeadingNumber(wattHours) / 1000.0);
}

} // namespace

QStringList CalculateAnnualEnergy(CProject& project)
{
    QStringList failures;
    for (const auto& system : project.UnitSystems())
        if (!system->CalcAnnualEnergy())
            failures << QStringLiteral("%1: %2").arg(system->m_szSystemName,
                                                     system->m_szAnnualFailure);
    return failures;
}

QString WriteEconomicsPage(const CProject& project)
{
    const QString path =
        ResolveAppPath(QStringLiteral("RESULT\\Economics Analysis.htm"), PathUse::Write);
    const QString title = Tr("Economics Analysis");
    CHtmlFile page;
    page.Open(path, title);
    page.WriteTitle(title, 4, QStringLiteral("center"));
    int position = 0;
    for (const auto& system : project.UnitSystems()) {
        ++position;
        page.WriteTitle(
            Translate(FormatNumber("%d.", position) + system->m_szSystemName + QLatin1Char(':')), 3,
            QStringLiteral("left"));
        if (system->m_szAnnualEnergy.isEmpty()) {
            page.WriteText(system->m_szAnnualFailure, 2, QStringLiteral("left"));
            continue;
        }
        CTable table(4, 2);
        const QString kwh = QStringLiteral(" kWh");
        table.SetItem(0, 0, Tr("Power kWH"));
        table.SetItem(0, 1, system->m_szAnnualEnergy);
        table.SetItem(1, 0, Tr("CoolLoad") + kwh);
        table.SetItem(1, 1, KilowattHours(system->m_szAnnualCoolLoad));
        table.SetItem(2, 0, Tr("HeatLoad") + kwh);
        table.SetItem(2, 1, KilowattHours(system->m_szAnnualHeatLoad));
        table.SetItem(3, 0, Tr("Electric power changes"));
        table.SetItem(3, 1, system->m_szAnnualCost);
        CHtmlTable html;
        html.SetTable(table, 0);
        html.Write(page);
    }
    if (!page.Close()) {
        ShowMessage(Tr("File save failed") + QLatin1Char('\n') + path);
        return {};
    }
    return path;
}
