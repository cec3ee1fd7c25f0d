/*
 * Writes one system's part of the results page as five numbered sections, with tables from the
 * shared builders and drawings from PNG copies. Pipes are numbered first, so the tables that
 * follow can show the numbers. The list of drawings to copy in advance and the chapter itself both
 * rely on the same helper for names and freshness, so what is prepared is what gets shown. Every
 * way through a chapter takes five progress steps, including the early exit for a system without a
 * piping tree.
 */
#include "reports/SystemChapter.h"

#include "core/base/Numbers.h"
#include "core/base/Progress.h"
#include "core/base/ResultsFolder.h"
#include "core/base/Table.h"
#include "core/base/Translate.h"
#include "diagrams/piping/PipeSizing.h"
#include "diagrams/piping/PipingTexts.h"
#include "diagrams/wiring/WiringImages.h"
#include "project/Project.h"
#include "reports/HtmlFile.h"
#include "reports/ReportParts.h"
#include "reports/ReportPictures.h"
#include "reports/ReportTables.h"

#include <array>

namespace {

QString Tr(const char* key)
{
    return Translate(QString::fromLatin1(key));
}

// The number stays outside the translated text: chapter 3, section 2 gives "3.2 " and then the
// translated key.
QString SectionTitle(int chapter, int section, const char* key)
{
    return FormatNumber("%d.%d ", chapter, section) + Tr(key);
}

// A table without rows, such as the results of a system never calculated, writes nothing; the
// title above it stays.
void WriteTable(CHtmlFile& page, const CTable& table)
{
    if (table.GetRowCount() > 0)
        WriteTextTable(page, table, 1);
}

// A drawing of the results' image folder by its name there, and whether it was written for the
// system as it is.
struct SystemDrawing
{
    // Without folder or extension: DrawingBitmap adds both, and the PNG copy takes the same name.
    QString name;
    bool current;
};

// The piping drawing, then the wiring drawing.
std::array<SystemDrawing, 2> Drawings(const CProject& project, const CUnitSystem& system)
{
    // The piping drawing counts as current without a test, so its absence shows only when the copy
    // fails. The wiring drawing is tested against the system and the project.
    const QString key = SystemFileStem(system);
    return {
        {{key, true}, {key + QStringLiteral("_Electric"), IsWiringDrawingFresh(system, project)}}};
}

QString DrawingBitmap(const QString& name)
{
    return ResolveResultPath(QStringLiteral("image\\") + name + QStringLiteral(".bmp"));
}

// A drawing shown from its PNG copy beside the page; named as missing when its bitmap is not
// on disk or was not written for the system as it is.
void WriteDrawing(CHtmlFile& page, const SystemDrawing& drawing)
{
    // An outdated drawing fails the first test, so its old bitmap is not even tried.
    if (!drawing.current || !WritePictureCopy(page, DrawingBitmap(drawing.name), drawing.name, 50))
        page.WriteText(
            TranslateWithText("The drawing %s is missing.", drawing.name + QStringLiteral(".bmp")),
            2, QStringLiteral("left"));
}

void WriteModulePictures(CHtmlFile& page, const COutUnit& out)
{
    // An outdoor unit of a single module gets no pictures here.
    if (out.GetModuleCount() <= 1)
        return;
    for (const QString& picture : {out.GetOutdoorPicturePath(), out.GetGasPicturePath()})
        if (!picture.isEmpty())
            WritePictureCopy(page, picture, PictureName(picture), 50);
}

} // namespace

void WriteSystemChapter(CHtmlFile& page, const CProject& project, CUnitSystem& system, int chapter,
                        IProgress& progress)
{
    const QString left = QStringLiteral("left");
    // The numbers the piping editor gives, also for a system it has not shown since loading.
    NumberPipes(system);
    page.WriteTitle(FormatNumber("%d.", chapter) + system.m_szSystemName, 4, left);

    page.WriteTitle(SectionTitle(chapter, 1, "Material List"), 2, left);
    WriteTable(page, *SystemMaterialTable(project, system));
    progress.StepIt();

    page.WriteTitle(SectionTitle(chapter, 2, "Specifications"), 2, left);
    // The section's title is already on the page, so the note below stands under it.
    if (!WriteSpecifications(page, project, system)) {
        page.WriteText(Tr("The system has no piping drawing."), 2, left);
        // The material list took one step; these four complete the chapter's five, or the progress
        // window would fall behind.
        for (int step = 0; step < 4; ++step)
            progress.StepIt();
        return;
    }
    progress.StepIt();

    page.WriteTitle(SectionTitle(chapter, 3, "Pipe And Refrigerant Distributors"), 2, left);
    WriteTable(page, *CalculationResultsTable(system));
    page.WriteTitle(Tr("Pipe"), 2, left);
    WriteTable(page, *PipeTable(project, system, QStringLiteral("/")));
    auto parts = [&](int style, const char* title, int count) {
        page.WriteTitle(Tr(title), 2, left);
        WriteTable(page, *PartsTable(system, style, count));
    };
    // Branch joints are listed even at a count of 0, as a header alone; the two kinds below get a
    // title only when the system has them.
    parts(kBranchJoint, "Distributor", system.GetBranchJointCount());
    if (system.HasMsBox())
        parts(kMsBox, "MSBox", system.GetMsBoxCount());
    if (system.HasFourWayDistributor())
        parts(kDistributor, "Four divergence box", system.GetDistributorCount());
    progress.StepIt();

    const std::array<SystemDrawing, 2> drawings = Drawings(project, system);
    page.WriteTitle(SectionTitle(chapter, 4, "Drawing"), 2, left);
    WriteDrawing(page, drawings[0]);
    WriteModulePictures(page, system.m_OutUnit);
    progress.StepIt();

    page.WriteTitle(SectionTitle(chapter, 5, "Optional controller"), 2, left);
    WriteDrawing(page, drawings[1]);
    progress.StepIt();
}

QList<PictureCopy> SystemChapterDrawings(const CProject& project, const CUnitSystem& system)
{
    QList<PictureCopy> copies;
    // The chapter of such a system ends before its drawings, so copies would be made for nothing.
    if (system.m_EquipmentAr.empty())
        return copies;
    for (const SystemDrawing& drawing : Drawings(project, system))
        if (drawing.current)
            copies.append({DrawingBitmap(drawing.name), drawing.name});
    return copies;
}
