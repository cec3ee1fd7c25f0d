#pragma once

#include <QList>
#include <QString>

// One model of a product table as the model lists show it: texts as stored.
struct ModelListItem
{
    QString model;
    QString cool; // kW
    QString heat; // kW
    QString price;
};

// The texts of the named columns of a product table, a row per record in table order; the
// columns are found by their exact names after the key column, a missing one gives empty
// texts. None when the first named column is missing, the table gives no rows or cannot be
// read.
QList<QStringList> ReadNamedColumns(const QString& table, const QStringList& columns);

// The models of a product table in table order. Columns are found by their exact names after
// the key column; a missing capacity or price column
// leaves its texts empty, a missing model column gives no models. Empty when the table gives
// no rows or cannot be read.
QList<ModelListItem> ReadModelList(const QString& table);

// The item whose cooling capacity is nearest the target (the first of equally near ones) and
// the item of the current model; -1 for none.
struct ModelMarks
{
    int nearest = -1;
    int current = -1;
};
ModelMarks MarkModels(const QList<ModelListItem>& items, double target, const QString& current);
