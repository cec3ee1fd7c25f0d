#include "reports/ui/ReportPrint.h"

#include "core/base/FileStamp.h"
#include "reports/ui/PdfGlyphNames.h"
#include "reports/ui/PictureHandler.h"
#include "reports/ui/PrintedLines.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>
#include <QTextTable>
#include <algorithm>
#include <functional>

namespace {

// Layout works in pixels of a 96 dpi screen; the paper is given in points.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
// Room a picture leaves on its page: the page's and its table cell's margins and padding
// beside it, and the titles heading it above.
constexpr double kPictureSideRoom = 40.0;
constexpr double kPictureTitleRoom = 90.0;
// Words less than half a pixel apart are as wide.
constexpr double kWidthTolerance = 0.5;

// A drawing larger than a page is printed as large as a page takes it, from all its pixels: it
// is never cut at a page's foot.
void FitPictures(QTextDocument& document, QSizeF room)
{
    struct Fitted
    {
        int position, length;
        QTextImageFormat format;
    };
    QList<Fitted> fitted;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            if (!format.isValid() || format.hasProperty(QTextFormat::ImageWidth))
                continue;
            const QSize picture = ReportPictureSize(document, format);
            if (picture.isEmpty())
                continue;
            const double scale =
                std::min(room.width() / picture.width(), room.height() / picture.height());
            if (scale >= 1.0)
                continue;
            format.setWidth(picture.width() * scale);
            format.setHeight(picture.height() * scale);
            fitted.append({fragment.position(), fragment.length(), format});
        }
    }
    for (const Fitted& f : fitted) {
        QTextCursor cursor(&document);
        cursor.setPosition(f.position);
        cursor.setPosition(f.position + f.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(f.format);
    }
}

// A table of this many columns (the units' specifications) is printed smaller, as the
// template's print style sets it for a browser, so that its headings need not break inside
// their words to keep it on A4.
constexpr int kWideTableColumns = 10;
constexpr double kWideTablePoints = 7.0;

void SetTableText(QTextTable& table, double points)
{
    QTextCharFormat text;
    text.setFontPointSize(points);
    // One edit: the document is laid out again once, not after each cell.
    QTextCursor edit(table.document());
    edit.beginEditBlock();
    for (int row = 0; row < table.rows(); ++row)
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue; // a merged cell, set at its first row and column
            QTextCursor cursor = cell.firstCursorPosition();
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(text);
        }
    edit.endEditBlock();
}

void NarrowWideTables(QTextDocument& document)
{
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            if (table->columns() >= kWideTableColumns)
                SetTableText(*table, kWideTablePoints);
}

// Qt repeats a table's head on each page its frame reaches, its bottom margin included: a table
// ending at a page's foot would print its head again over what starts the next page. The room
// below a table is left above the next one instead.
void RoomAboveTables(QTextDocument& document)
{
    QTextCursor edit(&document);
    edit.beginEditBlock();
    qreal below = 0;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setTopMargin(format.topMargin() + below);
            below = format.bottomMargin();
            format.setBottomMargin(0);
            table->setFormat(format);
        }
    edit.endEditBlock();
}

// Lines may break between words only: never inside a word after its hyphen or slash ("m^3/h",
// "Büro-3.OG"), nor between the syllables of a Korean word. Scripts written without blanks
// break between any two of their characters.

bool WrittenWithoutBlanks(QChar c)
{
    const QChar::Script script = c.script();
    return script == QChar::Script_Han || script == QChar::Script_Hiragana ||
           script == QChar::Script_Katakana;
}

bool InsideWord(const QString& text, qsizetype at)
{
    const QChar before = text[at - 1], after = text[at];
    return !before.isSpace() && !after.isSpace() && before != QChar::ObjectReplacementCharacter &&
           after != QChar::ObjectReplacementCharacter && !WrittenWithoutBlanks(before) &&
           !WrittenWithoutBlanks(after);
}

// Inserts the character at each of the document's positions, the last first, so that the
// positions still to come stay where they were.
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

// The text as Qt breaks its lines: Korean, written with blanks between words, between its words
// only, its syllables taken as letters. A mark where Qt would not break anyway would only be a
// gap inside the word for a reader of the printed text.
QString AsLaidOut(QString text)
{
    for (QChar& c : text)
        if (c.script() == QChar::Script_Hangul)
            c = u'a';
    return text;
}

void KeepWordsWhole(QTextDocument& document)
{
    QList<int> joins;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, AsLaidOut(text));
        for (qsizetype at = lines.toNextBoundary(); at > 0 && at < text.size();
             at = lines.toNextBoundary())
            if (InsideWord(text, at))
                joins << block.position() + int(at);
    }
    InsertAt(document, joins, kWordJoiner);
}

// A word of a table as printed: where it stands, its characters (joiners too), and how wide it
// is set.
struct PrintedWord
{
    int position;
    QString text;
    QFont font;
    qreal width;
};

bool EndsWord(QChar c)
{
    return c.isSpace() || c == kBreakHere || c == QChar::ObjectReplacementCharacter;
}

QList<PrintedWord> TableWords(const QTextTable& table)
{
    QTextDocument& document = *table.document();
    QList<PrintedWord> words;
    const auto add = [&](const QTextBlock& block, qsizetype start, qsizetype end) {
        const QString text = block.text().mid(start, end - start);
        if (std::any_of(text.begin(), text.end(), WrittenWithoutBlanks))
            return;
        const int position = block.position() + int(start);
        QTextCursor cursor(&document);
        cursor.setPosition(position + 1);
        const QFont font = cursor.charFormat().font().resolve(document.defaultFont());
        words.append({position, text, font,
                      QFontMetricsF(font).horizontalAdvance(QString(text).remove(kWordJoiner))});
    };
    for (int row = 0; row < table.rows(); ++row)
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue;
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                const QTextBlock block = it.currentBlock();
                if (block.blockFormat().nonBreakableLines())
                    continue; // kept on its line whatever it holds
                const QString text = block.text();
                qsizetype start = 0;
                for (qsizetype at = 0; at <= text.size(); ++at)
                    if (at == text.size() || EndsWord(text[at])) {
                        if (at > start)
                            add(block, start, at);
                        start = at + 1;
                    }
            }
        }
    return words;
}

// Where the word breaks into pieces each no wider than the limit, and a character at least.
QList<int> PieceBreaks(const PrintedWord& word, qreal limit)
{
    const QFontMetricsF metrics(word.font);
    QList<int> breaks;
    QString piece;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word.text);
    qsizetype from = 0;
    for (qsizetype to = characters.toNextBoundary(); to > 0; to = characters.toNextBoundary()) {
        const QString character = word.text.mid(from, to - from);
        if (!piece.isEmpty() && metrics.horizontalAdvance(piece + character) > limit) {
            breaks << word.position + int(from);
            piece.clear();
        }
        piece += character;
        from = to;
    }
    return breaks;
}

// How far a table reaches: tables stand at the document's margin, and may reach into its
// right margin (Qt rounds each column up to whole pixels), but not up to the page area's edge.
qreal TableRight(QTextTable& table)
{
    const QTextDocument& document = *table.document();
    return document.documentMargin() + document.documentLayout()->frameBoundingRect(&table).width();
}

bool EndsWithinThePage(QTextTable& table)
{
    const QTextDocument& document = *table.document();
    return TableRight(table) <= document.pageSize().width() - document.documentMargin() / 2;
}

// A table wider than the page even with each word on a line of its own holds words longer
// than their columns can ever be: names or compounds a user typed. They break, the widest
// first, each into pieces no wider than the widest word that stays whole, until the table
// fits; every other word stays whole. Breaks that narrow nothing (the table held wide by
// something else) are taken back.
void BreakOverlongWords(QTextDocument& document)
{
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        while (table && !EndsWithinThePage(*table)) {
            QList<PrintedWord> words = TableWords(*table);
            std::sort(words.begin(), words.end(),
                      [](const PrintedWord& a, const PrintedWord& b) { return a.width > b.width; });
            if (words.isEmpty())
                break;
            const qreal widest = words.front().width;
            const auto narrower = std::find_if(words.begin(), words.end(), [&](const auto& w) {
                return w.width < widest - kWidthTolerance;
            });
            const qreal limit = narrower == words.end() ? 0.0 : narrower->width;
            QList<int> breaks;
            for (auto it = words.begin(); it != narrower; ++it)
                breaks += PieceBreaks(*it, limit);
            if (breaks.isEmpty())
                break; // each word a single character: nothing more can break
            const qreal right = TableRight(*table);
            InsertAt(document, breaks, kBreakHere);
            if (TableRight(*table) >= right) {
                document.undo();
                break;
            }
        }
    }
}

} // namespace

void SetReportPage(QPrinter& printer)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(12, 15, 12, 15), QPageLayout::Millimeter));
}

std::unique_ptr<QTextDocument> PagedReport(const QTextDocument& report, const QPageLayout& page)
{
    std::unique_ptr<QTextDocument> pages(report.clone(const_cast<QTextDocument*>(&report)));
    pages->setBaseUrl(report.baseUrl());
    CPictureHandler::Install(*pages);
    const QSizeF size = page.paintRect(QPageLayout::Point).size() * kPixelsPerPoint;
    FitPictures(*pages, size - QSizeF(kPictureSideRoom, kPictureTitleRoom));
    pages->setPageSize(size);
    QTextOption lines = pages->defaultTextOption();
    lines.setWrapMode(QTextOption::WordWrap);
    pages->setDefaultTextOption(lines);
    NarrowWideTables(*pages);
    RoomAboveTables(*pages);
    KeepWordsWhole(*pages);
    BreakOverlongWords(*pages);
    FixLinesAsLaidOut(*pages);
    return pages;
}

void PrintReport(const QTextDocument& report, QPrinter& printer)
{
    const QString title = report.metaInformation(QTextDocument::DocumentTitle);
    if (!title.isEmpty())
        printer.setDocName(title);
    // Only a file this print wrote: a preview draws on the printer without writing its file.
    const bool toFile =
        printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    const FileStamp before = toFile ? FileStamp::Of(printer.outputFileName()) : FileStamp();
    PagedReport(report, printer.pageLayout())->print(&printer);
    if (toFile && FileStamp::Of(printer.outputFileName()) != before)
        NameGlyphsAsPrinted(printer.outputFileName());
}
