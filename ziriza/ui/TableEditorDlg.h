#pragma once

#include "ziriza/ui/GridTableDlg.h"

// The editors of the product database's own tables (translations, languages offered,
// permitted lengths, additional charge, load indices, pipe-size rules): one class, told apart
// by its kind. The object name is the editor's ("CTranslateDlg", ...).
class CTableEditorDlg : public CGridTableDlg
{
    Q_OBJECT

public:
    CTableEditorDlg(CAdoConnection& connection, TableEditor editor, QWidget* parent = nullptr);
};
