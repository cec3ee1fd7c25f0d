#pragma once

#include <QDialog>

class CFloor;
class CReportCtrl;
class QComboBox;

// Copy Floor To: fills the chosen floors with copies of every room of a source floor. It stays
// open after a copy, so several copies can be made before EXIT.
class CCopyFloorDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CCopyFloorDlg(CFloor* source, QWidget* parent = nullptr);

    CFloor* Source() const { return m_pSource; }
    void OnSourceChange();
    void OnCopy();

    QComboBox* SourceList() const { return m_floors; }
    CReportCtrl* TargetList() const { return m_targets; }

private:
    CFloor* m_pSource;
    QComboBox* m_floors;
    CReportCtrl* m_targets;
};
