#include "core/base/ResultsFolder.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/OfficeSuite.h"
#include "core/testing/TempProgramFolder.h"
#include "core/ui/testing/FakeMainDlg.h"
#include "project/Project.h"
#include "project/tests/ProjectBuilder.h"
#include "reports/ResultReport.h"
#include "reports/testing/WrittenNotices.h"
#include "reports/ui/EndDialog.h"
#include "reports/ui/PictureHandler.h"
#include "reports/ui/ResultDlg.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class MainWindow : public FakeMainDlg
{
public:
    MainWindow() : FakeMainDlg(kStepComplete, StepBar::Controller) {}
    void ShowWorkflowButtons(int show) override { calls << QStringLiteral("buttons %1").arg(show); }
    void ShowStartScreen() override { calls << QStringLiteral("start"); }
    QStringList calls;
};

class ResultPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"style/Html.dat", "Price.mdb"})
            ASSERT_TRUE(folder.copyFromBuild(QLatin1String(name))) << name;
        project.SetHost(&host);
    }
    void TearDown() override { project.SetHost(nullptr); }

    template <typename T> T* Find(QWidget& page, const char* name)
    {
        T* found = page.findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    TempProgramFolder folder;
    InteractionRecorder user;
    MainWindow mainWindow;
    FakeHost host;
    CProject project;
};

} // namespace

TEST_F(ResultPages, TheResultsPageShowsTheReportWrittenForIt)
{
    project.m_szProjectName = QStringLiteral("Harbour Offices");
    // A controller chosen on the controller page that no unit uses: the report drops it.
    CControlStyle wired;
    wired.m_szModel = QStringLiteral("WIRED");
    wired.m_bSelect = 1;
    wired.m_nNum = 2;
    host.catalogue.m_ControllerAr = {wired};

    CResultDlg page;
    page.resize(800, 600);
    page.WriteResultReport();
    EXPECT_EQ(host.catalogue.m_ControllerAr[0].m_bSelect, 0);
    page.show();
    const QString shown = page.Browser()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Calculate And Selection Result")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Harbour Offices")));

    // A new report is shown on the next visit, never the last one from a cache.
    page.hide();
    project.m_szProjectName = QStringLiteral("Harbour Offices, phase 2");
    page.WriteResultReport();
    page.show();
    EXPECT_TRUE(page.Browser()->toPlainText().contains(QStringLiteral("phase 2")));
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

// The results folder removed between two visits (the user cleaning up) is claimed anew under
// another path: the page shows, and its print holds, the report written there, never the one
// of the folder removed.
TEST_F(ResultPages, APageWhoseFolderWasRemovedShowsAndPrintsTheNewReport)
{
    project.m_szProjectName = QStringLiteral("Sample office");
    CResultDlg page;
    page.resize(800, 600);
    page.WriteResultReport();
    page.show();
    ASSERT_TRUE(page.Browser()->toPlainText().contains(QStringLiteral("Sample office")));
    const QString before = page.ResultPath();

    page.hide();
    // Files the window opened meanwhile hold the lowest descriptor numbers.
    std::vector<std::unique_ptr<QFile>> opened;
    for (int i = 0; i < 4; ++i) {
        opened.push_back(std::make_unique<QFile>(folder.file(QStringLiteral("style/Html.dat"))));
        ASSERT_TRUE(opened.back()->open(QIODevice::ReadOnly));
    }
    ASSERT_TRUE(QDir(folder.file(QStringLiteral("result"))).removeRecursively());
    project.m_szProjectName = QStringLiteral("Harbour Offices");
    page.WriteResultReport();
    page.show();
    ASSERT_NE(ResultReportPath(), before) << "the folder was claimed under the same descriptor";
    const QString shown = page.Browser()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Harbour Offices")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Sample office")));

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = folder.file(QStringLiteral("report.pdf"));
    printer.setOutputFileName(pdf);
    page.PrintReport(printer);
    if (const QString reason = OfficeSuite::ReaderReason(OfficeSuite::PdfReader::Poppler);
        !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString() << ": the print is not read back";
    const QString printed = OfficeSuite::PdfText(pdf);
    EXPECT_TRUE(printed.contains(QStringLiteral("Harbour Offices"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("Sample office")));
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

// The browser reads the report with its cells' styles gathered in one sheet, which a large
// report parses in half the time, and holds the same document as it would from the file.
TEST_F(ResultPages, TheReportIsReadWithItsCellStylesInOneSheet)
{
    project.m_szProjectName = QStringLiteral("Harbour Offices");
    CResultDlg page;
    page.resize(800, 600);
    page.WriteResultReport();
    page.show();
    QTextBrowser* browser = page.Browser();
    const QString given =
        browser->loadResource(QTextDocument::HtmlResource, browser->source()).toString();
    EXPECT_TRUE(given.contains(QStringLiteral("td.cellstyle0, th.cellstyle0 {")));
    EXPECT_FALSE(given.contains(QRegularExpression(QStringLiteral("<T[DH][^>]* style="))));

    QFile file(page.ResultPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument own;
    own.setDefaultFont(browser->document()->defaultFont());
    own.setHtml(QString::fromUtf8(file.readAll()));
    EXPECT_TRUE(own.toHtml().contains(QStringLiteral("border-top-style:solid")));
    EXPECT_EQ(browser->document()->toHtml(), own.toHtml());
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

TEST_F(ResultPages, ButtonsStayAtTheBottomRight)
{
    CResultDlg page;
    for (const QSize size : {QSize(640, 480), QSize(1200, 900)}) {
        page.resize(size);
        page.show();
        auto* print = Find<QToolButton>(page, "print");
        auto* word = Find<QToolButton>(page, "word");
        auto* excel = Find<QToolButton>(page, "excel");
        EXPECT_EQ(print->geometry().right(), size.width() - 1 - 2);
        EXPECT_EQ(print->geometry().bottom(), size.height() - 1);
        EXPECT_EQ(word->geometry().right(), print->x() - 5 - 1);
        EXPECT_EQ(excel->geometry().right(), word->x() - 5 - 1);
        EXPECT_EQ(excel->y(), print->y());
        EXPECT_EQ(word->size(), print->size());
        EXPECT_EQ(page.Browser()->geometry(), QRect(0, 0, size.width(), size.height() - 40));
        EXPECT_EQ(print->text(), QStringLiteral("Print"));
    }
}

TEST_F(ResultPages, PrintsTheReportToAPdfAndPreviewsIt)
{
    CResultDlg page;
    page.WriteResultReport();
    page.show();
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = folder.file(QStringLiteral("report.pdf"));
    printer.setOutputFileName(pdf);
    page.PrintReport(printer);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(written.startsWith("%PDF"));
    EXPECT_GT(written.size(), 1000);

    // The button opens the report's print preview, whose pages are the report's.
    user.previewPdf = folder.file(QStringLiteral("preview.pdf"));
    Find<QToolButton>(page, "print")->click();
    EXPECT_EQ(user.previewRequests, 1);
    EXPECT_EQ(user.printerRequests, 0);
    EXPECT_TRUE(user.messages.isEmpty());
    QFile preview(user.previewPdf);
    ASSERT_TRUE(preview.open(QIODevice::ReadOnly));
    EXPECT_TRUE(preview.readAll().startsWith("%PDF"));
    EXPECT_GT(preview.size(), 1000);
}

// Printed (through the preview, as the Print button prints), the report lies on A4 paper, is
// named after the project, never leaves a title at a page's foot apart from its table, and
// repeats a long table's header on each page it runs onto.
TEST_F(ResultPages, PrintedTitlesStayWithTheirTablesOnA4)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdftotext.isEmpty() || pdfinfo.isEmpty())
        GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) not installed";
    auto run = [](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(-1)) << program.toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    };

    // Systems of 1 to 9 units, and one of 60, whose tables run over pages: titles fall at
    // many places of the pages.
    project.m_szProjectName = QStringLiteral("Harbour Offices");
    CFloor* floor = project.AddFloor();
    for (int units : {1, 2, 3, 4, 5, 6, 7, 8, 9, 60}) {
        const QString name = QStringLiteral("S%1").arg(units);
        CUnitSystem* system = build::System(project, name);
        CEquipmentMap* at = build::Root(system);
        int slot = 0;
        for (int u = 0; u < units; ++u) {
            CRowData* row =
                build::Row(project, build::Room(floor, QStringLiteral("Room")), "2.8", name);
            if (u + 1 == units) {
                build::Unit(system, at, slot, row);
                break;
            }
            auto* joint = build::Hang<CMP2Map>(system, at, slot);
            build::Unit(system, joint, 0, row);
            at = joint;
            slot = 1;
        }
        system->m_ResultLines = {QStringLiteral("Total pipe length:18.0m"),
                                 QStringLiteral("Additional Refrigerant:0.9kg")};
    }
    // The first system's piping drawing, wider and taller than the paper: printed on one page,
    // as large as the page takes it.
    // Claimed as the window opens, before anything is drawn into it.
    ASSERT_EQ(ResultsFolderLabel(), QStringLiteral("result"));
    QImage drawing(1500, 1800, QImage::Format_RGB32);
    drawing.fill(Qt::blue);
    ASSERT_TRUE(drawing.save(folder.file(QStringLiteral("result/image/System0.bmp")), "BMP"));
    CResultDlg page;
    page.WriteResultReport();
    page.show();
    user.previewPdf = folder.file(QStringLiteral("preview.pdf"));
    Find<QToolButton>(page, "print")->click();
    if (const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
        !pdfimages.isEmpty()) {
        EXPECT_EQ(run(pdfimages, {QStringLiteral("-list"), user.previewPdf})
                      .count(QRegularExpression(QStringLiteral("\\s1500\\s+1800\\s"))),
                  1)
            << "the drawing is printed once, on one page, from all its pixels";
    }

    const QString info = run(pdfinfo, {user.previewPdf});
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Page size:\\s+84[12][.\\d]* x 595[.\\d]* pts"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Harbour Offices\\n"))))
        << info.toStdString();
    const int pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    ASSERT_GE(pages, 5);

    QFile report(page.ResultPath());
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    QStringList titles;
    static const QRegularExpression title(QStringLiteral("color=\"#808080\">([^<]+)<"));
    for (const auto& m : title.globalMatch(QString::fromUtf8(report.readAll())))
        titles << m.captured(1);
    ASSERT_GT(titles.size(), 60);
    int pipeHeaders = 0;
    static const QRegularExpression pipeHeader(
        QStringLiteral("^\\s*No\\s+Length\\s+Gas Pipe\\s+Liquid Pipe\\s*$"));
    for (int p = 1; p <= pages; ++p) {
        const QString text =
            run(pdftotext,
                {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(p),
                 QStringLiteral("-l"), QString::number(p), user.previewPdf, QStringLiteral("-")});
        QStringList lines = text.split(QLatin1Char('\n'));
        lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
        ASSERT_FALSE(lines.isEmpty()) << "page " << p;
        EXPECT_FALSE(titles.contains(lines.last().trimmed()))
            << "page " << p << " ends with the title " << lines.last().trimmed().toStdString();
        for (const QString& line : lines)
            pipeHeaders += pipeHeader.match(line).hasMatch();
    }
    EXPECT_GT(pipeHeaders, 10) << "ten pipe tables, the long one's header repeated";
}

// A report of many large drawings is laid out from the pictures' sizes alone; the screen
// decodes only the pictures it shows, at the size shown, and keeps the last few; paper gets
// every pixel.
TEST_F(ResultPages, TheReportShowsItsPicturesAtTheirShownSizeAndPrintsThemWhole)
{
    // Claimed as the window opens, before anything is drawn into it.
    ASSERT_EQ(ResultsFolderLabel(), QStringLiteral("result"));
    // Pictures in page order: eight drawings shown as they are, one shown at a third.
    struct Picture
    {
        QRgb colour;
        const char* width; // the page's width for it; empty: its own
        QSize held;
    };
    std::vector<Picture> pictures;
    for (int i = 0; i < 8; ++i)
        pictures.push_back({qRgb(20 * i, 200, 255 - 20 * i), "", QSize(900, 700)});
    pictures.push_back({qRgb(250, 20, 20), "300", QSize(300, 233)});
    QString html = QStringLiteral("<html><body>");
    for (size_t i = 0; i < pictures.size(); ++i) {
        QImage drawing(900, 700, QImage::Format_RGB32);
        drawing.fill(pictures[i].colour);
        const QString name = QStringLiteral("image/P%1.png").arg(i);
        ASSERT_TRUE(drawing.save(folder.file(QStringLiteral("result/") + name)));
        html += QStringLiteral("<p>Drawing %1</p><p><img src=\"%2\"%3></p>")
                    .arg(i)
                    .arg(name, *pictures[i].width
                                   ? QStringLiteral(" width=\"%1\"").arg(pictures[i].width)
                                   : QString());
    }
    CResultDlg page;
    QFile report(page.ResultPath());
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.write((html + QStringLiteral("</body></html>")).toUtf8());
    report.close();
    page.resize(800, 600);
    page.show();
    QTextBrowser* browser = page.Browser();
    auto* handler = browser->document()->findChild<CPictureHandler*>();
    ASSERT_TRUE(handler);
    // Laid out to the end from the files' headers: nothing decoded yet.
    const QSizeF laidOut = browser->document()->documentLayout()->documentSize();
    EXPECT_GE(laidOut.width(), 900);
    EXPECT_GE(laidOut.height(), 8 * 700 + 233);
    EXPECT_TRUE(handler->HeldSizes().isEmpty());

    // Page by page to the end, as the space bar turns pages: each page shows its pictures, and
    // no more than a few are kept.
    QApplication::setActiveWindow(&page);
    browser->setFocus();
    QScrollBar* bar = browser->verticalScrollBar();
    QList<QRgb> seen;
    for (int turns = 0; turns < 100; ++turns) {
        browser->viewport()->repaint();
        const QImage shown = browser->viewport()->grab().toImage();
        for (const Picture& picture : pictures)
            for (int y = 0; y < shown.height(); y += 10)
                if (shown.pixel(shown.width() / 4, y) == picture.colour &&
                    !seen.contains(picture.colour))
                    seen << picture.colour;
        EXPECT_LE(handler->HeldSizes().size(), CPictureHandler::kHeld);
        if (bar->value() == bar->maximum())
            break;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(seen.size(), qsizetype(pictures.size())) << "every picture was shown";
    EXPECT_EQ(handler->HeldSizes().size(), CPictureHandler::kHeld);
    EXPECT_EQ(handler->HeldSizes().front(), pictures.back().held);
    for (const QSize held : handler->HeldSizes().mid(1))
        EXPECT_EQ(held, QSize(900, 700));

    // Printed, the small one is drawn from all its pixels too.
    const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (pdfimages.isEmpty())
        GTEST_SKIP() << "poppler-utils (pdfimages) not installed";
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = folder.file(QStringLiteral("report.pdf"));
    printer.setOutputFileName(pdf);
    page.PrintReport(printer);
    QProcess list;
    list.start(pdfimages, {QStringLiteral("-list"), pdf});
    ASSERT_TRUE(list.waitForFinished(-1));
    EXPECT_EQ(QString::fromUtf8(list.readAllStandardOutput())
                  .count(QRegularExpression(QStringLiteral("\\s900\\s+700\\s"))),
              qsizetype(pictures.size()));
}

TEST_F(ResultPages, WordWritesANewDocumentFromBothPagesAndOpensIt)
{
    ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("result/Calculate And Selection Result.dotx")));
    CResultDlg results;
    CEndDialog end;
    Find<QToolButton>(results, "word")->click();
    Find<QPushButton>(end, "print")->click();
    ASSERT_EQ(user.opened.size(), 2);
    EXPECT_NE(user.opened[0], user.opened[1]);
    for (const QString& path : user.opened) {
        EXPECT_TRUE(path.endsWith(QStringLiteral(".docx")));
        EXPECT_TRUE(QFile::exists(path));
    }
    EXPECT_EQ(user.messageTexts(), WrittenNotices(user.opened));

    // Without a program for it the user learns so, and where the document is.
    user.messages.clear();
    user.openResult = false;
    Find<QToolButton>(results, "word")->click();
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].text.startsWith(QStringLiteral("No program opened")));
    EXPECT_TRUE(user.messages[0].text.contains(QDir::toNativeSeparators(user.opened.last())));
}

TEST_F(ResultPages, ExcelWritesANewQuotationEachTimeAndOpensIt)
{
    ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Quotation.xlsx")));
    CResultDlg results;
    CControlStyle wired;
    wired.m_szModel = QStringLiteral("WIRED");
    wired.m_bSelect = 1;
    wired.m_nNum = 5;
    host.catalogue.m_ControllerAr = {wired};
    Find<QToolButton>(results, "excel")->click();
    // Counted afresh from the units: the project has none, so the controller is no line.
    EXPECT_EQ(host.catalogue.m_ControllerAr[0].m_nNum, 0);
    Find<QToolButton>(results, "excel")->click();
    ASSERT_EQ(user.opened.size(), 2);
    EXPECT_NE(user.opened[0], user.opened[1]);
    for (const QString& path : user.opened) {
        EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        EXPECT_EQ(QFileInfo(path).dir().dirName().toLower(), QStringLiteral("result"));
    }
    EXPECT_EQ(user.messageTexts(), WrittenNotices(user.opened));
}

TEST_F(ResultPages, BackToStart)
{
    CEndDialog end;
    end.show();
    EXPECT_EQ(Find<QLabel>(end, "title")->text(), QStringLiteral("Congratulations!"));
    EXPECT_EQ(Find<QPushButton>(end, "backToStart")->text(), QStringLiteral("BACK TO START"));
    project.m_szProjectName = QStringLiteral("Kept");
    Find<QPushButton>(end, "backToStart")->click();
    EXPECT_FALSE(end.isVisible());
    EXPECT_EQ(mainWindow.calls, (QStringList{"start", "buttons 0"}));
    EXPECT_EQ(project.m_szProjectName, QStringLiteral("Kept"));
}

// A visit shows the report as it was just written: one the same as the last visit's is kept
// as it was read, shown from its top as a new one is; a changed text or a picture drawn again
// is read again and shown as it is now.
TEST_F(ResultPages, AReportLikeTheLastIsKeptAndAChangedOneReadAgain)
{
    // Claimed as the window opens, before anything is drawn into it.
    ASSERT_EQ(ResultsFolderLabel(), QStringLiteral("result"));
    CResultDlg page;
    const QRgb red = qRgb(200, 0, 0);
    const QRgb blue = qRgb(0, 0, 200);
    const QString picture = folder.file(QStringLiteral("result/image/System0.png"));
    const auto draw = [&](QRgb colour, int secondsLater) {
        QImage drawing(300, 200, QImage::Format_RGB32);
        drawing.fill(colour);
        QFile file(picture);
        return drawing.save(picture) && file.open(QIODevice::ReadWrite) &&
               file.setFileTime(QDateTime::currentDateTime().addSecs(secondsLater),
                                QFileDevice::FileModificationTime);
    };
    const auto write = [&](const QString& title) {
        QString html = QStringLiteral("<html><body><p>") + title +
                       QStringLiteral("</p><p><img src=\"image/System0.png\"></p>");
        for (int i = 0; i < 200; ++i)
            html += QStringLiteral("<p>Line %1</p>").arg(i);
        QFile report(page.ResultPath());
        return report.open(QIODevice::WriteOnly) &&
               report.write((html + QStringLiteral("</body></html>")).toUtf8()) > 0;
    };
    ASSERT_TRUE(draw(red, 0));
    ASSERT_TRUE(write(QStringLiteral("First report")));
    page.resize(800, 600);
    QTextBrowser* browser = page.Browser();
    QScrollBar* bar = browser->verticalScrollBar();
    const auto shows = [&](QRgb colour) {
        browser->viewport()->repaint();
        const QImage shown = browser->viewport()->grab().toImage();
        for (int y = 0; y < shown.height(); ++y)
            if (shown.pixel(100, y) == colour)
                return true;
        return false;
    };
    struct Case
    {
        const char* what;
        std::function<bool()> change;
        bool readAgain;
        QRgb colour;
        const char* title;
    };
    const Case cases[] = {
        {"first visit", [] { return true; }, true, red, "First report"},
        {"nothing changed", [] { return true; }, false, red, "First report"},
        {"drawing drawn again", [&] { return draw(blue, 60); }, true, blue, "First report"},
        {"text changed", [&] { return write(QStringLiteral("Second report")); }, true, blue,
         "Second report"},
        {"written again the same", [&] { return write(QStringLiteral("Second report")); }, false,
         blue, "Second report"},
    };
    int revision = -1;
    for (const Case& c : cases) {
        ASSERT_TRUE(c.change()) << c.what;
        page.show();
        QApplication::setActiveWindow(&page);
        EXPECT_EQ(browser->document()->revision() != revision, c.readAgain) << c.what;
        revision = browser->document()->revision();
        EXPECT_EQ(bar->value(), 0) << c.what;
        EXPECT_FALSE(browser->textCursor().hasSelection()) << c.what;
        EXPECT_TRUE(browser->toPlainText().startsWith(QLatin1String(c.title))) << c.what;
        EXPECT_TRUE(shows(c.colour)) << c.what;
        EXPECT_FALSE(shows(c.colour == red ? blue : red)) << c.what;
        // The user reads on and selects the text before leaving the page.
        browser->setFocus();
        QTest::keyClick(browser, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(browser, Qt::Key_Space);
        QTest::keyClick(browser, Qt::Key_Space);
        EXPECT_GT(bar->value(), 0) << c.what;
        page.hide();
    }
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}
