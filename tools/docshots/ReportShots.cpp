// report_docshots <program folder> <out folder>
// Pictures of the results report of the sample office (three systems, ten rooms, calculated
// on the program folder's catalogue): the page as rendered, and the results page showing it.
// The report is written into a program folder of its own; the delivered one is only read.

#include "core/base/AppPaths.h"
#include "diagrams/Controllers.h"
#include "project/Project.h"
#include "reports/ResultReport.h"
#include "reports/testing/SampleProject.h"
#include "reports/ui/ResultDlg.h"
#include "tools/docshots/ShotKit.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>

namespace {

constexpr QSize kPage(1000, 1300);

// The page as a browser without scripts lays it out, on white, cut into pages as a printer
// would cut it (no table row split).
QList<QImage> Rendered(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextDocument document;
    document.setBaseUrl(QUrl::fromLocalFile(path));
    document.setHtml(QString::fromUtf8(file.readAll()));
    document.setPageSize(kPage);
    QList<QImage> pages;
    for (int n = 0; n < document.pageCount(); ++n) {
        QImage image(kPage, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(0, -n * kPage.height());
        document.drawContents(&painter, QRectF(QPointF(0, n * kPage.height()), kPage));
        pages << image;
    }
    return pages;
}

int Shots(const QDir& out)
{
    const SampleCatalogue catalogue;
    CProject project;
    BuildSampleProject(project);
    if (!catalogue.ok() || CalculateSampleProject(project) != 3) {
        std::fprintf(stderr, "report_docshots: the sample did not pass its calculation\n");
        return 1;
    }
    CControllerCatalogue controllers;
    const QString path = WriteResultReport(project, controllers);
    const QList<QImage> pages = Rendered(path);
    bool ok = !pages.isEmpty();
    for (qsizetype n = 0; n < pages.size(); ++n)
        ok &= SaveShot(pages[n], out, QStringLiteral("result-report-%1.png").arg(n + 1));
    CResultDlg page;
    page.resize(1100, 760);
    ok &= SaveShot(GrabShot(page), out, QStringLiteral("result-page.png"));
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    return ShotProgram(argc, argv, "report_docshots", [](const QString& from, const QDir& out) {
        QTemporaryDir folder;
        QDir(folder.path()).mkdir(QStringLiteral("style"));
        for (const char* name : {"Product.mdb", "Price.mdb", "style/Html.dat"})
            if (!QFile::copy(QDir(from).filePath(QLatin1String(name)),
                             folder.filePath(QLatin1String(name)))) {
                std::fprintf(stderr, "report_docshots: %s is not in the program folder\n", name);
                return 1;
            }
        SetAppDirectory(folder.path());
        return Shots(out);
    });
}
