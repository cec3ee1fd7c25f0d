#pragma once

#include "load/HourSeries.h"

#include <QDialog>

class CBarChart;

// The room's 24 hourly cooling loads (W, whatever the power unit) as bars.
class CLoadDiagramDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CLoadDiagramDlg(const HourSeries& coolLoad, QWidget* parent = nullptr);

    CBarChart* Chart() const { return m_chart; }

private:
    HourSeries m_dbCoolLoad;
    CBarChart* m_chart = nullptr;
};
