#include "reports/HtmlTable.h"

#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/Table.h"
#include "platform/office/PrintedWidth.h"
#include "reports/HtmlFile.h"
#include "reports/HtmlText.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kPictureStyle = 5;

const QString kData = QStringLiteral("^DATA^");
const QString kSolid = QStringLiteral("solid");

// Longer than any word the tables' own labels hold, in any language: a word this long without
// a digit is a compound, which may break where it must.
constexpr qsizetype kLongestLabelWord = 15;
// Longer than a column of the units' specifications holds whole, printed on A4: a word with
// a run of letters this long breaks anywhere within it.
constexpr qsizetype kLongestWholeRun = 24;
// The longest word of a name a user typed that stays whole: the two name columns of the units'
// specifications hold two names of words this long (in capitals) beside everything else of the
// table on A4, in every language.
constexpr qsizetype kLongestWholeNameWord = 10;

bool HoldsDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// A text without blanks and without the characters of scripts written without blanks, whose
// lines may break between any two characters.
bool OneWord(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        const QChar::Script script = c.script();
        if (c.isSpace() || script == QChar::Script_Han || script == QChar::Script_Hangul ||
            script == QChar::Script_Hiragana || script == QChar::Script_Katakana)
            return false;
    }
    return true;
}

// The longest part of the word between its hyphens, where browsers break a word anyway.
qsizetype LongestRun(const QString& word)
{
    qsizetype longest = 0;
    for (const QString& run : word.split(QLatin1Char('-')))
        longest = std::max(longest, run.size());
    return longest;
}

// The text's width on one line in ems, rounded up to a tenth.
double Ems(const QString& text, const office::PrintedFonts& fonts)
{
    return std::ceil(fonts.ems(text) * 10) / 10;
}

bool HoldsWordLongerThan(const QStringList& words, qsizetype length)
{
    return std::any_of(words.begin(), words.end(),
                       [length](const QString& word) { return word.size() > length; });
}

// How the cell's text may break across lines, for the template's ^WHOLE^; nameFonts, the fonts
// it is measured in where it is a name a user typed, else null.
//
// A name a user typed (a project's, a room's) with a word longer than kLongestWholeNameWord,
// whatever the word holds, breaks anywhere: a browser narrows its column as far as it must to
// fit the table to the page, so the table lies within the page however long the names. Its
// width on one line (--name-width) lets the template's printed tables of many columns give a
// name its whole width before they widen another column past its longest word: a name breaks
// only where the table cannot hold it whole even with its headings wrapped between their words.
//
// Any other word of letters, digits and signs (a number, a model, a pipe size, a dimension, a
// power supply) stays on one line: browsers break it after a hyphen or a slash. A word longer
// than any label without a digit may break, but only where its column cannot hold it
// ("break-word": the browser sizes the column for it whole), but for a run of letters longer
// than a column can hold ("anywhere", which lets the browser narrow the column).
QString Wrapping(const QString& text, const office::PrintedFonts* nameFonts)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = text.split(blanks, Qt::SkipEmptyParts);
    if (nameFonts && HoldsWordLongerThan(words, kLongestWholeNameWord))
        return FormatNumber("overflow-wrap: anywhere; --name-width: %.1fem; ",
                            Ems(text, *nameFonts));
    bool breaks = false;
    bool anywhere = false;
    for (const QString& word : words)
        if (word.size() > kLongestLabelWord && !HoldsDigit(word)) {
            breaks = true;
            anywhere = anywhere || LongestRun(word) > kLongestWholeRun;
        }
    if (anywhere)
        return QStringLiteral("overflow-wrap: anywhere; ");
    if (breaks)
        return QStringLiteral("overflow-wrap: break-word; ");
    return OneWord(text) ? QStringLiteral("white-space: nowrap; ") : QString();
}

// The opening of an anchor, from "<a href" through the second character after the first
// "S^" (the end of "^ADDRESS^" and its closing quote), and the first "</a>".
QString WithoutAnchor(QString cell)
{
    const qsizetype open = cell.indexOf(QLatin1String("<a href"));
    const qsizetype address = cell.indexOf(QLatin1String("S^"));
    if (open >= 0 && address > open) {
        const qsizetype end = std::min<qsizetype>(address + 3, cell.size() - 1);
        cell.remove(open, end - open + 1);
    }
    const qsizetype close = cell.indexOf(QLatin1String("</a>"));
    if (close >= 0)
        cell.remove(close, 4);
    return cell;
}

QString RowsOrSpace(const QString& rows)
{
    return rows.isEmpty() ? QStringLiteral("&nbsp;") : rows;
}

bool NoLink(const QString& link)
{
    return link.isEmpty() || link == QLatin1String("none") || link == QLatin1String("&nbsp;");
}

} // namespace

int CHtmlTable::SetTable(const CTable& table, int headerRows, const QList<int>& nameColumns)
{
    m_nTableStyle = 3;
    m_szTableTitle.clear();
    m_nRows = table.GetRowCount();
    m_nCols = table.GetColumnCount();
    m_nHeaderRows = headerRows;
    m_nHeaderCols = 1;
    m_NameCols = nameColumns;
    m_nWidth = 100;
    // Cell by cell, so no text of a cell can split it.
    for (int r = 0; r < m_nRows; ++r)
        for (int c = 0; c < m_nCols; ++c)
            (r < headerRows ? m_arHeader : m_arData) << table.GetItem(r, c);
    if (m_arHeader.size() != m_nHeaderRows * m_nCols) {
        ShowMessage(QStringLiteral("Warning file's Header data count is not equal to table "
                                   "header size."));
        return 0;
    }
    if (m_arData.size() != (m_nRows - m_nHeaderRows) * m_nCols) {
        ShowMessage(QStringLiteral("Warning file's data count is not equal to table size."));
        return 0;
    }
    return 1;
}

QString CHtmlTable::Cell(const QString& piece, const QString& text, int row, int column,
                         const office::PrintedFonts* nameFonts) const
{
    const bool name = row >= m_nHeaderRows && m_NameCols.contains(column);
    QString cell = ReplaceFirstMarkup(piece, QStringLiteral("^WHOLE^"),
                                      Wrapping(text, name ? nameFonts : nullptr));
    cell = ReplaceFirst(cell, kData, text);
    // Each border line once: every cell draws its left and bottom line, the last column its
    // right line, the first row its top line.
    cell = ReplaceFirstMarkup(cell, QStringLiteral("^LEFT_SOLID^"), kSolid);
    cell = ReplaceFirstMarkup(cell, QStringLiteral("^BOTTOM_SOLID^"), kSolid);
    cell = ReplaceFirstMarkup(cell, QStringLiteral("^RIGHT_SOLID^"),
                              column == m_nCols - 1 ? kSolid : QString());
    cell = ReplaceFirstMarkup(cell, QStringLiteral("^TOP_SOLID^"), row == 0 ? kSolid : QString());
    return cell;
}

QString CHtmlTable::BuildPictureRow() const
{
    if (m_arLinks.size() != m_nCols || m_arData.size() != m_nCols)
        return QString();
    QString rows = QStringLiteral("<TR>");
    for (int c = 0; c < m_nCols; ++c) {
        QString cell = m_Pieces.m_szDataPiece;
        if (NoLink(m_arLinks[c]))
            cell = WithoutAnchor(cell);
        else
            cell = ReplaceFirst(cell, QStringLiteral("^ADDRESS^"), m_arLinks[c]);
        cell = ReplaceFirst(cell, kData, m_arData[c]);
        rows += QStringLiteral("<TD>") + cell + QStringLiteral("</TD>");
    }
    return rows + QStringLiteral("</TR>");
}

QString CHtmlTable::BuildHeaderRows() const
{
    QString rows;
    if (m_nHeaderRows > 0 && m_arHeader.size() == m_nHeaderRows * m_nCols) {
        for (int r = 0; r < m_nHeaderRows; ++r) {
            rows += QStringLiteral("<TR>");
            for (int c = 0; c < m_nCols; ++c)
                rows += Cell(m_Pieces.m_szHeaderPiece, m_arHeader[r * m_nCols + c], 0, c, nullptr);
            rows += QStringLiteral("</TR>");
        }
    }
    return rows;
}

QString CHtmlTable::BuildDataRows() const
{
    QString rows;
    const int dataRows = m_nRows - m_nHeaderRows;
    if (!m_arData.isEmpty() && m_arData.size() == dataRows * m_nCols) {
        // The fonts browsers set the templates' names in, as they measure them: Liberation Sans
        // (Arial's metrics), and a CJK font for Chinese and Korean; made once for the table.
        std::optional<office::PrintedFonts> nameFonts;
        if (!m_NameCols.isEmpty())
            nameFonts.emplace(QStringLiteral("Liberation Sans"),
                              QStringLiteral("Noto Sans CJK SC"));
        for (int d = 0; d < dataRows; ++d) {
            rows += QStringLiteral("<TR>");
            for (int c = 0; c < m_nCols; ++c) {
                QString piece = m_Pieces.m_szDataPiece;
                if (c == 0 && m_nHeaderCols >= 1 && !m_Pieces.m_szDataHeader1Piece.isEmpty())
                    piece = m_Pieces.m_szDataHeader1Piece;
                else if (c == 1 && m_nHeaderCols == 2 && !m_Pieces.m_szDataHeader2Piece.isEmpty())
                    piece = m_Pieces.m_szDataHeader2Piece;
                rows += Cell(piece, m_arData[d * m_nCols + c], m_nHeaderRows + d, c,
                             nameFonts ? &*nameFonts : nullptr);
            }
            rows += QStringLiteral("</TR>");
        }
    } else if (!m_arData.isEmpty() || dataRows * m_nCols > 0) {
        ShowMessage(QStringLiteral("data is lack to fill all table ce;."));
    }
    return rows;
}

QString CHtmlTable::HeadAndBody(QString head, QString body) const
{
    // A head needs rows after it: header rows without data are the body themselves.
    if (body.isEmpty())
        std::swap(head, body);
    if (!m_szTitles.isEmpty())
        head.prepend(QStringLiteral("<TR class=\"title\"><TD colspan=\"%1\">%2</TD></TR>")
                         .arg(std::max(m_nCols, 1))
                         .arg(m_szTitles));
    if (body.isEmpty() || head.isEmpty())
        return head + body;
    return QStringLiteral("<THEAD>") + head + QStringLiteral("</THEAD><TBODY>") + body +
           QStringLiteral("</TBODY>");
}

void CHtmlTable::Build(const CHtmlTemplate& htmlTemplate)
{
    htmlTemplate.ReadTableStyle(m_nTableStyle, m_Pieces);
    const QString width = QString::number(m_nWidth) + QLatin1Char('%');
    if (m_nTableStyle == kPictureStyle) {
        m_szHtml = ReplaceFirstMarkup(m_Pieces.m_szTablePiece, QStringLiteral("^WIDTH^"), width);
        m_szHtml = ReplaceFirstMarkup(m_szHtml, QStringLiteral("^BODY^"),
                                      RowsOrSpace(HeadAndBody({}, BuildPictureRow())));
        return;
    }
    const QString rows = HeadAndBody(BuildHeaderRows(), BuildDataRows());
    m_szHtml = ReplaceFirstMarkup(m_Pieces.m_szTablePiece, QStringLiteral("^WIDTH^"), width);
    if (m_szTableTitle.isEmpty() || m_szTableTitle == QLatin1String("&nbsp;")) {
        const qsizetype open = m_szHtml.indexOf(QLatin1String("<tr>"));
        const qsizetype close = m_szHtml.indexOf(QLatin1String("</tr>"));
        if (open >= 0 && close >= 0 && close >= open)
            m_szHtml.remove(open, close + 5 - open);
    } else {
        m_szHtml = ReplaceFirst(m_szHtml, QStringLiteral("^TABLETITLE^"), m_szTableTitle);
    }
    m_szHtml = ReplaceFirstMarkup(m_szHtml, QStringLiteral("^BODY^"), RowsOrSpace(rows));
}

void CHtmlTable::Write(CHtmlFile& page)
{
    m_szTitles = page.TakeTitles();
    if (m_szHtml.isEmpty() || !m_szTitles.isEmpty())
        Build(page.Template());
    // A style the template lacks makes no table: the titles stand on their own then.
    if (!m_szHtml.contains(m_szTitles))
        page.WriteMarkup(m_szTitles);
    page.WriteMarkup(m_szHtml);
}
