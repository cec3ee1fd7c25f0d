#pragma once

#include "platform/office/SheetModel.h"

#include <QString>

class CPriceTable;
class CProject;
struct CControllerCatalogue;

// The Excel quotation: per system its name, units, pipes, branch joints, MS boxes and
// four-way distributors with an amount formula each, then the controllers the project needs and the
// grand total, on the first sheet of the template from row 3 on.
class CPrintExcel
{
public:
    // The sheet of the project; every system's material list is rebuilt. The catalogue holds
    // the project's controller counts.
    static SheetModel BuildQuotation(CProject& project, const CControllerCatalogue& catalogue);

    // The unit price and ratio written for a line, as texts; both empty when it has no price.
    // The model's own record wins; a combination without one is priced from its modules, each
    // at its own ratio.
    static std::pair<QString, QString> LinePrice(const CPriceTable& prices, const QString& series,
                                                 const QString& product, const QString& model,
                                                 const QString& modules);

    // Writes the quotation from the template of the current language, with the prices the
    // price database holds now when the project prints prices, to a new file below result/ and
    // opens it. Returns the file's path, or empty when nothing was written (the user has been
    // told why: a price list that cannot be read is one such reason).
    static QString ExportQuotation(CProject& project, const CControllerCatalogue& catalogue);
};
