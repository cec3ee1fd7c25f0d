#include "ziriza/lib/TableStatements.h"

#include "dbaccess/AdoConnection.h"
#include "dbaccess/AdoRecordSet.h"

#include <QRegularExpression>

CTransaction::CTransaction(CAdoConnection& connection)
    : m_connection(connection), m_open(connection.BeginTrans() > 0)
{}

CTransaction::~CTransaction()
{
    if (m_open)
        m_connection.RollbackTrans();
}

bool CTransaction::Commit()
{
    if (!m_open)
        return false;
    m_open = false;
    return m_connection.CommitTrans() == 1;
}

QString RenamedTableDefinition(const QString& definition, const QString& newName)
{
    // The database keeps "CREATE TABLE " and then the text as written from the name on; the
    // name is a quoted identifier ("", [], ``, '') or a bare word.
    static const QRegularExpression head(
        QStringLiteral("^CREATE\\s+TABLE\\s+(\"(?:[^\"]|\"\")*\"|\\[[^\\]]*\\]|`(?:[^`]|``)*`|"
                       "'(?:[^']|'')*'|[^\\s(\"'`\\[]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = head.match(definition);
    if (!m.hasMatch())
        return {};
    return QStringLiteral("CREATE TABLE ") + QuoteIdentifier(newName) +
           definition.mid(m.capturedEnd(1));
}

namespace {

QString StoredDefinition(CAdoConnection& connection, const QString& table)
{
    CAdoRecordSet records(&connection);
    if (records.Open(QStringLiteral("select sql from sqlite_master where type = 'table' and "
                                    "name = ? collate nocase"),
                     {table}) != 1)
        return {};
    QString definition;
    records.GetValueString(definition, 0);
    return definition;
}

} // namespace

bool CopyTable(CAdoConnection& connection, const QString& from, const QString& to)
{
    const QString definition = RenamedTableDefinition(StoredDefinition(connection, from), to);
    if (definition.isEmpty())
        return false;
    CTransaction transaction(connection);
    return transaction.IsOpen() && connection.Execute(definition) &&
           connection.Execute(QStringLiteral("INSERT INTO %1 SELECT * FROM %2")
                                  .arg(QuoteIdentifier(to), QuoteIdentifier(from))) &&
           transaction.Commit();
}

bool DropTable(CAdoConnection& connection, const QString& table)
{
    return connection.Execute(QStringLiteral("DROP TABLE ") + QuoteIdentifier(table)) == 1;
}

bool RenameTable(CAdoConnection& connection, const QString& from, const QString& to)
{
    return connection.Execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                                  .arg(QuoteIdentifier(from), QuoteIdentifier(to))) == 1;
}
