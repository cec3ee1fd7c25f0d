#pragma once

#include <QTextBrowser>

// The text browser of the report viewers: it reads an HTML page as ReportViewText gives it,
// everything else as the text browser does.
class CReportBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit CReportBrowser(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;
};
