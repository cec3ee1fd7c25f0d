#include "ziriza/ui/GridFindDlg.h"

#include "platform/grid/GridCtrl.h"
#include "ziriza/lib/GridFind.h"
#include "ziriza/ui/ZirizaLayout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CGridFindDlg::CGridFindDlg(CGridCtrl* grid, QWidget* parent)
    : QDialog(parent), m_pGrid(grid), m_ComboMatch(new QComboBox(this)),
      m_ComboRange(new QComboBox(this)), m_editFind(new QLineEdit(this))
{
    setObjectName(QStringLiteral("CGridFindDlg"));
    SetZirizaFont(this);
    setWindowTitle(QStringLiteral("查找替换"));
    setFixedSize(Units(this, QSize(255, 88)));
    const auto label = [this](const QString& text, int x, int y) {
        auto* l = new QLabel(text, this);
        l->setGeometry(Units(this, QRect(x, y, 30, 10)));
    };
    label(QStringLiteral("查找："), 7, 9);
    m_editFind->setObjectName(QStringLiteral("edit1009"));
    m_editFind->setGeometry(Units(this, QRect(40, 7, 208, 14)));
    label(QStringLiteral("范围："), 7, 48);
    m_ComboRange->setObjectName(QStringLiteral("combo1014"));
    m_ComboRange->setGeometry(Units(this, QRect(39, 46, 108, 14)));
    m_ComboRange->addItem(QStringLiteral("全部"));
    for (int c = grid->GetFixedColumnCount(); c < grid->GetColumnCount(); ++c)
        m_ComboRange->addItem(grid->GetItemText(0, c));
    label(QStringLiteral("匹配："), 153, 49);
    m_ComboMatch->setObjectName(QStringLiteral("combo1015"));
    m_ComboMatch->setGeometry(Units(this, QRect(180, 47, 68, 14)));
    m_ComboMatch->addItems(
        {QStringLiteral("整个字段"), QStringLiteral("字段任何部分"), QStringLiteral("字段开头")});
    auto* find = new QPushButton(QStringLiteral("查找"), this);
    find->setObjectName(QStringLiteral("button1012"));
    find->setGeometry(Units(this, QRect(145, 67, 50, 14)));
    find->setDefault(true);
    auto* close = new QPushButton(QStringLiteral("退出"), this);
    close->setObjectName(QStringLiteral("button1"));
    close->setGeometry(Units(this, QRect(198, 67, 50, 14)));
    connect(find, &QPushButton::clicked, this, &CGridFindDlg::OnFindAll);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

int CGridFindDlg::FindColumn(const QString& caption) const
{
    for (int c = 0; c < m_pGrid->GetColumnCount(); ++c)
        if (m_pGrid->GetItemText(0, c) == caption)
            return c;
    return -1;
}

void CGridFindDlg::OnFindAll()
{
    int first = m_pGrid->GetFixedColumnCount();
    int last = m_pGrid->GetColumnCount() - 1;
    if (m_ComboRange->currentIndex() > 0) {
        first = last = FindColumn(m_ComboRange->currentText());
        if (first < 0)
            return;
    }
    const auto mode = MatchMode(m_ComboMatch->currentIndex());
    const QString sought = m_editFind->text();
    for (int r = m_pGrid->GetFixedRowCount(); r < m_pGrid->GetRowCount(); ++r)
        for (int c = first; c <= last; ++c)
            if (CellMatches(m_pGrid->GetItemText(r, c), sought, mode))
                m_pGrid->SetItemFgColour(r, c, QColor(255, 0, 0));
    m_pGrid->Refresh();
}
