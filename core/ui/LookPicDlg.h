#pragma once

#include <QDialog>

class CGridCtrl;

// One picture file shown large in a resizable window: a one-cell grid fills the window and
// fits the picture into its cell. A click, or leaving the window, closes it.
class CLookPicDlg : public QDialog
{
    Q_OBJECT
public:
    CLookPicDlg(const QString& picturePath, QWidget* parent);

    CGridCtrl* m_Grid = nullptr;
    QString m_szPicturePath;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitGrid();
};
