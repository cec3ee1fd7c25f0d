#pragma once

#include "core/ui/WizardPages.h"

class QLabel;
class QPushButton;

// Wizard step 11: the selection is complete. PRINT makes the Word report through the
// results page; BACK TO START goes to the start screen, the project left as it is.
class CEndDialog : public CEndPage
{
    Q_OBJECT
public:
    explicit CEndDialog(QWidget* parent = nullptr);

    void UpdateTexts() override;
    void OnPrint();
    void OnBackToStart();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_stTitle;
    QLabel* m_stMessage;
    QPushButton* m_btnPrint;
    QPushButton* m_btnBackToStart;
};
