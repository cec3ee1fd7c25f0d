#include "load/ui/CopyIUDlg.h"

#include "core/base/Translate.h"
#include "core/ui/TitleWidth.h"
#include "load/ui/CopyCommands.h"
#include "load/ui/ListDialogParts.h"
#include "platform/widgets/ReportCtrl.h"
#include "project/Project.h"

#include <QPushButton>
#include <QVBoxLayout>

CCopyIUDlg::CCopyIUDlg(CRowData* source, QWidget* parent) : CMyDialog(parent), m_pSource(source)
{
    setObjectName(QStringLiteral("CCopyIUDlg"));
    setWindowTitle(source->m_szRoomName + QLatin1Char(' ') +
                   Translate(QStringLiteral("Copy to...")));
    auto* layout = new QVBoxLayout(this);
    m_list = AddTargetList(layout, Translate(QStringLiteral("Object")),
                           {Translate(QStringLiteral("Room")), Translate(QStringLiteral("Floor"))});
    QPushButton* copy = AddDialogButtons(this, layout, Translate(QStringLiteral("Copy")),
                                         Translate(QStringLiteral("Exit")));
    connect(copy, &QPushButton::clicked, this, &CCopyIUDlg::OnCopy);
    resize(260, 340);
    WidenForTitle(*this);
    for (const auto& row : g_pProject->m_RowList) {
        if (row.get() == source)
            continue;
        const int at = m_list->InsertItem(-1, UnitLabel(*g_pProject, *row));
        m_list->SetItemText(at, 1, row->m_szFloorName);
        m_list->SetItemData(at, row.get());
    }
}

void CCopyIUDlg::OnCopy()
{
    QList<CRowData*> targets;
    for (int row : m_list->GetSelectedItems())
        targets << static_cast<CRowData*>(m_list->GetItemData(row));
    CopyUnitTo(*m_pSource, targets);
}
