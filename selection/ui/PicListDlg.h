#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class CGridCtrl;

// The pop-up list of the indoor-unit types of the page's product group, one picture a row. A
// click on a picture chooses that type for the waiting grid line and closes the list.
class CPicListDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CPicListDlg(QWidget* parent = nullptr);

    // The pictures (file names in the picture folder), one row each.
    void SetPictures(const QStringList& names);
    const QStringList& Pictures() const { return m_Names; }

    // Shows the list with its top left at the point, or moved up by its own height when it
    // would reach below the screen.
    void Open(int gridLine, const QPoint& topLeft);
    // A click on a cell: a picture row of column 0 chooses that type; anything else nothing.
    void OnGridClick(int row, int col);

    // What choosing the k-th picture does for the waiting grid line.
    std::function<void(int gridLine, int k)> m_OnChoose;

    CGridCtrl* Grid() const { return m_pGrid; }
    int m_nGridRow = -1;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CGridCtrl* m_pGrid;
    QStringList m_Names;
};
