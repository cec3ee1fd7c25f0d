/*
 * Builds the table that sets the units' available capacities against the required ones, and writes
 * it to the page with its notes. The indoor nodes are collected once; that list decides whether
 * the sensible columns appear and how many rows there are. Each node then becomes a SpecRow, which
 * SpecTable lays out in column order, and the outdoor unit follows last. What counts as required
 * depends on the project's m_nSelection: at 0 the loads of the system's rows, otherwise the units'
 * own capacities. Making a row reloads the unit's specifications, so units change even where the
 * node is const.
 */
#include "core/base/EnglishUnits.h"
#include "core/base/Numbers.h"
#include "core/base/Table.h"
#include "core/base/Translate.h"
#include "core/services/Units.h"
#include "load/Room.h"
#include "project/Project.h"
#include "reports/HtmlFile.h"
#include "reports/ReportParts.h"
#include "reports/ReportTables.h"
#include "reports/SystemChapter.h"

#include <algorithm>

namespace {

QString Tr(const char* key)
{
    return Translate(QString::fromLatin1(key));
}

QString SpecText(const QString& text)
{
    return text.isEmpty() ? Tr("N/A") : text;
}

// A load the room requires, or "N/A" where it has none.
QString Required(const QString& load)
{
    return load.isEmpty() ? Tr("N/A") : CapacityToDisplay(load);
}

// The comparison is by value, so "0.00" counts as zero just as "0" does.
bool NonZero(const QString& number)
{
    return LeadingNumber(number) != 0.0;
}

// Rounds to two decimals before the conversion, 7.126 to "7.13", and hands over text because
// CapacityToDisplay takes text.
QString Sum(double kw)
{
    return CapacityToDisplay(FormatNumber("%.2f", kw));
}

// The indoor-unit nodes that show a unit, in node order.
std::vector<const CInUnitMap*> IndoorNodes(const CUnitSystem& system)
{
    // A node of the indoor kind may hold no unit yet. Leaving it out here lets the functions that
    // take this list use m_pUnit without a test.
    std::vector<const CInUnitMap*> nodes;
    for (const auto& node : system.m_EquipmentAr)
        if (node && node->m_nStyle == kIndoorUnit)
            if (const auto* indoor = dynamic_cast<const CInUnitMap*>(node.get()))
                if (indoor->m_pUnit)
                    nodes.push_back(indoor);
    return nodes;
}

// One non-zero sensible load, required or available, is enough to show both columns for the whole
// table. A unit without a system row is judged by its available load alone.
bool ShowsSensibleColumns(const CUnitSystem& system, const std::vector<const CInUnitMap*>& nodes)
{
    for (const CInUnitMap* node : nodes) {
        const CRowData* row = system.FindRowByUnit(node->m_pUnit);
        if ((row && NonZero(row->m_szSCoolLoad)) || NonZero(node->m_pUnit->m_szAvailableSCoolLoad))
            return true;
    }
    return false;
}

// The columns of one table row; capacities as the power unit shows them.
struct SpecRow
{
    QString room, description, model;
    // The letters follow the legend: r required or a available, t total or s sensible, c cooling
    // or h heating. A text left empty gives a blank cell.
    QString rtc, rsc, atc, asc, rth, ath;
    // Borrowed from the system, not owned. SpecTable::Add dereferences it untested, so it must be
    // set in each row.
    const CUnit* unit = nullptr;
    // Held apart from the unit because the two kinds keep it in different fields: m_szPower
    // indoors, m_szPowerSupply for the outdoor unit.
    QString power;
};

// Fills a table from the top down: the constructor writes the header, each Add the next row, and
// Take ends the work.
class SpecTable
{
public:
    // `rows` includes the header. The columns are 3 names, 4 capacities and 7 specifications, 14
    // in all; the sensible pair makes 16.
    SpecTable(const CProject& project, int rows, bool sensible, SpecHeader header)
        : m_Project(project), m_bSensible(sensible),
          m_pTable(std::make_unique<CTable>(rows, sensible ? 16 : 14))
    {
        Put(0, header == SpecHeader::Page ? PageHeader() : DocumentHeader());
    }

    // The cells must keep the order of the headers, with the sensible ones put in under the same
    // condition as in Capacities, or values would slide under the wrong heading.
    void Add(const SpecRow& r)
    {
        const CUnit& u = *r.unit;
        QStringList cells = {r.room, r.description, r.model, r.rtc};
        if (m_bSensible)
            cells << r.rsc;
        cells << r.atc;
        if (m_bSensible)
            cells << r.asc;
        const QString dimension =
            m_Project.m_nUnit == 1 ? ConvertDimensionsToInch(u.m_szDimension) : u.m_szDimension;
        cells << r.rth << r.ath << SpecText(u.m_szAirFlow) << SpecText(u.m_szSound)
              << SpecText(dimension) << SpecText(u.m_szWeight) << SpecText(u.m_szStaticPressure)
              << SpecText(r.power) << SpecText(u.m_szCurrent);
        // The index advances before the write, so the first row lands at 1, below the header.
        Put(++m_nRow, cells);
    }

    // Leaves m_pTable null, so no Add may follow.
    std::unique_ptr<CTable> Take() { return std::move(m_pTable); }

private:
    // Capacities with the power unit; the sensible pair only when shown.
    QStringList Capacities(const QString& suffix) const
    {
        QStringList cells = {Tr("RTC") + suffix};
        if (m_bSensible)
            cells << Tr("RSC") + suffix;
        cells << Tr("ATC") + suffix;
        if (m_bSensible)
            cells << Tr("ASC") + suffix;
        return cells << Tr("RTH") + suffix << Tr("ATH") + suffix;
    }

    QStringList PageHeader() const
    {
        return QStringList{Tr("Room"), Tr("Description"), Tr("Model")}
               << Capacities(GetPowerUnitSuffix()) << Tr("Air Flow m^3/h") << Tr("Sound dBA")
               << Tr("Dimension") + QLatin1Char(' ') + GetLengthUnitLabel(m_Project.m_nUnit)
               << Tr("Weight kg") << Tr("Static Pressure Pa") << Tr("Power Supply")
               << Tr("Rated Load Amperes");
    }

    // Each unit on a line of its own below its word.
    QStringList DocumentHeader() const
    {
        const QString line = QStringLiteral("\n");
        QString suffix = GetPowerUnitSuffix();
        // A suffix such as " kW" becomes a line break and "kW", which puts the unit below the
        // word.
        suffix.replace(QLatin1Char(' '), line);
        // The trailing blanks after "Model" belong to the translation key; trimming them would
        // look up a different text.
        return QStringList{Tr("Room"), Tr("Description"), Tr("Model            ")}
               << Capacities(suffix) << Tr("Air Flow") + line + Tr("m^3/h")
               << Tr("Sound") + line + Tr("dBA")
               << Tr("Dimension") + QStringLiteral("  \n") + GetLengthUnitLabel(m_Project.m_nUnit)
               << Tr("Weight") + line + Tr("kg") << Tr("Static Pressure") + line + Tr("Pa")
               << Tr("Power Supply") << Tr("Rated Load Amperes");
    }

    void Put(int row, const QStringList& cells)
    {
        for (int c = 0; c < cells.size(); ++c)
            m_pTable->SetItem(row, c, cells[c]);
    }

    // A reference, so the project must outlive this object.
    const CProject& m_Project;
    bool m_bSensible;
    std::unique_ptr<CTable> m_pTable;
    // The last row written; 0 is the header.
    int m_nRow = 0;
};

SpecRow IndoorRow(const CProject& project, const CUnitSystem& system, const CInUnitMap& node)
{
    SpecRow r;
    CUnit& u = *node.m_pUnit;
    const CRoom* room = u.m_pRoom;
    // Where m_nSelection is 1, or the unit has no room, the node's own name stands in, or "IU-3"
    // for an unnamed node number 3.
    if (room && project.m_nSelection != 1) {
        // A room with several rows gets the unit's index added, "101-2", to tell its units apart.
        // Both texts go into one arg() call, so a "%2" typed in a room number is not taken for a
        // placeholder.
        r.room = project.CountRoomRows(room) > 1
                     ? QStringLiteral("%1-%2").arg(room->m_szRoomNo,
                                                   QString::number(room->GetUnitIndex(&u)))
                     : room->m_szRoomNo;
        r.description = room->m_szRoomName;
    } else {
        r.room =
            node.m_szRoomName.isEmpty() ? FormatNumber("IU-%d", node.m_nNo) : node.m_szRoomName;
    }
    // Covers a room without a name as well as the branch above that sets no description.
    if (r.description.isEmpty())
        r.description = Tr("Indoor Unit");
    // The reload comes before the model, the power and the capacities are copied, so the row shows
    // the fresh values.
    u.LoadSpecifications();
    r.model = u.m_szModel;
    r.unit = &u;
    r.power = u.m_szPower;
    const CRowData* row = system.FindRowByUnit(&u);
    // This return also protects the last branch below, which uses `row` without a test.
    if (project.m_nSelection == 0 && !row)
        return r; // nothing to compare with: the capacities stay empty
    r.atc = CapacityToDisplay(u.m_szAvailableCoolLoad);
    r.asc = CapacityToDisplay(u.m_szAvailableSCoolLoad);
    r.ath = CapacityToDisplay(u.m_szAvailableHeatLoad);
    // Without room loads to go by, the unit's own m_szCapacity values stand as the required ones.
    if (project.m_nSelection != 0) {
        r.rtc = CapacityToDisplay(u.m_szCapacityCoolLoad);
        r.rsc = CapacityToDisplay(u.m_szCapacitySCoolLoad);
        r.rth = CapacityToDisplay(u.m_szCapacityHeatLoad);
    } else {
        // What the room requires, never what its unit offers, which would hide a shortfall.
        // A room whose loads were typed in carries a sensible load of 0: none known.
        r.rtc = Required(row->m_szCoolLoad);
        r.rsc = Required(LeadingNumber(row->m_szSCoolLoad) > 0 ? row->m_szSCoolLoad : QString());
        r.rth = Required(row->m_szHeatLoad);
    }
    return r;
}

SpecRow OutdoorRow(const CProject& project, CUnitSystem& system)
{
    COutUnit& out = system.m_OutUnit;
    // All three calls come before any field of `out` is copied, so the row shows what they leave
    // in it.
    out.LoadSpecifications();
    out.SumModuleSpecifications();
    out.LoadPowerData();
    SpecRow r;
    r.room = Tr("Outdoor");
    r.description = Tr("Outdoor Unit");
    r.model = out.m_szModel;
    r.unit = &out;
    r.power = out.m_szPowerSupply;
    r.atc = CapacityToDisplay(out.m_szAvailableCoolLoad);
    r.asc = CapacityToDisplay(out.m_szAvailableSCoolLoad);
    r.ath = CapacityToDisplay(out.m_szAvailableHeatLoad);
    if (project.m_nSelection == 0) {
        r.rtc = Sum(system.GetRowsCoolLoad());
        // A sum over some rows only would understate what the system requires.
        const bool everyRow =
            std::all_of(system.m_SystemRows.begin(), system.m_SystemRows.end(),
                        [](const CRowData* row) { return LeadingNumber(row->m_szSCoolLoad) > 0; });
        // all_of is true for an empty list, hence the second test. Sensible loads of 2.5, 3.1 and
        // 0 give "N/A", not 5.6.
        r.rsc = everyRow && !system.m_SystemRows.empty() ? Sum(system.GetRowsSensibleLoad())
                                                         : Tr("N/A");
        r.rth = Sum(system.GetRowsHeatLoad());
    } else {
        r.rtc = Sum(system.GetNodesCoolCapacity());
        r.rsc = Sum(system.GetNodesSensibleCapacity());
        r.rth = Sum(system.GetNodesHeatCapacity());
    }
    return r;
}

} // namespace

SpecificationTable SpecificationsTable(const CProject& project, CUnitSystem& system,
                                       SpecHeader header)
{
    const std::vector<const CInUnitMap*> nodes = IndoorNodes(system);
    const bool sensible = ShowsSensibleColumns(system, nodes);
    // The two extra rows are the header and the outdoor unit: 5 indoor nodes make 7 rows.
    SpecTable table(project, int(nodes.size()) + 2, sensible, header);
    if (!system.m_EquipmentAr.empty()) {
        for (const CInUnitMap* node : nodes)
            table.Add(IndoorRow(project, system, *node));
        table.Add(OutdoorRow(project, system));
    }
    return {table.Take(), sensible};
}

QStringList SpecificationNotes(const CUnitSystem& system, bool sensible)
{
    QStringList notes = {Tr("(C)Water inlet temperature") +
                             FormatNumber(":%.1f", system.m_dbCoolInletWaterTempature),
                         Tr("(H)Water inlet temperature") +
                             FormatNumber(":%.1f", system.m_dbHeatInletWaterTempature)};
    // The flag marks lines that are always shown; the two sensible ones appear only with their
    // columns, so there are 8 notes in all with them and 6 without.
    for (const auto& [key, always] : {std::pair{"RTC: Required total cooling capacity", true},
                                      std::pair{"RSC: Required sensible cooling capacity", false},
                                      std::pair{"ATC: Available total cooling capacity", true},
                                      std::pair{"ASC: Available sensible cooling capacity", false},
                                      std::pair{"RTH: Required total heating capacity", true},
                                      std::pair{"ATH: Available total heating capacity", true}})
        if (always || sensible)
            notes << Tr(key);
    return notes;
}

// The caller goes by the result: 0 makes WriteSystemChapter put a note here and end the chapter.
int WriteSpecifications(CHtmlFile& page, const CProject& project, CUnitSystem& system)
{
    if (system.m_EquipmentAr.empty())
        return 0;
    const SpecificationTable specs = SpecificationsTable(project, system, SpecHeader::Page);
    WriteTextTable(page, *specs.table, 1, SpecificationTable::kNameColumns);
    const QString left = QStringLiteral("left");
    for (const QString& note : SpecificationNotes(system, specs.sensible))
        page.WriteText(note, 1, left);
    // An empty text closes the section after the last note.
    page.WriteText(QString(), 1, left);
    return 1;
}
