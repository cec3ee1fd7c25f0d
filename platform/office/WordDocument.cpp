#include "platform/office/WordDocument.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>

WordTable::WordTable(int rows, int columns)
    : m_rows(std::max(rows, 0)), m_columns(std::max(columns, 0)),
      m_cells(size_t(m_rows) * size_t(m_columns))
{}

QString WordTable::text(int row, int column) const
{
    if (row < 1 || row > m_rows || column < 1 || column > m_columns)
        return {};
    return m_cells[size_t(row - 1) * size_t(m_columns) + size_t(column - 1)];
}

void WordTable::setText(int row, int column, const QString& text)
{
    if (row < 1 || row > m_rows || column < 1 || column > m_columns)
        return;
    m_cells[size_t(row - 1) * size_t(m_columns) + size_t(column - 1)] = text;
}

int WordTable::SetCell(int row, int column, const QString& text)
{
    if (row < 1 || row > m_rows || column < 1 || column > m_columns)
        return 0;
    int target = column;
    if (!this->text(row, column).trimmed().isEmpty() && column < m_columns &&
        this->text(row, column + 1).trimmed().isEmpty())
        target = column + 1;
    setText(row, target, text);
    return target;
}

void WordTable::merge(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    if (firstRow < 1 || firstColumn < 1 || lastRow > m_rows || lastColumn > m_columns ||
        firstRow > lastRow || firstColumn > lastColumn ||
        (firstRow == lastRow && firstColumn == lastColumn))
        return;
    for (const Merge& m : m_merges)
        if (firstRow <= m.lastRow && m.firstRow <= lastRow && firstColumn <= m.lastColumn &&
            m.firstColumn <= lastColumn)
            return;
    m_merges.push_back({firstRow, firstColumn, lastRow, lastColumn});
}

WordTable WordTable::columnsOf(const std::vector<int>& columns) const
{
    WordTable part(m_rows, int(columns.size()));
    part.autoFit = autoFit;
    for (int r = 1; r <= m_rows; ++r)
        for (size_t c = 0; c < columns.size(); ++c)
            part.setText(r, int(c) + 1, text(r, columns[c]));
    for (const Merge& m : m_merges) {
        const auto first = std::find(columns.begin(), columns.end(), m.firstColumn);
        const auto span = m.lastColumn - m.firstColumn;
        if (first != columns.end() && columns.end() - first > span &&
            *(first + span) == m.lastColumn)
            part.merge(m.firstRow, int(first - columns.begin()) + 1, m.lastRow,
                       int(first - columns.begin()) + 1 + span);
    }
    return part;
}

void WordPicture::setPixelSize(QSize pixels)
{
    widthPoints = std::max(1, int(pixels.width() * 0.75)); // never an invisible picture
    heightPoints = std::max(1, int(pixels.height() * 0.75));
}

std::optional<WordPicture> WordPicture::fromImage(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    WordPicture picture;
    QBuffer buffer(&picture.png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return std::nullopt;
    picture.setPixelSize(image.size());
    return picture;
}

std::optional<WordPicture> WordPicture::fromFile(const QString& path)
{
    QImageReader reader(path);
    if (reader.format() != "png")
        return fromImage(reader.read());
    // A PNG goes in as it is, without decoding and encoding it again.
    const QSize size = reader.size();
    QFile file(path);
    if (size.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    WordPicture picture;
    picture.png = file.readAll();
    picture.setPixelSize(size);
    return picture;
}

WordDocument::WordDocument(const WordTable& templateLastTable)
{
    if (templateLastTable.rows() > 0 && templateLastTable.columns() > 0)
        m_templateLastTable = templateLastTable;
    m_blocks.emplace_back(WordParagraph{});
}

WordParagraph& WordDocument::openParagraph()
{
    return std::get<WordParagraph>(m_blocks.back());
}

void WordDocument::WriteText(const QString& text, const QString& style)
{
    const QString previousStyle = openParagraph().style;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            m_blocks.emplace_back(WordParagraph{openParagraph().style, {}});
        if (!lines[i].isEmpty())
            openParagraph().runs.push_back({lines[i], std::nullopt});
        if (!style.isEmpty())
            openParagraph().style = style;
    }
    // Word gives the written range the style, then puts the remembered one back on the
    // paragraph at the insertion point.
    if (!style.isEmpty())
        openParagraph().style = previousStyle;
}

void WordDocument::closeParagraph()
{
    if (openParagraph().runs.empty())
        m_blocks.pop_back();
}

WordTable* WordDocument::AddTable(int rows, int columns)
{
    if (rows < 1 || columns < 1)
        return nullptr;
    const QString style = openParagraph().style;
    closeParagraph();
    m_blocks.emplace_back(WordTable(rows, columns));
    WordTable* table = &std::get<WordTable>(m_blocks.back());
    m_blocks.emplace_back(WordParagraph{style, {}});
    return table;
}

void WordDocument::InsertPicture(const WordPicture& picture)
{
    openParagraph().runs.push_back({QString(), picture});
    WriteText(QStringLiteral("\n"));
}

void WordDocument::InsertSectionBreak(PageOrientation orientation, SectionStart start)
{
    const QString style = openParagraph().style;
    m_blocks.emplace_back(WordSectionBreak{orientation, start});
    m_blocks.emplace_back(WordParagraph{style, {}});
}

WordTable* WordDocument::TemplateLastTable()
{
    return m_templateLastTable ? &*m_templateLastTable : nullptr;
}

const WordTable* WordDocument::TemplateLastTable() const
{
    return m_templateLastTable ? &*m_templateLastTable : nullptr;
}

QString WordDocument::plainText() const
{
    QStringList out;
    for (const WordBlock& block : m_blocks) {
        if (const auto* paragraph = std::get_if<WordParagraph>(&block)) {
            QString line;
            for (const WordRun& run : paragraph->runs)
                line += run.picture ? QStringLiteral("[picture]") : run.text;
            out << line;
        } else if (const auto* table = std::get_if<WordTable>(&block)) {
            for (int r = 1; r <= table->rows(); ++r) {
                QStringList cells;
                for (int c = 1; c <= table->columns(); ++c)
                    cells << table->text(r, c);
                out << cells.join(u'|');
            }
        }
    }
    return out.join(u'\n');
}
