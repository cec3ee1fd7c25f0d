#include "ziriza/ui/IndexDlg.h"

#include "platform/grid/GridCtrl.h"
#include "ziriza/lib/TableNames.h"
#include "ziriza/lib/ZirizaMessages.h"
#include "ziriza/ui/ModelNameDlg.h"
#include "ziriza/ui/TableEditDlg.h"
#include "ziriza/ui/ZirizaLayout.h"

#include <QPushButton>

namespace {
const QString kNotModules = QStringLiteral("该机器不是并联模块机器!");
}

CIndexDlg::CIndexDlg(CAdoConnection& connection, QWidget* parent)
    : CGridTableDlg(connection, true, parent), m_Index(connection, m_RecordSet)
{
    setObjectName(QStringLiteral("CIndexDlg"));
    setWindowTitle(QStringLiteral("总表 (表_INDEX，也可用Access软件编辑)"));
    resize(Units(this, QSize(546, 321)));
    connect(AddButton(1002, QStringLiteral("增加一行")), &QPushButton::clicked, this,
            &CIndexDlg::OnNewProduct);
    connect(AddButton(1003, QStringLiteral("删除一行")), &QPushButton::clicked, this,
            &CIndexDlg::OnDeleteProduct);
    connect(AddButton(1005, QStringLiteral("并联机型参数表"), true), &QPushButton::clicked, this,
            &CIndexDlg::OnParallelModuleTable);
    connect(AddButton(1006, QStringLiteral("机型参数表"), true), &QPushButton::clicked, this,
            &CIndexDlg::OnModelTable);
    connect(m_Grid, &CGridCtrl::clicked, this, &CIndexDlg::OnGridClick);
    InitGrid({1001, true, 1, 200, IndexCaptions()}, QStringLiteral("_INDEX"));
    Button(1005)->setEnabled(false);
}

void CIndexDlg::MarkRow(int row)
{
    const auto text = [&](IndexField field) {
        return m_RecordSet.Text(row, field);
    };
    QColor colour;
    switch (MarkOfIndexRow(text(kIndexTableName), text(kIndexInOrOut), text(kIndexStyle))) {
    case IndexRowMark::CombinationOutdoor:
        colour = QColor(0, 0, 255);
        break;
    case IndexRowMark::SingleOutdoor:
        colour = QColor(255, 0, 0);
        break;
    case IndexRowMark::None:
        break;
    }
    for (int c = 0; c < m_Grid->GetColumnCount(); ++c)
        m_Grid->SetItemFgColour(row, c, colour);
    const int pictureColumn = kIndexPicture - 1;
    if (pictureColumn < m_Grid->GetColumnCount() && IsPictureMissing(text(kIndexPicture)))
        m_Grid->SetItemBkColour(row, pictureColumn, QColor(111, 111, 111));
}

// Only a click decides whether the module table can be opened.
void CIndexDlg::OnGridClick(int row, int)
{
    Button(1005)->setEnabled(row >= 1 && IsCombinationTable(m_Grid->GetItemText(row, 0)));
}

void CIndexDlg::OnNewProduct()
{
    const int row = SelectedRow();
    const bool added = m_Index.NewProduct(
        row, [this] { return AskModelName(this); }, this);
    FillGrid();
    SelectRow(added ? m_Grid->GetRowCount() - 1 : row);
}

void CIndexDlg::OnDeleteProduct()
{
    m_Index.DeleteProduct(SelectedRow(), this);
    FillGrid();
}

void CIndexDlg::openTable(const QString& table, int mode)
{
    CTableEditDlg dialog(m_Connection, table, mode, this);
    dialog.exec();
}

void CIndexDlg::OnParallelModuleTable()
{
    const int row = SelectedRow();
    const QString table = row >= 1 ? m_Grid->GetItemText(row, 0) : QString();
    if (!IsCombinationTable(table)) {
        ZirizaMessage(this, kNotModules);
        return;
    }
    openTable(ModuleTableOf(table), CTableEditDlg::Plain);
}

void CIndexDlg::OnModelTable()
{
    const int row = SelectedRow();
    const QString kind =
        row >= 1 ? m_Grid->GetItemText(row, kIndexInOrOut - 1).toUpper() : QString();
    if (kind != QLatin1String("OUT") && kind != QLatin1String("IN")) {
        ZirizaMessage(this, QStringLiteral("请指定是室内机(IN)还是室外机(OUT)!"));
        return;
    }
    openTable(m_Grid->GetItemText(row, 0),
              kind == QLatin1String("OUT") ? CTableEditDlg::OutdoorProducts : CTableEditDlg::Plain);
}
