#include "ziriza/ui/TableEditorDlg.h"

#include "core/ui/TitleWidth.h"
#include "ziriza/ui/ZirizaLayout.h"

#include <QPushButton>

CTableEditorDlg::CTableEditorDlg(CAdoConnection& connection, TableEditor editor, QWidget* parent)
    : CGridTableDlg(connection, EditorKind(editor).resizable, parent)
{
    const TableEditorKind& kind = EditorKind(editor);
    setObjectName(kind.objectName);
    setWindowTitle(EditorTitle(kind.caption, kind.table));
    if (kind.resizable)
        resize(Units(this, kind.size));
    else
        setFixedSize(Units(this, kind.size));
    WidenForTitle(*this);
    if (kind.addsRows) {
        connect(AddButton(1002, QStringLiteral("增加一行")), &QPushButton::clicked, this,
                &CGridTableDlg::OnAddRow);
        connect(AddButton(1003, QStringLiteral("删除一行")), &QPushButton::clicked, this,
                &CGridTableDlg::OnDeleteRow);
    }
    // The translation editor has no buttons: its grid reaches down to the frame.
    InitGrid({kind.gridId, kind.wholeRows, kind.fixedColumns, kind.columnWidth, kind.captions,
              editor == TableEditor::Translate ? 10 : 40},
             kind.table);
}
