#pragma once

#include "core/ui/MyDialog.h"

#include <QString>

class CReportCtrl;
class QPushButton;

// Lets the user pick one of the languages the product database offers. After OK,
// m_szLanguage holds the choice (the current language when nothing was selected); the
// caller hands it to the main window's language change.
class CLanguageSelectionDlg : public CMyDialog
{
    Q_OBJECT

public:
    explicit CLanguageSelectionDlg(QWidget* parent = nullptr);

    QString m_szLanguage;
    CReportCtrl* m_List = nullptr;

public slots:
    void OnOK();

private:
    void fill();
};
