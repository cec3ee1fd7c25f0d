#include "diagrams/properties/ui/PropertyDlg.h"

#include "core/base/Translate.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QWindow>

CPropertyDlg::CPropertyDlg(IPipingCalculationHost* editor, QWidget* parent)
    : CMyDialog(parent), m_pEditor(editor)
{
    m_bDrag = true;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
}

void CPropertyDlg::CreateWindow(unsigned templateId, QWidget* parent)
{
    // The view owns the dialog: the editor's window only keeps it above itself, and never
    // frees it under the view.
    winId();
    if (parent && parent->window()->windowHandle())
        windowHandle()->setTransientParent(parent->window()->windowHandle());
    m_bCreated = true;
}

void CPropertyDlg::ShowWindow(bool visible)
{
    if (!visible) {
        hide();
        return;
    }
    Refresh();
    show();
    raise();
    activateWindow();
}

void CPropertyDlg::OnOK()
{
    if (Apply() != EditResult::Refused)
        accept();
}

int CPropertyDlg::RunModal()
{
    Refresh();
    return exec();
}

QPushButton* CPropertyDlg::AddButtons(QBoxLayout* layout)
{
    QPushButton* ok = AddOkCancelButtons(*this, *layout);
    connect(ok, &QPushButton::clicked, this, &CPropertyDlg::OnOK);
    return ok;
}

QPushButton* AddOkCancelButtons(QDialog& dialog, QBoxLayout& layout)
{
    auto* buttons = new QDialogButtonBox;
    QPushButton* ok =
        buttons->addButton(Translate(QStringLiteral("OK")), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    buttons->addButton(Translate(QStringLiteral("Cancel")), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cancel"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
    return ok;
}
