#pragma once

#include <QList>
#include <QPair>
#include <QSize>
#include <QString>

// What tells the editors of the product database apart: their tables, titles, grids and the
// captions their caption rows show for field names.

// Field name and caption; a field named exactly so shows the caption, any other its own name.
using CaptionList = QList<QPair<QString, QString>>;
QString FieldCaption(const CaptionList& captions, const QString& field);
// The captions of the product index, which every product table's editor shows too.
const CaptionList& IndexCaptions();

// The editor's title: its caption followed by the table's note.
QString EditorTitle(const QString& caption, const QString& table);

enum class TableEditor
{
    Translate,
    Permitted,
    AdditionalCharge,
    LoadIndex,
    LanguageSelect,
    PipeDimension,
};

struct TableEditorKind
{
    QString objectName;
    QString table;
    QString caption;
    int gridId;
    bool wholeRows;   // a click selects the whole row, one row at a time
    int fixedColumns; // columns that do not scroll and are not edited
    int columnWidth;  // pixels
    bool addsRows;    // "增加一行" and "删除一行"
    QSize size;       // dialog units
    bool resizable;
    CaptionList captions;
};
const TableEditorKind& EditorKind(TableEditor editor);
