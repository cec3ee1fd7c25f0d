#include "reports/ui/ReportPrint.h"

#include "reports/ui/PictureHandler.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>
#include <QTextTable>
#include <algorithm>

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
    NarrowWideTables(*pages);
    // Paper does not scroll: a table whose whole words are wider than the page breaks them
    // rather than lose its last columns past the paper's edge.
    if (pages->size().width() > size.width() + 0.5) {
        QTextOption option = pages->defaultTextOption();
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        pages->setDefaultTextOption(option);
    }
    return pages;
}

void PrintReport(const QTextDocument& report, QPrinter& printer)
{
    const QString title = report.metaInformation(QTextDocument::DocumentTitle);
    if (!title.isEmpty())
        printer.setDocName(title);
    PagedReport(report, printer.pageLayout())->print(&printer);
}
