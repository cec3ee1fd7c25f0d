// The documents walk: a small project drawn directly and calculated, then what the engineer
// hands on: the outdoor unit's capacity tables from its right-click menu, shown and printed;
// the Word report and the Excel quotation from the results page's buttons; the report again
// from the completion page. Each file is read back by a real office suite where one is
// installed. The economics window has no way in from the main window (its button stays
// hidden), so the walk cannot reach it.
#include "core/base/AppPaths.h"
#include "core/testing/OfficeSuite.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/piping/Material.h"
#include "diagrams/ui/pipedraw/DrawingDlg.h"
#include "platform/grid/GridCtrl.h"
#include "project/Project.h"
#include "project/UnitSystem.h"
#include "reports/CapacityTable.h"
#include "reports/ReportParts.h"
#include "reports/testing/QuotationAmount.h"
#include "reports/testing/WrittenNotices.h"
#include "reports/ui/ResultDlg.h"
#include "vantro/ui/OpenDialog.h"
#include "vantro/walk/PipingSteps.h"
#include "vantro/walk/WalkFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <iostream>

namespace {

class DocumentsWalk : public WalkTest
{
protected:
    // The document the last command handed to the desktop: a new file below result/.
    QString opened(const QString& suffix)
    {
        if (recorder.opened.isEmpty()) {
            ADD_FAILURE() << "no document was opened";
            return {};
        }
        const QString path = recorder.opened.takeLast();
        const QFileInfo file(path);
        EXPECT_EQ(file.dir().dirName().toLower(), QStringLiteral("result"));
        EXPECT_EQ(file.suffix(), suffix);
        EXPECT_GT(file.size(), 0);
        // The desktop cannot say whether a program took the file: the user learns where it is.
        EXPECT_EQ(takeMessages(), WrittenNotices({path}));
        return path;
    }

    // The documents as the office suite converts them, in one start of it, to the format
    // given; none where no suite is installed.
    QStringList converted(const QStringList& documents, const QString& format)
    {
        if (!OfficeSuite::Reason().isEmpty())
            return {};
        QString error;
        const QStringList paths = OfficeSuite::Convert(documents, format, out.path(), &error);
        EXPECT_EQ(paths.size(), documents.size()) << error.toStdString();
        return paths;
    }

    QTemporaryDir out;
};

TEST_F(DocumentsWalk, CapacityTablesWordReportQuotationAndCompletionPage)
{
    if (const QString reason = OfficeSuite::Reason(); !reason.isEmpty())
        std::cout << "documents written but not read back: " << reason.toStdString() << '\n';

    // A new project drawn directly: one system, a joint and two indoor units.
    CUnitSystem* system = drawHeatPump(QStringLiteral("Harbour offices"), QStringLiteral("Quay HP"),
                                       folder.file(QStringLiteral("harbour.csp")));
    ASSERT_TRUE(system);
    CEquipmentMap* root = system->m_EquipmentAr.front().get();
    const QString outdoor = system->m_OutUnit.m_szModel;
    ASSERT_FALSE(outdoor.isEmpty());
    ASSERT_EQ(system->GetIndoorUnitCount(), 2);
    EXPECT_EQ(takeMessages(), QStringList());

    // The outdoor unit's capacity tables: its cooling table first, the heating one chosen
    // from the list, both printed through the dialog's own button.
    QStringList entries, shownHeader;
    int shownRows = 0;
    walker->onNextMenu(QStringLiteral("Capacity Table"));
    walker->onNextModal([&](QWidget* dialog) {
        auto* list = Find<QListWidget>(dialog, QStringLiteral("tables"));
        auto* grid = Find<CGridCtrl>(dialog, QStringLiteral("grid200001"));
        ASSERT_TRUE(list && grid);
        for (int i = 0; i < list->count(); ++i)
            entries << list->item(i)->text();
        walker->shotOf(dialog, QStringLiteral("documents-01-capacity-cooling"));
        ClickRow(*walker, list, 1);
        shownRows = grid->GetRowCount();
        for (int column = 0; column < std::min(grid->GetColumnCount(), 4); ++column)
            shownHeader << grid->GetItemText(0, column).replace(QLatin1Char('\n'),
                                                                QLatin1Char(' '));
        walker->shotOf(dialog, QStringLiteral("documents-02-capacity-heating"));
        walker->click(Find(dialog, QStringLiteral("print")));
        // Back in the dialog after the printing's progress windows, and closed with Escape.
        ClickRow(*walker, list, 1);
        walker->key(Qt::Key_Escape);
    });
    walker->rightClick(Canvas(piping()), CentreOf(piping(), root));
    EXPECT_EQ(entries,
              (QStringList{outdoor + QStringLiteral("_C"), outdoor + QStringLiteral("_H")}));
    EXPECT_GT(shownRows, 2);
    // Headings in words on screen, and the same in the printout, not the tables' own column
    // names.
    EXPECT_EQ(shownHeader, (QStringList{"Combination ratio (%)", "Outdoor dry bulb (℃)",
                                        "Total capacity at 16℃ (kW)", "Power input at 16℃ (kW)"}));
    const QStringList codes = ReadCapacityTable(entries.value(1)).fields.mid(0, 4);
    ASSERT_EQ(codes, (QStringList{"pre", "DB", "16TC", "16PI"}));
    const QString capacity = opened(QStringLiteral("docx"));
    EXPECT_EQ(takeMessages(), QStringList());

    // Through the controllers and the wiring, which calculates the system, to the results.
    next();
    next();
    next();
    ASSERT_EQ(dlg->Step(), kStepResult) << takeMessages().join('\n').toStdString();
    EXPECT_EQ(system->m_bCalcPassed, 1);
    auto* results = qobject_cast<CResultDlg*>(page(WizardPageId::Result));
    ASSERT_TRUE(results);
    walker->click(Find<QToolButton>(results, QStringLiteral("word")));
    const QString report = opened(QStringLiteral("docx"));
    walker->click(Find<QToolButton>(results, QStringLiteral("excel")));
    const QString quotation = opened(QStringLiteral("xlsx"));
    EXPECT_EQ(takeMessages(), QStringList());

    // The completion page prints the report again, into a file of its own.
    next();
    ASSERT_EQ(dlg->Step(), kStepComplete) << takeMessages().join('\n').toStdString();
    walker->shot(QStringLiteral("documents-03-complete"));
    walker->click(Find(page(WizardPageId::Complete), QStringLiteral("print")));
    const QString again = opened(QStringLiteral("docx"));
    EXPECT_NE(again, report);
    EXPECT_EQ(takeMessages(), QStringList());

    // What the files show when an office suite opens them.
    CMaterial material(system);
    material.BuildFromSystem();
    const QStringList pdfs = converted({report, capacity}, QStringLiteral("pdf"));
    const QString reportText = pdfs.size() == 2 ? OfficeSuite::PdfText(pdfs[0]) : QString();
    const QString capacityText = pdfs.size() == 2 ? OfficeSuite::PdfText(pdfs[1]) : QString();
    if (!reportText.isEmpty()) {
        QStringList expected = {QStringLiteral("Calculate And Selection Result"),
                                QStringLiteral("Harbour offices"), QStringLiteral("3.Quay HP"),
                                outdoor};
        for (const auto& line : material.m_UnitAr)
            expected << line->m_szModel;
        for (const auto& pipe : material.m_PipeAr)
            if (pipe->m_dbLength > 0)
                expected << ReportPipeSize(pipe->m_szSize);
        for (const QString& text : expected)
            EXPECT_TRUE(reportText.contains(text)) << text.toStdString();
    }
    for (const QString& text : entries)
        EXPECT_TRUE(capacityText.isEmpty() || capacityText.contains(text)) << text.toStdString();
    // Each heading wraps in its column, word by word.
    auto printed = [&](const QString& word) {
        return capacityText.contains(QRegularExpression(QStringLiteral("(^|\\s)") +
                                                        QRegularExpression::escape(word) +
                                                        QStringLiteral("(\\s|$)")));
    };
    for (const QString& heading : shownHeader)
        for (const QString& word : heading.split(u' '))
            EXPECT_TRUE(capacityText.isEmpty() || printed(word)) << word.toStdString();
    for (const QString& code : codes)
        EXPECT_FALSE(printed(code)) << code.toStdString();
    const QStringList csvs =
        converted({quotation}, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"));
    if (!csvs.isEmpty()) {
        const QList<QStringList> rows = OfficeSuite::ReadCsv(csvs.front());
        QStringList models;
        double total = -1;
        for (const QStringList& row : rows) {
            ASSERT_GE(row.size(), 8);
            models << row[2];
            if (row[0] == QStringLiteral("Total Amount"))
                total = row[7].toDouble();
        }
        EXPECT_TRUE(models.contains(outdoor));
        for (const auto& pipe : material.m_PipeAr)
            EXPECT_TRUE(pipe->m_dbLength <= 0 || models.contains(pipe->m_szSize))
                << pipe->m_szSize.toStdString();
        // The project's units at their list prices, as the suite totals them on opening.
        const double expected = PricedUnitAmount(dlg->Project());
        ASSERT_GT(expected, 0);
        EXPECT_NEAR(total, expected, 1e-6 * expected);
    }
}

// The user removes result/ while the window shows the sample's results, renames the project
// and goes to the results again: the folder is claimed anew, under another path, and the page
// shows and prints the report just written there, never the one of the folder removed.
TEST_F(DocumentsWalk, AResultsPageWhoseFolderWasRemovedShowsAndPrintsTheNewReport)
{
    recorder.files.push_back({folder.file(QStringLiteral("samples/office.csp"))});
    walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("OPEN")));
    walker->click(button(CVantroDlg::kResultButton));
    ASSERT_EQ(dlg->Step(), kStepResult) << takeMessages().join('\n').toStdString();
    auto* results = qobject_cast<CResultDlg*>(page(WizardPageId::Result));
    ASSERT_TRUE(results);
    ASSERT_TRUE(results->Browser()->toPlainText().contains(QStringLiteral("Sample office")));

    ASSERT_TRUE(QDir(folder.file(QStringLiteral("result"))).removeRecursively());
    walker->click(button(CVantroDlg::kProjectButton));
    ASSERT_EQ(dlg->Step(), kStepProject) << takeMessages().join('\n').toStdString();
    walker->type(Find(page(WizardPageId::Project), QStringLiteral("ProjectName")),
                 QStringLiteral("Harbour offices"));
    walker->click(button(CVantroDlg::kResultButton));
    ASSERT_EQ(dlg->Step(), kStepResult) << takeMessages().join('\n').toStdString();
    walker->shot(QStringLiteral("documents-04-results-anew"));
    const QString shown = results->Browser()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Harbour offices")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Sample office")));
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("result/result.htm"))));

    recorder.previewPdf = out.filePath(QStringLiteral("printed.pdf"));
    walker->click(Find<QToolButton>(results, QStringLiteral("print")));
    EXPECT_EQ(recorder.previewRequests, 1);
    EXPECT_EQ(takeMessages(), QStringList());
    if (const QString reason = OfficeSuite::ReaderReason(OfficeSuite::PdfReader::Poppler);
        !reason.isEmpty())
        GTEST_SKIP() << "the printed report is not read back: " << reason.toStdString();
    const QString printed = OfficeSuite::PdfText(recorder.previewPdf);
    EXPECT_TRUE(printed.contains(QStringLiteral("Harbour offices"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("Sample office")));
}

// A window that finds no folder for its results that is the user's alone (here result\ is a
// file) says so as it opens, naming where, rather than write them anywhere else.
TEST_F(DocumentsWalk, AWindowWithoutAResultsFolderOfItsOwnSaysSoAsItOpens)
{
    EXPECT_EQ(takeMessages(), QStringList());
    walker.reset();
    dlg.reset();
    // The same program folder by another name, claimed anew.
    QTemporaryDir elsewhere;
    const QString program = elsewhere.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QFile::link(folder.path(), program));
    ASSERT_TRUE(QDir(folder.path()).rename(QStringLiteral("result"), QStringLiteral("kept")));
    QFile blocker(folder.file(QStringLiteral("result")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SetAppDirectory(program);
    startWindow();
    EXPECT_EQ(
        takeMessages(),
        QStringList{QStringLiteral("The results cannot be written: below ") + program +
                    QStringLiteral("/result no folder can be made that is this user's alone.")});
    walker.reset();
    dlg.reset();
    SetAppDirectory(folder.path());
}

} // namespace
