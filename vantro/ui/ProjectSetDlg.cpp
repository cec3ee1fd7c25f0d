#include "vantro/ui/ProjectSetDlg.h"

#include "project/Project.h"
#include "vantro/lib/ProjectFileDialogs.h"
#include "vantro/lib/Wizard.h"

CProjectSetDlg::CProjectSetDlg(CProject& project, CWizard& wizard, QWidget* parent)
    : QWidget(parent), m_Project(project), m_Wizard(wizard)
{
    setObjectName(QStringLiteral("ProjectSetDlg"));
}

int CProjectSetDlg::save(bool chooseFile, const QString& filterWord)
{
    if (chooseFile || m_Project.m_szFilePath.isEmpty()) {
        const QString path = ChooseProjectFileToSave(this, filterWord);
        if (path.isEmpty())
            return 0;
        m_Project.m_szFilePath = path;
    }
    return m_Project.Save(m_Project.m_szFilePath);
}

int CProjectSetDlg::OnSave()
{
    return save(false, QStringLiteral("datafile"));
}

int CProjectSetDlg::OnSaveAs()
{
    return save(true, QStringLiteral("DataFile"));
}

void CProjectSetDlg::OnOpened()
{
    m_bLoad = m_Wizard.m_nSelectionMode != 1;
}

void CProjectSetDlg::ApplyNewProjectDefaults() {}

void CProjectSetDlg::OfferBothMethods()
{
    m_bLoad = true;
}

void CProjectSetDlg::SetDetailedCalculation(int checked) {}

void CProjectSetDlg::UpdateTexts() {}
