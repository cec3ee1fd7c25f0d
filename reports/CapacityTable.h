#pragma once

#include "platform/office/WordDocument.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class IProgress;

// The cooling and heating tables of outdoor models as the product database holds them, for the
// capacity-table viewer and its printout.

// The table entries of the models, in their order: "<model>_C" and "<model>_H" each, an entry
// listed once.
QStringList CapacityTableEntries(const QStringList& models);

struct CapacityTable
{
    bool found = false;   // the table exists and could be read
    bool damaged = false; // the database failed while its records were read
    QStringList fields;   // the named columns, the key column left out
    QList<QStringList> records;
};

// Reads the table an entry names (the performance-table name of the entry's text).
CapacityTable ReadCapacityTable(const QString& entry);

// The heading of a column in the program's language: what the field holds and its unit. A
// field of another name shows as stored.
QString CapacityHeading(const QString& field);

// How a printed table too wide for the page is cut into consecutive tables: the columns before
// the figures' repeated in each, the figures of one indoor temperature kept together.
WordTable::ColumnGroups CapacityColumnGroups(const QStringList& fields);

// The runs of equal texts in the first column, from record index to record index; runs of one
// record are left out.
std::vector<std::pair<int, int>> EqualRuns(const CapacityTable& table);

// The printout of every entry: its name as a heading and its table below, headed by the
// columns' headings as the dialog shows them. A table that is missing gives the heading alone; one
// that fails while read ends where it failed, and the user is told. One progress window per table.
void BuildCapacityDocument(WordDocument& document, const QStringList& entries);

// Writes the printout into a new file below result\ from the capacity-table template and
// returns its path; the empty text after telling the user why not (template missing or
// unusable, file not written), with no file left behind.
QString ExportCapacityTables(const QStringList& entries);
