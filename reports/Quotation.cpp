#include "reports/Quotation.h"

#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "core/services/PriceTable.h"
#include "core/services/Units.h"
#include "diagrams/Controllers.h"
#include "diagrams/piping/Material.h"
#include "platform/office/XlsxTemplate.h"
#include "project/Project.h"
#include "project/UnitSystem.h"
#include "reports/OfficeExport.h"

namespace {

// Columns A to H.
enum Column
{
    Item = 1,
    Description,
    Model,
    Quantity,
    Unit,
    Price,
    Ratio,
    Amount
};
constexpr int kFirstRow = 3; // rows 1 and 2 are the template's

class QuotationSheet
{
public:
    explicit QuotationSheet(SheetModel& sheet) : m_sheet(sheet) {}

    void Heading(const QString& text)
    {
        m_sheet.SetCell(Item, Ratio, m_row++, text);
        m_item = 1;
    }

    // One line; its amount is its quantity times its price and ratio.
    void Line(const QString& description, const QString& model, const QString& quantity,
              const QString& unit, const std::pair<QString, QString>& price = {})
    {
        put(Item, QString::number(m_item++), Number);
        if (!description.isNull())
            put(Description, description);
        put(Model, model);
        put(Quantity, quantity, Number);
        put(Unit, unit);
        if (!price.first.isEmpty()) {
            put(Price, price.first, Number);
            put(Ratio, price.second, Number);
        }
        put(Amount, FormatNumber("= D%d * F%d * G%d", m_row, m_row, m_row), Formula);
        m_lastLine = m_row++;
    }

    void Total()
    {
        ++m_row; // one empty row
        m_sheet.SetCell(Item, Unit, m_row, Translate(QStringLiteral("Total Amount")));
        // Every amount from the first line down to the last; headings and the empty row hold
        // none. One range keeps the formula short however many lines there are (a chain of
        // "+H4+H5..." outgrows a spreadsheet's formula length on large projects).
        if (m_lastLine)
            put(Amount, FormatNumber("=SUM(H%d:H%d)", kFirstRow + 1, m_lastLine), Formula);
        else
            put(Amount, QStringLiteral("0"), Number);
    }

private:
    static constexpr SheetModel::CellKind Number = SheetModel::CellKind::Number;
    static constexpr SheetModel::CellKind Formula = SheetModel::CellKind::Formula;

    // Names, models and descriptions are texts, whatever they start with.
    void put(int column, const QString& text,
             SheetModel::CellKind kind = SheetModel::CellKind::Text)
    {
        m_sheet.SetCell(column, column, m_row, text, kind);
    }

    SheetModel& m_sheet;
    int m_row = kFirstRow;
    int m_item = 1;
    int m_lastLine = 0;
};

} // namespace

std::pair<QString, QString> CPrintExcel::LinePrice(const CPriceTable& prices, const QString& series,
                                                   const QString& product, const QString& model,
                                                   const QString& modules)
{
    if (const CPriceInfo* own = FindPrice(prices, series, product, model))
        return {own->m_szPrice, own->m_szRatio};
    if (!modules.contains(u'+'))
        return {};
    // Summed as numbers: a price never passes through a rounded text. Modules of one ratio
    // keep it; otherwise each module's price is taken at its own ratio and the line's ratio
    // is 1.
    double sum = 0, weighted = 0;
    QString ratio;
    bool oneRatio = true, found = false;
    for (const QString& module : modules.split(u'+')) {
        const CPriceInfo* info = FindPrice(prices, series, product, module);
        if (!info)
            continue;
        const double price = LeadingNumber(info->m_szPrice);
        sum += price;
        weighted += price * LeadingNumber(info->m_szRatio);
        if (found && LeadingNumber(info->m_szRatio) != LeadingNumber(ratio))
            oneRatio = false;
        ratio = info->m_szRatio;
        found = true;
    }
    if (!found)
        return {};
    return oneRatio ? std::pair{ExactNumber(sum), ratio}
                    : std::pair{ExactNumber(weighted), QStringLiteral("1")};
}

SheetModel CPrintExcel::BuildQuotation(CProject& project, const CControllerCatalogue& catalogue)
{
    SheetModel sheet;
    sheet.repeatedRows = kFirstRow - 1;
    QuotationSheet out(sheet);
    const bool priced = project.m_PriceTable.m_bLoaded && project.m_bPrintPrice;
    for (const auto& system : project.UnitSystems()) {
        if (!system)
            continue;
        out.Heading(system->m_szSystemName);
        CMaterial material(system.get());
        material.BuildFromSystem();
        for (const auto& line : material.m_UnitAr)
            if (line)
                out.Line(Translate(line->m_szDescription), line->m_szModel,
                         QString::number(line->m_nCount), QString(),
                         priced
                             ? LinePrice(project.m_PriceTable, line->m_szContents,
                                         line->m_szProductName, line->m_szModel, line->m_szModules)
                             : std::pair<QString, QString>{});
        for (const auto& pipe : material.m_PipeAr)
            if (pipe && pipe->m_dbLength > 0)
                out.Line(Translate(QStringLiteral("Pipe")), ToBritishText(pipe->m_szSize),
                         FormatNumber("%0.0f", pipe->m_dbLength), Translate(QStringLiteral("m")));
        auto parts = [&](const auto& lines, const char* description) {
            for (const auto& line : lines)
                if (line && line->m_nCount > 0)
                    out.Line(Translate(QLatin1String(description)), line->m_szPart,
                             QString::number(line->m_nCount), QString());
        };
        parts(material.m_BranchAr, "Branch");
        parts(material.m_MSBoxAr, "MSBox");
        parts(material.m_MP4Ar, "Four divergence box");
    }
    out.Heading(Translate(QStringLiteral("Controller")));
    for (const CControlStyle* controller : NeededControllers(catalogue))
        out.Line(QString(), controller->m_szModel, QString::number(controller->m_nNum), QString());
    out.Total();
    return sheet;
}

QString CPrintExcel::ExportQuotation(CProject& project, const CControllerCatalogue& catalogue)
{
    const QString templatePath =
        FindOfficeTemplate(QStringLiteral("Quotation"), QStringLiteral(".xlsx"));
    if (templatePath.isEmpty()) {
        ShowMessage(QStringLiteral("No Find Quotation.xls"));
        return {};
    }
    const auto workbook = LoadOfficeTemplate(templatePath, XlsxTemplate::load);
    if (!workbook)
        return {};
    // The prices as they are now: the price editor may have changed them since the last one.
    // A quotation asked with prices is not written without them.
    if (project.m_bPrintPrice && !LoadPriceTable(project.m_PriceTable))
        return {};
    const SheetModel sheet = BuildQuotation(project, catalogue);
    const QString path =
        NewResultDocumentPath(QStringLiteral("Quotation"), QStringLiteral(".xlsx"));
    QString error;
    if (!workbook->write(sheet, path, &error)) {
        ShowSaveFailed(path);
        return {};
    }
    OpenWrittenDocument(path);
    return path;
}
