#include "core/ui/LookPicDlg.h"

#include "core/base/Files.h"
#include "core/base/Translate.h"
#include "core/ui/DialogUnits.h"
#include "platform/grid/GridCtrl.h"

#include <QEvent>

CLookPicDlg::CLookPicDlg(const QString& picturePath, QWidget* parent)
    : QDialog(parent), m_szPicturePath(picturePath)
{
    setObjectName(QStringLiteral("LookPicDlg"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    resize(DialogUnitsToPixels(QFont(QStringLiteral("Arial"), 8), QSize(319, 316)));
    m_Grid = new CGridCtrl(this);
    m_Grid->SetListMode(false);
    m_Grid->SetHeaderSort(false);
    m_Grid->SetSingleRowSelection(false);
    m_Grid->SetEditable(false);
    m_Grid->SetGridBkColor(QColor(230, 235, 238));
    m_Grid->SetGridLineColor(Qt::black);
    m_Grid->SetColumnCount(1);
    m_Grid->SetRowCount(1);
    connect(m_Grid, &CGridCtrl::clicked, this, &CLookPicDlg::accept);
    connect(m_Grid, &CGridCtrl::doubleClicked, this, &CLookPicDlg::accept);
    fitGrid();
    setWindowTitle(Translate(QStringLiteral("Preview")));
}

void CLookPicDlg::fitGrid()
{
    m_Grid->setGeometry(rect());
    if (width() - 5 >= 0)
        m_Grid->SetColumnWidth(0, width() - 5);
    if (height() - 5 >= 0)
        m_Grid->SetRowHeight(0, height() - 5);
    if (FileExists(m_szPicturePath))
        m_Grid->SetCellPicture(0, 0, m_szPicturePath);
    m_Grid->update();
}

void CLookPicDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitGrid();
}

void CLookPicDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Leaving the window closes it, as a click does.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        accept();
}
