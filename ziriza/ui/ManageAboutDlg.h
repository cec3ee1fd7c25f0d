#pragma once

#include <QDialog>

// The program's name, version and purpose, with its icon.
class CManageAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CManageAboutDlg(QWidget* parent = nullptr);
};
