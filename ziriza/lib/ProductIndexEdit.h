#pragma once

#include "ziriza/lib/TableRecords.h"

#include <QString>
#include <functional>
#include <optional>

class CAdoConnection;
class QObject;

// How a row of the product index is marked: outdoor VRF products stand out, a combination
// product in blue, any other in red.
enum class IndexRowMark
{
    None,
    CombinationOutdoor,
    SingleOutdoor,
};
IndexRowMark MarkOfIndexRow(const QString& tableName, const QString& inOrOut, const QString& style);
// Whether the picture an index row names is missing from the program's picture folder; an
// empty name counts as missing.
bool IsPictureMissing(const QString& pictureName);

// Fields of the product index by position.
enum IndexField
{
    kIndexTableName = 1,
    kIndexInOrOut = 5,
    kIndexStyle = 6,
    kIndexPicture = 7,
};

// The product index and the product tables kept in step: a product added copies the tables
// of a template product, a product deleted takes its tables with it. Messages and questions
// go through the interaction seam.
class CProductIndexEdit
{
public:
    // The records are the editor's, which shows them; not owned.
    CProductIndexEdit(CAdoConnection& connection, CTableRecords& records);

    // Reads the index anew: 1 with records, 0 without, -1 when it cannot be read.
    long Load();

    // The new product's name as typed, or none when the user cancelled.
    using AskName = std::function<std::optional<QString>()>;

    // A product whose tables are copies of the product of a record (the template), under a
    // name the user types; a combination product gets its module table copied too. The tables
    // come first and the index record last, all in one transaction. True when added.
    bool NewProduct(int templateRecord, const AskName& askName, QObject* owner);

    // After the user agrees: the index record, its product and module tables and the
    // performance tables of their models, all in one transaction. Tables that another record
    // of the index still names, and performance tables of models that another product still
    // lists, stay. True when deleted.
    bool DeleteProduct(int record, QObject* owner);

    // The tables deleting the product of a record removes, in the order they are dropped.
    QStringList TablesDroppedWith(int record);

private:
    QStringList tablesOfRecord(int record);

    CAdoConnection& m_connection;
    CTableRecords& m_records;
};
