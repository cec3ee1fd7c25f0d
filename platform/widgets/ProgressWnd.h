#pragma once

#include "core/base/Progress.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;

// The progress window of a long calculation: its caption with the share done, a line of
// text and a bar. While it is open it blocks input to every other window of the program, so
// the work can neither be started again nor lose what it works on; it lets window events run
// at most every 50 ms, so that it repaints without slowing the work.
class CProgressWnd final : public QDialog, public IProgress
{
    Q_OBJECT
public:
    CProgressWnd(const QString& caption, int steps, QWidget* parent = nullptr);

    void SetText(const QString& text) override;
    void StepIt() override;
    int Value() const { return m_nValue; }

private:
    void Show();

    QString m_szCaption;
    int m_nSteps;
    int m_nValue = 0;
    QLabel* m_pText;
    QProgressBar* m_pBar;
    QElapsedTimer m_LastPump;
};

// Makes OpenProgress open a CProgressWnd over the active window.
void InstallProgressWindows();
