#pragma once

#include "core/ui/MyDialog.h"

class CReportCtrl;
class QListWidget;

// The load index popup: typical cooling and heating loads per m² for functions of rooms,
// grouped by nation. It reads the product database afresh whenever it is shown,
// and a picked row goes to the load estimate page.
class CLoadListDlg : public CMyDialog
{
    Q_OBJECT

public:
    explicit CLoadListDlg(QWidget* parent = nullptr);

    QString m_szTableName;
    QStringList m_NationArray;

    void OnNationChange();
    void OnIndexClick();

    QListWidget* NationList() const { return m_NationList; }
    CReportCtrl* IndexList() const { return m_IndexList; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The table chosen again, its nations listed and the first one's rows shown.
    void reload(bool initial);
    // 1 when the table was read.
    int showRows(const QString& table, const QString& nation);
    void setColumnTitles();
    void fitToTexts();

    QListWidget* m_NationList;
    CReportCtrl* m_IndexList;
};
