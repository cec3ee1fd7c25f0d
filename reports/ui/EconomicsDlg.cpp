#include "reports/ui/EconomicsDlg.h"

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "gridext/ColumnFit.h"
#include "platform/grid/GridCtrl.h"
#include "project/Project.h"
#include "reports/EconomicsReport.h"
#include "reports/ui/LookResultDlg.h"
#include "reports/ui/WMDateCtrl.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

CEconomicsDlg* g_pEconomicsDlg = nullptr;

namespace {

const QColor kMark(52, 174, 204);

QString Tr(const char* key)
{
    return Translate(QString::fromLatin1(key));
}

struct MenuEntry
{
    int command;
    const char* text;
};
const MenuEntry kMenu[] = {
    {CEconomicsDlg::kCopyOnShut, "Copy On/Shut"},
    {CEconomicsDlg::kPasteOnShut, "Paste On/Shut"},
    {CEconomicsDlg::kCopyOnShutToYear, "Copy On/Shut to year"},
    {CEconomicsDlg::kCopyOnShutToMonth, "Copy On/Shut to month"},
    {CEconomicsDlg::kCopyPrices, "Copy Electrovalency"},
    {CEconomicsDlg::kPastePrices, "Paste Electrovalency"},
    {CEconomicsDlg::kCopyPricesToYear, "Copy electrovalency to year"},
    {CEconomicsDlg::kCopyPricesToMonth, "Copy electrovalency to month"},
};

QIcon MarkIcon()
{
    QPixmap mark(12, 12);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.fillRect(2, 2, 8, 8, kMark);
    return QIcon(mark);
}

} // namespace

CEconomicsDlg::CEconomicsDlg(CProject& project, QWidget* parent)
    : CMyDialog(parent), m_Project(project), m_Editor(project), m_pSystemBox(new QComboBox(this)),
      m_pMonthBox(new QComboBox(this)), m_pEerLabel(new QLabel(this)),
      m_pEerEdit(new QLineEdit(this)), m_pCalendar(new CWMDateCtrl(this)),
      m_pHourGrid(new CGridCtrl), m_pCalculate(new QPushButton(this)), m_pDayMenu(new QMenu(this))
{
    g_pEconomicsDlg = this;
    setObjectName(QStringLiteral("economics"));
    m_pSystemBox->setObjectName(QStringLiteral("systems"));
    m_pMonthBox->setObjectName(QStringLiteral("months"));
    m_pEerEdit->setObjectName(QStringLiteral("eer"));
    m_pCalendar->setObjectName(QStringLiteral("calendar"));
    m_pCalculate->setObjectName(QStringLiteral("calculate"));
    m_pSystemBox->setGeometry(10, 12, 180, 24);
    m_pMonthBox->setGeometry(200, 12, 120, 24);
    m_pEerLabel->setGeometry(340, 12, 50, 24);
    m_pEerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pEerEdit->setGeometry(396, 12, 80, 24);

    for (int m = 1; m <= 12; ++m)
        m_pMonthBox->addItem(MonthName(m));

    m_pHourGrid->Create(QRect(0, 0, 250, 400), this, 1202);
    m_pHourGrid->SetRowCount(25);
    m_pHourGrid->SetColumnCount(3);
    m_pHourGrid->SetFixedRowCount(1);
    m_pHourGrid->SetFixedColumnCount(1);
    for (int r = 0; r < 25; ++r)
        m_pHourGrid->SetRowHeight(r, 25);
    m_pHourGrid->SetColumnWidth(0, 40);
    m_pHourGrid->SetColumnWidth(1, 100);
    m_pHourGrid->SetColumnWidth(2, 100);
    m_pHourGrid->SetFixedBkColor(kMark);
    m_pHourGrid->SetGridBkColor(FaceColor());
    for (int r = 1; r <= 24; ++r) {
        m_pHourGrid->SetItemText(r, 0, QString::number(r));
        m_pHourGrid->SetCellType(r, 2, GridCellType::Check);
    }
    m_pHourGrid->setEnabled(false);

    const QIcon mark = MarkIcon();
    for (const MenuEntry& entry : kMenu)
        m_pDayMenu->addAction(mark, Tr(entry.text))->setData(entry.command);
    m_pMonthBox->setCurrentIndex(0);
    m_pCalendar->SetDate(QDate::currentDate());

    connect(m_pCalculate, &QPushButton::clicked, this, &CEconomicsDlg::OnCalculate);
    connect(m_pSystemBox, &QComboBox::activated, this, &CEconomicsDlg::OnSystemChosen);
    connect(m_pMonthBox, &QComboBox::activated, this, [this] { RefreshMonth(); });
    connect(m_pEerEdit, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_Editor.SetEer(text); });
    connect(m_pCalendar, &CWMDateCtrl::clicked, this, &CEconomicsDlg::OnDayClicked);
    connect(m_pCalendar, &CWMDateCtrl::rightClicked, this, &CEconomicsDlg::OnDayRightClicked);
    connect(m_pHourGrid, &CGridCtrl::checkToggled, this, &CEconomicsDlg::OnHourChecked);
    connect(m_pHourGrid, &CGridCtrl::endLabelEdit, this,
            [this](int row, int column, bool) { OnPriceEdited(row, column); });
    connect(m_pDayMenu, &QMenu::triggered, this,
            [this](QAction* action) { RunCommand(action->data().toInt()); });
    UpdateTexts();
    resize(1000, 700);
}

CEconomicsDlg::~CEconomicsDlg()
{
    if (g_pEconomicsDlg == this)
        g_pEconomicsDlg = nullptr;
}

void CEconomicsDlg::UpdateTexts()
{
    setWindowTitle(Tr("Economics Analysis"));
    m_pCalculate->setText(Tr("Calculate"));
    m_pEerLabel->setText(Tr("EER"));
    // The label as wide as its text in any language, its field after it.
    const int label = std::max(50, m_pEerLabel->sizeHint().width());
    m_pEerLabel->setGeometry(340, 12, label, 24);
    m_pEerEdit->setGeometry(340 + label + 6, 12, 80, 24);
    setHourTitles();
}

void CEconomicsDlg::setHourTitles()
{
    SetTitleRow(*m_pHourGrid, {Tr("Time"), Tr("Electrovalency"), Tr("Operating schedule")});
}

void CEconomicsDlg::showEvent(QShowEvent* event)
{
    FillSystems();
    m_pHourGrid->setEnabled(m_Editor.Day() != nullptr);
    UpdateTexts();
    CMyDialog::showEvent(event);
}

void CEconomicsDlg::FillSystems()
{
    m_pSystemBox->clear();
    for (const auto& system : m_Project.UnitSystems())
        m_pSystemBox->addItem(system->m_szSystemName);
    OnSystemChosen(m_Project.UnitSystems().empty() ? -1 : 0);
}

void CEconomicsDlg::OnSystemChosen(int index)
{
    const auto& systems = m_Project.UnitSystems();
    m_pSystemBox->setCurrentIndex(index);
    m_Editor.SetSystem(index >= 0 && size_t(index) < systems.size() ? systems[size_t(index)].get()
                                                                    : nullptr);
    const CUnitSystem* system = m_Editor.System();
    m_pEerEdit->setText(system ? system->m_szEER : QString());
    RefreshMonth();
}

void CEconomicsDlg::RefreshMonth()
{
    m_Editor.ShowMonth(m_pCalendar->Month(), m_pMonthBox->currentIndex());
    m_pCalendar->update();
}

void CEconomicsDlg::ShowDay(CWVCellData* day)
{
    for (int r = 1; r <= 24; ++r) {
        m_pHourGrid->SetCheck(r, 2, day->m_dbOnShut[size_t(r - 1)] > 0.0);
        m_pHourGrid->SetItemText(r, 1, FormatNumber("%g", day->m_dbPrice[size_t(r - 1)]));
    }
    m_pHourGrid->Refresh();
}

void CEconomicsDlg::OnDayClicked(CWVCellData* day)
{
    if (!m_Editor.System())
        return;
    ShowDay(day);
    m_Editor.SetDay(day);
    m_pHourGrid->setEnabled(true);
}

void CEconomicsDlg::OnDayRightClicked(CWVCellData* day, const QPoint& globalPos)
{
    if (!m_Editor.System())
        return;
    m_Editor.SetDay(day);
    m_pHourGrid->setEnabled(true);
    m_pDayMenu->popup(globalPos);
}

void CEconomicsDlg::OnHourChecked(int row, int column, bool checked)
{
    if (column != 2 || row < 1 || row > 24)
        return;
    m_Editor.SetOnShut(row - 1, checked);
    m_pCalendar->update();
}

void CEconomicsDlg::OnPriceEdited(int row, int column)
{
    if (column != 1 || row < 1 || row > 24)
        return;
    const double price = LeadingNumber(m_pHourGrid->GetItemText(row, 1));
    m_Editor.SetPrice(row - 1, price);
    m_pHourGrid->SetItemText(row, 1, FormatNumber("%g", price)); // as it is stored
    m_pCalendar->update();
}

void CEconomicsDlg::RunCommand(int command)
{
    const DayValues what = command < kCopyPrices ? DayValues::OnShut : DayValues::Prices;
    switch (command) {
    case kCopyOnShut:
    case kCopyPrices:
        m_Editor.Copy(what);
        break;
    case kPasteOnShut:
    case kPastePrices:
        m_Editor.Paste(what);
        break;
    case kCopyOnShutToYear:
    case kCopyPricesToYear:
        m_Editor.CopyToYear(what);
        RefreshMonth();
        break;
    case kCopyOnShutToMonth:
    case kCopyPricesToMonth:
        m_Editor.CopyToMonth(what);
        RefreshMonth();
        break;
    }
    m_pCalendar->update();
}

void CEconomicsDlg::OnCalculate()
{
    // The progress windows block input while a system is calculated; a press that was already
    // waiting finds the button disabled.
    m_pCalculate->setEnabled(false);
    const QStringList failures = CalculateAnnualEnergy(m_Project);
    m_pCalculate->setEnabled(true);
    if (!failures.isEmpty())
        ShowMessage(Tr("No result for these systems:") + QLatin1Char('\n') +
                    failures.join(QLatin1Char('\n')));
    WriteEconomicsReport();
}

void CEconomicsDlg::WriteEconomicsReport()
{
    const QString path = WriteEconomicsPage(m_Project);
    if (path.isEmpty())
        return;
    if (!FileExists(path)) {
        ShowMessage(Tr("No corresponding HELP file"));
        return;
    }
    const auto writeWord = [this] {
        ExportEconomicsDocument(m_Project);
    };
    CLookResultDlg viewer(path, writeWord, this);
    viewer.exec();
}

void CEconomicsDlg::resizeEvent(QResizeEvent* event)
{
    const int w = width(), h = height();
    int calendarWidth = (w - 20) * 3 / 4;
    int gridWidth = std::max(0, w - 25 - calendarWidth);
    if (gridWidth / 3 - 5 >= 0)
        for (int c = 0; c < 3; ++c)
            m_pHourGrid->SetColumnWidth(c, gridWidth / 3 - 5);
    setHourTitles();
    // Titles that widened their columns take their room from the calendar.
    gridWidth = std::max(gridWidth, std::min(w - 25, GridWidthShowing(*m_pHourGrid)));
    calendarWidth = w - 25 - gridWidth;
    m_pCalendar->setGeometry(10, 50, calendarWidth, h - 60);
    const int gridLeft = 10 + calendarWidth + 5;
    m_pHourGrid->setGeometry(gridLeft, 50, gridWidth, std::max(0, h - 90));
    m_pCalculate->setGeometry(gridLeft, h - 38, gridWidth, 26);
    CMyDialog::resizeEvent(event);
}
