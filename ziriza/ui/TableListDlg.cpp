#include "ziriza/ui/TableListDlg.h"

#include "ziriza/lib/TableNames.h"
#include "ziriza/lib/ZirizaMessages.h"
#include "ziriza/ui/ModelNameDlg.h"
#include "ziriza/ui/TableEditDlg.h"
#include "ziriza/ui/ZirizaLayout.h"

#include <QListWidget>
#include <QPushButton>

namespace {
const QString kNoName = QStringLiteral("未输入机器型号名称");
}

CTableListDlg::CTableListDlg(CAdoConnection& connection, QWidget* parent)
    : QDialog(parent), m_Connection(connection), m_Tables(connection),
      m_ListTables(new QListWidget(this))
{
    setObjectName(QStringLiteral("CTableListDlg"));
    SetZirizaFont(this);
    setWindowTitle(QStringLiteral("实际制冷量"));
    setFixedSize(Units(this, QSize(286, 236)));
    m_ListTables->setObjectName(QStringLiteral("list1016"));
    m_ListTables->setGeometry(Units(this, QRect(7, 7, 272, 201)));
    m_ListTables->setSortingEnabled(true);
    const struct
    {
        int id;
        const char* text;
        int x;
        void (CTableListDlg::*action)();
    } buttons[] = {
        {1018, "新建表", 7, &CTableListDlg::OnNewTable},
        {1017, "删除表", 65, &CTableListDlg::OnDeleteTable},
        {1019, "编辑表", 122, &CTableListDlg::OnEditTable},
        {1020, "重命名", 177, &CTableListDlg::OnRenameTable},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.text), this);
        button->setObjectName(QStringLiteral("button%1").arg(b.id));
        button->setGeometry(Units(this, QRect(b.x, 215, 50, 14)));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, b.action);
    }
    auto* close = new QPushButton(QStringLiteral("退出"), this);
    close->setObjectName(QStringLiteral("button1"));
    close->setGeometry(Units(this, QRect(229, 215, 50, 14)));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    FillList();
}

QPushButton* CTableListDlg::Button(int id) const
{
    return findChild<QPushButton*>(QStringLiteral("button%1").arg(id));
}

void CTableListDlg::FillList()
{
    m_ListTables->clear();
    m_ListTables->addItems(m_Tables.Names());
}

void CTableListDlg::fillAndSelect(const QString& table)
{
    FillList();
    const QList<QListWidgetItem*> items = m_ListTables->findItems(table, Qt::MatchExactly);
    if (!items.isEmpty())
        m_ListTables->setCurrentItem(items.first());
}

QString CTableListDlg::selectedTable()
{
    const QListWidgetItem* item = m_ListTables->currentItem();
    if (item && item->isSelected())
        return item->text();
    ZirizaMessage(this, QStringLiteral("请选择一表"));
    return {};
}

void CTableListDlg::OnDeleteTable()
{
    const QString table = selectedTable();
    if (!table.isEmpty() && m_Tables.Delete(table, this))
        FillList();
}

void CTableListDlg::OnNewTable()
{
    const QString templ = selectedTable();
    if (templ.isEmpty())
        return;
    const std::optional<QString> name = AskModelName(this);
    if (!name) {
        ZirizaMessage(this, kNoName);
        return;
    }
    if (m_Tables.Create(templ, *name, this))
        fillAndSelect(TypedTableName(*name));
}

void CTableListDlg::OnEditTable()
{
    const QString table = selectedTable();
    if (table.isEmpty())
        return;
    CTableEditDlg dialog(m_Connection, table, CTableEditDlg::Performance, this);
    dialog.exec();
}

void CTableListDlg::OnRenameTable()
{
    const QString table = selectedTable();
    if (table.isEmpty())
        return;
    const std::optional<QString> name = AskModelName(this, table);
    if (!name) {
        ZirizaMessage(this, kNoName);
        return;
    }
    if (m_Tables.Rename(table, *name, this))
        fillAndSelect(TypedTableName(*name));
}
