#include "reports/EconomicsReport.h"

#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/ResultsFolder.h"
#include "core/base/Table.h"
#include "core/base/Translate.h"
#include "diagrams/piping/PipingTexts.h"
#include "platform/office/WordDocument.h"
#include "project/Project.h"
#include "reports/HtmlFile.h"
#include "reports/HtmlTable.h"
#include "reports/OfficeExport.h"
#include "reports/ReportTables.h"
#include "reports/WordWriter.h"

#include <memory>

namespace {

QString Tr(const char* key)
{
    return Translate(QString::fromLatin1(key));
}

// A year of one system, or the project's sum: energy and loads in kWh, the cost in the unit of
// the prices.
struct YearFigures
{
    double energy = 0.0, cooling = 0.0, heating = 0.0, cost = 0.0;

    YearFigures& operator+=(const YearFigures& other)
    {
        energy += other.energy;
        cooling += other.cooling;
        heating += other.heating;
        cost += other.cost;
        return *this;
    }
};

// The system's annual texts: the loads in Wh, the energy in kWh.
YearFigures FiguresOf(const CUnitSystem& system)
{
    return {
        LeadingNumber(system.m_szAnnualEnergy), LeadingNumber(system.m_szAnnualCoolLoad) / 1000.0,
        LeadingNumber(system.m_szAnnualHeatLoad) / 1000.0, LeadingNumber(system.m_szAnnualCost)};
}

// The table of a year's figures, a label and its value per row.
std::unique_ptr<CTable> FiguresTable(const YearFigures& year)
{
    return LabelledTexts({
        {"Electricity used (kWh)", FormatNumber("%.1f", year.energy)},
        {"Cooling load met (kWh)", FormatNumber("%.1f", year.cooling)},
        {"Heating load met (kWh)", FormatNumber("%.1f", year.heating)},
        {"Electricity cost", FormatNumber("%.0f", year.cost)},
    });
}

// Where the analysis is written: the page or the Word document, which show the same.
class EconomicsOut
{
public:
    virtual ~EconomicsOut() = default;
    virtual void Title(const QString& text) = 0;
    virtual void Heading(const QString& text) = 0;
    virtual void Text(const QString& text) = 0;
    virtual void Table(const CTable& table) = 0;
};

class EconomicsPage : public EconomicsOut
{
public:
    explicit EconomicsPage(CHtmlFile& page) : m_page(page) {}
    void Title(const QString& text) override
    {
        m_page.WriteTitle(text, 4, QStringLiteral("center"));
    }
    void Heading(const QString& text) override
    {
        m_page.WriteTitle(text, 3, QStringLiteral("left"));
    }
    void Text(const QString& text) override { m_page.WriteText(text, 2, QStringLiteral("left")); }
    void Table(const CTable& table) override
    {
        CHtmlTable html;
        html.SetTable(table, 0, {});
        html.Write(m_page);
    }

private:
    CHtmlFile& m_page;
};

class EconomicsWord : public EconomicsOut
{
public:
    explicit EconomicsWord(WordDocument& document) : m_writer(document) {}
    void Title(const QString& text) override { write(text, "TITLE 1"); }
    void Heading(const QString& text) override { write(text, "TITLE 2"); }
    void Text(const QString& text) override { write(text, "TEXT"); }
    void Table(const CTable& table) override { m_writer.AddWordTable(table); }

private:
    void write(const QString& text, const char* style)
    {
        m_writer.WriteWordText(text + QLatin1Char('\n'), QLatin1String(style));
    }

    CWordWriter m_writer;
};

// Per system its figures or why it has none, then the project's total of the systems with a
// result.
void WriteEconomics(const CProject& project, EconomicsOut& out)
{
    out.Title(Tr("Economics Analysis"));
    int position = 0;
    YearFigures total;
    QStringList without;
    for (const auto& system : project.UnitSystems()) {
        ++position;
        out.Heading(
            Translate(FormatNumber("%d.", position) + system->m_szSystemName + QLatin1Char(':')));
        if (system->m_szAnnualEnergy.isEmpty()) {
            out.Text(system->m_szAnnualFailure);
            without << system->m_szSystemName;
            continue;
        }
        const YearFigures year = FiguresOf(*system);
        out.Table(*FiguresTable(year));
        total += year;
    }
    if (project.UnitSystems().empty())
        return;
    out.Heading(Tr("Project total"));
    out.Table(*FiguresTable(total));
    if (!without.isEmpty())
        out.Text(TranslateWithText("Systems without a result are not in the total: %s",
                                   without.join(QStringLiteral(", "))));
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
        ResolveResultPath(QStringLiteral("Economics Analysis.htm"), PathUse::Write);
    CHtmlFile page;
    page.Open(path, Tr("Economics Analysis"));
    EconomicsPage out(page);
    WriteEconomics(project, out);
    if (!page.Close()) {
        ShowSaveFailed(path);
        return {};
    }
    return path;
}

void BuildEconomicsDocument(WordDocument& document, const CProject& project)
{
    EconomicsWord out(document);
    WriteEconomics(project, out);
    // The template's table is only the model of the written ones.
    document.removeModelTable = true;
}

QString ExportEconomicsDocument(const CProject& project)
{
    const QString path = WriteWordDocument(
        QStringLiteral("Economics Analysis"),
        {QStringLiteral("TITLE 1"), QStringLiteral("TITLE 2"), QStringLiteral("TEXT")},
        [&](WordDocument& document) { BuildEconomicsDocument(document, project); });
    if (!path.isEmpty())
        OpenWrittenDocument(path);
    return path;
}
