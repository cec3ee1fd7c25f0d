#pragma once

#include "core/ui/MyDialog.h"

class QLabel;
class QLineEdit;

// Asks for a name, filled in with the current one. After OK, m_szInputName holds the name as
// edited (nothing is checked: the caller decides what an empty or taken name means).
class CInputNameDlg : public CMyDialog
{
    Q_OBJECT
public:
    CInputNameDlg(const QString& name, QWidget* parent);

    void accept() override;

    QString m_szInputName;
    QString m_szPrompt;
    QLineEdit* m_pName = nullptr; // 1006
    QLabel* m_pPrompt = nullptr;  // 1036
};
