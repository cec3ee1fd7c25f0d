#pragma once

#include "core/ui/WizardPages.h"

class QPrinter;
class QTextBrowser;
class QToolButton;

// Wizard step 10: the results report as the main window wrote it just before showing the
// page, and its three outputs at the bottom right, Excel, Word and Print from left to right.
class CResultDlg : public CResultPage
{
    Q_OBJECT
public:
    explicit CResultDlg(QWidget* parent = nullptr);
    ~CResultDlg() override;

    void UpdateTexts() override;
    // Writes the window's result.htm (ResultsFolder.h) of the project with the controller page's
    // catalogue.
    void WriteResultReport() override;

    // The browser's page in a print preview, on A4 until the user chooses other paper.
    void OnPrint();
    // The Word report, written to a new file and opened with the desktop's application, and
    // the Excel quotation; both count the units' controllers afresh.
    void ExportWordReport();
    void OnExcel();

    // The page as it is shown, on the printer given (ReportPrint.h).
    void PrintReport(QPrinter& printer) const;

    QTextBrowser* Browser() const { return m_pBrowser; }
    // The report the page shows: the window's result.htm (ResultsFolder.h) as this process
    // reaches it.
    QString ResultPath() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The report kept as it is read, as a visit shows a new one.
    void ShowFromTheTop();

    QByteArray m_ShownState; // ResultReportState of the report the browser holds
    QTextBrowser* m_pBrowser;
    QToolButton* m_btnExcel;
    QToolButton* m_btnWord;
    QToolButton* m_btnPrint;
};

// The one results page while it lives; the completion page prints through it.
extern CResultDlg* g_pResultDlg;
