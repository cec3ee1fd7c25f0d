#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <utility>

class CProject;
class CTable;
class CUnitSystem;
struct CControllerCatalogue;

// The tables of the results page and of the Word report, which show the same. Header rows are
// row 0.

// A label, translated, and its text per row.
std::unique_ptr<CTable> LabelledTexts(std::initializer_list<std::pair<const char*, QString>> rows);

// The project's data: a label and its text per row, as the project holds them.
std::unique_ptr<CTable> ProjectDataTable(const CProject& project);

// The project's bill of quantities from every system's material list, rebuilt, and the
// catalogue's chosen controllers the project needs (counted above 0) with their counts.
std::unique_ptr<CTable> ProjectMaterialTable(const CProject& project,
                                             const CControllerCatalogue& catalogue);

// The system's bill of quantities, its material list rebuilt first; lines of no quantity or
// no length are left out.
std::unique_ptr<CTable> SystemMaterialTable(const CProject& project, CUnitSystem& system);

// The lines the piping calculation left, "label:value" each, cut into two cells; the last may
// be a note "label = value". A line that does not cut into two leaves its row empty. No rows
// when the calculation left no lines.
std::unique_ptr<CTable> CalculationResultsTable(const CUnitSystem& system);

// One row per pipe of the tree: its number, length and sizes. Two gas sizes of a three-pipe
// pipe are joined by `gasJoin`.
std::unique_ptr<CTable> PipeTable(const CProject& project, const CUnitSystem& system,
                                  const QString& gasJoin);

// Branch joints, MS boxes or four-way distributors (node kind `style`, `count` of them): number,
// the capacity below, model.
std::unique_ptr<CTable> PartsTable(const CUnitSystem& system, int style, int count);

// How the units' specification table heads its columns: the page's one-line headers, or the
// document's, whose units stand on their own lines.
enum class SpecHeader
{
    Page,
    Document
};

struct SpecificationTable
{
    std::unique_ptr<CTable> table; // the header alone when the system has no piping tree
    bool sensible = false;         // with the sensible cooling columns
    // The columns that name the unit's room as the user typed it: its number and name (or the
    // unit's own name), whatever letters and digits they hold.
    static inline const QList<int> kNameColumns = {0, 1};
};

// The specifications of the system's units against the loads they serve (SystemUnitTable.cpp):
// a row per indoor unit of the tree and the outdoor unit's row last. Units' specifications are
// read again from the product database.
SpecificationTable SpecificationsTable(const CProject& project, CUnitSystem& system,
                                       SpecHeader header);

// The lines below that table: the water temperatures and the legend of its columns.
QStringList SpecificationNotes(const CUnitSystem& system, bool sensible);

// The name the system's drawings take in the results' image folder: its key name, "/" and "\"
// made "_".
QString SystemFileStem(const CUnitSystem& system);
