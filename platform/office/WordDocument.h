#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

class QImage;

// The model of a Word document appended behind a template's content: paragraphs in named
// styles, tables, pictures and section breaks, built front to back as the report logic writes
// them. The docx writer (DocxWriter.h) turns it into a file; tests read it without one.

enum class PageOrientation
{
    Portrait,
    Landscape
};

// How a new section starts.
enum class SectionStart
{
    NextPage,
    EvenPage
};

// A table of rows × columns, addressed from 1 as Word addresses them.
class WordTable
{
public:
    WordTable() = default;
    WordTable(int rows, int columns);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    // The cell's text; empty outside the table. A "\n" in it separates paragraphs.
    QString text(int row, int column) const;
    // Replaces the cell's text; nothing outside the table.
    void setText(int row, int column, const QString& text);

    // Writes into the cell, or into its right neighbour when the cell already holds text and
    // that neighbour exists and is empty (a template may carry labels in the first column).
    // Nothing outside the table. Returns the column written, 0 when nothing was written.
    int SetCell(int row, int column, const QString& text);

    // Joins the rectangle into one cell showing the text of its top-left cell; the others are
    // covered. Ranges outside the table or overlapping an earlier merge are ignored.
    void merge(int firstRow, int firstColumn, int lastRow, int lastColumn);
    struct Merge
    {
        int firstRow, firstColumn, lastRow, lastColumn;
    };
    const std::vector<Merge>& merges() const { return m_merges; }

    // Column widths fitted to the contents (else equal widths over the text width).
    bool autoFit = false;

    // A table whose words cannot all be printed whole on the page at the usual text size may be
    // printed in parts: consecutive tables, each repeating the first `keyColumns` columns and
    // followed by as many whole groups of the other columns as fit. `sizes` are the groups'
    // column counts in order; columns behind the last group form one more. Without groups the
    // table is printed whole.
    struct ColumnGroups
    {
        int keyColumns = 0;
        std::vector<int> sizes;
        bool operator==(const ColumnGroups&) const = default;
    };
    ColumnGroups columnGroups;

    // The table of the given columns (from 1, in order), every row, keeping the merges that lie
    // wholly within adjacent columns of it.
    WordTable columnsOf(const std::vector<int>& columns) const;

private:
    int m_rows = 0;
    int m_columns = 0;
    std::vector<QString> m_cells;
    std::vector<Merge> m_merges;
};

// A picture embedded as PNG, shown at a size in points.
struct WordPicture
{
    QByteArray png;
    int widthPoints = 0;
    int heightPoints = 0;

    // The image as PNG at its own size: pixels at 96 per inch, so points = pixels × 0.75,
    // truncated, at least 1. Nullopt for a null image.
    static std::optional<WordPicture> fromImage(const QImage& image);
    // The same for an image file (any format Qt reads), a PNG file byte for byte; nullopt when
    // it cannot be read.
    static std::optional<WordPicture> fromFile(const QString& path);
    // The size in points of a picture of these pixels.
    void setPixelSize(QSize pixels);
};

struct WordRun
{
    QString text;                       // without "\n"
    std::optional<WordPicture> picture; // a picture instead of text
};

struct WordParagraph
{
    QString style; // a style name as the template's styles spell it ("TITLE 2"); empty: default
    std::vector<WordRun> runs;
};

struct WordSectionBreak
{
    // The section that starts here.
    PageOrientation orientation = PageOrientation::Portrait;
    SectionStart start = SectionStart::NextPage;
};

using WordBlock = std::variant<WordParagraph, WordTable, WordSectionBreak>;

class WordDocument
{
public:
    // The template's last table as the template holds it, for the chapter that fills it in;
    // the writer carries its texts back into the template's table.
    explicit WordDocument(const WordTable& templateLastTable = {});

    // Appends text at the insertion point; each "\n" ends a paragraph. With a style name the
    // paragraphs the text touches take that style, and the paragraph left at the insertion
    // point keeps the style it had; without one the current style stays.
    void WriteText(const QString& text, const QString& style = {});

    // Adds a table at the insertion point (it looks like the template's first table, whose
    // header-row setting it copies) and moves the insertion point behind it. The reference
    // stays valid as long as the document. Rows or columns below 1 give no table: nullptr.
    WordTable* AddTable(int rows, int columns);

    // Inserts a picture at the insertion point, then ends the paragraph.
    void InsertPicture(const WordPicture& picture);

    // Ends the current section; the next one starts as given.
    void InsertSectionBreak(PageOrientation orientation, SectionStart start);

    // The template's last table; nullptr when the template has none.
    WordTable* TemplateLastTable();
    const WordTable* TemplateLastTable() const;

    // The template's first table (the model of every added table) is removed from the
    // written document.
    bool removeModelTable = false;

    // Every block behind the template's content; the last one is the open paragraph.
    const std::deque<WordBlock>& blocks() const { return m_blocks; }
    // The paragraphs' texts and the tables' cells, in order, "\n"-joined: for tests.
    QString plainText() const;

private:
    WordParagraph& openParagraph();
    // Closes the open paragraph when it holds anything, so a block can follow it.
    void closeParagraph();

    std::deque<WordBlock> m_blocks;
    std::optional<WordTable> m_templateLastTable;
};
