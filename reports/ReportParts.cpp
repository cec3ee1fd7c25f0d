#include "reports/ReportParts.h"

#include "core/base/Numbers.h"
#include "core/base/Table.h"
#include "core/base/Translate.h"
#include "core/services/Units.h"
#include "diagrams/piping/Material.h"
#include "reports/HtmlFile.h"
#include "reports/HtmlTable.h"
#include "reports/ReportPictures.h"

namespace {

constexpr double kFeetPerMetre = 3.2808398950131;

QString Count(int n)
{
    return QString::number(n);
}

} // namespace

QString ReportLength(double metres, int unit)
{
    return unit == 1 ? FormatNumber("%.1fft", metres * kFeetPerMetre)
                     : FormatNumber("%.1fm", metres);
}

QString ReportPipeSize(const QString& size)
{
    return ToBritishText(size);
}

void SetMaterialHeader(CTable& table)
{
    table.SetItem(0, 0, Translate(QStringLiteral("Model")));
    table.SetItem(0, 1, Translate(QStringLiteral("Qty")));
    table.SetItem(0, 2, Translate(QStringLiteral("Description")));
}

int FillMaterialRows(CTable& table, const CMaterial& material, int unit)
{
    int row = 1;
    auto put = [&](const QString& model, const QString& quantity, const QString& description) {
        table.SetItem(row, 0, model);
        table.SetItem(row, 1, quantity);
        table.SetItem(row, 2, description);
        ++row;
    };
    for (const auto& line : material.m_UnitAr)
        if (line)
            put(line->m_szModel, Count(line->m_nCount), Translate(line->m_szDescription));
    auto parts = [&](const auto& lines, const char* description) {
        for (const auto& line : lines)
            if (line && line->m_nCount > 0)
                put(line->m_szPart, Count(line->m_nCount),
                    Translate(QString::fromLatin1(description)));
    };
    parts(material.m_BranchAr, "Distributor");
    parts(material.m_MSBoxAr, "MSBox");
    parts(material.m_MP4Ar, "Four divergence box");
    for (const auto& pipe : material.m_PipeAr)
        if (pipe && pipe->m_dbLength > 0)
            put(ReportPipeSize(pipe->m_szSize), ReportLength(pipe->m_dbLength, unit),
                Translate(QStringLiteral("Copper Pipe")));
    return row;
}

void WriteTextTable(CHtmlFile& page, const CTable& table, int headerRows,
                    const QList<int>& nameColumns)
{
    CHtmlTable html;
    html.SetTable(table, headerRows, nameColumns);
    html.Write(page);
}

void WritePicture(CHtmlFile& page, const QString& src, int width)
{
    CHtmlTable html;
    html.m_nTableStyle = 5;
    html.m_nRows = 1;
    html.m_nCols = 1;
    html.m_nWidth = width;
    html.m_arLinks << QString();
    html.m_arData << src;
    html.Build(page.Template());
    html.Write(page);
}

bool WritePictureCopy(CHtmlFile& page, const QString& path, const QString& name, int width)
{
    const QString src = PublishPicture(path, name);
    if (!src.isEmpty())
        WritePicture(page, src, width);
    return !src.isEmpty();
}
