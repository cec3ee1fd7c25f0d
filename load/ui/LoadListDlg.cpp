#include "load/ui/LoadListDlg.h"

#include "core/base/TextWrap.h"
#include "core/base/Translate.h"
#include "core/services/Language.h"
#include "core/ui/DialogUnits.h"
#include "core/ui/WindowFrame.h"
#include "load/ui/LoadEstimateDlg.h"
#include "load/ui/LoadIndexTables.h"
#include "platform/widgets/ReportCtrl.h"

#include <QHeaderView>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

namespace {

// The index list's columns at least as wide as the original list's.
constexpr int kColumnWidths[] = {100, 80, 80};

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
    m_NationList->setObjectName(QStringLiteral("nations"));
    m_NationList->setSortingEnabled(true);
    m_IndexList->setObjectName(QStringLiteral("indices"));
    m_IndexList->SetSingleSelection(true);
    m_IndexList->SetGridLines(true);
    // Headings broken over lines are drawn as broken, not cut short on their first line.
    m_IndexList->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    m_IndexList->InsertColumn(0, QString(), Qt::AlignLeft, kColumnWidths[0]);
    m_IndexList->InsertColumn(1, QString(), Qt::AlignHCenter, kColumnWidths[1]);
    m_IndexList->InsertColumn(2, QString(), Qt::AlignHCenter, kColumnWidths[2]);
    setColumnTitles();

    connect(m_NationList, &QListWidget::itemSelectionChanged, this, &CLoadListDlg::OnNationChange);
    connect(m_IndexList, &CReportCtrl::rowClicked, this, &CLoadListDlg::OnIndexClick);
    reload(true);
}

void CLoadListDlg::setColumnTitles()
{
    // The indices' long headings on two lines, over columns little wider than their figures.
    const QFontMetrics metrics(m_IndexList->horizontalHeader()->font());
    const auto halved = [&metrics](const QString& heading) {
        const int half = (metrics.horizontalAdvance(heading) + 1) / 2;
        return WrappedLines(heading, metrics, std::max(WidestWord(heading, metrics), half))
            .join(QLatin1Char('\n'));
    };
    m_IndexList->SetColumnHeading(0, Translate(QStringLiteral("Function of room")));
    m_IndexList->SetColumnHeading(
        1, halved(Translate(QStringLiteral("Estimated Cooling load index by area"))));
    m_IndexList->SetColumnHeading(
        2, halved(Translate(QStringLiteral("Estimated Heating load index by area"))));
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
    if (m_NationList->count() > 0) {
        const QSignalBlocker quiet(m_NationList);
        m_NationList->setCurrentRow(0);
        const QString first = m_NationList->item(0)->text();
        if (!showRows(m_szTableName, first) && initial)
            showRows(CommonLoadIndexTable(), first);
    }
    fitToTexts();
}

// Every heading, function of room and nation whole, in any language: the lists as wide as
// their texts, and the popup as wide as both, within its screen.
void CLoadListDlg::fitToTexts()
{
    for (int column = 0; column < m_IndexList->GetColumnCount(); ++column)
        m_IndexList->SetColumnWidth(column, kColumnWidths[column]);
    const int indices = m_IndexList->FitColumnsToTexts();
    const int names = std::max(DialogUnitsToPixels(font(), QSize(48, 0)).width() - 2,
                               m_NationList->sizeHintForColumn(0) + 2 * m_NationList->frameWidth() +
                                   m_NationList->verticalScrollBar()->sizeHint().width());
    const QScreen* on = screen();
    const int most = on ? on->availableGeometry().width() : names + indices + 8;
    resize(std::min(names + indices + 8, most), height());
    m_NationList->setGeometry(2, 2, names, height() - 4);
    m_IndexList->setGeometry(QRect(QPoint(names + 5, 2), QPoint(width() - 3, height() - 3)));
    if (isVisible() && on)
        move(PlacedWithin(geometry(), QMargins(), on->availableGeometry()).topLeft());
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
    fitToTexts();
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
