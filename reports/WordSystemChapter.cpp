#include "core/base/AppPaths.h"
#include "core/base/Files.h"
#include "core/base/Numbers.h"
#include "core/base/Progress.h"
#include "core/base/Table.h"
#include "core/base/Translate.h"
#include "diagrams/Controllers.h"
#include "diagrams/piping/PipeSizing.h"
#include "diagrams/piping/PipingCalculation.h"
#include "diagrams/wiring/WiringImages.h"
#include "platform/office/WordDocument.h"
#include "project/Project.h"
#include "reports/ReportTables.h"
#include "reports/WordReport.h"
#include "reports/WordWriter.h"

namespace {

const QString kTitle = QStringLiteral("TITLE 2");
const QString kText = QStringLiteral("TEXT");

QString Tr(const char* key)
{
    return Translate(QString::fromLatin1(key));
}

void Heading(CWordWriter& writer, int chapter, int section, const char* key)
{
    writer.WriteWordText(FormatNumber("%d.%d ", chapter, section) + Tr(key) + QLatin1Char('\n'),
                         kTitle);
}

// A body line standing alone between empty lines, above a table.
void Caption(CWordWriter& writer, const char* key)
{
    writer.WriteWordText(QStringLiteral("\n") + Tr(key) + QLatin1Char('\n'), kText);
}

// A picture file written in any letter case; nothing when it is not on disk.
void Picture(CWordWriter& writer, const QString& path, bool landscape)
{
    if (path.isEmpty())
        return;
    const QString real = ResolveAppPath(path);
    if (FileExists(real))
        writer.InsertWordPicture(real, landscape);
}

// The pipes' summary, each pipe, and the branch joints, MS boxes and four-way distributors.
void WritePipes(CWordWriter& writer, const CProject& project, const CUnitSystem& system)
{
    // A calculation that left no summary lines gives no table.
    writer.AddWordTable(*CalculationResultsTable(system));
    Caption(writer, "Pipe");
    writer.AddWordTable(*PipeTable(project, system, QStringLiteral(",")));
    Caption(writer, "Distributor");
    writer.AddWordTable(*PartsTable(system, kBranchJoint, system.GetBranchJointCount()));
    if (system.GetMsBoxCount() >= 1) {
        Caption(writer, "MSBox");
        writer.AddWordTable(*PartsTable(system, kMsBox, system.GetMsBoxCount()));
    }
    if (system.GetDistributorCount() >= 1) {
        Caption(writer, "Four divergence box");
        writer.AddWordTable(*PartsTable(system, kDistributor, system.GetDistributorCount()));
    }
}

} // namespace

void WriteWordSystemChapter(CWordWriter& writer, const CProject& project, CUnitSystem& system,
                            int index, const CControllerCatalogue& catalogue, IProgress& progress)
{
    const int chapter = index + 3;
    // The numbers the piping editor gives, also for a system it has not shown since loading.
    NumberPipes(system);

    Heading(writer, chapter, 1, "Material List");
    writer.AddWordTable(*SystemMaterialTable(project, system));
    progress.StepIt();

    // The wide table stands on a landscape page.
    writer.SectionBreak(true);
    Heading(writer, chapter, 2, "Specifications");
    const SpecificationTable units = SpecificationsTable(project, system, SpecHeader::Document);
    AutoFitWordTable(writer.AddWordTable(*units.table));
    if (system.m_EquipmentAr.empty())
        return;
    for (const QString& note : SpecificationNotes(system, units.sensible))
        writer.WriteWordText(note + QLatin1Char('\n'), kText);

    writer.SectionBreak(false);
    Heading(writer, chapter, 3, "Pipe And Refrigerant Distributors");
    progress.StepIt();
    WritePipes(writer, project, system);

    writer.SectionBreak(true);
    Heading(writer, chapter, 4, "Drawing");
    progress.StepIt();
    Picture(writer, CPipingCalculation::ImagePath(system), true);

    writer.SectionBreak(false);
    const COutUnit& out = system.m_OutUnit;
    if (out.GetModuleCount() > 1) {
        Picture(writer, out.GetOutdoorPicturePath(), false);
        Picture(writer, out.GetGasPicturePath(), false);
    }

    Heading(writer, chapter, 5, "Optional controller");
    progress.StepIt();
    // A wiring drawing left from another state of the project is not shown as this one's.
    const QString wiring = WiringImagePath(system.m_szKeyName, QStringLiteral(".emf"));
    if (IsWiringImageFresh(wiring, WiringSignature(system, project)))
        Picture(writer, wiring, false);
    QStringList pictures;
    CollectControllerPictures(pictures, catalogue);
    for (const QString& picture : pictures)
        Picture(writer, picture, false);
}
