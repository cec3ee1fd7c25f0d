#pragma once

#include <QString>

class CAdoRecordSet;

// The rows of a product-database table whose column holds the value exactly (letter case
// counts), in table order: the rows of one rule or one charge set. 1 with rows, 0 without,
// -1 when the query failed or there is no product database.
long OpenRuleRows(CAdoRecordSet& records, const char* table, const char* column,
                  const QString& value);
