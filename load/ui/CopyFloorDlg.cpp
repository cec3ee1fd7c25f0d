#include "load/ui/CopyFloorDlg.h"

#include "core/base/Translate.h"
#include "load/ui/CopyCommands.h"
#include "load/ui/ListDialogParts.h"
#include "platform/widgets/ReportCtrl.h"
#include "project/Project.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

CCopyFloorDlg::CCopyFloorDlg(CFloor* source, QWidget* parent)
    : QDialog(parent), m_pSource(source), m_floors(new QComboBox)
{
    setObjectName(QStringLiteral("CCopyFloorDlg"));
    auto* layout = new QVBoxLayout(this);
    auto* original = new QGroupBox(Translate(QStringLiteral("Original Floor")));
    m_floors->setObjectName(QStringLiteral("floors1141"));
    (new QVBoxLayout(original))->addWidget(m_floors);
    layout->addWidget(original);
    m_targets = AddTargetList(layout, Translate(QStringLiteral("Object")),
                              {Translate(QStringLiteral("Floor"))});
    QPushButton* copy = AddDialogButtons(this, layout, Translate(QStringLiteral("Copy")),
                                         Translate(QStringLiteral("Exit")));
    connect(copy, &QPushButton::clicked, this, &CCopyFloorDlg::OnCopy);
    resize(260, 340);

    {
        const QSignalBlocker quiet(m_floors);
        for (const auto& floor : g_pProject->Floors())
            m_floors->addItem(floor->m_szName);
        m_floors->setCurrentIndex(source ? m_floors->findText(source->m_szName) : -1);
    }
    connect(m_floors, &QComboBox::currentIndexChanged, this, &CCopyFloorDlg::OnSourceChange);
    OnSourceChange();
}

void CCopyFloorDlg::OnSourceChange()
{
    m_targets->DeleteAllItems();
    m_pSource = g_pProject->FindFloor(m_floors->currentText());
    for (const auto& floor : g_pProject->Floors())
        if (floor.get() != m_pSource)
            m_targets->InsertItem(-1, floor->m_szName);
}

void CCopyFloorDlg::OnCopy()
{
    CopyFloorTo(*g_pProject, m_pSource, SelectedTexts(m_targets, 0), this);
}
