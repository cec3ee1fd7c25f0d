#pragma once

#include "core/ui/MyDialog.h"

class QLabel;

// The program's title, the maker's notice with the current year, its version and the date
// and time it was built.
class CAboutDlg : public CMyDialog
{
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent);

    QLabel* m_pText = nullptr; // 1036
};

// The about box's text for a year and a build date ("Mar 14 2024") and time ("10:21:07").
QString AboutText(int year, const QString& buildDate, const QString& buildTime);
