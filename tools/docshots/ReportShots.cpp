// report_docshots <program folder> <out folder>
// Pictures of the results report of the sample office (three systems, ten rooms, calculated
// on the program folder's catalogue, each drawn and wired, with controllers): the pages as
// printed on A4, and the results page showing the report. The report is written into a
// program folder of its own; the delivered one is only read.

#include "core/base/AppPaths.h"
#include "core/image/EmfToBmp.h"
#include "diagrams/Controllers.h"
#include "diagrams/framework/Container.h"
#include "diagrams/framework/DiagramPicture.h"
#include "diagrams/pipedraw/PipingDrawing.h"
#include "diagrams/piping/PipingCalculation.h"
#include "diagrams/wiring/WiringDiagram.h"
#include "project/Project.h"
#include "project/ProjectHost.h"
#include "reports/ReportView.h"
#include "reports/ResultReport.h"
#include "reports/testing/SampleProject.h"
#include "reports/ui/ReportPrint.h"
#include "reports/ui/ResultDlg.h"
#include "tools/docshots/ShotKit.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>

namespace {

// The controller page's catalogue, for the wiring drawings' controller pictures.
class ShotHost : public IProjectHost
{
public:
    CControllerCatalogue* ControllerCatalogue() override { return &catalogue; }
    CControllerCatalogue catalogue;
};

// The pages as the Print button lays them out on A4 (at 96 dpi): the paper, its margins, and
// each page's share of the report, table heads repeated.
QList<QImage> PrintedPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QPrinter printer;
    SetReportPage(printer);
    const QPageLayout layout = printer.pageLayout();
    const QSize paper = layout.fullRectPixels(96).size();
    const QPoint margin = layout.paintRectPixels(96).topLeft();
    QTextDocument report;
    report.setBaseUrl(QUrl::fromLocalFile(path));
    // Read as the results page reads it, which Print lays out.
    report.setHtml(ReportViewText(QString::fromUtf8(file.readAll())));
    const std::unique_ptr<QTextDocument> document = PagedReport(report, layout);
    const QSizeF page = document->pageSize();
    // As the printer scales a page laid out larger than its paper.
    const qreal scale = layout.paintRect(QPageLayout::Point).width() * 96 / 72 / page.width();
    QList<QImage> pages;
    for (int n = 0; n < document->pageCount(); ++n) {
        QImage image(paper, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(margin.x(), margin.y());
        painter.scale(scale, scale);
        painter.translate(0, -n * page.height());
        document->drawContents(&painter, QRectF(QPointF(0, n * page.height()), page));
        pages << image;
    }
    return pages;
}

// Each system's piping and wiring drawings, as the piping and wiring pages write them.
bool DrawSystems(CProject& project)
{
    bool ok = true;
    for (const auto& system : project.UnitSystems()) {
        {
            CContainer container;
            CPipingDrawing drawing(container);
            drawing.SetPipeLabelMode(0);
            drawing.Rebuild(system.get());
            const QString emf = CPipingCalculation::ImagePath(*system);
            ok &= WriteDiagramEmf(container, emf) && ConvertEmfFileToBmp(emf);
            drawing.Detach(system.get());
        }
        CContainer container;
        CWiringDiagram wiring(container);
        wiring.SetSystem(system.get());
        wiring.LayoutUnits(project);
        wiring.RefreshUnits(project);
        ok &= wiring.BuildWires(project);
        wiring.DetachSystem();
    }
    return ok;
}

int Shots(const QDir& out)
{
    const SampleCatalogue catalogue;
    ShotHost host;
    CProject project;
    project.SetHost(&host);
    BuildSampleProject(project);
    if (!catalogue.ok() || CalculateSampleProject(project) != 3) {
        std::fprintf(stderr, "report_docshots: the sample did not pass its calculation\n");
        return 1;
    }
    ChooseSampleControllers(project, host.catalogue);
    if (!DrawSystems(project)) {
        std::fprintf(stderr, "report_docshots: a drawing could not be written\n");
        return 1;
    }
    const QString path = WriteResultReport(project, host.catalogue);
    const QList<QImage> pages = PrintedPages(path);
    bool ok = !pages.isEmpty();
    for (qsizetype n = 0; n < pages.size(); ++n)
        ok &= SaveShot(pages[n], out, QStringLiteral("result-report-%1.png").arg(n + 1));
    CResultDlg page;
    page.resize(1100, 760);
    ok &= SaveShot(GrabShot(page), out, QStringLiteral("result-page.png"));
    project.SetHost(nullptr);
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    return ShotProgram(argc, argv, "report_docshots", [](const QString& from, const QDir& out) {
        QTemporaryDir folder;
        if (!CopyProgramFiles(from, folder.path(), "report_docshots",
                              {"Price.mdb", "style/Html.dat"}))
            return 1;
        SetAppDirectory(folder.path());
        return Shots(out);
    });
}
