#pragma once

#include "dbaccess/AdoConnection.h"

#include <QDialog>

class QPushButton;

// Ziriza's main window: one connection to the product database for the whole run, and a
// button per editor, each run modally on that connection, the help document and exit.
class CManageDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CManageDlg(QWidget* parent = nullptr);
    ~CManageDlg() override;

    // Connects to Product.mdb of the program folder with the database password of the
    // settings; false, after the user was told why (in use by another program, or "Database
    // error"), when it cannot be opened.
    bool OnInitDialog();
    CAdoConnection& Connection() { return m_Connection; }
    QPushButton* Button(int id) const;

    // The help document, opened with the desktop's application.
    void OnHelp();
    void OnAbout();

protected:
    // The about item stands where the window's menu would hold it: after a separator in the
    // menu of a right click.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void addButton(int id, const QString& text, int x, int y, std::function<void()> action);

    CAdoConnection m_Connection;
};

// Opens the main window and runs it until it closes: the program's exit code, 0, or 1 when the
// product database could not be opened (the window never shows then).
int RunManageDlg();
