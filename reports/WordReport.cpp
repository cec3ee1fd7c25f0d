#include "reports/WordReport.h"

#include "core/base/Numbers.h"
#include "core/base/Progress.h"
#include "core/base/Table.h"
#include "core/base/Translate.h"
#include "core/services/HeldProductTables.h"
#include "diagrams/Controllers.h"
#include "diagrams/piping/PipingTexts.h"
#include "platform/office/WordDocument.h"
#include "project/Project.h"
#include "reports/OfficeExport.h"
#include "reports/ReportTables.h"
#include "reports/WordWriter.h"

namespace {

const QString kTitle = QStringLiteral("TITLE 2");

QString Tr(const char* key)
{
    return Translate(QString::fromLatin1(key));
}

// Chapter 1: the template's last table takes the project's data; a template whose table has
// labels in its first column gets the values beside them.
void WriteWordProjectTable(WordDocument& document, const CProject& project)
{
    WordTable* table = document.TemplateLastTable();
    const std::unique_ptr<CTable> data = ProjectDataTable(project);
    for (int row = 0; row < data->GetRowCount(); ++row)
        for (int column = 0; column < data->GetColumnCount(); ++column)
            SetWordTableCell(row + 1, column + 1, data->GetItem(row, column), table);
}

void WriteWordMaterialChapter(CWordWriter& writer, CProject& project,
                              CControllerCatalogue& catalogue)
{
    project.CountControllers(catalogue);
    writer.WriteWordText(QStringLiteral("2.") + Tr("Material List") + QLatin1Char('\n'), kTitle);
    writer.AddWordTable(*ProjectMaterialTable(project, catalogue));
}

} // namespace

void BuildWordReport(WordDocument& document, CProject& project, CControllerCatalogue& catalogue,
                     IProgress& progress)
{
    CWordWriter writer(document);
    WriteWordProjectTable(document, project);
    progress.StepIt();
    WriteWordMaterialChapter(writer, project, catalogue);
    progress.StepIt();
    const auto& systems = project.UnitSystems();
    for (size_t i = 0; i < systems.size(); ++i) {
        if (!systems[i])
            continue;
        writer.WriteWordText(FormatNumber("%d.", int(i) + 3) + systems[i]->m_szSystemName +
                                 QLatin1Char('\n'),
                             kTitle);
        WriteWordSystemChapter(writer, project, *systems[i], int(i), catalogue, progress);
        progress.StepIt();
    }
}

QString ExportWordReport(CProject& project, CControllerCatalogue& catalogue)
{
    return WriteWordDocument(QStringLiteral("Calculate And Selection Result"),
                             {kTitle, QStringLiteral("TEXT")}, [&](WordDocument& document) {
                                 // Every unit's specifications are read again, of a few models.
                                 const CHeldProductTables productTables;
                                 const std::unique_ptr<IProgress> progress = OpenProgress(
                                     Tr("Printing"), 5 * int(project.UnitSystems().size()) + 2);
                                 progress->SetText(Tr("Printing"));
                                 BuildWordReport(document, project, catalogue, *progress);
                             });
}
