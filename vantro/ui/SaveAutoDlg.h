#pragma once

#include "core/ui/MyDialog.h"

struct CSaveSettings;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// The save settings: saving by time ("Save Auto", with the periodic switch and the interval)
// or after every edit ("Save Manual"). A click on a style takes effect at once; OK takes the
// switch and the interval too.
class CSaveAutoDlg : public CMyDialog
{
    Q_OBJECT
public:
    CSaveAutoDlg(CSaveSettings& settings, QWidget* parent);

    void accept() override;

    QRadioButton* m_pAuto = nullptr;   // 1150
    QRadioButton* m_pManual = nullptr; // 1151
    QCheckBox* m_pEach = nullptr;      // 1152
    QLineEdit* m_pMinutes = nullptr;   // 1006

private:
    void onStyle(int style);

    CSaveSettings& m_Settings;
};
