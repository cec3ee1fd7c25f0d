#pragma once

#include "core/ui/MyDialog.h"

class CReportCtrl;
class CRoom;
class QComboBox;

// Copy Room To: gives the chosen rooms, anywhere in the project, the data and load items of a
// source room. It stays open after a copy.
class CCopyRoomDlg : public CMyDialog
{
    Q_OBJECT

public:
    explicit CCopyRoomDlg(CRoom* source, QWidget* parent = nullptr);

    CRoom* Source() const { return m_pSource; }
    void OnFloorChange();
    void OnRoomChange();
    void OnCopy();

    QComboBox* FloorList() const { return m_floors; }
    QComboBox* RoomList() const { return m_rooms; }
    CReportCtrl* TargetList() const { return m_targets; }

private:
    CRoom* m_pSource;
    QComboBox* m_floors;
    QComboBox* m_rooms;
    CReportCtrl* m_targets;
};
