#pragma once

#include "core/ui/MyDialog.h"

class CReportCtrl;

// Delete Multi Room: deletes the rooms chosen in a list of every room of the project. The list
// is built once; rooms deleted stay listed until the dialog closes.
class CDelRoomDlg : public CMyDialog
{
    Q_OBJECT

public:
    explicit CDelRoomDlg(QWidget* parent = nullptr);

    void OnDelete();
    CReportCtrl* List() const { return m_list; }

private:
    CReportCtrl* m_list;
};
