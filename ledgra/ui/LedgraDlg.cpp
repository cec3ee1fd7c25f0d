#include "ledgra/ui/LedgraDlg.h"

#include "core/base/Interaction.h"
#include "ledgra/lib/EqualRuns.h"
#include "platform/grid/GridCtrl.h"

#include <QRegularExpressionValidator>
#include <QResizeEvent>

namespace {

constexpr int kGridId = 1001;
const QString kCaption = QStringLiteral("Ledgra");

// Unit price and ratio: numbers of zero or more written with a decimal point, whatever the
// desktop's locale.
QValidator* NumberValidator()
{
    return new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(R"((\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?)")));
}

void ShowLedgraMessage(QWidget* owner, const QString& text)
{
    Interaction().message({owner, kCaption, text, MessageButtons::Ok, MessageIcon::Warning});
}

} // namespace

CLedgraDlg::CLedgraDlg(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_grid(new CGridCtrl(this))
{
    setWindowTitle(kCaption);
    setSizeGripEnabled(true);
    // 399 x 271 dialog units of an 8-point dialog font.
    resize(599, 440);
    m_grid->hide();
}

void CLedgraDlg::OnInitDialog()
{
    ConnectPriceDatabase(); // a failed connection leaves the grid with its header only
    InitGrid();
}

bool CLedgraDlg::ConnectPriceDatabase()
{
    if (m_prices.Connect())
        return true;
    ShowLedgraMessage(this, m_prices.FailureText());
    return false;
}

// The grid lies in the client area, inside margins that leave a band above it.
QRect CLedgraDlg::gridRect() const
{
    return rect().adjusted(10, 30, -10, -10);
}

void CLedgraDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_grid->setGeometry(gridRect());
}

void CLedgraDlg::InitGrid()
{
    m_grid->Create(gridRect(), this, kGridId);
    m_grid->SetListMode(true);
    m_grid->SetFixedRowSelection(false);
    m_grid->SetHeaderSort(false);
    m_grid->SetSingleRowSelection(true);
    m_grid->SetEditable(true);
    m_grid->SetRowResize(false);
    m_grid->SetGridLineColor(Qt::black);
    m_grid->SetGridBkColor(Qt::white);
    m_grid->SetColumnCount(CPriceList::FieldCount);
    m_grid->SetFixedRowCount(1);
    m_grid->SetFixedColumnCount(1);
    const char* headers[] = {"", "series", "product", "model", "unit Price", "ratio"};
    for (int c = 1; c < CPriceList::FieldCount; ++c)
        m_grid->SetItemText(0, c, QString::fromLatin1(headers[c]));
    m_grid->SetColumnValidator(CPriceList::UnitPrice, NumberValidator());
    m_grid->SetColumnValidator(CPriceList::Ratio, NumberValidator());
    connect(m_grid, &CGridCtrl::endLabelEdit, this, &CLedgraDlg::OnGridEndLabelEdit);
    LoadPrices();
    MergeRuns();
}

void CLedgraDlg::LoadPrices()
{
    const QList<QStringList> rows = m_prices.Load();
    if (rows.isEmpty())
        return;
    m_grid->SetRowCount(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < CPriceList::FieldCount; ++c)
            m_grid->SetItemText(r + 1, c, rows[r].value(c));
    const int widths[] = {0, 300, 300, 200, 100, 100};
    for (int c = 0; c < CPriceList::FieldCount; ++c)
        m_grid->SetColumnWidth(c, widths[c]);
}

// Series, product and model are read-only; equal adjacent series merge, and equal adjacent
// products merge within their series.
void CLedgraDlg::MergeRuns()
{
    QStringList series, products;
    for (int r = 1; r < m_grid->GetRowCount(); ++r) {
        for (int c = CPriceList::Series; c <= CPriceList::Model; ++c)
            m_grid->SetItemState(r, c, GVIS_READONLY);
        series.append(m_grid->GetItemText(r, CPriceList::Series));
        products.append(m_grid->GetItemText(r, CPriceList::Product));
    }
    for (const EqualRun& run : FindEqualRuns(series))
        m_grid->MergeCellRange(run.first + 1, CPriceList::Series, run.last + 1, CPriceList::Series);
    for (const EqualRun& run : FindEqualRuns(products, series))
        m_grid->MergeCellRange(run.first + 1, CPriceList::Product, run.last + 1,
                               CPriceList::Product);
}

void CLedgraDlg::OnGridEndLabelEdit(int row, int col, bool changed)
{
    if (!changed)
        return;
    QString stored;
    if (!m_prices.Write(row, col, m_grid->GetItemText(row, col), stored))
        ShowLedgraMessage(this, QStringLiteral("The value could not be saved; the price list "
                                               "keeps its stored value."));
    // The cell shows what the table holds now.
    m_grid->SetItemText(row, col, stored);
}
