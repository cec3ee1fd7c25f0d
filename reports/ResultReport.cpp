/*
 * Writes the whole results page in one pass, from the project's data to the controller pictures,
 * and computes a digest by which a viewer can tell whether a report on disk has changed. The
 * sections are written in turn to one open page while a progress window counts along. The
 * drawings' PNG copies are made together before the first chapter, so the chapters find them
 * ready. Whether the report succeeded is known only when the page is closed.
 */
#include "reports/ResultReport.h"

#include "core/base/Messages.h"
#include "core/base/Progress.h"
#include "core/base/ResultsFolder.h"
#include "core/base/Table.h"
#include "core/base/Translate.h"
#include "core/services/HeldProductTables.h"
#include "diagrams/Controllers.h"
#include "project/Project.h"
#include "reports/HtmlFile.h"
#include "reports/ReportParts.h"
#include "reports/ReportPictures.h"
#include "reports/ReportTables.h"
#include "reports/SystemChapter.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString Tr(const char* key)
{
    return Translate(QString::fromLatin1(key));
}

void WriteProjectData(CHtmlFile& page, const CProject& project)
{
    page.WriteTitle(QStringLiteral("1.") + Tr("Project Parameter"), 4, QStringLiteral("left"));
    // The texts beside the labels are as the user typed them: the project's name first.
    WriteTextTable(page, *ProjectDataTable(project), 0, {1});
}

void WriteProjectMaterial(CHtmlFile& page, const CProject& project,
                          const CControllerCatalogue& catalogue)
{
    page.WriteTitle(QStringLiteral("2.") + Tr("Material List"), 4, QStringLiteral("left"));
    WriteTextTable(page, *ProjectMaterialTable(project, catalogue), 1);
}

void WriteControllerPictures(CHtmlFile& page, const CControllerCatalogue& catalogue)
{
    QStringList pictures;
    CollectControllerPictures(pictures, catalogue);
    for (const QString& picture : pictures)
        WritePictureCopy(page, picture, PictureName(picture), 50);
}

} // namespace

QString ResultReportPath()
{
    return ResolveResultPath(QStringLiteral("result.htm"), PathUse::Write);
}

QString WriteResultReport(CProject& project, CControllerCatalogue& catalogue)
{
    // Every unit's specifications are read again, of a few models.
    const CHeldProductTables productTables;
    const auto& systems = project.UnitSystems();
    // The two extra steps are the project data and the material list; each chapter takes five
    // however it ends, so 3 systems make 17.
    const std::unique_ptr<IProgress> progress =
        OpenProgress(Tr("Printing"), 5 * int(systems.size()) + 2);
    progress->SetText(Tr("Printing"));

    const QString path = ResultReportPath();
    CHtmlFile page;
    // The page's title names the printed pages and the tab of a browser.
    const QString heading = Tr("Calculate And Selection Result");
    // Trimming serves the test only: a name of nothing but blanks gives way to the heading, any
    // other is used as typed.
    page.Open(path,
              project.m_szProjectName.trimmed().isEmpty() ? heading : project.m_szProjectName);
    page.WriteTitle(heading, 6, QStringLiteral("center"));
    WriteProjectData(page, project);
    progress->StepIt();

    // This has to come before the material list, which picks the controllers by the counts left in
    // the catalogue.
    project.CountControllers(catalogue);
    WriteProjectMaterial(page, project, catalogue);
    progress->StepIt();

    // The drawings' copies first, several at once: a drawing takes a while to encode.
    QList<PictureCopy> drawings;
    for (const auto& system : systems)
        if (system)
            drawings += SystemChapterDrawings(project, *system);
    PublishPictures(drawings);
    // Titles 1 and 2 are taken by the sections above, so the first system is chapter 3. An empty
    // entry is skipped and its number with it.
    for (size_t i = 0; i < systems.size(); ++i)
        if (systems[i])
            WriteSystemChapter(page, project, *systems[i], int(i) + 3, *progress);
    WriteControllerPictures(page, catalogue);
    if (!page.Close()) {
        ShowSaveFailed(path);
        return {};
    }
    return path;
}

// The page counts by its full content, the pictures only by name, size and time of change, which
// spares reading large files.
QByteArray ResultReportState(const QString& path)
{
    QFile page(path);
    if (!page.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash state(QCryptographicHash::Sha1);
    if (!state.addData(&page))
        return {};
    // The report shows its pictures from their PNG copies in image\ beside it.
    const QDir images(ResolvePathBelow(QFileInfo(path).absolutePath(), QStringLiteral("image")));
    // Sorting by name keeps the digest the same for the same files, whatever order the folder
    // lists them in.
    for (const QFileInfo& picture :
         images.entryInfoList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        state.addData(picture.fileName().toUtf8());
        // The separators keep neighbouring numbers apart: without them size 12 with time 345 would
        // read like size 1 with time 2345.
        state.addData(QByteArray::number(picture.size()) + ' ' +
                      QByteArray::number(picture.lastModified().toMSecsSinceEpoch()) + '\n');
    }
    return state.result();
}
