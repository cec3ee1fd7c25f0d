#include "selection/ui/PicListDlg.h"

#include "core/base/Files.h"
#include "core/ui/DialogUnits.h"
#include "platform/grid/GridCtrl.h"

#include <QGuiApplication>
#include <QScreen>

CPicListDlg::CPicListDlg(QWidget* parent) : QDialog(parent), m_pGrid(new CGridCtrl(this))
{
    setWindowFlags(Qt::Popup);
    setObjectName(QStringLiteral("dlg142"));
    resize(DialogUnitsToPixels(font(), QSize(83, 177)));
    m_pGrid->setObjectName(QStringLiteral("grid2215"));
    m_pGrid->SetGridBkColor(QColor(230, 235, 238));
    m_pGrid->SetGridLineColor(Qt::black);
    m_pGrid->SetRowResize(false);
    m_pGrid->SetEditable(false);
    m_pGrid->SetColumnCount(1);
    m_pGrid->SetFixedRowCount(0);
    m_pGrid->SetFixedColumnCount(0);
    connect(m_pGrid, &CGridCtrl::clicked, this, &CPicListDlg::OnGridClick);
}

void CPicListDlg::SetPictures(const QStringList& names)
{
    m_Names = names;
    m_pGrid->SetRowCount(int(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        m_pGrid->SetRowHeight(i, 36);
        m_pGrid->SetCellPicture(i, 0, GetBmpDirectory() + names[i]);
    }
    m_pGrid->Refresh();
}

void CPicListDlg::Open(int gridLine, const QPoint& topLeft)
{
    m_nGridRow = gridLine;
    QPoint at = topLeft;
    const QScreen* screen = QGuiApplication::screenAt(topLeft);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen && at.y() + height() > screen->availableGeometry().bottom())
        at.setY(at.y() - height());
    // Placed again once shown: a window system may shift a new window by its frame.
    move(at);
    show();
    move(at);
}

void CPicListDlg::OnGridClick(int row, int col)
{
    if (col != 0 || row < 0 || row >= m_Names.size())
        return;
    hide();
    if (m_OnChoose)
        m_OnChoose(m_nGridRow, row);
}

void CPicListDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_pGrid->setGeometry(rect());
    m_pGrid->SetColumnWidth(0, width() - 2);
}
