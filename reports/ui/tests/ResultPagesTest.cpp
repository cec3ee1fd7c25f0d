#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "core/ui/testing/FakeMainDlg.h"
#include "project/Project.h"
#include "project/tests/ProjectBuilder.h"
#include "reports/ResultReport.h"
#include "reports/ui/EndDialog.h"
#include "reports/ui/ResultDlg.h"

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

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

TEST_F(ResultPages, WordAndExcelSayTheyAreNotBuiltYet)
{
    CResultDlg results;
    CEndDialog end;
    Find<QToolButton>(results, "word")->click();
    Find<QPushButton>(end, "print")->click();
    host.catalogue.m_ControllerAr = {CControlStyle{}};
    host.catalogue.m_ControllerAr[0].m_nNum = 5;
    Find<QToolButton>(results, "excel")->click();
    EXPECT_EQ(host.catalogue.m_ControllerAr[0].m_nNum, 0) << "counted afresh from the units";
    EXPECT_EQ(user.messageTexts(),
              (QStringList{"The Word report is not built yet.", "The Word report is not built yet.",
                           "The Excel quotation is not built yet."}));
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
