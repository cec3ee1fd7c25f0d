#pragma once

#include "ziriza/lib/ProductIndexEdit.h"
#include "ziriza/ui/GridTableDlg.h"

// The product index in a grid, kept in step with the product tables: a product is added as a
// copy of the selected one's tables and deleted with its tables. Outdoor VRF rows stand out
// in colour, and a picture that is missing greys its cell.
class CIndexDlg : public CGridTableDlg
{
    Q_OBJECT

public:
    explicit CIndexDlg(CAdoConnection& connection, QWidget* parent = nullptr);

    void OnNewProduct();
    void OnDeleteProduct();
    void OnParallelModuleTable();
    void OnModelTable();

private:
    void MarkRow(int row) override;
    void OnGridClick(int row, int col);
    void openTable(const QString& table, int mode);

    CProductIndexEdit m_Index;
};
