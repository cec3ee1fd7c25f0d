#pragma once

#include "dbaccess/AdoRecordSet.h"
#include "dbaccess/tests/DatabaseTestFolder.h"
#include "ziriza/lib/TableNames.h"

// A database made from the test's SQL, a connection to it and a recorder that answers for the
// user; with the tables as stored and their names.
class ZirizaTest : public DatabaseTest
{
protected:
    // Every record of a table as "field|field|...", as stored; empty when it cannot be read.
    QStringList rows(const QString& table)
    {
        QStringList result;
        CAdoRecordSet rs(&db);
        if (OpenTable(rs, table) != 1)
            return result;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            QStringList values;
            for (long i = 0; i < rs.GetFieldsCount(); ++i)
                values << ExactValueString(rs, i);
            result << values.join(QLatin1Char('|'));
        }
        return result;
    }

    bool exists(const QString& table) { return TableExists(db, table); }
};
