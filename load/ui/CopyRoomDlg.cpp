#include "load/ui/CopyRoomDlg.h"

#include "core/base/Translate.h"
#include "load/Room.h"
#include "load/ui/CopyCommands.h"
#include "load/ui/ListDialogParts.h"
#include "platform/widgets/ReportCtrl.h"
#include "project/Project.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>

CCopyRoomDlg::CCopyRoomDlg(CRoom* source, QWidget* parent)
    : CMyDialog(parent), m_pSource(source), m_floors(new QComboBox), m_rooms(new QComboBox)
{
    setObjectName(QStringLiteral("CCopyRoomDlg"));
    auto* layout = new QVBoxLayout(this);
    auto* original = new QGroupBox(Translate(QStringLiteral("Original Room")));
    m_floors->setObjectName(QStringLiteral("floors1141"));
    m_rooms->setObjectName(QStringLiteral("rooms1142"));
    auto* choice = new QHBoxLayout(original);
    choice->addWidget(m_floors);
    choice->addWidget(m_rooms);
    layout->addWidget(original);
    m_targets =
        AddTargetList(layout, Translate(QStringLiteral("Object Room")),
                      {Translate(QStringLiteral("Floor")), Translate(QStringLiteral("Room"))});
    QPushButton* copy = AddDialogButtons(this, layout, Translate(QStringLiteral("Copy")),
                                         Translate(QStringLiteral("Exit")));
    connect(copy, &QPushButton::clicked, this, &CCopyRoomDlg::OnCopy);
    resize(300, 380);

    {
        const QSignalBlocker quiet(m_floors);
        for (const auto& floor : g_pProject->Floors())
            m_floors->addItem(floor->m_szName);
        m_floors->setCurrentIndex(
            source && source->m_pFloor ? m_floors->findText(source->m_pFloor->m_szName) : -1);
    }
    OnFloorChange();
    {
        const QSignalBlocker quiet(m_rooms);
        m_rooms->setCurrentIndex(source ? m_rooms->findText(source->m_szRoomNo) : -1);
    }
    connect(m_floors, &QComboBox::currentIndexChanged, this, &CCopyRoomDlg::OnFloorChange);
    connect(m_rooms, &QComboBox::currentIndexChanged, this, &CCopyRoomDlg::OnRoomChange);
    OnRoomChange();
}

void CCopyRoomDlg::OnFloorChange()
{
    const QSignalBlocker quiet(m_rooms);
    m_rooms->clear();
    if (const CFloor* floor = g_pProject->FindFloor(m_floors->currentText()))
        for (const auto& room : floor->Rooms())
            m_rooms->addItem(room->m_szRoomNo);
    // No room is chosen until the user chooses one.
    m_rooms->setCurrentIndex(-1);
}

void CCopyRoomDlg::OnRoomChange()
{
    m_pSource = g_pProject->FindRoom(m_floors->currentText(), m_rooms->currentText());
    m_targets->DeleteAllItems();
    QList<RoomName> others = RoomsLastFirst(*g_pProject);
    others.removeIf([this](const RoomName& room) {
        return g_pProject->FindRoom(room.floor, room.room) == m_pSource;
    });
    ListRooms(m_targets, others);
}

void CCopyRoomDlg::OnCopy()
{
    CopyRoomTo(*g_pProject, {m_floors->currentText(), m_rooms->currentText()},
               SelectedRooms(m_targets));
}
