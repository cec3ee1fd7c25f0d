#pragma once

#include <QSaveFile>
#include <QString>
#include <QStringList>

class CTable;

// One HTML page in UTF-8: a head with the page's title, then paragraphs and tables in the
// order they are written. It is written to a temporary file that replaces the page only when
// Close has written it whole, so a failed write leaves the older page. Texts are escaped:
// a project's texts show as typed and never as markup.
class CHtmlFile
{
public:
    // 1 when the page can be written; 0 when not, and then every later write does nothing.
    int Open(const QString& path, const QString& title);
    // A bold grey paragraph; size is the HTML font size 1 to 7, align "left", "center"...
    void WriteTitle(const QString& text, int size, const QString& align);
    // A plain black paragraph.
    void WriteText(const QString& text, int size, const QString& align);
    // 1 when the page was written whole and now stands at its path.
    int Close();

private:
    friend class CHtmlTable;
    void WriteRaw(const QString& html);

    QSaveFile m_File;
};

// One table of texts, its first rows a header and its first column a row label.
class CHtmlTable
{
public:
    // Takes the cells of the table; 1 always (the cells come straight from the table).
    int SetTable(const CTable& table, int headerRows);
    void Write(CHtmlFile& page) const;

private:
    int m_nCols = 0;
    int m_nHeaderRows = 0;
    QStringList m_arCells; // row by row
};
