#include "load/ui/LoadListDlg.h"

#include "core/base/Translate.h"
#include "core/services/Language.h"
#include "core/ui/DialogUnits.h"
#include "load/ui/LoadEstimateDlg.h"
#include "load/ui/LoadIndexTables.h"
#include "platform/widgets/ReportCtrl.h"

#include <QListWidget>

namespace {

QString LanguageName()
{
    return g_pLanguage ? g_pLanguage->m_szLanguage : QString();
}

} // namespace

CLoadListDlg::CLoadListDlg(QWidget* parent)
    : CMyDialog(parent), m_NationList(new QListWidget(this)), m_IndexList(new CReportCtrl(this))
{
    setObjectName(QStringLiteral("CLoadListDlg"));
    setWindowFlags(Qt::Popup);
    resize(DialogUnitsToPixels(font(), QSize(223, 135)));
    const QRect nations = DialogUnitsToPixels(font(), QRect(0, 0, 48, 135));
    m_NationList->setObjectName(QStringLiteral("nations"));
    m_NationList->setGeometry(nations.adjusted(2, 2, 0, -2));
    m_NationList->setSortingEnabled(true);
    m_IndexList->setObjectName(QStringLiteral("indices"));
    m_IndexList->setGeometry(
        QRect(QPoint(nations.right() + 3, 2), QPoint(width() - 3, height() - 3)));
    m_IndexList->SetSingleSelection(true);
    m_IndexList->SetGridLines(true);
    m_IndexList->InsertColumn(0, QString(), Qt::AlignLeft, 100);
    m_IndexList->InsertColumn(1, QString(), Qt::AlignHCenter, 80);
    m_IndexList->InsertColumn(2, QString(), Qt::AlignHCenter, 80);
    setColumnTitles();

    connect(m_NationList, &QListWidget::itemSelectionChanged, this, &CLoadListDlg::OnNationChange);
    connect(m_IndexList, &CReportCtrl::rowClicked, this, &CLoadListDlg::OnIndexClick);
    reload(true);
}

void CLoadListDlg::setColumnTitles()
{
    m_IndexList->SetColumnHeading(0, Translate(QStringLiteral("Function of room")));
    m_IndexList->SetColumnHeading(
        1, Translate(QStringLiteral("Estimated Cooling load index by area")));
    m_IndexList->SetColumnHeading(
        2, Translate(QStringLiteral("Estimated Heating load index by area")));
}

void CLoadListDlg::reload(bool initial)
{
    m_szTableName = ChooseLoadIndexTable(LanguageName(), m_NationArray);
    {
        const QSignalBlocker quiet(m_NationList);
        m_NationList->clear();
        m_NationList->addItems(m_NationArray);
    }
    m_IndexList->DeleteAllItems();
    if (m_NationList->count() == 0)
        return;
    const QSignalBlocker quiet(m_NationList);
    m_NationList->setCurrentRow(0);
    const QString first = m_NationList->item(0)->text();
    if (!showRows(m_szTableName, first) && initial)
        showRows(CommonLoadIndexTable(), first);
}

int CLoadListDlg::showRows(const QString& table, const QString& nation)
{
    QList<LoadIndexRow> rows;
    const int read = FillIndexList(table, nation, rows);
    m_IndexList->DeleteAllItems();
    for (const LoadIndexRow& row : rows) {
        const int at = m_IndexList->InsertItem(-1, row.function);
        m_IndexList->SetItemText(at, 1, row.cooling);
        m_IndexList->SetItemText(at, 2, row.heating);
    }
    return read;
}

void CLoadListDlg::OnNationChange()
{
    const QList<QListWidgetItem*> selected = m_NationList->selectedItems();
    if (selected.isEmpty())
        return;
    const QString nation = selected.front()->text();
    if (!showRows(LanguageLoadIndexTable(LanguageName()), nation))
        showRows(CommonLoadIndexTable(), nation);
}

void CLoadListDlg::OnIndexClick()
{
    const int row = m_IndexList->GetFirstSelectedItem();
    if (row >= 0 && g_pLoadEstimateDlg)
        g_pLoadEstimateDlg->ApplyLoadIndex(m_IndexList->GetItemText(row, 0),
                                           m_IndexList->GetItemText(row, 1),
                                           m_IndexList->GetItemText(row, 2));
    hide();
}

// Read afresh at every showing, so edits of the tables appear the next time it opens.
void CLoadListDlg::showEvent(QShowEvent* event)
{
    CMyDialog::showEvent(event);
    setColumnTitles();
    reload(false);
}
