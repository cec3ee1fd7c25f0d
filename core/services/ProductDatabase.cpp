#include "core/services/ProductDatabase.h"

#include "core/base/Messages.h"
#include "core/base/Translate.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/AdoRecordSet.h"

namespace {

CAdoConnection*& connection()
{
    static CAdoConnection* db = nullptr;
    return db;
}

ProductDbReopener& reopener()
{
    static ProductDbReopener reopen;
    return reopen;
}

} // namespace

void SetProductDb(CAdoConnection* db)
{
    connection() = db;
}

CAdoConnection* ProductDb()
{
    return connection();
}

void SetProductDbReopener(ProductDbReopener reopen)
{
    reopener() = std::move(reopen);
}

bool EnsureProductDbOpen()
{
    if (connection() && connection()->IsOpen())
        return true;
    return reopener() && reopener()() && connection() && connection()->IsOpen();
}

bool ProductDbOpenOrTold()
{
    if (EnsureProductDbOpen())
        return true;
    ShowMessage(ProductDbFailureText());
    return false;
}

QString ProductDbFailureText()
{
    return connection() ? connection()->FailureText() : Translate(QStringLiteral("Database error"));
}

bool ReadColumn(CAdoRecordSet& records, const QString& column, QString& target)
{
    return records.GetValueString(target, column) == 1;
}

QString ColumnText(CAdoRecordSet& records, const QString& column)
{
    QString text;
    records.GetValueString(text, column);
    return text;
}
