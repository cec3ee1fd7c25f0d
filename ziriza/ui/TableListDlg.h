#pragma once

#include "ziriza/lib/PerformanceTableList.h"

#include <QDialog>

class CAdoConnection;
class QListWidget;
class QPushButton;

// The cooling and heating tables of the outdoor models, listed by name: created as copies of
// the selected one, renamed, dropped and opened in the table editor.
class CTableListDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CTableListDlg(CAdoConnection& connection, QWidget* parent = nullptr);

    QListWidget* List() const { return m_ListTables; }
    QPushButton* Button(int id) const;

    void FillList();
    void OnNewTable();
    void OnDeleteTable();
    void OnEditTable();
    void OnRenameTable();

private:
    // The selected table's name; empty, after telling the user, when none is selected.
    QString selectedTable();
    void fillAndSelect(const QString& table);

    CAdoConnection& m_Connection;
    CPerformanceTableList m_Tables;
    QListWidget* m_ListTables;
};
