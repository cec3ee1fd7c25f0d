#pragma once

#include "platform/office/OfficePackage.h"
#include "platform/office/PrintedWidth.h"
#include "platform/office/WordDocument.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// A Word template (.dotx or .docx) checked before anything is written, and the writer that
// appends a WordDocument behind its content:
//
//     QString error;
//     auto tmpl = DocxTemplate::load(path, {"TITLE 2", "TEXT"}, &error);
//     WordDocument doc(tmpl->lastTable());
//     doc.WriteText("3.System 1\n", "TITLE 2");
//     tmpl->write(doc, outputPath, &error);
//
// Added tables copy the template's first table (its table properties: borders, style, cell
// margins; and its first row's repeated-header setting). Pictures are PNG parts with their
// extents in EMU. Section breaks carry the template's page set-up, turned for landscape.
class DocxTemplate
{
public:
    // Nullopt, with one reason in *error, when the file is no readable Word package, lacks one
    // of the required paragraph styles (looked up by name) or holds no table.
    static std::optional<DocxTemplate> load(const QString& path, const QStringList& requiredStyles,
                                            QString* error);

    // The template's last table with its cell texts (the table a report fills in).
    WordTable lastTable() const;
    int tableCount() const;
    // The style id of a paragraph style name; empty when the template has no such style.
    QString styleId(const QString& name) const;
    // The fonts the template's text is printed in, which the added tables' widths are measured
    // in.
    office::PrintedFonts printedFonts() const;

    // Writes the template's content followed by the document as a .docx, atomically. False,
    // with the reason in *error, when the document uses a style the template lacks or the file
    // cannot be written; nothing is left behind then.
    bool write(const WordDocument& document, const QString& path, QString* error) const;

private:
    OfficePackage m_package;
    QString m_mainPart;
    QHash<QString, QString> m_styleIds; // paragraph style name -> id
    QString m_westernFont, m_eastAsianFont;
    WordTable m_lastTable;
    int m_tableCount = 0;
};
