#include "reports/HtmlFile.h"

#include "core/base/Table.h"

namespace {

QString Paragraph(const QString& text, int size, const QString& align, bool title)
{
    const QString font = QStringLiteral("<font face=\"Arial, Helvetica, sans-serif\" size=\"%1\" "
                                        "color=\"%2\">%3</font>")
                             .arg(size)
                             .arg(title ? QStringLiteral("#808080") : QStringLiteral("#000000"))
                             .arg(text.toHtmlEscaped());
    return QStringLiteral("\n<p align=\"%1\">%2</p>")
        .arg(align.toHtmlEscaped(),
             title ? QStringLiteral("<b>") + font + QStringLiteral("</b>") : font);
}

} // namespace

int CHtmlFile::Open(const QString& path, const QString& title)
{
    m_File.setFileName(path);
    if (!m_File.open(QIODevice::WriteOnly | QIODevice::Text))
        return 0;
    WriteRaw(QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                            "<title>%1</title>\n</head>\n<body>")
                 .arg(title.toHtmlEscaped()));
    return 1;
}

void CHtmlFile::WriteTitle(const QString& text, int size, const QString& align)
{
    WriteRaw(Paragraph(text, size, align, true));
}

void CHtmlFile::WriteText(const QString& text, int size, const QString& align)
{
    WriteRaw(Paragraph(text, size, align, false));
}

int CHtmlFile::Close()
{
    if (!m_File.isOpen())
        return 0;
    WriteRaw(QStringLiteral("\n</body>\n</html>\n"));
    return m_File.commit() ? 1 : 0;
}

void CHtmlFile::WriteRaw(const QString& html)
{
    if (m_File.isOpen())
        m_File.write(html.toUtf8());
}

int CHtmlTable::SetTable(const CTable& table, int headerRows)
{
    m_nCols = table.GetColumnCount();
    m_nHeaderRows = headerRows;
    m_arCells.clear();
    for (int r = 0; r < table.GetRowCount(); ++r)
        for (int c = 0; c < m_nCols; ++c)
            m_arCells << table.GetItem(r, c);
    return 1;
}

void CHtmlTable::Write(CHtmlFile& page) const
{
    QString html = QStringLiteral("\n<table width=\"100%\" border=\"1\" cellspacing=\"0\" "
                                  "cellpadding=\"4\">");
    for (int i = 0; i < m_arCells.size(); ++i) {
        const int row = i / m_nCols, col = i % m_nCols;
        const bool header = row < m_nHeaderRows || col == 0;
        if (col == 0)
            html += QStringLiteral("\n<tr>");
        const QString text =
            m_arCells[i].isEmpty() ? QStringLiteral("&nbsp;") : m_arCells[i].toHtmlEscaped();
        html += header ? QStringLiteral("<th align=\"left\">%1</th>").arg(text)
                       : QStringLiteral("<td>%1</td>").arg(text);
        if (col == m_nCols - 1)
            html += QStringLiteral("</tr>");
    }
    page.WriteRaw(html + QStringLiteral("\n</table>"));
}
