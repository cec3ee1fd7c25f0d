#include "reports/ui/ReportPrint.h"

#include "core/base/FileStamp.h"
#include "reports/ui/CellWidths.h"
#include "reports/ui/PdfGlyphNames.h"
#include "reports/ui/PictureHandler.h"
#include "reports/ui/PrintedLines.h"
#include "reports/ui/TableFit.h"
#include "reports/ui/WholeRows.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>
#include <QTextTable>
#include <algorithm>
#include <limits>

namespace {

// Layout works in pixels of a 96 dpi screen; the paper is given in points.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
// Room a picture leaves on its page: the page's and its table cell's margins and padding
// beside it, and the titles heading it above.
constexpr double kPictureSideRoom = 40.0;
constexpr double kPictureTitleRoom = 90.0;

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
bool InsideWord(const QString& text, qsizetype at)
{
    const QChar before = text[at - 1], after = text[at];
    return !before.isSpace() && !after.isSpace() && before != QChar::ObjectReplacementCharacter &&
           after != QChar::ObjectReplacementCharacter && !WrittenWithoutBlanks(before) &&
           !WrittenWithoutBlanks(after);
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
        if (block.blockFormat().nonBreakableLines())
            continue; // on one line whatever it holds
        const QString text = block.text();
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, AsLaidOut(text));
        for (qsizetype at = lines.toNextBoundary(); at > 0 && at < text.size();
             at = lines.toNextBoundary())
            if (InsideWord(text, at))
                joins << block.position() + int(at);
    }
    InsertAt(document, joins, kWordJoiner);
}

// How far across a table laid out reaches: its cells' text as far to the right as its leftmost
// stands in from the page's margin, where the table starts. Qt gives a table's own width only
// once the whole document is laid out.
qreal Reach(const QTextTable& table)
{
    const QTextDocument& document = *table.document();
    const QAbstractTextDocumentLayout& layout = *document.documentLayout();
    qreal left = std::numeric_limits<qreal>::max(), right = 0;
    for (int row = 0; row < table.rows(); ++row) {
        const QTextTableCell first = table.cellAt(row, 0),
                             last = table.cellAt(row, table.columns() - 1);
        left = std::min(left, layout.blockBoundingRect(first.firstCursorPosition().block()).left());
        right =
            std::max(right, layout.blockBoundingRect(last.firstCursorPosition().block()).right());
    }
    return right + left - document.documentMargin();
}

// Lays the copy out to its end. Asked where a frame or a block stands, Qt lays a document in pages
// out a thousand characters further at a time, each time again from a few pages back; asked what
// stands at a point, in steps twice as long each time. A report ends far above the point.
void LayOutWhole(QTextDocument& pages)
{
    constexpr qreal kFarBelow = 4e6; // pixels, thousands of pages; Qt's layout reaches 8e6
    pages.documentLayout()->hitTest(QPointF(0, kFarBelow), Qt::FuzzyHit);
}

// Lays the copy out for paper table by table from its top, as Qt lays out pages as far as they
// are asked for, keeping the rows of each whole while the tables fit the page: what a row that
// moves changes is laid out again only as far as the layout had reached. Up to the position
// returned the pages are final: the copy's end, or the first table that may be too wide for the
// page, from which on its names may break.
int SettleTablesThatFit(QTextDocument& pages)
{
    int settled = 0;
    for (QTextFrame* frame : pages.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        // Laid out as far as the table reaches.
        pages.documentLayout()->blockBoundingRect(pages.findBlock(table->lastPosition()));
        if (Reach(*table) > pages.pageSize().width())
            return settled;
        KeepRowsWhole(*table);
        settled = table->lastPosition() + 1;
    }
    return pages.characterCount();
}

// A file's lines fixed as they came out, without their marks, and its rows kept whole, in one
// edit: the pages are laid out once more, not twice. The rows are measured with the marks still
// in, whose font may set a line taller than it prints: from the first table holding a mark on,
// every row that could split is led by a strut as tall as it or a little taller.
void FixForFile(QTextDocument& pages)
{
    static const QRegularExpression mark(QStringLiteral("[%1%2]").arg(kWordJoiner, kBreakHere));
    const QTextCursor first = pages.find(mark);
    QList<RowStrut> struts = RowStruts(
        pages, {}, first.isNull() ? std::numeric_limits<int>::max() : first.selectionStart());
    QTextCursor edit(&pages);
    edit.beginEditBlock();
    // Where each strut goes, followed through the fix.
    QList<QTextCursor> at;
    for (const RowStrut& strut : struts) {
        at.append(QTextCursor(&pages));
        at.back().setPosition(strut.position);
    }
    FixLinesAsLaidOut(pages);
    for (qsizetype n = 0; n < struts.size(); ++n)
        struts[n].position = at[n].position();
    at.clear(); // each would be followed through every strut too
    InsertStruts(pages, struts);
    edit.endEditBlock();
}

// Lays the rest out once it is known where names break and where rows move: on paper the rows
// are measured where the names do not yet break and the copy is laid out again once, from the
// first table that changes. Where the page grows, rows are measured as laid out on it, their
// cells narrower before. A file is fixed as it came out. False where that changes the pages
// before `settled` (a larger page, or a table there too wide after all): the copy must then be
// laid out again whole.
bool LayOut(QTextDocument& pages, QSizeF page, PrintedOn on, int settled)
{
    const FittedTables fit = FitTables(pages, page);
    const bool larger = fit.page != page;
    if (settled > 0 && (larger || std::any_of(fit.breaks.begin(), fit.breaks.end(),
                                              [&](int at) { return at < settled; })))
        return false;
    const bool measured = larger || on == PrintedOn::File;
    const QList<RowStrut> struts = measured ? QList<RowStrut>() : RowStruts(pages, fit.breaks);
    if (larger)
        pages.setPageSize(QSizeF(0, 0));
    QTextCursor edit(&pages);
    edit.beginEditBlock();
    InsertAt(pages, fit.breaks, kBreakHere);
    InsertStruts(pages, struts);
    HoldCellWidths(pages, HeldCells::WithBreaks);
    edit.endEditBlock();
    if (larger)
        pages.setPageSize(fit.page);
    WidenForTables(pages, fit.page);
    if (settled > 0 && pages.pageSize() != page)
        return false;
    if (on == PrintedOn::File)
        FixForFile(pages);
    else if (larger)
        InsertStruts(pages, RowStruts(pages, {}));
    return true;
}

// A copy of the report in pages of the size given, edited for print before it is laid out.
std::unique_ptr<QTextDocument> Copy(const QTextDocument& report, QSizeF size)
{
    std::unique_ptr<QTextDocument> pages(report.clone(const_cast<QTextDocument*>(&report)));
    pages->setUndoRedoEnabled(false);
    // No page to lay out on while the copy is edited: it is laid out once, when fitted to one.
    pages->setPageSize(QSizeF(0, 0));
    pages->setBaseUrl(report.baseUrl());
    CPictureHandler::Install(*pages);
    FitPictures(*pages, size - QSizeF(kPictureSideRoom, kPictureTitleRoom));
    QTextOption lines = pages->defaultTextOption();
    lines.setWrapMode(QTextOption::WordWrap);
    pages->setDefaultTextOption(lines);
    NarrowWideTables(*pages);
    RoomAboveTables(*pages);
    KeepWordsWhole(*pages);
    HoldCellWidths(*pages, HeldCells::All);
    pages->setPageSize(size);
    return pages;
}

} // namespace

void SetReportPage(QPrinter& printer)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(12, 15, 12, 15), QPageLayout::Millimeter));
}

std::unique_ptr<QTextDocument> PagedReport(const QTextDocument& report, const QPageLayout& page,
                                           PrintedOn on)
{
    const QSizeF size = page.paintRect(QPageLayout::Point).size() * kPixelsPerPoint;
    std::unique_ptr<QTextDocument> pages = Copy(report, size);
    if (on == PrintedOn::File)
        LayOutWhole(*pages);
    if (LayOut(*pages, size, on, on == PrintedOn::Paper ? SettleTablesThatFit(*pages) : 0))
        return pages;
    pages = Copy(report, size);
    LayOut(*pages, size, on, 0);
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
    PagedReport(report, printer.pageLayout(), toFile ? PrintedOn::File : PrintedOn::Paper)
        ->print(&printer);
    if (toFile && FileStamp::Of(printer.outputFileName()) != before)
        NameGlyphsAsPrinted(printer.outputFileName());
}
