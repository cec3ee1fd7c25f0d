#pragma once

#include "core/ui/MyDialog.h"

#include <functional>

class QPushButton;
class QTextBrowser;

// Shows a written page; "Word" runs the writer of the page's Word document, which writes it
// and hands it to the desktop's word processor.
class CLookResultDlg : public CMyDialog
{
    Q_OBJECT
public:
    CLookResultDlg(const QString& path, std::function<void()> writeWord, QWidget* parent = nullptr);

private:
    std::function<void()> m_WriteWord;
    QTextBrowser* m_pBrowser;
};
