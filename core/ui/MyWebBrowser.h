#pragma once

#include <QTextBrowser>

// The help window's browser; it adds nothing to the text browser.
class CMyWebBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
};
