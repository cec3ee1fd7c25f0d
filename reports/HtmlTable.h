#pragma once

#include "reports/HtmlTemplate.h"

#include <QList>
#include <QString>
#include <QStringList>

class CHtmlFile;
class CTable;
namespace office {
class PrintedFonts;
}

// One table of an HTML page, built from a numbered style of the page's template: style 3 for
// tables of texts (from a CTable), style 5 for picture and link cells. Every cell text is
// HTML-escaped; an empty cell is written as "&nbsp;".
//
// The header rows are the table's head (THEAD), which a printed table repeats on each page,
// and the titles the page holds for the table (CHtmlFile::WriteTitle) open the head in a row
// of their own, so that they stay with the table's first rows.
//
// For a table of texts: SetTable, Write. For pictures or links: set m_nTableStyle 5, m_nRows
// and m_nCols 1, m_nWidth, append one link (empty for none) and one data text, Write.
class CHtmlTable
{
public:
    virtual ~CHtmlTable() = default;

    // Takes the cells of the table, the first headerRows rows as header rows and the columns
    // nameColumns (from 0) of its data rows as names a user typed, for style 3 at full width
    // without title. 1 when the cells taken agree with the table's size; else 0 after a message
    // (the cell lists are not emptied first, so a second call on the same table disagrees).
    int SetTable(const CTable& table, int headerRows, const QList<int>& nameColumns);
    // Builds the markup from the members with the style's pieces of the template. Long names are
    // measured in the template's fonts, which needs a QGuiApplication.
    void Build(const CHtmlTemplate& htmlTemplate);
    // Builds first when nothing is built yet or the page holds titles for the table, then
    // writes the markup to the page.
    void Write(CHtmlFile& page);

    const QString& Html() const { return m_szHtml; }

    int m_nTableStyle = 0;
    int m_nRows = 0;
    int m_nCols = 0;
    int m_nHeaderRows = 0;
    int m_nHeaderCols = 0; // 0, 1 or 2 leading columns of a data row use the data-header pieces
    int m_nWidth = 0;      // percent
    QString m_szTableTitle;
    QStringList m_arLinks; // style 5: one link address per cell
    QStringList m_arData;
    QStringList m_arHeader;

private:
    QString BuildPictureRow() const;
    QString BuildHeaderRows() const;
    QString BuildDataRows() const;
    // The head (the titles' row and the header rows) and the body of the table.
    QString HeadAndBody(QString head, QString body) const;
    // The cell piece with its data and borders filled, for the cell at row and column; a data
    // row's names measured in nameFonts.
    QString Cell(const QString& piece, const QString& text, int row, int column,
                 const office::PrintedFonts* nameFonts) const;

    QList<int> m_NameCols; // columns of a data row that hold names a user typed
    QString m_szHtml;
    QString m_szTitles; // markup of the titles that lead the table
    CHtmlTablePieces m_Pieces;
};
