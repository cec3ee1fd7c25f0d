#include "vantro/lib/FileCommands.h"

#include "core/base/IDPEx.h"
#include "core/base/Interaction.h"
#include "core/base/Translate.h"
#include "project/Project.h"
#include "vantro/lib/ProjectFileDialogs.h"
#include "vantro/lib/Wizard.h"

CFileCommands::CFileCommands(CProject& project, CWizard& wizard, IFileCommandsHost& host)
    : m_Project(project), m_Wizard(wizard), m_Host(host)
{}

bool CFileCommands::hasUnsavedWork() const
{
    const bool begun =
        m_bProjectStarted || !m_Project.Floors().empty() || !m_Project.UnitSystems().empty();
    return begun && m_Project.HasUnsavedWork();
}

MessageAnswer CFileCommands::askToSave(const QString& question)
{
    return Interaction().message({m_Host.Owner(), Translate(QStringLiteral("Warning")), question,
                                  MessageButtons::YesNoCancel, MessageIcon::Question});
}

bool CFileCommands::mayDropWork()
{
    if (!hasUnsavedWork())
        return true;
    const MessageAnswer answer =
        askToSave(Translate(QStringLiteral("The current project have't been saved,save?")));
    if (answer == MessageAnswer::Cancel)
        return false;
    // The user asked to keep the work: it stays until it is saved.
    return answer == MessageAnswer::No || m_Host.ProjectPageSave();
}

void CFileCommands::OnNew()
{
    if (!mayDropWork())
        return;
    // Always from an empty project: no file, settings or flags of the last one survive.
    m_Project.Clear();
    m_Host.ResetPagesForNewProject();
    m_Wizard.ClearStepFlags();
    m_Wizard.LeaveStartScreen();
    m_Wizard.ShowProjectPage();
    m_Host.ApplyNewProjectDefaults();
    m_bProjectStarted = true;
    m_Wizard.UpdateNavButtons();
    m_Host.UpdateTexts();
    m_Project.TakeAsOnDisk();
}

void CFileCommands::OnOpen()
{
    if (!mayDropWork())
        return;
    const QString path = ChooseProjectFileToOpen(m_Host.Owner());
    if (path.isEmpty())
        return;
    // Opening empties the project before it reads; a file that does not open gives the
    // project back as it was.
    CIDPEx current;
    m_Project.WriteTree(current);
    const QString currentPath = m_Project.m_szFilePath;
    const CDiskCopy currentDisk = m_Project.m_DiskCopy;
    if (!m_Project.Load(path)) {
        m_Project.ReadTree(current);
        m_Project.m_szFilePath = currentPath;
        m_Project.m_DiskCopy = currentDisk;
        m_Project.Host().RefreshTitle();
        return;
    }
    m_bProjectStarted = true;
    m_Wizard.CopyProjectFlags();
    m_Host.ProjectPageOpened();
    m_Wizard.LeaveStartScreen();
    m_Wizard.ShowReachedStep();
    // The pages name the file's place in the program's language: that is no work of the user.
    m_Project.TakeAsOnDisk();
}

int CFileCommands::OnSaveProject()
{
    if (m_Project.m_szFilePath.isEmpty())
        return m_Host.ProjectPageSaveAs();
    switch (MayOverwriteProjectFile(m_Host.Owner(), m_Project)) {
    case MessageAnswer::Cancel:
        return 0;
    case MessageAnswer::No:
        return m_Host.ProjectPageSaveAs();
    default:
        return m_Project.Save(m_Project.m_szFilePath);
    }
}

int CFileCommands::OnSaveAs()
{
    return m_Host.ProjectPageSaveAs();
}

bool CFileCommands::OnCloseProgram()
{
    m_Host.SaveSettings();
    if (!hasUnsavedWork())
        return true;
    const MessageAnswer answer =
        askToSave(Translate(QStringLiteral("Save the changes to the project before exiting?")));
    if (answer == MessageAnswer::Yes)
        return OnSaveProject() == 1; // a save that did not happen keeps the program open
    return answer == MessageAnswer::No;
}

void CFileCommands::OnTimer(qint64 now)
{
    if (m_Wizard.m_Save.TimerShouldSave(!m_Project.m_szFilePath.isEmpty(), now))
        m_Project.AutoSave();
}
