#pragma once

#include <QString>
#include <functional>

class CAdoConnection;
class CAdoRecordSet;

// The services read the product database through the main window's connection (m_ProductDb).
// The window installs it at start-up; tests install a fixture. Not owned.
void SetProductDb(CAdoConnection* connection);
CAdoConnection* ProductDb();

// How a closed product database is opened again (the main window's opening operation);
// true when it is open afterwards.
using ProductDbReopener = std::function<bool()>;
void SetProductDbReopener(ProductDbReopener reopener);

// True when the product database is open, after one try to reopen it.
bool EnsureProductDbOpen();
// EnsureProductDbOpen, the user told why when it is not (ProductDbFailureText).
bool ProductDbOpenOrTold();
// Why it is not open, as the user is told it: in use by another program, naming the file, or
// "Database error"; translated.
QString ProductDbFailureText();

// The text of a column of the current record; `target` keeps its text when the column is
// missing, so a chain of columns can try the next one.
bool ReadColumn(CAdoRecordSet& records, const QString& column, QString& target);
// The text of a column, empty when the column is missing.
QString ColumnText(CAdoRecordSet& records, const QString& column);
