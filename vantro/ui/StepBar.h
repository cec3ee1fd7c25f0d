#pragma once

#include "core/base/WizardSteps.h"

#include <QWidget>
#include <array>

class QToolButton;

// The strip above the pages for one phase of the wizard: three buttons for its three
// sub-steps joined by two arrows; the sub-step being worked on carries the red circle, the
// others the blue one. Clicks are handed to the main window, which knows what each does.
class CStepBar : public QWidget
{
    Q_OBJECT
public:
    CStepBar(StepBar kind, QWidget* parent);

    StepBar Kind() const { return m_Kind; }
    // Marks sub-step 0, 1 or 2; any other value changes nothing.
    void SetSubStep(int n);
    // The marked sub-step, -1 before the first mark.
    int SubStep() const { return m_nSubStep; }
    void UpdateTexts();
    QToolButton* Button(int subStep) const { return m_Buttons[subStep]; }

signals:
    void clicked(int subStep);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    StepBar m_Kind;
    int m_nSubStep = -1;
    QSize m_ButtonSize; // a button's size where the bar has the room
    std::array<QToolButton*, 3> m_Buttons{};
};
