#pragma once

#include <QDialog>

class CGridCtrl;
class QComboBox;
class QLineEdit;

// Finds a text in the cells of a grid, in every column or in the one of a caption; the cells
// found are written in red. Stays open for further searches.
class CGridFindDlg : public QDialog
{
    Q_OBJECT

public:
    CGridFindDlg(CGridCtrl* grid, QWidget* parent = nullptr);

    QLineEdit* FindEdit() const { return m_editFind; }
    QComboBox* RangeList() const { return m_ComboRange; }
    QComboBox* MatchList() const { return m_ComboMatch; }

    void OnFindAll();
    // The first grid column whose caption is exactly this text; -1 when none.
    int FindColumn(const QString& caption) const;

private:
    CGridCtrl* m_pGrid;
    QComboBox* m_ComboMatch;
    QComboBox* m_ComboRange;
    QLineEdit* m_editFind;
};
