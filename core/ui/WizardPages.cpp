#include "core/ui/WizardPages.h"

#include "core/ui/MyDialog.h"

CWizardPage::CWizardPage(QWidget* parent) : QWidget(parent) {}

void CWizardPage::UseDialogFace()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, CMyDialog::FaceColor());
    setPalette(pal);
    setAutoFillBackground(true);
}
