// word_docshots <program folder> <out folder>
// Pictures of the office documents as an office suite lays them out: the sample office's Word
// report (its first page, and the landscape page with the first system's piping drawing), its
// Excel quotation (the first page) and the capacity tables of a four-module outdoor unit. The
// documents are written into a program folder of their own, converted to PDF by LibreOffice
// and rendered by poppler.

#include "core/base/AppPaths.h"
#include "core/image/ResourceLibrary.h"
#include "core/services/OutUnit.h"
#include "core/testing/OfficeSuite.h"
#include "diagrams/Controllers.h"
#include "diagrams/pipedraw/CapacityTableModels.h"
#include "diagrams/piping/PipingCalculation.h"
#include "diagrams/ui/pipedraw/DrawEquipmentEditor.h"
#include "diagrams/ui/pipedraw/DrawingDlg.h"
#include "project/Project.h"
#include "reports/CapacityTable.h"
#include "reports/Quotation.h"
#include "reports/WordReport.h"
#include "reports/testing/SampleProject.h"
#include "tools/docshots/ShotKit.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

class ShotHost : public IProjectHost
{
public:
    IPipingCanvas* PipingCanvas() override { return page ? page->PipingCanvas() : nullptr; }
    CDrawingDlg* page = nullptr;
};

bool Fail(const char* what)
{
    std::fprintf(stderr, "word_docshots: %s\n", what);
    return false;
}

// The PDF of a document, rendered: the first page, and the first page whose text holds `mark`
// when one is given.
bool Render(const QString& document, const QDir& out, const QString& name, const QString& mark,
            const QString& markName)
{
    QTemporaryDir pdfs;
    QString error;
    const QString pdf = OfficeSuite::Convert(document, QStringLiteral("pdf"), pdfs.path(), &error);
    if (pdf.isEmpty())
        return Fail(qPrintable(error));
    bool ok = OfficeSuite::RenderPage(pdf, 1, out.filePath(name));
    if (!mark.isEmpty()) {
        const QStringList pages = OfficeSuite::PdfText(pdf).split(QLatin1Char('\f'));
        int page = 0;
        while (page < pages.size() && !pages[page].contains(mark))
            ++page;
        ok &= page < pages.size() && OfficeSuite::RenderPage(pdf, page + 1, out.filePath(markName));
    }
    return ok;
}

bool Shots(const QDir& out)
{
    const SampleCatalogue catalogue;
    ShotHost host;
    CProject project;
    project.SetHost(&host);
    BuildSampleProject(project);
    if (!catalogue.ok() || CalculateSampleProject(project) != 3)
        return Fail("the sample did not pass its calculation");
    {
        // The drawings as the piping page writes them when it calculates.
        CDrawingDlg page;
        host.page = &page;
        page.resize(1100, 760);
        page.show();
        QApplication::processEvents();
        for (const auto& system : project.UnitSystems()) {
            page.Editor()->SetSystem(system.get());
            if (!page.Editor()->ExportImages(CPipingCalculation::ImagePath(*system)))
                return Fail("a drawing was not written");
        }
        page.Editor()->DetachSystem();
        host.page = nullptr;
    }
    CControllerCatalogue controllers;
    const QString report = ExportWordReport(project, controllers);
    // The quotation as the results page's Excel button writes it: controllers counted afresh
    // (it reads the prices itself).
    CControllerCatalogue counted;
    ChooseSampleControllers(project, counted);
    project.CountControllers(counted);
    const QString quotation = CPrintExcel::ExportQuotation(project, counted);
    COutUnit unit;
    unit.m_szModel = QStringLiteral("VCA-2295");
    unit.m_szProductName = QStringLiteral("OUTDOOR-24-88HP");
    unit.m_szContents = QStringLiteral("VRF-A");
    unit.m_szRefrigerant = QStringLiteral("R410A");
    const QString tables = ExportCapacityTables(CapacityTableEntries(CapacityTableModels(unit)));
    project.SetHost(nullptr);
    if (report.isEmpty() || quotation.isEmpty() || tables.isEmpty())
        return Fail("a document was not written");
    const QString drawing = QStringLiteral("3.4 Drawing");
    return Render(report, out, QStringLiteral("word-report-1.png"), drawing,
                  QStringLiteral("word-report-drawing.png")) &&
           Render(quotation, out, QStringLiteral("quotation-1.png"), {}, {}) &&
           Render(tables, out, QStringLiteral("capacity-table.png"), {}, {});
}

} // namespace

int main(int argc, char** argv)
{
    return ShotProgram(argc, argv, "word_docshots", [](const QString& from, const QDir& out) {
        const QString reason = OfficeSuite::Reason();
        if (!reason.isEmpty()) {
            std::fprintf(stderr, "word_docshots: %s\n", qPrintable(reason));
            return 1;
        }
        SetAppDirectory(from);
        LoadResourceLibrary();
        QTemporaryDir folder;
        // The drawings take their units' pictures from its bmp/, as the program's do.
        if (!CopyProgramFiles(from, folder.path(), "word_docshots",
                              {"Price.mdb", "Quotation.xlsx",
                               "result/Calculate And Selection Result.dotx",
                               "result/Capacity Table.dotx"}))
            return 1;
        SetAppDirectory(folder.path());
        return Shots(out) ? 0 : 1;
    });
}
