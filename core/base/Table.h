#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The texts of one row of a CTable, exactly as many as the table has columns.
class CRowContent
{
public:
    explicit CRowContent(int columns);
    virtual ~CRowContent();

    QStringList m_arItems;
};

// A table of texts that the report writers fill cell by cell and hand on as one text. The
// table owns its rows.
class CTable
{
public:
    CTable(int rows, int columns); // every cell empty
    virtual ~CTable();
    CTable(const CTable&) = delete;
    CTable& operator=(const CTable&) = delete;

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }

    // Stores the text in the cell; false (nothing stored) for a cell outside the table.
    bool SetItem(int row, int column, const QString& text);
    QString GetItem(int row, int column) const; // empty outside the table

    // Every cell followed by "@", row by row ("a@b@c@d@" for two rows a b / c d); the reader
    // knows the column count. An "@" inside a cell is written as the full-width "＠", so it
    // still reads as an at sign but does not shift the cells after it.
    QString ToString() const;

private:
    int m_nRows;
    int m_nCols;
    std::vector<std::unique_ptr<CRowContent>> m_rows;
};
