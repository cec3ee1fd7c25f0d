#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class CAdoConnection;
class QObject;

// The cooling and heating tables of the outdoor models, by name: listed, created as copies,
// renamed and dropped. Names the user types are made fit and checked before any statement
// runs; messages and questions go through the interaction seam.
class CPerformanceTableList
{
public:
    explicit CPerformanceTableList(CAdoConnection& connection);

    // Every table whose name ends in "_C" or "_H", upper-cased and sorted.
    QStringList Names();

    // A full copy of a table under the typed name; true when created.
    bool Create(const QString& templateTable, const QString& typedName, QObject* owner);
    // A table under the typed name, in one step; true when renamed. A name that is the
    // table's own says nothing and changes nothing.
    bool Rename(const QString& table, const QString& typedName, QObject* owner);
    // Drops a table once the user agrees; true when dropped.
    bool Delete(const QString& table, QObject* owner);

private:
    // The typed name made fit, or empty after telling the user why it cannot be used.
    QString newName(const QString& typedName, QObject* owner);

    CAdoConnection& m_connection;
};

// The performance tables a database holds, for marking models that lack one.
class CPerformanceTableSet
{
public:
    void Read(CAdoConnection& connection);
    // Whether both tables of a model exist; names are matched without regard to letter case,
    // as the selection reads them.
    bool HasBoth(const QString& model) const;

private:
    QSet<QString> m_names; // upper case
};
