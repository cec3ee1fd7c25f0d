#include "reports/SystemChapter.h"

#include "core/base/AppPaths.h"
#include "core/base/Files.h"
#include "core/base/Numbers.h"
#include "core/base/Progress.h"
#include "core/base/Table.h"
#include "core/base/Texts.h"
#include "core/base/Translate.h"
#include "core/services/Units.h"
#include "diagrams/piping/Material.h"
#include "diagrams/piping/PipeSizing.h"
#include "diagrams/piping/PipingTexts.h"
#include "diagrams/wiring/WiringImages.h"
#include "project/Project.h"
#include "reports/HtmlFile.h"
#include "reports/ReportParts.h"

namespace {

QString Tr(const char* key)
{
    return Translate(QString::fromLatin1(key));
}

QString SectionTitle(int chapter, int section, const char* key)
{
    return FormatNumber("%d.%d ", chapter, section) + Tr(key);
}

void WriteMaterial(CHtmlFile& page, const CProject& project, CUnitSystem& system)
{
    CMaterial material(&system);
    CTable table(material.BuildFromSystem() + 1, 3);
    SetMaterialHeader(table);
    FillMaterialRows(table, material, project.m_nUnit);
    WriteTextTable(page, table, 1);
}

// The lines the piping calculation left, "label:value" each; the last may be a note
// "label = value". The first line is the table's header.
void WriteCalculationResults(CHtmlFile& page, const CUnitSystem& system)
{
    const QStringList& lines = system.m_ResultLines;
    if (lines.isEmpty())
        return;
    CTable table(int(lines.size()), 2);
    QStringList parts;
    for (int k = 0; k < lines.size(); ++k) {
        SplitString(parts, lines[k], QStringLiteral(":"));
        if (parts.size() == 2) {
            table.SetItem(k, 0, parts[0]);
            table.SetItem(k, 1, parts[1]);
        }
    }
    SplitString(parts, lines.last(), QStringLiteral("="));
    if (parts.size() == 2) {
        table.SetItem(int(lines.size()) - 1, 0, parts[0]);
        table.SetItem(int(lines.size()) - 1, 1, parts[1]);
    }
    WriteTextTable(page, table, 1);
}

void WritePipes(CHtmlFile& page, const CProject& project, const CUnitSystem& system)
{
    page.WriteTitle(Tr("Pipe"), 2, QStringLiteral("left"));
    CTable table(int(system.m_EquipmentAr.size()), 4);
    table.SetItem(0, 0, Tr("No"));
    table.SetItem(0, 1, Tr("Length"));
    table.SetItem(0, 2, Tr("Gas Pipe"));
    table.SetItem(0, 3, Tr("Liquid Pipe"));
    int row = 1;
    for (const auto& node : system.m_EquipmentAr) {
        if (!node || node->m_nStyle == kOutdoorUnit)
            continue;
        const PIPE& pipe = node->m_Pipe;
        const QString gas = pipe.m_szGasPipe1.isEmpty()
                                ? ReportPipeSize(pipe.m_szGasPipe)
                                : ReportPipeSize(pipe.m_szGasPipe1) + QLatin1Char('/') +
                                      ReportPipeSize(pipe.m_szGasPipe);
        table.SetItem(row, 0, FormatNumber("(%d)", pipe.m_nPipeNo));
        table.SetItem(row, 1, ReportLength(pipe.m_dbLength, project.m_nUnit));
        table.SetItem(row, 2, gas);
        table.SetItem(row++, 3, ReportPipeSize(pipe.m_szLiquitPipe));
    }
    WriteTextTable(page, table, 1);
}

// Branch joints, MS boxes or four-way distributors: number, the capacity below, model.
void WriteParts(CHtmlFile& page, const CUnitSystem& system, int style, const char* title, int count)
{
    page.WriteTitle(Tr(title), 2, QStringLiteral("left"));
    CTable table(count + 1, 3);
    table.SetItem(0, 0, Tr("No"));
    table.SetItem(0, 1, Tr("Load") + GetPowerUnitSuffix());
    table.SetItem(0, 2, Tr("Model"));
    int row = 1;
    for (const auto& node : system.m_EquipmentAr) {
        const auto* part = dynamic_cast<const CBranchMap*>(node.get());
        if (!part || part->m_nStyle != style)
            continue;
        table.SetItem(row, 0, FormatNumber("(%d)", part->m_nNo));
        table.SetItem(row, 1, CapacityToDisplay(FormatNumber("%g", part->GetConnectedCapacity())));
        table.SetItem(row++, 2, part->m_szModel);
    }
    WriteTextTable(page, table, 1);
}

QString KeyFileName(const CUnitSystem& system)
{
    QString name = system.m_szKeyName;
    return name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), '_');
}

// A drawing of the result\image folder, shown from the page's own folder; named as missing
// when it is not on disk.
void WriteDrawing(CHtmlFile& page, const QString& fileName, bool current)
{
    const QString path =
        ResolveAppPath(QStringLiteral("result\\image\\") + fileName, PathUse::Read);
    if (current && FileExists(path))
        WritePicture(page, QStringLiteral("image/") + fileName, 50);
    else
        page.WriteText(TranslateWithText("The drawing %s is missing.", fileName), 2,
                       QStringLiteral("left"));
}

void WriteModulePictures(CHtmlFile& page, const COutUnit& out)
{
    if (out.GetModuleCount() <= 1)
        return;
    for (const QString& picture : {out.GetOutdoorPicturePath(), out.GetGasPicturePath()})
        if (!picture.isEmpty() && FileExists(picture))
            WritePicture(page, picture, 50);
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
    WriteMaterial(page, project, system);
    progress.StepIt();

    page.WriteTitle(SectionTitle(chapter, 2, "Specifications"), 2, left);
    if (!WriteSpecifications(page, project, system)) {
        page.WriteText(Tr("The system has no piping drawing."), 2, left);
        for (int step = 0; step < 4; ++step)
            progress.StepIt();
        return;
    }
    progress.StepIt();

    page.WriteTitle(SectionTitle(chapter, 3, "Pipe And Refrigerant Distributors"), 2, left);
    WriteCalculationResults(page, system);
    WritePipes(page, project, system);
    WriteParts(page, system, kBranchJoint, "Distributor", system.GetBranchJointCount());
    if (system.HasMsBox())
        WriteParts(page, system, kMsBox, "MSBox", system.GetMsBoxCount());
    if (system.HasFourWayDistributor())
        WriteParts(page, system, kDistributor, "Four divergence box", system.GetDistributorCount());
    progress.StepIt();

    const QString key = KeyFileName(system);
    page.WriteTitle(SectionTitle(chapter, 4, "Drawing"), 2, left);
    WriteDrawing(page, key + QStringLiteral(".bmp"), true);
    WriteModulePictures(page, system.m_OutUnit);
    progress.StepIt();

    page.WriteTitle(SectionTitle(chapter, 5, "Optional controller"), 2, left);
    const bool wiringCurrent =
        IsWiringImageFresh(WiringImagePath(system.m_szKeyName, QStringLiteral(".emf")),
                           WiringSignature(system, project));
    WriteDrawing(page, key + QStringLiteral("_Electric.bmp"), wiringCurrent);
    progress.StepIt();
}
