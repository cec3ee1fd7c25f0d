#pragma once

#include "core/ui/MyDialog.h"

class QLineEdit;
class QLabel;

// Asks for the "Modify database" access code; closes with OK only for the right code, and
// stays open with the typed text after a wrong one.
class CPasswordDlg : public CMyDialog
{
    Q_OBJECT
public:
    explicit CPasswordDlg(QWidget* parent);

    void accept() override;

    QString m_szPrompt;
    QLineEdit* m_pInput = nullptr; // 1006, masked
    QLabel* m_pPrompt = nullptr;   // 1036
};
