#pragma once

#include <QString>

class CProject;

// After the browser changed a product table: the product index is read again, and every unit
// of the project chosen from that table (indoor units of the rows and candidate lists, the
// systems' outdoor units) reads its model's data from the table again. A unit whose model is
// no longer in the table keeps what it had.
void RefreshProductData(const QString& table, CProject* project);
