#include "selection/ui/browse/BrowseTable.h"

#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/AdoRecordSet.h"
#include "dbaccess/NumberColumn.h"

namespace {

QStringList RecordTexts(const CAdoRecordSet& records, int fields)
{
    QStringList texts;
    for (int field = 0; field < fields; ++field)
        texts.append(ExactValueString(records, field));
    return texts;
}

} // namespace

CBrowseTable::CBrowseTable(CAdoConnection* connection) : m_pConnection(connection) {}

long CBrowseTable::Open(const QString& table)
{
    CAdoRecordSet records(m_pConnection);
    const long result = OpenTable(records, table);
    if (result != 1)
        return result;
    m_szTable = table;
    m_Fields.clear();
    for (long i = 0; i < records.GetFieldsCount(); ++i)
        m_Fields.append(records.GetFieldName(i));
    m_Keys.clear();
    m_Texts.clear();
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        m_Keys.append(records.GetCollect(0));
        m_Texts.append(RecordTexts(records, int(m_Fields.size())));
    }
    return 1;
}

bool CBrowseTable::Reload()
{
    return !m_szTable.isEmpty() && Open(m_szTable) == 1;
}

QString CBrowseTable::Text(int record, int field) const
{
    if (record < 0 || record >= m_Texts.size())
        return {};
    return m_Texts[record].value(field);
}

bool CBrowseTable::openRecord(CAdoRecordSet& records, int record) const
{
    if (record < 0 || record >= m_Keys.size() || m_Fields.isEmpty())
        return false;
    const QString sql = QStringLiteral("select * From ") + QuoteIdentifier(m_szTable) +
                        QStringLiteral(" where ") + QuoteIdentifier(m_Fields[0]) +
                        QStringLiteral(" = ?");
    return records.Open(sql, QVariantList{m_Keys[record]}) == 1 && records.GetRecordCount() == 1;
}

bool CBrowseTable::readRecord(int record)
{
    CAdoRecordSet records(m_pConnection);
    if (!openRecord(records, record))
        return false;
    m_Texts[record] = RecordTexts(records, int(m_Fields.size()));
    return true;
}

QString CBrowseTable::refusal(int record, int field, const QString& text) const
{
    if (field == 1) {
        if (text.trimmed().isEmpty())
            return Translate(QStringLiteral("The model name cannot be empty."));
        for (int other = 0; other < m_Texts.size(); ++other)
            if (other != record && m_Texts[other].value(1) == text)
                return Translate(QStringLiteral("Another model of this table has that name."));
        return {};
    }
    QStringList column;
    for (const QStringList& texts : m_Texts)
        column.append(texts.value(field));
    if (!FitsNumberColumn(column, text))
        return Translate(QStringLiteral("This value must be a number."));
    return {};
}

CBrowseTable::Outcome CBrowseTable::Write(int record, int field, const QString& text, QString& why)
{
    why.clear();
    if (record < 0 || record >= m_Texts.size() || field < 1 || field >= m_Fields.size()) {
        why = Translate(QStringLiteral("Database error"));
        return Outcome::Failed;
    }
    if (m_Texts[record][field] == text)
        return Outcome::Unchanged;
    why = refusal(record, field, text);
    if (!why.isEmpty())
        return Outcome::Refused;

    CAdoRecordSet records(m_pConnection);
    bool stored = false;
    if (openRecord(records, record)) {
        records.PutCollect(field, text);
        stored = records.Update() == 1;
        if (!stored)
            records.CancelUpdate();
    }
    // What the table holds now, whatever happened.
    readRecord(record);
    if (stored)
        return Outcome::Stored;
    why = Translate(QStringLiteral(
        "The value could not be saved; the product database keeps its stored value."));
    return Outcome::Failed;
}

QString CBrowseTable::NewModelName() const
{
    QStringList models;
    for (const QStringList& texts : m_Texts)
        models.append(texts.value(1));
    int n = int(m_Texts.size()) + 1;
    while (models.contains(FormatNumber("Model%d", n)))
        ++n;
    return FormatNumber("Model%d", n);
}

bool CBrowseTable::AddRecord()
{
    if (m_Texts.isEmpty() || m_Fields.size() < 2)
        return false;
    CAdoRecordSet records(m_pConnection);
    if (OpenTable(records, m_szTable) != 1)
        return false;
    records.MoveLast();
    records.AddNew();
    records.PutCollect(1, NewModelName());
    const bool added = records.Update() == 1;
    if (!added)
        records.CancelUpdate();
    Reload();
    return added;
}

bool CBrowseTable::DeleteRecord(int record)
{
    CAdoRecordSet records(m_pConnection);
    const bool deleted = openRecord(records, record) && records.Delete(1) == 1;
    if (deleted) {
        m_Keys.removeAt(record);
        m_Texts.removeAt(record);
    }
    return deleted;
}
