#include "reports/ResultReport.h"

#include "core/base/AppPaths.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/Progress.h"
#include "core/base/Table.h"
#include "core/base/Translate.h"
#include "diagrams/Controllers.h"
#include "diagrams/piping/Material.h"
#include "project/Project.h"
#include "reports/HtmlFile.h"
#include "reports/ReportParts.h"
#include "reports/SystemChapter.h"

namespace {

QString Tr(const char* key)
{
    return Translate(QString::fromLatin1(key));
}

void WriteProjectData(CHtmlFile& page, const CProject& project)
{
    page.WriteTitle(QStringLiteral("1.") + Tr("Project Parameter"), 4, QStringLiteral("left"));
    const std::pair<const char*, QString> rows[] = {
        {"Project Name:", project.m_szProjectName},
        {"Nation:", project.m_szNation},
        {"Location:", project.m_szLocation},
        {"Address:", project.m_szProjectSite},
        {"Name:", project.m_szSurName},
        {"Job Title:", project.m_szJobTitle},
        {"Outdoor barometric pressure in summer(Pa):", project.m_szPress},
        {"Outdoor mean air velocity in summer(m/s):", project.m_szVelocity},
        {"Summer OutDoor Dry-bulb:", project.m_szSummeryDry},
        {"Summer OutDoor Wet-bulb:", project.m_szSummeryWet},
        {"Winter OutDoor Dry-bulb:", project.m_szWinterDry},
        {"Winter OutDoor Wet-bulb:", project.m_szWinterWet},
    };
    CTable table(int(std::size(rows)), 2);
    int row = 0;
    for (const auto& [label, value] : rows) {
        table.SetItem(row, 0, Tr(label));
        table.SetItem(row++, 1, value);
    }
    WriteTextTable(page, table, 0);
}

void WriteProjectMaterial(CHtmlFile& page, const CProject& project,
                          const CControllerCatalogue& catalogue)
{
    page.WriteTitle(QStringLiteral("2.") + Tr("Material List"), 4, QStringLiteral("left"));
    CMaterial total;
    const int lines = CMaterial::BuildTotal(project, total);
    CTable table(lines + CountSelectedControllers(catalogue) + 1, 3);
    SetMaterialHeader(table);
    int row = FillMaterialRows(table, total, project.m_nUnit);
    for (const auto* list :
         {&catalogue.m_ControllerAr, &catalogue.m_CentrAr, &catalogue.m_NetWorkAr}) {
        for (const CControlStyle& style : *list) {
            if (!style.m_bSelect)
                continue;
            table.SetItem(row, 0, style.m_szModel);
            table.SetItem(row, 1, QString::number(style.m_nNum));
            table.SetItem(row++, 2, Translate(style.m_szControlName));
        }
    }
    WriteTextTable(page, table, 1);
}

void WriteControllerPictures(CHtmlFile& page, const CControllerCatalogue& catalogue)
{
    QStringList pictures;
    CollectControllerPictures(pictures, catalogue);
    for (const QString& picture : pictures)
        if (FileExists(picture))
            WritePicture(page, picture, 50);
}

} // namespace

QString ResultReportPath()
{
    return ResolveAppPath(QStringLiteral("RESULT\\result.htm"), PathUse::Write);
}

QString WriteResultReport(CProject& project, CControllerCatalogue& catalogue)
{
    const auto& systems = project.UnitSystems();
    const std::unique_ptr<IProgress> progress =
        OpenProgress(Tr("Printing"), 5 * int(systems.size()) + 2);
    progress->SetText(Tr("Printing"));

    const QString path = ResultReportPath();
    CHtmlFile page;
    page.Open(path, QString());
    page.WriteTitle(Tr("Calculate And Selection Result"), 6, QStringLiteral("center"));
    WriteProjectData(page, project);
    progress->StepIt();

    project.CountControllers(catalogue);
    WriteProjectMaterial(page, project, catalogue);
    progress->StepIt();

    for (size_t i = 0; i < systems.size(); ++i)
        if (systems[i])
            WriteSystemChapter(page, project, *systems[i], int(i) + 3, *progress);
    WriteControllerPictures(page, catalogue);
    if (!page.Close()) {
        ShowMessage(Tr("File save failed") + QLatin1Char('\n') + path);
        return {};
    }
    return path;
}
