#include "reports/ui/CapaticyTableDlg.h"

#include "core/base/Messages.h"
#include "core/base/Translate.h"
#include "gridext/ColumnFit.h"
#include "platform/grid/GridCtrl.h"
#include "reports/CapacityTable.h"
#include "reports/OfficeExport.h"

#include <QListWidget>
#include <QPushButton>

CCapaticyTableDlg::CCapaticyTableDlg(const QStringList& models, QWidget* parent)
    : QDialog(parent), m_arModels(models), m_pTables(new QListWidget(this)),
      m_btnPrint(new QPushButton(this)), m_pGrid(new CGridCtrl(this))
{
    setObjectName(QStringLiteral("capacityTables"));
    setWindowTitle(Translate(QStringLiteral("Capacity Table")));
    m_btnPrint->setObjectName(QStringLiteral("print"));
    m_btnPrint->setText(Translate(QStringLiteral("Print")));
    m_pTables->setObjectName(QStringLiteral("tables"));
    m_pTables->addItems(CapacityTableEntries(m_arModels));
    m_pGrid->setObjectName(QStringLiteral("grid200001"));
    m_pGrid->SetRowCount(25);
    m_pGrid->SetColumnCount(3);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetFixedColumnCount(0);
    m_pGrid->SetEditable(false);
    m_pGrid->SetFixedBkColor(QColor(52, 174, 204));
    m_pGrid->SetGridBkColor(QColor(230, 235, 238));
    resize(900, 560);
    connect(m_pTables, &QListWidget::itemSelectionChanged, this,
            &CCapaticyTableDlg::OnSelchangeTables);
    connect(m_btnPrint, &QPushButton::clicked, this, &CCapaticyTableDlg::OnPrint);
    if (m_pTables->count() > 0)
        m_pTables->setCurrentRow(0);
}

void CCapaticyTableDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const QRect c = rect();
    const int w5 = c.width() / 5;
    m_btnPrint->setGeometry(c.left(), c.top() + 2, w5, 23);
    m_pTables->setGeometry(c.left(), c.top() + 30, w5, c.height() - 30);
    m_pGrid->setGeometry(c.left() + w5 + 2, c.top(), c.width() - w5 - 2, c.height());
}

void CCapaticyTableDlg::OnSelchangeTables()
{
    const QList<QListWidgetItem*> selected = m_pTables->selectedItems();
    if (!selected.isEmpty())
        ShowTable(selected.front()->text());
}

void CCapaticyTableDlg::ShowTable(const QString& entry)
{
    const CapacityTable table = ReadCapacityTable(entry);
    if (table.damaged)
        ShowMessage(Translate(QStringLiteral("Database error")));
    m_pGrid->SetRowCount(0);
    m_pGrid->SetColumnCount(0);
    if (table.found) {
        m_pGrid->SetColumnCount(int(table.fields.size()));
        m_pGrid->SetRowCount(int(table.records.size()) + 1);
        m_pGrid->SetFixedRowCount(1);
        QStringList titles;
        for (int column = 0; column < table.fields.size(); ++column) {
            m_pGrid->SetColumnWidth(column, 60);
            titles << CapacityHeading(table.fields[column]);
        }
        for (int row = 0; row < table.records.size(); ++row)
            for (int column = 0; column < table.records[row].size(); ++column)
                m_pGrid->SetItemText(row + 1, column, table.records[row][column]);
        for (int row = 0; row < m_pGrid->GetRowCount(); ++row)
            m_pGrid->SetRowHeight(row, 20);
        for (const auto& [first, last] : EqualRuns(table))
            m_pGrid->MergeCellRange(first + 1, 0, last + 1, 0);
        // Headings in longer languages break between words into a taller title row.
        SetTitleRow(*m_pGrid, titles);
    }
    m_pGrid->viewport()->update();
}

void CCapaticyTableDlg::OnPrint()
{
    QStringList entries;
    for (int i = 0; i < m_pTables->count(); ++i)
        entries << m_pTables->item(i)->text();
    const QString path = ExportCapacityTables(entries);
    if (!path.isEmpty())
        OpenWrittenDocument(path);
}

void ShowCapacityTables(const QStringList& models, QWidget* parent)
{
    CCapaticyTableDlg dialog(models, parent);
    dialog.exec();
}
