#pragma once

#include "core/ui/MyDialog.h"

class CMyWebBrowser;

// Shows one help page (.mht) with its pictures; nothing in the page runs.
class CHelpDialog : public CMyDialog
{
    Q_OBJECT
public:
    CHelpDialog(const QString& helpFile, QWidget* parent);

    QString m_szHelpFile;
    CMyWebBrowser* m_Browser = nullptr;
};

// The help page in its window when the file exists; else "No corresponding HELP file".
void ShowHelpFile(QWidget* parent, const QString& path);
