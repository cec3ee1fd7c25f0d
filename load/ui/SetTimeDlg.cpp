#include "load/ui/SetTimeDlg.h"

#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "core/ui/DialogUnits.h"
#include "load/ui/HourSchedule.h"
#include "platform/widgets/BarChart.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

const QColor ChartBackground(255, 255, 240);
const QColor BarColour(255, 255, 0);

QComboBox* HourList(QWidget* parent, const QString& name, int selected)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (int h = 1; h <= HoursPerDay; ++h)
        list->addItem(FormatNumber("%d", h));
    list->setCurrentIndex(selected);
    return list;
}

} // namespace

CSetTimeDlg::CSetTimeDlg(const HourSeries& hours, QWidget* parent) : QDialog(parent), m_hours(hours)
{
    setObjectName(QStringLiteral("CSetTimeDlg"));
    setWindowTitle(QString());
    const auto place = [this](QWidget* widget, int x, int y, int w, int h) {
        widget->setGeometry(DialogUnitsToPixels(font(), QRect(x, y, w, h)));
    };
    setFixedSize(DialogUnitsToPixels(font(), QSize(361, 161)));

    m_first = HourList(this, QStringLiteral("firstHour"), 0);
    place(m_first, 7, 142, 39, 12);
    m_last = HourList(this, QStringLiteral("lastHour"), HoursPerDay - 1);
    place(m_last, 49, 142, 39, 12);
    m_value = new QLineEdit(QStringLiteral("100"), this);
    m_value->setObjectName(QStringLiteral("value"));
    place(m_value, 91, 142, 39, 12);

    // The spin buttons write whole numbers from 0 to 100 into the field.
    const QRect field = m_value->geometry();
    const int half = field.height() / 2;
    for (int delta : {1, -1}) {
        auto* arrow = new QToolButton(this);
        arrow->setObjectName(delta > 0 ? QStringLiteral("spinUp") : QStringLiteral("spinDown"));
        arrow->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        arrow->setGeometry(field.right() + 1, delta > 0 ? field.top() : field.top() + half,
                           half + 4, delta > 0 ? half : field.height() - half);
        connect(arrow, &QToolButton::clicked, this, [this, delta] { step(delta); });
    }

    const struct
    {
        const char* text;
        const char* name;
        int x;
    } buttons[] = {{"SET", "SET", 147}, {"OK", "IDOK", 239}, {"CANCEL", "IDCANCEL", 298}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(Translate(QString::fromLatin1(b.text)), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setAutoDefault(false);
        place(button, b.x, 140, 53, 14);
    }
    connect(findChild<QPushButton*>(QStringLiteral("SET")), &QPushButton::clicked, this,
            &CSetTimeDlg::OnSet);
    connect(findChild<QPushButton*>(QStringLiteral("IDOK")), &QPushButton::clicked, this,
            &CSetTimeDlg::OnOK);
    connect(findChild<QPushButton*>(QStringLiteral("IDCANCEL")), &QPushButton::clicked, this,
            &QDialog::reject);

    auto* chart = new CBarChart;
    if (chart->Create(DialogUnitsToPixels(font(), QRect(7, 7, 347, 128)), this, 1005)) {
        m_chart = chart;
        m_chart->SetGridLines(HoursPerDay, 1);
        m_chart->SetTitle(Translate(QStringLiteral("Load")));
        m_chart->SetBKColor(ChartBackground);
        fillChart();
    } else {
        delete chart;
        ShowMessage(Translate(QStringLiteral("Unable to create the chart control")));
    }
}

void CSetTimeDlg::fillChart()
{
    if (!m_chart)
        return;
    m_chart->RemoveAll();
    for (int h = 0; h < HoursPerDay; ++h)
        m_chart->AddBar(m_hours[h], FormatNumber("%d", h + 1), BarColour);
    m_chart->Refresh();
}

bool CSetTimeDlg::validValue(double& value)
{
    const ScheduleValue checked = CheckScheduleValue(m_value->text());
    if (!checked.ok()) {
        ShowMessage(checked.message);
        m_value->setFocus();
        m_value->selectAll();
        return false;
    }
    value = checked.value;
    return true;
}

void CSetTimeDlg::OnSet()
{
    double value = 0.0;
    if (!validValue(value))
        return;
    SetScheduleHours(m_hours, m_first->currentIndex(), m_last->currentIndex(), value);
    fillChart();
}

void CSetTimeDlg::OnOK()
{
    double value = 0.0;
    if (validValue(value))
        accept();
}

void CSetTimeDlg::step(int delta)
{
    const int now = int(std::lround(LeadingNumber(m_value->text())));
    m_value->setText(
        FormatNumber("%d", std::clamp(now + delta, int(ScheduleMinimum), int(ScheduleMaximum))));
}
