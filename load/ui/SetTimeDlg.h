#pragma once

#include "load/HourSeries.h"

#include <QDialog>

class CBarChart;
class QComboBox;
class QLineEdit;

// The schedule editor: 24 hourly percentages shown as bars; SET gives a range of hours a
// value. The hours change only by SET and reach the caller only after OK.
class CSetTimeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CSetTimeDlg(const HourSeries& hours, QWidget* parent = nullptr);

    const HourSeries& Hours() const { return m_hours; }
    CBarChart* Chart() const { return m_chart; }

    void OnSet();
    void OnOK();

private:
    // The value field checked; the user is told and the focus is in the field when it is bad.
    bool validValue(double& value);
    void fillChart();
    void step(int delta);

    HourSeries m_hours;
    QComboBox* m_first;
    QComboBox* m_last;
    QLineEdit* m_value;
    CBarChart* m_chart = nullptr;
};
