#include "reports/CapacityTable.h"

#include "core/base/Messages.h"
#include "core/base/Progress.h"
#include "core/base/Translate.h"
#include "core/services/PerformanceTableName.h"
#include "core/services/ProductDatabase.h"
#include "dbaccess/AdoRecordSet.h"
#include "diagrams/piping/PipingTexts.h"
#include "platform/office/WordDocument.h"
#include "reports/OfficeExport.h"
#include "reports/WordWriter.h"

#include <QRegularExpression>

namespace {

const QString kTitle = QStringLiteral("TITLE 2");

QString Tr(const char* key)
{
    return Translate(QString::fromLatin1(key));
}

// The figures' columns are named by the indoor temperature and the quantity: "19TC".
QRegularExpressionMatch FigureColumn(const QString& field)
{
    static const QRegularExpression figures(QStringLiteral("^(\\d+)(TC|SC|PI)$"));
    return figures.match(field);
}

} // namespace

QStringList CapacityTableEntries(const QStringList& models)
{
    QStringList entries;
    for (const QString& model : models)
        for (const char* suffix : {"_C", "_H"})
            if (!entries.contains(model + QLatin1String(suffix)))
                entries << model + QLatin1String(suffix);
    return entries;
}

CapacityTable ReadCapacityTable(const QString& entry)
{
    CapacityTable table;
    CAdoRecordSet records(ProductDb());
    if (OpenTable(records, PerformanceTableStem(entry)) < 0)
        return table;
    table.found = true;
    const long fields = records.GetFieldsCount();
    for (long i = 1; i < fields; ++i)
        table.fields << records.GetFieldName(i);
    for (; !records.IsEOF(); records.MoveNext()) {
        QStringList record;
        for (long i = 1; i < fields; ++i) {
            QString text;
            if (!records.GetValueString(text, i)) {
                table.damaged = true;
                return table;
            }
            record << text;
        }
        table.records << record;
    }
    return table;
}

QString CapacityHeading(const QString& field)
{
    if (field == QLatin1String("pre"))
        return Translate(QStringLiteral("Combination ratio (%)"));
    if (field == QLatin1String("DB"))
        return Translate(QStringLiteral("Outdoor dry bulb (℃)"));
    if (field == QLatin1String("Water_Inlet_Temperature"))
        return Translate(QStringLiteral("Water inlet temperature (℃)"));
    if (field == QLatin1String("Water_Flow"))
        return Translate(QStringLiteral("Water flow (m^3/h)"));
    const QRegularExpressionMatch match = FigureColumn(field);
    if (!match.hasMatch())
        return field;
    const QString temperature = match.captured(1), quantity = match.captured(2);
    if (quantity == QLatin1String("TC"))
        return Translate(QStringLiteral("Total capacity at %1℃ (kW)")).arg(temperature);
    if (quantity == QLatin1String("SC"))
        return Translate(QStringLiteral("Sensible capacity at %1℃ (kW)")).arg(temperature);
    return Translate(QStringLiteral("Power input at %1℃ (kW)")).arg(temperature);
}

WordTable::ColumnGroups CapacityColumnGroups(const QStringList& fields)
{
    WordTable::ColumnGroups groups;
    while (groups.keyColumns < fields.size() && !FigureColumn(fields[groups.keyColumns]).hasMatch())
        ++groups.keyColumns;
    QString temperature;
    for (qsizetype i = groups.keyColumns; i < fields.size(); ++i) {
        const QRegularExpressionMatch match = FigureColumn(fields[i]);
        if (match.hasMatch() && match.captured(1) == temperature && !groups.sizes.empty())
            ++groups.sizes.back();
        else
            groups.sizes.push_back(1);
        temperature = match.captured(1);
    }
    return groups;
}

std::vector<std::pair<int, int>> EqualRuns(const CapacityTable& table)
{
    std::vector<std::pair<int, int>> runs;
    const auto& records = table.records;
    for (int first = 0; first < records.size();) {
        int last = first;
        while (last + 1 < records.size() && !records[first].isEmpty() &&
               !records[last + 1].isEmpty() && records[last + 1][0] == records[first][0])
            ++last;
        if (last > first)
            runs.emplace_back(first, last);
        first = last + 1;
    }
    return runs;
}

void BuildCapacityDocument(WordDocument& document, const QStringList& entries)
{
    CWordWriter writer(document);
    for (const QString& entry : entries) {
        writer.WriteWordText(entry + QLatin1Char('\n'), kTitle);
        const CapacityTable table = ReadCapacityTable(entry);
        if (table.damaged)
            ShowMessage(Tr("Database error"));
        if (!table.found || table.fields.isEmpty())
            continue;
        const std::unique_ptr<IProgress> progress =
            OpenProgress(Tr("Printing"), int(table.records.size()));
        progress->SetText(Tr("Printing") + QLatin1Char(' ') + entry);
        WordTable* word =
            writer.AddWordTable(int(table.records.size()) + 1, int(table.fields.size()));
        AutoFitWordTable(word);
        word->columnGroups = CapacityColumnGroups(table.fields);
        for (int column = 0; column < table.fields.size(); ++column)
            SetWordTableCell(1, column + 1, CapacityHeading(table.fields[column]), word);
        for (int row = 0; row < table.records.size(); ++row) {
            for (int column = 0; column < table.records[row].size(); ++column)
                SetWordTableCell(row + 2, column + 1, table.records[row][column], word);
            progress->StepIt();
        }
    }
    // The template's table is only the model of the printed ones.
    document.removeModelTable = true;
}

QString ExportCapacityTables(const QStringList& entries)
{
    return WriteWordDocument(
        QStringLiteral("Capacity Table"), {kTitle},
        [&](WordDocument& document) { BuildCapacityDocument(document, entries); });
}
