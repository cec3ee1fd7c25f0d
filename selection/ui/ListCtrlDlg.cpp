#include "selection/ui/ListCtrlDlg.h"

#include "core/base/Translate.h"
#include "core/ui/ReportListMarks.h"
#include "platform/widgets/ReportCtrl.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QColor kNearest(255, 0, 0);
const QColor kCurrentFace(34, 89, 215);

} // namespace

CListCtrlDlg::CListCtrlDlg(QWidget* parent) : CMyDialog(parent), m_pList(new CReportCtrl(this))
{
    setWindowFlags(Qt::Popup);
    setObjectName(QStringLiteral("dlg140"));
    m_pList->setObjectName(QStringLiteral("list1023"));
    m_pList->SetSingleSelection(true);
    m_pList->SetGridLines(true);
    m_pList->InsertColumn(0, QString(), Qt::AlignHCenter, 100);
    m_pList->InsertColumn(1, QString(), Qt::AlignHCenter, 80);
    m_pList->InsertColumn(2, QString(), Qt::AlignHCenter, 80);
    m_pList->InsertColumn(3, QString(), Qt::AlignHCenter, 80);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pList);
    resize(400, 260);
    connect(m_pList, &CReportCtrl::rowClicked, this, [this](int row, int) { PickRow(row); });
}

void CListCtrlDlg::Open(const QString& table, double targetLoad, const QString& currentModel,
                        int gridLine, const QPoint& topLeft, int cellTop)
{
    m_szTable = table;
    m_dbTargetLoad = targetLoad;
    m_szCurrentModel = currentModel;
    m_nGridLine = gridLine;
    refresh();
    QPoint at = topLeft;
    const QScreen* screen = QGuiApplication::screenAt(topLeft);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen && at.y() + height() > screen->availableGeometry().bottom())
        at.setY(cellTop - height() + 1);
    // Placed again once shown: a window system may shift a new window by its frame.
    move(at);
    show();
    move(at);
    m_pList->setFocus();
}

void CListCtrlDlg::refresh()
{
    const char* const titles[] = {"Model", "Capacity Cooling", "Capacity Heating", "Price"};
    for (int c = 0; c < 4; ++c)
        m_pList->SetColumnHeading(c, Translate(QString::fromLatin1(titles[c])));
    m_pList->DeleteAllItems();
    m_Items = ReadModelList(m_szTable);
    for (const ModelListItem& item : m_Items) {
        const int row = m_pList->InsertItem(-1, item.model);
        m_pList->SetItemText(row, 1, item.cool);
        m_pList->SetItemText(row, 2, item.heat);
        m_pList->SetItemText(row, 3, item.price);
    }
    ShowColumnIfNonZero(3, *m_pList);
    m_pList->FitColumnsToHeadings();
    const ModelMarks marks = MarkModels(m_Items, m_dbTargetLoad, m_szCurrentModel);
    for (int c = 0; c < 4; ++c) {
        if (marks.nearest >= 0)
            m_pList->SetItemTextColor(marks.nearest, c, kNearest);
        if (marks.current >= 0) {
            m_pList->SetItemBkColor(marks.current, c, kCurrentFace);
            m_pList->SetItemTextColor(marks.current, c, Qt::white);
        }
    }
}

void CListCtrlDlg::PickRow(int row)
{
    // A click beside the models picks nothing: the row keeps its unit.
    if (row < 0 || row >= m_Items.size())
        return;
    const ModelListItem item = m_Items[row];
    m_szCurrentModel = item.model;
    hide();
    if (m_OnPick)
        m_OnPick(item, m_nFanSpeed);
}

void CListCtrlDlg::hideEvent(QHideEvent* event)
{
    m_szTable.clear();
    CMyDialog::hideEvent(event);
}
