#pragma once

#include "core/ui/MyDialog.h"

class CReportCtrl;
class CRowData;

// Copy Unit To: gives other indoor-unit rows the unit chosen for a source row. It stays open
// after a copy.
class CCopyIUDlg : public CMyDialog
{
    Q_OBJECT

public:
    explicit CCopyIUDlg(CRowData* source, QWidget* parent = nullptr);

    void OnCopy();
    CReportCtrl* List() const { return m_list; }

private:
    CRowData* m_pSource;
    CReportCtrl* m_list;
};
