#include "load/ui/DelRoomDlg.h"

#include "core/base/Translate.h"
#include "core/ui/TitleWidth.h"
#include "load/ui/CopyCommands.h"
#include "load/ui/ListDialogParts.h"
#include "platform/widgets/ReportCtrl.h"
#include "project/Project.h"

#include <QPushButton>
#include <QVBoxLayout>

CDelRoomDlg::CDelRoomDlg(QWidget* parent) : CMyDialog(parent)
{
    setObjectName(QStringLiteral("CDelRoomDlg"));
    setWindowTitle(Translate(QStringLiteral("Del Room")));
    auto* layout = new QVBoxLayout(this);
    // The window title names the list; the frame needs no caption of its own.
    m_list = AddTargetList(layout, QString(),
                           {Translate(QStringLiteral("Floor")), Translate(QStringLiteral("Room"))});
    QPushButton* remove = AddDialogButtons(this, layout, Translate(QStringLiteral("DEL")),
                                           Translate(QStringLiteral("Exit")));
    connect(remove, &QPushButton::clicked, this, &CDelRoomDlg::OnDelete);
    resize(260, 340);
    WidenForTitle(*this);
    ListRooms(m_list, RoomsLastFirst(*g_pProject));
}

void CDelRoomDlg::OnDelete()
{
    DeleteRooms(*g_pProject, SelectedRooms(m_list), this);
}
