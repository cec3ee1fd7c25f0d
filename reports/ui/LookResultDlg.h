#pragma once

#include "core/ui/MyDialog.h"

class QPushButton;
class QTextBrowser;

// Shows a written page; "Word" hands a copy of it, named as the page with ".doc" in place of
// ".htm", to the desktop's word processor.
class CLookResultDlg : public CMyDialog
{
    Q_OBJECT
public:
    CLookResultDlg(const QString& path, QWidget* parent = nullptr);

    // Copies the page beside itself as ".doc" (an older copy is replaced) and opens the copy.
    void OnWord();

private:
    QString m_szPath;
    QTextBrowser* m_pBrowser;
};
