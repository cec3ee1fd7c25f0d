#pragma once

#include "ledgra/lib/PriceList.h"

#include <QDialog>

class CGridCtrl;

// The editor's one window: the price table in a grid, series and products of equal name
// merged, unit price and ratio edited in place and saved when the cell is left.
class CLedgraDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CLedgraDlg(QWidget* parent = nullptr);

    // Connects to the price database and fills the grid; run once the window shows.
    void OnInitDialog();
    CGridCtrl* Grid() const { return m_grid; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool ConnectPriceDatabase();
    void InitGrid();
    void LoadPrices();
    void MergeRuns();
    void OnGridEndLabelEdit(int row, int col, bool changed);
    QRect gridRect() const;

    CGridCtrl* m_grid;
    CPriceList m_prices;
};
