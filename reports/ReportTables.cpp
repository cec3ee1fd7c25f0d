/*
 * Turns the data of the project and its systems into plain text tables, with labels passed through
 * translation and quantities through the unit conversions. Each function sizes its table from a
 * count taken beforehand and then fills it by a running row index, so the count and the filling
 * loop have to agree. The two material tables rebuild their quantities first and share one header
 * and one row filler, while the pipe and parts tables walk the system's equipment nodes and pick
 * them by kind. Nothing is kept between calls, and the caller owns the table it gets.
 */
#include "reports/ReportTables.h"

#include "core/base/Numbers.h"
#include "core/base/Table.h"
#include "core/base/Texts.h"
#include "core/base/Translate.h"
#include "core/services/Units.h"
#include "diagrams/Controllers.h"
#include "diagrams/piping/Material.h"
#include "project/Project.h"
#include "reports/ReportParts.h"

namespace {

QString Tr(const char* key)
{
    return Translate(QString::fromLatin1(key));
}

} // namespace

// Only the label goes through translation; the value is placed as given, so text the user typed is
// not looked up.
std::unique_ptr<CTable> LabelledTexts(std::initializer_list<std::pair<const char*, QString>> rows)
{
    auto table = std::make_unique<CTable>(int(rows.size()), 2);
    int row = 0;
    for (const auto& [label, value] : rows) {
        table->SetItem(row, 0, Tr(label));
        // The index advances only here, once both cells of the row have been placed.
        table->SetItem(row++, 1, value);
    }
    return table;
}

std::unique_ptr<CTable> ProjectDataTable(const CProject& project)
{
    return LabelledTexts({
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
    });
}

std::unique_ptr<CTable> ProjectMaterialTable(const CProject& project,
                                             const CControllerCatalogue& catalogue)
{
    CMaterial total;
    // BuildTotal fills `total` and returns its line count, which sizes the table: 12 lines and 3
    // controllers make 12 + 3 + 1 header = 16 rows.
    const int lines = CMaterial::BuildTotal(project, total);
    const QList<const CControlStyle*> controllers = NeededControllers(catalogue);
    auto table = std::make_unique<CTable>(lines + int(controllers.size()) + 1, 3);
    SetMaterialHeader(*table);
    // The returned index is the first row below the materials, where the controllers go on.
    int row = FillMaterialRows(*table, total, project.m_nUnit);
    for (const CControlStyle* style : controllers) {
        table->SetItem(row, 0, style->m_szModel);
        table->SetItem(row, 1, QString::number(style->m_nNum));
        table->SetItem(row++, 2, Translate(style->m_szControlName));
    }
    return table;
}

std::unique_ptr<CTable> SystemMaterialTable(const CProject& project, CUnitSystem& system)
{
    CMaterial material(&system);
    // BuildFromSystem runs while the size is worked out, so the material is filled before its rows
    // are copied below.
    auto table = std::make_unique<CTable>(material.BuildFromSystem() + 1, 3);
    SetMaterialHeader(*table);
    FillMaterialRows(*table, material, project.m_nUnit);
    return table;
}

std::unique_ptr<CTable> CalculationResultsTable(const CUnitSystem& system)
{
    const QStringList& lines = system.m_ResultLines;
    auto table = std::make_unique<CTable>(int(lines.size()), 2);
    // The code after the loop calls last(), which needs at least one line.
    if (lines.isEmpty())
        return table;
    QStringList parts;
    for (int k = 0; k < lines.size(); ++k) {
        SplitString(parts, lines[k], QStringLiteral(":"));
        if (parts.size() == 2) {
            table->SetItem(k, 0, parts[0]);
            table->SetItem(k, 1, parts[1]);
        }
    }
    // The last line is cut a second time, at "=": a note such as "a = b" has no ":" and left its
    // row empty in the loop. If both cuts give two parts, this one overwrites the cells.
    SplitString(parts, lines.last(), QStringLiteral("="));
    if (parts.size() == 2) {
        table->SetItem(int(lines.size()) - 1, 0, parts[0]);
        table->SetItem(int(lines.size()) - 1, 1, parts[1]);
    }
    return table;
}

std::unique_ptr<CTable> PipeTable(const CProject& project, const CUnitSystem& system,
                                  const QString& gasJoin)
{
    // One row per node is enough for the header too, because the outdoor unit gets no pipe row: 8
    // nodes with one outdoor unit make a header and 7 pipes.
    auto table = std::make_unique<CTable>(int(system.m_EquipmentAr.size()), 4);
    table->SetItem(0, 0, Tr("No"));
    table->SetItem(0, 1, Tr("Length"));
    table->SetItem(0, 2, Tr("Gas Pipe"));
    table->SetItem(0, 3, Tr("Liquid Pipe"));
    int row = 1;
    for (const auto& node : system.m_EquipmentAr) {
        if (!node || node->m_nStyle == kOutdoorUnit)
            continue;
        const PIPE& pipe = node->m_Pipe;
        // A filled m_szGasPipe1 marks a pipe with two gas sizes; it stands first, then `gasJoin`,
        // then m_szGasPipe.
        const QString gas =
            pipe.m_szGasPipe1.isEmpty()
                ? ReportPipeSize(pipe.m_szGasPipe)
                : ReportPipeSize(pipe.m_szGasPipe1) + gasJoin + ReportPipeSize(pipe.m_szGasPipe);
        table->SetItem(row, 0, FormatNumber("(%d)", pipe.m_nPipeNo));
        table->SetItem(row, 1, ReportLength(pipe.m_dbLength, project.m_nUnit));
        table->SetItem(row, 2, gas);
        table->SetItem(row++, 3, ReportPipeSize(pipe.m_szLiquitPipe));
    }
    return table;
}

// `count` must cover the nodes of kind `style`: it alone sizes the table, and the loop writes a
// row for each match without checking against it.
std::unique_ptr<CTable> PartsTable(const CUnitSystem& system, int style, int count)
{
    auto table = std::make_unique<CTable>(count + 1, 3);
    table->SetItem(0, 0, Tr("No"));
    table->SetItem(0, 1, Tr("Load") + GetPowerUnitSuffix());
    table->SetItem(0, 2, Tr("Model"));
    int row = 1;
    for (const auto& node : system.m_EquipmentAr) {
        // The cast gives null for an empty node as well as for another node class, so one test
        // drops both.
        const auto* part = dynamic_cast<const CBranchMap*>(node.get());
        if (!part || part->m_nStyle != style)
            continue;
        table->SetItem(row, 0, FormatNumber("(%d)", part->m_nNo));
        table->SetItem(row, 1, CapacityToDisplay(FormatNumber("%g", part->GetConnectedCapacity())));
        table->SetItem(row++, 2, part->m_szModel);
    }
    return table;
}

QString SystemFileStem(const CUnitSystem& system)
{
    // A copy, because replace() changes the text in place; a key "A/B\1" gives "A_B_1" and the
    // system keeps its own.
    QString name = system.m_szKeyName;
    return name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), '_');
}
