#include "reports/ui/TableFit.h"

#include "reports/ui/CellWidths.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Longer than any word of the tables' own labels, in any language, as the report's writer
// counts them: a word this long is a name a user typed (or a compound), which may break.
constexpr qsizetype kLongestLabelWord = 15;
// A part of a name between its hyphens this long or shorter breaks only where the name breaks
// after a hyphen; a longer run of letters breaks inside where it must, as the report's writer
// tells browsers (the page then prints smaller rather than cut a short part).
constexpr qsizetype kLongestWholeRun = 24;
// Bisecting a cap ends when it is known this closely, in pixels.
constexpr qreal kCapPrecision = 0.25;
// Each column a cap narrows may come out up to a pixel wider than its words: Qt rounds each
// column's width up to whole pixels.
constexpr qreal kColumnRounding = 1.0;

bool EndsWord(QChar c)
{
    return c.isSpace() || c == kBreakHere || c == QChar::ObjectReplacementCharacter;
}

// A name as set: where it stands, the boundaries of its characters, how far each stands from
// its start, and whether a line may break there after a hyphen (a joiner before it).
struct Name
{
    int position = 0;
    QList<int> stops;
    QList<qreal> x;
    QList<bool> afterHyphen;
    QList<bool> inside;   // a character boundary a piece may end at inside a part
    qreal shortParts = 0; // the widest of its parts kept whole, without its hyphen

    qreal Width() const { return x.back(); }
};

Name SetName(const QString& text, int position, const QFont& font)
{
    Name name;
    name.position = position;
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = 0; at >= 0; at = characters.toNextBoundary()) {
        name.stops << int(at);
        name.x << line.cursorToX(int(at));
        name.afterHyphen << (at > 0 && text[at - 1] == kWordJoiner);
        // Never before a joiner or a mark, which would start the next line.
        name.inside << (at > 0 && at < text.size() && text[at] != kWordJoiner &&
                        text[at - 1] != kWordJoiner && !text[at].isPunct());
    }
    // Each part up to the hyphen that ends it (two stops before the break after its joiner).
    const int last = int(name.stops.size()) - 1;
    for (int from = 0, to = 1; to <= last; ++to)
        if (to == last || name.afterHyphen[to]) {
            const int end = to == last ? to : std::max(from, to - 2);
            if (name.stops[end] - name.stops[from] <= kLongestWholeRun)
                name.shortParts = std::max(name.shortParts, name.x[end] - name.x[from]);
            from = to;
        }
    return name;
}

// Where the name breaks into pieces no wider than the cap: after its hyphens where pieces of
// whole parts fit, line by line as far as each line holds them (a hyphen ending a line may hang
// past the cap), and inside a part only where the part alone is wider (a character a piece at
// least). Offsets into the name's stops; the widest piece into *widest.
QList<int> PieceEnds(const Name& name, qreal cap, qreal* widest)
{
    QList<int> ends;
    *widest = 0;
    const int last = int(name.stops.size()) - 1;
    int start = 0;
    // Up to where a line from the start must fit to end at the stop: before the hyphen ending
    // it, which stands two stops back, the joiner after it one.
    const auto fits = [&](int at) {
        const int upTo = name.afterHyphen[at] && at - 2 > start ? at - 2 : at;
        return name.x[upTo] - name.x[start] <= cap;
    };
    while (name.x[last] - name.x[start] > cap) {
        int end = -1;
        for (int at = start + 1; at < last; ++at)
            if (name.afterHyphen[at] && fits(at))
                end = at;
        if (end < 0) {
            for (int at = start + 1; at < last && name.x[at] - name.x[start] <= cap; ++at)
                if (name.inside[at])
                    end = at;
        }
        if (end < 0) { // a single character wider than the cap
            end = start + 1;
            while (end < last && !name.inside[end] && !name.afterHyphen[end])
                ++end;
        }
        *widest = std::max(*widest, name.x[end] - name.x[start]);
        ends << end;
        start = end;
    }
    *widest = std::max(*widest, name.x[last] - name.x[start]);
    return ends;
}

qreal WidestPiece(const Name& name, qreal cap)
{
    qreal widest = 0;
    PieceEnds(name, cap, &widest);
    return widest;
}

// How far a table reaches: tables stand at the document's margin (a table's bounding rectangle
// stands at its first cell's text).
qreal TableRight(QTextTable& table)
{
    const QTextDocument& document = *table.document();
    return document.documentMargin() + document.documentLayout()->frameBoundingRect(&table).width();
}

// A table too wide for the page as Qt sets it, each column as narrow as its widest word: how
// far it reaches, what holds each column that wide, and the names it holds.
class WideTable
{
public:
    explicit WideTable(QTextTable& table);

    // The cap the names break at for the table to end within the width: the widest that does,
    // but no narrower than the widest word the table keeps whole. How far the table reaches at
    // that cap into *reach (past the width where even that cap leaves it too wide).
    qreal Cap(qreal width, qreal* reach) const;
    // Where the names break at the cap, in the document, the table ending within the width.
    QList<int> Breaks(qreal cap, qreal width) const;

private:
    struct Held
    {
        Name name;
        int column, span;
        qreal titleLine; // a title's across the whole table: the width of its line; else 0
    };
    struct Column
    {
        qreal whole = 0; // its share of the widest content the table keeps whole
        QList<int> names;
    };

    void Read(const QTextTableCell& cell, bool heading);
    qreal NameCap(const Held& held, qreal cap, qreal width) const;
    qreal Reach(qreal cap, qreal width) const;

    QTextTable* m_table;
    qreal m_right = 0;
    qreal m_floor = 0; // the widest content the table keeps whole
    qreal m_widestName = 0;
    QList<Held> m_names;
    QList<Column> m_columns;
};

WideTable::WideTable(QTextTable& table) : m_table(&table), m_columns(table.columns())
{
    m_right = TableRight(table);
    const int headRows = table.format().headerRowCount();
    for (int row = 0; row < table.rows(); ++row)
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() == row && cell.column() == column)
                Read(cell, row < headRows && cell.columnSpan() < table.columns());
        }
}

QFont FontAt(const QTextBlock& block, qsizetype offset)
{
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + int(offset) + 1);
    return cursor.charFormat().font().resolve(block.document()->defaultFont());
}

// The cell's names (none in a column's heading) and the widest of what it keeps whole.
void WideTable::Read(const QTextTableCell& cell, bool heading)
{
    const int span = cell.columnSpan();
    const bool title = span == m_table->columns();
    qreal whole = 0;
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (!block.isValid() || !block.layout() || block.layout()->lineCount() == 0)
            continue;
        const bool breaks = !heading && !block.blockFormat().nonBreakableLines();
        const QString text = block.text();
        qreal words = 0;
        bool names = false;
        qsizetype start = 0;
        for (qsizetype at = 0; at <= text.size(); ++at) {
            if (at < text.size() && !EndsWord(text[at]))
                continue;
            const QString word = text.mid(start, at - start);
            const QString letters = QString(word).remove(kWordJoiner);
            if (breaks && letters.size() > kLongestLabelWord &&
                std::none_of(word.begin(), word.end(), WrittenWithoutBlanks)) {
                m_names.append({SetName(word, block.position() + int(start), FontAt(block, start)),
                                cell.column(), span,
                                title ? block.layout()->lineAt(0).width() : 0.0});
                m_widestName = std::max(m_widestName, m_names.back().name.Width());
                for (int n = 0; n < span; ++n)
                    m_columns[cell.column() + n].names << int(m_names.size()) - 1;
                names = true;
            } else if (!letters.isEmpty()) {
                words =
                    std::max(words, QFontMetricsF(FontAt(block, start)).horizontalAdvance(letters));
            }
            start = at + 1;
        }
        // Where nothing breaks, the block's lines as laid out: pictures, unbroken lines, and
        // scripts that break between any two characters.
        whole = std::max(whole, names ? words : NarrowestWidth(block));
    }
    m_floor = std::max(m_floor, whole);
    for (int n = 0; n < span; ++n)
        m_columns[cell.column() + n].whole =
            std::max(m_columns[cell.column() + n].whole, whole / span);
}

// A name breaks no narrower than its short parts, nor than its column stays for what it keeps
// whole; a title's as wide as the title's line will be with the table ending within the width.
qreal WideTable::NameCap(const Held& held, qreal cap, qreal width) const
{
    cap = std::max(cap, held.name.shortParts);
    if (held.titleLine > 0)
        return std::max(cap, held.titleLine - (m_right - width));
    return held.span == 1 ? std::max(cap, m_columns[held.column].whole) : cap;
}

// How far the table reaches with its names broken at the cap.
qreal WideTable::Reach(qreal cap, qreal width) const
{
    qreal reach = m_right;
    for (const Column& column : m_columns) {
        qreal now = column.whole, then = column.whole;
        for (const int n : column.names) {
            const Held& held = m_names[n];
            now = std::max(now, held.name.Width() / held.span);
            then = std::max(then, WidestPiece(held.name, NameCap(held, cap, width)) / held.span);
        }
        if (then < now)
            reach -= now - then - kColumnRounding;
    }
    return reach;
}

qreal WideTable::Cap(qreal width, qreal* reach) const
{
    *reach = Reach(m_floor, width);
    if (*reach > width)
        return m_floor;
    qreal fits = m_floor, over = std::max(m_floor, m_widestName);
    if (Reach(over, width) <= width) { // on a page made larger for another table
        *reach = Reach(over, width);
        return over;
    }
    while (over - fits > kCapPrecision) {
        const qreal cap = (fits + over) / 2;
        if (Reach(cap, width) <= width)
            fits = cap;
        else
            over = cap;
    }
    *reach = Reach(fits, width);
    return fits;
}

QList<int> WideTable::Breaks(qreal cap, qreal width) const
{
    QList<int> breaks;
    for (const Held& held : m_names) {
        qreal widest = 0;
        for (const int end : PieceEnds(held.name, NameCap(held, cap, width), &widest))
            breaks << held.name.position + held.name.stops[end];
    }
    return breaks;
}

} // namespace

bool WrittenWithoutBlanks(QChar c)
{
    const QChar::Script script = c.script();
    return script == QChar::Script_Han || script == QChar::Script_Hiragana ||
           script == QChar::Script_Katakana;
}

void InsertAt(QTextDocument& document, QList<int> positions, QChar c)
{
    std::sort(positions.begin(), positions.end(), std::greater<>());
    QTextCursor edit(&document);
    edit.beginEditBlock();
    for (const int position : positions) {
        QTextCursor cursor(&document);
        cursor.setPosition(position);
        cursor.insertText(QString(c));
    }
    edit.endEditBlock();
}

FittedTables FitTables(QTextDocument& document, QSizeF page)
{
    FittedTables fit{page, {}};
    std::vector<WideTable> wide;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame);
            table && TableRight(*table) > page.width())
            wide.emplace_back(*table);
    // A table made to fit ends where a table as wide as the page ends, within the page's margin.
    const qreal margin = document.documentMargin();
    // A page wide enough for every table with its names broken as far as they may be.
    std::vector<qreal> caps;
    for (const WideTable& table : wide) {
        qreal reach = 0;
        caps.push_back(table.Cap(page.width() - margin, &reach));
        if (reach + margin > fit.page.width())
            fit.page = page * ((reach + margin) / page.width());
    }
    const qreal width = fit.page.width() - margin;
    for (size_t n = 0; n < wide.size(); ++n) {
        // On a page made larger, the names break no more than it needs.
        qreal reach = 0;
        const qreal cap = fit.page == page ? caps[n] : wide[n].Cap(width, &reach);
        fit.breaks += wide[n].Breaks(cap, width);
    }
    return fit;
}

void WidenForTables(QTextDocument& document, QSizeF page)
{
    qreal widest = 0;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            widest = std::max(widest, TableRight(*table));
    if (widest > page.width())
        document.setPageSize(page * ((widest + document.documentMargin()) / page.width()));
}
