#pragma once

#include "core/base/tests/PrintQString.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class CAdoConnection;

// One database of the built program folder, read through the database layer, so every value
// is the text the programs see (REAL as "%g", TEXT as stored). Tables are read once.
class BuiltCatalogue
{
public:
    using Row = QHash<QString, QString>;

    static BuiltCatalogue& Product();
    static BuiltCatalogue& Price();

    explicit BuiltCatalogue(const QString& fileName);
    ~BuiltCatalogue();

    bool isOpen() const;
    QStringList tables() const;
    bool hasTable(const QString& name) const; // without regard to case, as SQLite names match
    QStringList columns(const QString& table);
    // A copy (shared, cheap): reading another table may move the cached lists.
    QList<Row> rows(const QString& table);
    // The rows whose `column` holds `value`.
    QList<Row> rowsWhere(const QString& table, const QString& column, const QString& value);
    // The rows of any query, as the programs run it.
    QList<Row> select(const QString& sql);

private:
    void read(const QString& table);

    std::unique_ptr<CAdoConnection> m_db;
    QStringList m_tables;
    QHash<QString, QStringList> m_columns;
    QHash<QString, QList<Row>> m_rows;
};

// Facts of the catalogue derived from the product index.
namespace catalogue {

using Row = BuiltCatalogue::Row;

const QString kModel = QStringLiteral("Model+Model+Model");

// The index rows that are not hidden.
QList<Row> VisibleIndex();
// The base table of a product table: the text before "COMBINATION" standing after position 0.
QString BaseTable(const QString& table);
bool IsCombinationTable(const QString& table);
// The tables of a product: its base table, then its module table when it is a combination.
QStringList ProductTables(const Row& index);
// Every model of a product (its base table's rows; a combination product's module rows too).
QStringList ProductModels(const Row& index);
// The combinations of a combination product's index table: its base table's rows with a module
// list; they stand in the index table too, after the modules. Empty for other tables.
QStringList CombinationModels(const QString& table);
// Models that carry capacity tables: rows of single outdoor tables and the modules of module
// tables, each with its product's ISWSERIES, _Refrigerant and _ProductName.
QList<Row> OutdoorModelsWithTables();
// The capacity index (HP class) of a capacity in kW: the first kW/Horse pair of the unit
// table nearer than 0.1 kW; -1 when none is.
double CapacityIndex(double kw);
// "/-.()" become "_", blanks go: the stem of a model's capacity tables.
QString PerformanceStem(QString model);
// The number after the diameter sign of a size text, "Φ9.52*0.8" -> 9.52.
double Diameter(const QString& size);

} // namespace catalogue
