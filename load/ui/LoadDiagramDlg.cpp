#include "load/ui/LoadDiagramDlg.h"

#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "platform/widgets/BarChart.h"

#include <QVBoxLayout>

CLoadDiagramDlg::CLoadDiagramDlg(const HourSeries& coolLoad, QWidget* parent)
    : QDialog(parent), m_dbCoolLoad(coolLoad)
{
    setObjectName(QStringLiteral("CLoadDiagramDlg"));
    resize(560, 340);
    auto* chart = new CBarChart;
    if (!chart->Create(rect().adjusted(8, 8, -8, -8), this, 1007)) {
        delete chart;
        ShowMessage(Translate(QStringLiteral("Unable to create the chart control")));
        return;
    }
    m_chart = chart;
    (new QVBoxLayout(this))->addWidget(m_chart); // the chart follows the dialog's size
    m_chart->SetTitle(Translate(QStringLiteral("Load")));
    m_chart->SetBKColor(QColor(255, 255, 240));
    for (int h = 0; h < HoursPerDay; ++h)
        m_chart->AddBar(m_dbCoolLoad[h], FormatNumber("%d", h), QColor(0, 255, 0));
    m_chart->Refresh();
    setWindowTitle(Translate(QStringLiteral("CoolLoad Diagram")));
}
